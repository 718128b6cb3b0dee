#include "ui/app/memo_page.h"

#include "core/app/memo.h"
#include "core/app/settings.h"
#include "core/common/clock.h"
#include "ui/app/main_window.h"
#include "ui/app/settings_page.h"
#include "ui/board/board_page.h"
#include "ui/common/edit_box.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/common/question_box.h"
#include "ui/common/status_notice.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

MemoPage::FontChooser& font_chooser()
{
    static MemoPage::FontChooser chooser;
    return chooser;
}

std::optional<MemoFontChoice> run_font_dialog(QWidget* parent, const QFont& current, const QColor& colour)
{
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, current, parent, u8text("字体"));
    if (!ok)
        return std::nullopt;
    // Qt's font dialog has no colour; the colour follows in its own dialog, and
    // cancelling that one keeps the memo's colour.
    QColor chosen = QColorDialog::getColor(colour, parent, u8text("颜色"));
    return MemoFontChoice{font, chosen.isValid() ? chosen : colour};
}

// The platform keeps a colour as 0x00BBGGRR.
QColor colour_of(int value) { return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff); }
int value_of(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

} // namespace

MemoPage::MemoPage(MainWindow& window, QWidget* page) : QObject(&window), window_(window)
{
    memo_ = new QPlainTextEdit(page);
    memo_->setObjectName(u8text("D编辑框"));
    memo_->setGeometry(16, 16, 930, 546);
    QFont form_font(u8text("宋体"));
    form_font.setPointSize(9);
    memo_->setFont(form_font);
    memo_->setContextMenuPolicy(Qt::CustomContextMenu);

    save_button_ = PictureButton::make(page, "D按钮_保存", "保　存", QRect(16, 576, 120, 36));
    stamp_button_ = PictureButton::make(page, "D按钮_插入日期时间", "插入日期时间", QRect(152, 576, 120, 36));
    font_button_ = PictureButton::make(page, "D按钮_设置字体", "设置字体", QRect(288, 576, 120, 36));
    auto_backup_ = new QCheckBox(u8text("自动备份"), page);
    auto_backup_->setObjectName(u8text("D选择框_自动备份"));
    auto_backup_->setGeometry(424, 582, 100, 24);

    notice_ = new QLabel(page);
    notice_->setObjectName(u8text("D标签_备忘录提示"));
    notice_->setGeometry(540, 579, 406, 30);
    notice_->hide();
    notice_clock_ = new QTimer(page);
    notice_clock_->setObjectName(u8text("D时钟3"));
    bind_status_notice(notice_, notice_clock_);

    build_context_menu();

    connect(save_button_, &QAbstractButton::clicked, this, [this] { save_memo(); });
    connect(stamp_button_, &QAbstractButton::clicked, this, &MemoPage::insert_memo_timestamp);
    connect(font_button_, &QAbstractButton::clicked, this, &MemoPage::choose_memo_font);
    connect(auto_backup_, &QAbstractButton::clicked, this, &MemoPage::switch_auto_backup);
    connect(memo_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { menu_->popup(memo_->viewport()->mapToGlobal(pos)); });
    // The document forgets its change when an undo goes back to the loaded
    // text; the memo's flag stays set once anything was changed.
    connect(memo_->document(), &QTextDocument::modificationChanged, this, [this](bool changed) {
        if (changed)
            modified_ = true;
    });
}

void MemoPage::build_context_menu()
{
    menu_ = new QMenu(&window_);
    menu_->setObjectName(u8text("右键菜单"));
    connect(menu_->addAction(u8text("★将所选号码在挑码面版上显示★")), &QAction::triggered, this,
            &MemoPage::show_selection_on_board);
    menu_->addSeparator();
    connect(menu_->addAction(u8text("撤消(&Z)")), &QAction::triggered, memo_, &QPlainTextEdit::undo);
    menu_->addSeparator();
    connect(menu_->addAction(u8text("剪切(&X)")), &QAction::triggered, memo_, &QPlainTextEdit::cut);
    connect(menu_->addAction(u8text("复制(&C)")), &QAction::triggered, memo_, &QPlainTextEdit::copy);
    connect(menu_->addAction(u8text("粘贴(&V)")), &QAction::triggered, memo_, &QPlainTextEdit::paste);
    connect(menu_->addAction(u8text("删除(&D)")), &QAction::triggered, memo_,
            [this] { memo_->textCursor().removeSelectedText(); });
    menu_->addSeparator();
    connect(menu_->addAction(u8text("全选(&A)")), &QAction::triggered, memo_, &QPlainTextEdit::selectAll);
}

