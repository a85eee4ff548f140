/*
 * Drives a CLexivoreView through its buttons, fields, clipboard, files and drops, and checks the
 * grid, the statistics and the document behind it. The fixture builds the view on its own
 * document, settings, language table and in-memory store, then runs a new document and the first
 * initial update. A paste or import goes to the document's sample, opens a modal viewer that a
 * queued handler must answer, and then either fills the grid or gives a message. That leaves one
 * of two states, analysed or not, and ExpectAnalysed checks the controls for either. Once
 * analysed, the view takes no further text until OnNewDocument or an opened document resets it.
 */
#include "MemoryProfileStore.h"
#include "ScriptedPromptService.h"
#include "core/GridColumn.h"
#include "core/ProgressSink.h"
#include "core/WordRows.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CLanguageCombo.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"
#include "ui/CTextSampleDlg.h"
#include "ui/CWordGridCtrl.h"
#include "ui/SampleCommands.h"
#include "ui/WordGridModel.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages for Qt strings.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// global namespace with the Qt types and not move into the unnamed one below. Joining with quote,
// comma, quote and then adding the outer quotes prints {"a", "b"}; an empty list prints as {""}.
void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{' << list.join("\", \"").prepend('"').append('"').toStdString() << '}';
}

namespace {

// Three sentences and well over a hundred characters.
const char* const kSample = "The quick brown fox jumps over the lazy dog near the river bank. "
                            "Then the dog sleeps under the old tree all afternoon long! "
                            "Does the fox come back to the river tomorrow";

// Cancels at the first check, as a user pressing Escape at once would.
class CancellingProgress : public NullProgress {
public:
    // The view gets this object through a unique_ptr from the factory, so a test can't rely on
    // reading it afterwards. The count is therefore kept in the test's own variable, which must
    // outlive the progress object.
    explicit CancellingProgress(int* reported) : m_reported(reported) {}
    bool WasCancelled() const override { return true; }
    // Counts the calls, so that a test can tell whether the progress display gave its own notice
    // besides the view's.
    void ReportCancelled() override { ++*m_reported; }

private:
    int* m_reported;
};

// Shared fixture: the derived fixtures add only parameters or a temporary folder, so what SetUp
// leaves is the starting point of their tests too.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_view = std::make_unique<CLexivoreView>(m_document, m_settings, m_languages, &m_store);
        // Set before any text is pasted, because the analysis takes its progress object from this
        // factory. A test that wants another kind of progress replaces it before calling Paste.
        m_view->m_progressFactory = [] { return std::make_unique<NullProgress>(); };
        m_view->resize(1010, 600);
        // The document is reset first, so that the initial update, which creates the grid, finds
        // an empty one to show.
        m_document.OnNewDocument();
        m_view->OnInitialUpdate();
    }

    // The lookups go by object name and give null for a name that doesn't exist, so renaming a
    // control in the view makes the callers here dereference null.
    QPushButton* Button(const char* name) const { return m_view->findChild<QPushButton*>(name); }
    QLineEdit* Edit(const char* name) const { return m_view->findChild<QLineEdit*>(name); }
    CLanguageCombo* Combo(const char* name) const { return m_view->findChild<CLanguageCombo*>(name); }
    QStringList Statistics() const
    {
        // The order is distinct words, total words, sentences; the expected lists in the tests
        // rely on it.
        return {Edit("distinctWordsEdit")->text(), Edit("totalWordsEdit")->text(), Edit("sentencesEdit")->text()};
    }
    // Checks the whole enabled state for one of the two states. Pasting is open exactly while
    // nothing is analysed, the view and two export buttons are the reverse, and the remaining
    // controls named here stay enabled in both.
    void ExpectAnalysed(bool analysed) const
    {
        EXPECT_EQ(Button("pasteButton")->isEnabled(), !analysed);
        EXPECT_EQ(m_view->CanPaste(), !analysed);
        for (const char* name : {"viewButton", "htmlButton", "recallioButton"})
            EXPECT_EQ(Button(name)->isEnabled(), analysed) << name;
        for (const char* name : {"newButton", "goButton", "selectAllButton", "invertSelectionButton",
                                 "deselectAllButton", "selectBelowButton", "deleteSelectedButton", "optionsButton"})
            EXPECT_TRUE(Button(name)->isEnabled()) << name;
        EXPECT_TRUE(Edit("searchEdit")->isEnabled());
        EXPECT_TRUE(Combo("fromList")->isEnabled());
        EXPECT_TRUE(Combo("toList")->isEnabled());
    }
    // Pastes a text and lets the viewer close at once.
    void Paste(const QString& text)
    {
        // Must come before PasteText: the viewer is modal and opens inside that call, so its
        // answer has to be waiting already.
        m_prompts.QueueDialog([](QDialog&) { return QDialog::Accepted; });
        m_view->PasteText(text);
    }
    void Search(const QString& word)
    {
        Edit("searchEdit")->setText(word);
        QTest::mouseClick(Button("goButton"), Qt::LeftButton);
    }
    // Grid rows count from 1, as row 0 is the header, and a missing word gives -1. The Qt model
    // behind the grid has no header row, so callers subtract 1 before asking it for an index.
    int RowOf(const std::string& word) const { return m_view->Grid()->Rows().FindWord(word); }
    std::string Word(int row) const { return m_view->Grid()->Rows().GetItemText(row, COL_WORD); }

    ScriptedPromptService m_prompts;
    MemoryProfileStore m_store;
    AppSettings m_settings;
    LanguageList m_languages;
    CLexivoreDoc m_document;
    // Declared last so that it is destroyed first: the view is built on the document, settings,
    // languages and store above, and they must still exist while it goes.
    std::unique_ptr<CLexivoreView> m_view;
};

