/*
 * Turns the grid's rows into an Anki deck and writes it to a file the user chooses. ExportToAnki
 * counts the ticks, runs the dialog, asks for a path and checks its ending, and only then calls
 * MakeDeck. MakeDeck makes a candidate note for each word row, lets SelectAnkiNotes cut them down,
 * and adds sentences to the notes that remain. Both methods fetch the grid through m_rows and
 * start at row 1. A cancel, an empty result or a failed write returns before the remembered folder
 * changes.
 */
#include "ui/AnkiExportCommands.h"

#include "core/WordDataList.h"
#include "core/WordRows.h"
#include "export/AnkiSelection.h"
#include "export/FolderOfPath.h"
#include "platform/AppPaths.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/SettingsExportOptions.h"
#include "ui/CAnkiExportDlg.h"
#include "ui/CLexivoreDoc.h"
#include "ui/FileMessages.h"
#include "ui/VocabularyCommands.h"
#include "vocab/ContextSentences.h"
#include "vocab/WordText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ctime>

AnkiExportCommands::AnkiExportCommands(CLexivoreDoc& document, AppSettings& settings, VocabularyCommands& vocabulary,
                                       QWidget* window, std::function<const WordRows&()> rows, QObject* parent)
    : QObject(parent), m_document(document), m_settings(settings), m_vocabulary(vocabulary), m_window(window),
      m_rows(std::move(rows))
{
}

namespace {

// "Emma.cool" -> "Emma": how the document is named on the cards and the deck.
QString DocumentName(const CLexivoreDoc& document)
{
    QString name = document.GetTitle();
    // The 5 characters chopped are the length of ".cool". The test ignores case, so "Emma.COOL"
    // also becomes "Emma"; a title without the ending stays whole.
    if (name.endsWith(QStringLiteral(".cool"), Qt::CaseInsensitive))
        name.chop(5);
    return name;
}

} // namespace

AnkiDeck AnkiExportCommands::MakeDeck(bool tickedOnly, const std::vector<WordStatus>& statuses,
                                      const QString& deckName) const
{
    const WordRows& rows = m_rows();
    const std::string source = DocumentName(m_document).toStdString();
    std::vector<AnkiNote> candidates;
    std::vector<bool> ticks;
    candidates.reserve(static_cast<std::size_t>(rows.GetRowCount()));
    // Row 0 gives no note, so a grid of 4 rows yields 3 candidates. candidates and ticks must grow
    // together: index i in both stands for row i + 1.
    for (int row = 1; row < rows.GetRowCount(); ++row) {
        AnkiNote note;
        note.word = rows.GetWord(row);
        note.key = WordText::Key(note.word);
        // The grid's translation: the document's own, or what the
        // vocabulary filled in for it.
        note.translation = rows.GetTranslation(row);
        note.count = rows.GetCount(row);
        // A word the vocabulary has no status for counts as New, so it is exported whenever New is
        // among the chosen statuses.
        note.status = StatusName(m_vocabulary.StatusOf(note.word).value_or(WordStatus::New));
        note.source = source;
        candidates.push_back(std::move(note));
        ticks.push_back(rows.GetCheck(row));
    }
    AnkiSelection selection;
    selection.tickedOnly = tickedOnly;
    // Cleared first, so that only the caller's statuses count, whatever a fresh AnkiSelection
    // starts with.
    selection.statuses.clear();
    for (WordStatus status : statuses)
        selection.statuses.emplace_back(StatusName(status));
    // vector<bool> has no contiguous storage for a span.
    const std::unique_ptr<bool[]> ticked(new bool[ticks.size() + 1]);
    // The array has one element more than ticks, so it is never of length zero. The span passed on
    // below takes ticks.size() and leaves the unset spare element out.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticked[i] = ticks[i];

    AnkiDeck deck;
    std::string language = m_vocabulary.LanguageCode();
    // "und" is the standard language code for an undetermined language.
    deck.language = language.empty() ? std::string("und") : language;
    deck.name = deckName.toStdString();
    deck.modified = std::time(nullptr);
    deck.includeTranslation = m_settings.IsFlagSet(AppSettings::kFlagIncludeTranslation);
    deck.notes = SelectAnkiNotes(candidates, std::span<const bool>(ticked.get(), ticks.size()), selection,
                                 ExportOptionsFromSettings(m_settings));

    // Looked up after the selection, so only the notes that were kept need a sentence. words
    // follows the order of deck.notes because the results are matched back by index.
    std::vector<std::string> words;
    words.reserve(deck.notes.size());
    for (const AnkiNote& note : deck.notes)
        words.push_back(note.word);
    const std::vector<std::string> sentences =
        ContextSentences::FirstSentencesHtml(m_document.List().Sample().m_sentences.Strings(), words);
    // Sentence i belongs to note i. Stopping at the shorter of the two lists keeps both accesses
    // in range.
    for (std::size_t i = 0; i < deck.notes.size() && i < sentences.size(); ++i)
        deck.notes[i].sentenceHtml = sentences[i];
    return deck;
}

