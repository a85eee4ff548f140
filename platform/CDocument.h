#pragma once

#include <QObject>
#include <QString>

// The document half of the single-document scheme: a path, a title and a
// modified flag, and the hooks a concrete document overrides. It knows nothing
// of words; CSingleDocController drives it from the File commands.
class CDocument : public QObject {
    Q_OBJECT
public:
    explicit CDocument(QObject* parent = nullptr) : QObject(parent) {}

    // Empties the document and clears the modified flag. Returns false to keep
    // the old document.
    virtual bool OnNewDocument();
    // Reads path; on failure the document is empty and the user was told.
    virtual bool OnOpenDocument(const QString& path) = 0;
    // Writes path; on failure the document stays modified and the user was
    // told. The path actually written (after suffix rules) is reported with
    // SetPathName by the implementation.
    virtual bool OnSaveDocument(const QString& path) = 0;
    virtual void DeleteContents() {}

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    QString GetPathName() const { return m_pathName; }
    void SetPathName(const QString& path);
    // The file name of the path, or "Untitled".
    QString GetTitle() const;

signals:
    void modifiedChanged(bool modified);
    void titleChanged(const QString& title);

private:
    bool m_modified = false;
    QString m_pathName;
};
