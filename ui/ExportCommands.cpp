/*
 * Takes each export from its options dialog to the written file. The options are asked for first
 * and the path second, and cancelling either ends the command with nothing written. The rows are
 * fetched and the options read from the settings only after that, so the writer gets what the
 * dialog left there. A failed export ends before its folder is remembered; a successful one makes
 * its folder the place SuggestedPath offers next.
 */
#include "ui/ExportCommands.h"

#include "archive/FileIdentity.h"
#include "core/ProgressSink.h"
#include "core/WordRows.h"
#include "export/FolderOfPath.h"
#include "export/HtmlReport.h"
#include "export/QuizListExport.h"
#include "platform/AppPaths.h"
#include "platform/DesktopShell.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/SettingsExportOptions.h"
#include "settings/VersionStamp.h"
#include "ui/CExportOptionsDlg.h"
#include "ui/CLexivoreDoc.h"
#include "ui/FileMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <ctime>
#include <optional>

ExportCommands::ExportCommands(CLexivoreDoc& document, AppSettings& settings, QWidget* window,
                               std::function<const WordRows&()> rows, const ProgressFactory& progress, QObject* parent)
    : QObject(parent), m_document(document), m_settings(settings), m_window(window), m_rows(std::move(rows)),
      m_progress(progress)
{
}

void ExportCommands::ExportOptions()
{
    CExportOptionsDlg::RunExportOptions(m_window, m_settings);
}

// Tries the last export's folder, then the documents folder, then the home folder.
QString ExportCommands::SuggestedPath(const QString& suffix) const
{
    QString folder = QDir::fromNativeSeparators(QString::fromStdString(m_settings.m_lastExportDir));
    // A folder that is gone would make the dialog offer the folder's own name
    // as the file name.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = DocumentsFolder();
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // Only the last suffix is dropped: "notes.v2.txt" becomes "notes.v2.html" for a report. A
    // title such as ".notes" has nothing before its dot, so it is used whole and gives
    // ".notes.html".
    const QString name = QFileInfo(m_document.GetTitle()).completeBaseName();
    return QDir(folder).filePath((name.isEmpty() ? m_document.GetTitle() : name) + QLatin1Char('.') + suffix);
}

// Follows the default locale, with the date in its long form and the time in its short one.
QString ExportCommands::ReportTimeStamp(const QDateTime& time)
{
    const QLocale locale;
    return locale.toString(time.date(), QLocale::LongFormat) + QStringLiteral(", ") +
           locale.toString(time.time(), QLocale::ShortFormat);
}

QString ExportCommands::AskForFile(const QString& caption, const QString& filter, const QString& suffix) const
{
    // Replacing a file the user keeps loses it, so the dialog asks before an
    // existing file is overwritten.
    return PromptService::Current().SaveFileName(m_window, caption, SuggestedPath(suffix), filter, suffix, true);
}

void ExportCommands::ExportHtml()
{
    if (!CExportOptionsDlg::RunExportOptions(m_window, m_settings, CExportOptionsDlg::Purpose::HtmlReport))
        return;
    // A folder named in the settings wins; the search is made only when there is none.
    const QString installFolder =
        m_settings.m_installFolder.empty() ? FindInstallFolder() : QString::fromStdString(m_settings.m_installFolder);
    const QString templatePath = installFolder + QStringLiteral("/browser/lv_template.html");
    const QString outputPath =
        AskForFile(tr("Save HTML Report"), tr("HTML pages (*.html *.htm)"), QStringLiteral("html"));
    if (outputPath.isEmpty())
        return;

    HtmlReportInputs in;
    // The paths are turned into the file system's encoding for the writer, while the title and the
    // time stamp go in as UTF-8.
    in.templatePath = QFile::encodeName(templatePath).toStdString();
    in.output = QFile::encodeName(outputPath).toStdString();
    in.documentTitle = m_document.GetTitle().toStdString();
    in.mainSiteHost = m_settings.m_webSiteHost;
    in.timeStamp = ReportTimeStamp(QDateTime::currentDateTime()).toStdString();

    // The result is declared outside the block so that it outlives the progress sink, which is
    // gone before a message is shown or the report is opened.
    ExportResult result;
    {
        std::unique_ptr<ProgressSink> progress = m_progress();
        // The leading colons are needed: within the class the plain name means this method, which
        // takes no arguments.
        result = ::ExportHtml(m_rows(), ExportOptionsFromSettings(m_settings), in, *progress);
    }
    if (!result.ok()) {
        // A failure without a message ends the command silently, and the report is not opened.
        if (const QString message = ExportFailureMessage(result); !message.isEmpty())
            PromptService::Current().Message(m_window, message, PromptService::Buttons::Ok);
        return;
    }
    // Kept as UTF-8, not in the file system's encoding, because SuggestedPath reads it back with
    // fromStdString.
    m_settings.m_lastExportDir = GetFolderOfPath(outputPath.toStdString());
    // A report that could not be written is not opened: the path would show
    // an older report, or nothing, as if it were this one.
    if (!m_settings.IsFlagSet(AppSettings::kFlagKeepReportClosed))
        OpenAddressForUser(QUrl::fromLocalFile(outputPath), m_window);
}

void ExportCommands::ExportRecallio()
{
    if (!CExportOptionsDlg::RunExportOptions(m_window, m_settings))
        return;
    const QString path = AskForFile(tr("Save As"), tr("Recallio files (*.fly)"), QStringLiteral("fly"));
    if (path.isEmpty())
        return;

    // The list must not take the place of the analysis it comes from.
    const std::string target = QFile::encodeName(path).toStdString();
    const std::string document = QFile::encodeName(m_document.GetPathName()).toStdString();
    // The files are compared by identity, not by the text of their paths. A target without an
    // identity, or a document without a path, skips the refusal; a document path that yields no
    // identity never equals the target's.
    if (const std::optional<FileIdentity> written = FileIdentity::OfPath(target);
        written && !document.empty() && written == FileIdentity::OfPath(document)) {
        // The result carries both paths, so the message can be made from the target and the
        // document it would replace.
        FileResult refused = FileResult::Failure(FileResult::Status::SameFile, target);
        refused.otherPath = document;
        PromptService::Current().Message(m_window, FileFailureMessage(refused, FileTask::WriteFile),
                                         PromptService::Buttons::Ok);
        return;
    }

    // The time is read once, so the version stamp and the list are given the same moment.
    const std::time_t now = std::time(nullptr);
    const ExportResult result =
        WriteQuizList(target, m_rows(), ExportOptionsFromSettings(m_settings), MakeVersionStamp(now), now);
    if (!result.ok()) {
        PromptService::Current().Message(m_window, ExportFailureMessage(result), PromptService::Buttons::Ok);
        return;
    }
    m_settings.m_lastExportDir = GetFolderOfPath(path.toStdString());
}
