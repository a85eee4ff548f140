#include "platform/CDocument.h"

#include <QFileInfo>

bool CDocument::OnNewDocument()
{
    DeleteContents();
    SetPathName(QString());
    SetModifiedFlag(false);
    return true;
}

void CDocument::SetModifiedFlag(bool modified)
{
    // The extraction calls this once per word: when nothing changes, nothing
    // may be emitted, or every word would repaint the caption.
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void CDocument::SetPathName(const QString& path)
{
    m_pathName = path;
    emit titleChanged(GetTitle());
}

QString CDocument::GetTitle() const
{
    if (m_pathName.isEmpty())
        return tr("Untitled");
    return QFileInfo(m_pathName).fileName();
}
