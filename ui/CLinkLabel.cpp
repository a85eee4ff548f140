/*
 * Draws a line of text as a link and opens its address on a left click or the space bar. Mouse
 * events change one hover flag, and the painting code reads that flag and the visited flag afresh
 * each time, so a state change needs only a repaint. Both ways of opening end in OpenLink, which
 * marks the link visited only after the address was opened.
 */
#include "ui/CLinkLabel.h"

#include "platform/DesktopShell.h"
#include "platform/PromptService.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace {

// Only marked for translation here; the context must stay the class name, because tr() looks the
// texts up under it when they are shown.
const char* const kNotFound = QT_TRANSLATE_NOOP("CLinkLabel", "The specified file was not found.");
const char* const kNoAssociation =
    QT_TRANSLATE_NOOP("CLinkLabel", "There is no application associated\nwith the given filename extension.");

} // namespace

CLinkLabel::CLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // The control is as big as its text, so the pointer counts as over the
    // link only where the link is.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    UpdateLook();
}

void CLinkLabel::SetLinkAddress(const QString& address, const QString& toolTipText)
{
    // The address is settled before the text, so each can stand in for the other. With both empty
    // the address stays empty and OpenLink reports a failure.
    m_address = address.isEmpty() ? text() : address;
    if (text().isEmpty())
        setText(m_address);
    m_toolTipText = toolTipText.isEmpty() ? m_address : toolTipText;
    setToolTip(m_toolTipText);
    adjustSize();
}

QColor CLinkLabel::CurrentColour() const
{
    if (m_mouseOver)
        return kHoverColour;
    return palette().color(m_visited ? QPalette::LinkVisited : QPalette::Link);
}

void CLinkLabel::UpdateLook()
{
    QFont f = font();
    f.setUnderline(m_mouseOver);
    setFont(f);
    update();
}

void CLinkLabel::SetMouseOver(bool over)
{
    // A click already clears the hover state, so the leave event that follows it ends here.
    if (m_mouseOver == over)
        return;
    m_mouseOver = over;
    UpdateLook();
}

void CLinkLabel::enterEvent(QEnterEvent* event)
{
    SetMouseOver(true);
    QLabel::enterEvent(event);
}

void CLinkLabel::leaveEvent(QEvent* event)
{
    SetMouseOver(false);
    QLabel::leaveEvent(event);
}

void CLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting the button go outside the label abandons the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Cleared before opening, since another window may then take the pointer and the hover
        // look would stay.
        SetMouseOver(false);
        OpenLink();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void CLinkLabel::keyPressEvent(QKeyEvent* event)
{
    // The link is a tab stop, so the keyboard can open it too.
    if (event->key() == Qt::Key_Space) {
        OpenLink();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CLinkLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The label's own background, that of the window around it: a face of
    // another colour would stand out as a box in a dark theme.
    painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.setPen(CurrentColour());
    painter.setFont(font());
    painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
    if (hasFocus()) {
        // The focus frame hugs the text, not the label. A one-pixel pen draws a 40-wide rectangle
        // 41 pixels wide, hence the adjustment by -1.
        QRect focus = fontMetrics().boundingRect(contentsRect(), static_cast<int>(alignment()), text());
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(focus.adjusted(0, 0, -1, -1));
    }
}

bool CLinkLabel::OpenLink()
{
    const QUrl url = QUrl::fromUserInput(m_address);
    if (m_address.isEmpty() || !url.isValid()) {
        ReportOpenFailure(this, tr(kNotFound));
        return false;
    }
    if (!OpenAddressForUser(url, this))
        return false;
    m_visited = true;
    update();
    return true;
}

void CLinkLabel::ReportOpenFailure(QWidget* parent, const QString& reason)
{
    QApplication::beep();
    PromptService::Current().Message(
        parent, tr("Unable to open hyperlink:\n\n") + (reason.isEmpty() ? tr(kNoAssociation) : reason),
        PromptService::Buttons::Ok, PromptService::Icon::Warning);
}
