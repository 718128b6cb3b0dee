#include "core/stats/stat_input.h"

#include "core/common/encoding.h"
#include "core/common/gbk_text.h"
#include "core/common/site_settings.h"
#include "core/stats/category_words.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pikora {
namespace {

// One row of word buttons: its top, the left of its first button, the step
// to the next one, the button width, and the captions left to right. The
// rows are the page's picture; the words are the attributes table's.
struct WordRow {
    int top, left, step, width;
    const char* captions; // UTF-8, separated by blanks
};

constexpr int kLeftBlock = 376, kRightBlock = 668;
constexpr int kWide = 58, kWideW = 54;   // five to a row
constexpr int kNarrow = 48, kNarrowW = 45; // six to a row
constexpr int kRowHeight = 26;

const WordRow kWordRows[] = {
    {28, kLeftBlock, kWide, kWideW, "红 绿 蓝 单 大"},
    {28, kRightBlock, kNarrow, kNarrowW, "鼠 牛 虎 兔 龙 蛇"},
    {56, kLeftBlock, kWide, kWideW, "红单 绿单 蓝单 双 小"},
    {56, kRightBlock, kNarrow, kNarrowW, "马 羊 猴 鸡 狗 猪"},
    {84, kLeftBlock, kWide, kWideW, "红双 绿双 蓝双 大单 小单"},
    {112, kLeftBlock, kNarrow, kNarrowW, "合单 合双 大尾 小尾 大双 小双"},
    {140, kLeftBlock, kWide, kWideW, "合大 合小 1合 2合 3合"},
    {168, kLeftBlock, kWide, kWideW, "4合 5合 6合 7合 8合"},
    {196, kLeftBlock, kWide, kWideW, "9合 10合 11合 12合 13合"},
    {224, kLeftBlock, kWide, kWideW, "0头 1头 2头 3头 4头"},
    {252, kLeftBlock, kWide, kWideW, "0头单 1头单 2头单 3头单 4头单"},
    {280, kLeftBlock, kWide, kWideW, "0头双 1头双 2头双 3头双 4头双"},
    {308, kLeftBlock, kWide, kWideW, "0合尾 1合尾 2合尾 3合尾 4合尾"},
    {336, kLeftBlock, kWide, kWideW, "5合尾 6合尾 7合尾 8合尾 9合尾"},
    {364, kLeftBlock, kWide, kWideW, "3余0 3余1 3余2 4余0 4余1"},
    {392, kLeftBlock, kWide, kWideW, "4余2 4余3 6余0 6余1 6余2"},
    // The number-run boxes and its button take the first three places.
    {392, kRightBlock + 3 * kWide, kWide, kWideW, "1段 2段"},
    {420, kLeftBlock, kWide, kWideW, "6余3 6余4 6余5 7余0 7余1"},
    {420, kRightBlock, kWide, kWideW, "3段 4段 5段 6段 7段"},
    {448, kLeftBlock, kWide, kWideW, "7余2 7余3 7余4 7余5 7余6"},
    {448, kRightBlock, kWide, kWideW, "金 木 水 火 土"},
    {476, kLeftBlock, kWide, kWideW, "0尾 1尾 2尾 3尾 4尾"},
    {476, kRightBlock, kWide, kWideW, "5尾 6尾 7尾 8尾 9尾"},
};

// The number buttons: seven rows of seven, 36 x 36 ball pictures.
constexpr int kBallTop = 95, kBallStep = 41, kBallSize = 36;

std::vector<StatLabelButton> build_buttons()
{
    std::vector<StatLabelButton> buttons;
    for (int n = 1; n <= 49; ++n) {
        StatLabelButton b;
        b.name = "T" + gbk::from_utf8("按钮") + std::to_string(n);
        b.caption = gbk::two_digits(n);
        b.number = n;
        b.left = kRightBlock + kBallStep * ((n - 1) % 7);
        b.top = kBallTop + kBallStep * ((n - 1) / 7);
        b.width = b.height = kBallSize;
        buttons.push_back(std::move(b));
    }
    const std::string prefix = "T" + gbk::from_utf8("按钮_"), wave = gbk::from_utf8("波");
    const std::vector<std::string>& colours = attribute_category(AttributeCategory::wave).words;
    for (const WordRow& row : kWordRows) {
        std::vector<std::string> captions = gbk::split(gbk::from_utf8(row.captions), " ");
        for (std::size_t i = 0; i < captions.size(); ++i) {
            StatLabelButton b;
            b.caption = captions[i];
            // The layout only places the words of the attributes table.
            if (category_word_index(b.caption) < 0)
                std::abort();
            // The wave buttons are named for the wave, captioned with its colour.
            const bool is_wave = std::find(colours.begin(), colours.end(), b.caption) != colours.end();
            b.name = prefix + b.caption + (is_wave ? wave : "");
            b.left = row.left + row.step * int(i);
            b.top = row.top;
            b.width = row.width;
            b.height = kRowHeight;
            buttons.push_back(std::move(b));
        }
    }
    return buttons;
}

// Comparisons of the run's ends allow for the float reading of the boxes.
constexpr double kTolerance = 0.0000001;

std::string typed_end(std::string_view text)
{
    return text.size() == 1 ? "0" + std::string(text) : std::string(text);
}

} // namespace

const std::vector<StatLabelButton>& stat_label_buttons()
{
    static const std::vector<StatLabelButton> buttons = build_buttons();
    return buttons;
}

std::string stat_label_text(const StatLabelButton& button) { return button.caption + " "; }

NumberRun number_run(std::string_view first, std::string_view last)
{
    if (first.empty() || last.empty())
        return {NumberRunCheck::Empty, {}};
    double x = gbk::to_number(first), y = gbk::to_number(last);
    auto out_of_range = [](double v) { return v - 49 > kTolerance || v <= kTolerance; };
    if (std::fabs(x - y) <= kTolerance || out_of_range(x) || out_of_range(y))
        return {NumberRunCheck::Invalid, {}};
    int a = int(std::trunc(x)), b = int(std::trunc(y));
    std::string text = typed_end(first) + " ";
    int step = a < b ? 1 : -1;
    for (int n = a + step; a != b && n != b; n += step)
        text += gbk::two_digits(n) + " ";
    text += typed_end(last) + " ";
    return {NumberRunCheck::Ok, std::move(text)};
}

std::string stat_report_block(std::string_view report, const DateTime& at)
{
    static const std::string open = gbk::from_utf8("【"), close = gbk::from_utf8("】");
    return copy_block_header() + "\r\n" + std::string(report) + "\r\n\r\n" + open + date_time_text(at) + close +
           "\r\n";
}

} // namespace pikora
