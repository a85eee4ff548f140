#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

class QWidget;

// A static text that acts as a hyperlink: the palette's link colour until it
// has been opened, its visited-link colour afterwards (so that a dark theme
// gets colours that read on it), hover colour and underline while the
// pointer is over it, the address as its tooltip. Opening goes through the
// desktop's handler (replaceable for tests, see DesktopShell.h).
class CLinkLabel : public QLabel {
    Q_OBJECT
public:
    // Orange reads on light and dark backgrounds alike.
    static inline const QColor kHoverColour{255, 102, 0};

    explicit CLinkLabel(const QString& text, QWidget* parent = nullptr);

    // An empty address takes the label's text, an empty text the address; an
    // empty tooltip text shows the address.
    void SetLinkAddress(const QString& address, const QString& toolTipText = QString());
    QString GetLinkAddress() const { return m_address; }

    // Opens the address. On failure tells the user (see OpenAddressForUser);
    // the link stays unvisited.
    bool OpenLink();

    bool IsVisited() const { return m_visited; }
    bool IsMouseOver() const { return m_mouseOver; }
    // The colour the text is drawn in now.
    QColor CurrentColour() const;

    // The message for a link that could not be opened.
    static void ReportOpenFailure(QWidget* parent, const QString& reason = QString());

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetMouseOver(bool over);
    void UpdateLook();

    QString m_address;
    QString m_toolTipText;
    bool m_mouseOver = false;
    bool m_visited = false;
};
