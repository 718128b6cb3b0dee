// The records list: key, deciphering, lines at CR LF, fields at byte
// positions, the checks of a download and the latest-record test.
#include "core/records/draw_record.h"
#include "core/records/rc4.h"

#include "core/common/encoding.h"
#include "support/synthetic_draws.h"

#include <gtest/gtest.h>

namespace {

using pikora::DownloadCheck;
using pikora::DrawRecordLines;
namespace dr = pikora::draw_record;

std::string g(const char* utf8) { return gbk::from_utf8(utf8); }

TEST(RecordsKey, FifteenDoubleByteCharactersAndFourDigits)
{
    const std::string& key = pikora::default_records_key();
    ASSERT_EQ(key.size(), 34u);
    for (std::size_t i = 0; i < 30; i += 2) {
        EXPECT_GE(static_cast<unsigned char>(key[i]), 0x81) << i;
        EXPECT_GE(static_cast<unsigned char>(key[i + 1]), 0x40) << i;
    }
    for (std::size_t i = 30; i < 34; ++i)
        EXPECT_TRUE(key[i] >= '0' && key[i] <= '9') << i;
    EXPECT_EQ(gbk::to_utf8(key).size(), 15u * 3 + 4); // every byte pair is one character
}

TEST(RecordLines, CutAtEveryCrLf)
{
    const struct {
        std::string text;
        DrawRecordLines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\nb\rc\r\n", {"a\nb\rc"}}, // a lone LF or CR cuts nothing
        {"a\r\r\nb", {"a\r", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pikora::split_record_lines(c.text), c.lines) << c.text;
}

TEST(RecordLines, DecipherStopsAtTheFirstNul)
{
    const std::string key = pikora::default_records_key();
    const std::string text = std::string("2020001 x\r\n2020002 y\0" "2020003 z\r\n", 32);
    const pikora::DrawRecordSnapshot lines = pikora::load_records(pikora::rc4(key, text), key);
    EXPECT_EQ(*lines, (DrawRecordLines{"2020001 x", "2020002 y"}));
    EXPECT_TRUE(pikora::load_records("", key)->empty());
}

TEST(DrawRecordFields, AtTheirBytePositions)
{
    const std::string line = "2020018 20200214 45 07 12 33 01 28 08 " + g("狗") + " synthetic " + g("水");
    EXPECT_EQ(dr::key(line), "2020018");
    EXPECT_EQ(dr::issue(line), "018");
    EXPECT_EQ(dr::date(line), "20200214");
    EXPECT_EQ(dr::date_year(line), "2020");
    EXPECT_EQ(dr::date_month_day(line), "0214");
    EXPECT_EQ(dr::regulars(line), "45 07 12 33 01 28");
    const char* drawn[] = {"45", "07", "12", "33", "01", "28"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(dr::regular(line, k), drawn[k - 1]) << k;
    EXPECT_EQ(dr::regular(line, 0), "");
    EXPECT_EQ(dr::regular(line, 7), "");
    EXPECT_EQ(dr::special(line), "08");
    EXPECT_EQ(dr::animal(line), g("狗"));
    EXPECT_EQ(dr::element(line), g("水"));
}

TEST(DrawRecordFields, ShortLinesGiveShortOrEmptyFields)
{
    const struct {
        std::string line;
        std::string key, issue, date, regulars, special, animal, element;
    } cases[] = {
        {"", "", "", "", "", "", "", ""},
        {"2", "2", "", "", "", "", "", "2"},
        {"20200", "20200", "0", "", "", "", "", "00"},
        {"2020018 2020", "2020018", "018", "2020", "", "", "", "20"},
        {"2020018 20200214 45 07", "2020018", "018", "20200214", "45 07", "", "", "07"},
        {"2020018 20200214 45 07 12 33 01 28 0", "2020018", "018", "20200214", "45 07 12 33 01 28", "0", "", " 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dr::key(c.line), c.key) << c.line;
        EXPECT_EQ(dr::issue(c.line), c.issue) << c.line;
        EXPECT_EQ(dr::date(c.line), c.date) << c.line;
        EXPECT_EQ(dr::regulars(c.line), c.regulars) << c.line;
        EXPECT_EQ(dr::special(c.line), c.special) << c.line;
        EXPECT_EQ(dr::animal(c.line), c.animal) << c.line;
        EXPECT_EQ(dr::element(c.line), c.element) << c.line;
    }
}

TEST(DrawRecordFields, NumbersAndBalls)
{
    EXPECT_EQ(pikora::leading_number(""), 0);
    EXPECT_EQ(pikora::leading_number("08"), 8);
    EXPECT_EQ(pikora::leading_number("4a"), 4);
    EXPECT_EQ(pikora::leading_number(" 4"), 0);
    EXPECT_EQ(pikora::leading_number(std::string(40, '9')) > 0, true);
    EXPECT_EQ(pikora::ball_number("01"), 1);
    EXPECT_EQ(pikora::ball_number("49"), 49);
    for (const char* no : {"00", "50", "8", "", "1a", " 8", "\xA3\xB0"})
        EXPECT_EQ(pikora::ball_number(no), 0) << no;
}

class DownloadCheckTest : public ::testing::Test {
protected:
    const std::string key_ = pikora::default_records_key();
    // A body of `n` bytes without a NUL whose deciphered text is not empty.
    std::string body(std::size_t n) const
    {
        std::string b(n, 'x');
        EXPECT_NE(pikora::rc4(key_, b.substr(0, 1))[0], '\0');
        return b;
    }
};

TEST_F(DownloadCheckTest, EmptyAnd1308BytesBeforeTheFirstNul)
{
    using std::string_literals::operator""s;
    EXPECT_EQ(pikora::check_download("", key_), DownloadCheck::Empty);
    EXPECT_EQ(pikora::check_download("\0abc"s, key_), DownloadCheck::Empty);
    EXPECT_EQ(pikora::check_download(body(1307), key_), DownloadCheck::Accepted);
    EXPECT_EQ(pikora::check_download(body(1308), key_), DownloadCheck::Length1308);
    EXPECT_EQ(pikora::check_download(body(1309), key_), DownloadCheck::Accepted);
    // Only the text before the first NUL counts; the rest is kept all the same.
    EXPECT_EQ(pikora::check_download(body(1308) + '\0' + body(10), key_), DownloadCheck::Length1308);
    EXPECT_EQ(pikora::check_download(body(1307) + '\0' + "x", key_), DownloadCheck::Accepted);
    EXPECT_EQ(pikora::check_download(body(1), key_), DownloadCheck::Accepted);
}

TEST_F(DownloadCheckTest, ABodyThatDeciphersToNoLineIsRefused)
{
    const std::string nothing = pikora::rc4(key_, std::string("\0" "2020001 x\r\n", 12));
    ASSERT_NE(nothing[0], '\0');
    EXPECT_EQ(pikora::check_download(nothing, key_), DownloadCheck::NoLine);
    EXPECT_EQ(pikora::check_download(pikora::rc4(key_, "\r\n"), key_), DownloadCheck::Accepted); // one empty line
    const std::string list = synthetic::encipher(synthetic::text_of(synthetic::lines(3)));
    EXPECT_EQ(pikora::check_download(list, key_), DownloadCheck::Accepted);
    // Under another key the same body is just other bytes: stored, read as whatever it holds.
    EXPECT_EQ(pikora::load_records(list, key_)->size(), 3u);
}

TEST(LatestRecord, ComparesTheLastRowKeyWithTheNewestLine)
{
    const DrawRecordLines lines = {"2020001 20200102", "2020002 20200104"};
    EXPECT_TRUE(pikora::is_latest_record("2020002", lines));
    EXPECT_FALSE(pikora::is_latest_record("2020001", lines));
    EXPECT_FALSE(pikora::is_latest_record("2020002 ", lines));
    EXPECT_FALSE(pikora::is_latest_record("", {}));
    EXPECT_TRUE(pikora::is_latest_record("", {"2020001", ""})); // an empty newest line has an empty key
}

} // namespace
