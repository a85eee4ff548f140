/*
 * Builds the help texts from tables of usage lines and untranslated descriptions. FullText prints
 * all entries, CommandText those of one command or action; both lay them out with AppendEntry and
 * then ask NotesFor for the notes and option blocks, which it chooses by searching the usage lines
 * for their placeholders. A usage line therefore decides not only what is shown but also what is
 * explained below it. The static tables hold source strings only, and each text is composed and
 * translated anew when it is asked for.
 */
#include "cli/CliHelp.h"

#include "platform/MessageText.h"
#include "settings/LanguageList.h"

#include <QCoreApplication>

#include <string_view>
#include <vector>

namespace CliHelp {

namespace {

// The column where descriptions start, as in the option lists of GNU tools.
constexpr std::size_t kDescriptionColumn = 29;

// This name and the first argument of each QT_TRANSLATE_NOOP below must agree: the macro only
// marks a string for extraction, and tr looks it up later under this context. Under another name a
// description would stay untranslated.
struct CliHelpText {
    Q_DECLARE_TR_FUNCTIONS(CliHelpText)
};

// The usage lines are the command's syntax and stay as they are in every
// language; the descriptions are translated, a line break where the
// translator puts one.
struct Entry {
    // Compared in full by CommandText. It is a key only; what gets printed is the usage.
    std::string_view command; // "known add" for an action of known
    // Printed as it stands and searched by NotesFor: "EXPORT OPTIONS", "--lang", "--store" and
    // "--dictionaries" bring their blocks with them, and capitals such as FILE or COLUMN bring
    // their notes.
    std::string_view usage;
    // Handed to tr only when the entry is appended. The tables are built once, so text translated
    // in them would stay in the language of the first call.
    const char* description; // untranslated, lines separated by \n
};

// The order here is the order of the listing. The vector is built on the first call and not
// changed afterwards, so the pointers to its entries that FullText and CommandText collect stay
// valid. The entry "known" stands for the vocabulary as a whole; the usage lines of its actions
// are in KnownActions.
const std::vector<Entry>& Commands()
{
    static const std::vector<Entry> entries = {
        {"analyze", "analyze INPUT [-o OUT] [--from LANG]",
         QT_TRANSLATE_NOOP("CliHelpText",
                           "analyse a book or a text (- reads standard input), print its statistics, save it with -o;\n"
                           "INPUT is EPUB, PDF, HTML, SRT or VTT subtitles, ODT, DOCX or text in any encoding, and\n"
                           "what was read is said on standard error (but for plain UTF-8 or Windows-1252 text);\n"
                           "LANG is the text's language (default: the one the book declares or its text shows,\n"
                           "else the saved From language; said on standard error when it is another)")},
        {"language", "language FILE [--store PATH]",
         QT_TRANSLATE_NOOP("CliHelpText",
                           "print the language of a text, a book or a saved analysis: CODE<TAB>declared, detected\n"
                           "or unsure; a book declares it, a saved analysis has the one the vocabulary remembers\n"
                           "for it (declared when it was saved), else its text shows it; unsure gives the saved\n"
                           "From language")},
        {"stats", "stats FILE", QT_TRANSLATE_NOOP("CliHelpText", "print the statistics of a saved analysis (.cool)")},
        {"words", "words FILE [--sort COLUMN[:asc|:desc]] [--json] [--status] [--hide-known] [--lang CODE]",
         QT_TRANSLATE_NOOP("CliHelpText",
                           "list the words of a saved analysis: word, translation, count; --status adds each word's\n"
                           "status in the vocabulary, --hide-known leaves out the known and ignored words")},
        {"sentences", "sentences FILE",
         QT_TRANSLATE_NOOP("CliHelpText", "list the sentences of a saved analysis, numbered")},
        {"export-html", "export-html FILE -o REPORT [--template T] [--sort COLUMN[:asc|:desc]] [EXPORT OPTIONS]",
         QT_TRANSLATE_NOOP("CliHelpText", "write the HTML report of a saved analysis from the report template\n"
                                          "(default: the installed browser/lv_template.html)")},
        {"export-fly", "export-fly FILE -o QUIZ [--sort COLUMN[:asc|:desc]] [EXPORT OPTIONS]",
         QT_TRANSLATE_NOOP("CliHelpText", "write the words of a saved analysis as a Recallio quiz list (.fly)")},
        {"context", "context FILE WORD [-o PAGE] [--from LANG] [--to LANG]",
         QT_TRANSLATE_NOOP("CliHelpText", "write the page of every sentence that uses WORD (to standard output\n"
                                          "without -o), with dictionary and translation links")},
        {"known", "known ACTION --lang CODE [ARGUMENTS]",
         QT_TRANSLATE_NOOP("CliHelpText",
                           "the learner's vocabulary across documents, one list per language: the actions are below")},
        {"coverage", "coverage FILE [--lang CODE]",
         QT_TRANSLATE_NOOP("CliHelpText",
                           "print how much of a saved analysis the vocabulary covers: the known words, the share\n"
                           "of the running text that known and ignored words make up, and how many more of its\n"
                           "most frequent words take that share to 95%")},
        {"export-anki",
         "export-anki FILE -o OUT.apkg|OUT.txt [--lang CODE] [--status S[,S]] [--deck NAME] "
         "[--sort COLUMN[:asc|:desc]] [EXPORT OPTIONS]",
         QT_TRANSLATE_NOOP("CliHelpText",
                           "write flashcards for Anki of the words with the statuses S (default: new,learning), with\n"
                           "the first sentence of each: a deck package (.apkg) or Anki's text import (.txt, or - for\n"
                           "standard output); the deck is named after FILE unless --deck names it")},
        {"lookup", "lookup WORD [--from LANG] [--to LANG] [--dictionaries DIR]",
         QT_TRANSLATE_NOOP("CliHelpText",
                           "print the entries of WORD in the offline dictionaries (dictd) from LANG to LANG\n"
                           "(default: the saved pair), a line for each sense: DICTIONARY<TAB>headword<TAB>sense;\n"
                           "without an entry for the word, those of its dictionary form (Hunspell); without a\n"
                           "dictionary of the pair, one of the opposite direction is searched in reverse (both\n"
                           "said on standard error); exit status 4 when nothing is found")},
        {"dictionaries", "dictionaries [--dictionaries DIR]",
         QT_TRANSLATE_NOOP("CliHelpText", "list the installed dictionaries: name<TAB>from<TAB>to<TAB>entries")},
        {"suggest", "suggest FILE -o OUT [--from LANG] [--to LANG] [--dictionaries DIR]",
         QT_TRANSLATE_NOOP("CliHelpText",
                           "write the analysis with each empty translation filled from the dictionaries (the\n"
                           "first sense of the word's entry, without its grammar and labels; a translation that\n"
                           "is there stays) and print how many words got one")},
    };
    return entries;
}

// Kept apart from Commands because FullText prints the actions under a heading of their own and
// CommandText takes this whole table for "known" without an action. Each key is "known", one blank
// and the action, which is how CommandText joins the two.
const std::vector<Entry>& KnownActions()
{
    static const std::vector<Entry> entries = {
        {"known add", "known add --lang CODE WORD...", QT_TRANSLATE_NOOP("CliHelpText", "mark the words known")},
        {"known remove", "known remove --lang CODE WORD...",
         QT_TRANSLATE_NOOP("CliHelpText",
                           "forget the words: their status, translation and the documents they were seen in")},
        {"known mark", "known mark --lang CODE --status S WORD...",
         QT_TRANSLATE_NOOP("CliHelpText", "give the words the status S")},
        {"known list", "known list --lang CODE [--status S[,S]]",
         QT_TRANSLATE_NOOP("CliHelpText", "print the vocabulary, one word a line: word<TAB>status<TAB>translation")},
        {"known import", "known import --lang CODE FILE",
         QT_TRANSLATE_NOOP("CliHelpText",
                           "add the words of FILE, all of them or, on any error, none: a word list in\n"
                           "UTF-8 (one word per line, marked known, or the lines that known list prints),\n"
                           "a term list with a header row (CSV or TSV: term, translation, status, ...) or\n"
                           "an Anki deck package (.apkg: --word-field N, --translation-field N,\n"
                           "--skip-suspended, --skip-new, --immature-learning); --format apkg|csv|tsv\n"
                           "when the name does not tell; --dry-run only counts the words that are new,\n"
                           "that change and that get another translation")},
        {"known export", "known export --lang CODE [--status S[,S]] [-o FILE]",
         QT_TRANSLATE_NOOP("CliHelpText",
                           "write the vocabulary as known list prints it (to standard output without -o)")},
        {"known history", "known history --lang CODE",
         QT_TRANSLATE_NOOP("CliHelpText", "print the words known and learning at the end of each day on which a\n"
                                          "status changed: date<TAB>known<TAB>learning")},
        {"known backup", "known backup -o FILE [--store PATH]",
         QT_TRANSLATE_NOOP("CliHelpText", "write a copy of the whole vocabulary to FILE")},
        {"known backups", "known backups [--store PATH]",
         QT_TRANSLATE_NOOP("CliHelpText", "list the copies kept in the backups folder beside the vocabulary, newest\n"
                                          "first: time<TAB>words<TAB>file; one is taken before every bulk change")},
        {"known restore", "known restore FILE [--store PATH]",
         QT_TRANSLATE_NOOP("CliHelpText", "replace the vocabulary by the copy in FILE, after keeping a backup of it")},
    };
    return entries;
}

// Lines of the description column: the first beside what stands in front of
// it when that leaves room, the others below it.
void AppendColumns(std::string& text, const std::string& front, const std::string& description)
{
    // The two leading blanks count towards the column: "  stats FILE" has 12 characters and is
    // padded with 17 more to reach 29.
    std::string line = "  " + front;
    const std::string indent(kDescriptionColumn, ' ');
    std::vector<std::string> lines;
    // Splits at the line breaks. Without a further break find returns npos, which min turns into
    // the end of the text; start then lies past the end and the loop stops. A text "a", break, "b"
    // gives the pieces 0 to 1 and 2 to 3, then start is 4. Because start may equal the size, an
    // empty text gives one empty piece.
    for (std::size_t start = 0; start <= description.size();) {
        const std::size_t end = std::min(description.find('\n', start), description.size());
        lines.push_back(description.substr(start, end - start));
        start = end + 1;
    }
    std::size_t first = 0;
    // At least two blanks must remain before the description, so the line may have at most 27
    // characters here. "  sentences FILE" (16) shares its line with the description; "  language
    // FILE [--store PATH]" (30) stands alone and the description begins below it.
    if (line.size() + 1 < kDescriptionColumn && !description.empty()) {
        line.resize(kDescriptionColumn, ' ');
        line += lines.front();
        // The first piece is used up, so the loop below begins with the second.
        first = 1;
    }
    text += line + "\n";
    // Without this return the one empty piece of an empty description would add a line of 29
    // blanks.
    if (description.empty())
        return;
    for (std::size_t i = first; i < lines.size(); ++i)
        text += indent + lines[i] + "\n";
}

// The translation comes before the split in AppendColumns, so it may have more or fewer lines than
// the source string.
void AppendEntry(std::string& text, const Entry& entry)
{
    AppendColumns(text, std::string(entry.usage), MessageText::Fill(CliHelpText::tr(entry.description)));
}

// The table's codes, as "en, it, ... or ko".
std::string LanguageCodeList()
{
    // Read from LanguageList at each call, so the note on LANG follows that table without a change
    // here.
    const LanguageList languages;
    std::vector<std::string> codes;
    for (int i = 0; i < languages.GetCount(); ++i)
        codes.push_back(languages.GetLanguage(i).m_code);
    return MessageText::OrList(codes);
}

// The one-line notes, each with the word of a usage line it explains.
struct Note {
    // Searched as plain text, with case. " S" has its blank so that it is found in "--status S"
    // but not in "OPTIONS"; without the blank export-fly, which takes no status, would get the
    // note on S.
    std::string_view placeholder;
    // Translated already, unlike the descriptions of the tables, because Notes builds its list at
    // each call.
    std::string text;
};

// NotesFor prints the notes in this order. As the search heeds case, the option --lang does not
// bring in the note on LANG: "known add --lang CODE WORD..." gets the one on CODE only.
std::vector<Note> Notes()
{
    return {
        {"FILE",
         MessageText::Fill(CliHelpText::tr("FILE and INPUT may be - for standard input; REPORT, QUIZ, PAGE, the "
                                           "FILE of known export and the\n"
                                           "OUT of export-anki may be - for standard output."))},
        {"COLUMN", MessageText::Fill(CliHelpText::tr("COLUMN is index, word, translation or count."))},
        {"LANG", MessageText::Fill(CliHelpText::tr("LANG is %1."), {LanguageCodeList()})},
        {"CODE",
         MessageText::Fill(CliHelpText::tr("CODE is the language's ISO 639 code of two or three letters, such as "
                                           "en, es or ru."))},
        {" S", MessageText::Fill(CliHelpText::tr("S is new, learning, known or ignored."))},
    };
}

// An option and what it does, as the option blocks list them.
struct OptionLine {
    // Printed as it stands; it may hold two spellings, as "-h, --help" does.
    const char* option;
    const char* description; // untranslated
};

// Options follow the same column rule as commands: "--translations, --no-translations" has 35
// characters with its two blanks, so its description goes to the next line.
void AppendOptions(std::string& text, std::initializer_list<OptionLine> options)
{
    for (const OptionLine& option : options)
        AppendColumns(text, option.option, MessageText::Fill(CliHelpText::tr(option.description)));
}

// Usage lines say just "EXPORT OPTIONS" for these, and NotesFor prints the block once however many
// of them do. An option added here must also be in the request parser's kOptions and
// kExportOptions, or the help would name an option that the parser refuses.
std::string ExportOptions()
{
    std::string text = MessageText::Fill(
        CliHelpText::tr("Export options (the saved settings apply unless these change them for this run):"));
    // The line break is added outside the translated string, so a translation cannot lose it.
    text += '\n';
    AppendOptions(
        text, {
                  {"--min N", QT_TRANSLATE_NOOP("CliHelpText", "leave out words counted fewer than N times (N <= 0: no "
                                                               "minimum)")},
                  {"--max N", QT_TRANSLATE_NOOP("CliHelpText", "leave out words counted more than N times (N <= 0: no "
                                                               "maximum)")},
                  {"--max-entries N", QT_TRANSLATE_NOOP("CliHelpText", "write at most N words (N <= 0: no limit)")},
                  {"--no-max-entries", QT_TRANSLATE_NOOP("CliHelpText", "write every word that passes the counts")},
                  {"--translations, --no-translations",
                   QT_TRANSLATE_NOOP("CliHelpText", "include or leave out each word's translation")},
              });
    return text;
}

// Shown as well for commands that take --store without --lang, such as language and known backup,
// because NotesFor looks for either option.
std::string VocabularyOptions()
{
    std::string text = MessageText::Fill(CliHelpText::tr("Vocabulary options (every command that takes --lang):"));
    text += '\n';
    AppendOptions(
        text, {
                  {"--lang CODE",
                   QT_TRANSLATE_NOOP("CliHelpText", "the language of the words; without it coverage, words and\n"
                                                    "export-anki take the document's: the one the vocabulary\n"
                                                    "remembers for it, else the one its text shows")},
                  {"--store PATH",
                   QT_TRANSLATE_NOOP("CliHelpText", "the vocabulary to use (default: Lexivore/vocabulary.sqlite in\n"
                                                    "$XDG_DATA_HOME, or in ~/.local/share); the desktop program and\n"
                                                    "lexivore-cli may use one at the same time")},
              });
    return text;
}

// Besides its option this block carries a paragraph on what counts as a sense. That paragraph is
// appended as plain text, so its lines start at the left edge and not in the description column.
std::string DictionaryOptions()
{
    std::string text = MessageText::Fill(CliHelpText::tr("Dictionary options (lookup, dictionaries, suggest):"));
    text += '\n';
    AppendOptions(
        text,
        {
            {"--dictionaries DIR",
             QT_TRANSLATE_NOOP("CliHelpText", "a folder of dictd dictionaries (NAME.index beside NAME.dict.dz or\n"
                                              "NAME.dict), searched first; may be given more than once; the folders\n"
                                              "of $LEXIVORE_DICTIONARIES (separated by colons) come next and, when it\n"
                                              "is set, stand in place of /usr/share/dictd")},
        });
    text += MessageText::Fill(CliHelpText::tr(
        "A sense: the first line of an entry is its headword, pronunciation and grammar; each numbered\n"
        "item (1. ...) of the rest is a sense, else each line indented by at most one blank but for\n"
        "cross-references (see: ...); the examples, notes and synonyms indented deeper are left out.\n"
        "Runs of whitespace are collapsed to one blank."));
    text += '\n';
    return text;
}

// Lists the statuses that commands share. Status 4, which lookup gives when nothing is found,
// stands in the description of that command.
std::string ExitStatus()
{
    return MessageText::Fill(
               CliHelpText::tr("Exit status: 0 success, 1 usage error, 2 a file that cannot be read, written or "
                               "is damaged\n"
                               "(or not enough memory), 3 a text too short to analyse.")) +
           "\n";
}

// The notes and option blocks that the usage lines refer to.
std::string NotesFor(const std::vector<const Entry*>& entries)
{
    // A plain substring search through the usage lines alone; a word that occurs only in a
    // description brings in no note.
    auto anyUses = [&](std::string_view word) {
        for (const Entry* entry : entries)
            if (entry->usage.find(word) != std::string_view::npos)
                return true;
        return false;
    };
    std::string text;
    // INPUT, which only analyze uses, has no note of its own: the one on FILE explains both, so
    // either word brings it in.
    for (const Note& note : Notes())
        if (anyUses(note.placeholder) || (note.placeholder == "FILE" && anyUses("INPUT")))
            text += note.text + "\n";
    // Adds a blank line and then the block. The parentheses are needed because += groups from the
    // right.
    if (anyUses("EXPORT OPTIONS"))
        (text += '\n') += ExportOptions();
    if (anyUses("--lang") || anyUses("--store"))
        (text += '\n') += VocabularyOptions();
    if (anyUses("--dictionaries"))
        (text += '\n') += DictionaryOptions();
    return text;
}

} // namespace

std::string FullText()
{
    std::string text = MessageText::Fill(CliHelpText::tr("Usage: %1 COMMAND [ARGUMENTS]\n"
                                                         "  or:  %1 COMMAND --help\n"),
                                         {"lexivore-cli"});
    text += "\n";
    text += MessageText::Fill(CliHelpText::tr("Commands:")) + "\n";
    // Collects the entries of both tables, so that NotesFor is called once, after the two lists,
    // and no note or block appears twice. The loops go by reference: a pointer to a copy would
    // dangle after its iteration.
    std::vector<const Entry*> all;
    for (const Entry& entry : Commands()) {
        AppendEntry(text, entry);
        all.push_back(&entry);
    }
    text += '\n';
    text += MessageText::Fill(CliHelpText::tr("Vocabulary (known ACTION):"));
    text += '\n';
    for (const Entry& entry : KnownActions()) {
        AppendEntry(text, entry);
        all.push_back(&entry);
    }
    text += '\n';
    text += NotesFor(all);
    text += '\n';
    text += MessageText::Fill(CliHelpText::tr("Options:"));
    text += '\n';
    // These two options are in no entry's usage line, so NotesFor cannot bring them in and they
    // are listed here by hand; the help of a single command leaves them out.
    AppendOptions(
        text, {
                  {"-h, --help", QT_TRANSLATE_NOOP("CliHelpText", "show this help; after a COMMAND, that command's")},
                  {"--version", QT_TRANSLATE_NOOP("CliHelpText", "show the version")},
              });
    text += '\n';
    text += ExitStatus();
    return text;
}

std::string CommandText(const std::string& command, const std::string& action)
{
    std::vector<const Entry*> chosen;
    // The blank matches the keys of the action table: "known" and "add" give "known add".
    const std::string name = action.empty() ? command : command + " " + action;
    // "known add" matches one entry. "known" without an action matches its entry in Commands by
    // name, which comes first, and then by the second condition each entry of KnownActions.
    for (const std::vector<Entry>* table : {&Commands(), &KnownActions()})
        for (const Entry& entry : *table)
            if (entry.command == name || (command == "known" && action.empty() && table == &KnownActions()))
                chosen.push_back(&entry);
    // Reached for an unknown command or action and for an empty name, which is the key of no
    // entry.
    if (chosen.empty())
        return FullText();
    std::string text = MessageText::Fill(CliHelpText::tr("Usage:")) + "\n";
    for (const Entry* entry : chosen)
        AppendEntry(text, *entry);
    text += '\n';
    // Explains only what the chosen entries use: for "stats FILE" that is the note on FILE and no
    // option block.
    text += NotesFor(chosen);
    text += '\n';
    text += ExitStatus();
    return text;
}

} // namespace CliHelp
