#ifndef ORRELIN_TESTS_APP_SHELL_FIXTURE_H
#define ORRELIN_TESTS_APP_SHELL_FIXTURE_H

// The program's shell, started once in the test program's application over
// the GUI harness: interface files checked, handlers installed, dialog
// windows made. Each test starts with one fresh main window in front, no
// alert shown and no scripted answer left.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/main/main_window_data.h"
#include "tests/support/gui_harness.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new main window in front, drawn once.
    MainWindow& open_window();
    MainWindowData& record(MainWindow& window) const { return *GetMainWindowData(&window); }
    GenomePage& page(MainWindow& window) const { return record(window).page; }

    // The small GenBank file of the io fixtures (180 bases, five
    // annotations), loaded into the window's page that many times.
    void load_small_rows(MainWindow& window, int rows) const;

    // How many frames the window's view drew while act ran and the events
    // it left were handled.
    int frames_during(MainWindow& window, const std::function<void()>& act) const;

    std::vector<std::string> alerts() const { return gui->dialogs.alerts->messages(); }

    Gui* gui = nullptr;
    MainWindow* window = nullptr;   // the test's first main window
};

// Path of a fixture of the io tests.
std::string small_genbank();

#endif
