// The word families view over Debian's Hunspell dictionaries: the forms of a
// word under its dictionary form with their counts added up, a status given
// to a family from the keyboard reaching every form (in the grid and in the
// store), Spanish plurals, a language without a dictionary, and the
// document's word list left as it is.
#include "VocabularyViewFixture.h"
#include "ui/VocabularyCommands.h"
#include "ui/WordFamiliesView.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

// Looks for the .dic file alone under the system's Hunspell folder, so "en_US" becomes
// /usr/share/hunspell/en_US.dic. The tests skip themselves on the answer, because the result
// depends on which packages the machine has.
bool HaveDictionary(const char* name)
{
    return QFile::exists(QStringLiteral("/usr/share/hunspell/%1.dic").arg(QLatin1String(name)));
}

class WordFamiliesViewTest : public VocabularyViewFixture {
protected:
    // Call it after Show(), since it builds the view from m_view's vocabulary. It holds an ASSERT,
    // which returns from this helper alone: if the window is not exposed, the rebuild is skipped
    // and the calling test still runs on.
    void ShowFamilies()
    {
        m_families = std::make_unique<WordFamiliesView>(m_document, m_view->Vocabulary());
        m_families->resize(400, 500);
        m_families->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_families.get()));
        // The explicit rebuild lets a test read the tree as soon as this returns, without a turn
        // of the event loop. A test that pastes text after this call has to process events
        // instead.
        m_families->Rebuild();
    }
    // Compares the whole text of the word column, case included, and looks at top-level items
    // only, so a form that sits under another word is not found. Gives null when no family has
    // that head; the item stays the tree's own.
    QTreeWidgetItem* Family(const QString& head) const
    {
        QTreeWidget* tree = m_families->Tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(WordFamiliesView::ColumnWord) == head)
                return tree->topLevelItem(i);
        return nullptr;
    }
    // A set, so the tests do not depend on the order of the children. A word that stands alone has
    // no children and gives an empty set.
    static std::set<QString> Forms(const QTreeWidgetItem* family)
    {
        std::set<QString> forms;
        for (int c = 0; c < family->childCount(); ++c)
            forms.insert(family->child(c)->text(WordFamiliesView::ColumnWord));
        return forms;
    }

    // Built on the fixture's document and view. As a member of the derived class it is destroyed
    // before the members of the base fixture.
    std::unique_ptr<WordFamiliesView> m_families;
};

// Holds run once, runs twice, running twice (one of them with a capital) and ran once, so the
// family adds up to 6; dog comes twice and dogs once.
const char* kRunningText = "The boy runs to school. He was running late, so he ran fast. The dogs run, and the dog "
                           "runs with him. Running is fun for every boy and every dog.";

TEST_F(WordFamiliesViewTest, FormsGatherUnderTheirDictionaryFormAndAStatusReachesThemAll)
{
    if (!HaveDictionary("en_US"))
        GTEST_SKIP() << "hunspell-en-us is not installed";
    Show();
    Paste(kRunningText);
    // Taken before the families view exists, to show at the end that grouping and marking added or
    // removed no word.
    const std::size_t words = m_document.List().GetCount();
    ShowFamilies();

    QTreeWidgetItem* run = Family(QStringLiteral("run"));
    ASSERT_NE(run, nullptr) << m_families->Note()->text().toStdString();
    // "ran" cannot be had by cutting an ending off, so this also covers irregular forms.
    EXPECT_EQ(Forms(run), (std::set<QString>{"run", "runs", "running", "ran"}));
    // The expected sum comes from the document's own counts, here 1 + 2 + 2 + 1, so the test
    // checks the adding up and not how the text was counted.
    const int count = m_document.List().Words().Get("run")->count + m_document.List().Words().Get("runs")->count +
                      m_document.List().Words().Get("running")->count + m_document.List().Words().Get("ran")->count;
    EXPECT_EQ(run->text(WordFamiliesView::ColumnCount).toInt(), count);
    QTreeWidgetItem* dog = Family(QStringLiteral("dog"));
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(Forms(dog), (std::set<QString>{"dog", "dogs"}));
    EXPECT_TRUE(m_families->Note()->text().contains("en_US")) << m_families->Note()->text().toStdString();

    // A click on the family and Ctrl+K there mark every form.
    QTreeWidget* tree = m_families->Tree();
    // The click below needs the item inside the viewport: visualItemRect gives viewport
    // coordinates, and the window is just 500 pixels high.
    tree->scrollToItem(run);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(run).center());
    ASSERT_TRUE(run->isSelected());
    QTest::keyClick(tree, Qt::Key_K, Qt::ControlModifier);
    for (const char* form : {"run", "runs", "running", "ran"}) {
        EXPECT_EQ(Stored(form).status, WordStatus::Known) << form;
        EXPECT_EQ(StatusCell(form), "known") << form;
    }
    // The same item is read again after the key, so the test relies on a status change updating
    // the tree's items in place.
    EXPECT_EQ(run->text(WordFamiliesView::ColumnStatus), "known");
    // The key must not reach a family that was not selected.
    EXPECT_EQ(StatusCell("dogs"), "new");

    // One form on its own: the family shows it is mixed.
    QTreeWidgetItem* dogs = nullptr;
    for (int c = 0; c < dog->childCount(); ++c)
        if (dog->child(c)->text(WordFamiliesView::ColumnWord) == "dogs")
            dogs = dog->child(c);
    ASSERT_NE(dogs, nullptr);
    tree->expandItem(dog);
    // Making the item current also selects it, so the next key is meant for this form and not for
    // its family.
    tree->setCurrentItem(dogs);
    QTest::keyClick(tree, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(StatusCell("dogs"), "learning");
    // dog is still new while dogs is now learning; two different statuses in one family read as
    // "mixed".
    EXPECT_EQ(dog->text(WordFamiliesView::ColumnStatus), "mixed");

    // The document's own list is as the analysis left it.
    EXPECT_EQ(m_document.List().GetCount(), words);
    // The grid's row count includes its header row, hence the one taken off.
    EXPECT_EQ(Grid().GetRowCount() - 1, static_cast<int>(words));
}

