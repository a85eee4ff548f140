#pragma once

#include "archive/SerializableObject.h"

#include <string_view>
#include <vector>

// The classes a reader may create by name. Each file reader passes only the
// classes its format may hold, so a foreign class is rejected as a bad class.
class ClassRegistry {
public:
    ClassRegistry() = default;
    ClassRegistry(std::initializer_list<const ClassInfo*> classes) : m_classes(classes) {}

    void Add(const ClassInfo& info) { m_classes.push_back(&info); }

    const ClassInfo* Find(std::string_view name) const
    {
        for (const ClassInfo* info : m_classes)
            if (name == info->name)
                return info;
        return nullptr;
    }

private:
    std::vector<const ClassInfo*> m_classes;
};
