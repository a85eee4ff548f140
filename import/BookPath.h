#pragma once

#include <optional>
#include <string>
#include <string_view>

// The archive path that href (as a book's package document or relationships
// write it: relative, percent-encoded, perhaps with a #fragment) names when
// read from folder ("OEBPS/", or "" for the archive's root). Null when it
// points outside the archive: an absolute path, a URL with a scheme, or more
// "../" than there are folders. Such a name is refused, never followed.
std::optional<std::string> ResolveBookPath(std::string_view folder, std::string_view href);
