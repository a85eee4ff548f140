#pragma once

// The part of the store's schema that records every status change.
namespace StatusHistory {
extern const char* const kSchema;
}
