// Export to Anki from the program: the dialog driven by keys and clicks, the
// save dialog, and the deck read back by Python's zipfile and sqlite3 as an
// independent reader of the package (notes, fields, tags, deck, note type),
// the text form's header lines, and the same note ids on a second export.
#include "VocabularyViewFixture.h"
#include "ui/CAnkiExportDlg.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The package as Python reads it: the notes (id, guid, fields, tags), the
// decks' and the note types' names, and the entries of the zip.
QJsonObject ReadPackage(const QString& path)
{
    // sqlite3 opens files, not zip entries, so the collection is unpacked to a folder first. In a
    // note's row the fields are joined by the character 0x1F and the tags by spaces. Sorting by id
    // gives two exports of the same words the same order, which the comparison by index in the
    // first test needs.
    const QString script = QStringLiteral(R"(
import json, os, sqlite3, sys, tempfile, zipfile
z = zipfile.ZipFile(sys.argv[1])
folder = tempfile.mkdtemp()
z.extract("collection.anki2", folder)
db = sqlite3.connect(os.path.join(folder, "collection.anki2"))
models, decks = db.execute("select models, decks from col").fetchone()
notes = [{"id": i, "guid": g, "fields": f.split("\x1f"), "tags": t.split()}
         for i, g, f, t in db.execute("select id, guid, flds, tags from notes order by id")]
cards = db.execute("select count(*) from cards").fetchone()[0]
print(json.dumps({"entries": z.namelist(), "notes": notes, "cards": cards,
                  "decks": sorted(d["name"] for d in json.loads(decks).values()),
                  "models": [m["name"] for m in json.loads(models).values()],
                  "fieldNames": [f["name"] for m in json.loads(models).values() for f in m["flds"]]}))
)");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, path});
    // A script that fails, cannot start or runs over 30 seconds gives an empty object, which the
    // first test checks for before it looks at the contents.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// waitForFinished also returns false when the program could not be started, so a missing
// interpreter simply answers false.
bool HavePython()
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("--version")});
    return python.waitForFinished(10000) && python.exitCode() == 0;
}

