/*
 * Tests that the export format list and the find report's context menu appear on screen as they
 * draw themselves. shows_items compares a screen grab of the pop-up's area with the widget's own
 * rendering. It also requires dark text on a mostly light ground. drawn_soon retries that check
 * until the pop-up is visible and passes, or the wait gives up.
 */
#include <cstdlib>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>

#include "app/main/dialog_windows.h"
#include "platform/text_view.h"
#include "platform/window.h"
#include "tests/app/shell_fixture.h"

namespace {

// Pop-up lists and context menus are windows of their own, which the window
// system shows: what it shows is read back from the screen and must be what
// the pop-up draws, its dark item texts on a light ground, not an empty
// (black) box.
class PopupDrawing : public ShellTest {
protected:
    static bool shows_items(QWidget* popup)
    {
        // A pop-up is a window of its own, so its geometry gives the screen area to grab.
        const QRect area = popup->geometry();
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage drawn = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Sizes that differ, as on a scaled screen, count as not shown.
        if (shown.size() != drawn.size())
            return false;
        int dark = 0, light = 0, same = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                // Grey below 100 counts as text and above 180 as ground; screen and widget agree
                // where they differ by under 16.
                const int grey = qGray(drawn.pixel(x, y));
                dark += grey < 100;
                light += grey > 180;
                same += std::abs(grey - qGray(shown.pixel(x, y))) < 16;
            }
        const int pixels = drawn.width() * drawn.height();
        // For 100 by 200 pixels this needs one dark pixel, over 10000 light ones and over 18000
        // matching ones.
        return dark > 0 && light > pixels / 2 && same > pixels * 9 / 10;
    }

    bool drawn_soon(QWidget* popup) const
    {
        return gui->wait_until([&] { return popup->isVisible() && shows_items(popup); });
    }
};

}

TEST_F(PopupDrawing, ExportFormatListShowsItsItems)
{
    gui->send_command("expg");
    // Control 0 of the EXPT window is taken as a combo box; the cast gives null if it is not one.
    auto* formats = qobject_cast<QComboBox*>(gExportWindow->control(ControlID{four_char_code("EXPT"), 0}).qt_widget());
    ASSERT_NE(formats, nullptr);
    formats->showPopup();
    EXPECT_TRUE(drawn_soon(formats->view()->window()));
    formats->hidePopup();
    gui->send_command("excl");
}

TEST_F(PopupDrawing, ReportContextMenuShowsItsItems)
{
    gui->send_command("find");
    const TextView report = gFindWindow->text_view(kFindText);
    report.set_text("a report\nof two lines\n");
    QWidget* area = report.qt_widget()->viewport();
    ASSERT_TRUE(gui->wait_until([&] { return area->isVisible(); }));
    const QPoint at(area->width() / 2, area->height() / 2);
    // The menu event goes to the centre of the viewport, with the global position mapped from it.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, area->mapToGlobal(at));
    QApplication::sendEvent(area, &click);
    // The menu exists only once the event is handled, so the test waits for a pop-up to be active.
    ASSERT_TRUE(gui->wait_until([] { return QApplication::activePopupWidget() != nullptr; }));
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_TRUE(drawn_soon(menu));
    menu->close();
    gui->send_command("fclo");
}
