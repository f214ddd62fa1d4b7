// The windows' long work on E. coli K-12, under an X display (xvfb-run -a):
// the GenBank file chosen in the open dialog to the first frame that shows
// it, and that window saved as Encapsulated PostScript and as GIF through
// the save dialog. The program's shell is started once, as the program
// starts it; the scripted dialogs answer for the user.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/main/main_window_data.h"
#include "app/main/startup.h"
#include "bench/support/gunzipped_file.h"
#include "platform/window_list.h"
#include "tests/support/gui_harness.h"
#include "view/genome/genome_page.h"

namespace {

const char* const GENOME = "genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz";

Gui& shell()
{
    static Gui& gui = [&]() -> Gui& {
        Gui& started = Gui::start();
        StartShell(started.interface_file());
        started.process_events();
        return started;
    }();
    return gui;
}

// A fresh main window in front, drawn once; null without an X display.
MainWindow* new_window(Gui& gui)
{
    gui.close_main_windows();
    gui.send_command("new ");
    MainWindow* window = front_main_window();
    if (window)
        gui.frame(*window);
    return window;
}

// E. coli opened through the open dialog into a new window and drawn.
MainWindow* ecoli_window(Gui& gui, const std::string& path)
{
    MainWindow* window = new_window(gui);
    gui.dialogs.files->open_answers.push_back({path});
    gui.send_command("open");
    gui.frame(*window);
    return window;
}

void BM_OpenEcoliToFirstFrame(benchmark::State& state)
{
    const std::string path = gunzipped_corpus_file(GENOME);
    if (path.empty()) {
        state.SkipWithError("the E. coli genome of the corpus is absent");
        return;
    }
    Gui& gui = shell();
    for (auto _ : state) {
        state.PauseTiming();
        MainWindow* window = new_window(gui);
        gui.dialogs.files->open_answers.push_back({path});
        state.ResumeTiming();
        gui.send_command("open");
        gui.frame(*window);
        state.PauseTiming();
        if (GetMainWindowData(window)->page.m_genomes.size() != 1)
            state.SkipWithError("E. coli was not loaded");
        state.ResumeTiming();
    }
    gui.close_main_windows();
}
BENCHMARK(BM_OpenEcoliToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// The picture command of the E. coli window as it first shows, each save
// into the same file.
void save_picture(benchmark::State& state, const char* command, const char* leaf)
{
    const std::string path = gunzipped_corpus_file(GENOME);
    if (path.empty()) {
        state.SkipWithError("the E. coli genome of the corpus is absent");
        return;
    }
    Gui& gui = shell();
    ecoli_window(gui, path);
    const std::string picture = path + leaf;
    for (auto _ : state) {
        gui.dialogs.files->save_answers.push_back(picture);
        gui.send_command(command);
    }
    std::remove(picture.c_str());
    gui.close_main_windows();
}

void BM_SaveEcoliWindowAsEPS(benchmark::State& state)
{
    save_picture(state, "exps", ".eps");
}
BENCHMARK(BM_SaveEcoliWindowAsEPS)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveEcoliWindowAsGIF(benchmark::State& state)
{
    save_picture(state, "exgf", ".gif");
}
BENCHMARK(BM_SaveEcoliWindowAsGIF)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
