/*
 * Draws a text that moves up one pixel at a tick and rests at certain places. m_offset is the
 * distance from the top of the widget to the top of the text; the ticks, the keys and the wheel
 * change it, and paintEvent draws from it. One timer makes the steps and the other ends a pause by
 * clearing m_paused. m_textHeight decides where the text stops or wraps, so it is measured again
 * when the text, the font or the size changes.
 */
#include "ui/CCreditsScroller.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstdlib>

CCreditsScroller::CCreditsScroller(QWidget* parent)
    : QWidget(parent), m_font(font()), m_background(palette().color(QPalette::Button))
{
    setObjectName(QStringLiteral("Scroller"));
    setFocusPolicy(Qt::ClickFocus);
    // Qt no longer clears the widget before painting, so paintEvent must fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // One pixel every 100 ms makes 10 pixels a second.
    m_scrollTimer.setInterval(100);
    m_pauseTimer.setInterval(1000);
    connect(&m_scrollTimer, &QTimer::timeout, this, &CCreditsScroller::OnScrollTick);
    connect(&m_pauseTimer, &QTimer::timeout, this, &CCreditsScroller::OnPauseEnd);
    // It starts paused with the text at the top, both timers running.
    m_scrollTimer.start();
    m_pauseTimer.start();
}

void CCreditsScroller::SetText(const QString& text)
{
    m_text = text;
    MeasureText();
    update();
}

void CCreditsScroller::SetTextFont(const QFont& font)
{
    m_font = font;
    MeasureText();
    update();
}

void CCreditsScroller::SetTextColour(const QColor& colour)
{
    m_textColour = colour;
    update();
}

void CCreditsScroller::SetBackgroundColour(const QColor& colour)
{
    m_background = colour;
    update();
}

void CCreditsScroller::SetPause(int milliseconds)
{
    m_pauseTimer.setInterval(milliseconds);
}

void CCreditsScroller::SetScrollInterval(int milliseconds)
{
    m_scrollTimer.setInterval(milliseconds);
}

int CCreditsScroller::DrawFlags() const
{
    // "&" is shown as written: no mnemonic processing in QPainter text.
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
}

QString CCreditsScroller::DrawnText() const
{
    // The stored text ends some lines the Windows way; a lone "\r" would
    // otherwise be drawn as a line break of its own.
    QString text = m_text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void CCreditsScroller::MeasureText()
{
    // Measured with the same rules as it is drawn, for the current width.
    const int width = qMax(1, this->width() - 2 * kMargin);
    // The rectangle is 1 << 20 pixels high, so in practice only the width shapes the wrapping. An
    // empty text measures 0.
    const QFontMetrics metrics(m_font);
    m_textHeight =
        m_text.isEmpty() ? 0 : metrics.boundingRect(QRect(0, 0, width, 1 << 20), DrawFlags(), DrawnText()).height();
}

void CCreditsScroller::resizeEvent(QResizeEvent* event)
{
    MeasureText();
    QWidget::resizeEvent(event);
}

void CCreditsScroller::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setFont(m_font);
    painter.setPen(m_textColour);
    const QRect textRect(kMargin, m_offset, qMax(1, width() - 2 * kMargin), qMax(m_textHeight, 1));
    painter.drawText(textRect, DrawFlags(), DrawnText());
}

void CCreditsScroller::StartPause()
{
    m_paused = true;
    // Starting a running timer begins its interval again, so a new pause always gets its full
    // length.
    m_pauseTimer.start();
}

void CCreditsScroller::OnPauseEnd()
{
    m_paused = false;
    // The timer would repeat; stopping it leaves it idle until the next StartPause.
    m_pauseTimer.stop();
}

void CCreditsScroller::OnScrollTick()
{
    if (m_paused)
        return;
    --m_offset;
    const int boxHeight = height();
    // True once the text has wholly left at the top: one 300 high is gone at offset -301. With
    // m_wrap it then enters again from the bottom edge.
    if (m_offset + m_textHeight < 0) {
        if (!m_wrap) {
            m_scrollTimer.stop();
            update();
            return;
        }
        m_offset = boxHeight;
        emit wrapped();
    }
    // The text rests when its top meets the top of the box and, if it is taller, when its bottom
    // meets the bottom. A text of 300 in a box of 100 pauses at 0 and at -200.
    if (m_offset == 0 || (m_textHeight > boxHeight && m_offset + m_textHeight == boxHeight))
        StartPause();
    update();
}

void CCreditsScroller::ScrollBy(int delta)
{
    m_offset += delta;
    // Moving the text by hand starts a pause, so it stays a while where the reader put it.
    StartPause();
    // For a text taller than the box this keeps the box filled: with 300 in 100, the offset stays
    // between -200 and 0.
    const int lowest = height() - m_textHeight;
    if (m_offset < lowest)
        m_offset = lowest;
    else if (m_offset > 0)
        m_offset = 0;
    update();
}

void CCreditsScroller::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void CCreditsScroller::keyPressEvent(QKeyEvent* event)
{
    // Up moves the text down, which is a positive step, to bring earlier lines into view. Other
    // keys return before accept, so that they can reach the parent.
    switch (event->key()) {
    case Qt::Key_Up: ScrollBy(kLineStep); break;
    case Qt::Key_Down: ScrollBy(-kLineStep); break;
    case Qt::Key_PageUp: ScrollBy(height()); break;
    case Qt::Key_PageDown: ScrollBy(-height()); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void CCreditsScroller::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) { // a sideways tilt of the wheel
        QWidget::wheelEvent(event);
        return;
    }
    // The added 1 makes the smallest turn count: less than one kWheelNotch moves one line step, a
    // full notch moves two.
    const int steps = std::abs(delta) / kWheelNotch + 1;
    ScrollBy((delta > 0 ? 1 : -1) * steps * kLineStep);
    event->accept();
}
