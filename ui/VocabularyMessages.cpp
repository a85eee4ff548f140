#include "ui/VocabularyMessages.h"

#include "messages/StoreMessages.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the catalogues.
struct VocabularyMessageText {
    Q_DECLARE_TR_FUNCTIONS(VocabularyMessageText)
};

QString Headline(const StoreResult& result, StoreTask task)
{
    using Kind = StoreResult::Kind;
    switch (result.kind) {
    case Kind::Ok: return {};
    case Kind::CannotOpen: return VocabularyMessageText::tr("The vocabulary file cannot be opened.");
    case Kind::NotAVocabulary: return VocabularyMessageText::tr("This file is not a Lexivore vocabulary.");
    case Kind::Damaged: return VocabularyMessageText::tr("The vocabulary file is damaged.");
    case Kind::NewerVersion:
        return VocabularyMessageText::tr("The vocabulary file was written by a newer version of Lexivore.");
    case Kind::ReadOnly: return VocabularyMessageText::tr("The vocabulary cannot be changed.");
    case Kind::Busy: return VocabularyMessageText::tr("Another program is using the vocabulary.");
    case Kind::WriteFailed: return VocabularyMessageText::tr("The change could not be written to the vocabulary.");
    case Kind::BadInput: return VocabularyMessageText::tr("The vocabulary could not take these words.");
    case Kind::Failed: break;
    }
    return task == StoreTask::Change ? VocabularyMessageText::tr("The vocabulary could not be changed.")
                                     : VocabularyMessageText::tr("The vocabulary could not be read.");
}

// What it means for the learner: the file itself is never touched by a
// failure, and the program goes on without what it could not do.
QString Consequence(const StoreResult& result, StoreTask task)
{
    using Kind = StoreResult::Kind;
    if (result.kind == Kind::NewerVersion)
        return VocabularyMessageText::tr(
            "Lexivore shows what it holds but changes nothing in it. Update Lexivore to mark words again.");
    if (task == StoreTask::Open)
        return VocabularyMessageText::tr(
            "The file was left as it is. Lexivore works without a vocabulary until you choose another one "
            "with Vocabulary > Vocabulary File.");
    if (result.kind == Kind::Busy)
        return VocabularyMessageText::tr("Nothing was changed. Try again in a moment.");
    if (task == StoreTask::Change)
        return VocabularyMessageText::tr("Nothing was changed in the vocabulary.");
    return VocabularyMessageText::tr("The words are shown without what the vocabulary knows of them.");
}

} // namespace

QString StoreFailureMessage(const StoreResult& result, StoreTask task)
{
    if (result.ok())
        return {};
    return Headline(result, task) + QStringLiteral("\n\n") + Consequence(result, task) + QStringLiteral("\n\n") +
           QString::fromStdString(StoreMessages::Describe(result));
}
