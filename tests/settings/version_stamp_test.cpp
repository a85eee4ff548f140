/*
 * Compares the stamp with exact text: the version, "###", then date and time in local time. That
 * text depends on process-wide state, the time zone and the locale, so the fixture sets both
 * before each test and puts them back afterwards.
 */
#include "settings/VersionStamp.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Pins the time zone and the C locale so that "%c" has one known form.
class VersionStampTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            m_savedTz = tz;
        setenv("TZ", "UTC0", 1);
        // Makes the C library take up the changed TZ.
        tzset();
        // A null locale only queries. The result is copied because the next setlocale call may
        // overwrite it.
        m_savedLocale = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
    }

    void TearDown() override
    {
        if (m_savedTz)
            setenv("TZ", m_savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        std::setlocale(LC_ALL, m_savedLocale.c_str());
    }

private:
    // Empty when TZ was not set, which TearDown must tell apart from an empty TZ.
    std::optional<std::string> m_savedTz;
    std::string m_savedLocale;
};

TEST_F(VersionStampTest, VersionThenMarkerThenLongDateAndTime)
{
    EXPECT_EQ(MakeVersionStamp(std::time_t{0}), "Version 1.1###Thu Jan  1 00:00:00 1970");
    EXPECT_EQ(MakeVersionStamp(std::time_t{1700000000}), "Version 1.1###Tue Nov 14 22:13:20 2023");
}

TEST_F(VersionStampTest, UsesLocalTime)
{
    // POSIX counts offsets westward, so CET-1 is one hour ahead of UTC and time 0 reads 01:00.
    setenv("TZ", "CET-1", 1);
    tzset();
    EXPECT_EQ(MakeVersionStamp(std::time_t{0}), "Version 1.1###Thu Jan  1 01:00:00 1970");
}

TEST_F(VersionStampTest, WithoutArgumentStampsTheCurrentTime)
{
    const std::time_t before = std::time(nullptr);
    const std::string stamp = MakeVersionStamp();
    const std::time_t after = std::time(nullptr);
    bool matched = false;
    // The clock may tick during the call, so each second from before to after is accepted.
    for (std::time_t t = before; t <= after && !matched; ++t)
        matched = stamp == MakeVersionStamp(t);
    EXPECT_TRUE(matched) << stamp;
}

} // namespace