void MemoPage::load_memo()
{
    const pikora::MemoFont f = pikora::read_memo_font();
    auto_backup_->setChecked(pikora::is_yes(pikora::read_setting(pikora::SettingKey::MemoAutoBackup)));
    // Face and size always come from the file: missing keys give an empty
    // face and a size of 0, which the font service takes as its own default
    // face and size (the form's 9-point 宋体 does not stay).
    QFont font;
    font.setFamily(qt_text(f.face));
    if (f.size > 0)
        font.setPointSize(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStrikeOut(f.strike_out);
    font.setUnderline(f.underline);
    set_memo_colour(colour_of(f.colour));
    memo_->setFont(font);
    set_edit_box_text(memo_, pikora::load_memo_text());
    memo_->document()->setModified(false);
    modified_ = false; // replacing the whole text clears the flag
}

bool MemoPage::save_memo()
{
    const bool ok = pikora::save_memo_file(edit_box_text(memo_), auto_backup_->isChecked(), pikora::now());
    show_status_notice(notice_, notice_clock_,
                       ok ? u8text("保存备忘录内容到文件成功！＾_＾")
                          : u8text("保存备忘录内容到文件失败！@_@ 请重新进行保存！"));
    return ok;
}

bool MemoPage::memo_is_modified() const { return modified_ || memo_->document()->isModified(); }

bool MemoPage::confirm_close()
{
    if (!memo_is_modified())
        return false;
    window_.set_always_on_top(false);
    const auto answer = ask_question(&window_, u8text("提醒"), u8text("内容已经被修改，是否保存？"),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return false;
    // A Yes whose save failed keeps the window, or the edits would be lost with it.
    if (answer == QMessageBox::Yes && save_memo())
        return false;
    restore_always_on_top();
    return true;
}

void MemoPage::memo_hand_off(int caller_nav_button_k, const std::string& gbk_block)
{
    window_.tabs()->setCurrentIndex(kPageMemo);
    append_edit_box_text(memo_, gbk_block);
    window_.nav_button(caller_nav_button_k)->set_pressed_look(false);
    window_.nav_button(kPageMemo + 1)->set_pressed_look(true);
    save_memo();
}

void MemoPage::choose_memo_font()
{
    const QColor current = memo_->palette().color(QPalette::Text);
    std::optional<MemoFontChoice> choice =
        font_chooser() ? font_chooser()(&window_) : run_font_dialog(&window_, memo_->font(), current);
    if (!choice)
        return;
    memo_->setFont(choice->font);
    set_memo_colour(choice->colour);
    pikora::MemoFont f;
    f.bold = choice->font.bold();
    f.italic = choice->font.italic();
    f.strike_out = choice->font.strikeOut();
    f.underline = choice->font.underline();
    f.face = gbk_text(choice->font.family());
    f.size = choice->font.pointSize() > 0 ? choice->font.pointSize() : 0;
    f.colour = value_of(choice->colour);
    pikora::write_memo_font(f);
}

void MemoPage::insert_memo_timestamp() { append_edit_box_text(memo_, pikora::memo_timestamp_block(pikora::now())); }

void MemoPage::switch_auto_backup()
{
    pikora::write_setting(pikora::SettingKey::MemoAutoBackup, pikora::yes_no(auto_backup_->isChecked()));
}

void MemoPage::show_selection_on_board()
{
    BoardPage* board = window_.board_page();
    if (!board)
        return;
    QString selected = memo_->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    if (auto* kill_box = window_.findChild<QPlainTextEdit*>(u8text("A编辑框_杀码出码")))
        set_edit_box_text(kill_box, gbk_text(selected));
    if (auto* produce = window_.findChild<QRadioButton*>(u8text("A单选框_出码")))
        produce->setChecked(true);
    if (auto* kill = window_.findChild<QRadioButton*>(u8text("A单选框_杀码")))
        kill->setChecked(false);
    board->apply_kill_produce();
}

void MemoPage::set_font_chooser(FontChooser chooser) { font_chooser() = std::move(chooser); }

void MemoPage::set_memo_colour(const QColor& colour)
{
    QPalette p = memo_->palette();
    p.setColor(QPalette::Text, colour);
    memo_->setPalette(p);
}

void MemoPage::restore_always_on_top()
{
    if (window_.settings_page()->always_on_top_box()->isChecked())
        window_.set_always_on_top(true);
}
