/*
 * Turns the argument vector into a CliRequest to run, or into a usage error with its reason. Scan
 * first splits the arguments into options and operands; ParseCliRequest then answers help and
 * version, finds the CommandRule of the command and passes the scan to TakeOperands and
 * TakeOptions. These two fill the request and return an empty string, or return the first reason
 * against it. The rules are plain data that also feed the messages, so a refused option can name
 * the commands that do take it.
 */
#include "cli/CliRequest.h"

#include "platform/MessageText.h"
#include "settings/LanguageList.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>

namespace {

// Gives the free functions below a tr with a translation context of its own.
struct CliUsageMessages {
    Q_DECLARE_TR_FUNCTIONS(CliUsageMessages)
};

using MessageText::Fill;

// Every option of every command. An option that the command would ignore is
// refused by the command's table rather than silently doing nothing: a typo
// in a script shows up at once.
struct OptionSpec {
    std::string_view name; // as written, with its dashes
    // Tells Scan whether to consume the next argument as the value.
    bool takesValue;
};

constexpr OptionSpec kOptions[] = {
    {"-h", false},
    {"--help", false},
    {"--version", false},
    {"-o", true},
    {"--sort", true},
    {"--json", false},
    {"--template", true},
    {"--min", true},
    {"--max", true},
    {"--max-entries", true},
    {"--no-max-entries", false},
    {"--translations", false},
    {"--no-translations", false},
    {"--from", true},
    {"--to", true},
    {"--lang", true},
    // A value everywhere but after words, where it asks for the status column.
    {"--status", true},
    {"--hide-known", false},
    {"--store", true},
    {"--deck", true},
    // May be given several times, each naming a folder.
    {"--dictionaries", true},
    {"--format", true},
    {"--word-field", true},
    {"--translation-field", true},
    {"--skip-suspended", false},
    {"--skip-new", false},
    {"--immature-learning", false},
    {"--dry-run", false},
};

// Only a full name matches, so an abbreviation such as "--dict" counts as unknown. The result
// points into the constant table and stays valid.
const OptionSpec* FindOption(std::string_view name)
{
    for (const OptionSpec& option : kOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

// What each command takes.
struct CommandRule {
    std::string_view name;                  // "known add": the command and its action
    std::vector<std::string_view> operands; // positional arguments after the command; "WORD...": one or more
    std::string_view outputName;            // empty: no -o
    // Makes a missing -o an error. Where this is false, as for context, a request without -o
    // leaves outputPath as it was.
    bool outputRequired;
    // Decides whether TakeOptions lets "-o -" pass.
    bool outputMayBeStandardOutput;
    std::vector<std::string_view> options; // besides -o, -h, --help, --version
};

// The vocabulary's actions, in the order the help lists them.
constexpr std::string_view kKnownActions[] = {"add",    "remove",  "mark",   "list",    "import",
                                              "export", "history", "backup", "backups", "restore"};

// Shared by export-html, export-fly and export-anki. A new entry must also be in kOptions, or Scan
// refuses it as unknown, and must be read in TakeOptions. Commands copies the list on its first
// call, so that call has to come after the globals of this file are initialised.
const std::vector<std::string_view> kExportOptions = {
    "--sort", "--min", "--max", "--max-entries", "--no-max-entries", "--translations", "--no-translations"};

// The first list is taken by value, so kExportOptions itself stays as it is when a command adds
// its own options.
std::vector<std::string_view> With(std::vector<std::string_view> a, std::initializer_list<std::string_view> b)
{
    a.insert(a.end(), b);
    return a;
}

// One row for each command, with its fields in the order of CommandRule. For context, "PAGE",
// false, true means that -o is optional and may be "-". The table is built once and stays
// unchanged, so the pointers from FindCommand remain valid. The order of the rows is also the
// order in which CommandsWith names them.
const std::vector<CommandRule>& Commands()
{
    static const std::vector<CommandRule> commands = {
        // The statistics go to standard output, so the analysis cannot.
        {"analyze", {"INPUT"}, "OUT", false, false, {"--from"}},
        {"language", {"FILE"}, {}, false, false, {"--store"}},
        {"stats", {"FILE"}, {}, false, false, {}},
        {"words", {"FILE"}, {}, false, false, {"--sort", "--json", "--status", "--hide-known", "--lang", "--store"}},
        {"sentences", {"FILE"}, {}, false, false, {}},
        {"export-html", {"FILE"}, "REPORT", true, true, With(kExportOptions, {"--template"})},
        {"export-fly", {"FILE"}, "QUIZ", true, true, kExportOptions},
        {"context", {"FILE", "WORD"}, "PAGE", false, true, {"--from", "--to"}},
        {"known add", {"WORD..."}, {}, false, false, {"--lang", "--store"}},
        {"known remove", {"WORD..."}, {}, false, false, {"--lang", "--store"}},
        {"known mark", {"WORD..."}, {}, false, false, {"--lang", "--status", "--store"}},
        {"known list", {}, {}, false, false, {"--lang", "--status", "--store"}},
        {"known import",
         {"FILE"},
         {},
         false,
         false,
         {"--lang", "--store", "--format", "--word-field", "--translation-field", "--skip-suspended", "--skip-new",
          "--immature-learning", "--dry-run"}},
        {"known export", {}, "FILE", false, true, {"--lang", "--status", "--store"}},
        {"known history", {}, {}, false, false, {"--lang", "--store"}},
        {"known backup", {}, "FILE", true, false, {"--store"}},
        {"known backups", {}, {}, false, false, {"--store"}},
        {"known restore", {"FILE"}, {}, false, false, {"--store"}},
        {"coverage", {"FILE"}, {}, false, false, {"--lang", "--store"}},
        // "-o -" writes the text form, the one that can go down a pipe.
        {"export-anki", {"FILE"}, "OUT", true, true, With(kExportOptions, {"--lang", "--status", "--deck", "--store"})},
        {"lookup", {"WORD"}, {}, false, false, {"--from", "--to", "--dictionaries"}},
        {"dictionaries", {}, {}, false, false, {"--dictionaries"}},
        {"suggest", {"FILE"}, "OUT", true, true, {"--from", "--to", "--dictionaries"}},
    };
    return commands;
}

// Expects the full name. "known" alone finds nothing because the table has rows only for its
// actions, which is why ParseCliRequest tests for that word itself.
const CommandRule* FindCommand(std::string_view name)
{
    for (const CommandRule& rule : Commands())
        if (rule.name == name)
            return &rule;
    return nullptr;
}

// One word of a command's name: the table's "known add" is two, and
// "lexivore-cli 'known add'" is no command.
bool IsCommandName(std::string_view word)
{
    return !word.empty() && word.find(' ') == std::string_view::npos;
}

// Copies the views into strings of their own, the form in which the lists are handed to
// MessageText. The span lets it take a vector or a plain array.
std::vector<std::string> Strings(std::span<const std::string_view> names)
{
    return {names.begin(), names.end()};
}

// "add, remove, ... or export".
std::string KnownActionList()
{
    return MessageText::OrList(Strings(kKnownActions));
}

// The commands that take an option ("-o" for the output).
std::string CommandsWith(std::string_view option)
{
    // Gives the end of the message for a misplaced option: for "--deck" it names just export-anki,
    // for "--from" analyze, context, lookup and suggest.
    std::vector<std::string_view> names;
    for (const CommandRule& rule : Commands()) {
        // "-o" is in no rule's options; a name for the output stands for it.
        const bool takes = option == "-o"
                               ? !rule.outputName.empty()
                               : std::find(rule.options.begin(), rule.options.end(), option) != rule.options.end();
        if (takes)
            names.push_back(rule.name);
    }
    return MessageText::AndList(Strings(names));
}

// Starts from a fresh request, so nothing that was filled in before the mistake was found reaches
// the caller.
CliRequest UsageError(std::string reason)
{
    CliRequest request;
    request.action = CliRequest::Action::UsageError;
    request.error = std::move(reason);
    return request;
}

// A whole number that fits the settings' 32 bits, an optional sign and digits
// only: "3x", "1.5", " 3" or a number too large are mistakes, not 3, 1 or
// the largest value.
bool ParseLimit(std::string_view digits, std::int32_t& value)
{
    // from_chars takes a '-' but no '+'.
    if (!digits.empty() && digits.front() == '+') {
        // A digit must follow the plus sign. Without this check "+-3" would lose its plus and be
        // read as -3.
        digits.remove_prefix(1);
        if (digits.empty() || digits.front() < '0' || digits.front() > '9')
            return false;
    }
    std::int32_t parsed = 0;
    // from_chars skips no blanks and stops at the first character it cannot use, so the end must
    // be compared with the end of the text. It reports a number out of range by itself: 2147483647
    // passes, 2147483648 does not.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (error != std::errc() || end != digits.data() + digits.size())
        return false;
    // Written only on success; on a failure the caller's value keeps what it had.
    value = parsed;
    return true;
}

// A language code of the table ("en", "it", "es") to its index there.
std::optional<int> LanguageFromCode(std::string_view code)
{
    // The whole code must match, with case: "EN" is not "en". The index is what the request
    // carries on, and an empty result makes TakeOptions refuse the code.
    const LanguageList languages;
    for (int i = 0; i < languages.GetCount(); ++i)
        if (code == languages.GetLanguage(i).m_code)
            return i;
    return std::nullopt;
}

// The codes that LanguageFromCode accepts, read from the same table, for the message that refuses
// another one.
std::string LanguageCodes()
{
    const LanguageList languages;
    std::vector<std::string> codes;
    for (int i = 0; i < languages.GetCount(); ++i)
        codes.push_back(languages.GetLanguage(i).m_code);
    return MessageText::OrList(codes);
}

// The arguments split into options with their values and operands, before
// anything is known of the command.
struct Scanned {
    // The keys are the names in kOptions, not pieces of the arguments, so they stay valid for as
    // long as the map is used.
    std::map<std::string_view, std::string> values; // option -> value ("" for a flag)
    std::vector<std::string> operands;
    std::vector<std::string> dictionaryFolders; // each --dictionaries, in order
    // The first mistake found; later ones do not replace it.
    std::string error;
    // Set wherever the option stands before "--", and it outranks version and error in
    // ParseCliRequest.
    bool help = false;
    bool version = false;
};

// Goes on after a mistake instead of returning, so that a later --help is still seen: "stats
// --bogus --help" gives the help of stats and no error.
Scanned Scan(const std::vector<std::string>& arguments)
{
    Scanned scanned;
    bool optionsEnded = false;
    // The command, once it is seen: an option's arity may depend on it.
    const auto command = [&scanned]() { return scanned.operands.empty() ? std::string() : scanned.operands.front(); };
    // The first argument is the name of the program. An empty vector is harmless, as the loop then
    // does not run.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "-" alone is standard input or output, and after "--" everything
        // is an operand, even a file named "-o".
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            scanned.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::string_view name = argument;
        std::optional<std::string> inlineValue;
        if (argument.starts_with("--")) {
            // Only the first equals sign splits, so "--deck=a=b" has the value "a=b". "--deck="
            // has an empty value, which is not the same as none: TakeOptions refuses it later.
            if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
                name = std::string_view(argument).substr(0, equals);
                inlineValue = argument.substr(equals + 1);
            }
        } else if (argument.size() > 2) {
            // "-obook": a short option with its value attached.
            name = std::string_view(argument).substr(0, 2);
            // An equals sign is not skipped after a short option: "-o=book" names the file
            // "=book".
            inlineValue = argument.substr(2);
        }
        const OptionSpec* option = FindOption(name);
        if (!option) {
            // What follows an unknown option is read as usual, so its intended value may end up
            // among the operands. That does no harm, because ParseCliRequest returns the error
            // before it looks at them.
            if (scanned.error.empty())
                scanned.error = Fill(CliUsageMessages::tr("unknown option '%1'"), {name});
            continue;
        }
        if (option->name == "-h" || option->name == "--help") {
            scanned.help = true;
            continue;
        }
        if (option->name == "--version") {
            scanned.version = true;
            continue;
        }
        // "words FILE --status --lang en": there --status is a switch.
        const bool takesValue = option->takesValue && !(option->name == "--status" && command() == "words");
        // Stays empty for a flag; TakeOptions asks only whether a flag's key is there.
        std::string value;
        if (takesValue) {
            // An attached value comes first, so in "--min=2 book" the word after it remains an
            // operand.
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < arguments.size()) {
                // Whatever follows is the value, so "--min -2" is minus two.
                value = arguments[++i];
            } else {
                if (scanned.error.empty())
                    scanned.error = Fill(CliUsageMessages::tr("missing value after '%1'"), {name});
                continue;
            }
        } else if (inlineValue) {
            // Catches a flag with an attached value, such as "--json=1".
            if (scanned.error.empty())
                scanned.error = Fill(CliUsageMessages::tr("'%1' takes no value"), {name});
            continue;
        }
        // Each folder goes into the list, while the entry in values only lets TakeOptions check
        // that the command takes the option. A second emplace changes nothing, so this branch must
        // leave before the test for repeated options below. The copy comes before the move, which
        // may empty the value.
        if (option->name == "--dictionaries") {
            scanned.dictionaryFolders.push_back(value);
            scanned.values.emplace(option->name, std::move(value));
            continue;
        }
        // The same option twice is a mistake in a script, not a choice of the
        // last one.
        if (!scanned.values.emplace(option->name, std::move(value)).second && scanned.error.empty())
            scanned.error = Fill(CliUsageMessages::tr("%1 is given twice"), {option->name});
    }
    // The result says nothing yet about whether the command exists or takes these options; only
    // their names and values have been looked at.
    return scanned;
}

