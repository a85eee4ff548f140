// Times the desktop program's paste of a large text to the filled grid, the
// header-click sorts of that grid and, given a saved analysis, its opening to
// the filled grid, on whatever Qt platform is set (bench/compare uses
// offscreen). Usage: gui_paste_bench TEXTFILE [REPEATS [SAVED.cool]]
// Prints one line per figure: "<name> <milliseconds>" with the median.
#include "MemoryProfileStore.h"
#include "ScriptedPromptService.h"
#include "archive/FileInput.h"
#include "bench/BenchTiming.h"
#include "core/GridColumn.h"
#include "platform/PromptService.h"
#include "settings/AppSettings.h"
#include "settings/LanguageList.h"
#include "ui/CLexivoreDoc.h"
#include "ui/CLexivoreView.h"
#include "ui/CWordGridCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui_paste_bench TEXTFILE [REPEATS [SAVED.cool]]\n");
        return 2;
    }
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::string bytes;
    if (!FileInput::ReadFile(argv[1], bytes).ok()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The clipboard holds what a user copied from a browser or an editor.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    bytes.clear();
    bytes.shrink_to_fit();

    ScriptedPromptService prompts;
    MemoryProfileStore store;
    AppSettings settings;
    LanguageList languages;
    std::vector<double> pastes;
    std::vector<double> opens;
    std::vector<std::vector<double>> sorts(WordColumns().size());
    int rows = 0;
    // A window of the program's size with an empty document, as at start.
    auto start = [](CLexivoreDoc& document, CLexivoreView& view) {
        view.resize(1010, 600);
        view.show();
        document.OnNewDocument();
        view.OnInitialUpdate();
        QApplication::processEvents();
    };
    for (int r = 0; r < repeats; ++r) {
        CLexivoreDoc document;
        CLexivoreView view(document, settings, languages, &store);
        start(document, view);

        // The text viewer that the paste opens is closed at once, as a user
        // glancing at it would; the progress window is the real one.
        prompts.QueueDialog([](QDialog&) { return QDialog::Accepted; });
        pastes.push_back(Milliseconds([&] {
            view.OnPaste();
            QApplication::processEvents();
        }));
        rows = view.Grid()->GetRowCount() - 1;

        for (std::size_t c = 0; c < WordColumns().size(); ++c) {
            if (WordColumns()[c].sortKind == SortKind::None)
                continue;
            sorts[c].push_back(Milliseconds([&] {
                view.Grid()->HeaderClick(static_cast<int>(c));
                QApplication::processEvents();
            }));
        }

        if (argc > 3) {
            CLexivoreDoc opened;
            CLexivoreView openView(opened, settings, languages, &store);
            start(opened, openView);
            bool ok = false;
            opens.push_back(Milliseconds([&] {
                ok = opened.OnOpenDocument(QString::fromLocal8Bit(argv[3]));
                QApplication::processEvents();
            }));
            if (!ok || openView.Grid()->GetRowCount() - 1 != rows) {
                std::fprintf(stderr, "opening %s did not fill the grid with %d rows\n", argv[3], rows);
                return 1;
            }
        }
    }
    std::printf("rows %d\n", rows);
    if (!opens.empty())
        std::printf("open %.1f\n", Median(opens));
    std::printf("paste %.1f\n", Median(pastes));
    for (std::size_t c = 0; c < sorts.size(); ++c)
        if (!sorts[c].empty())
            std::printf("sort-%s %.1f\n", WordColumns()[c].title.c_str(), Median(sorts[c]));
    return rows > 0 ? 0 : 1;
}
