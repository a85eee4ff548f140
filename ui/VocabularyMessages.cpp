/*
 * Builds a three-part message for a failed vocabulary operation. The kind of failure picks the
 * headline, and the task decides only where the kind says too little. The consequence depends on
 * both, and a result that is ok gives an empty string.
 */
#include "ui/VocabularyMessages.h"

#include <QCoreApplication>

namespace {

// Free functions have no tr() of their own, so the context is named here; translations are looked
// up under exactly this name.
QString Tr(const char* text)
{
    return QCoreApplication::translate("VocabularyMessages", text);
}

QString Headline(const StoreResult& result, StoreTask task)
{
    using Kind = StoreResult::Kind;
    switch (result.kind) {
    case Kind::Ok: return {};
    case Kind::CannotOpen: return Tr("The vocabulary file cannot be opened.");
    case Kind::NotAVocabulary: return Tr("This file is not a Lexivore vocabulary.");
    case Kind::Damaged: return Tr("The vocabulary file is damaged.");
    case Kind::NewerVersion: return Tr("The vocabulary file was written by a newer version of Lexivore.");
    case Kind::ReadOnly: return Tr("The vocabulary cannot be changed.");
    case Kind::Busy: return Tr("Another program is using the vocabulary.");
    case Kind::WriteFailed: return Tr("The change could not be written to the vocabulary.");
    case Kind::BadInput: return Tr("The vocabulary could not take these words.");
    // Failed names no cause, so the task picks the sentence below; Open and Read share one.
    case Kind::Failed: break;
    }
    return task == StoreTask::Change ? Tr("The vocabulary could not be changed.")
                                     : Tr("The vocabulary could not be read.");
}

// What it means for the learner: the file itself is never touched by a
// failure, and the program goes on without what it could not do.
QString Consequence(const StoreResult& result, StoreTask task)
{
    using Kind = StoreResult::Kind;
    // Tested before the task, since the Open text would say there is no vocabulary at all while
    // this one is still shown.
    if (result.kind == Kind::NewerVersion)
        return Tr("Lexivore shows what it holds but changes nothing in it. Update Lexivore to mark words again.");
    if (task == StoreTask::Open)
        return Tr("The file was left as it is. Lexivore works without a vocabulary until you choose another one "
                  "with Vocabulary > Vocabulary File.");
    // Open has returned by now, so a file that is busy while being opened gets the Open text.
    if (result.kind == Kind::Busy)
        return Tr("Nothing was changed. Try again in a moment.");
    if (task == StoreTask::Change)
        return Tr("Nothing was changed in the vocabulary.");
    return Tr("The words are shown without what the vocabulary knows of them.");
}

} // namespace

QString StoreFailureMessage(const StoreResult& result, StoreTask task)
{
    if (result.ok())
        return {};
    return Headline(result, task) + QStringLiteral("\n\n") + Consequence(result, task) + QStringLiteral("\n\n") +
           QString::fromStdString(result.Describe());
}
