#include "cli/CliHelp.h"

#include "settings/LanguageList.h"

#include <string_view>
#include <vector>

namespace CliHelp {

namespace {

// The column where descriptions start, as in the option lists of GNU tools.
constexpr std::size_t kDescriptionColumn = 29;

struct Entry {
    std::string_view command; // "known add" for an action of known
    std::string_view usage;
    std::vector<std::string_view> description; // lines
};

const std::vector<Entry>& Commands()
{
    static const std::vector<Entry> entries = {
        {"analyze",
         "analyze INPUT [-o OUT] [--from LANG]",
         {"analyse a book or a text (- reads standard input), print its statistics, save it with -o;",
          "INPUT is EPUB, PDF, HTML, SRT or VTT subtitles, ODT, DOCX or text in any encoding, and",
          "what was read is said on standard error (but for plain UTF-8 or Windows-1252 text);",
          "LANG is the text's language (default: the saved From language)"}},
        {"stats", "stats FILE", {"print the statistics of a saved analysis (.cool)"}},
        {"words",
         "words FILE [--sort COLUMN[:asc|:desc]] [--json] [--lang CODE [--status] [--hide-known]]",
         {"list the words of a saved analysis: word, translation, count; --status adds each word's",
          "status in the vocabulary, --hide-known leaves out the known and ignored words"}},
        {"sentences", "sentences FILE", {"list the sentences of a saved analysis, numbered"}},
        {"export-html",
         "export-html FILE -o REPORT [--template T] [--sort COLUMN[:asc|:desc]] [EXPORT OPTIONS]",
         {"write the HTML report of a saved analysis from the report template",
          "(default: the installed browser/lv_template.html)"}},
        {"export-fly",
         "export-fly FILE -o QUIZ [--sort COLUMN[:asc|:desc]] [EXPORT OPTIONS]",
         {"write the words of a saved analysis as a Recallio quiz list (.fly)"}},
        {"context",
         "context FILE WORD [-o PAGE] [--from LANG] [--to LANG]",
         {"write the page of every sentence that uses WORD (to standard output",
          "without -o), with dictionary and translation links"}},
        {"known",
         "known ACTION --lang CODE [ARGUMENTS]",
         {"the learner's vocabulary across documents, one list per language: the actions are below"}},
        {"coverage",
         "coverage FILE --lang CODE",
         {"print how much of a saved analysis the vocabulary covers: the known words, the share",
          "of the running text that known and ignored words make up, and how many more of its",
          "most frequent words take that share to 95%"}},
        {"export-anki",
         "export-anki FILE -o OUT.apkg|OUT.txt --lang CODE [--status S[,S]] [--deck NAME] [--sort COLUMN[:asc|:desc]] "
         "[EXPORT OPTIONS]",
         {"write flashcards for Anki of the words with the statuses S (default: new,learning), with",
          "the first sentence of each: a deck package (.apkg) or Anki's text import (.txt, or - for",
          "standard output); the deck is named after FILE unless --deck names it"}},
    };
    return entries;
}

const std::vector<Entry>& KnownActions()
{
    static const std::vector<Entry> entries = {
        {"known add", "known add --lang CODE WORD...", {"mark the words known"}},
        {"known remove",
         "known remove --lang CODE WORD...",
         {"forget the words: their status, translation and the documents they were seen in"}},
        {"known mark", "known mark --lang CODE --status S WORD...", {"give the words the status S"}},
        {"known list",
         "known list --lang CODE [--status S[,S]]",
         {"print the vocabulary, one word a line: word<TAB>status<TAB>translation"}},
        {"known import",
         "known import --lang CODE FILE",
         {"add a word list in UTF-8: one word per line (marked known), or the lines that",
          "known list prints; all of it or, on any error, nothing"}},
        {"known export",
         "known export --lang CODE [--status S[,S]] [-o FILE]",
         {"write the vocabulary as known list prints it (to standard output without -o)"}},
    };
    return entries;
}

void AppendEntry(std::string& text, const Entry& entry)
{
    std::string line = "  " + std::string(entry.usage);
    const std::string indent(kDescriptionColumn, ' ');
    std::size_t first = 0;
    if (line.size() + 1 < kDescriptionColumn && !entry.description.empty()) {
        line.resize(kDescriptionColumn, ' ');
        line += entry.description.front();
        first = 1;
    }
    text += line + "\n";
    for (std::size_t i = first; i < entry.description.size(); ++i)
        text += indent + std::string(entry.description[i]) + "\n";
}

// The table's codes, as "en, it, ... or ko".
std::string LanguageCodeList()
{
    const LanguageList languages;
    std::string text;
    for (int i = 0; i < languages.GetCount(); ++i) {
        if (i > 0)
            text += i + 1 == languages.GetCount() ? " or " : ", ";
        text += languages.GetLanguage(i).m_code;
    }
    return text;
}

// The one-line notes, each with the word of a usage line it explains.
struct Note {
    std::string_view placeholder;
    std::string text;
};

std::vector<Note> Notes()
{
    return {
        {"FILE", "FILE and INPUT may be - for standard input; REPORT, QUIZ, PAGE, the FILE of known export and the\n"
                 "OUT of export-anki may be - for standard output."},
        {"COLUMN", "COLUMN is index, word, translation or count."},
        {"LANG", "LANG is " + LanguageCodeList() + "."},
        {"CODE", "CODE is the language's ISO 639 code of two or three letters, such as en, es or ru."},
        {" S", "S is new, learning, known or ignored."},
    };
}

const char kExportOptions[] =
    "Export options (the saved settings apply unless these change them for this run):\n"
    "  --min N                    leave out words counted fewer than N times (N <= 0: no minimum)\n"
    "  --max N                    leave out words counted more than N times (N <= 0: no maximum)\n"
    "  --max-entries N            write at most N words (N <= 0: no limit)\n"
    "  --no-max-entries           write every word that passes the counts\n"
    "  --translations, --no-translations\n"
    "                             include or leave out each word's translation\n";

const char kVocabularyOptions[] =
    "Vocabulary options (every command that takes --lang):\n"
    "  --store PATH               the vocabulary to use (default: Lexivore/vocabulary.sqlite in\n"
    "                             $XDG_DATA_HOME, or in ~/.local/share); the desktop program and\n"
    "                             lexivore-cli may use one at the same time\n";

const char kExitStatus[] =
    "Exit status: 0 success, 1 usage error, 2 a file that cannot be read, written or is damaged\n"
    "(or not enough memory), 3 a text too short to analyse.\n";

// The notes and option blocks that the usage lines refer to.
std::string NotesFor(const std::vector<const Entry*>& entries)
{
    auto anyUses = [&](std::string_view word) {
        for (const Entry* entry : entries)
            if (entry->usage.find(word) != std::string_view::npos)
                return true;
        return false;
    };
    std::string text;
    for (const Note& note : Notes())
        if (anyUses(note.placeholder) || (note.placeholder == "FILE" && anyUses("INPUT")))
            text += note.text + "\n";
    if (anyUses("EXPORT OPTIONS"))
        (text += '\n') += kExportOptions;
    if (anyUses("--lang"))
        (text += '\n') += kVocabularyOptions;
    return text;
}

} // namespace

std::string FullText()
{
    std::string text = "Usage: lexivore-cli COMMAND [ARGUMENTS]\n"
                       "  or:  lexivore-cli COMMAND --help\n"
                       "\n"
                       "Commands:\n";
    std::vector<const Entry*> all;
    for (const Entry& entry : Commands()) {
        AppendEntry(text, entry);
        all.push_back(&entry);
    }
    text += "\nVocabulary (known ACTION):\n";
    for (const Entry& entry : KnownActions()) {
        AppendEntry(text, entry);
        all.push_back(&entry);
    }
    text += '\n';
    text += NotesFor(all);
    text += "\n"
            "Options:\n"
            "  -h, --help                 show this help; after a COMMAND, that command's\n"
            "  --version                  show the version\n"
            "\n";
    text += kExitStatus;
    return text;
}

std::string CommandText(const std::string& command, const std::string& action)
{
    std::vector<const Entry*> chosen;
    const std::string name = action.empty() ? command : command + " " + action;
    for (const std::vector<Entry>* table : {&Commands(), &KnownActions()})
        for (const Entry& entry : *table)
            if (entry.command == name || (command == "known" && action.empty() && table == &KnownActions()))
                chosen.push_back(&entry);
    if (chosen.empty())
        return FullText();
    std::string text = "Usage:\n";
    for (const Entry* entry : chosen)
        AppendEntry(text, *entry);
    text += '\n';
    text += NotesFor(chosen);
    text += '\n';
    text += kExitStatus;
    return text;
}

} // namespace CliHelp
