#pragma once

#include <QStringView>

#include <string>

// A whole book on the clipboard is tens of millions of 16-bit units; it
// becomes UTF-8 on every core, in pieces never cut inside a surrogate pair.
// Half a pair without its partner is no character: it becomes U+FFFD, and
// replaced (when given) counts them.
std::string WideTextToUtf8(QStringView text, std::size_t* replaced = nullptr);
