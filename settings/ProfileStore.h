#pragma once

#include <cstdint>
#include <string>

// Where the settings live between runs: named values in named sections. The
// desktop keeps them in a QSettings file; tests keep them in memory.
//
// Reads never fail: a value that is missing, or that cannot be read as the
// type asked for, yields the default. Writes report nothing, because nothing
// the program could do about a failed settings write would help the user.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;

    virtual std::int32_t GetInt(const std::string& section, const std::string& name, std::int32_t defaultValue) = 0;
    virtual void WriteInt(const std::string& section, const std::string& name, std::int32_t value) = 0;
    // Strings are UTF-8.
    virtual std::string GetString(const std::string& section, const std::string& name,
                                  const std::string& defaultValue) = 0;
    virtual void WriteString(const std::string& section, const std::string& name, const std::string& value) = 0;
    // True when the store holds the value, whatever its type.
    virtual bool Has(const std::string& section, const std::string& name) = 0;
};
