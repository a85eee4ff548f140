/*
 * Builds the Vocabulary menu and the dock for the word families, and wires both to objects the
 * view already owns or hands out. Most entries are actions of VocabularyCommands, so their state
 * and behaviour stay there; only the Anki entry is created and connected here. The dock's own
 * toggle action goes into the View menu.
 */
#include "app/VocabularyMenu.h"

#include "ui/AnkiExportCommands.h"
#include "ui/CLexivoreView.h"
#include "ui/VocabularyCommands.h"
#include "ui/WordFamiliesView.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

WordFamiliesView* AddVocabularyMenu(QMainWindow& frame, QMenu& viewMenu, CLexivoreDoc& document, CLexivoreView& view)
{
    VocabularyCommands& vocabulary = view.Vocabulary();
    QMenu* menu = frame.menuBar()->addMenu(QMainWindow::tr("V&ocabulary"));
    menu->setObjectName("vocabularyMenu");
    vocabulary.AddStatusActions(*menu);
    menu->addSeparator();
    menu->addAction(vocabulary.HideUnderstoodAction());
    menu->addAction(vocabulary.CoverageChartAction());
    QAction* anki = menu->addAction(QMainWindow::tr("Export to &Anki..."));
    anki->setObjectName("actionExportAnki");
    anki->setStatusTip(QMainWindow::tr("Write flashcards of the words for Anki"));
    QObject::connect(anki, &QAction::triggered, &view.Anki(), &AnkiExportCommands::ExportToAnki);
    menu->addSeparator();
    menu->addAction(vocabulary.ChooseStoreAction());
    menu->addAction(vocabulary.DefaultStoreAction());

    // The families sit beside the grid, off until asked for: most texts are
    // read word by word, and grouping a book takes a moment.
    auto* dock = new QDockWidget(QMainWindow::tr("Word Families"), &frame);
    // QMainWindow::saveState and restoreState recognise a dock by its object name, so renaming it
    // loses a saved position.
    dock->setObjectName("wordFamiliesDock");
    auto* families = new WordFamiliesView(document, vocabulary, dock);
    dock->setWidget(families);
    frame.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    // Qt keeps this action's check mark in step with the dock, also when the user closes it by its
    // own button.
    QAction* show = dock->toggleViewAction();
    show->setObjectName("actionWordFamilies");
    show->setText(QMainWindow::tr("Word &Families"));
    show->setStatusTip(QMainWindow::tr("Show the words grouped under their dictionary forms"));
    viewMenu.addAction(show);
    return families;
}
