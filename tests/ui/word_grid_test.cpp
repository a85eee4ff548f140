/*
 * Drives the word grid without a document: words go into a WordMap, Refill turns the map into
 * rows, and the tests read the outcome from the rows table, the Qt model and the painted viewport.
 * Two row numberings meet here: the rows table keeps its header in row 0 and its words from row 1,
 * while the model starts with the first word at row 0, so table row r is model row r - 1. The
 * model passes edits and ticks on as requests, and whoever listens applies them. The arithmetic of
 * the column widths is also tested on plain vectors.
 */
#include "core/GridColumn.h"
#include "core/WordData.h"
#include "core/WordMap.h"
#include "core/WordRows.h"
#include "ui/CWordGridCtrl.h"
#include "ui/WordGridModel.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

// Exposes the item options so a test can find where the check box is drawn.
class TestGrid : public CWordGridCtrl {
public:
    using CWordGridCtrl::CWordGridCtrl;
    using CWordGridCtrl::initViewItemOption;
};

// Sets these three fields and leaves the rest of the entry at its defaults. The map keeps the
// order of insertion, which the tests use as the unsorted order.
void AddWord(WordMap& map, const std::string& word, int count, const std::string& translation = {})
{
    WordData entry;
    entry.m_word = word;
    entry.m_count = count;
    entry.m_translation = translation;
    map.Insert(entry);
}

// "w0", "w1", ...; built by appending, which GCC 12's overlap warning
// misreads less than a literal plus a string.
std::string Numbered(int i)
{
    std::string word = "w";
    word += std::to_string(i);
    return word;
}

// GoogleTest makes a new fixture object for each test, so no words, ticks or sort carry over from
// one test to the next.
class GridTest : public ::testing::Test {
protected:
    // The columns are set up before any rows arrive, and the fixed size gives the geometry tests a
    // known starting point.
    void SetUp() override
    {
        m_grid.InitColumns();
        m_grid.resize(800, 400);
    }

    // Replaces the words instead of adding to them, so Fill({}) empties the grid. The order of the
    // vector becomes the map order and with it the "#" numbers. A sort already chosen on the grid
    // stays in force.
    void Fill(const std::vector<std::pair<std::string, int>>& words)
    {
        m_map.Clear();
        for (const auto& [word, count] : words)
            AddWord(m_map, word, count);
        m_grid.Refill(m_map);
    }

    // The words in screen order, after any sort. Starts at row 1 because row 0 of the rows table
    // holds the titles.
    std::vector<std::string> Words() const
    {
        std::vector<std::string> words;
        for (int row = 1; row < m_grid.GetRowCount(); ++row)
            words.push_back(m_grid.Rows().GetItemText(row, COL_WORD));
        return words;
    }

