#include "cli/CliRequest.h"

#include "settings/LanguageList.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

#include <charconv>
#include <cstdint>
#include <vector>

namespace {

// What each command takes. The parser knows every option of every command,
// so an option that the command would ignore is refused by this table rather
// than silently doing nothing: a typo in a script shows up at once.
struct CommandRule {
    const char* name;
    std::vector<const char*> operands; // positional arguments after the command
    const char* outputName;            // nullptr: no -o
    bool outputRequired;
    bool sort;
    bool json;
    bool exportOptions; // --min, --max, --max-entries, --no-max-entries, --(no-)translations
    bool templateFile;
    bool languages; // --from, --to
};

const std::vector<CommandRule>& Commands()
{
    static const std::vector<CommandRule> commands = {
        {"analyze", {"INPUT"}, "OUT", false, false, false, false, false, false},
        {"stats", {"FILE"}, nullptr, false, false, false, false, false, false},
        {"words", {"FILE"}, nullptr, false, true, true, false, false, false},
        {"sentences", {"FILE"}, nullptr, false, false, false, false, false, false},
        {"export-html", {"FILE"}, "REPORT", true, true, false, true, true, false},
        {"export-fly", {"FILE"}, "QUIZ", true, true, false, true, false, false},
        {"context", {"FILE", "WORD"}, "PAGE", false, false, false, false, false, true},
    };
    return commands;
}

// "words", "words and export-html", "a, b and c": the commands that take an option.
std::string CommandsWith(bool CommandRule::*takes, bool withOutput = false)
{
    std::vector<std::string> names;
    for (const CommandRule& rule : Commands())
        if (withOutput ? rule.outputName != nullptr : rule.*takes)
            names.emplace_back(rule.name);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// File names go back to the bytes the system gave us, not through a text
// conversion of our own.
std::string PathFromArgument(const QString& argument)
{
    return QFile::encodeName(argument).toStdString();
}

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
bool ParseLimit(const QString& argument, std::int32_t& value)
{
    const std::string text = argument.toStdString();
    std::string_view digits = text;
    // from_chars takes a '-' but no '+'.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (digits.empty() || digits.front() < '0' || digits.front() > '9')
            return false;
    }
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (error != std::errc() || end != digits.data() + digits.size())
        return false;
    value = parsed;
    return true;
}

// A language code of the table ("en", "it", "es") to its index there.
std::optional<int> LanguageFromCode(const QString& code)
{
    const LanguageList languages;
    for (int i = 0; i < languages.GetCount(); ++i)
        if (code.toStdString() == languages.GetLanguage(i).m_code)
            return i;
    return std::nullopt;
}

std::string LanguageCodes()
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

} // namespace