// The command's operands (those after its name and action), checked
// against its rule.
std::string TakeOperands(const CommandRule& rule, std::span<const std::string> operands, CliRequest& request)
{
    const std::string command(rule.name);
    // A repeated operand counts as one here, so "known add" expects at least one word.
    const std::size_t expected = rule.operands.size();
    // Only the last operand of a rule may repeat, since it takes all that is left.
    const bool repeated = expected > 0 && rule.operands.back().ends_with("...");
    // Names the first operand that is not there: "context book.cool" has one of two, so the rule's
    // second, WORD, is missing.
    if (operands.size() < expected) {
        std::string_view missing = rule.operands[operands.size()];
        if (missing.ends_with("..."))
            return Fill(CliUsageMessages::tr("%1: give at least one %2"),
                        {command, missing.substr(0, missing.size() - 3)});
        return Fill(CliUsageMessages::tr("%1: %2 is missing"), {command, missing});
    }
    // Too many operands are worded by how many the rule has: "known list x" hears that nothing
    // more is expected, "stats a b" that only one FILE is allowed, and "context a b c" gets the
    // list of both names.
    if (operands.size() > expected && !repeated) {
        if (expected == 0)
            return Fill(CliUsageMessages::tr("%1: nothing more is expected, not '%2'"), {command, operands.front()});
        if (expected == 1)
            return Fill(CliUsageMessages::tr("%1: only one %2 is allowed"), {command, rule.operands[0]});
        return Fill(CliUsageMessages::tr("%1: only %2 are expected"),
                    {command, MessageText::AndList(Strings(rule.operands))});
    }
    for (std::size_t i = 0; i < expected; ++i) {
        const std::string_view name = rule.operands[i];
        if (name.ends_with("...")) {
            // Takes this operand and all after it, so the outer loop has nothing left to do and
            // ends with the break. An empty word anywhere among them refuses the whole command.
            for (std::size_t j = i; j < operands.size(); ++j) {
                if (operands[j].empty())
                    return Fill(CliUsageMessages::tr("%1: a %2 is empty"), {command, name.substr(0, name.size() - 3)});
                request.words.push_back(operands[j]);
            }
            break;
        }
        // A script with an unset variable in quotes passes an empty argument; it is refused here
        // and not taken for a path.
        if (operands[i].empty())
            return Fill(CliUsageMessages::tr("%1: %2 is empty"), {command, name});
        // Any name but WORD ends up in path, as FILE and INPUT do. An operand with another meaning
        // needs a branch of its own here.
        if (name == "WORD")
            request.word = operands[i];
        else
            request.path = operands[i];
    }
    return {};
}

