#pragma once

#include "ui/ProgressFactory.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class CLexivoreDoc;
class DocumentLanguage;
class QWidget;

// The ways a text reaches the analysis: Paste, File > Import, a dropped file
// or text. Each shows the sample, applies the length rule and counts the
// words into the document; the view only refreshes when analysisFinished
// comes. View shows the sentences of the analysed text.
class SampleCommands : public QObject {
    Q_OBJECT
public:
    // canPaste says whether a text may come in now (only into an empty
    // document); progress opens the extraction's progress display.
    // language gives the ISO 639-1 code of the text's language (the From
    // language), which decides where elided words are cut.
    SampleCommands(CLexivoreDoc& document, QWidget* window, std::function<bool()> canPaste,
                   const ProgressFactory& progress, std::function<std::string()> language, QObject* parent = nullptr);

    void Paste();
    // UTF-8 text from the clipboard or a drop.
    void PasteText(const QString& text, std::size_t replacedCharacters = 0);
    // A book or text file of any format the import reads; false (after a
    // message) when it cannot be read or the user cancels.
    bool ImportFile(const QString& path);
    void ShowSentences();
    // The text's language is found, and made the From language, before each
    // analysis.
    void SetDocumentLanguage(DocumentLanguage* language) { m_documentLanguage = language; }

    // What the viewer shows of a freshly pasted sample: all of it below 5000
    // characters, else its first and last 2500 around a dotted separator.
    static std::string MakeSampleDisplayText(const std::string& sample);
    static constexpr std::size_t kShortenFrom = 5000;
    static constexpr std::size_t kShownEnd = 2500;

signals:
    // The document's words were counted (or the analysis ended without them).
    void analysisFinished();
    void statusMessage(const QString& text);

private:
    void PasteUtf8(std::string utf8, std::size_t replacedCharacters);
    // From the viewer on, for a sample already in the program's text form.
    // summary, when given, is what the status bar says of the sample instead
    // of the count of replaced characters (which it then tells itself).
    void PasteSample(std::string sample, std::size_t replacedCharacters, const QString& summary = QString(),
                     std::string_view declaredLanguage = {});

    CLexivoreDoc& m_document;
    QWidget* m_window;
    std::function<bool()> m_canPaste;
    DocumentLanguage* m_documentLanguage = nullptr;
    const ProgressFactory& m_progress;
    std::function<std::string()> m_language;
};
