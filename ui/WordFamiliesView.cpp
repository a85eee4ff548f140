/*
 * Shows the document's words grouped into families in a tree and lets the user give a status to
 * the selected ones. Rebuild copies the word list into m_words, groups it into m_grouping and
 * fills the tree, whose items carry only indexes into those two; the three must therefore be
 * replaced together. A change of the words marks the view stale, and the regrouping waits until
 * the view is visible. A change of statuses takes the lighter path through UpdateStatuses, which
 * rewrites one column and keeps the items, and so the selection.
 */
#include "ui/WordFamiliesView.h"

#include "core/WordDataList.h"
#include "ui/CLexivoreDoc.h"
#include "ui/DialogLayout.h"
#include "ui/StatusLabels.h"
#include "ui/VocabularyCommands.h"
#include "vocab/VocabularyPaths.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdlib>
#include <set>

namespace {

// Where an item's words are: the family's index for a family, and the
// document word's index for a form.
constexpr int kFamilyRole = Qt::UserRole;
constexpr int kFormRole = Qt::UserRole + 1;

} // namespace

WordFamiliesView::WordFamiliesView(CLexivoreDoc& document, VocabularyCommands& vocabulary, QWidget* parent)
    : QWidget(parent), m_document(document), m_vocabulary(vocabulary)
{
    setObjectName("WordFamiliesView");
    m_note = new QLabel(this);
    m_note->setObjectName("familiesNote");
    m_note->setWordWrap(true);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName("familiesTree");
    m_tree->setColumnCount(3);
    m_tree->setHeaderLabels({tr("word"), tr("count"), tr("status")});
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setUniformRowHeights(true);
    m_tree->setRootIsDecorated(true);
    // A stretched last section would override the resize mode set for the status column below; the
    // word column is the one to take the spare width.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(ColumnWord, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(ColumnCount, QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(ColumnStatus, QHeaderView::ResizeToContents);
    // The tree has no menu of its own; the view's, with the status commands,
    // serves it.
    m_tree->setContextMenuPolicy(Qt::NoContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_note);
    layout->addWidget(m_tree, 1);
    // Room for a word, its count and its status side by side.
    setMinimumWidth(DluX(*this, 150));

    // The same keys as in the grid, for the families: the shortcuts live in
    // this view, so they act on the families while the focus is here.
    const struct {
        QAction* like;
        WordStatus status;
    } commands[] = {{m_vocabulary.MarkKnownAction(), WordStatus::Known},
                    {m_vocabulary.MarkLearningAction(), WordStatus::Learning},
                    {m_vocabulary.IgnoreAction(), WordStatus::Ignored},
                    {m_vocabulary.ResetAction(), WordStatus::New}};
    for (const auto& command : commands) {
        auto* action = new QAction(command.like->text(), this);
        action->setObjectName(command.like->objectName() + QStringLiteral("Family"));
        // Text and shortcut are copied once, here; a later change to the vocabulary's action does
        // not reach this one.
        action->setShortcut(command.like->shortcut());
        // The focus is normally in the tree, a child of this view, so the shortcut has to cover
        // children too.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Copied for the lambda, which outlives the local commands array.
        const WordStatus status = command.status;
        connect(action, &QAction::triggered, this, [this, status] { MarkSelected(status); });
        addAction(action);
        m_statusActions.append(action);
    }
    connect(&m_vocabulary, &VocabularyCommands::statusesChanged, this, &WordFamiliesView::UpdateStatuses);
    connect(&m_vocabulary, &VocabularyCommands::documentWordsChanged, this, &WordFamiliesView::Invalidate);
}

// Rebuilding is put off to the event loop, so a burst of changes costs one regrouping: each call
// queues a timer, the first to fire clears m_stale, and the others then find nothing to do. A
// hidden view only keeps the mark, which showEvent acts on.
void WordFamiliesView::Invalidate()
{
    m_stale = true;
    if (isVisible())
        QTimer::singleShot(0, this, [this] {
            // Checked again because the view may have been hidden or already rebuilt since the
            // timer was queued.
            if (m_stale && isVisible())
                Rebuild();
        });
}

void WordFamiliesView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_stale)
        Rebuild();
}

