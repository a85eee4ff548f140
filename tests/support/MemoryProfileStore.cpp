/*
 * Keeps every value as text in one map keyed by section and name, so WriteInt and WriteString on
 * the same key replace each other. The four typed reads and writes append to the log before they
 * touch the map, so a read that finds nothing is logged too. Has, SetRaw and GetRaw leave the log
 * as it is.
 */
#include "MemoryProfileStore.h"

#include <charconv>

std::int32_t MemoryProfileStore::GetInt(const std::string& section, const std::string& name, std::int32_t defaultValue)
{
    m_log.push_back({AccessKind::GetInt, section, name});
    auto it = m_values.find({section, name});
    if (it == m_values.end())
        return defaultValue;
    // The whole text must be a number that fits; anything else is not one.
    const std::string& text = it->second;
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12x" gives 12 with ptr short of end,
    // and "99999999999" sets ec because it does not fit. Both answer with the default.
    if (ec != std::errc() || ptr != end || text.empty())
        return defaultValue;
    return value;
}

void MemoryProfileStore::WriteInt(const std::string& section, const std::string& name, std::int32_t value)
{
    m_log.push_back({AccessKind::WriteInt, section, name});
    m_values[{section, name}] = std::to_string(value);
}

std::string MemoryProfileStore::GetString(const std::string& section, const std::string& name,
                                          const std::string& defaultValue)
{
    m_log.push_back({AccessKind::GetString, section, name});
    auto it = m_values.find({section, name});
    return it == m_values.end() ? defaultValue : it->second;
}

void MemoryProfileStore::WriteString(const std::string& section, const std::string& name, const std::string& value)
{
    m_log.push_back({AccessKind::WriteString, section, name});
    m_values[{section, name}] = value;
}

bool MemoryProfileStore::Has(const std::string& section, const std::string& name)
{
    return m_values.count({section, name}) > 0;
}

void MemoryProfileStore::SetRaw(const std::string& section, const std::string& name, const std::string& text)
{
    // Can hold text that WriteInt never produces, such as letters, which GetInt then answers with
    // its default.
    m_values[{section, name}] = text;
}

std::string MemoryProfileStore::GetRaw(const std::string& section, const std::string& name) const
{
    auto it = m_values.find({section, name});
    return it == m_values.end() ? std::string() : it->second;
}