CliRequest ParseCliRequest(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption output(QStringLiteral("o"), QString(), "OUT");
    const QCommandLineOption sort(QStringLiteral("sort"), QString(), "COLUMN");
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption templateFile(QStringLiteral("template"), QString(), "T");
    const QCommandLineOption minCount(QStringLiteral("min"), QString(), "N");
    const QCommandLineOption maxCount(QStringLiteral("max"), QString(), "N");
    const QCommandLineOption maxEntries(QStringLiteral("max-entries"), QString(), "N");
    const QCommandLineOption noMaxEntries(QStringLiteral("no-max-entries"));
    const QCommandLineOption translations(QStringLiteral("translations"));
    const QCommandLineOption noTranslations(QStringLiteral("no-translations"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), "LANG");
    const QCommandLineOption to(QStringLiteral("to"), QString(), "LANG");
    parser.addOptions({help, version, output, sort, json, templateFile, minCount, maxCount, maxEntries,
                       noMaxEntries, translations, noTranslations, from, to});

    if (!parser.parse(arguments))
        return UsageError(parser.errorText().toStdString());

    CliRequest request;
    if (parser.isSet(help)) {
        request.action = CliRequest::Action::Help;
        return request;
    }
    if (parser.isSet(version)) {
        request.action = CliRequest::Action::Version;
        return request;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return UsageError("no command given");
    request.command = positional.front().toStdString();

    const CommandRule* rule = nullptr;
    for (const CommandRule& candidate : Commands())
        if (request.command == candidate.name)
            rule = &candidate;
    if (!rule)
        return UsageError("unknown command '" + request.command + "'");
    const std::string& command = request.command;

    const qsizetype operands = positional.size() - 1;
    const qsizetype expected = static_cast<qsizetype>(rule->operands.size());
    if (operands < expected)
        return UsageError(command + ": " + rule->operands[operands] + " is missing");
    if (operands > expected) {
        if (expected == 1)
            return UsageError(command + ": only one " + rule->operands[0] + " is allowed");
        return UsageError(command + ": only " + rule->operands[0] + " and " + rule->operands[1] + " are expected");
    }
    request.path = PathFromArgument(positional[1]);
    if (request.path.empty())
        return UsageError(command + ": " + rule->operands[0] + " is empty");
    if (expected > 1) {
        // The word is text, not a file name: it is read as UTF-8 and turned
        // into the program's code page by the command.
        request.word = positional[2].toUtf8().toStdString();
        if (request.word.empty())
            return UsageError(command + ": " + rule->operands[1] + " is empty");
    }

    struct Accepted {
        const QCommandLineOption& option;
        const char* name;
        bool CommandRule::*takes;
    };
    const Accepted accepted[] = {
        {sort, "--sort", &CommandRule::sort},
        {json, "--json", &CommandRule::json},
        {templateFile, "--template", &CommandRule::templateFile},
        {minCount, "--min", &CommandRule::exportOptions},
        {maxCount, "--max", &CommandRule::exportOptions},
        {maxEntries, "--max-entries", &CommandRule::exportOptions},
        {noMaxEntries, "--no-max-entries", &CommandRule::exportOptions},
        {translations, "--translations", &CommandRule::exportOptions},
        {noTranslations, "--no-translations", &CommandRule::exportOptions},
        {from, "--from", &CommandRule::languages},
        {to, "--to", &CommandRule::languages},
    };
    if (parser.isSet(output) && !rule->outputName)
        return UsageError(command + ": -o is only for " + CommandsWith(nullptr, true));
    for (const Accepted& entry : accepted)
        if (parser.isSet(entry.option) && !(rule->*entry.takes))
            return UsageError(command + ": " + entry.name + " is only for " + CommandsWith(entry.takes));

    if (parser.isSet(output)) {
        request.outputPath = PathFromArgument(parser.value(output));
        if (request.outputPath->empty())
            return UsageError(command + ": -o needs a file name");
    } else if (rule->outputRequired) {
        return UsageError(command + ": -o " + rule->outputName + " is missing");
    }
    if (parser.isSet(templateFile)) {
        request.templatePath = PathFromArgument(parser.value(templateFile));
        if (request.templatePath->empty())
            return UsageError(command + ": --template needs a file name");
    }
    if (parser.isSet(sort)) {
        const std::string value = parser.value(sort).toStdString();
        if (!ParseSortOption(value, request.rows))
            return UsageError(command + ": --sort takes index, word, translation or count, optionally with "
                              ":asc or :desc, not '" + value + "'");
    }

    ExportOverrides& overrides = request.exportOverrides;
    const std::pair<const QCommandLineOption&, std::optional<std::int32_t>&> limits[] = {
        {minCount, overrides.minCount}, {maxCount, overrides.maxCount}, {maxEntries, overrides.maxEntries}};
    for (const auto& [option, value] : limits) {
        if (!parser.isSet(option))
            continue;
        std::int32_t number = 0;
        if (!ParseLimit(parser.value(option), number))
            return UsageError(command + ": --" + option.names().front().toStdString() +
                              " takes a whole number, not '" + parser.value(option).toStdString() + "'");
        value = number;
    }
    if (parser.isSet(maxEntries) && parser.isSet(noMaxEntries))
        return UsageError(command + ": --max-entries and --no-max-entries exclude each other");
    overrides.noMaxEntries = parser.isSet(noMaxEntries);
    if (parser.isSet(translations) && parser.isSet(noTranslations))
        return UsageError(command + ": --translations and --no-translations exclude each other");
    if (parser.isSet(translations))
        overrides.includeTranslation = true;
    else if (parser.isSet(noTranslations))
        overrides.includeTranslation = false;

    const std::pair<const QCommandLineOption&, std::optional<int>&> languages[] = {
        {from, request.fromLanguage}, {to, request.toLanguage}};
    for (const auto& [option, index] : languages) {
        if (!parser.isSet(option))
            continue;
        index = LanguageFromCode(parser.value(option));
        if (!index)
            return UsageError(command + ": --" + option.names().front().toStdString() + " takes a language code (" +
                              LanguageCodes() + "), not '" + parser.value(option).toStdString() + "'");
    }

    request.json = parser.isSet(json);
    request.action = CliRequest::Action::Run;
    return request;
}