TEST_F(ViewTest, AFreshViewIsNotAnalysedAndShowsAnEmptyGrid)
{
    ASSERT_NE(m_view->Grid(), nullptr);
    ExpectAnalysed(false);
    // The one row is the header, so an empty grid has a row count of 1 and a filled one the number
    // of words plus 1.
    EXPECT_EQ(m_view->Grid()->GetRowCount(), 1);
    EXPECT_EQ(Statistics(), (QStringList{"0", "0", "0"}));
    for (const char* name : {"distinctWordsEdit", "totalWordsEdit", "sentencesEdit"}) {
        EXPECT_TRUE(Edit(name)->isReadOnly()) << name;
        EXPECT_TRUE(Edit(name)->alignment() & Qt::AlignRight) << name;
    }
}

TEST_F(ViewTest, TheGridIsCreatedOnceAcrossInitialUpdates)
{
    CWordGridCtrl* grid = m_view->Grid();
    // SetUp has already run the first initial update, so this is the second one, as happens when
    // another document is opened in the same view.
    m_view->OnInitialUpdate();
    EXPECT_EQ(m_view->Grid(), grid);
    EXPECT_EQ(m_view->findChildren<CWordGridCtrl*>().size(), 1);
}

TEST_F(ViewTest, ARefreshBeforeTheFirstInitialUpdateReportsNoGrid)
{
    // Only constructed, without OnInitialUpdate: the grid is made by that call and not by the
    // constructor, and RefreshGrid must cope with its absence by returning -1.
    CLexivoreView view(m_document, m_settings, m_languages, &m_store);
    EXPECT_EQ(view.Grid(), nullptr);
    EXPECT_EQ(view.RefreshGrid(), -1);
}

TEST_F(ViewTest, TheControlsAreGroupedAndTabbedInTheFormsOrder)
{
    const QStringList groups = {"Text Sample", "Search", "Statistics", "Select", "Translation", "Export to ..."};
    QStringList found;
    for (QGroupBox* box : m_view->findChildren<QGroupBox*>())
        found << box->title();
    EXPECT_EQ(found, groups);
    // The title is read through the property system, so the parent needs no cast to QGroupBox.
    EXPECT_EQ(Button("pasteButton")->parentWidget()->property("title").toString(), "Text Sample");
    EXPECT_EQ(Button("deleteSelectedButton")->text(), "Delete selected");

    const QStringList order = {"pasteButton",
                               "viewButton",
                               "newButton",
                               "searchEdit",
                               "goButton",
                               "untranslatedCheck",
                               "minimumCountSpin",
                               "distinctWordsEdit",
                               "totalWordsEdit",
                               "sentencesEdit",
                               "knownWordsEdit",
                               "coveredEdit",
                               "hideKnownBox",
                               "chartButton",
                               "selectAllButton",
                               "invertSelectionButton",
                               "deselectAllButton",
                               "selectBelowButton",
                               "deleteSelectedButton",
                               "fromList",
                               "toList",
                               "recallioButton",
                               "htmlButton",
                               "ankiButton",
                               "optionsButton",
                               "CWordGridCtrl"};
    QStringList chain;
    QWidget* w = Button("pasteButton");
    // The focus chain is a ring, so the loop stops by length as well: without that limit it would
    // go round for ever. A control missing from the chain shows up as a wrong name or as the first
    // names coming again at the end.
    while (w && chain.size() < order.size()) {
        // An editable combo box or a spin box passes the focus to its own
        // line edit.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            chain << w->objectName();
        // Steps over widgets the Tab key doesn't stop at, such as labels and group boxes, which
        // are links in the same ring.
        do
            w = w->nextInFocusChain();
        while (w && (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus);
    }
    // Joined into one string, so that a failure prints both orders in full and the first
    // difference is easy to find.
    EXPECT_EQ(chain.join(' ').toStdString(), order.join(' ').toStdString());
}

// Larger fonts make the band grow instead of cutting captions off: its boxes
// flow onto more lines, and when those would leave the grid less than a few
// rows the band scrolls, so every control stays reachable and the grid keeps
// room.
class ViewFontTest : public ViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(ViewFontTest, NoControlIsSmallerThanItNeeds)
{
    QFont font = m_view->font();
    font.setPointSize(GetParam());
    m_view->setFont(font);
    // The view must be on screen before anything is measured: isVisible is false for children of a
    // hidden window, and layouts may not have run yet. The events processed below let late layout
    // requests finish.
    m_view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    QCoreApplication::processEvents();
    auto* area = m_view->findChild<QScrollArea*>("bandArea");
    ASSERT_NE(area, nullptr);
    QWidget* band = area->widget();
    for (QWidget* w : band->findChildren<QWidget*>()) {
        // Only kinds of widget that would cut off a caption or text are measured; plain containers
        // and other controls are passed over.
        if (!qobject_cast<QPushButton*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) &&
            !qobject_cast<QGroupBox*>(w))
            continue;
        // Names starting with "qt_" belong to Qt's own inner widgets, such as the line edit inside
        // a spin box, which the outer control lays out.
        if (!w->isVisible() || w->objectName().startsWith("qt_"))
            continue;
        // The size hint is asked of the widget itself, so it follows the point size under test and
        // needs no fixed pixel figures here.
        const QSize need = w->minimumSizeHint();
        EXPECT_GE(w->width(), need.width()) << w->metaObject()->className() << " " << w->objectName().toStdString();
        EXPECT_GE(w->height(), need.height()) << w->metaObject()->className() << " " << w->objectName().toStdString();
        // Inside the band, and no wider than the view.
        const QRect inBand(w->mapTo(band, QPoint(0, 0)), w->size());
        EXPECT_TRUE(band->rect().contains(inBand)) << w->objectName().toStdString();
        EXPECT_LE(inBand.right(), m_view->width()) << w->objectName().toStdString();
    }
    // The band shows whole or scrolls; the grid comes below it, with room
    // for its header and six rows, or three fifths of the view.
    if (area->height() < band->height()) {
        EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    }
    EXPECT_GE(m_view->Grid()->geometry().top(), area->geometry().bottom());
    const int rows = m_view->Grid()->RowHeight() * CLexivoreView::kGridRowsKept;
    // The smaller of the two limits applies, so a low window isn't asked for more than it has. In
    // a view 600 high the second limit is 600 * 3 / 5 - 10 = 350, where the 10 leaves some slack
    // for margins.
    EXPECT_GE(m_view->Grid()->height(), std::min(rows, m_view->height() * 3 / 5 - 10));
    // The grid keeps its margins.
    const QRect grid = m_view->Grid()->geometry();
    EXPECT_EQ(grid.left(), 5);
    // QRect::right() is the last column inside the rectangle, not the one after it, hence the
    // extra 1. In a view 1010 wide the grid ends at 1004, and 1010 - 1004 - 1 = 5. The same goes
    // for bottom() below.
    EXPECT_EQ(m_view->width() - grid.right() - 1, 5);
    EXPECT_EQ(m_view->height() - grid.bottom() - 1, 5);
    // The columns fill the grid exactly: no horizontal scroll bar, no gap.
    int columns = 0;
    for (int c = 0; c < WordRows::kColumnCount; ++c)
        columns += m_view->Grid()->columnWidth(c);
    // Compared with the viewport and not the grid, since the viewport leaves out the frame and a
    // vertical scroll bar.
    EXPECT_EQ(columns, m_view->Grid()->viewport()->width());
}

