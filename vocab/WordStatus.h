#pragma once

#include <optional>
#include <string_view>

// Where the learner stands with a word. The names are what the command line
// prints and reads, and what the store keeps.
enum class WordStatus {
    New,      // seen, not yet worked on
    Learning, // being learned
    Known,    // learned
    Ignored,  // names, numbers, foreign words: nothing to learn
};

std::string_view StatusName(WordStatus status);
// "new", "learning", "known" or "ignored", in any letter case.
std::optional<WordStatus> ParseStatus(std::string_view name);

// Known and ignored words need no more learning: both count as understood
// when the share of a text the learner follows is measured.
inline bool IsUnderstood(WordStatus status)
{
    return status == WordStatus::Known || status == WordStatus::Ignored;
}
