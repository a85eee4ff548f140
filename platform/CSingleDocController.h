#pragma once

#include "platform/CDocument.h"

#include <QObject>
#include <QStringList>

class ProfileStore;
class QWidget;

// The File commands of a single-document program: New, Open, Save, Save As,
// the four-entry recent-file list and the question whether to save a modified
// document before it is replaced or the program ends. All questions and file
// dialogs go through PromptService.
class CSingleDocController : public QObject {
    Q_OBJECT
public:
    struct FileType {
        QString filter;    // "RC - Lexivore Files (*.cool)"
        QString extension; // "cool"
    };

    CSingleDocController(CDocument& document, FileType type, QWidget* window, QObject* parent = nullptr);

    bool FileNew();
    bool FileOpen();                            // asks for a path
    bool OpenDocumentFile(const QString& path); // asks to save first; adds to recent files
    bool FileSave();
    bool FileSaveAs();
    bool OpenRecentFile(int index);
    // Asks "Save changes to <title>?" when modified: Yes saves (false when the
    // save fails), No discards, Cancel returns false.
    bool SaveModified();

    QStringList RecentFiles() const { return m_recent; }
    void AddToRecentFiles(const QString& path);
    // Kept under section "Recent File List", values "File1".."File4".
    void LoadRecentFiles(ProfileStore& store);
    void SaveRecentFiles(ProfileStore& store) const;

    static constexpr int kMaxRecentFiles = 4;

signals:
    void recentFilesChanged(const QStringList& files);
    // A new or opened document is in place and its view should show it (the
    // framework's initial update).
    void documentShown();

private:
    bool DoSave(const QString& path);
    // Opens path without asking to save first.
    bool ReadDocument(const QString& path);
    // Where the Open and Save As dialogs start.
    QString DialogFolder() const;

    CDocument& m_document;
    FileType m_type;
    QWidget* m_window;
    QStringList m_recent;
};
