#pragma once

#include <string>

// What lexivore-cli --help prints, and COMMAND --help for one command. The
// manual page and the bash completion are made from the full text, so its
// layout is read by programs: a "Commands:" block of two-space lines that
// begin with the command, the vocabulary's actions under a heading of their
// own, and one-line "COLUMN is ...", "LANG is ...", "S is ..." notes.
namespace CliHelp {

std::string FullText();
// The usage and notes of one command ("known" with an empty action: all of
// the vocabulary's); the full text for a command it does not know.
std::string CommandText(const std::string& command, const std::string& action);

} // namespace CliHelp
