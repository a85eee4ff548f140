/*
 * Turns the result of a file operation or an export into translated text, and can show it in a
 * warning box. FileFailureMessage joins a first line, chosen by the damage or the task, to a
 * reason chosen by the status. ExportFailureMessage passes template and write failures on to it,
 * and ShowFileFailure hands its text to the prompt service. No state is kept: each text is built
 * from the arguments alone.
 */
#include "ui/FileMessages.h"

#include "messages/DamageNames.h"

#include "platform/PromptService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>

namespace {

// The context of this file's texts in the catalogues.
struct FileMessageText {
    Q_DECLARE_TR_FUNCTIONS(FileMessageText)
};

// The path is held as bytes, so it is decoded by Qt's rule for file names, not as ordinary text.
QString Shown(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString FirstLine(const FileResult& result, FileTask task)
{
    // Damage is tested before the task, so a damaged file gets the same line whether it was being
    // opened or imported. Without an archive error the damage is named as EndOfFile. Both values
    // go into one arg call, so that a "%2" inside the path is not taken for the second
    // placeholder.
    const QString path = Shown(result.path);
    if (result.status == FileResult::Status::Damaged)
        return FileMessageText::tr("Unexpected file format in %1 (%2)")
            .arg(path, QString::fromStdString(DamageName(result.archiveError.value_or(ArchiveErrorKind::EndOfFile))));
    switch (task) {
    case FileTask::SaveDocument:
        // Only a save tells a failed write from a file that would not open; the other tasks have
        // one line for both.
        if (result.status == FileResult::Status::WriteFailed)
            return FileMessageText::tr("Could not write file %1").arg(path);
        return FileMessageText::tr("Sorry, file %1 could not be opened ").arg(path);
    case FileTask::OpenDocument: return FileMessageText::tr("Cannot open file %1").arg(path);
    // These tasks share the general line after the switch. Naming them instead of using a default
    // lets a compiler warn when a task is added.
    case FileTask::ImportText:
    case FileTask::ReadFile:
    case FileTask::WriteFile: break;
    }
    return FileMessageText::tr("Could not open file %1").arg(path);
}

// An empty reason means that the first line stands alone.
QString Reason(const FileResult& result)
{
    const QLocale locale;
    switch (result.status) {
    case FileResult::Status::Ok: return {};
    case FileResult::Status::CannotOpen:
    case FileResult::Status::WriteFailed: return QString::fromLocal8Bit(result.SystemReason());
    case FileResult::Status::Damaged:
        // The first line names the kind of damage; the archive's own account
        // is for developers, not for the user.
        return {};
    case FileResult::Status::TooLarge:
        // The traditional format counts in steps of 1024 under the familiar unit names: a limit of
        // 1572864 bytes reads "1.5 MB" in an English locale.
        return FileMessageText::tr("The file is larger than %1, the most the program reads at once.")
            .arg(locale.formattedDataSize(static_cast<qint64>(result.limit), 1, QLocale::DataSizeTraditionalFormat));
    case FileResult::Status::NotAFile: return FileMessageText::tr("It is a folder or a device, not a file.");
    case FileResult::Status::HardLinked:
        return FileMessageText::tr(
                   "The file has %1 names (hard links). Replacing it under this name would leave the other names "
                   "with the old content. Save under another name, or remove the other links first.")
            .arg(result.links);
    case FileResult::Status::SameFile:
        return FileMessageText::tr("It is the file being read (%1). Choose another name.").arg(Shown(result.otherPath));
    case FileResult::Status::OutOfMemory:
        return FileMessageText::tr(
            "There is not enough memory for it. Close other programs, or work with a smaller text.");
    }
    return {};
}

} // namespace

QString FileFailureMessage(const FileResult& result, FileTask task)
{
    QString text = FirstLine(result, task);
    const QString reason = Reason(result);
    // The line break comes only with a reason, so a message never ends in an empty line.
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

QString ExportFailureMessage(const ExportResult& result)
{
    switch (result.status) {
    case ExportResult::Status::Written:
    case ExportResult::Status::Cancelled: return {};
    case ExportResult::Status::TemplateUnreadable: return FileFailureMessage(result.file, FileTask::ReadFile);
    // An empty template is no failed file operation, so only the path is taken from the file
    // result.
    case ExportResult::Status::TemplateEmpty:
        return FileMessageText::tr("The report template %1 is empty.").arg(Shown(result.file.path));
    case ExportResult::Status::CannotWrite: return FileFailureMessage(result.file, FileTask::WriteFile);
    }
    return {};
}

QString QuizListNotAnalysisMessage(const QString& path)
{
    return FileMessageText::tr(
               "%1 is a quiz list for Recallio, not an analysis.\n"
               "Open it in Recallio to practise the words, or open the analysis (.cool) it was exported from.")
        .arg(path);
}

void ShowFileFailure(QWidget* parent, const FileResult& result, FileTask task)
{
    // With neither a parent nor an active window the box is given a null parent.
    PromptService::Current().Message(parent ? parent : QApplication::activeWindow(), FileFailureMessage(result, task),
                                     PromptService::Buttons::Ok, PromptService::Icon::Warning);
}
