#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The order in which texts sort in the collation of a language (an ISO 639-1
// code such as "es"; empty or unknown: the order common to all languages), so
// that capitals and accented letters stand where a dictionary puts them: the
// places of the texts in texts, first to last. Texts that compare equal keep
// their order, in either direction.
std::vector<std::uint32_t> CollatedOrder(const std::string& languageCode, const std::vector<std::string_view>& texts,
                                         bool ascending);
