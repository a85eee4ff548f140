#pragma once

#include <initializer_list>

#include <sys/resource.h>

// Processor time of this process and of the processes it has started and
// waited for (the PDF reader), in seconds.
inline double CpuSecondsUsed()
{
    double seconds = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        seconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return seconds;
}
