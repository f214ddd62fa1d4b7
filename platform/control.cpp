/*
 * Maps the shell's integer and byte-string view of a control onto whatever Qt widget it wraps. The
 * kind is chosen by qobject_cast in a fixed order: sliders and scroll bars, check boxes and combo
 * boxes for values; line edits, labels, plain text edits and combo boxes for text. A widget of no
 * listed kind, or one already deleted, reads as 0 or empty and ignores writes, because every cast
 * of a null QPointer fails. Texts cross as local 8-bit bytes through qt_text() and bytes().
 * set_live_action() replaces a slider's actionTriggered connection with the shell's callback and
 * translates Qt's action into a ControlPart.
 */
#include "platform/control.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "platform/entry_guard.h"

namespace {

QString qt_text(const std::string& text)
{
    // The explicit length keeps embedded NUL bytes and needs no terminator.
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

std::string bytes(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

ControlPart part_of(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ControlPart::up_arrow;
    case QAbstractSlider::SliderSingleStepAdd: return ControlPart::down_arrow;
    case QAbstractSlider::SliderPageStepSub: return ControlPart::page_up;
    case QAbstractSlider::SliderPageStepAdd: return ControlPart::page_down;
    }
    // SliderMove, SliderToMinimum, SliderToMaximum and SliderNoAction all end here, as the thumb.
    return ControlPart::thumb;
}

}

int Control::value() const
{
    // A slider's position runs ahead of its value while the user moves it.
    if (auto* s = qobject_cast<QAbstractSlider*>(widget))
        return s->sliderPosition();
    // Unchecked gives 0, Checked 1 and PartiallyChecked 2, the same numbering set_value() reads.
    if (auto* c = qobject_cast<QCheckBox*>(widget))
        return c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0;
    if (auto* p = qobject_cast<QComboBox*>(widget))
        return p->currentIndex() + 1;
    return 0;
}

int Control::minimum() const
{
    if (auto* s = qobject_cast<QAbstractSlider*>(widget))
        return s->minimum();
    // A combo box's range is 1 to its count, so an empty one has minimum 1 above maximum 0.
    if (qobject_cast<QComboBox*>(widget))
        return 1;
    return 0;
}

int Control::maximum() const
{
    if (auto* s = qobject_cast<QAbstractSlider*>(widget))
        return s->maximum();
    if (qobject_cast<QCheckBox*>(widget))
        return 2;
    if (auto* p = qobject_cast<QComboBox*>(widget))
        return p->count();
    return 0;
}

void Control::set_value(int value) const
{
    if (auto* s = qobject_cast<QAbstractSlider*>(widget)) {
        // QAbstractSlider clamps to its range: 150 on a 0 to 100 bar becomes 100.
        s->setValue(value);
    } else if (auto* c = qobject_cast<QCheckBox*>(widget)) {
        // PartiallyChecked can only be set on a tristate box; tristate stays on afterwards.
        if (value == 2)
            c->setTristate(true);
        // Any value other than 0 or 2, such as 5 or -1, means checked.
        c->setCheckState(value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked);
    } else if (auto* p = qobject_cast<QComboBox*>(widget)) {
        // A number outside 1 to count, such as 0 or count + 1, clears the selection with index -1.
        p->setCurrentIndex(value >= 1 && value <= p->count() ? value - 1 : -1);
    }
}

std::string Control::text() const
{
    if (auto* e = qobject_cast<QLineEdit*>(widget))
        return bytes(e->text());
    if (auto* l = qobject_cast<QLabel*>(widget))
        return bytes(l->text());
    if (auto* t = qobject_cast<QPlainTextEdit*>(widget))
        return bytes(t->toPlainText());
    if (auto* p = qobject_cast<QComboBox*>(widget))
        return bytes(p->currentText());
    return std::string();
}

void Control::set_text(const std::string& text) const
{
    if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        e->setText(qt_text(text));
        // Moves the cursor back to the start, so that a long text shows its beginning.
        e->setCursorPosition(0);
    } else if (auto* l = qobject_cast<QLabel*>(widget)) {
        l->setText(qt_text(text));
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(widget)) {
        t->setPlainText(qt_text(text));
    }
}

void Control::set_active(bool active) const
{
    // Without a widget nothing changes, and is_active() below then answers false.
    if (widget)
        widget->setEnabled(active);
}

bool Control::is_active() const
{
    return widget && widget->isEnabled();
}

Bounds Control::bounds() const
{
    if (!widget)
        return Bounds{0, 0, 0, 0};
    // geometry() is relative to the parent widget.
    const QRect r = widget->geometry();
    return Bounds{r.left(), r.top(), r.width(), r.height()};
}

void Control::set_bounds(const Bounds& b) const
{
    if (widget)
        widget->setGeometry(b.left, b.top, b.width, b.height);
}

void Control::set_live_action(std::function<void(ControlPart)> action) const
{
    auto* slider = qobject_cast<QAbstractSlider*>(widget);
    if (!slider)
        return;
    // Removes the connections an earlier call made with the slider as context, so only the latest
    // action runs.
    QObject::disconnect(slider, &QAbstractSlider::actionTriggered, slider, nullptr);
    // Only a QScrollBar behaves as a joystick; a QSlider keeps the movement Qt gave it.
    const bool joystick = qobject_cast<QScrollBar*>(slider) != nullptr;
    // The action is captured by value, so it outlives the caller's copy; the connection ends with
    // the slider, its context.
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, [slider, joystick, action](int a) {
        const ControlPart part = part_of(a);
        // Qt has already moved the position for an arrow or page click;
        // a joystick bar moves only by what the action does.
        if (joystick && part != ControlPart::thumb)
            slider->setSliderPosition(slider->value());
        // A throw shows the alert and leaves the connection in place, so the next action still
        // runs.
        guarded([&] { action(part); });
    });
}
