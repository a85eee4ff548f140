#pragma once

#include <cstdint>
#include <memory>

class Archive;
class SerializableObject;

// Set on a class's schema when the class reads any stored schema itself.
inline constexpr std::uint32_t VERSIONABLE_SCHEMA = 0x80000000u;

// The run-time description of a serializable class: its stored name, its schema
// (with the versionable mark) and, for classes that a reader creates by name, a
// factory.
struct ClassInfo {
    const char* name;
    std::uint32_t schema;
    std::unique_ptr<SerializableObject> (*create)();
};

class SerializableObject {
public:
    virtual ~SerializableObject() = default;
    virtual const ClassInfo& GetRuntimeClass() const = 0;
    virtual void Serialize(Archive& ar) = 0;
};