TEST_F(WordFamiliesViewTest, SpanishPluralsJoinTheirSingular)
{
    if (!HaveDictionary("es_ES"))
        GTEST_SKIP() << "hunspell-es is not installed";
    // Set before the view is shown and the text pasted, so that both work with this language from
    // the start.
    m_settings.m_langFrom = 2; // Spanish
    Show();
    Paste("Las casas de la calle son viejas. Una casa tiene un perro, y los perros duermen en las casas "
          "todo el día. La casa grande es la más vieja de todas.");
    ShowFamilies();
    QTreeWidgetItem* casa = Family(QStringLiteral("casa"));
    ASSERT_NE(casa, nullptr) << m_families->Note()->text().toStdString();
    // Both forms occur twice in the text, yet the singular is the head whatever the counts or the
    // order of appearance: casas comes first.
    EXPECT_EQ(Forms(casa), (std::set<QString>{"casa", "casas"}));
    QTreeWidgetItem* perro = Family(QStringLiteral("perro"));
    ASSERT_NE(perro, nullptr);
    EXPECT_EQ(Forms(perro), (std::set<QString>{"perro", "perros"}));
}

TEST_F(WordFamiliesViewTest, ALanguageWithoutADictionaryShowsEveryWordAlone)
{
    m_settings.m_langFrom = 15; // Greek: no Hunspell dictionary in the test packages
    // The reverse of the other tests' check: here an installed dictionary would take away the case
    // under test.
    if (HaveDictionary("el_GR"))
        GTEST_SKIP() << "a Greek dictionary is installed";
    Show();
    Paste("\u039f \u03c3\u03ba\u03cd\u03bb\u03bf\u03c2 \u03c4\u03c1\u03ad\u03c7\u03b5\u03b9 \u03c3\u03c4\u03bf "
          "\u03c3\u03c0\u03af\u03c4\u03b9. \u039f\u03b9 \u03c3\u03ba\u03cd\u03bb\u03bf\u03b9 \u03c4\u03c1\u03ad\u03c7"
          "\u03bf\u03c5\u03bd \u03c3\u03c4\u03bf \u03b4\u03c1\u03cc\u03bc\u03bf. \u03a4\u03bf \u03c3\u03c0\u03af\u03c4"
          "\u03b9 \u03b5\u03af\u03bd\u03b1\u03b9 \u03bc\u03b5\u03b3\u03ac\u03bb\u03bf. \u039f \u03c3\u03ba\u03cd"
          "\u03bb\u03bf\u03c2 \u03ba\u03bf\u03b9\u03bc\u03ac\u03c4\u03b1\u03b9 \u03c3\u03c4\u03bf "
          "\u03c3\u03c0\u03af\u03c4\u03b9 \u03ba\u03ac\u03b8\u03b5 \u03b2\u03c1\u03ac\u03b4\u03c5.");
    ShowFamilies();
    EXPECT_FALSE(m_families->Grouping().grouped);
    EXPECT_TRUE(m_families->Note()->text().startsWith("The words are not grouped"))
        << m_families->Note()->text().toStdString();
    // As many top-level rows as listed words, and no children below: together these show that no
    // word was merged or dropped.
    EXPECT_EQ(m_families->Tree()->topLevelItemCount(), static_cast<int>(m_document.List().GetCount()));
    for (int i = 0; i < m_families->Tree()->topLevelItemCount(); ++i)
        EXPECT_EQ(m_families->Tree()->topLevelItem(i)->childCount(), 0);
}

TEST_F(WordFamiliesViewTest, TheViewFollowsTheDocumentWhileShown)
{
    if (!HaveDictionary("en_US"))
        GTEST_SKIP() << "hunspell-en-us is not installed";
    Show();
    // Shown before there is any text, so what appears later comes from the view following the
    // document; no further Rebuild() is called here.
    ShowFamilies();
    EXPECT_EQ(m_families->Tree()->topLevelItemCount(), 0);
    Paste(kRunningText);
    QCoreApplication::processEvents(); // the families are built once the analysis is over
    EXPECT_NE(Family(QStringLiteral("run")), nullptr);
    // Emptying the document has to reach the view in the same way, again after the events are
    // processed.
    m_document.OnNewDocument();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_families->Tree()->topLevelItemCount(), 0);
}

} // namespace
