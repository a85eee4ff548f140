#pragma once

#include "ui/ProgressFactory.h"

#include <QObject>
#include <QString>

class AppSettings;
class CLexivoreDoc;
class QDateTime;
class QWidget;
class WordRows;

// The two exports of the word list as the grid shows it, and their options:
// where each file goes, the options asked first, the messages after.
class ExportCommands : public QObject {
    Q_OBJECT
public:
    // rows gives the grid's rows at the moment of the export.
    ExportCommands(CLexivoreDoc& document, AppSettings& settings, QWidget* window,
                   std::function<const WordRows&()> rows, const ProgressFactory& progress, QObject* parent = nullptr);

    void ExportOptions();
    // The HTML report under a name the user chooses, opened in the desktop's
    // browser once written unless the options say otherwise.
    void ExportHtml();
    // A Recallio quiz list under a name the user chooses.
    void ExportRecallio();

    // Where an export's save dialog starts: the document's name with the
    // suffix, in the folder of the last export when that still exists, else
    // in the user's documents or home folder.
    QString SuggestedPath(const QString& suffix) const;
    // The report's date and time, as the user's locale writes them.
    static QString ReportTimeStamp(const QDateTime& time);

private:
    // The file chosen in a save dialog, or empty; the folder becomes the last
    // export folder only once the file is written.
    QString AskForFile(const QString& caption, const QString& filter, const QString& suffix) const;
    CLexivoreDoc& m_document;
    AppSettings& m_settings;
    QWidget* m_window;
    std::function<const WordRows&()> m_rows;
    const ProgressFactory& m_progress;
};
