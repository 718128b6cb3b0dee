// The table-driven box text against the general conversion it replaces.
#include "core/common/encoding.h"
#include "ui/common/box_text.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

namespace {

// What the box text was before: the plain text, "\n" as CR LF, through UTF-8.
std::string through_utf8(const QTextDocument& doc)
{
    QString text = doc.toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return gbk::from_utf8(text.toStdString());
}

QString units(std::initializer_list<char16_t> us)
{
    QString s;
    for (char16_t u : us)
        s += QChar(u);
    return s;
}

} // namespace

class BoxTextTest : public QObject {
    Q_OBJECT
private slots:
    void every_unit_of_the_basic_plane()
    {
        // Each unit between two letters, lone surrogates included.
        QString all;
        for (char32_t u = 1; u < 0x10000; ++u) {
            all += QChar(char16_t(u));
            all += QLatin1Char(u % 64 ? 'x' : '\n');
        }
        QTextDocument doc;
        doc.setPlainText(all);
        QCOMPARE(gbk_crlf_text(doc), through_utf8(doc));
    }

    void separators_surrogates_and_mixed_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QString::fromUtf8("鼠 01 龍 红单\n第二行\n\n");
        QTest::newRow("line and paragraph separators") << units({u'a', 0x2028, u'b', 0x2029, u'c'});
        QTest::newRow("no-break space") << units({0xA0, u'1', 0xA0});
        QTest::newRow("pair") << units({u'a', 0xD83D, 0xDE00, u'b'});
        QTest::newRow("lone high at the end") << units({u'a', 0xD83D});
        QTest::newRow("lone high before a letter") << units({0xD83D, u'a', 0x4E00});
        QTest::newRow("lone low first") << units({0xDE00, 0x4E00, u'z'});
        QTest::newRow("two highs and a low") << units({0xD83D, 0xD83D, 0xDE00});
        QTest::newRow("no GBK code between Chinese") << units({0x4E00, 0x0E01, 0x4E01, 0x20AC, u'\n'});
        QTest::newRow("carriage return kept") << QString::fromUtf8("a\rb\r\nc");
        QTest::newRow("empty") << QString();
    }
    void separators_surrogates_and_mixed_text()
    {
        QFETCH(QString, text);
        QTextDocument doc;
        doc.setPlainText(text);
        QCOMPARE(gbk_crlf_text(doc), through_utf8(doc));
        QPlainTextEdit box;
        box.setPlainText(text);
        QCOMPARE(gbk_crlf_text(*box.document()), through_utf8(*box.document()));
    }
};

QTEST_MAIN(BoxTextTest)
#include "box_text_test.moc"
