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
        // What one pass gives: Qt's bytes, with U+FFFD for each half of a
        // pair that stands alone.
        QString whole;
        std::size_t lone = 0;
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
        std::size_t replaced = 99;
        EXPECT_EQ(WideTextToUtf8(text, &replaced), whole.toStdString()) << "text of " << text.size() << " units";
        EXPECT_EQ(replaced, lone) << "text of " << text.size() << " units";
    }
}

} // namespace
