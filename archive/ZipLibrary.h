#pragma once

#include <string>

#include <zip.h>

// libzip, loaded the first time a zip file is read or written (an EPUB, an
// OpenDocument or Word file, an Anki deck). Linked to the programs, it and the
// crypto library it brings in cost every start 2.4 ms, most runs for nothing.
namespace ZipLibrary {

#define LEXIVORE_ZIP_FUNCTIONS(F)                                                                                      \
    F(zip_close)                                                                                                       \
    F(zip_discard)                                                                                                     \
    F(zip_error_code_zip)                                                                                              \
    F(zip_error_fini)                                                                                                  \
    F(zip_error_init)                                                                                                  \
    F(zip_error_strerror)                                                                                              \
    F(zip_fclose)                                                                                                      \
    F(zip_file_add)                                                                                                    \
    F(zip_file_get_error)                                                                                              \
    F(zip_fopen_index)                                                                                                 \
    F(zip_fread)                                                                                                       \
    F(zip_get_error)                                                                                                   \
    F(zip_get_name)                                                                                                    \
    F(zip_get_num_entries)                                                                                             \
    F(zip_name_locate)                                                                                                 \
    F(zip_open_from_source)                                                                                            \
    F(zip_source_buffer)                                                                                               \
    F(zip_source_buffer_create)                                                                                        \
    F(zip_source_close)                                                                                                \
    F(zip_source_free)                                                                                                 \
    F(zip_source_keep)                                                                                                 \
    F(zip_source_open)                                                                                                 \
    F(zip_source_read)                                                                                                 \
    F(zip_stat_index)                                                                                                  \
    F(zip_stat_init)                                                                                                   \
    F(zip_strerror)

// The functions the program calls, under their own names.
struct Functions {
#define LEXIVORE_ZIP_POINTER(name) decltype(&::name) name = nullptr;
    LEXIVORE_ZIP_FUNCTIONS(LEXIVORE_ZIP_POINTER)
#undef LEXIVORE_ZIP_POINTER
};

// The library's functions, loaded at the first call; null when it cannot be
// loaded, and then failure (when given) says why.
const Functions* Get(std::string* failure = nullptr);

// The functions, for code that has seen Get succeed (the readers check when a
// zip file is opened, the Anki export before it builds its package).
inline const Functions& Loaded()
{
    return *Get();
}

} // namespace ZipLibrary
