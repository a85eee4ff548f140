/*
 * Groups a count's digits with ICU under the Qt locale's name, falling back to Qt's own formatting
 * when ICU gives no formatter.
 */
#include "platform/NumberText.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <memory>

QString GroupedCount(qulonglong count, const QLocale& locale)
{
    const QString name = locale.language() == QLocale::C ? QStringLiteral("en_US") : locale.name(); // "es_ES", "it_IT"
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(icu::Locale(name.toLatin1().constData()), error));
    if (U_FAILURE(error) || !format)
        return locale.toString(count);
    icu::UnicodeString text;
    format->format(static_cast<int64_t>(count), text);
    // Both sides hold UTF-16, so the units are copied unconverted, with the length given
    // explicitly.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
