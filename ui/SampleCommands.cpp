#include "ui/SampleCommands.h"

#include "archive/PhaseTimer.h"
#include "core/ProgressSink.h"
#include "core/SampleAnalysis.h"
#include "core/Unicode.h"
#include "platform/PromptService.h"
#include "ui/BookImportCommands.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CTextSampleDlg.h"
#include "ui/DocumentLanguage.h"
#include "ui/WideText.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

QString ToScreen(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

SampleCommands::SampleCommands(CLexivoreDoc& document, QWidget* window, std::function<bool()> canPaste,
                               const ProgressFactory& progress, std::function<std::string()> language, QObject* parent)
    : QObject(parent), m_document(document), m_window(window), m_canPaste(std::move(canPaste)), m_progress(progress),
      m_language(std::move(language))
{
}

std::string SampleCommands::MakeSampleDisplayText(const std::string& sample)
{
    // Counted in characters, so that an accented or Cyrillic text is cut
    // where an English one of the same length is, and never inside a
    // character.
    auto isStart = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    // Only as far as it takes to know that the text is to be shortened: a
    // book is not counted to its end.
    std::size_t characters = 0;
    std::size_t headEnd = sample.size();
    for (std::size_t i = 0; i < sample.size() && characters < kShortenFrom; ++i) {
        if (!isStart(sample[i]))
            continue;
        if (characters == kShownEnd)
            headEnd = i;
        ++characters;
    }
    if (characters < kShortenFrom)
        return sample;
    std::size_t tailStart = sample.size();
    for (std::size_t seen = 0; tailStart > 0 && seen < kShownEnd;) {
        --tailStart;
        if (isStart(sample[tailStart]))
            ++seen;
    }
    static const std::string separator =
        "\r\n\r\n .................     .................     .................\r\n\r\n";
    std::string shown;
    shown.reserve(headEnd + separator.size() + sample.size() - tailStart);
    shown.append(sample, 0, headEnd);
    shown += separator;
    shown.append(sample, tailStart);
    return shown;
}

void SampleCommands::Paste()
{
    if (!m_canPaste())
        return;
    // A clipboard without text gives an empty string, which the length test
    // then rejects like any other short sample. The clipboard's 16-bit copy
    // is let go at once: a whole book in it is twice the book's size.
    PhaseTimer clipboard("clipboard");
    QString text = QGuiApplication::clipboard()->text();
    clipboard.Stop();
    // The threads that will work on it start while it is converted.
    SampleAnalysis::PrepareThreadsFor(static_cast<std::size_t>(text.size()));
    PhaseTimer convert("to utf8");
    std::size_t replaced = 0;
    std::string utf8 = WideTextToUtf8(text, &replaced);
    text = QString();
    convert.Stop();
    PasteUtf8(std::move(utf8), replaced);
}

void SampleCommands::PasteText(const QString& text, std::size_t replacedCharacters)
{
    if (!m_canPaste())
        return;
    // Half a surrogate pair is no character; UTF-8 has U+FFFD in its place.
    std::size_t lone = 0;
    std::string utf8 = WideTextToUtf8(text, &lone);
    PasteUtf8(std::move(utf8), replacedCharacters + lone);
}

bool SampleCommands::ImportFile(const QString& path)
{
    if (!m_canPaste())
        return false;
    QString cancelled;
    std::optional<BookImportCommands::BookText> book =
        BookImportCommands::ReadBook(m_window, path, m_progress, &cancelled);
    if (!book) {
        if (!cancelled.isEmpty())
            emit statusMessage(cancelled);
        return false;
    }
    PasteSample(std::move(book->text), book->replaced, book->summary, book->declaredLanguage);
    return true;
}

void SampleCommands::PasteUtf8(std::string utf8, std::size_t replacedCharacters)
{
    PhaseTimer timer("prepare");
    const Unicode::Prepared prepared = Unicode::PrepareText(utf8);
    timer.Stop();
    PasteSample(std::move(utf8), replacedCharacters + prepared.replaced);
}

void SampleCommands::PasteSample(std::string sample, std::size_t replacedCharacters, const QString& summary,
                                 std::string_view declaredLanguage)
{
    if (m_documentLanguage)
        m_documentLanguage->FindFor(sample, declaredLanguage);
    m_document.List().Sample().m_text = std::move(sample);
    {
        const PhaseTimer timer("viewer");
        CTextSampleDlg viewer(m_window);
        viewer.SetText(ToScreen(MakeSampleDisplayText(m_document.List().Sample().m_text)));
        PromptService::Current().RunModal(viewer);
    }

    if (!summary.isEmpty())
        emit statusMessage(summary);
    else if (replacedCharacters == 1)
        emit statusMessage(tr("1 character could not be read and was replaced by \uFFFD"));
    else if (replacedCharacters > 1)
        emit statusMessage(tr("%1 characters could not be read and were replaced by \uFFFD").arg(replacedCharacters));

    std::unique_ptr<ProgressSink> progress = m_progress();
    const SampleAnalysis::Result result =
        SampleAnalysis::Analyse(m_document.List(), *progress, m_language ? m_language() : std::string());
    progress.reset();
    switch (result.outcome) {
    case SampleAnalysis::Outcome::TooShort:
        PromptService::Current().Message(
            m_window,
            tr("There are only %1 characters in this text sample.  \nSorry, text sample should contain more than %2 "
               "characters.")
                .arg(result.characters)
                .arg(SampleAnalysis::kMinimumLength),
            PromptService::Buttons::Ok);
        break;
    case SampleAnalysis::Outcome::OutOfMemory:
        PromptService::Current().Message(
            m_window,
            tr("There is not enough memory to analyse this text of %1 characters. Close other programs, or analyse "
               "a part of the text.")
                .arg(result.characters),
            PromptService::Buttons::Ok, PromptService::Icon::Warning);
        break;
    case SampleAnalysis::Outcome::Cancelled:
        // Whatever moment the Esc came at, the words counted so far are kept
        // and the figures say how far the count came.
        PromptService::Current().Message(
            m_window,
            tr("Analysis cancelled: %L1 of %L2 sentences counted.").arg(result.sentencesCounted).arg(result.sentences),
            PromptService::Buttons::Ok, PromptService::Icon::Information);
        break;
    case SampleAnalysis::Outcome::Analysed: break;
    }
    emit analysisFinished();
}

void SampleCommands::ShowSentences()
{
    CTextSampleDlg viewer(m_window);
    viewer.SetText(ToScreen(m_document.List().Sample().GetNumberedSentences()));
    PromptService::Current().RunModal(viewer);
}
