/*
 * The copy handler reaches its inputs through the main window: it reads the balls' live flags from
 * the board and the layout choice from the settings page's check boxes, then has the core build
 * the GBK text. The result is kept in the program variables before the clipboard and the memo
 * offer use it, so that order matters. The offer runs last and hands the stored text over only on
 * a Yes.
 */
#include "ui/board/remaining_numbers_page.h"

#include "core/app/program_variables.h"
#include "core/board/remaining_numbers.h"
#include "core/common/clock.h"
#include "core/common/site_settings.h"
#include "ui/app/main_window.h"
#include "ui/app/memo_page.h"
#include "ui/app/settings_page.h"
#include "ui/board/board_page.h"
#include "ui/common/qt_text.h"
#include "ui/common/question_box.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>

RemainingNumbersCopy::RemainingNumbersCopy(MainWindow& window, BoardPage& board)
    : QObject(&window), window_(window), board_(board)
{
    // The button is looked up by its object name; when none matches, nothing is connected and the
    // copy runs only if called directly.
    if (auto* button = window.findChild<QAbstractButton*>(u8text("A按钮_复制剩余号码")))
        connect(button, &QAbstractButton::clicked, this, &RemainingNumbersCopy::copy_remaining_numbers);
}

void RemainingNumbersCopy::copy_remaining_numbers()
{
    SettingsPage* settings = window_.settings_page();
    auto& vars = pikora::program_variables();
    pikora::PickTextInput in;
    for (int n = 1; n <= 49; ++n)
        in.live[std::size_t(n - 1)] = board_.ball_is_live(n);
    in.time = pikora::now();
    // Both boxes are read at click time, so a changed tick counts from the next copy.
    in.layout = pikora::choose_result_layout(settings->numbers_only_box()->isChecked(),
                                             settings->zodiac_arrangement_box()->isChecked());
    in.live_count = vars.LiveCount;
    in.caption = gbk_text(window_.windowTitle());
    in.site_line = pikora::site_setting(pikora::SiteKey::SiteLine);
    vars.PickResultText = pikora::remaining_numbers_text(in);
    QGuiApplication::clipboard()->setText(qt_text(vars.PickResultText));
    offer_save_to_memo();
}

void RemainingNumbersCopy::offer_save_to_memo()
{
    window_.set_always_on_top(false);
    const auto answer = ask_question(&window_, u8text("提醒"), u8text("挑码结果已经复制到剪贴板，是否保存到备忘录？"),
                                     QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        window_.memo_page()->memo_hand_off(1, pikora::program_variables().PickResultText);
    // The box is read after the question closes, and on-top returns only if it is ticked then.
    if (window_.settings_page()->always_on_top_box()->isChecked())
        window_.set_always_on_top(true);
}
