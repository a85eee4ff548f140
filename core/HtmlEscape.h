#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Helpers for the pages the program writes (the word context page, the HTML
// report). The learner's text is pasted from anywhere, web page sources
// included, so nothing of it may ever reach a page as markup or as a raw part
// of a link address.

// The text with '&', '<', '>', '"' and '\'' replaced by character references,
// safe both between tags and inside a quoted attribute value. Other bytes,
// UTF-8 sequences included, pass unchanged.
std::string EscapeHtml(std::string_view text);
// Appends the escaped form of one byte.
void AppendEscapedHtml(std::string& out, char c);

// Every byte outside the unreserved ASCII characters (letters, digits, '-',
// '.', '_', '~') as "%XX" with upper-case hex digits. The bytes are taken as
// they are: pass UTF-8.
std::string PercentEncode(std::string_view bytes);
// The program's text (UTF-8) percent-encoded: the form a web service expects
// in a query argument.
std::string PercentEncodeText(std::string_view text);

// A link template in the style of printf ("...?text=%s&langpair=%s") filled
// without printf: each "%s" takes the next argument (none left: nothing),
// "%%" becomes "%", and any other '%' stays as written. The arguments are
// inserted literally, so text from the learner is never read as a format.
std::string FillUrlTemplate(std::string_view urlTemplate, std::initializer_list<std::string_view> args);

// Replaces every occurrence of from in text, left to right, never looking
// into text already inserted. An empty from changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
