// The memo page (page 4): the memo box kept in 备忘录.txt, its save with
// dated backups, font, timestamp, context menu and the close question.
#pragma once

#include "ui/common/status_notice.h"

#include <QColor>
#include <QFont>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

class AlwaysOnTop;
class BoardDisplay;
class PictureButton;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QWidget;
struct PageLinks;

struct MemoFontChoice {
    QFont font;
    QColor colour;
};

class MemoPage : public QObject {
    Q_OBJECT
public:
    MemoPage(const PageLinks& links, QWidget* page);

    // Font, auto-backup box and text from the settings and the memo file.
    void load_memo();
    // The save button's handler; shows its own notice. False when the memo
    // file could not be written (it is then as it was).
    [[nodiscard]] bool save_memo();
    bool memo_is_modified() const;
    // The close question: true when the window may close (nothing to save,
    // No, or a Yes whose save went through); false when the player cancelled
    // or the save failed, so the window stays.
    bool may_close();

    // At the end of the memo, whatever the caret (the memo hand-off's append).
    void append_to_memo(const std::string& gbk_block);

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

    QWidget& window_; // parent of the menu and the dialogs
    AlwaysOnTop& on_top_;
    BoardDisplay& board_;
    QPlainTextEdit* memo_;
    PictureButton* save_button_;
    PictureButton* stamp_button_;
    PictureButton* font_button_;
    QCheckBox* auto_backup_;
    StatusNotice notice_;
    QMenu* menu_ = nullptr;
    bool modified_ = false;
};
