#include "ui/SampleCommands.h"

#include "archive/FileInput.h"
#include "core/CodePage.h"
#include "core/ProgressSink.h"
#include "core/SampleAnalysis.h"
#include "platform/PromptService.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CTextSampleDlg.h"
#include "ui/FileMessages.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

namespace {

QString ToScreen(const std::string& text)
{
    return QString::fromStdString(CodePage::ToUtf8(text));
}

} // namespace

SampleCommands::SampleCommands(CLexivoreDoc& document, QWidget* window, std::function<bool()> canPaste,
                               const ProgressFactory& progress, QObject* parent)
    : QObject(parent), m_document(document), m_window(window), m_canPaste(std::move(canPaste)), m_progress(progress)
{
}

std::string SampleCommands::MakeSampleDisplayText(const std::string& sample)
{
    if (sample.size() < kShortenFrom)
        return sample;
    static const std::string separator =
        "\r\n\r\n .................     .................     .................\r\n\r\n";
    std::string shown;
    shown.reserve(2 * kShownEnd + separator.size());
    shown.append(sample, 0, kShownEnd);
    shown += separator;
    shown.append(sample, sample.size() - kShownEnd, kShownEnd);
    return shown;
}

void SampleCommands::Paste()
{
    if (!m_canPaste())
        return;
    // A clipboard without text gives an empty string, which the length test
    // then rejects like any other short sample. The clipboard's 16-bit copy
    // is let go at once: a whole book in it is twice the book's size.
    PasteUtf8(QGuiApplication::clipboard()->text().toStdString(), 0);
}

void SampleCommands::PasteText(const QString& text, std::size_t replacedCharacters)
{
    if (!m_canPaste())
        return;
    PasteUtf8(text.toStdString(), replacedCharacters);
}

bool SampleCommands::ImportFile(const QString& path)
{
    if (!m_canPaste())
        return false;
    std::string bytes;
    if (const FileResult read = FileInput::ReadFile(QFile::encodeName(path).toStdString(), bytes); !read.ok()) {
        PromptService::Current().Message(m_window, FileFailureMessage(read, FileTask::ImportText),
                                         PromptService::Buttons::Ok);
        return false;
    }
    CodePage::Converted converted = CodePage::DecodeTextFile(bytes);
    std::string().swap(bytes); // the raw bytes are not needed past this point
    PasteSample(std::move(converted.text), converted.replaced);
    return true;
}

void SampleCommands::PasteUtf8(std::string utf8, std::size_t replacedCharacters)
{
    CodePage::Converted converted = CodePage::FromUtf8(utf8);
    // Only the converted text goes on; holding both copies through the
    // extraction would cost another book's worth of memory.
    std::string().swap(utf8);
    PasteSample(std::move(converted.text), replacedCharacters + converted.replaced);
}

void SampleCommands::PasteSample(std::string sample, std::size_t replacedCharacters)
{
    m_document.m_list.m_pTextSample->m_text = std::move(sample);
    {
        CTextSampleDlg viewer(m_window);
        viewer.SetText(ToScreen(MakeSampleDisplayText(m_document.m_list.m_pTextSample->m_text)));
        PromptService::Current().RunModal(viewer);
    }

    if (replacedCharacters == 1)
        emit statusMessage(tr("1 character could not be shown in the program's code page and was replaced"));
    else if (replacedCharacters > 1)
        emit statusMessage(tr("%1 characters could not be shown in the program's code page and were replaced")
                               .arg(replacedCharacters));

    std::unique_ptr<ProgressSink> progress = m_progress();
    const SampleAnalysis::Result result = SampleAnalysis::Analyse(m_document.m_list, *progress);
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
    case SampleAnalysis::Outcome::Analysed:
    case SampleAnalysis::Outcome::Cancelled:
        break;
    }
    emit analysisFinished();
}

void SampleCommands::ShowSentences()
{
    CTextSampleDlg viewer(m_window);
    viewer.SetText(ToScreen(m_document.m_list.m_pTextSample->GetNumberedSentences()));
    PromptService::Current().RunModal(viewer);
}
