// Windows-1252: the characters of 0x80..0x9F, round trips, and our table against Qt's converter.
#include "platform/codec.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace club;

namespace {

// Byte i holds the value i, so a position in the decoded text also names the byte it came from.
QByteArray allBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(i);
    return b;
}

} // namespace

TEST(Codec, CodePageCharactersRoundTrip)
{
    // Euro, Š, ’ and Ÿ have code points that differ from their byte (0x20AC becomes 0x80), while
    // ë, ÿ, the no-break space and A keep the same number.
    const struct { char16_t ch; unsigned char byte; } cases[] = {
        {0x20AC, 0x80}, // €
        {0x00EB, 0xEB}, // ë
        {0x0160, 0x8A}, // Š
        {0x2019, 0x92}, // ’
        {0x0178, 0x9F}, // Ÿ
        {0x00FF, 0xFF}, // ÿ
        {0x00A0, 0xA0},
        {u'A', 0x41},
    };
    for (const auto& c : cases) {
        const QString s(QChar(c.ch));
        // Starts as the opposite of the expected result, so the check below passes only if the
        // encoder sets the flag.
        bool lossless = false;
        EXPECT_EQ(encodeCp1252(s, &lossless), QByteArray(1, char(c.byte))) << int(c.ch);
        EXPECT_TRUE(lossless);
        EXPECT_EQ(decodeCp1252(QByteArray(1, char(c.byte))), s) << int(c.byte);
    }
    const QString text = QStringLiteral("Caf\u00e9 \u20ac 12,50 \u2013 Zo\u00eb");
    bool lossless = false;
    const QByteArray bytes = encodeCp1252(text, &lossless);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(bytes, QByteArray("Caf\xe9 \x80 12,50 \x96 Zo\xeb"));
    EXPECT_EQ(decodeCp1252(bytes), text);
}

TEST(Codec, EveryByteSurvivesARoundTrip)
{
    const QByteArray bytes = allBytes();
    const QString text = decodeCp1252(bytes);
    // One UTF-16 unit per byte, including bytes such as 0x81 to which the code page assigns no
    // character; these too must encode back to themselves.
    ASSERT_EQ(text.size(), 256);
    bool lossless = false;
    EXPECT_EQ(encodeCp1252(text, &lossless), bytes);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(detail::encodeCp1252Table(detail::decodeCp1252Table(bytes), &lossless), bytes);
    EXPECT_TRUE(lossless);
}

TEST(Codec, OurTableAgreesWithTheSystemConverter)
{
    if (!QStringDecoder("windows-1252").isValid())
        GTEST_SKIP() << "this Qt has no windows-1252 converter to compare with";
    const QByteArray bytes = allBytes();
    const QString system = decodeCp1252(bytes);
    const QString table = detail::decodeCp1252Table(bytes);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(system[i].unicode(), table[i].unicode()) << "byte " << i;
}

TEST(Codec, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // Ā is not in the code page; the emoji is one character of two UTF-16 units.
    const QString text = QStringLiteral("a\u20ac\u0100b\U0001F600c");
    // Seven UTF-16 units give six bytes: € becomes 0x80, Ā one question mark, and the emoji's
    // surrogate pair a single one rather than two.
    const QByteArray expected("a\x80?b?c");
    bool lossless = true;
    EXPECT_EQ(encodeCp1252(text, &lossless), expected);
    EXPECT_FALSE(lossless);
    // The call above left the flag false, so it is raised again to show that the table encoder
    // clears it itself.
    lossless = true;
    EXPECT_EQ(detail::encodeCp1252Table(text, &lossless), expected);
    EXPECT_FALSE(lossless);
    EXPECT_EQ(encodeCp1252(text), expected); // the flag is optional
}
