/*
 * A click gathers each ball's live flag, the time, a layout chosen from two settings, the stored
 * count, the window caption and a site line into one input, which the core turns into GBK text.
 * That text goes to the program variables first; the clipboard copy and the memo offer both read
 * it from there, so the offer has to come last.
 */
#include "ui/board/remaining_numbers_copy.h"

#include "core/app/program_variables.h"
#include "core/board/remaining_numbers.h"
#include "core/common/clock.h"
#include "core/common/site_settings.h"
#include "ui/app/page_links.h"
#include "ui/board/board_page.h"
#include "ui/common/qt_text.h"
#include "ui/common/question_box.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>

// Being a child of the board, this object is deleted along with it.
RemainingNumbersCopy::RemainingNumbersCopy(const PageLinks& links, BoardPage& board, QAbstractButton* copy_button)
    : QObject(&board), board_(board), copy_button_(copy_button), memo_(links.memo), on_top_(links.on_top),
      settings_(links.settings)
{
    connect(copy_button, &QAbstractButton::clicked, this, &RemainingNumbersCopy::copy_remaining_numbers);
}

void RemainingNumbersCopy::copy_remaining_numbers()
{
    auto& vars = pikora::program_variables();
    pikora::PickTextInput in;
    // Ball n fills index n - 1, so ball 49 lands in live[48].
    for (int n = 1; n <= 49; ++n)
        in.live[std::size_t(n - 1)] = board_.ball_is_live(n);
    in.time = pikora::now();
    in.layout = pikora::choose_result_layout(settings_.numbers_only(), settings_.zodiac_arrangement());
    // The count is the stored one, not a sum of the flags above.
    in.live_count = vars.LiveCount;
    in.caption = gbk_text(copy_button_->window()->windowTitle());
    in.site_line = pikora::read_setting(pikora::SettingKey::SiteLine);
    vars.PickResultText = pikora::remaining_numbers_text(in);
    QGuiApplication::clipboard()->setText(qt_text(vars.PickResultText));
    offer_save_to_memo();
}

void RemainingNumbersCopy::offer_save_to_memo()
{
    // Paired with the restore at the end, which runs after either answer.
    on_top_.drop_always_on_top();
    const auto answer = ask_question(copy_button_->window(), u8text("提醒"),
                                     u8text("挑码结果已经复制到剪贴板，是否保存到备忘录？"),
                                     QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        memo_.hand_off_to_memo(kPageHome + 1, pikora::program_variables().PickResultText);
    on_top_.restore_always_on_top();
}
