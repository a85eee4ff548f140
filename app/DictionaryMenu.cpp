/*
 * Builds a dock with a dictionary pane beside the word list and wires it to the view, the settings
 * and the menus. The pane reaches the word list only through two callbacks, one reading the
 * highlighted word and one handing back a chosen sense; changes of selection or language call its
 * Follow slot. Dock position and visibility are restored from the settings first, and later
 * changes are written straight into the same AppSettings object, which therefore has to outlive
 * the frame. The vocabulary menu is looked up by object name, so it must already exist when the
 * pane is added.
 */
#include "app/DictionaryMenu.h"

#include "platform/PromptService.h"

#include "settings/AppSettings.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"
#include "ui/CWordGridCtrl.h"
#include "ui/DictionaryPane.h"
#include "ui/SuggestionCommands.h"
#include "ui/WordCommands.h"
#include "ui/WordEditHistory.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>

namespace {

// Accepts only the four single dock areas. Anything else falls back to the right side, such as 0,
// or 3, which is left and right combined.
Qt::DockWidgetArea StoredArea(int area)
{
    switch (area) {
    case Qt::LeftDockWidgetArea:
    case Qt::RightDockWidgetArea:
    case Qt::TopDockWidgetArea:
    case Qt::BottomDockWidgetArea: return static_cast<Qt::DockWidgetArea>(area);
    default: return Qt::RightDockWidgetArea;
    }
}

} // namespace

DictionaryPane* AddDictionaryPane(QMainWindow& frame, QMenu& viewMenu, CLexivoreView& view, AppSettings& settings)
{
    auto* dock = new QDockWidget(QMainWindow::tr("Dictionary"), &frame);
    dock->setObjectName(QStringLiteral("dictionaryDock"));
    // Row 0 and negative rows yield an empty word, so Rows() is asked only for rows from 1 up. A
    // chosen sense goes through the view's History(), whose stack also feeds Edit > Undo.
    auto* pane = new DictionaryPane(
        view.Dictionaries(),
        [&view] {
            const int row = view.Words().SelectedWordRow();
            return row > 0 ? view.Grid()->Rows().GetWord(row) : std::string();
        },
        [&view](const std::string& word, const std::string& sense) { view.History().ChangeTranslation(word, sense); },
        dock);
    dock->setWidget(pane);
    frame.addDockWidget(StoredArea(settings.m_dictionaryPaneArea), dock);
    // Set before the toggled handler is connected, so restoring the state does not write to the
    // settings, and before the shortcuts below read the action's checked state.
    dock->setVisible(settings.m_dictionaryPaneShown);

    QAction* show = dock->toggleViewAction();
    show->setObjectName(QStringLiteral("actionDictionary"));
    show->setText(QMainWindow::tr("&Dictionary"));
    show->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    show->setStatusTip(QMainWindow::tr("Show the dictionaries' entries of the highlighted word beside the list"));
    viewMenu.addAction(show);
    // The action follows the learner's choice only, not the window closing.
    QObject::connect(show, &QAction::toggled, &frame, [&settings](bool on) { settings.m_dictionaryPaneShown = on; });
    QObject::connect(dock, &QDockWidget::dockLocationChanged, &frame,
                     [&settings](Qt::DockWidgetArea area) { settings.m_dictionaryPaneArea = static_cast<int>(area); });

    QObject::connect(&view, &CLexivoreView::selectionSummaryChanged, pane, &DictionaryPane::Follow);
    // Another language on either side is another lookup.
    for (const char* list : {"fromList", "toList"})
        if (auto* combo = view.findChild<QComboBox*>(QString::fromLatin1(list)))
            QObject::connect(combo, &QComboBox::currentIndexChanged, pane, &DictionaryPane::Follow);

    // Alt and a sense's number: the digits with Alt take no menu. Only
    // while the pane shows, so that the keys stay free for the text fields
    // otherwise.
    for (int number = 1; number <= 9; ++number) {
        // The digit keys have consecutive codes: number 3 gives Key_3, so Alt+3 calls
        // TakeSense(3).
        auto* key = new QShortcut(QKeySequence(Qt::ALT | (Qt::Key_0 + number)), &frame);
        key->setObjectName(QStringLiteral("takeSense%1").arg(number));
        key->setEnabled(show->isChecked());
        QObject::connect(show, &QAction::toggled, key, &QShortcut::setEnabled);
        QObject::connect(key, &QShortcut::activated, pane, [pane, number] { pane->TakeSense(number); });
    }

    if (auto* vocabulary = frame.findChild<QMenu*>(QStringLiteral("vocabularyMenu"))) {
        // Everything is inserted before this same action, so the entries keep the order of the
        // calls: suggest, accept, separator, folder, then the old first entry. In an empty menu
        // value(0) is null, and inserting before null appends.
        QAction* first = vocabulary->actions().value(0);
        vocabulary->insertAction(first, view.Suggestions().SuggestAction());
        vocabulary->insertAction(first, view.Suggestions().AcceptAction());
        vocabulary->insertSeparator(first);

        // A folder of dictionaries of the user's own, found by one of its
        // indexes: the prompt service has no folder dialog, and a folder
        // without an index holds no dictionary anyway.
        auto* folder = new QAction(QMainWindow::tr("Dictionary F&older..."), vocabulary);
        folder->setObjectName(QStringLiteral("actionDictionaryFolder"));
        folder->setStatusTip(QMainWindow::tr("Add a folder of dictd dictionaries to those of the system"));
        vocabulary->insertAction(first, folder);
        QObject::connect(folder, &QAction::triggered, &frame, [&frame, &view, &settings, pane] {
            const QString start = settings.m_dictionaryFolder.empty()
                                      ? QStringLiteral("/usr/share/dictd")
                                      : QString::fromStdString(settings.m_dictionaryFolder);
            const QString index = PromptService::Current().OpenFileName(
                &frame, QMainWindow::tr("Choose a dictionary of the folder to add"), start,
                QMainWindow::tr("dictd dictionaries (*.index)"));
            if (index.isEmpty())
                return;
            // Only the folder of the chosen index is kept, replacing the previous one:
            // /home/me/dicts/en.index stores /home/me/dicts. It must be stored before LookUpAgain
            // runs.
            settings.m_dictionaryFolder = QFileInfo(index).absolutePath().toStdString();
            emit view.statusMessage(QMainWindow::tr("Dictionaries are looked for in %1 too")
                                        .arg(QString::fromStdString(settings.m_dictionaryFolder)));
            pane->LookUpAgain();
        });
    }
    return pane;
}
