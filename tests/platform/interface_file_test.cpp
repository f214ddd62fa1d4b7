/*
 * Checks that the interface files build windows with the controls, text views, commands and menu
 * layout that the rest of the program addresses. Tables of expected controls, text-view
 * placements, commands and window names drive every test. make_windows loads each named window and
 * lays each text view over its placeholder, as start-up does, before any control is looked up. The
 * tests then check each control's Qt class against its Kind, check that each command is sent by
 * exactly one action, button or popup, check how menu items reach their neighbours, and check that
 * the load-failure message names the missing or malformed file.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>

#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "platform/command.h"
#include "platform/four_char_code.h"
#include "platform/interface_file.h"
#include "platform/text_view.h"
#include "platform/window.h"
#include "tests/support/gui_harness.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"

namespace {

// The role a control plays in the windows' code; is_kind maps each role to the Qt class the widget
// must have.
enum Kind { POPUP, EDIT, TEXT_VIEW, PLACEHOLDER, CHECK, SLIDER, LABEL, LIST, BAR };

// One control, found by the window it sits in, its four-character signature and its number within
// that signature.
struct Expected {
    const char* window;
    const char* signature;
    int number;
    Kind kind;
};

// Every control that the windows' code addresses, with its kind.
const Expected controls[] = {
    {"MainWindow", "MAIN", 1, BAR}, {"MainWindow", "MAIN", 2, BAR},
    {"Find", "FIND", 1, POPUP}, {"Find", "FIND", 2, EDIT}, {"Find", "FIND", 3, TEXT_VIEW},
    {"Find", "FIND", 4, PLACEHOLDER},
    {"Hybridize", "HYBD", 1, EDIT}, {"Hybridize", "HYBD", 2, EDIT}, {"Hybridize", "HYBD", 3, EDIT},
    {"Hybridize", "HYBD", 4, EDIT}, {"Hybridize", "HYBD", 5, EDIT}, {"Hybridize", "HYBD", 6, EDIT},
    {"Hybridize", "HYBD", 7, EDIT}, {"Hybridize", "HYBD", 8, TEXT_VIEW}, {"Hybridize", "HYBD", 9, PLACEHOLDER},
    {"Hybridize", "HYBD", 10, EDIT}, {"Hybridize", "HYBD", 11, EDIT},
    {"Ligaro", "LIGA", 1, EDIT}, {"Ligaro", "LIGA", 2, EDIT}, {"Ligaro", "LIGA", 3, EDIT},
    {"Ligaro", "LIGA", 4, EDIT}, {"Ligaro", "LIGA", 5, EDIT}, {"Ligaro", "LIGA", 6, EDIT},
    {"Ligaro", "LIGA", 7, TEXT_VIEW}, {"Ligaro", "LIGA", 8, PLACEHOLDER},
    {"Primer", "PRMR", 1, EDIT}, {"Primer", "PRMR", 2, EDIT}, {"Primer", "PRMR", 3, EDIT},
    {"Primer", "PRMR", 4, EDIT}, {"Primer", "PRMR", 5, EDIT}, {"Primer", "PRMR", 6, CHECK},
    {"Primer", "PRMR", 7, CHECK}, {"Primer", "PRMR", 8, CHECK}, {"Primer", "PRMR", 9, EDIT},
    {"Primer", "PRMR", 10, CHECK}, {"Primer", "PRMR", 11, EDIT}, {"Primer", "PRMR", 12, EDIT},
    {"Primer", "PRMR", 13, CHECK},
    {"Info", "INFO", 1, TEXT_VIEW}, {"Info", "INFO", 2, PLACEHOLDER},
    {"Download", "DOWN", 1, POPUP}, {"Download", "DOWN", 2, EDIT}, {"Download", "DOWN", 3, LIST},
    {"Options", "OPTN", 1, SLIDER}, {"Options", "OPTN", 2, SLIDER}, {"Options", "OPTN", 3, SLIDER},
    {"Options", "OPTN", 4, SLIDER}, {"Options", "OPTN", 5, SLIDER}, {"Options", "OPTN", 6, LABEL},
    {"Options", "OPTN", 7, LABEL}, {"Options", "OPTN", 8, LABEL}, {"Options", "OPTN", 9, LABEL},
    {"Options", "OPTN", 10, LABEL},
    {"Export", "EXPT", 0, POPUP}, {"Export", "EXPT", 1, CHECK}, {"Export", "EXPT", 2, CHECK},
    {"Export", "EXPT", 3, CHECK}, {"Export", "EXPT", 4, CHECK}, {"Export", "EXPT", 5, CHECK},
    {"Export", "EXPT", 6, CHECK}, {"Export", "EXPT", 7, CHECK}, {"Export", "EXPT", 8, CHECK},
    {"Export", "EXPT", 9, CHECK},
    {"Annotate", "ANOT", 1, EDIT}, {"Annotate", "ANOT", 2, POPUP}, {"Annotate", "ANOT", 3, POPUP},
    {"Annotate", "ANOT", 4, EDIT}, {"Annotate", "ANOT", 5, EDIT}, {"Annotate", "ANOT", 6, EDIT},
    {"Annotate", "ANOT", 7, EDIT}, {"Annotate", "ANOT", 8, EDIT}, {"Annotate", "ANOT", 9, EDIT},
    {"Annotate", "ANOT", 10, TEXT_VIEW}, {"Annotate", "ANOT", 11, PLACEHOLDER},
};

// The text views that start-up lays over their placeholders.
struct TextViewPlace {
    const char* window;
    const char* signature;
    // placeholder is the number of the frame the view is laid over, and view is the number the new
    // text view is given.
    int placeholder, view;
    bool read_only;
};
// Annotate's view is the only one the user may edit.
const TextViewPlace text_views[] = {
    {"Find", "FIND", 4, 3, true},   {"Hybridize", "HYBD", 9, 8, true}, {"Ligaro", "LIGA", 8, 7, true},
    {"Info", "INFO", 2, 1, true},   {"Annotate", "ANOT", 11, 10, false},
};

// Every command a menu item or a button sends.
const char* const commands[] = {
    "new ", "quit", "clos", "open", "plot", "iman", "exps", "exgf", "expt", "exfm", "dwns", "dwnl", "dwsv",
    "ffnd", "hprm", "hprb", "mprm", "prok", "pref", "edan", "anap", "hscl", "vscl", "info", "gogo",
    "find", "fclo", "hpcr", "hclo", "hmol", "mclo", "pkpr", "prcl", "down", "dclo", "expg", "excl", "oclo",
    "ancl", "iclo",
    "redf", "more", "less", "hide", "uhid", "hdan", "uhan", "sall", "delg", "dela", "mup ", "mdwn", "comp",
    "gc  ", "at  ", "gcsk", "atsk", "keto", "purn", "tm  ", "pl  ", "cons", "fnxt", "fagn", "hnxt", "mnxt",
    "fant", "hant", "mant", "dlpr", "vsze", "vgen", "dna ", "prot", "momt", "magn",
    "cbak", "csel", "ctxt", "cgne", "cpgn", "ccds", "cann", "crna", "cint", "ccst",
};

// The names the interface file gives the windows; the first test passes the same list to check().
const char* const window_names[] = {"MainWindow", "Find", "Hybridize", "Ligaro", "Info", "Primer",
                                    "Download", "Options", "Export", "Annotate"};

// qobject_cast yields null on a mismatch, so each case tells whether the widget is of that class
// or a subclass of it.
bool is_kind(QWidget* w, Kind kind)
{
    switch (kind) {
    case POPUP: return qobject_cast<QComboBox*>(w);
    case EDIT: return qobject_cast<QLineEdit*>(w);
    case TEXT_VIEW: return qobject_cast<QPlainTextEdit*>(w);
    // A QLabel is itself a QFrame, so a placeholder must be a frame that is not a label; this
    // keeps PLACEHOLDER and LABEL apart.
    case PLACEHOLDER: return qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w);
    case CHECK: return qobject_cast<QCheckBox*>(w);
    case SLIDER: return qobject_cast<QSlider*>(w);
    case LABEL: return qobject_cast<QLabel*>(w);
    case LIST: return qobject_cast<QListWidget*>(w);
    case BAR: return qobject_cast<QScrollBar*>(w);
    }
    // Reached only for a value outside the enumeration.
    return false;
}

// The windows as start-up makes them, text views attached.
std::map<std::string, std::unique_ptr<Window>> make_windows(const InterfaceFile& ui)
{
    std::map<std::string, std::unique_ptr<Window>> windows;
    for (const char* name : window_names)
        windows[name] = std::make_unique<Window>(ui.load(name));
    for (const TextViewPlace& t : text_views) {
        // four_char_code packs the signature text into the 32-bit value a ControlID carries.
        const uint32_t sign = four_char_code(std::string(t.signature));
        // attach_text_view returns 0 on success. A failure is recorded with EXPECT so that the
        // other windows still get their views, and the window name labels the failure.
        EXPECT_EQ(attach_text_view(*windows[t.window], ControlID{sign, t.placeholder}, ControlID{sign, t.view},
                                   t.read_only),
                  0)
            << t.window;
    }
    return windows;
}

}

TEST(InterfaceFiles, EveryWindowHoldsTheControlsItsCodeAddresses)
{
    Gui& gui = Gui::start();
    // check is given every window name before any window is loaded.
    gui.interface_file().check(std::vector<std::string>(std::begin(window_names), std::end(window_names)));
    auto windows = make_windows(gui.interface_file());
    for (const Expected& c : controls) {
        const ControlID id{four_char_code(std::string(c.signature)), c.number};
        // qt_widget() is null when no control has that id; the ASSERT stops the test before w is
        // dereferenced in the message below.
        QWidget* w = windows[c.window]->control(id).qt_widget();
        ASSERT_TRUE(w) << c.window << " " << control_name(id);
        EXPECT_TRUE(is_kind(w, c.kind)) << c.window << " " << control_name(id) << " is a "
                                        << w->metaObject()->className();
    }
    for (const TextViewPlace& t : text_views) {
        TextView view = windows[t.window]->text_view(ControlID{four_char_code(std::string(t.signature)), t.view});
        ASSERT_TRUE(view);
        EXPECT_EQ(view.is_read_only(), t.read_only) << t.window;
        // Each attached view must be set not to wrap lines.
        EXPECT_EQ(view.qt_widget()->lineWrapMode(), QPlainTextEdit::NoWrap);
    }
}

TEST(InterfaceFiles, EveryCommandHasItsMenuItemOrButton)
{
    Gui& gui = Gui::start();
    auto windows = make_windows(gui.interface_file());
    // A multiset, so a command sent by two widgets is counted twice and fails the check that each
    // count is 1.
    std::multiset<std::string> sent;
    for (auto& named : windows) {
        QWidget* root = named.second->qt_widget();
        // Actions, buttons and popups carry their command in a dynamic "command" property; widgets
        // without that property are skipped.
        for (QAction* a : root->findChildren<QAction*>())
            if (a->property("command").isValid())
                sent.insert(a->property("command").toString().toStdString());
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
            if (b->property("command").isValid())
                sent.insert(b->property("command").toString().toStdString());
        for (QComboBox* p : root->findChildren<QComboBox*>())
            if (p->property("command").isValid())
                sent.insert(p->property("command").toString().toStdString());
    }
    for (const char* command : commands)
        EXPECT_EQ(sent.count(command), 1u) << "'" << command << "'";
    // The per-command counts only look at listed commands, so this size check is what catches a
    // command that some widget sends but the table lacks.
    EXPECT_EQ(sent.size(), std::size(commands)) << "a command no code handles";
}

TEST(InterfaceFiles, MenuItemsStandWhereTheCommandsExpectThem)
{
    Gui& gui = Gui::start();
    std::unique_ptr<Window> main(new Window(gui.interface_file().load("MainWindow")));
    QMenuBar* bar = main->qt_widget()->findChild<QMenuBar*>("MainMenu");
    ASSERT_TRUE(bar);
    std::map<std::string, QAction*> items;
    // Keyed by command; actions without the property all land under the empty string, and the last
    // one wins.
    for (QAction* a : main->qt_widget()->findChildren<QAction*>())
        items[a->property("command").toString().toStdString()] = a;

    // The layout items: annotation-size-centric directly above gene-centric,
    // so that checking one unchecks the other through its neighbour.
    MenuItem(items["vgen"]).set_checked(true);
    // vgen is the item just below vsze, so unchecking through vsze's +1 neighbour unchecks vgen.
    MenuItem(items["vsze"]).neighbour(1).set_checked(false);
    EXPECT_FALSE(items["vgen"]->isChecked());
    // Going the other way, vgen's -1 neighbour is vsze.
    MenuItem(items["vgen"]).neighbour(-1).set_checked(true);
    EXPECT_TRUE(items["vsze"]->isChecked());
    for (const char* checkable : {"momt", "magn", "vsze", "vgen"})
        EXPECT_TRUE(items[checkable]->isCheckable()) << checkable;
    // A window finds its own items by command.
    EXPECT_TRUE(main->menu_item(four_char_code("vsze")).is_checked());
    // An unknown command gives an empty item, which converts to false.
    EXPECT_FALSE(main->menu_item(four_char_code("zzzz")));
    // Separators are not items: the neighbour is the next item.
    QMenu spaced;
    QAction* above = spaced.addAction("above");
    spaced.addSeparator();
    QAction* below = spaced.addAction("below");
    // The separator between the two actions is skipped, so +1 from "above" reaches "below".
    MenuItem(above).neighbour(1).set_checked(true);
    EXPECT_TRUE(below->isChecked());

    // Close, Info and Go are the second, fourth and fifth items of one menu.
    QMenu* menu = qobject_cast<QMenu*>(items["clos"]->associatedObjects().value(0));
    ASSERT_TRUE(menu);
    const QList<QAction*> in_menu = menu->actions();
    // indexOf counts from zero, so index 1 is the second item.
    EXPECT_EQ(in_menu.indexOf(items["clos"]), 1);
    EXPECT_EQ(in_menu.indexOf(items["info"]), 3);
    EXPECT_EQ(in_menu.indexOf(items["gogo"]), 4);
}

TEST(InterfaceFiles, AMissingOrBrokenFileIsNamedInTheMessage)
{
    Gui::start();
    TempDir dir;
    {
        // The file breaks off inside an element, so parsing it fails. The inner block closes the
        // stream, so the file is complete on disk before InterfaceFile reads it.
        std::ofstream(dir.file("Find.ui")) << "<?xml version=\"1.0\"?><ui version=\"4.0\"><widget class=";
    }
    InterfaceFile broken(dir.path());
    // Options.ui is never written, so this is the missing-file case.
    const std::string missing = thrown_message([&] { broken.load("Options"); });
    // rfind(prefix, 0) == 0 checks that the message starts with the prefix naming the full path,
    // whatever reason follows the colon.
    EXPECT_EQ(missing.rfind("Unable to load the interface file " + dir.file("Options.ui") + ": ", 0), 0u)
        << missing;
    const std::string malformed = thrown_message([&] { broken.load("Find"); });
    EXPECT_EQ(malformed.rfind("Unable to load the interface file " + dir.file("Find.ui") + ": ", 0), 0u)
        << malformed;
    // check reports a broken window with the same message that load gives.
    EXPECT_EQ(thrown_message([&] { broken.check({"Find"}); }), malformed);
}

TEST(InterfaceFiles, TextViewWithoutItsPlaceholderIsNotMade)
{
    Gui& gui = Gui::start();
    Window find(gui.interface_file().load("Find"));
    const uint32_t sign = four_char_code("FIND");
    // Find has no control 99, so the call returns a nonzero status and creates no view under
    // number 98.
    EXPECT_EQ(attach_text_view(find, ControlID{sign, 99}, ControlID{sign, 98}, true), -30599);
    EXPECT_FALSE(find.control(ControlID{sign, 98}));
}
