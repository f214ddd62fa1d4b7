#ifndef ORRELIN_PLATFORM_POPUP_SETTLING_H
#define ORRELIN_PLATFORM_POPUP_SETTLING_H

// A pop-up menu sends its command for the item the user settles on, never
// for each item passed on the way. Qt reports a choice in the open list and
// every arrow key, typed letter or wheel notch on the closed list alike; a
// command whose presets undo the user's choices (the Export window's
// formats) must not run for the items stepped over. So a choice in the list
// sends at once; a step on the closed list only notes the item, which is
// sent when the user leaves the control (its window too), or before any
// other command runs, so that one always sees it.

#include <cstdint>
#include <functional>
#include <optional>

#include <QObject>
#include <QPointer>

class QComboBox;

class PopupSettling : public QObject {
public:
    explicit PopupSettling(std::function<void(uint32_t)> send) : send(std::move(send)) {}

    // The pop-up menu sends the command as above.
    void watch(QComboBox* popup, uint32_t id);
    // Sends the command of an item stepped to and not yet settled, if any.
    void settle();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void activated(QComboBox* popup, uint32_t id);

    std::function<void(uint32_t)> send;
    QPointer<QComboBox> stepping;      // whose key or wheel event is being handled
    std::optional<uint32_t> unsettled;
};

#endif
