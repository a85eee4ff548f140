#include "ui/WideText.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

// Texts long enough to be cut into pieces, built so that cuts fall on every
// kind of unit: inside pairs, beside lone halves, in multi-byte letters.
QString Repeated(const QString& unit, qsizetype units)
{
    QString text;
    text.reserve(units + unit.size());
    while (text.size() < units)
        text += unit;
    return text;
}

// What one pass gives: Qt's bytes, with U+FFFD for each half of a pair that
// stands alone, and how many of those there are.
std::string OnePass(const QString& text, std::size_t& lone)
{
    QString whole;
    lone = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            whole += text[i];
            whole += text[++i];
        } else if (text[i].isSurrogate()) {
            whole += QChar(0xFFFD);
            ++lone;
        } else {
            whole += text[i];
        }
    }
    return whole.toStdString();
}

TEST(WideTextTest, PiecesGiveTheBytesOfOnePass)
{
    constexpr qsizetype kUnits = qsizetype{3} << 20;
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // U+1D11E, a surrogate pair
    const QString cases[] = {
        Repeated(QStringLiteral("In the beginning "), kUnits),
        Repeated(clef, kUnits),
        Repeated(QString::fromUtf8("\xD0\xB4\xD0\xBE\xD0\xBC ") + clef + QString::fromUtf8("\xE5\x8F\x8B "), kUnits),
        // Halves without their partner, next to whole pairs.
        Repeated(QString(QChar(0xD800)) + clef + QString(QChar(0xDC00)) + QStringLiteral("a"), kUnits),
        Repeated(QString(QChar(0xDBFF)), kUnits),
        QStringLiteral("short"),
        QString(),
    };
    for (const QString& text : cases) {
        std::size_t lone = 0;
        const std::string whole = OnePass(text, lone);
        std::size_t replaced = 99;
        EXPECT_EQ(WideTextToUtf8(text, &replaced), whole) << "text of " << text.size() << " units";
        EXPECT_EQ(replaced, lone) << "text of " << text.size() << " units";
    }
}

TEST(WideTextTest, AnyUnitEndsARunOfAsciiWhereverItStands)
{
    // ASCII is read in blocks: a unit just past ASCII, or the last of it,
    // at every place of a block and of the text's end, must come out as one
    // unit at a time gives it.
    const QString units[] = {
        QString(QChar(0x7F)),   QString(QChar(0x80)),   QString(QChar(0xFF)),
        QString(QChar(0x100)),  QString(QChar(0x7FF)),  QString(QChar(0x800)),
        QString(QChar(0xFF80)), QString(QChar(0xFFFF)), QString(QChar(0xDC00)),
        QString(QChar(0xD800)), QString::fromUtf8("\xF0\x9F\x98\x80"), QString(QChar(0)),
    };
    for (const QString& unit : units) {
        for (qsizetype before = 0; before <= 17; ++before) {
            for (qsizetype after : {0, 1, 7, 8, 9, 20}) {
                const QString text = QString(before, QLatin1Char('a')) + unit + QString(after, QLatin1Char('z'));
                std::size_t lone = 0;
                const std::string expected = OnePass(text, lone);
                std::size_t replaced = 99;
                EXPECT_EQ(WideTextToUtf8(text, &replaced), expected)
                    << "U+" << std::hex << static_cast<unsigned>(unit[0].unicode()) << " after " << std::dec << before << ", before " << after;
                EXPECT_EQ(replaced, lone);
            }
        }
    }
}

} // namespace