void WordFamiliesView::Rebuild()
{
    // Cleared before the work, since UpdateStatuses at the end returns at once while the view is
    // stale.
    m_stale = false;
    m_words.clear();
    for (const WordEntry entry : m_document.List().Words())
        m_words.push_back({std::string(entry.word), entry.count});

    const std::string language = m_vocabulary.LanguageCode();
    if (m_words.empty()) {
        // Drops the families of the earlier words, whose indexes would point into a list that is
        // now empty.
        m_grouping = {};
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const std::vector<std::string> folders = VocabularyPaths::DictionaryFolders(std::getenv("DICPATH"));
        m_grouping =
            WordFamilies::Group(m_words, language, folders, VocabularyPaths::WordNetFolder(std::getenv("WNSEARCHDIR")));
        QApplication::restoreOverrideCursor();
    }

    if (m_words.empty())
        m_note->setText(tr("Paste or import a text to see its word families."));
    else if (!m_grouping.grouped)
        m_note->setText(tr("The words are not grouped: %1.").arg(QString::fromStdString(m_grouping.message)));
    else
        m_note->setText(tr("%1 words in %2 families, by %3")
                            .arg(m_words.size())
                            .arg(m_grouping.families.size())
                            .arg(QString::fromStdString([&] {
                                // Joins the names with commas: "a" and "b" give "a, b", and a
                                // single name stays as it is.
                                std::string joined;
                                for (const std::string& source : m_grouping.sources)
                                    joined += (joined.empty() ? "" : ", ") + source;
                                return joined;
                            }())));

    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(m_grouping.families.size()));
    for (std::size_t f = 0; f < m_grouping.families.size(); ++f) {
        const WordFamily& family = m_grouping.families[f];
        auto* item = new QTreeWidgetItem;
        item->setText(ColumnWord, QString::fromStdString(family.head));
        item->setText(ColumnCount, QString::number(family.count));
        item->setTextAlignment(ColumnCount, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(ColumnWord, kFamilyRole, static_cast<qulonglong>(f));
        // A family of one form that is its own head needs no list beneath.
        const bool single = family.forms.size() == 1 && m_words[family.forms.front()].word == family.head;
        // Head "run" with the one form "run" is a single row; head "run" with the one form
        // "running" still gets a child, or the word really in the document would not be seen.
        if (!single) {
            for (std::size_t form : family.forms) {
                auto* child = new QTreeWidgetItem(item);
                child->setText(ColumnWord, QString::fromStdString(m_words[form].word));
                child->setText(ColumnCount, QString::number(m_words[form].count));
                child->setTextAlignment(ColumnCount, Qt::AlignRight | Qt::AlignVCenter);
                child->setData(ColumnWord, kFormRole, static_cast<qulonglong>(form));
            }
        }
        items.append(item);
    }
    // The family items have no parent until this call hands them to the tree, which then owns
    // them.
    m_tree->addTopLevelItems(items);
    m_tree->setUpdatesEnabled(true);
    UpdateStatuses();
}

// The status the family's forms share: Known and Known give the label of Known, Known and Learning
// give "mixed". The loop ends at the first form that differs or has no status, the latter giving
// an empty text, as does a family without forms.
QString WordFamiliesView::StatusText(const WordFamily& family) const
{
    std::optional<WordStatus> common;
    for (std::size_t form : family.forms) {
        const std::optional<WordStatus> status = m_vocabulary.StatusOf(m_words[form].word);
        if (!status)
            return {};
        if (common && *common != *status)
            return tr("mixed");
        common = status;
    }
    return common ? StatusLabels::Label(*common) : QString();
}

void WordFamiliesView::UpdateStatuses()
{
    // The pending Rebuild ends with a call to this method, so nothing is lost by leaving now.
    if (m_stale)
        return;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_tree->topLevelItem(i);
        const auto f = static_cast<std::size_t>(item->data(ColumnWord, kFamilyRole).toULongLong());
        if (f >= m_grouping.families.size())
            continue;
        item->setText(ColumnStatus, StatusText(m_grouping.families[f]));
        for (int c = 0; c < item->childCount(); ++c) {
            QTreeWidgetItem* child = item->child(c);
            const auto form = static_cast<std::size_t>(child->data(ColumnWord, kFormRole).toULongLong());
            const std::optional<WordStatus> status = m_vocabulary.StatusOf(m_words[form].word);
            child->setText(ColumnStatus, status ? StatusLabels::Label(*status) : QString());
        }
    }
}

// Collects indexes in a set, so a family selected along with one of its own forms gives each word
// once, in the order of m_words. With a family of forms 2 and 5 and the child 5 selected, the
// result is words 2 and 5. A family stands for its forms; its head is included only if it is one
// of them.
std::vector<std::string> WordFamiliesView::SelectedWords() const
{
    std::set<std::size_t> forms;
    for (const QTreeWidgetItem* item : m_tree->selectedItems()) {
        if (item->parent()) {
            forms.insert(static_cast<std::size_t>(item->data(ColumnWord, kFormRole).toULongLong()));
            continue;
        }
        const auto f = static_cast<std::size_t>(item->data(ColumnWord, kFamilyRole).toULongLong());
        if (f < m_grouping.families.size())
            forms.insert(m_grouping.families[f].forms.begin(), m_grouping.families[f].forms.end());
    }
    std::vector<std::string> words;
    for (std::size_t form : forms)
        if (form < m_words.size())
            words.push_back(m_words[form].word);
    return words;
}

void WordFamiliesView::MarkSelected(WordStatus status)
{
    const std::vector<std::string> words = SelectedWords();
    if (!words.empty())
        m_vocabulary.Mark(status, words);
}

void WordFamiliesView::contextMenuEvent(QContextMenuEvent* event)
{
    // A click on an unselected row moves the selection there first, while one inside the selection
    // keeps it whole, so the menu acts on what is highlighted. itemAt expects viewport
    // coordinates, hence the mapping.
    if (QTreeWidgetItem* item = m_tree->itemAt(m_tree->viewport()->mapFromGlobal(event->globalPos()));
        item && !item->isSelected())
        m_tree->setCurrentItem(item);
    if (m_tree->selectedItems().isEmpty())
        return;
    QMenu menu(this);
    menu.setObjectName("familiesMenu");
    // The actions belong to the view; the menu only borrows them and can go at the end of this
    // call.
    menu.addActions(m_statusActions);
    event->accept();
    menu.exec(event->globalPos());
}
