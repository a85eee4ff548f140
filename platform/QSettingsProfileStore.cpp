#include "platform/QSettingsProfileStore.h"

#include "settings/ProductIdentity.h"

#include <QStringList>
#include <QVariant>

QSettingsProfileStore::QSettingsProfileStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(kCompanyKey),
                 QString::fromUtf8(kProductName))
{
}

QSettingsProfileStore::QSettingsProfileStore(const QString& filePath) : m_settings(filePath, QSettings::IniFormat)
{
}

QString QSettingsProfileStore::Key(const std::string& section, const std::string& name)
{
    return QString::fromUtf8(section) + QLatin1Char('/') + QString::fromUtf8(name);
}

std::int32_t QSettingsProfileStore::GetInt(const std::string& section, const std::string& name,
                                           std::int32_t defaultValue)
{
    const QVariant value = m_settings.value(Key(section, name));
    if (!value.isValid())
        return defaultValue;
    // Hand edits can leave anything here; only a whole number that fits in
    // 32 bits is taken (toInt refuses the rest, overflow included).
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? static_cast<std::int32_t>(number) : defaultValue;
}

void QSettingsProfileStore::WriteInt(const std::string& section, const std::string& name, std::int32_t value)
{
    m_settings.setValue(Key(section, name), static_cast<int>(value));
}

std::string QSettingsProfileStore::GetString(const std::string& section, const std::string& name,
                                             const std::string& defaultValue)
{
    const QVariant value = m_settings.value(Key(section, name));
    if (!value.isValid())
        return defaultValue;
    // An unquoted comma in a hand-edited INI file makes QSettings hand back a
    // list; put it together again rather than lose the value.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

void QSettingsProfileStore::WriteString(const std::string& section, const std::string& name, const std::string& value)
{
    m_settings.setValue(Key(section, name), QString::fromUtf8(value));
}

bool QSettingsProfileStore::Has(const std::string& section, const std::string& name)
{
    return m_settings.contains(Key(section, name));
}

bool QSettingsProfileStore::Sync()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}
