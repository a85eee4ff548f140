#include "core/WordData.h"

#include "archive/Archive.h"

const ClassInfo WordData::classInfo = {"WordData", 1 | VERSIONABLE_SCHEMA, []() -> std::unique_ptr<SerializableObject> {
                                           return std::make_unique<WordData>();
                                       }};

void WordData::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteString(m_word);
        ar.WriteString(m_translation);
        ar.WriteI32(m_count);
        return;
    }
    const std::uint32_t schema = ar.GetObjectSchema();
    if (schema != 1)
        throw ArchiveException(ArchiveErrorKind::BadSchema, "a word entry of schema " + std::to_string(schema));
    m_word = ar.ReadString();
    m_translation = ar.ReadString();
    m_count = ar.ReadI32();
}