class AnkiExportTest : public VocabularyViewFixture {
protected:
    // The statuses are seeded before Show, so they are in the file when the view opens on it. The
    // translation is set on the document's list behind the view's back, hence the refresh. Words
    // of the text that are not seeded, such as "sun", count as new.
    void ShowFoxes()
    {
        Seed({"the", "fox"}, WordStatus::Known);
        Seed({"dog", "lazy"}, WordStatus::Learning);
        Show();
        Paste(kFoxText);
        m_document.List().SetTranslation("dog", "cane");
        m_view->RefreshGrid();
    }
    // Clicks the band's Anki button; the dialog is handed to answer.
    void ExportWith(const std::function<void(CAnkiExportDlg&)>& answer, const QString& file)
    {
        // Handler and file name must be queued before the click, because the dialog runs inside
        // it. An answer that does not end the dialog leaves its result at Rejected.
        m_prompts.QueueDialog([answer](QDialog& d) {
            auto& dialog = static_cast<CAnkiExportDlg&>(d);
            answer(dialog);
            return dialog.result();
        });
        if (!file.isEmpty())
            m_prompts.QueueFileName(file);
        auto* button = m_view->findChild<QPushButton*>("ankiButton");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void ClickOk(CAnkiExportDlg& dialog) { QTest::mouseClick(dialog.m_okButton, Qt::LeftButton); }
};

TEST_F(AnkiExportTest, TheDefaultDeckHoldsTheWordsStillToLearnAndAnIndependentReaderReadsIt)
{
    if (!HavePython())
        GTEST_SKIP() << "python3 is missing";
    ShowFoxes();
    const QString path = m_dir.filePath("foxes.apkg");
    bool defaults = false;
    ExportWith(
        [&defaults](CAnkiExportDlg& dialog) {
            // Nothing is ticked in the grid yet, so the choice of ticked words is disabled.
            defaults = dialog.m_byStatus->isChecked() && !dialog.m_tickedOnly->isEnabled() &&
                       dialog.m_statusChecks[0]->isChecked() && dialog.m_statusChecks[1]->isChecked() &&
                       !dialog.m_statusChecks[2]->isChecked() && !dialog.m_statusChecks[3]->isChecked();
            dialog.m_deckEdit->setText(QStringLiteral("Fox words"));
            ClickOk(dialog);
        },
        path);
    EXPECT_TRUE(defaults) << "new and learning, by status";
    EXPECT_TRUE(m_prompts.m_dialogs.last().startsWith("save: Anki deck packages (*.apkg);;Anki text import (*.txt)"));
    // The prompt record ends with the proposed path, so this shows that the deck's name becomes
    // the file's name.
    EXPECT_TRUE(m_prompts.m_dialogs.last().endsWith("Fox words.apkg"));

    const QJsonObject deck = ReadPackage(path);
    ASSERT_FALSE(deck.isEmpty());
    EXPECT_EQ(deck["entries"].toArray().toVariantList(), (QVariantList{"collection.anki2", "media"}));
    EXPECT_TRUE(deck["decks"].toArray().contains(QStringLiteral("Fox words")));
    EXPECT_EQ(deck["models"].toArray().toVariantList(), QVariantList{"Lexivore word"});
    EXPECT_EQ(deck["fieldNames"].toArray().toVariantList(),
              (QVariantList{"Word", "Translation", "Sentence", "Source", "Count"}));

    // Every new or learning word of the grid, none of the known ones.
    std::map<QString, QJsonObject> notes;
    // Keyed by word, a word exported twice would fall into one entry; the card count is compared
    // separately for that reason.
    for (const QJsonValue& note : deck["notes"].toArray())
        notes[note["fields"][0].toString()] = note.toObject();
    int expected = 0;
    // Row 0 is the header. The expected number is counted from the grid, not written down, so it
    // follows the text and the seeded statuses.
    for (int row = 1; row < Grid().GetRowCount(); ++row) {
        const QString status = StatusCell(Grid().Rows().GetWord(row));
        expected += status == "new" || status == "learning";
    }
    EXPECT_EQ(static_cast<int>(notes.size()), expected);
    EXPECT_EQ(deck["cards"].toInt(), expected);
    EXPECT_EQ(notes.count("fox"), 0u);
    ASSERT_EQ(notes.count("dog"), 1u);
    // Fields come in the order checked above: word, translation, sentence, source, count. "dog"
    // stands in four sentences of the text, hence the count "4", and the first of them is the
    // example, with the word in bold.
    const QJsonArray dog = notes["dog"]["fields"].toArray();
    EXPECT_EQ(dog[1].toString(), "cane");
    EXPECT_EQ(dog[2].toString(), "The quick brown fox jumps over the lazy <b>dog</b>.");
    EXPECT_EQ(dog[3].toString(), "Untitled");
    EXPECT_EQ(dog[4].toString(), "4");
    EXPECT_EQ(notes["dog"]["tags"].toArray().toVariantList(), (QVariantList{"en", "learning"}));
    EXPECT_EQ(notes["sun"]["tags"].toArray().toVariantList(), (QVariantList{"en", "new"}));
    EXPECT_TRUE(m_prompts.m_messages.isEmpty()) << m_prompts.m_messages.join(" | ").toStdString();

    // The same words again: the same notes, so Anki updates them.
    const QString again = m_dir.filePath("again.apkg");
    ExportWith([](CAnkiExportDlg& dialog) { ClickOk(dialog); }, again);
    const QJsonObject second = ReadPackage(again);
    ASSERT_EQ(second["notes"].toArray().size(), deck["notes"].toArray().size());
    // Comparing by index is sound because both lists are sorted by id and the sizes were found
    // equal.
    for (qsizetype i = 0; i < second["notes"].toArray().size(); ++i) {
        EXPECT_EQ(second["notes"][i]["id"], deck["notes"][i]["id"]);
        EXPECT_EQ(second["notes"][i]["guid"], deck["notes"][i]["guid"]);
    }
}

TEST_F(AnkiExportTest, TheTickedWordsChosenByKeyboardGoToTheTextForm)
{
    ShowFoxes();
    // These are ticked before the export, since the choice of ticked words was disabled without
    // any.
    for (const char* word : {"fox", "sun", "brown"})
        ClickTick(word);
    const QString path = m_dir.filePath("ticked.txt");
    ExportWith(
        [](CAnkiExportDlg& dialog) {
            // The scripted service hands the dialog over without showing it, but shortcuts and
            // focus need a visible window.
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            EXPECT_TRUE(dialog.m_tickedOnly->isEnabled());
            // Alt+T picks the ticked words; the status boxes give way.
            QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
            EXPECT_TRUE(dialog.m_tickedOnly->isChecked());
            EXPECT_FALSE(dialog.m_statusChecks[0]->isEnabled());
            QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
            EXPECT_TRUE(dialog.m_deckEdit->hasFocus());
            // Typing then replaces the name already in the field instead of adding to it.
            dialog.m_deckEdit->selectAll();
            QTest::keyClicks(dialog.m_deckEdit, QStringLiteral("Three words"));
            // Return must accept the dialog by itself: without that no file is written and opening
            // it below fails.
            QTest::keyClick(dialog.m_deckEdit, Qt::Key_Return);
        },
        path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "#separator:tab");
    EXPECT_EQ(lines[1], "#html:true");
    EXPECT_TRUE(lines.contains("#deck:Three words"));
    QStringList words;
    // Lines starting with "#" are headers; in the others the word is the part before the first
    // tab.
    for (const QString& line : lines)
        if (!line.startsWith(QLatin1Char('#')))
            words << line.section(QLatin1Char('\t'), 0, 0);
    words.sort();
    // The ticked words whatever their status: "fox" is known.
    EXPECT_EQ(words, (QStringList{"brown", "fox", "sun"}));
}

TEST_F(AnkiExportTest, ADialogWithoutAnyStatusOrADeckOfNoKnownKindWritesNothing)
{
    ShowFoxes();
    bool refused = false;
    ExportWith(
        [this, &refused](CAnkiExportDlg& dialog) {
            // With every status off, OK must bring up one message and leave the dialog open.
            // Turning one status on lets the second OK through to the save dialog.
            for (QCheckBox* check : dialog.m_statusChecks)
                check->setChecked(false);
            ClickOk(dialog);
            refused = dialog.result() != QDialog::Accepted && m_prompts.m_messages.size() == 1;
            dialog.m_statusChecks[2]->setChecked(true);
            ClickOk(dialog);
        },
        m_dir.filePath("words.csv"));
    EXPECT_TRUE(refused) << "no status chosen: the dialog says so and stays";
    ASSERT_EQ(m_prompts.m_messages.size(), 2);
    // The scripted save dialog adds a suffix only to a name without one, so "words.csv" arrives
    // unchanged, and the second message names a kind that can be written.
    EXPECT_TRUE(m_prompts.m_messages[1].contains(".apkg")) << m_prompts.m_messages[1].toStdString();
    EXPECT_FALSE(QFile::exists(m_dir.filePath("words.csv")));
}

} // namespace