    // A real click on a header cell, as the user makes it.
    void ClickHeader(int column)
    {
        QHeaderView* header = m_grid.horizontalHeader();
        // The middle of the section in the header viewport's coordinates: one that starts at 207
        // and is 297 wide is clicked at 207 + 148 = 355. The middle also keeps clear of the edges,
        // where a press could start a resize.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    // Declared before the grid, so it is destroyed after it.
    WordMap m_map;
    TestGrid m_grid;
};

TEST_F(GridTest, ModelShowsTheRowsTableBelowItsHeaderRow)
{
    Fill({{"Zebra", 3}, {"apple", 10}});
    WordGridModel* model = m_grid.Model();
    // Two words make two model rows, while GetRowCount() would say three; the titles come through
    // headerData instead of a row.
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->columnCount(), 7);
    const std::vector<std::string> titles = {"#", "select", "index", "word", "translation", "count", "status"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString().toStdString(), titles[c]);
    EXPECT_EQ(model->data(model->index(1, COL_WORD)).toString(), "apple");
    // Model row 1 is the second word of the map, and the numbers count from 1.
    EXPECT_EQ(model->data(model->index(1, COL_NUMBER)).toString(), "2");
    EXPECT_EQ(model->data(model->index(1, COL_COUNT)).toString(), "10");
    // The select cell shows only its box.
    EXPECT_FALSE(model->data(model->index(0, COL_SELECT)).isValid());
    // The box is reported through the check state role, since the display role of this cell gives
    // no value.
    EXPECT_EQ(model->data(model->index(0, COL_SELECT), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(m_grid.verticalHeader()->isHidden());
}

TEST_F(GridTest, WordsOutsideAsciiAreShownAsTheirCharacters)
{
    // Words are kept as UTF-8 bytes, and the model has to decode them: "café" is five bytes but
    // four characters, and each of the two characters of the last word takes three bytes. Reading
    // bytes as characters would show too many of them.
    Fill({{"caf\u00e9", 1}, {"\u20acuro", 1}, {"\u043c\u0438\u0440", 1}, {"\u53cb\u60c5", 1}});
    EXPECT_EQ(m_grid.Model()->data(m_grid.Model()->index(0, COL_WORD)).toString(), QString::fromUtf8("café"));
    EXPECT_EQ(m_grid.Model()->data(m_grid.Model()->index(1, COL_WORD)).toString(), QString::fromUtf8("€uro"));
    EXPECT_EQ(m_grid.Model()->data(m_grid.Model()->index(2, COL_WORD)).toString(), QString::fromUtf8("мир"));
    EXPECT_EQ(m_grid.Model()->data(m_grid.Model()->index(3, COL_WORD)).toString(), QString::fromUtf8("友情"));
}

// Every colour comes from the palette: with a dark palette the cells are
// dark and their text light, and the "#" column takes the button colours, as
// the header does.
TEST_F(GridTest, CellsArePaintedInThePalettesColours)
{
    Fill({{"alpha", 1}, {"beta", 2}, {"gamma", 3}});
    // Gives the cells their widths before the picture is taken, as the pixels are looked up by
    // cell.
    m_grid.SizeColumns(800);
    struct Theme {
        const char* name;
        QColor base, alternate, text, button, buttonText;
    };
    for (const Theme& theme : {Theme{"light", QColor(255, 255, 255), QColor(240, 240, 240), QColor(0, 0, 0),
                                     QColor(225, 225, 225), QColor(0, 0, 0)},
                               Theme{"dark", QColor(30, 30, 34), QColor(44, 44, 50), QColor(235, 235, 235),
                                     QColor(60, 60, 70), QColor(220, 220, 220)}}) {
        SCOPED_TRACE(theme.name);
        QPalette palette = m_grid.palette();
        palette.setColor(QPalette::Base, theme.base);
        palette.setColor(QPalette::AlternateBase, theme.alternate);
        palette.setColor(QPalette::Text, theme.text);
        palette.setColor(QPalette::Button, theme.button);
        palette.setColor(QPalette::ButtonText, theme.buttonText);
        m_grid.setPalette(palette);
        // A selected or current cell could be painted in highlight colours, which would spoil the
        // pixels compared below.
        m_grid.selectionModel()->clearSelection();
        m_grid.setCurrentIndex({});
        // grab() renders the viewport even though the grid was never shown. One picture per theme
        // serves all the checks that follow.
        const QImage image = m_grid.viewport()->grab().toImage();
        auto background = [&](int modelRow, int column) {
            // A pixel near the cell's right end, clear of its text.
            const QRect cell = m_grid.visualRect(m_grid.Model()->index(modelRow, column));
            // visualRect is in viewport coordinates and the picture is of the viewport, so no
            // offset is needed.
            return image.pixelColor(cell.right() - 3, cell.center().y());
        };
        EXPECT_EQ(background(0, COL_WORD), theme.base);
        EXPECT_EQ(background(1, COL_WORD), theme.alternate);
        EXPECT_EQ(background(0, COL_NUMBER), theme.button);
        // The word's text is drawn in the palette's text colour: its darkest
        // (light theme) or lightest (dark theme) pixel is near that colour.
        const QRect word = m_grid.visualRect(m_grid.Model()->index(0, COL_WORD));
        // Starts at the end opposite to the text colour, so that any pixel can improve on it: dark
        // text starts from 255 and looks for the minimum, light text starts from 0 and looks for
        // the maximum.
        int extreme = theme.text.lightness() < 128 ? 255 : 0;
        for (int x = word.left(); x < word.right(); ++x)
            for (int y = word.top(); y < word.bottom(); ++y) {
                const int l = image.pixelColor(x, y).lightness();
                extreme = theme.text.lightness() < 128 ? std::min(extreme, l) : std::max(extreme, l);
            }
        // Smoothed strokes may not reach the full text colour, hence the margin. The background
        // alone cannot pass: in the dark theme its lightness is 32 against 235 for the text, a gap
        // of 203.
        EXPECT_LT(std::abs(extreme - theme.text.lightness()), 60);
    }
    // The model itself names no colour.
    for (int role : {int(Qt::BackgroundRole), int(Qt::ForegroundRole)}) {
        // A colour given by the model would take the place of the palette's and stay the same when
        // the theme changes.
        EXPECT_FALSE(m_grid.Model()->data(m_grid.Model()->index(0, COL_WORD), role).isValid());
        EXPECT_FALSE(m_grid.Model()->headerData(COL_WORD, Qt::Horizontal, role).isValid());
    }
}

TEST_F(GridTest, TheSelectBoxAndTheTranslationTakeInputAndTheNumberColumnIsNeverSelected)
{
    Fill({{"a", 1}});
    WordGridModel* model = m_grid.Model();
    // Each flag is compared with a test on the column, so the loop checks both that the right
    // column has it and that the others it visits do not.
    for (int c = 0; c < 6; ++c) {
        const Qt::ItemFlags flags = model->flags(model->index(0, c));
        EXPECT_EQ(bool(flags & Qt::ItemIsEditable), c == COL_TRANSLATION) << c;
        EXPECT_EQ(bool(flags & Qt::ItemIsUserCheckable), c == COL_SELECT) << c;
        EXPECT_EQ(bool(flags & Qt::ItemIsSelectable), c != COL_NUMBER) << c;
    }
    // A word can be neither edited nor ticked; the model refuses both roles with false.
    EXPECT_FALSE(model->setData(model->index(0, COL_WORD), "b", Qt::EditRole));
    EXPECT_FALSE(model->setData(model->index(0, COL_WORD), Qt::Checked, Qt::CheckStateRole));
    // The model asks for the changes; it makes none itself.
    QSignalSpy translations(model, &WordGridModel::translationRequested);
    QSignalSpy checks(model, &WordGridModel::checkRequested);
    // True here means that the request was passed on, not that the value was stored: the last two
    // checks find the translation still empty and the row unticked.
    EXPECT_TRUE(model->setData(model->index(0, COL_TRANSLATION), "bee", Qt::EditRole));
    EXPECT_TRUE(model->setData(model->index(0, COL_SELECT), Qt::Checked, Qt::CheckStateRole));
    ASSERT_EQ(translations.count(), 1);
    // The signal carries the row in the rows table, so model row 0 is reported as 1.
    EXPECT_EQ(translations.at(0).at(0).toInt(), 1);
    EXPECT_EQ(translations.at(0).at(1).toString(), "bee");
    ASSERT_EQ(checks.count(), 1);
    EXPECT_TRUE(checks.at(0).at(1).toBool());
    EXPECT_EQ(m_grid.Rows().GetItemText(1, COL_TRANSLATION), "");
    EXPECT_FALSE(m_grid.GetCheck(1));
}

TEST_F(GridTest, ClickingTheBoxAsksToTickTheRow)
{
    Fill({{"a", 1}, {"b", 1}});
    // Whoever owns the words applies the request, as the word commands do.
    QObject::connect(&m_grid, &CWordGridCtrl::ticksRequested, &m_grid, [this](const std::vector<int>& rows, bool on) {
        // The rows in the signal are already rows table numbers, which is what SetCheck takes, so
        // they need no shift.
        for (int row : rows)
            m_grid.SetCheck(row, on);
    });
    m_grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
    const QModelIndex index = m_grid.Model()->index(1, COL_SELECT);
    // Asks the style where it draws the box, in place of guessing at an offset that differs from
    // style to style. The option needs the cell's rectangle and the check indicator feature, or
    // the style has no box to place.
    QStyleOptionViewItem option;
    m_grid.initViewItemOption(&option);
    option.rect = m_grid.visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = m_grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &m_grid);
    ASSERT_TRUE(box.isValid());

    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, box.center());
    // Model row 1 is table row 2; the row above must stay unticked.
    EXPECT_TRUE(m_grid.GetCheck(2));
    EXPECT_FALSE(m_grid.GetCheck(1));
    // The same spot again has to ask for the opposite state, which depends on the first tick
    // having been applied.
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_FALSE(m_grid.GetCheck(2));

