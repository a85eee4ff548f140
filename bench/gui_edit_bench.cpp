// Times the learner's edits in the desktop program on two sizes of one book,
// on whatever Qt platform is set (bench/compare uses offscreen): a translation
// committed in the grid (the document, the row and the vocabulary, one word
// each), and 1,000 ticked words marked known with Ctrl+K's command. Both write
// only the words they change, so their times stay the same whatever the size
// of the document.
// Usage: gui_edit_bench TEXTFILE [REPEATS]
// Prints one line per figure: "<name> <milliseconds>" with the median, and
// the rows of each size.
#include "MemoryProfileStore.h"
#include "ScriptedPromptService.h"
#include "archive/FileInput.h"
#include "bench/BenchTiming.h"
#include "core/ProgressSink.h"
#include "core/Unicode.h"
#include "core/WordDataList.h"
#include "persist/AnalysisFile.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"
#include "ui/CWordGridCtrl.h"
#include "ui/VocabularyCommands.h"
#include "ui/WordEditHistory.h"
#include "vocab/VocabularyStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kTicked = 1000;
constexpr int kTranslations = 50;

struct Figures {
    int rows = 0;
    double translate = 0;
    double mark = 0;
    bool ok = true;
};

// Opens the analysis in a view with an empty vocabulary, commits
// translations into rows spread over the list, then marks the first 1,000
// rows ticked, known and learning in turn.
Figures Measure(const std::string& book, const QString& folder, int repeats)
{
    ScriptedPromptService prompts;
    MemoryProfileStore profile;
    LanguageList languages;
    AppSettings settings;
    settings.m_vocabularyStore = (folder + QStringLiteral("/vocabulary.sqlite")).toStdString();
    CLexivoreDoc document;
    CLexivoreView view(document, settings, languages, &profile);
    view.resize(1200, 700);
    view.show();
    document.OnNewDocument();
    view.OnInitialUpdate();
    document.OnOpenDocument(QString::fromStdString(book));
    QApplication::processEvents();
    CWordGridCtrl& grid = *view.Grid();
    Figures figures;
    figures.rows = grid.GetRowCount() - 1;

    std::vector<double> commits;
    for (int i = 0; i < kTranslations; ++i) {
        const int row = 1 + static_cast<int>(static_cast<long long>(i) * (figures.rows - 1) / kTranslations);
        const QString text = QStringLiteral("translation %1").arg(i);
        commits.push_back(Milliseconds([&] {
            emit grid.translationRequested(row, text);
            QApplication::processEvents();
        }));
        figures.ok = figures.ok && grid.Rows().GetTranslation(row) == text.toStdString();
        std::vector<StoredWord> stored;
        figures.ok = figures.ok &&
                     view.Vocabulary().Store().Lookup("en", std::vector{grid.Rows().GetWord(row)}, stored).ok() &&
                     stored.size() == 1 && stored[0].translation == text.toStdString();
    }
    figures.translate = Median(commits);

    const int ticked = std::min(kTicked, figures.rows);
    for (int row = 1; row <= ticked; ++row)
        grid.Rows().SetCheck(row, true);
    grid.SelectRow(1);
    std::vector<double> marks;
    for (int r = 0; r < repeats; ++r) {
        const WordStatus status = r % 2 == 0 ? WordStatus::Known : WordStatus::Learning;
        const int steps = view.History().Stack().count();
        marks.push_back(Milliseconds([&] {
            view.Vocabulary().MarkTargets(status);
            QApplication::processEvents();
        }));
        figures.ok = figures.ok && view.History().Stack().count() == steps + 1;
        if (status == WordStatus::Known)
            figures.ok =
                figures.ok && view.Vocabulary().CurrentCoverage().knownWords == static_cast<std::size_t>(ticked);
    }
    figures.mark = Median(marks);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui_edit_bench TEXTFILE [REPEATS]\n");
        return 2;
    }
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    std::string bytes;
    if (!FileInput::ReadFile(argv[1], bytes).ok()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text = Unicode::DecodeTextFile(std::move(bytes));
    // The whole book, and its first twentieth: a document of a fraction of
    // the words.
    const struct {
        const char* name;
        std::size_t bytes;
    } sizes[] = {{"small", text.size() / 20}, {"full", text.size()}};
    bool ok = true;
    for (const auto& size : sizes) {
        QTemporaryDir folder;
        const std::string book = folder.filePath("book.cool").toStdString();
        WordDataList list;
        list.Sample().m_text = text.substr(0, size.bytes);
        list.Sample().SplitIntoSentences();
        NullProgress progress;
        list.ExtractWords(progress);
        if (!AnalysisFile::Save(book, list).ok()) {
            std::fprintf(stderr, "cannot save the analysis\n");
            return 1;
        }
        const Figures figures = Measure(book, folder.path(), repeats);
        if (!figures.ok)
            std::fprintf(stderr, "%s: an edit did not reach the grid or the vocabulary\n", size.name);
        ok = ok && figures.ok && figures.rows > 0;
        std::printf("rows-%s %d\n", size.name, figures.rows);
        std::printf("translate-%s %.2f\n", size.name, figures.translate);
        std::printf("mark-1000-%s %.1f\n", size.name, figures.mark);
    }
    return ok ? 0 : 1;
}
