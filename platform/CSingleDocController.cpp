#include "platform/CSingleDocController.h"

#include "platform/PromptService.h"
#include "settings/ProfileStore.h"

#include <QFileInfo>

namespace {

const std::string kRecentSection = "Recent File List";

std::string RecentValueName(int index)
{
    std::string name = "File";
    name += std::to_string(index + 1);
    return name;
}

QString AbsolutePath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

CSingleDocController::CSingleDocController(CDocument& document, FileType type, QWidget* window, QObject* parent)
    : QObject(parent), m_document(document), m_type(std::move(type)), m_window(window)
{
}

bool CSingleDocController::FileNew()
{
    if (!SaveModified())
        return false;
    if (!m_document.OnNewDocument())
        return false;
    emit documentShown();
    return true;
}

QString CSingleDocController::DialogFolder() const
{
    // The document's own folder; for a document without a file, the folder
    // of the one opened or saved last, which is where the user was working.
    QString path = m_document.GetPathName();
    if (path.isEmpty() && !m_recent.isEmpty())
        path = m_recent.first();
    if (path.isEmpty())
        return QString();
    const QString folder = QFileInfo(path).absolutePath();
    return QFileInfo(folder).isDir() ? folder : QString();
}

bool CSingleDocController::FileOpen()
{
    const QString filter = m_type.filter + tr(";;All files (*)");
    const QString path = PromptService::Current().OpenFileName(m_window, tr("Open"), DialogFolder(), filter);
    if (path.isEmpty())
        return false;
    return OpenDocumentFile(path);
}

bool CSingleDocController::OpenDocumentFile(const QString& path)
{
    if (!SaveModified())
        return false;
    return ReadDocument(path);
}

bool CSingleDocController::ReadDocument(const QString& path)
{
    const QString absolute = AbsolutePath(path);
    if (!m_document.OnOpenDocument(absolute)) {
        // The document told the user and is empty now; whatever stood in it
        // before is gone, so show it as the new document it has become rather
        // than under the old file's name.
        m_document.OnNewDocument();
        emit documentShown();
        return false;
    }
    AddToRecentFiles(m_document.GetPathName().isEmpty() ? absolute : m_document.GetPathName());
    emit documentShown();
    return true;
}

bool CSingleDocController::FileSave()
{
    const QString path = m_document.GetPathName();
    if (path.isEmpty())
        return FileSaveAs();
    return DoSave(path);
}

bool CSingleDocController::FileSaveAs()
{
    QString start = m_document.GetPathName();
    if (start.isEmpty()) {
        const QString folder = DialogFolder();
        start = folder.isEmpty() ? m_document.GetTitle() : folder + QLatin1Char('/') + m_document.GetTitle();
    }
    const QString path =
        PromptService::Current().SaveFileName(m_window, tr("Save As"), start, m_type.filter, m_type.extension, true);
    if (path.isEmpty())
        return false;
    return DoSave(path);
}

bool CSingleDocController::DoSave(const QString& path)
{
    if (!m_document.OnSaveDocument(AbsolutePath(path)))
        return false;
    AddToRecentFiles(m_document.GetPathName());
    return true;
}

bool CSingleDocController::OpenRecentFile(int index)
{
    if (index < 0 || index >= m_recent.size())
        return false;
    const QString path = m_recent.at(index);
    if (!SaveModified())
        return false;
    if (ReadDocument(path))
        return true;
    // A file that can no longer be read would fail the same way next time.
    // The user already kept the old document or chose to drop it, so the
    // entry goes whatever the reason.
    const int stale = m_recent.indexOf(path);
    if (stale >= 0) {
        m_recent.removeAt(stale);
        emit recentFilesChanged(m_recent);
    }
    return false;
}

bool CSingleDocController::SaveModified()
{
    if (!m_document.IsModified())
        return true;
    const QString question = tr("Save changes to %1?").arg(m_document.GetTitle());
    switch (PromptService::Current().Message(m_window, question, PromptService::Buttons::YesNoCancel,
                                             PromptService::Icon::Question)) {
    case PromptService::Answer::Yes: return FileSave();
    case PromptService::Answer::No: return true;
    default: return false;
    }
}

void CSingleDocController::AddToRecentFiles(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString absolute = AbsolutePath(path);
    m_recent.removeAll(absolute);
    m_recent.prepend(absolute);
    while (m_recent.size() > kMaxRecentFiles)
        m_recent.removeLast();
    emit recentFilesChanged(m_recent);
}

void CSingleDocController::LoadRecentFiles(ProfileStore& store)
{
    m_recent.clear();
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        const QString path = QString::fromStdString(store.GetString(kRecentSection, RecentValueName(i), {}));
        // A hand-edited list may have gaps or repeats; keep the first of each.
        if (!path.isEmpty() && !m_recent.contains(path))
            m_recent.append(path);
    }
    emit recentFilesChanged(m_recent);
}

void CSingleDocController::SaveRecentFiles(ProfileStore& store) const
{
    // Unused entries are written empty so that a shorter list does not leave
    // the names of an earlier, longer one behind.
    for (int i = 0; i < kMaxRecentFiles; ++i)
        store.WriteString(kRecentSection, RecentValueName(i),
                          i < m_recent.size() ? m_recent.at(i).toStdString() : std::string());
}
