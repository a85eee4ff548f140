#include "cli/CliRequest.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

namespace {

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

} // namespace

CliRequest ParseCliRequest(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption output(QStringLiteral("o"), QString(), "OUT");
    const QCommandLineOption sort(QStringLiteral("sort"), QString(), "COLUMN");
    const QCommandLineOption json(QStringLiteral("json"));
    parser.addOptions({help, version, output, sort, json});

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

    const bool analyze = request.command == "analyze";
    const bool words = request.command == "words";
    if (!analyze && !words && request.command != "stats" && request.command != "sentences")
        return UsageError("unknown command '" + request.command + "'");

    const std::string what = analyze ? "INPUT" : "FILE";
    if (positional.size() < 2)
        return UsageError(request.command + ": " + what + " is missing");
    if (positional.size() > 2)
        return UsageError(request.command + ": only one " + what + " is allowed");
    request.path = PathFromArgument(positional[1]);
    if (request.path.empty())
        return UsageError(request.command + ": " + what + " is empty");

    // An option that the command would ignore is refused, so that a typo in a
    // script shows up instead of silently doing something else.
    if (parser.isSet(output) && !analyze)
        return UsageError(request.command + ": -o is only for analyze");
    if ((parser.isSet(sort) || parser.isSet(json)) && !words)
        return UsageError(request.command + ": --sort and --json are only for words");

    if (parser.isSet(output)) {
        request.outputPath = PathFromArgument(parser.value(output));
        if (request.outputPath->empty())
            return UsageError("analyze: -o needs a file name");
    }
    if (parser.isSet(sort)) {
        const std::string value = parser.value(sort).toStdString();
        if (!ParseSortOption(value, request.rows))
            return UsageError("words: --sort takes index, word, translation or count, optionally with "
                              ":asc or :desc, not '" + value + "'");
    }
    request.json = parser.isSet(json);
    request.action = CliRequest::Action::Run;
    return request;
}
