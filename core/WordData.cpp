/*
 * Stores a vocabulary entry as word, translation, count and reads it back in that order, checking
 * the archive's schema before the first field.
 */
#include "core/WordData.h"

#include "archive/Archive.h"

const ClassInfo WordData::classInfo = {"WordData", 1 | VERSIONABLE_SCHEMA, []() -> std::unique_ptr<SerializableObject> {
                                           return std::make_unique<WordData>();
                                       }};

void WordData::WriteFields(Archive& ar, std::string_view word, std::string_view translation, std::int32_t count)
{
    // Serialize must read in this same order, or entries load wrongly.
    ar.WriteString(word);
    ar.WriteString(translation);
    ar.WriteI32(count);
}

void WordData::CheckSchema(std::uint32_t schema)
{
    // Matches the 1 in classInfo without its VERSIONABLE_SCHEMA flag; 0 or 2 throws.
    if (schema != 1)
        throw ArchiveException(ArchiveErrorKind::BadSchema, "a word entry of schema " + std::to_string(schema));
}

void WordData::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        WriteFields(ar, m_word, m_translation, m_count);
        return;
    }
    CheckSchema(ar.GetObjectSchema());
    m_word = ar.ReadString();
    m_translation = ar.ReadString();
    m_count = ar.ReadI32();
}