INSTANTIATE_TEST_SUITE_P(PointSizes, ViewFontTest, ::testing::Values(8, 14, 22));

// A sample length and whether it is long enough to be analysed. The values used below put 100 and
// 101 on either side of the limit.
struct ShortSampleCase {
    int length;
    bool analysed;
};

class ViewSampleLengthTest : public ViewTest, public ::testing::WithParamInterface<ShortSampleCase> {};

TEST_P(ViewSampleLengthTest, SamplesOfAHundredCharactersOrFewerAreRejected)
{
    const int length = GetParam().length;
    // Words and spaces, so that an analysed sample yields words.
    std::string text;
    while (static_cast<int>(text.size()) < length)
        text += "word ";
    // Cuts the last word to hit the length exactly. For 37 the loop stops at 40 characters and
    // this leaves seven times "word " and then "wo"; for 0 the loop never runs and the text stays
    // empty.
    text.resize(static_cast<std::size_t>(length));
    Paste(QString::fromStdString(text));

    // The viewer comes first, in every case.
    EXPECT_EQ(m_prompts.m_modalDialogs, QStringList{"CTextSampleDlg"});
    // The sample is stored even when it is too short to analyse; only the splitting and counting
    // are refused.
    EXPECT_EQ(m_document.List().Sample().m_text, text);
    if (GetParam().analysed) {
        EXPECT_TRUE(m_prompts.m_messages.isEmpty());
        ExpectAnalysed(true);
        EXPECT_GT(m_view->Grid()->GetRowCount(), 1);
        return;
    }
    // An ASSERT, because the next line reads element 0 and would fail badly on an empty list.
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_EQ(m_prompts.m_messages[0], QStringLiteral("There are only %1 characters in this text sample.  \n"
                                                      "Sorry, text sample should contain more than 100 characters.")
                                           .arg(length));
    ExpectAnalysed(false);
    // A rejected sample must leave the document as good as untouched: not split, no sentences, no
    // rows, and not marked as modified, so that closing it has nothing to save.
    EXPECT_FALSE(m_document.List().Sample().m_split);
    EXPECT_TRUE(m_document.List().Sample().m_sentences.empty());
    EXPECT_EQ(m_view->Grid()->GetRowCount(), 1);
    EXPECT_EQ(Statistics(), (QStringList{"0", "0", "0"}));
    EXPECT_FALSE(m_document.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Lengths, ViewSampleLengthTest,
                         ::testing::Values(ShortSampleCase{0, false}, ShortSampleCase{37, false},
                                           ShortSampleCase{100, false}, ShortSampleCase{101, true}),
                         [](const ::testing::TestParamInfo<ShortSampleCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in such a
                             // name and needs each to be different, which the length alone
                             // provides here.
                             return "Length" + std::to_string(info.param.length);
                         });

TEST_F(ViewTest, PasteReadsTheClipboard)
{
    QGuiApplication::clipboard()->setText(QString::fromLatin1(kSample));
    m_prompts.QueueDialog([](QDialog&) { return QDialog::Accepted; });
    QTest::mouseClick(Button("pasteButton"), Qt::LeftButton);
    EXPECT_EQ(m_document.List().Sample().m_text, kSample);
    ExpectAnalysed(true);

    // An empty clipboard is an empty sample.
    m_document.OnNewDocument();
    QGuiApplication::clipboard()->clear();
    m_prompts.QueueDialog([](QDialog&) { return QDialog::Accepted; });
    m_view->OnPaste();
    // The long sample gave no message, so the one expected here comes from the empty clipboard.
    ASSERT_EQ(m_prompts.m_messages.size(), 1);
    EXPECT_TRUE(m_prompts.m_messages[0].startsWith("There are only 0 characters"));
}

TEST_F(ViewTest, ARealTextFillsTheGridAndTheStatistics)
{
    Paste(QString::fromLatin1(kSample));
    const WordDataList& list = m_document.List();
    ExpectAnalysed(true);
    EXPECT_TRUE(m_prompts.m_messages.isEmpty());
    EXPECT_TRUE(m_document.IsModified());
    // Three sentences and the empty terminator.
    EXPECT_EQ(list.Sample().m_sentences.size(), 4u);
    EXPECT_EQ(Statistics(), (QStringList{QString::number(list.GetCount()), QString::number(list.GetTotal()), "4"}));
    EXPECT_GT(list.GetCount(), 20);

    // The grid lists the map's words in its order, numbered from 1.
    const WordRows& rows = m_view->Grid()->Rows();
    ASSERT_EQ(rows.GetRowCount(), list.GetCount() + 1);
    int row = 1;
    // Walks the document's own container beside the grid rows. The number and index columns both
    // equal the row here, because no sorting or deleting has yet moved a word.
    for (const WordEntry entry : list.Words()) {
        EXPECT_EQ(rows.GetItemText(row, COL_WORD), entry.word);
        EXPECT_EQ(rows.GetItemText(row, COL_COUNT), std::to_string(entry.count));
        EXPECT_EQ(rows.GetItemText(row, COL_NUMBER), std::to_string(row));
        EXPECT_EQ(rows.GetItemText(row, COL_INDEX), std::to_string(row));
        ++row;
    }
    // "The" opened the text, and the later "the" took its entry over in place.
    EXPECT_EQ(Word(1), "the");
    // Three in the first sentence and two in each of the others make 7, with "The" and "the"
    // counted as one word. "Then" is a word of its own.
    EXPECT_EQ(rows.GetItemText(RowOf("the"), COL_COUNT), "7");

    // A second paste is not possible until New.
    m_view->PasteText(QString::fromLatin1(kSample) + " More words here.");
    // No dialog was queued for the refused paste, since it must not open the viewer; the count
    // stays at the 1 from the first paste.
    EXPECT_EQ(m_prompts.m_modalDialogs.size(), 1);
    EXPECT_EQ(list.Sample().m_text, kSample);
}

TEST_F(ViewTest, ACancelledExtractionShowsTheWordsOfTheFirstSentence)
{
    int reported = 0;
    // Replaces the factory from SetUp before the paste. Cancelling is seen at the first check, yet
    // the sentence in hand is still counted, so the result is one sentence and not none.
    m_view->m_progressFactory = [&reported] { return std::make_unique<CancellingProgress>(&reported); };
    Paste(QString::fromLatin1(kSample));
    // One notice, with the figures, instead of the display's own.
    EXPECT_EQ(reported, 0);
    // The message counts the 3 real sentences, without the empty terminator that the statistics
    // field includes.
    EXPECT_EQ(m_prompts.m_messages, QStringList{"Analysis cancelled: 1 of 3 sentences counted."});
    ExpectAnalysed(true);
    // "The quick brown fox jumps over the lazy dog near the river bank."
    const std::vector<std::string> first = {"the",  "quick", "brown", "fox",   "jumps", "over",
                                            "lazy", "dog",   "near",  "river", "bank"};
    // Eleven distinct words: "the" occurs three times among the 13 words of the sentence and takes
    // one row.
    ASSERT_EQ(m_view->Grid()->GetRowCount(), static_cast<int>(first.size()) + 1);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(Word(static_cast<int>(i) + 1), first[i]);
    EXPECT_EQ(RowOf("sleeps"), -1);
    // Every figure describes what was kept: the first sentence (and the
    // terminator the sentence figure always counts).
    EXPECT_EQ(Edit("distinctWordsEdit")->text(), QString::number(first.size()));
    EXPECT_EQ(Edit("totalWordsEdit")->text(), "13");
    EXPECT_EQ(Edit("sentencesEdit")->text(), "2");
}

TEST_F(ViewTest, NewEmptiesTheGridAndStatisticsAndAllowsPastingAgain)
{
    Paste(QString::fromLatin1(kSample));
    // Changes the sort order before the reset, to show that OnNewDocument empties the rows but
    // keeps the order chosen.
    m_view->Grid()->HeaderClick(COL_COUNT);
    m_document.OnNewDocument();
    ExpectAnalysed(false);
    EXPECT_EQ(m_view->Grid()->GetRowCount(), 1);
    EXPECT_EQ(Statistics(), (QStringList{"0", "0", "0"}));
    EXPECT_TRUE(m_document.List().Sample().m_text.empty());

    // The next paste is shown in the last sort order.
    Paste(QString::fromLatin1(kSample));
    ExpectAnalysed(true);
    // With 7 occurrences "the" has the highest count in the sample.
    EXPECT_EQ(Word(1), "the");
}

TEST_F(ViewTest, TheNewButtonAsksForANewDocument)
{
    // The button only emits the request; what answers it lies outside the view, so the document
    // isn't expected to change here.
    QSignalSpy spy(m_view.get(), &CLexivoreView::newDocumentRequested);
    QTest::mouseClick(Button("newButton"), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(ViewTest, CanPasteChangedFollowsThePasteButton)
{
    QSignalSpy spy(m_view.get(), &CLexivoreView::canPasteChanged);
    Paste(QString::fromLatin1(kSample));
    m_document.OnNewDocument();
    // One signal when the analysis closes pasting (false) and one when the new document opens it
    // again (true). The ASSERT guards the two reads that follow.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(spy.at(1).at(0).toBool());
}

// The search goes as the learner types: letter case and accents do not
// matter, a word that starts with the text comes first, and a text that is
// not in the list says so and leaves no old row selected as if it were a hit.
TEST_F(ViewTest, TheSearchFindsAsTheLearnerTypesAndSaysWhenNothingMatches)
{
    Paste(QString::fromUtf8("El caf\u00e9 y la cafeter\u00eda est\u00e1n cerca del mercado, y el CAMINO al mercado "
                            "es largo. Un escaf\u00e9 no existe, pero la casa s\u00ed."));
    // Key clicks and keyboard focus need an exposed window, and the test ends by asking who has
    // the focus.
    m_view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    CWordGridCtrl* grid = m_view->Grid();
    QLineEdit* field = Edit("searchEdit");
    QStringList status;
    QObject::connect(m_view.get(), &CLexivoreView::statusMessage, [&status](const QString& text) { status << text; });
    // Gives a marker in angle brackets when not exactly one row is selected, so a failed step says
    // whether the old selection was lost or had grown.
    auto selectedWord = [&] {
        const std::vector<int> rows = grid->SelectedRows();
        return rows.size() == 1 ? Word(rows.front()) : std::string(rows.empty() ? "<none>" : "<several>");
    };
    struct Step {
        QString typed; // the field's whole text after typing
        std::string selected;
        bool notFound;
    };
    // The steps run on one view in this order, so each also starts from the selection left by the
    // one before. That is how "cafetx" shows that the row found for "cafet" is dropped.
    const Step steps[] = {
        {"c", "caf\u00e9", false},                                      // the first word that starts with "c"
        {"ca", "caf\u00e9", false},         {"cam", "CAMINO", false},   // capitals do not matter
        {"cafe", "caf\u00e9", false},                                   // nor accents
        {"cafet", "cafeter\u00eda", false}, {"cafetx", "<none>", true}, // nothing: the old row is no longer selected
        {"scaf", "escaf\u00e9", false},                                 // no word starts so: one that holds it
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed.toStdString());
        field->setFocus();
        // Selects the old text so that the first key replaces it. The search runs after each key,
        // so "cam" passes through "c" and "ca" on its way.
        field->selectAll();
        QTest::keyClicks(field, step.typed);
        EXPECT_EQ(selectedWord(), step.selected);
        EXPECT_EQ(field->property("notFound").toBool(), step.notFound);
        if (step.notFound) {
            ASSERT_FALSE(status.isEmpty());
            // Only the last message is compared, because earlier steps and shorter texts may have
            // sent others.
            EXPECT_EQ(status.last().toStdString(), "No word matches \u201c" + step.typed.toStdString() + "\u201d");
        }
    }
    // The field keeps the focus while the grid follows.
    EXPECT_TRUE(field->hasFocus());
    // Clearing the field clears the mark.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_FALSE(field->property("notFound").toBool());
}

TEST_F(ViewTest, NextAndPreviousGoRoundTheMatchesInTheOrderShown)
{
    Paste(QString::fromLatin1(kSample));
    CWordGridCtrl* grid = m_view->Grid();
    grid->HeaderClick(COL_WORD); // ... the, Then, to, tomorrow, tree, under ...
    // Setting the text is enough to start the search; no Enter or button is needed for the first
    // match.
    Edit("searchEdit")->setText("t");
    EXPECT_EQ(Word(grid->CurrentRow()), "the");
    m_view->FindNext();
    EXPECT_EQ(Word(grid->CurrentRow()), "Then");
    m_view->FindNext();
    m_view->FindNext();
    // Three steps lead from "Then" over "to" and "tomorrow" to "tree", the last word that starts
    // with "t".
    m_view->FindNext();
    EXPECT_EQ(Word(grid->CurrentRow()), "tree");
    m_view->FindNext();
    // "afternoon" also holds a "t" and sorts before "the", but the round goes only through words
    // that start with the text, so it isn't visited.
    EXPECT_EQ(Word(grid->CurrentRow()), "the") << "round to the first";
    m_view->FindPrevious();
    EXPECT_EQ(Word(grid->CurrentRow()), "tree");
    // Go does what Enter and F3 do.
    QTest::mouseClick(Button("goButton"), Qt::LeftButton);
    EXPECT_EQ(Word(grid->CurrentRow()), "the");
}

TEST_F(ViewTest, TheSearchScrollsTheRowIntoView)
{
    std::string text;
    // 400 distinct words: "waa", "wba", ...
    for (int i = 0; i < 400; ++i) {
        // The second letter changes fastest: i % 26 gives it and i / 26 the third. "wzo" is z = 25
        // and o = 14, so i = 14 * 26 + 25 = 389, far enough down to be out of sight at first.
        text += 'w';
        text += static_cast<char>('a' + i % 26);
        text += static_cast<char>('a' + i / 26);
        text += ' ';
    }
    Paste(QString::fromStdString(text));
    m_view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    CWordGridCtrl* grid = m_view->Grid();
    const int row = RowOf("wzo");
    ASSERT_GT(row, 300);
    Search("wzo");
    EXPECT_EQ(grid->CurrentRow(), row);
    QCoreApplication::processEvents();
    // The model has no header row, so grid row n is model row n - 1.
    const QRect cell = grid->visualRect(grid->Model()->index(row - 1, COL_WORD));
    EXPECT_TRUE(grid->viewport()->rect().intersects(cell));
}

TEST_F(ViewTest, TheLanguageListsHoldTheTableAndSelectFromTheSettings)
{
    m_settings.m_langFrom = 2;
    m_settings.m_langTo = 12;
    m_view->OnInitialUpdate();
    for (const char* name : {"fromList", "toList"}) {
        CLanguageCombo* list = Combo(name);
        ASSERT_EQ(list->count(), m_languages.GetCount()) << name;
        // In alphabetical order of the English names, each with its own name.
        EXPECT_EQ(list->itemText(0), QString::fromUtf8("Arabic \u2014 \u0627\u0644\u0639\u0631\u0628\u064a\u0629"));
        // An item's data is its index in the language table, while its position follows the
        // alphabet. English is entry 0 of the table but not the first item, so it is looked up by
        // its data.
        EXPECT_EQ(list->itemText(list->findData(0)), "English");
        for (int i = 1; i < list->count(); ++i)
            EXPECT_LE(QString::compare(list->itemText(i - 1), list->itemText(i), Qt::CaseInsensitive), 0);
        // A language is picked from the list, never typed.
        EXPECT_FALSE(list->isEditable());
    }
    // The setting holds the table index and not the position in the list, so 2 means Spanish
    // wherever sorting puts it.
    EXPECT_EQ(Combo("fromList")->SelectedLanguage(), 2);
    EXPECT_EQ(Combo("fromList")->currentText(), QString::fromUtf8("Spanish \u2014 Espa\u00f1ol"));
    EXPECT_EQ(Combo("toList")->SelectedLanguage(), 12);
    // Filling and selecting from the settings did not write them back.
    EXPECT_EQ(m_settings.m_langFrom, 2);
    EXPECT_EQ(m_settings.m_langTo, 12);

    // A second initial update fills nothing twice but selects again.
    m_settings.m_langFrom = 1;
    m_view->OnInitialUpdate();
    EXPECT_EQ(Combo("fromList")->count(), m_languages.GetCount());
    EXPECT_EQ(Combo("fromList")->SelectedLanguage(), 1);
}

TEST_F(ViewTest, ChoosingALanguageSetsTheSettingInMemoryOnly)
{
    m_view->OnInitialUpdate();
    Combo("fromList")->SelectLanguage(1);
    EXPECT_EQ(m_settings.m_langFrom, 1);
    Combo("toList")->SelectLanguage(2);
    EXPECT_EQ(m_settings.m_langTo, 2);
    EXPECT_EQ(m_settings.m_langFrom, 1);
    // An empty log shows that nothing was written to the profile store: the choice lives in
    // m_settings until something else saves it.
    EXPECT_TRUE(m_store.GetLog().empty());

    // The keyboard picks a language by its first letters.
    Combo("toList")->setFocus();
    // Both letters go in without a pause, so the combo box takes them as one prefix and doesn't
    // start again at "u".
    QTest::keyClicks(Combo("toList"), "Ru");
    EXPECT_EQ(m_settings.m_langTo, m_languages.IndexOf("ru"));
    EXPECT_EQ(Combo("toList")->count(), m_languages.GetCount());
}

TEST_F(ViewTest, AStoredIndexOutsideTheTableSelectsNothing)
{
    // A fresh view, so that the first filling of its lists is watched too.
    m_settings.m_langFrom = 700;
    m_settings.m_langTo = -1;
    CLexivoreView view(m_document, m_settings, m_languages, &m_store);
    view.OnInitialUpdate();
    EXPECT_EQ(view.findChild<CLanguageCombo*>("fromList")->currentIndex(), -1);
    EXPECT_EQ(view.findChild<CLanguageCombo*>("toList")->currentIndex(), -1);
    // The stored values must survive as they are: selecting nothing also changes the combo box,
    // and that change must not be written back to the settings.
    EXPECT_EQ(m_settings.m_langFrom, 700);
    EXPECT_EQ(m_settings.m_langTo, -1);
}

TEST_F(ViewTest, TheDroppedListShowsEveryLanguage)
{
    m_view->OnInitialUpdate();
    CLanguageCombo* list = Combo("fromList");
    EXPECT_EQ(list->DropDownHeight(), (m_languages.GetCount() + 2) * list->ItemHeight());
    CLanguageCombo empty;
    // An empty list is given four rows of height, not the 0 + 2 that the rule for a filled one
    // would give.
    EXPECT_EQ(empty.DropDownHeight(), 4 * empty.ItemHeight());
    m_view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    list->showPopup();
    // Checked only after the popup has been opened, since showing it may be what sets the number
    // of visible items.
    EXPECT_GE(list->maxVisibleItems(), m_languages.GetCount());
    list->hidePopup();
}

TEST_F(ViewTest, AddStringKeepsTheListSorted)
{
    struct Case {
        QStringList added;
        QStringList sorted;
        QList<int> indices; // each keeps its table index however it is sorted
    };
    const Case cases[] = {
        {{"Spanish", "english", "Italian", "French"}, {"english", "French", "Italian", "Spanish"}, {1, 3, 2, 0}},
        // The names of a Spanish interface: an accented capital sorts with its
        // letter, not after Z.
        {{"Búlgaro", "Árabe", "Chino", "Alemán"}, {"Alemán", "Árabe", "Búlgaro", "Chino"}, {3, 1, 0, 2}},
    };
    for (const Case& c : cases) {
        CLanguageCombo list;
        int index = 0;
        for (const QString& name : c.added)
            list.AddString(name, index++);
        QStringList items;
        QList<int> indices;
        for (int i = 0; i < list.count(); ++i) {
            items << list.itemText(i);
            indices << list.itemData(i).toInt();
        }
        EXPECT_EQ(items, c.sorted);
        EXPECT_EQ(indices, c.indices);
    }
}

// The viewer after a paste shows long samples by their two ends.
class ViewShorteningTest : public ViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(ViewShorteningTest, TheViewerShowsLongSamplesShortened)
{
    const int length = GetParam();
    std::string text(static_cast<std::size_t>(length), 'm');
    // A space at each tenth character breaks the text into words of at most nine letters. The text
    // is plain ASCII, so bytes and characters agree and substr can cut it below.
    for (std::size_t i = 0; i < text.size(); i += 10)
        text[i] = ' ';
    // Marks both ends, so that a viewer text taken from the wrong place can't pass by looking the
    // same.
    text.replace(0, 5, "Start");
    text.replace(text.size() - 3, 3, "End");
    QString shown;
    m_prompts.QueueDialog([&shown](QDialog& dialog) {
        // The handler runs while the dialog is open, which is the only time its text can be read;
        // the copy in shown outlives it.
        shown = static_cast<CTextSampleDlg&>(dialog).Text();
        return QDialog::Accepted;
    });
    m_view->PasteText(QString::fromStdString(text));

    const QString separator = "\r\n\r\n .................     .................     .................\r\n\r\n";
    // The limit is 5000 characters: 4999 are shown whole, while at 5000 the two ends of 2500 meet,
    // so nothing is left out but the separator still appears. At 12345 the middle 7345 are
    // dropped.
    if (length < 5000) {
        EXPECT_EQ(shown.toStdString(), text);
    } else {
        EXPECT_EQ(shown, QString::fromStdString(text.substr(0, 2500)) + separator +
                             QString::fromStdString(text.substr(text.size() - 2500)));
    }
    // What the viewer shows never changes the sample.
    EXPECT_EQ(m_document.List().Sample().m_text, text);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ViewShorteningTest, ::testing::Values(4999, 5000, 12345));

TEST_F(ViewTest, ShorteningCountsCharactersNotUtf8Bytes)
{
    // 4000 accented letters are 8000 bytes of UTF-8 but 4000 characters.
    std::string sample;
    for (int i = 0; i < 4000; ++i)
        sample += "\u00e9";
    EXPECT_EQ(SampleCommands::MakeSampleDisplayText(sample), sample);
    // 6000 Cyrillic letters are cut between characters: 2500 at each end.
    std::string cyrillic;
    for (int i = 0; i < 6000; ++i)
        cyrillic += i < 3000 ? "\u0436" : "\u044f";
    const std::string cut = SampleCommands::MakeSampleDisplayText(cyrillic);
    // Each of these letters takes two bytes in UTF-8, so the 2500 characters kept at either end
    // are 5000 bytes.
    EXPECT_EQ(cut.substr(0, 5000), cyrillic.substr(0, 5000));
    EXPECT_EQ(cut.substr(cut.size() - 5000), cyrillic.substr(cyrillic.size() - 5000));
    const std::string shortened =
        SampleCommands::MakeSampleDisplayText(std::string(2600, 'a') + std::string(2600, 'b'));
    // With 5200 characters the last 100 of "a" and the first 100 of "b" fall out, so each end
    // consists of one letter only.
    EXPECT_EQ(shortened.substr(0, 2500), std::string(2500, 'a'));
    EXPECT_EQ(shortened.substr(shortened.size() - 2500), std::string(2500, 'b'));
}

TEST_F(ViewTest, ViewShowsTheNumberedSentencesWhole)
{
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "This is sentence number " + std::to_string(i) + ". ";
    Paste(QString::fromStdString(text));
    QString shown;
    // The viewer opened by the paste has used up its own handler, so the view button needs another
    // one.
    m_prompts.QueueDialog([&shown](QDialog& dialog) {
        shown = static_cast<CTextSampleDlg&>(dialog).Text();
        return QDialog::Accepted;
    });
    QTest::mouseClick(Button("viewButton"), Qt::LeftButton);
    const std::string expected = m_document.List().Sample().GetNumberedSentences();
    // Makes sure the text is longer than the limit at which the paste viewer shortens; otherwise
    // the comparison below wouldn't show that this one doesn't.
    ASSERT_GT(expected.size(), 5000u);
    EXPECT_EQ(shown.toStdString(), expected);
}

TEST_F(ViewTest, ReplacedCharactersAreReportedOnTheStatusBar)
{
    QSignalSpy status(m_view.get(), &CLexivoreView::statusMessage);
    // Characters of every script are kept, and nothing is reported for them.
    Paste(QString::fromLatin1(kSample) + QString::fromUtf8(" \u65e5\u672c \u043c\u0438\u0440"));
    EXPECT_EQ(status.count(), 0);
    EXPECT_GT(RowOf("\u043c\u0438\u0440"), 0);

    // Halves of surrogate pairs are no characters: they are replaced, and said so.
    m_document.OnNewDocument();
    // The " x " keeps the two halves apart: side by side, 0xD800 and 0xDC00 would form one valid
    // pair and nothing would be replaced.
    Paste(QString::fromLatin1(kSample) + QChar(0xD800) + QStringLiteral(" x ") + QChar(0xDC00));
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(),
              QString::fromUtf8("2 characters could not be read and were replaced by \uFFFD"));
    // ... and the text says what the message says.
    const std::string& pasted = m_document.List().Sample().m_text;
    EXPECT_NE(pasted.find("\uFFFD x \uFFFD"), std::string::npos) << pasted.substr(pasted.size() - 20);

    m_document.OnNewDocument();
    Paste(QString::fromLatin1(kSample));
    // The spy keeps counting through the whole test, so 1 means that this clean paste added no
    // message.
    EXPECT_EQ(status.count(), 1);
}

class ViewFileTest : public ViewTest {
protected:
    QString WriteFile(const char* name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // Not an ASSERT, because that returns without a value and can't be used in a function that
        // returns a QString.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A folder for each test, deleted with its files when the fixture goes.
    QTemporaryDir m_dir;
};

TEST_F(ViewFileTest, ImportReadsAWindows1252File)
{
    // The literal is split after \xDF because a hex escape takes as many hex digits as follow, and
    // the "e" of "Straße" would be read as one more.
    const QByteArray bytes = "Der Caf\xE9 an der Stra\xDF"
                             "e ist sch\xF6n. Die G\xE4ste kommen gern, "
                             "denn der Caf\xE9 ist stark und billig. \x8Akoda f\xE4hrt man gern.";
    const QString path = WriteFile("sample.txt", bytes);
    m_prompts.QueueDialog([](QDialog&) { return QDialog::Accepted; });
    EXPECT_TRUE(m_view->ImportTextFile(path));
    EXPECT_EQ(m_document.List().Sample().m_text,
              QString::fromLatin1(bytes).replace(QChar(0x8A), QChar(0x160)).toStdString());
    ExpectAnalysed(true);
    const int row = RowOf("Caf\u00e9");
    ASSERT_GT(row, 0);
    EXPECT_EQ(m_view->Grid()->Rows().GetItemText(row, COL_COUNT), "2");
    EXPECT_GT(RowOf("\u0160koda"), 0);
    WordGridModel* model = m_view->Grid()->Model();
    EXPECT_EQ(model->data(model->index(row - 1, COL_WORD)).toString(), QString::fromUtf8("Café"));

    // Once analysed, a further import is refused without reading.
    EXPECT_FALSE(m_view->ImportTextFile(path));
    EXPECT_EQ(m_prompts.m_modalDialogs.size(), 1);
}

TEST_F(ViewFileTest, ImportReadsUtf8AndDropsTheByteOrderMark)
{
    const QByteArray text = QString::fromUtf8("Über den Wolken muss die Freiheit wohl grenzenlos sein, sagt "
                                              "man. Alle Ängste und Sorgen bleiben darunter verborgen.")
                                .toUtf8();
    const QString path = WriteFile("utf8.txt", "\xEF\xBB\xBF" + text);
    m_prompts.QueueDialog([](QDialog&) { return QDialog::Accepted; });
    EXPECT_TRUE(m_view->ImportTextFile(path));
    // Five bytes, not five letters: "Ü" takes two in UTF-8 and "ber" three. A byte order mark left
    // in place would fill the first three.
    EXPECT_EQ(m_document.List().Sample().m_text.substr(0, 5), "\u00dcber");
    EXPECT_GT(RowOf("\u00dcber"), 0);
}

TEST_F(ViewFileTest, AnUnreadableFileIsReportedAndChangesNothing)
{
    const QString path = m_dir.filePath("missing.txt");
    EXPECT_FALSE(m_view->ImportTextFile(path));
    // The file is named, with the system's reason.
    EXPECT_EQ(m_prompts.m_messages,
              QStringList{"Cannot open \"missing.txt\": " + QString::fromLocal8Bit(std::strerror(ENOENT)) + "."});
    EXPECT_TRUE(m_prompts.m_modalDialogs.isEmpty());
    ExpectAnalysed(false);
}

TEST_F(ViewFileTest, ADroppedFileIsImported)
{
    const QString path = WriteFile("drop.txt", kSample);
    // The drag and drop events keep only a pointer to this object, so it must live until the last
    // of them has been sent.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());

    // Queued before the drop is sent, as the import opens the viewer like a paste does.
    m_prompts.QueueDialog([](QDialog&) { return QDialog::Accepted; });
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Waits for up to two seconds while running the event loop, so the test doesn't need the
    // import to be finished when the drop event returns.
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->CanPaste(), 2000);
    EXPECT_EQ(m_document.List().Sample().m_text, kSample);

    // Analysed: the next drag is refused.
    QDragEnterEvent again(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.get(), &again);
    EXPECT_FALSE(again.isAccepted());
}

TEST_F(ViewFileTest, OpeningADocumentRefillsTheGridAndTakesItsState)
{
    Paste(QString::fromLatin1(kSample));
    // Taken now, because OnNewDocument empties the list before the saved file is read back.
    const int words = m_document.List().GetCount();
    const QString analysed = m_dir.filePath("analysed.cool");
    ASSERT_TRUE(m_document.OnSaveDocument(analysed));

    m_document.OnNewDocument();
    const QString empty = m_dir.filePath("empty.cool");
    ASSERT_TRUE(m_document.OnSaveDocument(empty));

    ASSERT_TRUE(m_document.OnOpenDocument(analysed));
    m_view->OnInitialUpdate();
    ExpectAnalysed(true);
    EXPECT_EQ(m_view->Grid()->GetRowCount(), words + 1);
    EXPECT_EQ(Edit("sentencesEdit")->text(), "4");

    // A document saved before any paste can still be pasted into.
    ASSERT_TRUE(m_document.OnOpenDocument(empty));
    ExpectAnalysed(false);
    EXPECT_EQ(m_view->Grid()->GetRowCount(), 1);
}

} // namespace
