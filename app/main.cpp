#include "app/CLexivoreApp.h"
#include "settings/ProductIdentity.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProductName));
    QApplication::setOrganizationName(QString::fromLatin1(kCompanyKey));
    // Every window, the About box included, shows the program's own icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lexivore.png")));

    CLexivoreApp lexivore;
    // A document named on the command line that cannot be opened ends the
    // program at once, without writing the settings back.
    if (!lexivore.InitInstance(argc, argv))
        return 1;
    const int result = application.exec();
    lexivore.ExitInstance();
    return result;
}
