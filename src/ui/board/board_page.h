// The home page's picking board: 12 zodiac slot buttons, 49 number balls,
// the 120 category boxes, kill and produce, reset, the live counter and the
// two arrangements. The board's state is in its units only.
#pragma once

#include <QObject>

#include <array>
#include <string_view>
#include <vector>

class MainWindow;
class NumberBall;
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
    BoardPage(MainWindow& window, QWidget* page);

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
    void apply_kill_produce(); // also called by the memo's context menu
    void expand_kill_box();
    void collapse_kill_box();

    // Arrangements; the settings page's two boxes call the choose_ pair on click.
    void arrange_board_by_zodiac();
    void arrange_board_by_number();
    void choose_zodiac_arrangement();
    void choose_number_arrangement();
    // Called by load_settings with the stored value of 排列 (GBK; "生肖" is the zodiac order).
    void place_bottom_row(std::string_view stored_arrangement);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_board(QWidget* page);
    void build_category_boxes(QWidget* page);
    void build_kill_group(QWidget* page);
    void arrange(bool zodiac_order);
    // The pair's handlers are one: the clicked box's tick decides, the other box follows.
    void choose_arrangement(bool zodiac_box_clicked);
    QCheckBox* settings_box(const char* name) const;

    MainWindow& window_;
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
};

// Caption colours of a slot button: grey while pressed, black when released.
void set_slot_caption_colour(QPushButton* slot, bool pressed);
