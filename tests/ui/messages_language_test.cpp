/*
 * Checks that failure messages for the vocabulary store and for files come out in the interface
 * language. Each test builds a failed result by hand, turns it into text with or without the
 * Spanish catalogue installed, and looks for the parts that must be translated and those that must
 * stay as they were.
 */
#include "ui/FileMessages.h"
#include "ui/VocabularyMessages.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Carries the English text as well as the problem and the path, the parts from which a message can
// be worded in another language.
StoreResult DamagedStore()
{
    StoreResult result = StoreResult::Error(StoreResult::Kind::Damaged, "The vocabulary /home/ana/v.db is damaged",
                                            "database disk image is malformed");
    result.problem = StoreResult::Problem::Damaged;
    result.path = "/home/ana/v.db";
    return result;
}

// A Spanish learner's box: all three paragraphs in the catalogue's words,
// the store's own reason left as SQLite gave it.
TEST(VocabularyMessagesTest, EveryParagraphIsInTheUsersLanguage)
{
    QTranslator spanish;
    ASSERT_TRUE(spanish.load(QStringLiteral(LEXIVORE_BINARY_DIR "/share/lexivore/translations/lexivore_es.qm")));
    QCoreApplication::installTranslator(&spanish);
    const QString text = StoreFailureMessage(DamagedStore(), StoreTask::Open);
    // The text is already made, so the catalogue can go before any check ends the test early.
    QCoreApplication::removeTranslator(&spanish);

    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    // Stops here on a wrong count, since the lines below index the paragraphs.
    ASSERT_EQ(paragraphs.size(), 3) << text.toStdString();
    EXPECT_FALSE(paragraphs[0].contains(QStringLiteral("vocabulary"))) << text.toStdString();
    EXPECT_TRUE(paragraphs[2].startsWith(QStringLiteral("El vocabulario /home/ana/v.db está dañado")))
        << text.toStdString();
    EXPECT_TRUE(paragraphs[2].endsWith(QStringLiteral("(database disk image is malformed)"))) << text.toStdString();
}

// The kind of damage in brackets is the user's too, not the archive's English.
TEST(FileMessagesTest, TheKindOfDamageIsInTheUsersLanguage)
{
    FileResult damaged = FileResult::Failure(FileResult::Status::Damaged, "/home/ana/libro.cool");
    damaged.archiveError = ArchiveErrorKind::TrailingBytes;
    // The English text comes first: it proves that "trailing bytes" would appear, so its absence
    // below is due to the translation.
    EXPECT_EQ(FileFailureMessage(damaged, FileTask::OpenDocument).toStdString(),
              "Unexpected file format in /home/ana/libro.cool (trailing bytes)");
    QTranslator spanish;
    ASSERT_TRUE(spanish.load(QStringLiteral(LEXIVORE_BINARY_DIR "/share/lexivore/translations/lexivore_es.qm")));
    QCoreApplication::installTranslator(&spanish);
    const QString text = FileFailureMessage(damaged, FileTask::OpenDocument);
    QCoreApplication::removeTranslator(&spanish);
    EXPECT_FALSE(text.contains(QStringLiteral("trailing bytes"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("/home/ana/libro.cool"))) << text.toStdString();
}

TEST(VocabularyMessagesTest, EnglishWithoutACatalogue)
{
    const QStringList paragraphs = StoreFailureMessage(DamagedStore(), StoreTask::Open).split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_TRUE(
        paragraphs[2].startsWith(QStringLiteral("The vocabulary /home/ana/v.db is damaged; it was left as it is")))
        << paragraphs[2].toStdString();
}

} // namespace
