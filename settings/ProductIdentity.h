#pragma once

// The strings that name this program to the outside world. The version
// string doubles as the name of the settings section, so a build with another
// version reads and writes settings of its own.
inline constexpr char kVersionString[] = "Version 1.1";
inline constexpr char kCompanyKey[] = "Nimbo_Deck";
inline constexpr char kProductName[] = "Lexivore";
