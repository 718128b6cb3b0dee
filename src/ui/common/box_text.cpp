#include "ui/common/box_text.h"

#include "core/common/encoding.h"

#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// UTF-16 unit -> what it is written as: the byte count (1 or 2; 0 where the
// unit needs the general conversion) in the low byte, then the bytes. The
// GBK codes come from the converters themselves: every two-byte code read as
// GB18030, kept where writing that character back gives the same code.
std::uint32_t entry(unsigned char a) { return 1u | unsigned(a) << 8; }
std::uint32_t entry(unsigned char a, unsigned char b) { return 2u | unsigned(a) << 8 | unsigned(b) << 16; }

std::unique_ptr<std::vector<std::uint32_t>> build_table()
{
    auto table = std::make_unique<std::vector<std::uint32_t>>(65536, 0);
    for (unsigned u = 0; u < 0x80; ++u)
        (*table)[u] = entry(static_cast<unsigned char>(u));
    // The line breaks and the no-break space as the document's plain text has them.
    for (char16_t u : {u'\n', char16_t(0x2029), char16_t(0x2028), char16_t(0xFDD0), char16_t(0xFDD1)})
        (*table)[u] = entry('\r', '\n');
    (*table)[0xA0] = entry(' ');
    std::vector<std::uint16_t> codes;
    std::string all;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail)
            if (trail != 0x7F) {
                codes.push_back(std::uint16_t(lead << 8 | trail));
                all += char(lead);
                all += char(trail);
                all += '\n';
            }
    const QString read = QString::fromStdString(gbk::to_utf8(all));
    std::vector<std::pair<char16_t, std::uint16_t>> candidates;
    QString chars;
    qsizetype pos = 0;
    for (std::uint16_t code : codes) {
        qsizetype end = read.indexOf(QLatin1Char('\n'), pos);
        if (end < 0)
            break;
        if (end - pos == 1) {
            const char16_t u = read[pos].unicode();
            // Private-use characters mostly have no GBK code and would each
            // take the converter's slow way; they are left to the general
            // conversion.
            if (u >= 0x80 && !QChar::isSurrogate(u) && u != 0xFFFD && !(u >= 0xE000 && u <= 0xF8FF)) {
                candidates.emplace_back(u, code);
                chars += QChar(u);
                chars += QLatin1Char('\n');
            }
        }
        pos = end + 1;
    }
    const std::string back = gbk::from_utf8(chars.toStdString());
    std::size_t at = 0;
    for (auto [u, code] : candidates) {
        std::size_t end = back.find('\n', at);
        if (end == std::string::npos)
            break;
        if (end - at == 2 && std::uint16_t(static_cast<unsigned char>(back[at]) << 8 |
                                           static_cast<unsigned char>(back[at + 1])) == code &&
            !(*table)[u])
            (*table)[u] = entry(static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code & 0xFF));
        at = end + 1;
    }
    return table;
}

const std::vector<std::uint32_t>& unit_table()
{
    static const std::unique_ptr<std::vector<std::uint32_t>> table = build_table();
    return *table;
}

} // namespace

std::string gbk_crlf_text(QStringView raw)
{
    const std::uint32_t* table = unit_table().data();
    const char16_t* s = raw.utf16();
    const qsizetype n = raw.size();
    // Written through a small buffer: fresh memory costs a page fault per
    // page, so only the pages of the result are ever touched.
    std::string out;
    out.reserve(std::size_t(n) * 2);
    constexpr std::size_t kChunk = 1 << 16;
    char buf[kChunk + 8];
    char* o = buf;
    for (qsizetype i = 0; i < n;) {
        const qsizetype stop = std::min<qsizetype>(n, i + qsizetype(kChunk / 2));
        for (; i < stop; ++i) {
            const std::uint32_t e = table[s[i]];
            if (!(e & 3))
                break;
            const std::uint16_t bytes = std::uint16_t(e >> 8);
            std::memcpy(o, &bytes, 2);
            o += e & 3;
        }
        out.append(buf, std::size_t(o - buf));
        o = buf;
        if (i == stop)
            continue;
        // What the table does not hold (surrogates, characters without a GBK
        // code) goes through the general conversion, a stretch at a time.
        qsizetype e = i + 1;
        while (e < n && !(table[s[e]] & 3))
            ++e;
        out += gbk::from_utf8(raw.sliced(i, e - i).toString().toStdString());
        i = e;
    }
    return out;
}

std::string gbk_crlf_text(const QTextDocument& document) { return gbk_crlf_text(document.toRawText()); }
