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

#include <QFile>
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

void ExportCommands::ExportHtml()
{
    if (!CExportOptionsDlg::RunExportOptions(m_window, m_settings))
        return;
    const QString installFolder =
        m_settings.m_installFolder.empty() ? FindInstallFolder() : QString::fromStdString(m_settings.m_installFolder);
    const QString templatePath = installFolder + QStringLiteral("/browser/lv_template.html");
    // The installed data folder is often read-only; the report goes to the
    // user's own page folder, and next to the template only when that folder
    // cannot be made.
    const QString userFolder = UserBrowserFolder();
    const QString outputPath = (userFolder.isEmpty() ? installFolder + QStringLiteral("/browser") : userFolder) +
                               QStringLiteral("/lv_report.html");

    HtmlReportInputs in;
    in.templatePath = QFile::encodeName(templatePath).toStdString();
    in.output = QFile::encodeName(outputPath).toStdString();
    in.documentTitle = m_document.GetTitle().toStdString();
    in.mainSiteHost = m_settings.m_webSiteHost;

    ExportResult result;
    {
        std::unique_ptr<ProgressSink> progress = m_progress();
        result = ::ExportHtml(m_rows(), ExportOptionsFromSettings(m_settings), in, *progress);
    }
    // A report that could not be written is not opened: the path would show
    // an older report, or nothing, as if it were this one.
    if (result.ok()) {
        OpenInDesktop(QUrl::fromLocalFile(outputPath));
    } else if (const QString message = ExportFailureMessage(result); !message.isEmpty()) {
        PromptService::Current().Message(m_window, message, PromptService::Buttons::Ok);
    }
}

void ExportCommands::ExportRecallio()
{
    if (!CExportOptionsDlg::RunExportOptions(m_window, m_settings))
        return;
    QString folder =
        m_settings.m_lastExportDir.empty() ? DocumentsFolder() : QString::fromStdString(m_settings.m_lastExportDir);
    // The setting names a folder without a closing separator; the dialog
    // reads the last part of what it is given as the file name, so without
    // one it would open in the parent folder offering the folder's name.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // Replacing a list the user keeps in Recallio loses it, so the dialog asks
    // before an existing file is overwritten.
    const QString path = PromptService::Current().SaveFileName(
        m_window, tr("Save As"), folder, tr("Recallio files (*.fly)"), QStringLiteral("fly"), true);
    if (path.isEmpty())
        return;

    // The list must not take the place of the analysis it comes from.
    const std::string target = QFile::encodeName(path).toStdString();
    const std::string document = QFile::encodeName(m_document.GetPathName()).toStdString();
    if (const std::optional<FileIdentity> written = FileIdentity::OfPath(target);
        written && !document.empty() && written == FileIdentity::OfPath(document)) {
        FileResult refused = FileResult::Failure(FileResult::Status::SameFile, target);
        refused.otherPath = document;
        PromptService::Current().Message(m_window, FileFailureMessage(refused, FileTask::WriteFile),
                                         PromptService::Buttons::Ok);
        return;
    }

    const std::time_t now = std::time(nullptr);
    const ExportResult result =
        WriteQuizList(target, m_rows(), ExportOptionsFromSettings(m_settings), MakeVersionStamp(now), now);
    if (!result.ok()) {
        PromptService::Current().Message(m_window, ExportFailureMessage(result), PromptService::Buttons::Ok);
        return;
    }
    m_settings.m_lastExportDir = GetFolderOfPath(path.toStdString());
}
