#include "core/board/balloon_tips.h"

#include "core/board/number_attributes.h"
#include "core/common/encoding.h"
#include "core/common/gbk_text.h"

#include <sstream>

namespace pikora {
namespace {

std::string G(std::string_view utf8) { return gbk::from_utf8(utf8); }

enum class Body {
    Numbers,     // the members, padded, then the count
    Animals,     // the animals of the word's slots in natural order
    SlotNumbers, // a blank, the numbers, a blank; no count
};

// One family of tips. Each item is put in the patterns for "@"; "#" takes
// the item as two digits. A null target pattern means no such unit.
struct Family {
    const char* items;
    const char* label;
    const char* home; // after "A选择框_"
    const char* stat; // after "T按钮_"
    const char* word; // of the number attributes
    Body body = Body::Numbers;
    int width = 0;    // W: the text after the colon padded to this length
    int gap = 0;      // fixed blanks before the count when there is no W
    bool leading_blank = false;
    const char* suffix = "";
};

constexpr const char* kDigits10 = "0 1 2 3 4 5 6 7 8 9";
constexpr const char* kAnimals = "鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪";
constexpr const char* kElements = "金 木 水 火 土";

const Family kFamilies[] = {
    {kDigits10, "@尾", "尾@", "@尾", "@尾", Body::Numbers, 16},
    {"大 小", "@尾", "@尾", "@尾", "@尾", Body::Numbers, 78},
    {"单 双 大 小", "合@", "合@", "合@", "合@", Body::Numbers, 78},
    {"1 2 3 4 5 6 7 8 9", "#合", "合@", "@合", "@合", Body::Numbers, 16},
    {"10 11 12 13", "#合", "合@", "@合", "@合", Body::Numbers, 15},
    {"大 小", "@", "@", "@", "@", Body::Numbers, 80},
    {"单 双", "@", "@", "@", "@", Body::Numbers, 80},
    {"红单 红双 蓝单 蓝双 绿单 绿双", "@", "@", "@", "@", Body::Numbers, 28},
    {"0 1 2 3 4", "@头单", "@头单", "@头单", "@头单", Body::Numbers, 16},
    {"0 1 2 3 4", "@头双", "@头双", "@头双", "@头双", Body::Numbers, 16},
    {kDigits10, "@合尾", "@合尾", "@合尾", "@合尾", Body::Numbers, 16},
    {kElements, "@号", "@号", "@", "@", Body::Numbers, 0, 3, true, "（每年一变）"},
    {kElements, "@肖", "@肖", nullptr, "@肖", Body::Animals, 0, 0, false, "（固定不变）"},
    {"家畜 野兽 阴肖 阳肖 吉肖 凶肖 单笔画生肖 双笔画生肖 天肖 地肖 前肖 后肖", "@", "@", nullptr, "@", Body::Animals},
    {"小单 小双 大单 大双", "@", "@", "@", "@", Body::Numbers, 40},
    {"红 蓝 绿", "@波", "@波", "@波", "@波", Body::Numbers, 54, 0, true},
    {"0", "@头（一门）", "@头", "@头", "@头", Body::Numbers, 32},
    {"1", "@头（二门）", "@头", "@头", "@头", Body::Numbers, 31},
    {"2", "@头（三门）", "@头", "@头", "@头", Body::Numbers, 31},
    {"3", "@头（四门）", "@头", "@头", "@头", Body::Numbers, 31},
    {"4", "@头（五门）", "@头", "@头", "@头", Body::Numbers, 31},
    {"1 2 3 4 5 6 7", "@段", "@段", "@段", "@段", Body::Numbers, 22},
    {"0 1 2", "3余@", "3余@", "3余@", "3余@", Body::Numbers, 52},
    {"0 1 2 3", "4余@", "4余@", "4余@", "4余@", Body::Numbers, 40},
    {"0 1 2 3 4 5", "6余@", "6余@", "6余@", "6余@", Body::Numbers, 28},
    {"0 1 2 3 4 5 6", "7余@", "7余@", "7余@", "7余@", Body::Numbers, 22},
    {kAnimals, "@", nullptr, "@", "@", Body::SlotNumbers},
};

std::vector<std::string> items_of(const char* items)
{
    std::vector<std::string> out;
    std::istringstream in(items);
    for (std::string item; in >> item;)
        out.push_back(item);
    return out;
}

// A pattern with its item put in (UTF-8 in, GBK out).
std::string fill(const char* pattern, const std::string& item)
{
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (*p == '@')
            out += item;
        else if (*p == '#')
            out += item.size() == 1 ? "0" + item : item;
        else
            out += *p;
    }
    return G(out);
}

std::string body_of(const Family& f, const std::string& word)
{
    std::string body;
    switch (f.body) {
    case Body::Numbers: {
        const std::vector<int>& members = members_ref(word);
        body = (f.leading_blank ? " " : "") + member_list(members);
        const std::size_t blanks =
            f.width ? (body.size() < std::size_t(f.width) ? f.width - body.size() : 0) : std::size_t(f.gap);
        body += std::string(blanks, ' ') + "(" + std::to_string(members.size()) + G("码)");
        break;
    }
    case Body::Animals: {
        const std::vector<int> slots = slots_of(word);
        for (int slot : natural_zodiac_order())
            for (int s : slots)
                if (s == slot) {
                    if (!body.empty())
                        body += ' ';
                    body += slot_animal(slot);
                }
        break;
    }
    case Body::SlotNumbers:
        body = " " + member_list(members_ref(word)) + " ";
        break;
    }
    return body + G(f.suffix);
}

struct AllTips {
    std::vector<BalloonTip> home, statistics, records, settings;
};

AllTips build()
{
    AllTips t;
    const std::string home_prefix = G("A选择框_"), stat_prefix = G("T按钮_");
    for (const Family& f : kFamilies)
        for (const std::string& item : items_of(f.items)) {
            const std::string html = tip_html(fill(f.label, item), body_of(f, fill(f.word, item)));
            if (f.home)
                t.home.push_back({home_prefix + fill(f.home, item), html});
            if (f.stat)
                t.statistics.push_back({stat_prefix + fill(f.stat, item), html});
        }
    const std::string query_body =
        G("<br><br><br>(1).查询平码：输入四位数数据，即可查询落球序6个平码开某号的数据。<br>") +
        std::string(14, ' ') + G("如‘p106’表示查询第1个平码是开06号的往期数据；<br>") + std::string(16, ' ') +
        G("‘p518’表示查询第5个平码是开18号的往期数据；<br>") + std::string(14, ' ') +
        G("注：p为小写字母，p1为第1平码，p2为第2平码，以此类推。<br><br>"
          "(2).查询特码：输入两位数特码，如‘08’；<br><br>"
          "(3).查询期数：输入三位数期数，如‘018、118’；<br><br>"
          "(4).查询日期：输入四位数日期，如1月8日输入‘0108’；<br><br>"
          "(5).查询年份：输入四位数年份，如‘1988、2014’。<br><br>");
    t.records = {
        {G("G编辑框_数据"), tip_html(G("此处可以查询往期平码、特码、期数、日期、年份"), query_body)},
        {G("G选择框_加入统计"), tip_html({}, G("查询平码或特码同时显示下一期时，<br>"
                                                "才会把所查询到下一期相对应的数据加入统计（加入统计前会把统计数据清空）。<br>"
                                                "查询完毕后，请到【统计器】查看。"))},
    };
    t.settings = {
        {G("F选择框_开奖记录显示详细项目"), tip_html(G("开奖记录增加显示项目"), G("总和、特头、特尾、特合、特单双、特大小、特波色、特合单双、特合大小、特尾大小、家野。"))},
        {G("F选择框_统计时过滤括号内容"), tip_html(G("统计时，支持过滤括号内容。支持14种括号类型"), G("【】（）〔〕()[]{}<>《》〖〗〈〉［］｛｝「」『』。"))},
    };
    return t;
}

const AllTips& all_tips()
{
    static const AllTips t = build();
    return t;
}

} // namespace

const std::string& tip_footer()
{
    static const std::string footer = G("Pikora2020　挑码助手");
    return footer;
}

std::string tip_html(std::string_view label, std::string_view body)
{
    std::string html = "<font color=#0000FF>";
    if (!label.empty())
        html += std::string(label) + G("：");
    html += std::string(body) + "</font><br><hr color=red><br>" + tip_footer();
    return html;
}

const std::vector<BalloonTip>& home_tips() { return all_tips().home; }
const std::vector<BalloonTip>& statistics_tips() { return all_tips().statistics; }
const std::vector<BalloonTip>& records_tips() { return all_tips().records; }
const std::vector<BalloonTip>& settings_tips() { return all_tips().settings; }

} // namespace pikora
