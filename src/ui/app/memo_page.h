// The memo page (page 4): the memo box kept in 备忘录.txt, its save with
// dated backups, font, timestamp, context menu, the close question and the
// hand-off by which other pages append a block and save.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

class MainWindow;
class PictureButton;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QWidget;

struct MemoFontChoice {
    QFont font;
    QColor colour;
};

class MemoPage : public QObject {
    Q_OBJECT
public:
    MemoPage(MainWindow& window, QWidget* page);

    // Font, auto-backup box and text from the settings and the memo file.
    void load_memo();
    // The save button's handler; shows its own notice. False when the memo
    // file could not be written (it is then as it was).
    bool save_memo();
    bool memo_is_modified() const;
    // The close question; true when the player cancelled or the save of a
    // Yes failed, so the window stays.
    bool confirm_close();

    // MemoHandOff: show the memo page, append the caller's block, move the
    // pressed look from the caller's page button (1..9) to the memo's, save.
    void memo_hand_off(int caller_nav_button_k, const std::string& gbk_block);

    // Handlers.
    void choose_memo_font();
    void insert_memo_timestamp();
    void switch_auto_backup();
    void show_selection_on_board();

    QPlainTextEdit* memo_box() const { return memo_; }
    QMenu* context_menu() const { return menu_; }

    // Tests only: replaces the font dialog; nullopt is a cancel. Empty restores the dialog.
    using FontChooser = std::function<std::optional<MemoFontChoice>(QWidget* parent)>;
    static void set_font_chooser(FontChooser chooser);

private:
    void build_context_menu();
    void set_memo_colour(const QColor& colour);
    void restore_always_on_top();

    MainWindow& window_;
    QPlainTextEdit* memo_;
    PictureButton* save_button_;
    PictureButton* stamp_button_;
    PictureButton* font_button_;
    QCheckBox* auto_backup_;
    QLabel* notice_;
    QTimer* notice_clock_;
    QMenu* menu_ = nullptr;
    bool modified_ = false;
};
