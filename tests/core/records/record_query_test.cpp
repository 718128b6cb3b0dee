// The records query: kinds by GBK byte length and first bytes, the following
// draws by issue + 1, the row numbering and stripes, the statistics feed.
#include "core/records/record_query.h"

#include "core/common/encoding.h"

#include <gtest/gtest.h>

namespace {

using pikora::QueryKind;
using pikora::QueryOptions;
using pikora::QueryResult;

// The query and the records work on GBK bytes, so every Chinese literal passes through here first;
// the UTF-8 form would have other byte lengths and match nothing.
std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

// Builds one record line with its fields parted by single blanks: key, draw date, six regular
// numbers in drawing order, special number, then three filler words. The key is the year and a
// three-digit issue, so "2014017" is issue 017 of 2014.
std::string draw(const char* key, const char* date, const char* regulars, const char* special)
{
    return std::string(key) + " " + date + " " + regulars + " " + special + " " + g("狗") + " synthetic " + g("土");
}

// Made-up draws around the worked cases: issues 017..019 of two years, the
// special number 08 in four draws, 8 January twice, a year end.
const pikora::DrawRecordLines& history()
{
    // The lines stand oldest first, and the tests rely on that order for the result rows and for
    // which draw follows which. Adding or moving a line changes the expected keys and row counts
    // below.
    static const pikora::DrawRecordLines lines = {
        draw("2014017", "20140212", "06 11 22 33 44 01", "08"), // 0
        draw("2014018", "20140214", "02 03 04 05 09 10", "25"), // 1
        draw("2014019", "20140216", "06 13 14 15 16 17", "12"), // 2
        draw("2014150", "20150103", "21 13 14 15 16 17", "08"), // 3: the year's last draw, drawn in 2015
        draw("2015001", "20150108", "22 13 14 15 16 17", "30"), // 4
        draw("2015018", "20150210", "23 13 14 15 16 17", "08"), // 5
        draw("2015019", "20150212", "24 13 14 15 16 17", "33"), // 6
        draw("2016018", "20160108", "26 13 14 15 16 17", "08"), // 7: the newest
    };
    return lines;
}

// Column 1 of each result row.
std::vector<std::string> keys(const QueryResult& r)
{
    // Cell 0 holds the row number, so the key in cell 1 is what tells which draw a row shows.
    std::vector<std::string> out;
    for (const auto& row : r.rows)
        out.push_back(row.cells[1]);
    return out;
}

// Length is counted in bytes: two full-width digits make four bytes and so a month-day, while one
// Chinese character makes two and so a special number. Among four-byte texts a small p with a
// digit 1 to 6 asks for a regular number, and a leading 19 or 20 for a year.
TEST(QueryKind, ByByteLengthAndFirstBytes)
{
    const struct {
        std::string q;
        QueryKind kind;
        int position;
    } cases[] = {
        {"08", QueryKind::SpecialNumber, 0},
        {"8", QueryKind::None, 0},
        {g("０８"), QueryKind::MonthDay, 0},
        {g("狗"), QueryKind::SpecialNumber, 0},
        {"018", QueryKind::Issue, 0},
        {"p106", QueryKind::RegularNumber, 1},
        {"p518", QueryKind::RegularNumber, 5},
        {"p618", QueryKind::RegularNumber, 6},
        {"p706", QueryKind::None, 0},
        {"p006", QueryKind::None, 0},
        {"pa06", QueryKind::None, 0},
        {"P106", QueryKind::MonthDay, 0},
        {"p10", QueryKind::Issue, 0},
        {"1988", QueryKind::Year, 0},
        {"2014", QueryKind::Year, 0},
        {"0108", QueryKind::MonthDay, 0},
        {"2108", QueryKind::MonthDay, 0},
        {"", QueryKind::None, 0},
        {"20140", QueryKind::None, 0},
        {" 08 ", QueryKind::MonthDay, 0}, // not trimmed
    };
    for (const auto& c : cases) {
        // The position is the digit after the p, 5 for "p518", and stays 0 for every other kind.
        const pikora::QueryText t = pikora::classify_query(c.q);
        EXPECT_EQ(t.kind, c.kind) << c.q;
        EXPECT_EQ(t.position, c.position) << c.q;
    }
}

// The result keeps three digits: 099 carries to 100, 999 wraps to 000, and an empty issue counts
// as zero.
TEST(NextIssue, ThreeDigitsOfIssuePlusOne)
{
    EXPECT_EQ(pikora::next_issue("017"), "018");
    EXPECT_EQ(pikora::next_issue("099"), "100");
    EXPECT_EQ(pikora::next_issue("999"), "000");
    EXPECT_EQ(pikora::next_issue("150"), "151");
    EXPECT_EQ(pikora::next_issue(""), "001");
}

// The words give odd or even, big or small, the same two for the digit sum, and the size of the
// last digit. For 25: odd, big, digit sum 7 is odd and big, last digit 5 is big.
TEST(StatInputLine, NumberAndFiveWords)
{
    // The expected bytes are spelled out here, so these two checks hold without the converter
    // behind g().
    EXPECT_EQ(pikora::stat_input_line("08"),
              "08 \xCB\xAB \xD0\xA1 \xBA\xCF\xCB\xAB \xBA\xCF\xB4\xF3 \xB4\xF3\xCE\xB2 \r\n"); // 双 小 合双 合大 大尾
    EXPECT_EQ(pikora::stat_input_line("25"),
              "25 \xB5\xA5 \xB4\xF3 \xBA\xCF\xB5\xA5 \xBA\xCF\xB4\xF3 \xB4\xF3\xCE\xB2 \r\n"); // 单 大 合单 合大 大尾
    // With 25 above, these two mark the borders: 24 is small and 25 big, digit sum 6 is small and
    // 7 big, last digit 4 is small and 5 big.
    EXPECT_EQ(pikora::stat_input_line("33"), "33 " + g("单 大 合双 合小 小尾 ") + "\r\n");
    EXPECT_EQ(pikora::stat_input_line("24"), "24 " + g("双 小 合双 合小 小尾 ") + "\r\n");
}

TEST(RecordQuery, TextsThatFindNothing)
{
    // "P106" and the full-width digits classify as month-days and "p10" as an issue, so they are
    // real queries that match no record; the others have no kind at all.
    for (const std::string& q : {std::string("8"), g("０８"), std::string("p706"), std::string("P106"),
                                std::string("p10"), std::string(""), std::string("20140")}) {
        // The three options are, in order, the following draws, the statistics feed and the
        // details.
        const QueryResult r = pikora::run_record_query(history(), q, {true, true, true});
        EXPECT_TRUE(r.rows.empty()) << q;
    }
}

TEST(RecordQuery, SpecialNumberOldestFirst)
{
    const QueryResult r = pikora::run_record_query(history(), "08", {});
    EXPECT_EQ(keys(r), (std::vector<std::string>{"2014017", "2014150", "2015018", "2016018"}));
    EXPECT_EQ(r.rows[0].cells[0], "1");
    EXPECT_EQ(r.rows[3].cells[0], "4");
    EXPECT_FALSE(r.stripes);
    EXPECT_FALSE(r.run_statistics);
    EXPECT_FALSE(r.empty_stat_input);
}

TEST(RecordQuery, SpecialNumberWithFollowingDrawsAndTheFeed)
{
    // Issue 017 plus one gives 018, which is the next record, so 2014018 joins as a following row;
    // 2015018 brings 2015019 the same way.
    const QueryResult r = pikora::run_record_query(history(), "08", {true, true, false});
    // 2014150 is followed by 2015001, not by issue 151: no row; the newest has none.
    EXPECT_EQ(keys(r), (std::vector<std::string>{"2014017", "2014018", "2014150", "2015018", "2015019", "2016018"}));
    // The flags run parallel to the rows, true where a row was added as a following draw.
    EXPECT_EQ(r.next_draw_row, (std::vector<bool>{false, true, false, false, true, false}));
    // Following rows are numbered in the same sequence as the matches.
    for (std::size_t i = 0; i < r.rows.size(); ++i)
        EXPECT_EQ(r.rows[i].cells[0], std::to_string(i + 1));
    EXPECT_TRUE(r.stripes);
    EXPECT_TRUE(r.empty_stat_input);
    // Only the following draws are fed, by their special numbers 25 and 33; the matched 08 itself
    // never goes in.
    EXPECT_EQ(r.stat_input, pikora::stat_input_line("25") + pikora::stat_input_line("33"));
    EXPECT_TRUE(r.run_statistics);
    EXPECT_TRUE(r.next_draw);
    EXPECT_TRUE(r.feed);
    // A following row is a whole row.
    EXPECT_EQ(r.rows[1].cells[3], "02 03 04 05 09 10 ");
    EXPECT_EQ(r.rows[1].picture, 25);
}

TEST(RecordQuery, RegularNumberAtItsDrawingPosition)
{
    EXPECT_EQ(keys(pikora::run_record_query(history(), "p106", {})), (std::vector<std::string>{"2014017", "2014019"}));
    // 17 was drawn sixth in every draw but the first two, which leaves six.
    EXPECT_EQ(keys(pikora::run_record_query(history(), "p617", {})).size(), 6u);
    // 2014019 is followed by issue 150 rather than 020, so only 2014017 brings a following row.
    const QueryResult fed = pikora::run_record_query(history(), "p106", {true, true, false});
    EXPECT_EQ(keys(fed), (std::vector<std::string>{"2014017", "2014018", "2014019"}));
    EXPECT_EQ(fed.stat_input, pikora::stat_input_line("02")); // the first regular number of 2014018
}

TEST(RecordQuery, IssueWithFollowingDrawsStripedByRow)
{
    const QueryResult r = pikora::run_record_query(history(), "018", {true, true, true});
    // 2014019 and 2015019 are here as following draws; 2016018 is the last record and has none.
    EXPECT_EQ(keys(r), (std::vector<std::string>{"2014018", "2014019", "2015018", "2015019", "2016018"}));
    EXPECT_TRUE(r.stripes);
    // Issue and month-day queries never feed: the input is emptied, the box unticked, no run.
    EXPECT_TRUE(r.empty_stat_input);
    EXPECT_FALSE(r.feed);
    EXPECT_TRUE(r.next_draw);
    EXPECT_TRUE(r.stat_input.empty());
    EXPECT_FALSE(r.run_statistics);
    // No cell backgrounds in the query grid, details or not.
    for (const auto& row : r.rows)
        for (auto bg : row.background)
            EXPECT_EQ(bg, pikora::kNoColour);
    EXPECT_EQ(r.rows[0].cells[13], g("大"));
}

TEST(RecordQuery, YearOfTheDrawDateUnticksBothBoxes)
{
    const QueryResult r = pikora::run_record_query(history(), "2014", {true, true, false});
    // 2014150 was drawn on 3 January 2015, so its date leaves it out here and puts it among the
    // four rows for 2015, despite its key. No following rows appear although they were asked for.
    EXPECT_EQ(keys(r), (std::vector<std::string>{"2014017", "2014018", "2014019"}));
    EXPECT_FALSE(r.next_draw);
    EXPECT_FALSE(r.feed);
    EXPECT_FALSE(r.stripes);
    EXPECT_FALSE(r.empty_stat_input); // unticked before the input would be emptied
    EXPECT_FALSE(r.run_statistics);
    EXPECT_EQ(keys(pikora::run_record_query(history(), "2015", {})).size(), 4u);
}

TEST(RecordQuery, MonthDayOfEveryYear)
{
    // Unlike a year query, a month-day query with the feed ticked still empties the statistics
    // input, even though the feed ends up unticked.
    const QueryResult r = pikora::run_record_query(history(), "0108", {false, true, false});
    EXPECT_EQ(keys(r), (std::vector<std::string>{"2015001", "2016018"}));
    EXPECT_FALSE(r.feed);
    EXPECT_TRUE(r.empty_stat_input);
    EXPECT_FALSE(r.run_statistics);
}

TEST(RecordQuery, FollowingDrawsWithoutANumberFeedNothing)
{
    // Both matches have a following draw, but one carries special number 00 and the other is a
    // bare key without any numbers. Each still gets a row and adds no input line, and the run is
    // requested all the same.
    const pikora::DrawRecordLines lines = {draw("2020001", "20200102", "01 02 03 04 05 06", "08"),
                                           draw("2020002", "20200104", "01 02 03 04 05 06", "00"),
                                           draw("2020003", "20200106", "01 02 03 04 05 06", "08"), "2020004"};
    const QueryResult r = pikora::run_record_query(lines, "08", {true, true, false});
    EXPECT_EQ(keys(r), (std::vector<std::string>{"2020001", "2020002", "2020003", "2020004"}));
    EXPECT_TRUE(r.stat_input.empty());
    EXPECT_TRUE(r.run_statistics);
}

TEST(RecordQuery, AnEmptyListWithTheFeedStillRunsTheStatistics)
{
    // The run depends on the feed option and not on whether a record matched.
    const QueryResult r = pikora::run_record_query({}, "08", {true, true, false});
    EXPECT_TRUE(r.rows.empty());
    EXPECT_TRUE(r.empty_stat_input);
    EXPECT_TRUE(r.run_statistics);
    // No record: nothing unticks the feed of an issue query.
    EXPECT_TRUE(pikora::run_record_query({}, "018", {true, true, false}).feed);
}

TEST(RecordQuery, DetailsOnlyWhenAsked)
{
    EXPECT_EQ(pikora::run_record_query(history(), "08", {}).rows[0].cells[8], "");
    // Cell 8 is the sum of all seven numbers: 06 + 11 + 22 + 33 + 44 + 01 + 08 = 125.
    EXPECT_EQ(pikora::run_record_query(history(), "08", {false, false, true}).rows[0].cells[8], "125");
}

} // namespace