// known import's options; the reason when one is wrong.
template <typename Given>
std::string TakeImportOptions(const std::string& command, const Given& given, ImportOptions& options)
{
    // Called for every command. Elsewhere than after known import these options have been refused
    // already, so each look finds nothing and the format and the fields are left alone.
    if (const std::string* format = given("--format")) {
        using Format = ImportOptions::Format;
        const std::pair<std::string_view, Format> formats[] = {
            {"apkg", Format::Apkg}, {"csv", Format::Csv}, {"tsv", Format::Tsv}};
        const auto it = std::find_if(std::begin(formats), std::end(formats),
                                     [&](const auto& entry) { return entry.first == *format; });
        // The match is exact, so "CSV" is refused like any other unknown format.
        if (it == std::end(formats))
            return Fill(CliUsageMessages::tr("%1: --format takes apkg, csv or tsv, not '%2'"), {command, *format});
        options.format = it->second;
    }
    // The pairs hold references, so an assignment to field in the loop sets the member of options.
    const std::pair<std::string_view, std::optional<std::size_t>&> fields[] = {
        {"--word-field", options.wordField}, {"--translation-field", options.translationField}};
    for (const auto& [name, field] : fields) {
        if (const std::string* text = given(name)) {
            std::int32_t number = 0;
            // ParseLimit lets zero and negative numbers through, so the lower bound is tested
            // here: "0" is refused, "+2" gives 2. The number is stored as given, still counted
            // from 1.
            if (!ParseLimit(*text, number) || number < 1)
                return Fill(CliUsageMessages::tr("%1: %2 takes a field number from 1, not '%3'"),
                            {command, name, *text});
            field = static_cast<std::size_t>(number);
        }
    }
    // For a flag the key alone counts, as its value is the empty string.
    options.skipSuspended = given("--skip-suspended") != nullptr;
    options.skipNew = given("--skip-new") != nullptr;
    options.immatureLearning = given("--immature-learning") != nullptr;
    options.dryRun = given("--dry-run") != nullptr;
    return {};
}

