#pragma once

#include "settings/ProfileStore.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A profile store held in memory. Every value is kept as text, as in a
// settings file, so that a number stored as letters can be set up and read
// back the way the real store reads it. It also keeps a log of the reads and
// writes in the order they came, for checks on the order of access.
class MemoryProfileStore : public ProfileStore {
public:
    enum class AccessKind { GetInt, WriteInt, GetString, WriteString };

    struct Access {
        AccessKind m_kind;
        std::string m_section;
        std::string m_name;

        bool operator==(const Access&) const = default;
    };

    std::int32_t GetInt(const std::string& section, const std::string& name, std::int32_t defaultValue) override;
    void WriteInt(const std::string& section, const std::string& name, std::int32_t value) override;
    std::string GetString(const std::string& section, const std::string& name,
                          const std::string& defaultValue) override;
    void WriteString(const std::string& section, const std::string& name, const std::string& value) override;
    bool Has(const std::string& section, const std::string& name) override;

    // Puts a value's text in place without logging it, as if an earlier run
    // or a hand edit had left it there.
    void SetRaw(const std::string& section, const std::string& name, const std::string& text);
    // The text of a value, or an empty string when missing; not logged.
    std::string GetRaw(const std::string& section, const std::string& name) const;
    std::size_t GetValueCount() const { return m_values.size(); }

    const std::vector<Access>& GetLog() const { return m_log; }
    void ClearLog() { m_log.clear(); }

private:
    using Key = std::pair<std::string, std::string>;

    std::map<Key, std::string> m_values;
    std::vector<Access> m_log;
};
