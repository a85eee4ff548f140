#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// The desktop's "open" action and the clipboard's text, in one place so that
// tests can watch what would have been opened instead of starting a browser.

// Opens url with the desktop's handler for it (the browser for a web page or
// a local .html file). False when no handler took it.
bool OpenInDesktop(const QUrl& url);
// Replaces what OpenInDesktop does (tests); an empty handler goes back to the
// desktop.
void SetOpenInDesktopHandler(std::function<bool(const QUrl&)> handler);

// Opens an address the user asked for (a web page, a page of the program's
// own): every link of the program goes through here. When no handler takes
// it, the address goes on the clipboard, so the user can still paste it into
// a browser, and the status bar of the window from belongs to says so (a
// message box where no main window is around). Through xdg-open, whose
// failure is known only when it exits, that is told later. False when it is
// known at once that nothing opened it.
bool OpenAddressForUser(const QUrl& url, QWidget* from);
// What the user is told then.
QString NoBrowserMessage(const QUrl& url);

// The clipboard's plain text, empty when it holds none.
QString ClipboardText();
void SetClipboardText(const QString& text);
