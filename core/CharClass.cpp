#include "core/CharClass.h"

namespace CharClass {

// The Basic Multilingual Plane, where nearly every character of every text
// lies, looked up in one step. The build asks ICU for its 65 536 entries
// (CharClassTableGen), so that no start of the program spends time on them.
const std::uint16_t* BuildBmpTable()
{
    static constexpr std::uint16_t kTable[0x10000] = {
#include "CharClassBmp.inc"
    };
    return kTable;
}

std::uint16_t OfAstral(char32_t cp)
{
    return cp <= 0x10FFFF ? Compute(cp) : 0;
}

} // namespace CharClass