void AnkiExportCommands::ExportToAnki()
{
    const WordRows& rows = m_rows();
    // A count of 1 is row 0 alone, with no word to export.
    if (rows.GetRowCount() < 2) {
        PromptService::Current().Message(m_window, tr("There are no words to export: paste or import a text first."),
                                         PromptService::Buttons::Ok, PromptService::Icon::Information);
        return;
    }
    // The dialog offers the ticked words only when this count is above zero, and then preselects
    // them.
    int ticked = 0;
    for (int row = 1; row < rows.GetRowCount(); ++row)
        ticked += rows.GetCheck(row) ? 1 : 0;

    CAnkiExportDlg dialog(ticked, DocumentName(m_document), m_window);
    if (PromptService::Current().RunModal(dialog) != QDialog::Accepted)
        return;

    const QDir folder(m_settings.m_lastExportDir.empty() ? DocumentsFolder()
                                                         : QString::fromStdString(m_settings.m_lastExportDir));
    // Replacing a deck the learner keeps elsewhere loses it: the dialog asks.
    const QString path = PromptService::Current().SaveFileName(
        m_window, tr("Export to Anki"), folder.filePath(dialog.DeckName() + QStringLiteral(".apkg")),
        tr("Anki deck packages (*.apkg);;Anki text import (*.txt)"), QStringLiteral("apkg"), true);
    if (path.isEmpty())
        return;
    // Lower-cased, so "Emma.APKG" is accepted. Only the part after the last dot counts:
    // "Emma.txt.zip" gives "zip" and is turned away.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QStringLiteral("apkg") && suffix != QStringLiteral("txt")) {
        PromptService::Current().Message(
            m_window,
            tr("Anki takes a deck package (.apkg) or a text file (.txt). Give the file one of these endings."),
            PromptService::Buttons::Ok);
        return;
    }

    // The dialog has closed, but the object lives until the end of this method, so its answers can
    // still be read.
    const AnkiDeck deck = MakeDeck(dialog.TickedOnly(), dialog.Statuses(), dialog.DeckName());
    if (deck.notes.empty()) {
        PromptService::Current().Message(
            m_window,
            dialog.TickedOnly() ? tr("None of the ticked words is within the export limits; no deck was written.")
                                : tr("No word has the chosen status within the export limits; no deck was written."),
            PromptService::Buttons::Ok, PromptService::Icon::Information);
        return;
    }
    // The writers get the path in the encoding Qt uses for file names, while the remembered folder
    // below is kept as UTF-8 and read back with fromStdString.
    const std::string target = QFile::encodeName(path).toStdString();
    // The ending was checked above, so whatever is not "apkg" here is "txt".
    const FileResult result =
        suffix == QStringLiteral("apkg") ? WriteAnkiPackage(target, deck) : WriteAnkiText(target, deck);
    if (!result.ok()) {
        ShowFileFailure(m_window, result, FileTask::WriteFile);
        return;
    }
    // Remembered only after a successful write, so a failed export leaves the earlier folder in
    // place.
    m_settings.m_lastExportDir = GetFolderOfPath(path.toStdString());
    // The path is filled in last, so a "%1" within a file name is not taken for a placeholder.
    emit statusMessage(deck.notes.size() == 1 ? tr("1 card written to %1").arg(path)
                                              : tr("%1 cards written to %2").arg(deck.notes.size()).arg(path));
}
