// The language of a text belongs to the text: found when it comes in, shown
// beside the statistics, restored with a saved document whatever the From
// setting says meanwhile, and never a reason to record words under a language
// they evidently are not in. The texts are real ones from Debian's
// fortunes-es and fortunes-ru; the vocabulary is read back by the real
// lexivore-cli.
#include "../cli/CliProcess.h"
#include "AppFixture.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "settings/ProductIdentity.h"
#include "ui/CLanguageCombo.h"
#include "ui/CWordGridCtrl.h"
#include "ui/DocumentLanguage.h"
#include "ui/StatusLabels.h"
#include "ui/VocabularyCommands.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// The first fortunes of a file, up to about characters long.
QString Fortunes(const char* path, int characters = 3000)
{
    const QString text = QString::fromUtf8(ReadBytes(QString::fromLatin1(path)));
    return text.left(characters).replace(QLatin1Char('%'), QLatin1Char('\n'));
}

const char* const kSpanish = "/usr/share/games/fortunes/es/asimov.fortunes.u8";
const char* const kRussian = "/usr/share/games/fortunes/ru/2001.03.u8";

class TextLanguageTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const char* path : {kSpanish, kRussian})
            if (ReadBytes(QString::fromLatin1(path)).isEmpty())
                GTEST_SKIP() << path << " is missing (fortunes-es, fortunes-ru)";
        ASSERT_TRUE(Start());
        Frame().resize(1100, 760);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }

    CWordGridCtrl& Grid() { return *View().Grid(); }
    CLanguageCombo& From() { return *View().findChild<CLanguageCombo*>("fromList"); }
    QString Shown() { return View().findChild<QLabel*>("languageLabel")->text(); }
    std::string FromCode() { return m_app->m_languages.GetLanguage(m_app->m_settings.m_langFrom).m_code; }
    void ChooseFrom(const char* code)
    {
        From().SelectLanguage(m_app->m_languages.IndexOf(code));
        QCoreApplication::processEvents();
    }
    std::optional<WordStatus> StatusOf(const std::string& word)
    {
        const int row = Grid().Rows().FindWord(word);
        return row > 0 ? StatusLabels::FromRowStatus(Grid().Rows().GetStatus(row)) : std::nullopt;
    }
    // Ctrl+K on the word, found as the learner finds it.
    void MarkKnown(const std::string& word)
    {
        const int row = Grid().Rows().FindWord(word);
        ASSERT_GT(row, 0) << word;
        Grid().setFocus(Qt::TabFocusReason);
        Grid().GoToRow(row);
        QTest::keyClick(&Grid(), Qt::Key_K, Qt::ControlModifier);
    }
    // What the vocabulary holds for a language, as the command line lists it.
    std::string KnownList(const char* code)
    {
        const CliRun run =
            RunCli({QStringLiteral("known"), QStringLiteral("list"), QStringLiteral("--lang"),
                    QString::fromLatin1(code), QStringLiteral("--store"), View().Vocabulary().ConfiguredPath()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    }
};

TEST_F(TextLanguageTest, ASpanishDocumentComesBackSpanishWhateverTheSettingSays)
{
    ChooseFrom("en");
    Paste(Fortunes(kSpanish));
    ASSERT_GT(Grid().GetRowCount(), 100);
    EXPECT_EQ(FromCode(), "es") << "found from the text, not the setting";
    EXPECT_EQ(Shown().toStdString(), "Spanish (detected)");
    EXPECT_EQ(View().TextLanguage().Current().source, LanguageSource::Detected);
    MarkKnown("herejía");
    MarkKnown("público");
    EXPECT_EQ(StatusOf("herejía"), WordStatus::Known);
    ASSERT_TRUE(SaveAs(Path("asimov.cool")));

    // The learner turns to Russian texts meanwhile.
    ASSERT_TRUE(Frame().Controller().FileNew());
    EXPECT_EQ(Shown().toStdString(), "\u2014");
    ChooseFrom("ru");
    ASSERT_EQ(FromCode(), "ru");

    m_prompts.QueueFileName(Path("asimov.cool"));
    const QSignalSpy applied(&View().Vocabulary(), &VocabularyCommands::documentWordsChanged);
    ASSERT_TRUE(Frame().Controller().FileOpen());
    EXPECT_EQ(applied.count(), 1) << "the vocabulary is applied once, in the remembered language";
    EXPECT_EQ(FromCode(), "es");
    EXPECT_EQ(From().SelectedLanguage(), m_app->m_languages.IndexOf("es"));
    EXPECT_EQ(Shown().toStdString(), "Spanish (declared)") << "the vocabulary remembers it";
    EXPECT_EQ(StatusOf("herejía"), WordStatus::Known) << "its known words are known again";
    EXPECT_EQ(StatusOf("público"), WordStatus::Known);
    EXPECT_EQ(StatusOf("científica"), WordStatus::New);
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();
    // Saved again: the words are recorded where they belong.
    MarkKnown("científica");
    ASSERT_TRUE(Frame().Controller().FileSave());

    const std::string spanish = KnownList("es");
    for (const char* word : {"herejía", "público", "científica"})
        EXPECT_NE(spanish.find(word), std::string::npos) << word << " in\n" << spanish;
    EXPECT_EQ(KnownList("ru"), "") << "nothing under Russian";
}

// The learner says the Russian text is Spanish: before a word goes into the
// vocabulary under Spanish, the program asks, once; while it asks, the band
// already names the language asked about. A word marked after a No says why
// it is not kept and offers to keep it after all; the other way back is to
// pick the text's own language.
TEST_F(TextLanguageTest, WordsThatDoNotFitTheLanguageAreRecordedOnlyWhenTheLearnerSaysSo)
{
    using Answer = PromptService::Answer;
    struct Case {
        const char* name;
        const char* wrong;    // picked under From
        const char* shown;    // its name on the band
        Answer atPick;        // to "do not look like ... record them anyway?"
        Answer atMark;        // to the question a mark asks after a No; Ok: none asked
        const char* recordAs; // where the word ends up; nullptr: nowhere
    };
    for (const Case& c : {Case{"Yes", "it", "Italian", Answer::Yes, Answer::Ok, "it"},
                          Case{"No, then No", "es", "Spanish", Answer::No, Answer::No, nullptr},
                          Case{"No, then Yes", "fr", "French", Answer::No, Answer::Yes, "fr"},
                          Case{"No, then Russian", "pt", "Portuguese", Answer::No, Answer::No, "ru"}}) {
        SCOPED_TRACE(c.name);
        const bool russian = c.recordAs && std::string(c.recordAs) == "ru";
        ASSERT_TRUE(Frame().Controller().FileNew());
        m_prompts.m_messages.clear();
        Paste(Fortunes(kRussian));
        ASSERT_GT(Grid().GetRowCount(), 50);
        EXPECT_EQ(FromCode(), "ru");
        EXPECT_EQ(Shown().toStdString(), "Russian (detected)");
        EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << "the words fit their own language";

        const QString chosen = QStringLiteral("%1 (chosen)").arg(QLatin1String(c.shown));
        QStringList shownWhileAsked;
        m_prompts.m_whileShown = [&](const QString&) { shownWhileAsked.append(Shown()); };
        m_prompts.QueueAnswer(c.atPick);
        ChooseFrom(c.wrong);
        EXPECT_EQ(FromCode(), c.wrong);
        EXPECT_EQ(Shown().toStdString(), chosen.toStdString());
        ASSERT_EQ(m_prompts.m_messages.size(), 1);
        EXPECT_TRUE(m_prompts.m_messages[0].startsWith(
            QStringLiteral("The words of this text do not look like %1.").arg(QLatin1String(c.shown))))
            << m_prompts.m_messages[0].toStdString();
        EXPECT_EQ(shownWhileAsked.join(" | ").toStdString(), chosen.toStdString())
            << "never the old language beside the question";

        // The band's coverage says why it has nothing to show.
        const QString coverageTip = View().findChild<QLineEdit*>("coveredEdit")->toolTip();
        if (c.atPick == Answer::No)
            EXPECT_EQ(coverageTip, QStringLiteral("The words of this text are not kept in your vocabulary as %1 words: "
                                                  "pick the text's language under From")
                                       .arg(QLatin1String(c.shown)));
        else
            EXPECT_TRUE(coverageTip.startsWith(QStringLiteral("You know 0 of"))) << coverageTip.toStdString();

        const std::string word = Grid().Rows().GetWord(1);
        if (c.atMark != Answer::Ok)
            m_prompts.QueueAnswer(c.atMark);
        MarkKnown(word);
        if (c.atMark != Answer::Ok) {
            ASSERT_EQ(m_prompts.m_messages.size(), 2);
            const QString told = m_prompts.m_messages[1];
            EXPECT_TRUE(told.startsWith(QStringLiteral("The words of this text do not look like %1, so they are not "
                                                       "kept in your vocabulary.")
                                            .arg(QLatin1String(c.shown))))
                << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("pick the text's language under From"))) << told.toStdString();
            EXPECT_FALSE(told.contains(QStringLiteral("no language code"))) << told.toStdString();
        } else {
            EXPECT_EQ(m_prompts.m_messages.size(), 1) << m_prompts.m_messages.join(" | ").toStdString();
        }
        if (russian) {
            ChooseFrom("ru");
            EXPECT_EQ(Shown().toStdString(), "Russian (chosen)");
            MarkKnown(word);
            EXPECT_EQ(m_prompts.m_messages.size(), 2) << "Russian words fit Russian: nothing more to ask";
        }
        m_prompts.m_whileShown = nullptr;
        EXPECT_EQ(StatusOf(word), c.recordAs ? std::optional(WordStatus::Known) : std::nullopt)
            << "no status without a vocabulary";
        ASSERT_TRUE(SaveAs(Path(QStringLiteral("%1.cool").arg(QLatin1String(c.wrong)))));
        const std::string stored = KnownList(c.wrong);
        EXPECT_EQ(stored.find(word) != std::string::npos, c.recordAs && !russian) << stored;
        EXPECT_EQ(KnownList("ru").find(word) != std::string::npos, russian);
    }
}

