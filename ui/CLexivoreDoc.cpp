#include "ui/CLexivoreDoc.h"

#include "archive/PhaseTimer.h"
#include "export/QuizListExport.h"
#include "persist/AnalysisFile.h"
#include "platform/PromptService.h"
#include "ui/FileMessages.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <cstdint>
#include <span>
#include <string>

namespace {

// File names reach the file system in the locale's encoding, the same bytes
// the user's shell would use; messages about them come back as UTF-8.
std::string ToFileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QWidget* DialogParent()
{
    // The document has no window of its own; the box goes over whichever of
    // the program's windows the user is looking at.
    return QApplication::activeWindow();
}

// A quiz list is a file the program writes but cannot read back as an
// analysis; the file manager offers it to us all the same, since we made it.
bool IsQuizList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(64);
    return LooksLikeQuizList(
        std::span(reinterpret_cast<const std::uint8_t*>(head.constData()), static_cast<std::size_t>(head.size())));
}

} // namespace

CLexivoreDoc::CLexivoreDoc(QObject* parent) : CDocument(parent)
{
    // The extraction reports every word it counts; SetModifiedFlag returns at
    // once when the flag is already set.
    m_list.m_onModified = [this](bool modified) { SetModifiedFlag(modified); };
}

void CLexivoreDoc::DeleteContents()
{
    m_list.Clear();
    CDocument::DeleteContents();
}

bool CLexivoreDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    emit documentNew();
    m_list.m_pTextSample->m_text.clear();
    return true;
}

bool CLexivoreDoc::OnOpenDocument(const QString& path)
{
    PhaseTimer timer("open");
    const FileResult result = AnalysisFile::Load(ToFileName(path), m_list);
    timer.Stop();
    if (!result.ok()) {
        // Load has emptied the list already; DeleteContents also resets what
        // the base document keeps.
        DeleteContents();
        SetModifiedFlag(false);
        if (result.status == FileResult::Status::Damaged && IsQuizList(path))
            PromptService::Current().Message(DialogParent(), QuizListNotAnalysisMessage(path),
                                             PromptService::Buttons::Ok, PromptService::Icon::Information);
        else
            ShowFileFailure(DialogParent(), result, FileTask::OpenDocument);
        return false;
    }
    SetModifiedFlag(false);
    SetPathName(path);
    emit documentOpened();
    return true;
}

bool CLexivoreDoc::OnSaveDocument(const QString& path)
{
    std::string savedPath;
    const FileResult result = AnalysisFile::Save(ToFileName(path), m_list, &savedPath);
    if (!result.ok()) {
        // The old file is untouched (the new bytes went to a temporary file),
        // and the document keeps its name and its modified flag.
        ShowFileFailure(DialogParent(), result, FileTask::SaveDocument);
        return false;
    }
    SetModifiedFlag(false);
    SetPathName(QFile::decodeName(QByteArray::fromStdString(savedPath)));
    emit documentSaved();
    return true;
}
