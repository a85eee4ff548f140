#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The desktop's "open" action and the clipboard's text, in one place so that
// tests can watch what would have been opened instead of starting a browser.

// Opens url with the desktop's handler for it (the browser for a web page or
// a local .html file). False when no handler took it.
bool OpenInDesktop(const QUrl& url);
// Replaces what OpenInDesktop does (tests); an empty handler goes back to the
// desktop.
void SetOpenInDesktopHandler(std::function<bool(const QUrl&)> handler);

// The clipboard's plain text, empty when it holds none.
QString ClipboardText();
void SetClipboardText(const QString& text);
