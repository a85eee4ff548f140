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

void AddWord(WordMap& map, const std::string& word, int count, const std::string& translation = {})
{
    auto entry = std::make_unique<WordData>();
    entry->m_word = word;
    entry->m_count = count;
    entry->m_translation = translation;
    map.Insert(std::move(entry));
}

// "w0", "w1", ...; built by appending, which GCC 12's overlap warning
// misreads less than a literal plus a string.
std::string Numbered(int i)
{
    std::string word = "w";
    word += std::to_string(i);
    return word;
}

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_grid.InitColumns();
        m_grid.resize(800, 400);
    }

    void Fill(const std::vector<std::pair<std::string, int>>& words)
    {
        m_map.Clear();
        for (const auto& [word, count] : words)
            AddWord(m_map, word, count);
        m_grid.Refill(m_map);
    }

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
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    WordMap m_map;
    TestGrid m_grid;
};

TEST_F(GridTest, ModelShowsTheRowsTableBelowItsHeaderRow)
{
    Fill({{"Zebra", 3}, {"apple", 10}});
    WordGridModel* model = m_grid.Model();
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->columnCount(), 7);
    const std::vector<std::string> titles = {"#", "select", "index", "word", "translation", "count", "status"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString().toStdString(), titles[c]);
    EXPECT_EQ(model->data(model->index(1, COL_WORD)).toString(), "apple");
    EXPECT_EQ(model->data(model->index(1, COL_NUMBER)).toString(), "2");
    EXPECT_EQ(model->data(model->index(1, COL_COUNT)).toString(), "10");
    // The select cell shows only its box.
    EXPECT_FALSE(model->data(model->index(0, COL_SELECT)).isValid());
    EXPECT_EQ(model->data(model->index(0, COL_SELECT), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(m_grid.verticalHeader()->isHidden());
}

TEST_F(GridTest, WordsOutsideAsciiAreShownAsTheirCharacters)
{
    Fill({{"caf\u00e9", 1}, {"\u20acuro", 1}, {"\u043c\u0438\u0440", 1}, {"\u53cb\u60c5", 1}});
    EXPECT_EQ(m_grid.Model()->data(m_grid.Model()->index(0, COL_WORD)).toString(), QString::fromUtf8("café"));
    EXPECT_EQ(m_grid.Model()->data(m_grid.Model()->index(1, COL_WORD)).toString(), QString::fromUtf8("€uro"));
    EXPECT_EQ(m_grid.Model()->data(m_grid.Model()->index(2, COL_WORD)).toString(), QString::fromUtf8("мир"));
    EXPECT_EQ(m_grid.Model()->data(m_grid.Model()->index(3, COL_WORD)).toString(), QString::fromUtf8("友情"));
}

TEST_F(GridTest, BackgroundsFollowTheRowColoursAndTheFixedColumn)
{
    Fill({{"a", 1}, {"b", 1}, {"c", 1}});
    WordGridModel* model = m_grid.Model();
    auto colour = [&](int modelRow, int column) {
        return model->data(model->index(modelRow, column), Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(colour(0, COL_WORD), QColor(251, 251, 255));
    EXPECT_EQ(colour(1, COL_WORD), QColor(235, 235, 255));
    EXPECT_EQ(colour(2, COL_SELECT), QColor(251, 251, 255));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(colour(r, COL_NUMBER), QColor(153, 204, 255));
    EXPECT_EQ(model->headerData(COL_WORD, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
              QColor(153, 204, 255));

    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    m_grid.SetRowColour(2, kHighlightColour);
    EXPECT_EQ(colour(1, COL_COUNT), QColor(204, 255, 102));
    EXPECT_EQ(colour(1, COL_NUMBER), QColor(153, 204, 255));
    EXPECT_EQ(changed.count(), 1);
    m_grid.ColourRows();
    EXPECT_EQ(colour(1, COL_COUNT), QColor(235, 235, 255));
}

TEST_F(GridTest, OnlyTheSelectColumnTakesInputAndTheNumberColumnIsNeverSelected)
{
    Fill({{"a", 1}});
    WordGridModel* model = m_grid.Model();
    for (int c = 0; c < 6; ++c) {
        const Qt::ItemFlags flags = model->flags(model->index(0, c));
        EXPECT_FALSE(flags & Qt::ItemIsEditable) << c;
        EXPECT_EQ(bool(flags & Qt::ItemIsUserCheckable), c == COL_SELECT) << c;
        EXPECT_EQ(bool(flags & Qt::ItemIsSelectable), c != COL_NUMBER) << c;
    }
    EXPECT_FALSE(model->setData(model->index(0, COL_WORD), "b", Qt::EditRole));
    EXPECT_FALSE(model->setData(model->index(0, COL_WORD), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(m_grid.Rows().GetItemText(1, COL_WORD), "a");
    EXPECT_EQ(m_grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(GridTest, ClickingTheBoxChecksTheRowInTheRowsTable)
{
    Fill({{"a", 1}, {"b", 1}});
    m_grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
    const QModelIndex index = m_grid.Model()->index(1, COL_SELECT);
    QStyleOptionViewItem option;
    m_grid.initViewItemOption(&option);
    option.rect = m_grid.visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = m_grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &m_grid);
    ASSERT_TRUE(box.isValid());

    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_TRUE(m_grid.GetCheck(2));
    EXPECT_FALSE(m_grid.GetCheck(1));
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
    m_grid.Refill(m_map);
    EXPECT_FALSE(m_grid.GetCheck(1));
}

// Header clicks, as the user makes them on the header, one after the other.
struct SortCase {
    const char* name;
    std::vector<int> clicks;
    std::vector<std::string> expected;
    int sortColumn;
    Qt::SortOrder indicator;
};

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
    EXPECT_EQ(m_grid.Rows().GetSortColumn(), c.sortColumn);
    EXPECT_EQ(m_grid.horizontalHeader()->sortIndicatorSection(), c.sortColumn);
    if (c.sortColumn >= 0) {
        EXPECT_EQ(m_grid.horizontalHeader()->sortIndicatorOrder(), c.indicator);
    }
    // Rows are recoloured after each sort: alternating from the top.
    EXPECT_EQ(m_grid.GetRowColour(1), kOddRowColour);
    EXPECT_EQ(m_grid.GetRowColour(2), kEvenRowColour);
}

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
        SortCase{"WordPutsCapitalsFirst", {COL_WORD}, {"Zebra", "apple", "mango"}, COL_WORD, Qt::AscendingOrder},
        SortCase{"WordTwiceReverses", {COL_WORD, COL_WORD}, {"mango", "apple", "Zebra"}, COL_WORD, Qt::DescendingOrder},
        SortCase{"AnotherColumnStartsWithItsFirstDirection",
                 {COL_COUNT, COL_WORD},
                 {"Zebra", "apple", "mango"},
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
    EXPECT_TRUE(m_grid.HeaderClick(COL_WORD));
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
    m_grid.HeaderClick(COL_COUNT);
    EXPECT_EQ(m_grid.GetRowCount(), 1);
    EXPECT_EQ(m_grid.Model()->rowCount(), 0);
}

TEST_F(GridTest, TheDoubleClickReportsRowsTableCoordinates)
{
    Fill({{"a", 1}, {"b", 1}});
    m_grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
    QSignalSpy spy(&m_grid, &CWordGridCtrl::cellDoubleClicked);
    const QRect cell = m_grid.visualRect(m_grid.Model()->index(1, COL_WORD));
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    EXPECT_EQ(spy.at(0).at(1).toInt(), COL_WORD);
}

TEST_F(GridTest, SelectRowRaisesTheHeaderRowAndClearsOutsideTheTable)
{
    Fill({{"a", 1}, {"b", 1}, {"c", 1}});
    EXPECT_EQ(m_grid.GetSelectedRow(), 4); // none: the row count
    m_grid.SelectRow(0);
    EXPECT_EQ(m_grid.GetSelectedRow(), 1);
    m_grid.SelectRow(3);
    EXPECT_EQ(m_grid.GetSelectedRow(), 3);
    // One row at a time, and never the "#" cell.
    EXPECT_EQ(m_grid.selectionModel()->selectedRows(COL_WORD).size(), 1);
    EXPECT_FALSE(m_grid.selectionModel()->isSelected(m_grid.Model()->index(2, COL_NUMBER)));
    EXPECT_FALSE(m_grid.selectionModel()->currentIndex().isValid());
    m_grid.SelectRow(-1);
    EXPECT_EQ(m_grid.GetSelectedRow(), 4);
    m_grid.SelectRow(2);
    m_grid.SelectRow(4);
    EXPECT_EQ(m_grid.GetSelectedRow(), 4);
}

TEST_F(GridTest, TheSelectionGoesWithASort)
{
    Fill({{"b", 1}, {"a", 1}});
    m_grid.SelectRow(1);
    m_grid.HeaderClick(COL_WORD);
    EXPECT_EQ(m_grid.GetSelectedRow(), m_grid.GetRowCount());
}

TEST_F(GridTest, ClearRowsKeepsTheHeaderAndTheSortState)
{
    Fill({{"b", 1}, {"a", 1}});
    m_grid.HeaderClick(COL_COUNT);
    m_grid.ClearRows();
    EXPECT_EQ(m_grid.GetRowCount(), 1);
    EXPECT_EQ(m_grid.Model()->rowCount(), 0);
    EXPECT_EQ(m_grid.Rows().GetSortColumn(), COL_COUNT);
}

TEST_F(GridTest, ColumnSharesOfAThousandPixels)
{
    EXPECT_EQ(m_grid.ComputeColumnWidths(1000), (std::vector<int>{69, 69, 69, 297, 297, 99, 99}));
    EXPECT_EQ(m_grid.ComputeColumnWidths(0), (std::vector<int>(7, 0)));
}

struct FitCase {
    std::vector<int> widths;
    int client;
    std::vector<int> expected;
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, TheColumnsFillTheClientWidth)
{
    std::vector<int> widths = GetParam().widths;
    CWordGridCtrl::ExpandColumnsToFit(widths, GetParam().client);
    EXPECT_EQ(widths, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Widths, FitTest,
                         ::testing::Values(FitCase{{69, 69, 69, 346, 346, 99}, 998, {69, 69, 69, 346, 346, 99}},
                                           FitCase{{69, 69, 69, 346, 346, 99}, 1000, {70, 70, 69, 346, 346, 99}},
                                           FitCase{{69, 69, 69, 346, 346, 99}, 1011, {72, 71, 71, 348, 348, 101}},
                                           FitCase{{69, 69, 69, 346, 346, 99}, 990, {67, 67, 68, 345, 345, 98}},
                                           FitCase{{1, 1, 1}, 0, {0, 0, 0}}, FitCase{{}, 50, {}}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return "Case" + std::to_string(info.index) + "Client" + std::to_string(info.param.client);
                         });

TEST_F(GridTest, SizeColumnsFillsTheClientWidthWithOrWithoutAScrollBar)
{
    m_grid.resize(1000, 300);
    m_grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
    auto total = [&] {
        int sum = 0;
        for (int c = 0; c < WordRows::kColumnCount; ++c)
            sum += m_grid.columnWidth(c);
        return sum;
    };
    Fill({{"a", 1}});
    m_grid.SizeColumns(1000);
    EXPECT_EQ(total(), 1000 - 2 * m_grid.frameWidth());
    EXPECT_EQ(total(), m_grid.viewport()->width());

    std::vector<std::pair<std::string, int>> many;
    for (int i = 0; i < 200; ++i)
        many.emplace_back(Numbered(i), i);
    Fill(many);
    m_grid.SizeColumns(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(total(), m_grid.ClientWidthFor(1000));
    EXPECT_EQ(total(), m_grid.viewport()->width());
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
    const QRect cell = m_grid.visualRect(m_grid.Model()->index(449, 0));
    EXPECT_TRUE(m_grid.viewport()->rect().contains(cell));
    EXPECT_EQ(m_grid.currentIndex(), before);
}

// Qt's own checker of the model contract watches every signal and answer of
// the grid's model through refills, sorts, ticks, highlights and clearing.
TEST_F(GridTest, TheModelKeepsQtsContractThroughEveryChange)
{
    QAbstractItemModelTester tester(m_grid.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Fill({{"pear", 3}, {"apple", 7}, {"fig", 1}});
    ClickHeader(COL_WORD);
    ClickHeader(COL_COUNT);
    m_grid.SetCheck(2, true);
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {},
                      m_grid.visualRect(m_grid.Model()->index(0, COL_SELECT)).center());
    m_grid.SetRowColour(1, kHighlightColour);
    m_grid.ColourRows();
    Fill({});
    Fill({{"one", 1}});
    m_grid.ClearRows();
    EXPECT_EQ(m_grid.Model()->rowCount(), 0);
}

} // namespace
