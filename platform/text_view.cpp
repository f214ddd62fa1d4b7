#include "platform/text_view.h"

#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/window.h"

namespace {

// Select All and Copy act on the text rather than on the page. An editable
// text claims its editing keys itself; a read-only one claims none.
bool is_text_key(const QKeyEvent& key)
{
    return key.matches(QKeySequence::SelectAll) || key.matches(QKeySequence::Copy);
}

// Room below the last line and after the longest one. The front main
// window's menu shortcuts answer wherever the focus is, so the text claims
// its own editing keys first: Select All with the focus here selects the
// text, not the rows.
class ReportEdit : public QPlainTextEdit {
public:
    explicit ReportEdit(QWidget* parent) : QPlainTextEdit(parent) { setViewportMargins(0, 0, 10, 10); }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride && is_text_key(*static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
        return QPlainTextEdit::event(e);
    }
};

}

void TextView::set_text(const std::string& text) const
{
    if (!view)
        return;
    view->setPlainText(QString::fromLocal8Bit(text.data(), qsizetype(text.size())));
    QTextCursor start = view->textCursor();
    start.movePosition(QTextCursor::Start);
    view->setTextCursor(start);
    view->ensureCursorVisible();
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
}

std::string TextView::text() const
{
    return view ? view->toPlainText().toLocal8Bit().toStdString() : std::string();
}

bool TextView::is_read_only() const
{
    return view && view->isReadOnly();
}

int attach_text_view(const Window& window, ControlID placeholder, ControlID view_id, bool read_only)
{
    QWidget* frame = window.control(placeholder).qt_widget();
    if (!frame)
        return -30599;
    auto* view = new ReportEdit(frame);
    view->setObjectName(QString::fromStdString(control_name(view_id)));
    view->setReadOnly(read_only);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    delete frame->layout();
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->show();
    return 0;
}
