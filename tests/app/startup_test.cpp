/*
 * Checks the shell's start-up against the real interface files and against altered copies of them.
 * A restart gives one main window with centred scroll bars, hidden tool-window dialogs and the
 * text views each dialog needs. A missing interface file or a missing text-view placeholder makes
 * StartShell throw a message naming the problem. A separate probe program started over a broken
 * folder exits normally with a non-zero code and the file's name on stderr.
 */
#include <QDir>
#include <QFile>
#include <QProcess>

#include "app/main/dialog_windows.h"
#include "app/main/scroll_bars.h"
#include "app/main/startup.h"
#include "platform/interface_file.h"
#include "platform/window.h"
#include "platform/window_list.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/temp_file.h"

namespace {

struct TextViewCase {
    // A reference to the global pointer, so the case reads the dialog made by the latest start.
    const std::unique_ptr<Window>& window;
    ControlID view;
    bool read_only;
};

// A folder of the interface files, where edit may change one.
std::string interface_copy(const TempDir& dir, const std::function<void(const std::string& folder)>& edit)
{
    // Copies each window's .ui file from the build's interface folder into the temporary one
    // before edit alters the copy.
    for (const std::string& name : InterfaceWindowNames())
        QFile::copy(QString::fromStdString(ORRELIN_UI_DIR "/" + name + ".ui"),
                    QString::fromStdString(dir.path() + "/" + name + ".ui"));
    edit(dir.path());
    return dir.path();
}

} // namespace

class StartupTest : public ShellTest {};

TEST_F(StartupTest, StartUpMakesTheDialogsTheirViewsAndTheFirstMainWindow)
{
    // With the harness's windows closed and the shell stopped, StartShell runs from scratch and
    // must make the first main window itself.
    gui->close_main_windows();
    StopShell();
    StartShell(gui->interface_file());
    gui->process_events();
    ASSERT_EQ(main_windows().size(), 1u);
    MainWindow& first = *front_main_window();
    gui->wait_until([&] { return record(first).view_width > 0; });
    for (ControlID bar : {kMainHScroll, kMainVScroll}) {
        // Each scroll bar starts centred, at 50 in 0..100.
        EXPECT_EQ(first.control(bar).value(), 50);
        EXPECT_EQ(first.control(bar).minimum(), 0);
        EXPECT_EQ(first.control(bar).maximum(), 100);
    }
    // The page takes its width from the window record once the view has been sized.
    EXPECT_EQ(page(first).m_view_width, record(first).view_width);

    for (const std::unique_ptr<Window>* dialog :
         {&gFindWindow, &gHybridizeWindow, &gLigaroWindow, &gInfoWindow, &gPrimerWindow, &gDownloadWindow,
          &gOptionsWindow, &gExportWindow, &gAnnotateWindow}) {
        ASSERT_NE(*dialog, nullptr);
        EXPECT_FALSE((*dialog)->is_visible());
        // Each dialog is a tool window.
        EXPECT_TRUE((*dialog)->qt_widget()->windowFlags().testFlag(Qt::Tool));
    }
    const TextViewCase views[] = {
        {gFindWindow, kFindText, true},   {gHybridizeWindow, kHybridizeText, true},
        {gLigaroWindow, kLigaroText, true}, {gInfoWindow, kInfoText, true},
        {gAnnotateWindow, kAnnotNote, false},
    };
    for (const TextViewCase& v : views) {
        const TextView view = v.window->text_view(v.view);
        ASSERT_TRUE(view) << control_name(v.view);
        EXPECT_EQ(view.is_read_only(), v.read_only) << control_name(v.view);
        EXPECT_EQ(view.qt_widget()->lineWrapMode(), QPlainTextEdit::NoWrap);
    }
    EXPECT_TRUE(gDownloadWindow->list_view(kDownloadList));
}

TEST_F(StartupTest, AMissingInterfaceFileStopsStartUpWithItsName)
{
    TempDir dir;
    // Find.ui is removed from the copy, so StartShell must fail while reading the interface files.
    const std::string folder = interface_copy(dir, [](const std::string& f) { QFile::remove(QString::fromStdString(f + "/Find.ui")); });
    try {
        StartShell(InterfaceFile(folder));
        FAIL() << "started without Find.ui";
    } catch (const char* message) {
        EXPECT_NE(std::string(message).find("Find.ui"), std::string::npos) << message;
    }
    // Nothing was made: the shell of the harness is still the one in place.
    EXPECT_EQ(main_windows().size(), 1u);
}

TEST_F(StartupTest, ATextViewWithoutItsPlaceStopsStartUp)
{
    TempDir dir;
    const std::string folder = interface_copy(dir, [](const std::string& f) {
        QFile file(QString::fromStdString(f + "/Info.ui"));
        file.open(QFile::ReadOnly);
        // Renaming INFO_2 takes away the Info window's placeholder, where its text view is
        // attached.
        QByteArray text = file.readAll().replace("INFO_2", "INFO_99");
        file.close();
        file.open(QFile::WriteOnly | QFile::Truncate);
        file.write(text);
    });
    InterfaceFile nib(folder);
    try {
        StartShell(nib);
        FAIL() << "started without the Info window's placeholder";
    } catch (const char* message) {
        EXPECT_STREQ(message, "main:main: Unable to attach text view to info dialog");
    }
    // Stopping and restarting from the harness's own files brings the shell back for the tests
    // that follow.
    StopShell();
    StartShell(gui->interface_file());
    gui->process_events();
}

TEST_F(StartupTest, TheProgramEndsWithAMessageAndAFailureStatus)
{
    TempDir dir;
    const std::string folder = interface_copy(dir, [](const std::string& f) { QFile::remove(QString::fromStdString(f + "/Options.ui")); });
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The probe runs in its own process, reading the broken folder from this variable, so its exit
    // does not end the test program.
    environment.insert("ORRELIN_TEST_UI", QString::fromStdString(folder));
    program.setProcessEnvironment(environment);
    program.start(ORRELIN_UI_PROBE, QStringList());
    // The probe must finish within the harness's patience.
    ASSERT_TRUE(program.waitForFinished(Gui::patience_ms));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_NE(program.readAllStandardError().indexOf("Options.ui"), -1);
}
