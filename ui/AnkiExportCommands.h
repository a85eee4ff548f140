#pragma once

#include "export/AnkiDeck.h"
#include "vocab/WordStatus.h"

#include <QObject>

#include <functional>
#include <vector>

class AppSettings;
class CLexivoreDoc;
class QWidget;
class VocabularyCommands;
class WordRows;

// "Export to Anki": which words (CAnkiExportDlg), where (a save dialog for a
// deck package .apkg or Anki's text import .txt), and the deck itself: one
// note per word with its translation, its first sentence in the text, the
// document and the count, tagged with the language and the word's status.
class AnkiExportCommands : public QObject {
    Q_OBJECT
public:
    // rows gives the grid's rows at the moment of the export, in their order.
    AnkiExportCommands(CLexivoreDoc& document, AppSettings& settings, VocabularyCommands& vocabulary, QWidget* window,
                       std::function<const WordRows&()> rows, QObject* parent = nullptr);

    void ExportToAnki();

    // The deck of the chosen rows as it is written: everything but the
    // dialogs, for the command and its tests.
    AnkiDeck MakeDeck(bool tickedOnly, const std::vector<WordStatus>& statuses, const QString& deckName) const;

signals:
    void statusMessage(const QString& text);

private:
    CLexivoreDoc& m_document;
    AppSettings& m_settings;
    VocabularyCommands& m_vocabulary;
    QWidget* m_window;
    std::function<const WordRows&()> m_rows;
};
