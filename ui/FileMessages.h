#pragma once

#include "archive/FileResult.h"
#include "export/ExportResult.h"

#include <QString>

class QWidget;

// What the program was doing with a file when it failed; the first line of
// the message names it, the lines after it say why.
enum class FileTask {
    OpenDocument, // File > Open, a file on the command line
    SaveDocument, // File > Save, Save As
    ImportText,   // File > Import, a dropped file
    WriteFile,    // the report, the quiz list, the word context page
    ReadFile,     // the report template
};

// The one place that puts a failed file operation into words for the user.
QString FileFailureMessage(const FileResult& result, FileTask task);
// The same for an export; empty for a cancel, which the progress window has
// reported already.
QString ExportFailureMessage(const ExportResult& result);

// Said when the user opens a quiz list, which holds no analysis to show.
QString QuizListNotAnalysisMessage(const QString& path);

// Shows the message in a box over parent (the program's window when null).
void ShowFileFailure(QWidget* parent, const FileResult& result, FileTask task);
