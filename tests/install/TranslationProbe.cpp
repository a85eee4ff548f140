// Starts the way the desktop program does as far as the language goes, and
// prints what the user would read on a dialog's Cancel button (Qt's
// catalogue), in the message about files not opened (the program's), and
// which catalogues were loaded. The tests run it with LANG and its kin set, since
// the system locale is read once per process.
#include "app/DocumentRequests.h"
#include "platform/AppPaths.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const InstalledTranslations installed = InstallTranslations(application, TranslationsFolder(FindInstallFolder()));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    std::printf("cancel=%s\nmessage=%s\nqt=%s\nprogram=%s\n",
                buttons.button(QDialogButtonBox::Cancel)->text().toUtf8().constData(),
                DocumentRequests::NotOpenedMessage({}).trimmed().toUtf8().constData(),
                installed.qtCatalogue.toUtf8().constData(), installed.programCatalogue.toUtf8().constData());
    return 0;
}
