#pragma once

#include <functional>
#include <memory>

class ProgressSink;

// Opens the progress display of a long operation (the word extraction, the
// HTML report). The program shows its progress window; tests put in a sink
// that cancels on cue.
using ProgressFactory = std::function<std::unique_ptr<ProgressSink>()>;
