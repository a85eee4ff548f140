#pragma once

#include "archive/Archive.h"
#include "tests/support/ByteWriter.h"

#include <functional>

// The bytes that write stores into a fresh archive.
inline Bytes Store(const std::function<void(Archive&)>& write)
{
    MemoryOutput out;
    Archive ar(out);
    write(ar);
    ar.Flush();
    return out.Bytes();
}
