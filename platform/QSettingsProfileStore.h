#pragma once

#include "settings/ProfileStore.h"

#include <QSettings>
#include <QString>

// The profile store over QSettings: the user's own settings file in the
// desktop's native format (~/.config/Nimbo_Deck/Lexivore.conf on Linux), or a
// given file for tests and for running with settings of one's own.
//
// QSettings keeps numbers as text in a file that people edit by hand, so a
// number is only taken when the whole value reads as a 32-bit integer.
class QSettingsProfileStore : public ProfileStore {
public:
    // The user's settings, under the company and product names.
    QSettingsProfileStore();
    // Settings in the INI file at filePath, created on the first write.
    explicit QSettingsProfileStore(const QString& filePath);

    std::int32_t GetInt(const std::string& section, const std::string& name, std::int32_t defaultValue) override;
    void WriteInt(const std::string& section, const std::string& name, std::int32_t value) override;
    std::string GetString(const std::string& section, const std::string& name,
                          const std::string& defaultValue) override;
    void WriteString(const std::string& section, const std::string& name, const std::string& value) override;
    bool Has(const std::string& section, const std::string& name) override;

    // Writes pending changes to disk now rather than when the store goes
    // away; false when the file could not be written.
    bool Sync();

private:
    static QString Key(const std::string& section, const std::string& name);

    QSettings m_settings;
};
