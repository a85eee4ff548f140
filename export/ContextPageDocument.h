#pragma once

#include <string>
#include <string_view>

// The word context page as a complete document for the page file that the
// word context dialog shows: body is what TextSample::BuildContextPage
// returns (code-page text); the result is UTF-8 and declares itself so.
// Write it with WriteTextFile. The page's title names the word when one is
// given.
std::string WrapContextPage(const std::string& body, std::string_view word = {});
