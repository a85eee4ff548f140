#pragma once

#include "vocab/WordStatus.h"

#include <QString>

#include <cstdint>
#include <optional>

// The statuses as the grid holds and shows them. The rows table keeps a
// status as a small number (0: the vocabulary knows nothing, for a language
// it cannot take or a program without one); these put names to the numbers.
namespace StatusLabels {

std::uint8_t RowStatus(WordStatus status);
std::optional<WordStatus> FromRowStatus(std::uint8_t rowStatus);
// "new", "learning", "known", "ignored", in the user's language.
QString Label(WordStatus status);
// The label of a row's status; empty for 0.
QString RowLabel(std::uint8_t rowStatus);

} // namespace StatusLabels