// The options' values into the request; the reason when one is wrong.
std::string TakeOptions(const CommandRule& rule, const Scanned& scanned, CliRequest& request)
{
    const std::string command(rule.name);
    // Every option is checked against the rule before any is read, so the code below can look for
    // each of them whatever the command is. The map is sorted by name: for "stats --min 1 --deck
    // x" it is --deck that gets reported.
    for (const auto& [name, value] : scanned.values) {
        const bool accepted = name == "-o"
                                  ? !rule.outputName.empty()
                                  : std::find(rule.options.begin(), rule.options.end(), name) != rule.options.end();
        if (!accepted)
            return Fill(CliUsageMessages::tr("%1: %2 is only for %3"), {command, name, CommandsWith(name)});
    }
    // Null means that the option was not given. A flag gives a pointer to an empty string, so
    // flags are tested against null and not by their text.
    auto given = [&](std::string_view name) -> const std::string* {
        auto it = scanned.values.find(name);
        return it == scanned.values.end() ? nullptr : &it->second;
    };

    if (const std::string* output = given("-o")) {
        if (output->empty())
            return Fill(CliUsageMessages::tr("%1: %2 needs a file name"), {command, "-o"});
        if (*output == "-" && !rule.outputMayBeStandardOutput)
            return Fill(CliUsageMessages::tr("%1: -o - is not possible, the statistics go to standard output"),
                        {command});
        request.outputPath = *output;
    } else if (rule.outputRequired) {
        // Names the output as the usage line does, such as "-o REPORT" for export-html.
        return Fill(CliUsageMessages::tr("%1: %2 is missing"), {command, "-o " + std::string(rule.outputName)});
    }
    if (const std::string* templateFile = given("--template")) {
        if (templateFile->empty())
            return Fill(CliUsageMessages::tr("%1: %2 needs a file name"), {command, "--template"});
        request.templatePath = *templateFile;
    }
    // ParseSortOption puts the column and direction into request.rows itself; only its refusal is
    // handled here.
    if (const std::string* sort = given("--sort"); sort && !ParseSortOption(*sort, request.rows))
        return Fill(CliUsageMessages::tr("%1: --sort takes index, word, translation or count, optionally with :asc or "
                                         ":desc, not '%2'"),
                    {command, *sort});

    ExportOverrides& overrides = request.exportOverrides;
    // The pairs hold references to the optionals of the overrides. An option that is not given
    // leaves its optional alone, which keeps "not given" apart from an explicit 0.
    const std::pair<std::string_view, std::optional<std::int32_t>&> limits[] = {
        {"--min", overrides.minCount}, {"--max", overrides.maxCount}, {"--max-entries", overrides.maxEntries}};
    for (const auto& [name, value] : limits) {
        if (const std::string* text = given(name)) {
            std::int32_t number = 0;
            // Zero and negative numbers pass, because for these limits they mean no limit: "--min
            // -2" is stored as -2.
            if (!ParseLimit(*text, number))
                return Fill(CliUsageMessages::tr("%1: %2 takes a whole number, not '%3'"), {command, name, *text});
            value = number;
        }
    }
    // Both on (above 0) and crossed, no word could ever pass.
    if (overrides.minCount && overrides.maxCount && *overrides.minCount > 0 && *overrides.maxCount > 0 &&
        *overrides.minCount > *overrides.maxCount)
        return Fill(CliUsageMessages::tr("%1: --min %2 is above --max %3, so no word could pass"),
                    {command, std::to_string(*overrides.minCount), std::to_string(*overrides.maxCount)});
    // Tested after the loop, so a bad number after --max-entries is reported before the conflict.
    if (given("--max-entries") && given("--no-max-entries"))
        return Fill(CliUsageMessages::tr("%1: %2 and %3 exclude each other"),
                    {command, "--max-entries", "--no-max-entries"});
    // A flag of its own, because an empty maxEntries already says that no limit was given on the
    // command line.
    overrides.noMaxEntries = given("--no-max-entries") != nullptr;
    if (given("--translations") && given("--no-translations"))
        return Fill(CliUsageMessages::tr("%1: %2 and %3 exclude each other"),
                    {command, "--translations", "--no-translations"});
    // With neither option includeTranslation is left untouched.
    if (given("--translations"))
        overrides.includeTranslation = true;
    else if (given("--no-translations"))
        overrides.includeTranslation = false;

    const std::pair<std::string_view, std::optional<int>&> languages[] = {{"--from", request.fromLanguage},
                                                                          {"--to", request.toLanguage}};
    for (const auto& [name, index] : languages) {
        if (const std::string* code = given(name)) {
            // Assigned before the test: an empty result lives only until the return, as
            // ParseCliRequest drops the request on an error.
            index = LanguageFromCode(*code);
            if (!index)
                return Fill(CliUsageMessages::tr("%1: %2 takes a language code (%3), not '%4'"),
                            {command, name, LanguageCodes(), *code});
        }
    }
    request.json = given("--json") != nullptr;

    // The vocabulary's options.
    if (const std::string* store = given("--store")) {
        if (store->empty())
            return Fill(CliUsageMessages::tr("%1: %2 needs a file name"), {command, "--store"});
        request.storePath = *store;
    }
    if (const std::string* deck = given("--deck")) {
        if (deck->empty())
            return Fill(CliUsageMessages::tr("%1: --deck needs a name"), {command});
        request.deck = *deck;
    }
    // Taken as written. Unlike the codes of --from and --to it is not looked up in LanguageList.
    if (const std::string* language = given("--lang"))
        request.language = *language;
    // The folders keep the order of the command line.
    for (const std::string& folder : scanned.dictionaryFolders) {
        if (folder.empty())
            return Fill(CliUsageMessages::tr("%1: %2 needs a folder"), {command, "--dictionaries"});
        request.dictionaryFolders.push_back(folder);
    }
    // The lambda is passed on, so both functions read the same scan in the same way.
    if (std::string reason = TakeImportOptions(command, given, request.importOptions); !reason.empty())
        return reason;
    const std::string* status = given("--status");
    // For words, --status is a flag that shows a column; for the other commands that take it, it
    // carries a value, which is copied further down.
    if (rule.name == "words") {
        request.showStatus = status != nullptr;
        request.hideKnown = given("--hide-known") != nullptr;
        // Without --lang the statuses are those of the document's language.
        const bool vocabulary = request.showStatus || request.hideKnown;
        // A plain listing does not look at the vocabulary, so these two options would have no
        // effect there and are refused.
        if (!vocabulary && (request.language || request.storePath))
            return Fill(CliUsageMessages::tr("%1: --lang and --store go with --status or --hide-known"), {command});
    } else {
        // Copied as text; the names of the statuses are not checked here.
        if (status)
            request.status = *status;
        // The vocabulary's own commands name the language; those that read a
        // document take the document's language when --lang is not given.
        const bool vocabulary = std::find(rule.options.begin(), rule.options.end(), "--lang") != rule.options.end();
        // With "coverage FILE" a missing --lang is fine and only an empty one is refused; for
        // "known add" both are. known backup takes no --lang, so its rule keeps it out of this
        // test.
        const bool fromDocument = rule.name == "coverage" || rule.name == "export-anki";
        if (vocabulary && (fromDocument ? request.language && request.language->empty()
                                        : !request.language || request.language->empty()))
            return Fill(CliUsageMessages::tr("%1: --lang CODE is required (the language of the words, such as en)"),
                        {command});
    }
    return {};
}

} // namespace

