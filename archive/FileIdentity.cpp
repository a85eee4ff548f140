#include "archive/FileIdentity.h"

#include <sys/stat.h>

namespace {

std::optional<FileIdentity> From(const struct stat& st)
{
    // Devices and pipes are not files one could overwrite by mistake:
    // /dev/stdin and /dev/stdout are the same terminal, and that is fine.
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

} // namespace

std::optional<FileIdentity> FileIdentity::OfPath(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return From(st);
}

std::optional<FileIdentity> FileIdentity::OfDescriptor(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return From(st);
}
