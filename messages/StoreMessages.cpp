/*
 * Builds the message for a vocabulary store result. Describe asks Sentence for the translated text
 * of the problem and adds the result's detail in brackets, unless the text already tells it.
 * Sentence chooses by problem which parts of the result fill the placeholders, and takes some
 * templates from OperationFailed and Damaged. An empty sentence is the signal between the two main
 * steps that there is no wording here, and Describe then uses the result's own description.
 */
#include "messages/StoreMessages.h"

#include "platform/MessageText.h"

#include <QCoreApplication>

namespace StoreMessages {

namespace {

struct StoreMessageText {
    Q_DECLARE_TR_FUNCTIONS(StoreMessageText)
};

using MessageText::Fill;
using Problem = StoreResult::Problem;

// Returns a template with %1 still open; Sentence fills in the path. A new operation's wording
// therefore has to keep exactly that one placeholder.
QString OperationFailed(StoreResult::Operation operation)
{
    switch (operation) {
    case StoreResult::Operation::Read: return StoreMessageText::tr("Could not read the vocabulary %1");
    case StoreResult::Operation::CreateTables:
        return StoreMessageText::tr("Could not create the tables in the vocabulary %1");
    case StoreResult::Operation::StoreWords:
        return StoreMessageText::tr("Could not store the words in the vocabulary %1");
    case StoreResult::Operation::RemoveWords:
        return StoreMessageText::tr("Could not remove the words from the vocabulary %1");
    case StoreResult::Operation::StoreTranslation:
        return StoreMessageText::tr("Could not store the translation in the vocabulary %1");
    case StoreResult::Operation::RecordDocument:
        return StoreMessageText::tr("Could not record the document in the vocabulary %1");
    }
    // General wording for an operation that has no case above.
    return StoreMessageText::tr("Could not change the vocabulary %1");
}

// Shared by the plain damage message and the three that name what is missing, so all four begin
// alike. It has no closing full stop because a reason in brackets may follow, and its %1 is left
// for the caller to fill with the path.
QString Damaged()
{
    return StoreMessageText::tr("The vocabulary %1 is damaged; it was left as it is. Restore it from a backup, or move "
                                "it aside to start a new one");
}

// The sentence without SQLite's reason; empty for a result without parts.
std::string Sentence(const StoreResult& r)
{
    // The meaning of the result's subject changes with the problem: a table's name, a language
    // code, a control character, the word whose translation failed, an unknown status or the place
    // of a backup. A case may use only the parts that its problem sets.
    const std::string& path = r.path;
    // Common frame of the four refusals to change the vocabulary: %1 takes the path and %2 a
    // reason that is translated on its own. Each of them thus ends by saying that nothing was
    // changed.
    const QString cannotChange = StoreMessageText::tr("The vocabulary %1 cannot be changed: %2; nothing was changed");
    switch (r.problem) {
    case Problem::None: return {};
    case Problem::NotOpen: return Fill(StoreMessageText::tr("No vocabulary is open"));
    case Problem::IsAFolder:
        return Fill(StoreMessageText::tr("Could not open the vocabulary %1 (it is a folder)"), {path});
    case Problem::NotAFile:
        return Fill(StoreMessageText::tr("Could not open the vocabulary %1 (it is not a file)"), {path});
    case Problem::CannotCreateFolder:
        return Fill(StoreMessageText::tr("Could not create the folder of the vocabulary %1"), {path});
    case Problem::CannotOpen: return Fill(StoreMessageText::tr("Could not open the vocabulary %1"), {path});
    case Problem::InUse:
        return Fill(StoreMessageText::tr("The vocabulary %1 is in use by another program; try again when it is done"),
                    {path});
    case Problem::WaitStopped:
        return Fill(StoreMessageText::tr(
                        "Stopped waiting for the vocabulary %1, which another program is using; nothing was changed"),
                    {path});
    case Problem::WriteProtected: return Fill(StoreMessageText::tr("The vocabulary %1 is write-protected"), {path});
    // Works in two steps: the operation selects the template, then the path fills it. The system's
    // reason is not added here but by Describe.
    case Problem::OperationFailed: return Fill(OperationFailed(r.operation), {path});
    case Problem::Damaged: return Fill(Damaged(), {path});
    case Problem::NoFormatNumber:
        // The inner calls complete the damage sentence and the reason separately, and the outer
        // one sets the second in brackets after the first. As the brackets are used up here, the
        // problem must also be listed in DetailIsInSentence.
        return Fill(StoreMessageText::tr("%1 (%2)"),
                    {Fill(Damaged(), {path}), Fill(StoreMessageText::tr("it has no format number"))});
    case Problem::MissingTable:
        return Fill(StoreMessageText::tr("%1 (%2)"),
                    {Fill(Damaged(), {path}), Fill(StoreMessageText::tr("the table %1 is missing"), {r.subject})});
    case Problem::MissingColumn:
        // With subject "words" and column "status" the bracket reads "(the table words has no
        // column status)".
        return Fill(StoreMessageText::tr("%1 (%2)"),
                    {Fill(Damaged(), {path}),
                     Fill(StoreMessageText::tr("the table %1 has no column %2"), {r.subject, r.column})});
    case Problem::NotAVocabulary:
        return Fill(StoreMessageText::tr("The file %1 is not a Lexivore vocabulary; it was left as it is"), {path});
    case Problem::OtherProgramsStore:
        return Fill(StoreMessageText::tr("The file %1 is not a Lexivore vocabulary (it is another program's database); "
                                         "it was left as it is"),
                    {path});
    case Problem::NewerVersion:
        // The file's format comes before the one this program knows: version 7 and knownVersion 5
        // give "format 7; this version knows format 5". std::to_string writes plain digits without
        // grouping.
        return Fill(
            StoreMessageText::tr("The vocabulary %1 was written by a newer version of Lexivore (format %2; this "
                                 "version knows format %3). It is opened read-only: update Lexivore to change "
                                 "it"),
            {path, std::to_string(r.version), std::to_string(r.knownVersion)});
    case Problem::OpenedForReading:
        return Fill(cannotChange, {path, Fill(StoreMessageText::tr("it was opened for reading only"))});
    case Problem::ChangeWriteProtected:
        return Fill(cannotChange, {path, Fill(StoreMessageText::tr("the file is write-protected"))});
    case Problem::ChangeFolderReadOnly:
        return Fill(cannotChange, {path, Fill(StoreMessageText::tr("its folder is write-protected"))});
    case Problem::ChangeNewerVersion:
        return Fill(cannotChange, {path, Fill(StoreMessageText::tr("it was written by a newer version of Lexivore"))});
    case Problem::BadLanguage:
        return Fill(StoreMessageText::tr("\"%1\" is not a language code (two letters, such as en or es)"), {r.subject});
    case Problem::WordNotText: return Fill(StoreMessageText::tr("a word is not UTF-8 text; nothing was changed"));
    case Problem::EmptyWord: return Fill(StoreMessageText::tr("an empty word cannot be stored; nothing was changed"));
    case Problem::WordTooLong:
        //: %1 is the most characters a word may have, such as 256.
        return Fill(StoreMessageText::tr("a word is longer than %1 characters; nothing was changed"),
                    {MessageText::Number(r.limit)});
    case Problem::WordHasControl:
        //: %1 names the character, such as U+0000.
        return Fill(StoreMessageText::tr("a word holds the control character %1; nothing was changed"), {r.subject});
    case Problem::TranslationNotText:
        return Fill(StoreMessageText::tr("the translation of \"%1\" is not UTF-8 text; nothing was changed"),
                    {r.subject});
    case Problem::DocumentUnnamed: return Fill(StoreMessageText::tr("the document needs a name in UTF-8 text"));
    case Problem::LineNotText:
        return Fill(StoreMessageText::tr("%1, line %2: not UTF-8 text; nothing was imported"),
                    {path, std::to_string(r.line)});
    case Problem::LineWithoutWord:
        return Fill(StoreMessageText::tr("%1, line %2: the word is missing; nothing was imported"),
                    {path, std::to_string(r.line)});
    case Problem::LineUnknownStatus:
        return Fill(StoreMessageText::tr("%1, line %2: unknown status \"%3\" (use new, learning, known or ignored); "
                                         "nothing was imported"),
                    {path, std::to_string(r.line), r.subject});
    case Problem::LineTooLong:
        return Fill(StoreMessageText::tr("%1, line %2: the line is longer than %3 characters; nothing was imported"),
                    {path, std::to_string(r.line), MessageText::Number(r.limit)});
    case Problem::LineWordTooLong:
        return Fill(StoreMessageText::tr("%1, line %2: the word is longer than %3 characters; nothing was imported"),
                    {path, std::to_string(r.line), MessageText::Number(r.limit)});
    case Problem::LineWordHasControl:
        return Fill(StoreMessageText::tr("%1, line %2: the word holds the control character %3; nothing was imported"),
                    {path, std::to_string(r.line), r.subject});
    case Problem::BackupFailed:
        // Two places are named: the path is the vocabulary to be copied, the subject is where the
        // backup was to go.
        return Fill(StoreMessageText::tr("Could not make a backup of the vocabulary %1 in %2; nothing was changed"),
                    {path, r.subject});
    }
    // Only a value outside the cases gets here; like None, it returns an empty string, which sends
    // Describe to the result's own text.
    return {};
}

// The problems whose detail is our own finding, already said in the sentence.
bool DetailIsInSentence(Problem problem)
{
    // These sentences already end in a bracket with the finding, so adding the detail would say it
    // twice, as in "(it is a folder) (...)". A problem not listed here gets its detail appended
    // whenever there is one.
    return problem == Problem::IsAFolder || problem == Problem::NotAFile || problem == Problem::NoFormatNumber ||
           problem == Problem::MissingTable || problem == Problem::MissingColumn;
}

} // namespace

std::string Describe(const StoreResult& result)
{
    std::string sentence = Sentence(result);
    // This test has to come before the detail is looked at, or a result without a sentence would
    // become a bare bracket with nothing in front of it.
    if (sentence.empty())
        return result.Describe();
    if (result.detail.empty() || DetailIsInSentence(result.problem))
        return sentence;
    // With the detail "disk I/O error", a failed StoreWords on "/tmp/v.db" reads "Could not store
    // the words in the vocabulary /tmp/v.db (disk I/O error)". The detail is inserted as it came
    // and is not translated here.
    return Fill(StoreMessageText::tr("%1 (%2)"), {sentence, result.detail});
}

} // namespace StoreMessages