    // A click beside the box selects the row but leaves the mark alone.
    const QRect word = m_grid.visualRect(m_grid.Model()->index(0, COL_WORD));
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, word.center());
    EXPECT_FALSE(m_grid.GetCheck(1));
    EXPECT_EQ(m_grid.GetSelectedRow(), 1);
}

TEST_F(GridTest, RefillClearsTheCheckMarks)
{
    Fill({{"a", 1}, {"b", 1}});
    m_grid.SetCheck(1, true);
    EXPECT_EQ(m_grid.Model()->data(m_grid.Model()->index(0, COL_SELECT), Qt::CheckStateRole).toInt(), Qt::Checked);
    // The same map with the same words, so it is the refill itself that drops the mark.
    m_grid.Refill(m_map);
    EXPECT_FALSE(m_grid.GetCheck(1));
}

// Header clicks, as the user makes them on the header, one after the other.
struct SortCase {
    const char* name;
    std::vector<int> clicks;
    std::vector<std::string> expected;
    // -1 stands for no sort, in which case the direction of the arrow is not compared.
    int sortColumn;
    Qt::SortOrder indicator;
};

// Joins the grid fixture with the parameter, so the parameterised test has the same helpers and a
// fresh grid for each case.
class GridSortTest : public GridTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(GridSortTest, HeaderClicksSortByTheColumnsRule)
{
    const SortCase& c = GetParam();
    // Map order: apple(9), Zebra(10), mango(2).
    Fill({{"apple", 9}, {"Zebra", 10}, {"mango", 2}});
    m_grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
    for (int column : c.clicks)
        ClickHeader(column);
    EXPECT_EQ(Words(), c.expected);
    // The rows table and the header's arrow each hold the sort column, and the two must agree.
    EXPECT_EQ(m_grid.Rows().GetSortColumn(), c.sortColumn);
    EXPECT_EQ(m_grid.horizontalHeader()->sortIndicatorSection(), c.sortColumn);
    if (c.sortColumn >= 0) {
        EXPECT_EQ(m_grid.horizontalHeader()->sortIndicatorOrder(), c.indicator);
    }
}

