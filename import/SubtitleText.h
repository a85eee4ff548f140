#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class ImportJob;

// The words of a subtitle file: the text of every cue, each cue on lines of
// its own, without numbers, timings, cue settings, comments, style blocks or
// tags (<i>, <c.yellow>, <v Anna>, {\an8}).
struct SubtitleText {
    std::string text;
    std::size_t cues = 0;
};

// SubRip (.srt). Null when the user cancelled.
std::optional<SubtitleText> SrtText(std::string_view utf8, ImportJob& job);
// WebVTT (.vtt). Null when the user cancelled.
std::optional<SubtitleText> VttText(std::string_view utf8, ImportJob& job);
// True when the line is an SRT timing line, "00:01:02,500 --> 00:01:04,000".
bool IsSrtTiming(std::string_view line);
// Character references (&amp; &#233; &#xE9; and HTML's named ones) decoded;
// anything else left as it stands.
std::string DecodeCharacterReferences(std::string_view text);