// The learner's own From language stands for a text that cannot tell its
// language, comes back with File > New, and is the one saved: a language
// found for one document is that document's alone. A pick of the learner's
// is their own from then on.
TEST_F(TextLanguageTest, TheLearnersOwnFromLanguageOutlastsTheLanguagesFoundForDocuments)
{
    const auto saved = [this] { return m_store->GetRaw(kVersionString, "lang index From"); };
    const auto index = [this](const char* code) { return m_app->m_languages.IndexOf(code); };
    // File > New, the pasted text not kept, and the next text pasted.
    const auto next = [this](const QString& text) {
        m_prompts.QueueAnswer(PromptService::Answer::No);
        ASSERT_TRUE(Frame().Controller().FileNew());
        if (!text.isEmpty())
            Paste(text);
    };
    // Too few letters to tell: fewer than the detector needs.
    const QString shortText = QStringLiteral("Ana mira el mar. Ana mira el sol. Ana mira la luna. Ana mira el cielo. "
                                             "Ana mira el r\u00edo y la playa. Ana mira.");

    ChooseFrom("it");
    Paste(Fortunes(kSpanish));
    EXPECT_EQ(Shown().toStdString(), "Spanish (detected)");
    EXPECT_EQ(FromCode(), "es");
    next(shortText);
    EXPECT_EQ(Shown().toStdString(), "Italian (unsure)") << "the learner's own, not the last document's";
    EXPECT_EQ(FromCode(), "it");

    next(Fortunes(kRussian));
    EXPECT_EQ(FromCode(), "ru");
    m_app->ExitInstance();
    EXPECT_EQ(saved(), std::to_string(index("it"))) << "saved as the learner left it";
    next({});
    EXPECT_EQ(FromCode(), "it");
    EXPECT_EQ(From().SelectedLanguage(), index("it"));

    // Picked while a document is open, a language is the learner's own.
    Paste(Fortunes(kSpanish));
    ChooseFrom("pt");
    EXPECT_EQ(Shown().toStdString(), "Portuguese (chosen)");
    m_app->ExitInstance();
    EXPECT_EQ(saved(), std::to_string(index("pt")));
    next(shortText);
    EXPECT_EQ(Shown().toStdString(), "Portuguese (unsure)");
    EXPECT_TRUE(m_prompts.m_answers.isEmpty())
        << "each File > New asked about the pasted text: " << m_prompts.m_messages.join(" | ").toStdString();
}

