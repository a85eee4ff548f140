#pragma once

#include <QLocale>
#include <QString>

// A count with the digit grouping of a locale ("12,689" in English,
// "4.298.239" in Spanish, "42,98,239" in Indian English), by ICU's number
// formats: Qt 6.4 drops the first separator of a
// seven-digit Spanish number ("4298.239"). The C locale groups as English.
QString GroupedCount(qulonglong count, const QLocale& locale = QLocale());
