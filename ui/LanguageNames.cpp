/*
 * Builds a language's list entry from its translated name and its native name. The array is not
 * read at run time: QT_TRANSLATE_NOOP marks its strings for the translation tools, under the same
 * "LanguageName" context that ShownLanguageName looks up.
 */
#include "ui/LanguageNames.h"

#include "settings/Language.h"

#include <QCoreApplication>

namespace {

// The English names of the language table, so that the catalogues carry
// them; the table itself stays in English for the settings and the exports.
[[maybe_unused]] constexpr const char* kNames[] = {
    QT_TRANSLATE_NOOP("LanguageName", "English"),   QT_TRANSLATE_NOOP("LanguageName", "Italian"),
    QT_TRANSLATE_NOOP("LanguageName", "Spanish"),   QT_TRANSLATE_NOOP("LanguageName", "French"),
    QT_TRANSLATE_NOOP("LanguageName", "German"),    QT_TRANSLATE_NOOP("LanguageName", "Portuguese"),
    QT_TRANSLATE_NOOP("LanguageName", "Catalan"),   QT_TRANSLATE_NOOP("LanguageName", "Romanian"),
    QT_TRANSLATE_NOOP("LanguageName", "Dutch"),     QT_TRANSLATE_NOOP("LanguageName", "Swedish"),
    QT_TRANSLATE_NOOP("LanguageName", "Polish"),    QT_TRANSLATE_NOOP("LanguageName", "Czech"),
    QT_TRANSLATE_NOOP("LanguageName", "Russian"),   QT_TRANSLATE_NOOP("LanguageName", "Ukrainian"),
    QT_TRANSLATE_NOOP("LanguageName", "Bulgarian"), QT_TRANSLATE_NOOP("LanguageName", "Greek"),
    QT_TRANSLATE_NOOP("LanguageName", "Turkish"),   QT_TRANSLATE_NOOP("LanguageName", "Arabic"),
    QT_TRANSLATE_NOOP("LanguageName", "Hebrew"),    QT_TRANSLATE_NOOP("LanguageName", "Hindi"),
    QT_TRANSLATE_NOOP("LanguageName", "Chinese"),   QT_TRANSLATE_NOOP("LanguageName", "Japanese"),
    QT_TRANSLATE_NOOP("LanguageName", "Korean"),
};

} // namespace

QString ShownLanguageName(const Language& language)
{
    // The display name is itself the lookup key, so it must match a marked string letter for
    // letter; a name without a translation comes back unchanged.
    const QString name = QCoreApplication::translate("LanguageName", language.m_displayName.c_str());
    const QString native = QString::fromStdString(language.m_nativeName);
    // Case is ignored because a catalogue may write language names in lower case: "italiano"
    // beside "Italiano" is one name, shown in the native spelling.
    if (name.compare(native, Qt::CaseInsensitive) == 0)
        return native;
    return name + QStringLiteral(" \u2014 ") + native;
}
