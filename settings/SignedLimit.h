#pragma once

#include <cstdint>
#include <limits>

// One stored integer carries a limit's check box and its number: a value
// above 0 is a limit that is on with that number; 0 or below is a limit that
// is off with the value's magnitude. The number is kept while the limit is
// off, so switching it back on restores what the user typed.
//
// The one value whose magnitude does not fit, INT32_MIN, is taken as the
// nearest that does, INT32_MAX, both ways, so neither function overflows.

inline void SplitLimit(std::int32_t stored, bool& on, std::int32_t& number)
{
    on = stored > 0;
    if (on)
        number = stored;
    else if (stored == std::numeric_limits<std::int32_t>::min())
        number = std::numeric_limits<std::int32_t>::max();
    else
        number = -stored;
}

// The number is stored as it is: a limit switched on with 0 or a negative
// number is stored as such and reads back as off, and one switched off with a
// negative number is stored positive and reads back as on. The export options
// dialog accepts any whole number, and this is what it has always meant.
inline std::int32_t JoinLimit(bool on, std::int32_t number)
{
    if (on)
        return number;
    if (number == std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::max();
    return -number;
}
