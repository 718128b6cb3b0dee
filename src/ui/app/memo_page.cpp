#include "ui/app/memo_page.h"

#include "core/app/memo.h"
#include "core/app/settings.h"
#include "core/common/clock.h"
#include "ui/app/page_links.h"
#include "ui/common/edit_box.h"
#include "ui/common/picture_button.h"
#include "ui/common/qt_text.h"
#include "ui/common/question_box.h"
#include "ui/common/status_notice.h"
#include "ui/common/unit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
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

MemoPage::MemoPage(const PageLinks& links, QWidget* page)
    : QObject(page->window()), window_(*page->window()), on_top_(links.on_top), board_(links.board)
{
    memo_ = make_unit<QPlainTextEdit>(page, "D编辑框", QRect(16, 16, 930, 546));
    QFont form_font(u8text("宋体"));
    form_font.setPointSize(9);
    memo_->setFont(form_font);
    memo_->setContextMenuPolicy(Qt::CustomContextMenu);

    save_button_ = PictureButton::make(page, "D按钮_保存", "保　存", QRect(16, 576, 120, 36));
    stamp_button_ = PictureButton::make(page, "D按钮_插入日期时间", "插入日期时间", QRect(152, 576, 120, 36));
    font_button_ = PictureButton::make(page, "D按钮_设置字体", "设置字体", QRect(288, 576, 120, 36));
    auto_backup_ = make_unit<QCheckBox>(page, "D选择框_自动备份", "自动备份", QRect(424, 582, 100, 24));

    notice_ = make_status_notice(page, "D标签_备忘录提示", QRect(540, 579, 406, 30), page, "D时钟3", NoticeLook::Plain);

    build_context_menu();

    // The notice tells the player how the save went.
    connect(save_button_, &QAbstractButton::clicked, this, [this] { (void)save_memo(); });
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
    const pikora::MemoSettings stored = pikora::read_memo_settings();
    const pikora::MemoFont& f = stored.font;
    auto_backup_->setChecked(stored.auto_backup);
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
    notice_.show(
                       ok ? u8text("保存备忘录内容到文件成功！＾_＾")
                          : u8text("保存备忘录内容到文件失败！@_@ 请重新进行保存！"));
    return ok;
}

bool MemoPage::memo_is_modified() const { return modified_ || memo_->document()->isModified(); }

bool MemoPage::may_close()
{
    if (!memo_is_modified())
        return true;
    on_top_.drop_always_on_top();
    const auto answer = ask_question(&window_, u8text("提醒"), u8text("内容已经被修改，是否保存？"),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return true;
    // A Yes whose save failed keeps the window, or the edits would be lost with it.
    if (answer == QMessageBox::Yes && save_memo())
        return true;
    on_top_.restore_always_on_top();
    return false;
}

void MemoPage::append_to_memo(const std::string& gbk_block) { append_edit_box_text(memo_, gbk_block); }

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
    // Nothing tells of a failed write: the memo shows the font all the same,
    // and the next start has the old one.
    (void)pikora::write_memo_font(f);
}

void MemoPage::insert_memo_timestamp() { append_edit_box_text(memo_, pikora::memo_timestamp_block(pikora::now())); }

void MemoPage::switch_auto_backup()
{
    // As with the font: the box keeps its tick; only the next start may not.
    (void)pikora::write_setting(pikora::SettingKey::MemoAutoBackup, pikora::yes_no(auto_backup_->isChecked()));
}

void MemoPage::show_selection_on_board()
{
    QString selected = memo_->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    board_.show_on_board(gbk_text(selected));
}

void MemoPage::set_font_chooser(FontChooser chooser) { font_chooser() = std::move(chooser); }

void MemoPage::set_memo_colour(const QColor& colour)
{
    QPalette p = memo_->palette();
    p.setColor(QPalette::Text, colour);
    memo_->setPalette(p);
}
