#pragma once

#include <string>

// The folder part of a path: everything before its last '/', without it; empty
// when the path names no folder.
inline std::string GetFolderOfPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
