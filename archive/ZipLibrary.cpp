/*
 * Loads libzip at run time and hands out a table of its functions, filled from the name list in
 * the header. The outcome is kept for the whole process, so a failed load is not tried again and
 * each later Get gives the same answer.
 */
#include "archive/ZipLibrary.h"

#include <mutex>

#include <dlfcn.h>

namespace ZipLibrary {

namespace {

struct Library {
    Functions functions;
    bool ok = false;
    std::string failure;
};

const Library& Load()
{
    static Library loaded;
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept for the rest of the run: the functions are called until the
        // program ends.
        void* handle = ::dlopen(LEXIVORE_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            loaded.failure = why ? why : LEXIVORE_LIBZIP_SONAME " cannot be loaded";
            return;
        }
// The return leaves only the lambda, and call_once then counts as done with ok still false.
// Pointers found before the missing name stay set, which is why Get must go by ok and not by the
// table.
#define LEXIVORE_ZIP_LOOK_UP(name)                                                                                     \
    loaded.functions.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name));                               \
    if (!loaded.functions.name) {                                                                                      \
        loaded.failure = LEXIVORE_LIBZIP_SONAME " has no " #name;                                                      \
        return;                                                                                                        \
    }
        LEXIVORE_ZIP_FUNCTIONS(LEXIVORE_ZIP_LOOK_UP)
#undef LEXIVORE_ZIP_LOOK_UP
        loaded.ok = true;
    });
    return loaded;
}

} // namespace

const Functions* Get(std::string* failure)
{
    const Library& loaded = Load();
    if (!loaded.ok && failure)
        *failure = loaded.failure;
    return loaded.ok ? &loaded.functions : nullptr;
}

} // namespace ZipLibrary
