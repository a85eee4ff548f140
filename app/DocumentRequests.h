#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

class CDocument;
class CMainFrame;

// Files that come to the running window from outside it: the extra files of
// the command line, and the files a later start of the program handed over
// (SingleInstance). A window holds one document at a time, so of several
// files the first is opened and the user is told which were not.
class DocumentRequests : public QObject {
    Q_OBJECT
public:
    DocumentRequests(CMainFrame& frame, const CDocument& document, QObject* parent = nullptr);

    // Tells the user that these files of the command line were not opened
    // (the first one was, by CLexivoreApp::InitInstance).
    void ReportNotOpened(const QStringList& files);

    // Files from a later start: the window comes to the front and opens the
    // first the way File > Open does, asking first whether to save a modified
    // document; the others are named in a message. The document the window
    // already shows is not read again (the user's changes stay). While a
    // dialog is open or a long operation holds the window, the request waits
    // for it to end.
    void OpenHandedOver(const QStringList& paths);

    // "A Lexivore window holds one document at a time, so these files were
    // not opened:" and the files, one per line.
    static QString NotOpenedMessage(const QStringList& files);

private:
    bool WindowIsBusy() const;
    void OpenPending();
    void BringToFront();

    CMainFrame& m_frame;
    const CDocument& m_document;
    QList<QStringList> m_pending;
    QTimer m_retry;
};