// The From list by keyboard, as the learner uses it: whichever language the
// key reaches, the band names it as chosen, also while a question about it
// is up.
TEST_F(TextLanguageTest, APickByKeyboardIsShownAsChosen)
{
    Paste(Fortunes(kRussian));
    ASSERT_EQ(Shown().toStdString(), "Russian (detected)");
    QStringList shownWhileAsked;
    m_prompts.m_whileShown = [&](const QString&) { shownWhileAsked.append(Shown()); };
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        m_prompts.QueueAnswer(PromptService::Answer::No);
        shownWhileAsked.clear();
        From().setFocus(Qt::TabFocusReason);
        const int before = From().SelectedLanguage();
        QTest::keyClick(&From(), key);
        const int picked = From().SelectedLanguage();
        ASSERT_NE(picked, before);
        EXPECT_EQ(m_app->m_settings.m_langFrom, picked);
        const QString chosen = QStringLiteral("%1 (chosen)")
                                   .arg(QString::fromStdString(m_app->m_languages.GetLanguage(picked).m_displayName));
        EXPECT_EQ(Shown().toStdString(), chosen.toStdString());
        for (const QString& shown : shownWhileAsked)
            EXPECT_EQ(shown.toStdString(), chosen.toStdString());
        m_prompts.m_answers.clear();
    }
    m_prompts.m_whileShown = nullptr;
}

} // namespace
