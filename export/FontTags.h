#pragma once

#include "core/HtmlEscape.h"

#include <string>

// The report's shorthand for its few text styles: the template and the rows
// write "[font1]...[/font1]" and so on, and this turns them into font tags.
inline void ReplaceFontTags(std::string& text)
{
    ReplaceAll(text, "[font1]", "<font face=verdana size=2 color=#000033>");
    ReplaceAll(text, "[font2]", "<font face=verdana size=1 color=#8888dd>");
    ReplaceAll(text, "[font3]", "<font face=verdana size=1 color=#3f7099>");
    ReplaceAll(text, "[font4]", "<font face=verdana size=1 color=#3f7099><b>");
    ReplaceAll(text, "[/font1]", "</font>");
    ReplaceAll(text, "[/font2]", "</font>");
    ReplaceAll(text, "[/font3]", "</font>");
    ReplaceAll(text, "[/font4]", "</b></font>");
}
