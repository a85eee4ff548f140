// Times the desktop program with the learner's vocabulary on a whole book, on
// whatever Qt platform is set (bench/compare uses offscreen): opening the
// book's saved analysis with the store applied (statuses, translations filled
// in, coverage) up to the filled grid, marking every word of it known from the
// grid, and hiding the known words. The store holds half of the book's words
// as known, a hundred being learned and a thousand translations.
// Usage: gui_vocabulary_bench TEXTFILE [REPEATS]
// Prints one line per figure: "<name> <milliseconds>" with the median.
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
#include "vocab/VocabularyStore.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui_vocabulary_bench TEXTFILE [REPEATS]\n");
        return 2;
    }
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QTemporaryDir folder;
    const std::string book = folder.filePath("book.cool").toStdString();
    const std::string storePath = folder.filePath("vocabulary.sqlite").toStdString();
    std::vector<std::string> words;
    {
        std::string bytes;
        if (!FileInput::ReadFile(argv[1], bytes).ok()) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 1;
        }
        WordDataList list;
        list.Sample().m_text = Unicode::DecodeTextFile(std::move(bytes));
        list.Sample().SplitIntoSentences();
        NullProgress progress;
        list.ExtractWords(progress);
        std::vector<std::pair<std::int32_t, std::string>> byCount;
        for (const WordEntry entry : list.Words())
            byCount.emplace_back(entry.count, entry.word);
        std::stable_sort(byCount.begin(), byCount.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [count, word] : byCount)
            words.push_back(word);
        if (!AnalysisFile::Save(book, list).ok()) {
            std::fprintf(stderr, "cannot save the analysis\n");
            return 1;
        }
        VocabularyStore store;
        const std::size_t half = words.size() / 2;
        std::vector<std::pair<std::string, std::string>> translations;
        for (std::size_t i = half; i < words.size() && translations.size() < 1000; ++i)
            translations.emplace_back(words[i], "t-" + words[i]);
        if (!store.Open(storePath).ok() ||
            !store.Mark("en", std::vector<std::string>(words.begin(), words.begin() + half), WordStatus::Known).ok() ||
            !store
                 .Mark("en", std::vector<std::string>(words.begin() + half, words.begin() + half + 100),
                       WordStatus::Learning)
                 .ok() ||
            !store.SetTranslations("en", translations).ok()) {
            std::fprintf(stderr, "cannot fill the vocabulary\n");
            return 1;
        }
    }

    ScriptedPromptService prompts;
    MemoryProfileStore profile;
    LanguageList languages;
    std::vector<double> opens;
    std::vector<double> marks;
    std::vector<double> hides;
    int rows = 0;
    std::size_t known = 0;
    for (int r = 0; r < repeats; ++r) {
        // Each round starts from the store as it was filled, so that every
        // round marks the same number of words.
        QTemporaryDir round;
        const QString roundStore = round.filePath("vocabulary.sqlite");
        QFile::copy(QString::fromStdString(storePath), roundStore);
        AppSettings settings;
        settings.m_vocabularyStore = roundStore.toStdString();
        CLexivoreDoc document;
        CLexivoreView view(document, settings, languages, &profile);
        view.resize(1200, 700);
        view.show();
        document.OnNewDocument();
        view.OnInitialUpdate();
        QApplication::processEvents();

        opens.push_back(Milliseconds([&] {
            document.OnOpenDocument(QString::fromStdString(book));
            QApplication::processEvents();
        }));
        rows = view.Grid()->GetRowCount() - 1;
        known = view.Vocabulary().CurrentCoverage().knownWords;

        for (int row = 1; row <= rows; ++row)
            view.Grid()->Rows().SetCheck(row, true);
        view.Grid()->SelectRow(1);
        marks.push_back(Milliseconds([&] {
            view.Vocabulary().MarkTargets(WordStatus::Known);
            QApplication::processEvents();
        }));
        if (view.Vocabulary().CurrentCoverage().knownWords != static_cast<std::size_t>(rows))
            std::fprintf(stderr, "not every word was marked\n");
        hides.push_back(Milliseconds([&] {
            view.Vocabulary().SetHideUnderstood(true);
            QApplication::processEvents();
        }));
    }
    std::printf("rows %d\n", rows);
    std::printf("known-at-open %zu\n", known);
    std::printf("open-with-store %.1f\n", Median(opens));
    std::printf("mark-all-known %.1f\n", Median(marks));
    std::printf("hide-known %.1f\n", Median(hides));
    return rows > 0 ? 0 : 1;
}
