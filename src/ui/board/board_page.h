// The home page's picking board: 12 zodiac slot buttons, 49 number balls,
// the 120 category boxes, kill and produce, reset, the live counter and the
// two arrangements. The board's state is in its units only.
#pragma once

#include <QObject>

#include <array>
#include <string>
#include <vector>

class NumberBall;
class PageButtons;
class RemainingNumbersCopy;
struct PageLinks;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace pikora {
struct CategoryBox;
}

class BoardPage : public QObject {
    Q_OBJECT
public:
    BoardPage(const PageLinks& links, QWidget* page);

    NumberBall* ball(int n) const { return balls_[std::size_t(n - 1)]; }
    QPushButton* slot_button(int k) const { return slots_[std::size_t(k - 1)]; }

    // The one Live test of the program.
    bool ball_is_live(int n) const;

    // Handlers.
    void toggle_ball(int n);
    void toggle_slot(int k);
    void reset_board();
    void count_live_balls(); // every tick of A时钟1; ends with refresh_page_label
    void apply_category_box(QCheckBox* box, const pikora::CategoryBox& row);
    void apply_kill_produce();
    // The memo's 将所选号码在挑码面版上显示: the text into the kill/produce box, then produce.
    void produce_text(const std::string& gbk_text);
    void expand_kill_box();
    void collapse_kill_box();

    // Arrangements; the settings page's two boxes choose one on click.
    void arrange_board_by_zodiac();
    void arrange_board_by_number();
    // The load of the settings: the arrangement of 排列 with the bottom row placed for it.
    void place_bottom_row(bool zodiac_order);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_board(QWidget* page);
    void build_category_boxes(QWidget* page);
    void build_kill_group(QWidget* page);
    void arrange(bool zodiac_order);

    PageButtons& buttons_;
    std::array<NumberBall*, 49> balls_{};
    std::array<QPushButton*, 12> slots_{};
    std::vector<QCheckBox*> category_boxes_;
    QLabel* count_label_ = nullptr;      // A标签10
    QPushButton* copy_button_ = nullptr; // A按钮_复制剩余号码
    QPushButton* reset_button_ = nullptr;
    QGroupBox* kill_group_ = nullptr;    // A分组框16
    QRadioButton* kill_radio_ = nullptr;
    QRadioButton* produce_radio_ = nullptr;
    QCheckBox* accumulate_box_ = nullptr;
    QPlainTextEdit* kill_box_ = nullptr; // A编辑框_杀码出码
    QPushButton* kill_apply_ = nullptr;
    RemainingNumbersCopy* copy_ = nullptr;
};

// Caption colours of a slot button: grey while pressed, black when released.
void set_slot_caption_colour(QPushButton* slot, bool pressed);