// The three words tell the rules apart. By number the counts rise 2, 9, 10; compared as text, 10
// would come first and put Zebra on top. By plain character codes the capital Z would put Zebra
// before apple, so its last place shows that case is ignored. The first click on the count sorts
// downwards, the first on the word upwards. The short names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Clicks, GridSortTest,
    ::testing::Values(
        SortCase{
            "CountFirstPutsTheLargestOnTop", {COL_COUNT}, {"Zebra", "apple", "mango"}, COL_COUNT, Qt::DescendingOrder},
        SortCase{"CountTwiceIsNumericAscending",
                 {COL_COUNT, COL_COUNT},
                 {"mango", "apple", "Zebra"},
                 COL_COUNT,
                 Qt::AscendingOrder},
        SortCase{
            "WordPutsCapitalsAmongSmallLetters", {COL_WORD}, {"apple", "mango", "Zebra"}, COL_WORD, Qt::AscendingOrder},
        SortCase{"WordTwiceReverses", {COL_WORD, COL_WORD}, {"Zebra", "mango", "apple"}, COL_WORD, Qt::DescendingOrder},
        SortCase{"AnotherColumnStartsWithItsFirstDirection",
                 {COL_COUNT, COL_WORD},
                 {"apple", "mango", "Zebra"},
                 COL_WORD,
                 Qt::AscendingOrder},
        SortCase{"IndexGivesBackTheRefillOrder",
                 {COL_WORD, COL_INDEX},
                 {"apple", "Zebra", "mango"},
                 COL_INDEX,
                 Qt::AscendingOrder},
        SortCase{
            "NumberAndSelectDoNotSort", {COL_NUMBER, COL_SELECT}, {"apple", "Zebra", "mango"}, -1, Qt::AscendingOrder},
        SortCase{"AClickOnNumberKeepsTheSortAndItsArrow",
                 {COL_COUNT, COL_NUMBER},
                 {"Zebra", "apple", "mango"},
                 COL_COUNT,
                 Qt::DescendingOrder}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST_F(GridTest, TheSortSurvivesARefillAndRenumbersInMapOrder)
{
    Fill({{"apple", 9}, {"Zebra", 10}, {"mango", 2}});
    // Reports true when the column is one that sorts.
    EXPECT_TRUE(m_grid.HeaderClick(COL_WORD));
    // The map order goes from apple, Zebra, mango to apple, mango, banana, as the new word joins
    // at the end. The word sort then puts banana on screen row 2, though it is third in the map.
    m_map.Remove("Zebra");
    AddWord(m_map, "banana", 1);
    m_grid.Refill(m_map);
    EXPECT_EQ(Words(), (std::vector<std::string>{"apple", "banana", "mango"}));
    // "#" holds the map position at the refill, not the screen position.
    EXPECT_EQ(m_grid.Rows().GetItemText(2, COL_NUMBER), "3");
    EXPECT_EQ(m_grid.horizontalHeader()->sortIndicatorSection(), COL_WORD);
}

TEST_F(GridTest, HeaderClicksOnAnEmptyListChangeNothingVisible)
{
    Fill({});
    EXPECT_EQ(m_grid.GetRowCount(), 1);
    // Sorting must cope with a table that holds nothing but its header row.
    m_grid.HeaderClick(COL_COUNT);
    EXPECT_EQ(m_grid.GetRowCount(), 1);
    EXPECT_EQ(m_grid.Model()->rowCount(), 0);
}

TEST_F(GridTest, TheDoubleClickReportsRowsTableCoordinates)
{
    Fill({{"a", 1}, {"b", 1}});
    m_grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
    // The single click that comes first must not raise this signal, so the count stays at one.
    QSignalSpy spy(&m_grid, &CWordGridCtrl::cellDoubleClicked);
    const QRect cell = m_grid.visualRect(m_grid.Model()->index(1, COL_WORD));
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(spy.count(), 1);
    // Model row 1 becomes table row 2, while the column is the same in both numberings.
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    EXPECT_EQ(spy.at(0).at(1).toInt(), COL_WORD);
}

TEST_F(GridTest, SelectRowRaisesTheHeaderRowAndClearsOutsideTheTable)
{
    Fill({{"a", 1}, {"b", 1}, {"c", 1}});
    EXPECT_EQ(m_grid.GetSelectedRow(), 4); // none: the row count
    // Row 0 is the header, which cannot be selected, so the request moves to the first word.
    m_grid.SelectRow(0);
    EXPECT_EQ(m_grid.GetSelectedRow(), 1);
    m_grid.SelectRow(3);
    EXPECT_EQ(m_grid.GetSelectedRow(), 3);
    // One row at a time, and never the "#" cell.
    EXPECT_EQ(m_grid.selectionModel()->selectedRows(COL_WORD).size(), 1);
    EXPECT_FALSE(m_grid.selectionModel()->isSelected(m_grid.Model()->index(2, COL_NUMBER)));
    // SelectRow selects without making a cell current, so code that needs the row has to ask
    // GetSelectedRow() and not the current index.
    EXPECT_FALSE(m_grid.selectionModel()->currentIndex().isValid());
    m_grid.SelectRow(-1);
    EXPECT_EQ(m_grid.GetSelectedRow(), 4);
    // Selects a row first, so that the next call has something to clear: with three words the last
    // valid row is 3, and 4 lies just past the end.
    m_grid.SelectRow(2);
    m_grid.SelectRow(4);
    EXPECT_EQ(m_grid.GetSelectedRow(), 4);
}

// After a sort the words that were selected are still selected, wherever
// they went, and the current one is on the screen.
TEST_F(GridTest, TheSelectedWordsStaySelectedAndInViewAcrossASort)
{
    std::vector<std::pair<std::string, int>> many;
    // The counts fall as the numbers rise (w5 has 395, w7 has 393), so sorting by count upwards
    // turns the order round and moves both words a long way.
    for (int i = 0; i < 400; ++i)
        many.emplace_back(Numbered(i), 400 - i);
    Fill(many);
    m_grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
    // w5 and w7, w7 current.
    m_grid.SelectRows({m_grid.Rows().FindWord("w5"), m_grid.Rows().FindWord("w7")});
    // The first of the rows handed over becomes the current one.
    ASSERT_EQ(m_grid.Rows().GetWord(m_grid.CurrentRow()), "w5");
    ClickHeader(COL_COUNT); // descending: w0 first, w5 and w7 near the top
    ClickHeader(COL_COUNT); // ascending: w399 first, w5 and w7 near the bottom
    std::vector<std::string> selected;
    // The rows come back from top to bottom. Sorted upwards, w399 is in row 1 and word i in row
    // 400 - i, which puts w7 in row 393 and w5 in row 395.
    for (int row : m_grid.SelectedRows())
        selected.push_back(m_grid.Rows().GetWord(row));
    EXPECT_EQ(selected, (std::vector<std::string>{"w7", "w5"})) << "w7 has the smaller count";
    EXPECT_EQ(m_grid.Rows().GetWord(m_grid.CurrentRow()), "w5");
    // Gives any scrolling or layout still waiting in the event queue its turn before the position
    // is read.
    QCoreApplication::processEvents();
    const QRect cell = m_grid.visualRect(m_grid.Model()->index(m_grid.CurrentRow() - 1, COL_WORD));
    EXPECT_TRUE(m_grid.viewport()->rect().contains(cell.center()));
}

TEST_F(GridTest, ClearRowsKeepsTheHeaderAndTheSortState)
{
    Fill({{"b", 1}, {"a", 1}});
    m_grid.HeaderClick(COL_COUNT);
    m_grid.ClearRows();
    EXPECT_EQ(m_grid.GetRowCount(), 1);
    EXPECT_EQ(m_grid.Model()->rowCount(), 0);
    // The sort column outlives the rows.
    EXPECT_EQ(m_grid.Rows().GetSortColumn(), COL_COUNT);
}

TEST_F(GridTest, ColumnSharesOfAThousandPixels)
{
    // These add up to 999 and not 1000: this step leaves the odd pixel over, and
    // ExpandColumnsToFit hands such remainders out.
    EXPECT_EQ(m_grid.ComputeColumnWidths(1000), (std::vector<int>{69, 69, 69, 297, 297, 99, 99}));
    // A width of zero still gives one entry per column.
    EXPECT_EQ(m_grid.ComputeColumnWidths(0), (std::vector<int>(7, 0)));
}

// Starting widths, the width to fill and the widths expected; no grid is needed, as the function
// under test is static.
struct FitCase {
    std::vector<int> widths;
    int client;
    std::vector<int> expected;
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, TheColumnsFillTheClientWidth)
{
    // A copy, because the function changes the vector in place and the parameter is constant.
    std::vector<int> widths = GetParam().widths;
    CWordGridCtrl::ExpandColumnsToFit(widths, GetParam().client);
    EXPECT_EQ(widths, GetParam().expected);
}

// The first five-figure row of widths adds up to 998. For 1011 there are 13 pixels over: two for
// each of the six columns, and the one left goes to the first, 69 + 2 + 1 = 72. For 990 there are
// 8 too many: one off each column and one more off the first two, 69 - 2 = 67. Widths may shrink
// to zero, and an empty list stays empty.
INSTANTIATE_TEST_SUITE_P(Widths, FitTest,
                         ::testing::Values(FitCase{{69, 69, 69, 346, 346, 99}, 998, {69, 69, 69, 346, 346, 99}},
                                           FitCase{{69, 69, 69, 346, 346, 99}, 1000, {70, 70, 69, 346, 346, 99}},
                                           FitCase{{69, 69, 69, 346, 346, 99}, 1011, {72, 71, 71, 348, 348, 101}},
                                           FitCase{{69, 69, 69, 346, 346, 99}, 990, {67, 67, 68, 345, 345, 98}},
                                           FitCase{{1, 1, 1}, 0, {0, 0, 0}}, FitCase{{}, 50, {}}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return "Case" + std::to_string(info.index) + "Client" + std::to_string(info.param.client);
                         });

// The minimums are the widths the titles need, one for each column in the same order.
struct TitleCase {
    std::vector<int> widths;
    std::vector<int> minimums;
    std::vector<int> expected;
};

class TitleWidthTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleWidthTest, NarrowColumnsGetTheirTitlesWidthFromTheOthers)
{
    std::vector<int> widths = GetParam().widths;
    CWordGridCtrl::KeepTitlesReadable(widths, GetParam().minimums);
    EXPECT_EQ(widths, GetParam().expected);
    // Pixels only move between columns; the total must stay as it was, or the columns would no
    // longer fill the window.
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0),
              std::accumulate(GetParam().widths.begin(), GetParam().widths.end(), 0));
}

