#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTimer>
#include <QWidget>

// A box in which a text scrolls slowly upwards, pausing whenever its top
// reaches the top of the box (and, for a text taller than the box, when its
// bottom reaches the bottom). The user can scroll it by hand with the arrow
// and page keys or the wheel once it has the focus; each such move pauses it.
class CCreditsScroller : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 5;   // left and right of the text
    static constexpr int kLineStep = 8; // pixels per arrow key or wheel step
    static constexpr int kWheelNotch = 120;

    explicit CCreditsScroller(QWidget* parent = nullptr);

    void SetText(const QString& text);
    void SetTextFont(const QFont& font);
    void SetTextColour(const QColor& colour);
    void SetBackgroundColour(const QColor& colour);
    void SetPause(int milliseconds);
    void SetScrollInterval(int milliseconds);
    // With wrap on, a text that has left the box starts again from below it.
    void SetWrap(bool wrap) { m_wrap = wrap; }

    QString GetText() const { return m_text; }
    int GetOffset() const { return m_offset; }
    int GetTextHeight() const { return m_textHeight; }
    bool IsPaused() const { return m_paused; }
    const QTimer& ScrollTimer() const { return m_scrollTimer; }
    const QTimer& PauseTimer() const { return m_pauseTimer; }

    // The timers' work, callable directly so that the motion can be followed
    // step by step.
    void OnScrollTick();
    void OnPauseEnd();

signals:
    // The text has left the box and starts again from below.
    void wrapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void MeasureText();
    void StartPause();
    // A move by the user: delta > 0 goes back towards the beginning.
    void ScrollBy(int delta);
    int DrawFlags() const;
    QString DrawnText() const;

    QString m_text;
    QFont m_font;
    QColor m_textColour{Qt::black};
    QColor m_background;
    int m_offset = 0; // top of the text relative to the top of the box
    int m_textHeight = 0;
    bool m_paused = true;
    bool m_wrap = true;
    QTimer m_scrollTimer;
    QTimer m_pauseTimer;
};
