// RC4 against the key streams published in RFC 6229.
#include "core/records/rc4.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int c : b)
        s += char(c);
    return s;
}

std::string hex(std::string_view s)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST(Rc4, KeyStreamsOfRfc6229)
{
    const struct {
        std::string key;
        std::size_t offset;
        const char* stream;
    } cases[] = {
        {bytes({1, 2, 3, 4, 5}), 0, "b2396305f03dc027ccc3524a0a1118a8"},
        {bytes({1, 2, 3, 4, 5}), 16, "6982944f18fc82d589c403a47a0d0919"},
        {bytes({1, 2, 3, 4, 5}), 240, "28cb1132c96ce286421dcaadb8b69eae"},
        {bytes({1, 2, 3, 4, 5}), 4096, "ff25b58995996707e51fbdf08b34d875"},
        {bytes({1, 2, 3, 4, 5, 6, 7, 8}), 0, "97ab8a1bf0afb96132f2f67258da15a8"},
        {bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
        {bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), 4080, "ff38265c1642c1abe8d3c2fe5e572bf8"},
        {bytes({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}),
         0, "eaa6bd25880bf93d3f5d1e4ca2611d91"},
        {bytes({0x83, 0x32, 0x22, 0x77, 0x2a}), 0, "80ad97bdc973df8a2e879e92a497efda"},
        {bytes({0x83, 0x32, 0x22, 0x77, 0x2a}), 16, "20f060c2f2e5126501d3d4fea10d5fc0"},
    };
    for (const auto& c : cases) {
        // The key stream is RC4 of zero bytes.
        const std::string stream = pikora::rc4(c.key, std::string(c.offset + 16, '\0'));
        EXPECT_EQ(hex(std::string_view(stream).substr(c.offset)), c.stream) << hex(c.key) << " @" << c.offset;
    }
}

TEST(Rc4, DeciphersWhatItEnciphers)
{
    const std::string key = "\xC6\xA4\xBF\xC9" "2020"; // GBK bytes are key bytes like any others
    const std::string text = std::string("2020001 20200102 01 02 03\r\n\0tail", 33);
    const std::string cipher = pikora::rc4(key, text);
    EXPECT_NE(cipher, text);
    EXPECT_EQ(pikora::rc4(key, cipher), text);
    EXPECT_EQ(pikora::rc4("", text), text);
}

} // namespace
