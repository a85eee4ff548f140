#pragma once

#include "ui/ProgressFactory.h"

#include <QObject>

class AppSettings;
class CLexivoreDoc;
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
    // The HTML report, written to the user's page folder and opened in the
    // desktop's browser.
    void ExportHtml();
    // A Recallio quiz list under a name the user chooses.
    void ExportRecallio();

private:
    CLexivoreDoc& m_document;
    AppSettings& m_settings;
    QWidget* m_window;
    std::function<const WordRows&()> m_rows;
    const ProgressFactory& m_progress;
};
