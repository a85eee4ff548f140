// The main of every test executable that needs a QApplication. Each process
// gets a home folder of its own, so Qt's test locations (settings, the pages
// the program writes, the learner's vocabulary) are never the user's and
// never shared by tests that ctest runs side by side.
#include "FakeSpeechOutput.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTranslator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery runs the executable outside ctest's environment; these
    // tests never need a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (home.isValid())
        qputenv("HOME", home.path().toLocal8Bit());
    // The vocabulary's default place follows XDG_DATA_HOME before HOME.
    qunsetenv("XDG_DATA_HOME");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    // The English plural forms ("1 chapter", "27 chapters") come from a
    // catalogue that the program installs beneath every language.
    QTranslator englishPlurals;
    if (englishPlurals.load(QStringLiteral(LEXIVORE_BINARY_DIR "/share/lexivore/translations/lexivore_en.qm")))
        QCoreApplication::installTranslator(&englishPlurals);
    // No test starts a speech engine (the first start of speech-dispatcher
    // takes seconds): what the program says goes to a recorder without
    // voices, unless a test installs one of its own.
    FakeSpeechOutput silentSpeech;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
