#pragma once

#include <ctime>
#include <string>

// "Version 1.1###" followed by the local date and time in the long form of the
// current C locale. Quiz lists record it when they are first and last written.
std::string MakeVersionStamp();
std::string MakeVersionStamp(std::time_t when);
