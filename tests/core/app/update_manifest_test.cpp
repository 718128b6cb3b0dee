// The update manifest: which bodies offer an update, and the notes they give.
#include "core/app/update_manifest.h"
#include "core/common/encoding.h"

#include <gtest/gtest.h>

namespace {

using pikora::read_update_manifest;

struct ManifestCase {
    const char* what;
    std::string body;
    bool offered;
    std::vector<std::string> notes;
};

class ManifestTable : public ::testing::TestWithParam<ManifestCase> {};

TEST_P(ManifestTable, OfferAndNotes)
{
    const ManifestCase& c = GetParam();
    auto offer = read_update_manifest(c.body);
    ASSERT_EQ(offer.has_value(), c.offered) << c.what;
    if (offer) {
        EXPECT_EQ(offer->latest_version, c.body.substr(0, 8));
        EXPECT_EQ(offer->notes, c.notes) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ManifestTable,
    ::testing::Values(
        ManifestCase{"failed fetch", "", false, {}},
        ManifestCase{"equal", "20200125|new@notes#", false, {}},
        ManifestCase{"older", "20191231|new@notes#", false, {}},
        ManifestCase{"one day newer, a@b", "20200126|a@b#", true, {"a", "b"}},
        ManifestCase{"exactly nine bytes", "20200126|", true, {}},
        ManifestCase{"exactly ten bytes", "20200126|#", true, {}},
        ManifestCase{"only the version", "20200126", true, {}},
        ManifestCase{"seven digits", "2020012", false, {}},
        ManifestCase{"eight bytes not all digits", "2020012a|a@b#", false, {}},
        ManifestCase{"a leading blank", " 2020126|a@b#", false, {}},
        ManifestCase{"a sign", "+2020126|a@b#", false, {}},
        ManifestCase{"a fraction", "2020.126|a@b#", false, {}},
        ManifestCase{"full-width digits", "\xA3\xB2\xA3\xB0\xA3\xB2\xA3\xB1|a#", false, {}},
        ManifestCase{"an empty piece inside, a final @", "20200126|a@@b@#", true, {"a", "", "b"}},
        // 0x81 0x40 is one character whose second byte is "@": no split there.
        ManifestCase{"@ as a trail byte", "20200126|x\x81\x40y@z#", true, {"x\x81\x40y", "z"}},
        ManifestCase{"the last byte is dropped, even a line feed", "20200126 a@b\r\n", true, {"a", "b\r"}}));

TEST(UpdateManifest, GbkNotesByteForByte)
{
    std::string body = "20200201 " + gbk::from_utf8("修复统计器的合数@新增备忘录自动备份") + "\n";
    auto offer = read_update_manifest(body);
    ASSERT_TRUE(offer);
    ASSERT_EQ(offer->notes.size(), 2u);
    EXPECT_EQ(offer->notes[0], "\xD0\xDE\xB8\xB4\xCD\xB3\xBC\xC6\xC6\xF7\xB5\xC4\xBA\xCF\xCA\xFD");
    EXPECT_EQ(pikora::update_note_paragraph(offer->notes[1]),
              gbk::from_utf8("新增备忘录自动备份") + "\r\n\r\n");
}

TEST(UpdateManifest, FileNameOfTheVersion)
{
    EXPECT_EQ(pikora::UpdateFileName("20200201"), "Pikora2020 build 20200201.exe");
    EXPECT_EQ(pikora::UpdateFileName("20211130"), "Pikora2021 build 20211130.exe");
    EXPECT_EQ(pikora::UpdateFileName(""), "");
    EXPECT_EQ(pikora::UpdateFileName("2020/../"), "");
    EXPECT_EQ(pikora::UpdateFileName("202002011"), "");
}

} // namespace
