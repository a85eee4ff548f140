#include "ui/CLexivoreDoc.h"

#include "persist/AnalysisFile.h"
#include "platform/PromptService.h"
#include "ui/FileMessages.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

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
    const FileResult result = AnalysisFile::Load(ToFileName(path), m_list);
    if (!result.ok()) {
        // Load has emptied the list already; DeleteContents also resets what
        // the base document keeps.
        DeleteContents();
        SetModifiedFlag(false);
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
