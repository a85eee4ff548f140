/*
 * Locates the installed data and the user's own folders through Qt. The install search turns the
 * executable's folder into an ordered list of candidates and probes them twice, first for the
 * template, then for bare existence. The two user folders are looked up afresh on every call.
 */
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#ifndef LEXIVORE_DATA_FROM_BINDIR
#define LEXIVORE_DATA_FROM_BINDIR "../share/lexivore"
#endif

QString FindInstallFolderFrom(const QString& applicationDir)
{
    const QString appDir = QDir::cleanPath(QDir::fromNativeSeparators(applicationDir));
    // The installed layout as configured (bin/ and share/ by default, another
    // pair when the install directories were changed), then the build tree's,
    // then a bundle's.
    QStringList candidates = {
        QDir::cleanPath(appDir + QLatin1Char('/') + QStringLiteral(LEXIVORE_DATA_FROM_BINDIR)),
        QDir::cleanPath(appDir + QStringLiteral("/../share/lexivore")),
        QDir::cleanPath(appDir + QStringLiteral("/share/lexivore")),
    };
    // With the default setting the first two candidates both clean to the same path: /opt/app/bin
    // gives /opt/app/share/lexivore twice. The first of each stays, so the order of preference
    // holds.
    candidates.removeDuplicates();
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate + QStringLiteral("/browser/lv_template.html")).isFile())
            return candidate;
    }
    // A separate pass, so that an earlier folder without the template cannot win over a later one
    // that has it.
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return appDir;
}

QString FindInstallFolder()
{
    return FindInstallFolderFrom(QCoreApplication::applicationDirPath());
}

QString UserBrowserFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return {};
    const QString folder = QDir::cleanPath(base + QStringLiteral("/browser"));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return {};
    return folder;
}

QString DocumentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}
