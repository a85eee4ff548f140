#pragma once

#include <QStringView>

#include <string>

// A whole book on the clipboard is tens of millions of 16-bit units; it
// becomes UTF-8 on every core, in pieces never cut inside a surrogate pair,
// with exactly the bytes QString::toStdString gives.
std::string WideTextToUtf8(QStringView text);
