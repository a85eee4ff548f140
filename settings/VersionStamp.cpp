#include "settings/VersionStamp.h"

#include "settings/ProductIdentity.h"

std::string MakeVersionStamp()
{
    return MakeVersionStamp(std::time(nullptr));
}

std::string MakeVersionStamp(std::time_t when)
{
    std::string stamp = std::string(kVersionString) + "###";
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr)
        return stamp;
    // Long enough for any locale's long form; if it still does not fit, the
    // stamp goes without a date rather than with half of one.
    char buffer[256];
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%c", &local);
    stamp.append(buffer, length);
    return stamp;
}
