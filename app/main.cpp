#include "app/CLexivoreApp.h"
#include "app/CMainFrame.h"
#include "app/DocumentRequests.h"
#include "app/StartupOptions.h"
#include "platform/AppPaths.h"
#include "platform/SingleInstance.h"
#include "platform/Translations.h"
#include "settings/ProductIdentity.h"
#include "ui/CLexivoreDoc.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char* argv[])
{
    // Help, version and a missing display are answered before the
    // application object exists: it would need a display to come into being.
    // A short-lived core application holds the catalogues for them.
    std::optional<QCoreApplication> early(std::in_place, argc, argv);
    InstallTranslations(*early, TranslationsFolder(FindInstallFolder()));
    QStringList commandLine;
    for (int i = 0; i < argc; ++i)
        commandLine.append(QString::fromLocal8Bit(argv[i]));
    switch (StartupOptions::Read(commandLine).action) {
    case StartupOptions::Action::Help: Print(stdout, StartupHelpText()); return 0;
    case StartupOptions::Action::Version: Print(stdout, StartupVersionText()); return 0;
    case StartupOptions::Action::Run: break;
    }
    const DisplayEnvironment display = DisplayEnvironment::FromProcess();
    if (const QString missing = MissingDisplayMessage(commandLine, display); !missing.isEmpty()) {
        Print(stderr, missing);
        return 1;
    }

    std::optional<DisplayFailureGuard> displayGuard(std::in_place, display);
    early.reset();
    QApplication application(argc, argv);
    displayGuard.reset();
    QApplication::setApplicationName(QString::fromLatin1(kProductName));
    QApplication::setOrganizationName(QString::fromLatin1(kCompanyKey));
    // Ties the windows to the installed menu entry (its icon, its name in the
    // task bar of Wayland desktops).
    QGuiApplication::setDesktopFileName(QStringLiteral("lexivore"));
    // Every window, the About box included, shows the program's own icon:
    // the installed theme's, in every size, or the one built in.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("lexivore"), QIcon(QStringLiteral(":/lexivore.png"))));
    InstallTranslations(application, TranslationsFolder(FindInstallFolder()));

    QString optionError;
    const QStringList files = DocumentArguments(QCoreApplication::arguments().mid(1), &optionError);
    if (!optionError.isEmpty()) {
        Print(stderr, optionError);
        return 1;
    }

    // Files for a window that is already open go there, and this start ends.
    SingleInstance instance(SingleInstance::DefaultPlace(), SingleInstance::System::Real());
    if (!files.isEmpty() && instance.SendToRunning(files))
        return 0;
    instance.Listen();
    if (const QString notice = instance.AloneNotice(); !notice.isEmpty())
        Print(stderr, notice + QLatin1Char('\n'));

    CLexivoreApp lexivore;
    // A document named on the command line that cannot be opened ends the
    // program at once, without writing the settings back.
    if (!lexivore.InitInstance(files.mid(0, 1)))
        return 1;
    CMainFrame& frame = *lexivore.GetMainFrame();
    DocumentRequests requests(frame, *lexivore.GetActiveDocument());
    QObject::connect(&instance, &SingleInstance::filesReceived, &requests, &DocumentRequests::OpenHandedOver);
    if (files.size() > 1)
        QTimer::singleShot(0, &requests, [&requests, rest = files.mid(1)] { requests.ReportNotOpened(rest); });

    // For the tests that start the program as a process: every document the
    // window shows is reported on standard output.
    if (qEnvironmentVariableIsSet("LEXIVORE_REPORT_DOCUMENTS")) {
        const auto report = [&lexivore] {
            Print(stdout, QStringLiteral("document: %1\n").arg(lexivore.GetActiveDocument()->GetPathName()));
        };
        QObject::connect(&frame.Controller(), &CSingleDocController::documentShown, &frame, report);
        report();
    }

    const int result = application.exec();
    lexivore.ExitInstance();
    return result;
}