// Help comes first, then the version, then the mistakes that Scan found, and only after these a
// missing or unknown command.
CliRequest ParseCliRequest(const std::vector<std::string>& arguments)
{
    const Scanned scanned = Scan(arguments);
    CliRequest request;
    if (scanned.help) {
        // "COMMAND --help" asks for that command's help.
        request.action = CliRequest::Action::Help;
        const std::string first = scanned.operands.empty() ? std::string() : scanned.operands.front();
        // The command is taken over only when it exists; otherwise it stays empty in the help
        // request. "known" is tested apart because the table has no row for it alone.
        if (first == "known" || (IsCommandName(first) && FindCommand(first)))
            request.command = first;
        // An unknown action leaves subcommand empty, so the request then asks for the help of
        // "known" as a whole.
        if (first == "known" && scanned.operands.size() > 1 && IsCommandName(scanned.operands[1]) &&
            FindCommand("known " + scanned.operands[1]))
            request.subcommand = scanned.operands[1];
        return request;
    }
    if (scanned.version) {
        request.action = CliRequest::Action::Version;
        return request;
    }
    if (!scanned.error.empty())
        return UsageError(scanned.error);
    if (scanned.operands.empty())
        return UsageError(Fill(CliUsageMessages::tr("no command given")));
    request.command = scanned.operands.front();
    // One, or two for "known ACTION"; the operands of the command begin after these.
    std::size_t named = 1; // the operands that name the command
    std::string name = request.command;
    if (request.command == "known") {
        if (scanned.operands.size() < 2)
            return UsageError(Fill(CliUsageMessages::tr("%1: ACTION is missing (%2)"), {"known", KnownActionList()}));
        request.subcommand = scanned.operands[1];
        name += " " + request.subcommand;
        named = 2;
        if (!IsCommandName(request.subcommand) || !FindCommand(name))
            return UsageError(Fill(CliUsageMessages::tr("%1: unknown action '%2' (use %3)"),
                                   {"known", request.subcommand, KnownActionList()}));
    }
    // IsCommandName is asked first because FindCommand alone would accept "known add" given as one
    // argument, and the request would then have no subcommand.
    const CommandRule* rule = IsCommandName(request.command) ? FindCommand(name) : nullptr;
    if (!rule)
        return UsageError(Fill(CliUsageMessages::tr("unknown command '%1'"), {request.command}));
    // Only a view into scanned, which outlives it. The size cannot wrap below zero, as the tests
    // above made sure that the naming operands are there. It may be empty.
    const std::span<const std::string> operands(scanned.operands.data() + named, scanned.operands.size() - named);
    // Operands are checked before options, so "stats --deck x" complains about the missing FILE
    // and not about --deck.
    if (std::string error = TakeOperands(*rule, operands, request); !error.empty())
        return UsageError(std::move(error));
    if (std::string error = TakeOptions(*rule, scanned, request); !error.empty())
        return UsageError(std::move(error));
    // Set last, so a request marked Run has passed every check above.
    request.action = CliRequest::Action::Run;
    return request;
}
