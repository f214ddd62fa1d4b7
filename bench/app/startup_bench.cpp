// The program as a user meets it, under Xvfb (xvfb-run -a): start-up to the
// first frame of the empty window (target under 1 s), the same with E. coli
// K-12 named on the command line to the first frame that shows it (target
// under 1.5 s), and one mouse move over that genome with every readout of
// the title on (target under 5 ms). The application object is made once
// per run, as the program makes it, and its time is reported beside the
// start-ups; the rest of start-up runs afresh in every iteration.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QOpenGLWidget>
#include <QTimer>

#include "app/main/main_window_data.h"
#include "app/main/startup.h"
#include "bench/support/gunzipped_file.h"
#include "bench/support/record_set_files.h"
#include "platform/open_documents.h"
#include "platform/window_list.h"
#include "tests/support/gui_harness.h"

namespace {

const char* const GENOME = "genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz";

double application_seconds = 0;

Gui& gui()
{
    static Gui& started = [&]() -> Gui& {
        const auto start = std::chrono::steady_clock::now();
        Gui& made = Gui::start();
        application_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return made;
    }();
    return started;
}

// Watches the views' paints: done once a view has painted when shown holds.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<bool()> shown) : shown(std::move(shown)) { qApp->installEventFilter(this); }
    ~FirstFrame() override { qApp->removeEventFilter(this); }
    bool done = false;

    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && qobject_cast<QOpenGLWidget*>(target) && shown())
            done = true;
        return false;
    }

private:
    std::function<bool()> shown;
};

bool front_page_has_rows()
{
    MainWindowData* record = GetMainWindowData(nullptr);
    return record && !record->page.m_genomes.empty();
}

// Start-up, then the command-line files as one open-documents request after
// the posted 'new ', until the first frame that shows what was asked.
void start_up(benchmark::State& state, const std::vector<std::string>& files)
{
    const InterfaceFile& nib = gui().interface_file();
    for (auto _ : state) {
        FirstFrame frame(files.empty() ? std::function<bool()>([] { return true; }) : front_page_has_rows);
        StartShell(nib);
        if (!files.empty())
            QTimer::singleShot(0, [files] { open_documents(files); });
        while (!frame.done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        gui().close_main_windows();
        StopShell();
        state.ResumeTiming();
    }
    state.counters["application_ms"] = application_seconds * 1000;
}

void BM_StartUpToFirstFrame(benchmark::State& state)
{
    start_up(state, {});
    state.SetLabel("target: < 1 s");
}

void BM_OpenGenomeToFirstFrame(benchmark::State& state)
{
    const std::string path = gunzipped_corpus_file(GENOME);
    if (path.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    start_up(state, {path});
    state.SetLabel("target: < 1.5 s");
}

// Arguments: the number of records of a set, its form (0 an NCBI ASN.1
// text Seq-entry, 1 GenBank); the set is made as for io_bench.
void BM_OpenRecordSetToFirstFrame(benchmark::State& state)
{
    const RecordSetFiles& files = record_set_files(unsigned(state.range(0)));
    start_up(state, {state.range(1) == 0 ? files.text_asn : files.genbank});
}

void BM_MouseMoveWithEveryReadout(benchmark::State& state)
{
    const std::string path = gunzipped_corpus_file(GENOME);
    if (path.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    StartShell(gui().interface_file());
    gui().process_events();
    MainWindow& window = *front_main_window();
    window.qt_widget()->resize(1200, 800);
    open_documents({path});
    MainWindowData& record = *GetMainWindowData(&window);
    record.page.set_zoom(20000);
    record.page.m_genomes.front().m_selected = 1;
    for (const char* id : {"gc  ", "at  ", "gcsk", "atsk", "keto", "purn", "tm  "})
        gui().send_command(id);
    gui().frame(window);
    int x = 100;
    for (auto _ : state) {
        record.mouse(MouseEvent{MouseKind::moved, 0, x, 300, 0, 0, 0});
        x = x == 100 ? 900 : 100;
    }
    state.SetLabel("target: < 5 ms; " + window.title());
    gui().close_main_windows();
    StopShell();
}

} // namespace

BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenGenomeToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenRecordSetToFirstFrame)
    ->ArgNames({"records", "form"})
    ->ArgsProduct({{520}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_MouseMoveWithEveryReadout)->Unit(benchmark::kMillisecond);
