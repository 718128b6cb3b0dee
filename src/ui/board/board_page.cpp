/*
 * Builds the number board and lets balls, zodiac slots, category boxes and typed text strike
 * numbers out or bring them back. The pictures on the balls are the state: own picture means live,
 * blank means killed, and count_live_balls counts from them. Each control writes to the balls
 * directly and no record is kept of which one killed a ball, so the latest write wins. Arranging
 * the board only moves units sideways and leaves that state alone.
 */
#include "ui/board/board_page.h"

#include "core/app/program_variables.h"
#include "core/board/category_table.h"
#include "core/board/kill_produce.h"
#include "core/board/number_attributes.h"
#include "ui/app/page_links.h"
#include "ui/board/number_ball.h"
#include "ui/board/remaining_numbers_copy.h"
#include "ui/common/edit_box.h"
#include "ui/common/qt_text.h"
#include "ui/common/unit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kColumnLeft = 20, kColumnStep = 42;
// Ball 49 falls in row 4, top 48 + 38 * 4 = 200, about the height at which the count label and the
// two buttons stand.
constexpr int kBallTop = 48, kRowStep = 38, kSlotTop = 10, kUnitSize = 36;

int column_left(int column) { return kColumnLeft + kColumnStep * column; }
// Slot k (1..12) stands in column k - 1, or (13 - k) mod 12 in the zodiac order.
int slot_column(int k, bool zodiac_order) { return zodiac_order ? (13 - k) % 12 : k - 1; }

// The list must not be empty: its first name builds the font, and the others are fallbacks in
// order.
QFont font_of(std::initializer_list<const char*> families, int pixel_size)
{
    QStringList names;
    for (const char* f : families)
        names << u8text(f);
    QFont font(names.first());
    font.setFamilies(names);
    font.setPixelSize(pixel_size);
    return font;
}

// Pads to two digits: ball 7 is named H07.
QString two_digit_name(const char* prefix, int n) { return u8text(prefix) + QString::asprintf("%02d", n); }

// Put in as the box's real text, not as a placeholder, so apply_kill_produce reads it until it is
// replaced.
const char kKillNote[] = "注意：先把号码(两位数)粘贴到这里，执行杀码或出码后，再去杀其他项，否则会冲突。";

} // namespace

// The colour lives in the palette, from which apply_window_style carries it over a change of skin.
void set_slot_caption_colour(QPushButton* slot, bool pressed)
{
    QPalette p = slot->palette();
    p.setColor(QPalette::ButtonText, pressed ? QColor(0x80, 0x80, 0x80) : QColor(0, 0, 0));
    slot->setPalette(p);
}

BoardPage::BoardPage(const PageLinks& links, QWidget* page) : QObject(page), buttons_(links.buttons)
{
    build_board(page);
    build_category_boxes(page);
    // Last, so that the grown kill box lies over the groups below it.
    build_kill_group(page);
    copy_ = new RemainingNumbersCopy(links, *this, copy_button_);
}

void BoardPage::build_board(QWidget* page)
{
    const QFont slot_font = font_of({"黑体", "SimHei", "WenQuanYi Micro Hei"}, 16);
    for (int k = 1; k <= 12; ++k) {
        auto* b = new QPushButton(qt_text(pikora::slot_animal(k)), page);
        b->setObjectName(two_digit_name("肖", k));
        b->setCheckable(true);
        b->setFont(slot_font);
        b->setGeometry(column_left(k - 1), kSlotTop, kUnitSize, kUnitSize);
        set_slot_caption_colour(b, false);
        // By the time clicked arrives the button has already changed its checked state, which
        // toggle_slot reads.
        connect(b, &QPushButton::clicked, this, [this, k] { toggle_slot(k); });
        slots_[std::size_t(k - 1)] = b;
    }
    for (int n = 1; n <= 49; ++n) {
        auto* ball = new NumberBall(n, page);
        ball->setObjectName(two_digit_name("H", n));
        // The row comes from the number, the column from its slot: ball 13 has row 12 / 12 = 1 and
        // top 86.
        ball->setGeometry(column_left(pikora::slot_of(n) - 1), kBallTop + kRowStep * ((n - 1) / 12), kUnitSize,
                          kUnitSize);
        connect(ball, &QAbstractButton::clicked, this, [this, n] { toggle_ball(n); });
        balls_[std::size_t(n - 1)] = ball;
    }

    count_label_ = make_unit<QLabel>(page, "A标签10", "号码数：", QRect(104, 200, 120, 36));
    count_label_->setFont(font_of({"宋体", "SimSun", "WenQuanYi Micro Hei"}, 14));

    copy_button_ = make_unit<QPushButton>(page, "A按钮_复制剩余号码", "复制剩余号码", QRect(282, 203, 130, 30));

    reset_button_ = make_unit<QPushButton>(page, "A按钮_复位", "复　位", QRect(418, 203, 100, 30));
    connect(reset_button_, &QPushButton::clicked, this, &BoardPage::reset_board);
}

