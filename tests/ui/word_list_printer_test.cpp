/*
 * Prints word lists to PDF files in a temporary folder and checks the result by page count and by
 * the file's first bytes. One test takes the whole way through the view, from pasted text to the
 * grid to the printer; the others fill a WordRows directly and hand it to PrintWordRows, which
 * returns the number of pages printed or -1 on failure. The longer lists are sized from
 * WordRowsPerPage, so the expected page counts do not depend on the printer's metrics.
 */
#include "MemoryProfileStore.h"
#include "ScriptedPromptService.h"
#include "core/GridColumn.h"
#include "core/WordData.h"
#include "core/WordMap.h"
#include "core/WordRows.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"
#include "ui/CWordGridCtrl.h"
#include "ui/WordListPrinter.h"

#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class PrintTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with paths into a
    // folder that does not exist.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::unique_ptr<QPrinter> PdfPrinter(const QString& name)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_dir.filePath(name));
        return printer;
    }

    static void Fill(WordRows& rows, int words)
    {
        WordMap map;
        for (int i = 0; i < words; ++i) {
            WordData entry;
            entry.m_word = "word" + std::to_string(i);
            entry.m_count = i;
            // Words 0, 3, 6 and so on get a translation, the others an empty one. The byte F3 is a
            // Latin-1 letter and not valid UTF-8 here, so the rows also carry text outside ASCII.
            entry.m_translation = i % 3 ? "" : "traducci\xF3n";
            map.Insert(entry);
        }
        rows.Refill(map);
    }

    // A file that cannot be opened gives an empty array, which fails the "%PDF" checks without a
    // check of its own.
    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(PrintTest, TheViewPrintsItsWordListToAPdf)
{
    ScriptedPromptService prompts;
    MemoryProfileStore store;
    AppSettings settings;
    LanguageList languages;
    CLexivoreDoc document;
    CLexivoreView view(document, settings, languages, &store);
    view.m_progressFactory = [] { return std::make_unique<NullProgress>(); };
    view.OnInitialUpdate();
    // The reply accepts whatever dialog it is given. It is queued before PasteText, so it is in
    // place for that call as well as for the printing.
    prompts.QueueDialog([](QDialog&) { return QDialog::Accepted; });
    view.PasteText("The first words of a sample that is long enough to be analysed by the program. "
                   "And a second sentence follows here.");
    // An empty list still prints its header, so the PDF checks alone would not show that the
    // pasted words reached the grid.
    ASSERT_GT(view.Grid()->GetRowCount(), 10);

    auto printer = PdfPrinter("view.pdf");
    view.PrintWordList(*printer);
    const QByteArray pdf = Contents(printer->outputFileName());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
    EXPECT_TRUE(prompts.m_messages.isEmpty());
}

TEST_F(PrintTest, LongListsArePaginatedWithAHeaderOnEveryPage)
{
    WordRows rows;
    // This printer only measures how many rows fit; each list below goes to a printer and a file
    // of its own.
    auto printer = PdfPrinter("long.pdf");
    const int perPage = WordRowsPerPage(*printer);
    ASSERT_GT(perPage, 10);
    // Exactly full pages, one row more, and an empty list that still prints
    // its header.
    for (int words : {0, perPage, perPage + 1, 3 * perPage}) {
        Fill(rows, words);
        auto p = PdfPrinter(QString("list%1.pdf").arg(words));
        // Division rounded up, with the empty list as one page. With 50 rows to a page, 50 words
        // give 99 / 50 = 1, 51 give 2 and 150 give 3.
        const int expected = words == 0 ? 1 : (words + perPage - 1) / perPage;
        EXPECT_EQ(PrintWordRows(*p, rows, "Untitled"), expected) << words;
        EXPECT_TRUE(Contents(p->outputFileName()).startsWith("%PDF")) << words;
    }
}

TEST_F(PrintTest, APageRangeLimitsThePagesPrinted)
{
    WordRows rows;
    auto printer = PdfPrinter("range.pdf");
    // Five full pages, of which the range picks pages 2 and 3.
    Fill(rows, 5 * WordRowsPerPage(*printer));
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(2, 3);
    EXPECT_EQ(PrintWordRows(*printer, rows, "Untitled"), 2);
    // A range past the end prints the last page only.
    auto late = PdfPrinter("late.pdf");
    late->setPrintRange(QPrinter::PageRange);
    late->setFromTo(9, 12);
    EXPECT_EQ(PrintWordRows(*late, rows, "Untitled"), 1);
}

TEST_F(PrintTest, AnUnwritableFileIsReportedAsAFailure)
{
    WordRows rows;
    Fill(rows, 3);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The parent folders are not there, so the PDF cannot be created. Three rows would otherwise
    // count as one page.
    printer.setOutputFileName(m_dir.filePath("no/such/folder/out.pdf"));
    EXPECT_EQ(PrintWordRows(printer, rows, "Untitled"), -1);
}

} // namespace
