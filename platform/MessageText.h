#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// How the command line puts its translated texts together. The texts come
// from the catalogues as patterns with %1, %2, ...; what goes into them is
// bytes: a file name that is not UTF-8 must reach the terminal as the user
// typed it, so the parts are put in after the pattern has become UTF-8, never
// through a QString.
namespace MessageText {

// pattern in UTF-8 with %1 ... %9 replaced by parts, in one pass: a part that
// itself holds "%2" is not replaced again. A "%" not followed by the number of
// a part stays as it is ("95%").
std::string Fill(const QString& pattern, std::initializer_list<std::string_view> parts = {});

// A count as the default locale writes it: 91,204 in English, 91.204 in
// Spanish. main makes the default the user's locale, or English for the C
// locale, which groups no digits.
std::string Number(std::uint64_t count);
// A count for the plural form of a translated text (tr's n), which is an int.
int Count(std::uint64_t count);

// "a, b and c", "a, b or c": the joining words of the language of the
// messages.
std::string AndList(const std::vector<std::string>& items);
std::string OrList(const std::vector<std::string>& items);

} // namespace MessageText