void BoardPage::build_category_boxes(QWidget* page)
{
    for (const pikora::CategoryGroup& g : pikora::category_table()) {
        auto* group = new QGroupBox(qt_text(g.title), page);
        group->setObjectName(qt_text(g.name));
        group->setGeometry(g.left, g.top, g.width, g.height);
        for (const pikora::CategoryBox& row : g.boxes) {
            auto* box = new QCheckBox(qt_text(row.caption), group);
            box->setObjectName(u8text("A选择框_") + qt_text(row.key));
            box->setGeometry(row.left, row.top, row.width, pikora::kCategoryBoxHeight);
            // The row is held by reference, so the category table must stay in place as long as
            // the boxes exist.
            connect(box, &QCheckBox::clicked, this, [this, box, &row] { apply_category_box(box, row); });
            category_boxes_.push_back(box);
        }
        for (const pikora::CategoryLabel& l : g.labels) {
            auto* label = new QLabel(qt_text(l.caption), group);
            label->setObjectName(qt_text(l.name));
            label->setGeometry(l.left, l.top, l.width, pikora::kCategoryBoxHeight);
        }
    }
}

void BoardPage::build_kill_group(QWidget* page)
{
    kill_group_ = make_unit<QGroupBox>(page, "A分组框16", "杀码、出码", QRect(643, 250, 300, 72));

    kill_radio_ = make_unit<QRadioButton>(kill_group_, "A单选框_杀码", "杀码", QRect(6, 12, 64, 24));
    kill_radio_->setChecked(true);

    produce_radio_ = make_unit<QRadioButton>(kill_group_, "A单选框_出码", "出码", QRect(76, 12, 64, 24));

    accumulate_box_ = make_unit<QCheckBox>(kill_group_, "A选择框_累计", "累计", QRect(146, 12, 64, 24));

    kill_box_ = make_unit<QPlainTextEdit>(kill_group_, "A编辑框_杀码出码", QRect(6, 36, 228, 30));
    kill_box_->setPlainText(u8text(kKillNote));
    // The focus events arrive in eventFilter, which grows and shrinks the box.
    kill_box_->installEventFilter(this);

    kill_apply_ = make_unit<QPushButton>(kill_group_, "A按钮_确定", "确定", QRect(240, 36, 50, 30));
    connect(kill_apply_, &QPushButton::clicked, this, &BoardPage::apply_kill_produce);
}

bool BoardPage::ball_is_live(int n) const { return ball(n)->is_live(); }

void BoardPage::toggle_ball(int n)
{
    NumberBall* b = ball(n);
    if (b->is_live())
        b->show_blank_picture();
    else
        b->show_own_picture();
}

// Sets the slot's balls to one state instead of flipping them, so balls clicked singly before fall
// in line.
void BoardPage::toggle_slot(int k)
{
    QPushButton* slot = slot_button(k);
    const bool pressed = slot->isChecked();
    set_slot_caption_colour(slot, pressed);
    for (int n : pikora::members_ref(pikora::slot_animal(k))) {
        if (pressed)
            ball(n)->show_blank_picture();
        else
            ball(n)->show_own_picture();
    }
}

void BoardPage::reset_board()
{
    // The captions keep their colour: a slot pressed before stays grey until released again.
    for (int k : {2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3})
        slot_button(k)->setChecked(false);
    for (QCheckBox* box : category_boxes_)
        box->setChecked(false);
    // This loop revives the balls; unticking the buttons above emits no clicked and leaves them
    // untouched.
    for (int n = 1; n <= 49; ++n)
        ball(n)->show_own_picture();
}

