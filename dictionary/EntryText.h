#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a definition of the FreeDict dictionaries (plain text made from TEI)
// says, taken apart:
//
//   Haus /hˈaʊs/ <neut, n, sg>          <- the headword line
//   house <n>                           <- a sense
//         "ein Haus bauen"  - build a house     <- an example (indented)
//    see: {Häuser}, {frei Haus}         <- a cross-reference
//
//   abandonar /ˌaβandonˈaɾ/
//   1. cede, give in, give up           <- numbered senses
//   2. abandon, forsake, desert
//
// The first non-empty line is the headword line; its headword is what comes
// before the pronunciation ("/.../"), the grammar ("<...>") or a bracket. A
// line "N. text" starts a numbered sense, and a line indented by two blanks
// or more continues it. Without numbers, each line indented by at most one
// blank is a sense, except a cross-reference ("see: ..."); the lines
// indented deeper are examples, notes and synonyms, which belong to the
// sense above them and are no sense themselves. A definition with no such
// line has its whole body as one sense. Every sense has its runs of
// whitespace collapsed to one blank.
struct EntryText {
    std::string headwordLine;
    std::string headword;
    std::vector<std::string> senses;

    static EntryText Parse(std::string_view definition);
};

// Runs of whitespace (blanks, tabs, line breaks) as one blank, none at the
// ends.
std::string CollapseWhitespace(std::string_view text);

// A sense as a translation to fill in: without the grammar in angle brackets
// ("house <n>" -> "house") and the labels in square brackets ("[coll.]"),
// and without the blanks those leave before a comma.
std::string SuggestionText(std::string_view sense);