// In the second case three columns lack 35, 10 and 30 pixels, 75 together, while the others have
// 10, 135 and 105 to spare, 250 together. Each donor gives in proportion, 75 / 250 of its spare:
// 3, 41 and 31 after rounding. In the third case just 10 can be spared, and they go to the first
// narrow column, 10 + 10 = 20, leaving the second as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleWidthTest,
    ::testing::Values(
        // Wide enough: nothing moves.
        TitleCase{{70, 70, 70, 346, 346, 99}, {30, 60, 50, 50, 80, 90}, {70, 70, 70, 346, 346, 99}},
        // A 640-pixel window: the counts' and the ticks' titles take from
        // the columns with room to spare, the word and translation most.
        TitleCase{{40, 40, 40, 185, 185, 60}, {30, 75, 50, 50, 80, 90}, {37, 75, 50, 144, 154, 90}},
        // Not enough to spare: the donors stop at their own titles.
        TitleCase{{10, 10, 60}, {30, 30, 50}, {20, 10, 50}}, TitleCase{{}, {}, {}}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(GridTest, SizeColumnsFillsTheClientWidthWithOrWithoutAScrollBar)
{
    m_grid.resize(1000, 300);
    m_grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
    // Reads the widths the columns really have, so it can be called again after each sizing.
    auto total = [&] {
        int sum = 0;
        for (int c = 0; c < WordRows::kColumnCount; ++c)
            sum += m_grid.columnWidth(c);
        return sum;
    };
    Fill({{"a", 1}});
    m_grid.SizeColumns(1000);
    // One row needs no vertical scroll bar, so only the frame on both sides comes off the outer
    // width.
    EXPECT_EQ(total(), 1000 - 2 * m_grid.frameWidth());
    EXPECT_EQ(total(), m_grid.viewport()->width());

    std::vector<std::pair<std::string, int>> many;
    for (int i = 0; i < 200; ++i)
        many.emplace_back(Numbered(i), i);
    Fill(many);
    // Called before the events are processed, so the sizing has to allow for the scroll bar that
    // 200 rows bring. Afterwards the total is compared with both the predicted width and the real
    // viewport.
    m_grid.SizeColumns(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(total(), m_grid.ClientWidthFor(1000));
    EXPECT_EQ(total(), m_grid.viewport()->width());
    // One pixel too many in the columns would be enough to call for this bar.
    EXPECT_FALSE(m_grid.horizontalScrollBar()->isVisible());
}

TEST_F(GridTest, EnsureVisibleScrollsWithoutTakingTheFocus)
{
    std::vector<std::pair<std::string, int>> many;
    for (int i = 0; i < 500; ++i)
        many.emplace_back(Numbered(i), i);
    Fill(many);
    m_grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
    const QModelIndex before = m_grid.currentIndex();
    m_grid.EnsureVisible(450, 0);
    // EnsureVisible takes a rows table row, so row 450 is model row 449.
    const QRect cell = m_grid.visualRect(m_grid.Model()->index(449, 0));
    // Asks for the whole cell and not just its centre, so a row cut off at the edge fails.
    EXPECT_TRUE(m_grid.viewport()->rect().contains(cell));
    // Scrolling must leave the current cell where it was, as the user may be working there.
    EXPECT_EQ(m_grid.currentIndex(), before);
}

// Qt's own checker of the model contract watches every signal and answer of
// the grid's model through refills, sorts, ticks, highlights and clearing.
TEST_F(GridTest, TheModelKeepsQtsContractThroughEveryChange)
{
    // Attached before the first change so that it sees them all. In fatal mode a broken rule ends
    // the run on the spot, which is why the steps below carry no checks of their own.
    QAbstractItemModelTester tester(m_grid.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Fill({{"pear", 3}, {"apple", 7}, {"fig", 1}});
    ClickHeader(COL_WORD);
    ClickHeader(COL_COUNT);
    m_grid.SetCheck(2, true);
    m_grid.SetTranslation(1, "x");
    // Nothing is connected to the tick request here, so this click covers the path where the
    // request goes unanswered.
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {},
                      m_grid.visualRect(m_grid.Model()->index(0, COL_SELECT)).center());
    m_grid.RefillInPlace(m_map);
    // Going to no rows and back to one covers the empty model, where wrong row ranges in the
    // signals would show.
    Fill({});
    Fill({{"one", 1}});
    m_grid.ClearRows();
    EXPECT_EQ(m_grid.Model()->rowCount(), 0);
}

} // namespace