void BoardPage::count_live_balls()
{
    int live = 0;
    for (int n = 1; n <= 49; ++n)
        live += ball_is_live(n) ? 1 : 0;
    // start_program has the variables freed at exit; the test keeps the count from being stored
    // once they are gone.
    if (pikora::program_variables_alive())
        pikora::program_variables().LiveCount = live;
    count_label_->setText(u8text("号码数：") + QString::number(live) + u8text("码"));
    buttons_.refresh_page_label();
}

void BoardPage::apply_category_box(QCheckBox* box, const pikora::CategoryBox& row)
{
    const bool ticked = box->isChecked();
    // The slots change in looks only, since setChecked does not run toggle_slot; which balls are
    // written depends on row.word alone.
    for (int k : row.pressed_slots) {
        slot_button(k)->setChecked(ticked);
        set_slot_caption_colour(slot_button(k), ticked);
    }
    for (int n : pikora::members_ref(row.word)) {
        if (ticked)
            ball(n)->show_blank_picture();
        else
            ball(n)->show_own_picture();
    }
}

void BoardPage::apply_kill_produce()
{
    const bool accumulate = accumulate_box_->isChecked();
    const bool kill = kill_radio_->isChecked();
    // The widget ends its lines in LF, not CR LF; a line break never spells a number either way.
    const std::string text = gbk_text(kill_box_->toPlainText());
    // The plan has one entry per ball, number n at index n - 1.
    const auto plan = pikora::kill_produce_plan(text, accumulate, kill);
    for (int n = 1; n <= 49; ++n) {
        switch (plan[std::size_t(n - 1)]) {
        case pikora::BallWrite::Live: ball(n)->show_own_picture(); break;
        case pikora::BallWrite::Killed: ball(n)->show_blank_picture(); break;
        // Keep leaves the ball live or killed as it was.
        case pikora::BallWrite::Keep: break;
        }
    }
}

// The parameter hides the function gbk_text inside this method. The accumulate box is left as the
// user set it and still counts.
void BoardPage::produce_text(const std::string& gbk_text)
{
    set_edit_box_text(kill_box_, gbk_text);
    // Ticked first, because Qt refuses to untick the checked one of two auto-exclusive radio
    // buttons.
    produce_radio_->setChecked(true);
    kill_radio_->setChecked(false);
    apply_kill_produce();
}

void BoardPage::expand_kill_box()
{
    // The box starts at 36, so 335 more reach 371 and stay inside the group's 378.
    kill_group_->resize(kill_group_->width(), 378);
    kill_box_->resize(kill_box_->width(), 335);
}

void BoardPage::collapse_kill_box()
{
    kill_group_->resize(kill_group_->width(), 72);
    kill_box_->resize(kill_box_->width(), 34);
}

bool BoardPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == kill_box_) {
        if (event->type() == QEvent::FocusIn)
            expand_kill_box();
        else if (event->type() == QEvent::FocusOut)
            collapse_kill_box();
    }
    // The event is only watched; passing it on lets the editor handle its focus as usual.
    return QObject::eventFilter(watched, event);
}

void BoardPage::arrange(bool zodiac_order)
{
    const std::array<int, 12>& order = pikora::natural_zodiac_order();
    for (int i = 0; i < 12; ++i) {
        const int k = zodiac_order ? order[std::size_t(i)] : i + 1;
        // In the zodiac order slot 1 goes to column 12 % 12 = 0, slot 2 to 11 and slot 12 to 1, so
        // slot 1 stays and the others are mirrored.
        const int left = column_left(slot_column(k, zodiac_order));
        slot_button(k)->move(left, slot_button(k)->y());
        // y is kept, so a ball stays in its row.
        for (int n : pikora::members_ref(pikora::slot_animal(k)))
            ball(n)->move(left, ball(n)->y());
    }
}

void BoardPage::arrange_board_by_zodiac() { arrange(true); }
void BoardPage::arrange_board_by_number() { arrange(false); }

void BoardPage::place_bottom_row(bool zodiac_order)
{
    if (zodiac_order) {
        // Ball 49 stays in column 0 in this order: the row starts one column
        // further right so that no button covers it.
        copy_button_->move(62, copy_button_->y());
        reset_button_->move(198, reset_button_->y());
        count_label_->move(314, count_label_->y());
        arrange_board_by_zodiac();
    } else {
        // The same left edges as in build_board, so switching back restores the first layout.
        copy_button_->move(282, copy_button_->y());
        reset_button_->move(418, reset_button_->y());
        count_label_->move(104, count_label_->y());
        arrange_board_by_number();
    }
}
