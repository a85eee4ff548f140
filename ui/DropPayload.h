#pragma once

#include <QString>

class QMimeData;

// What a drag brings that the program can analyse: a local file (the first
// one, when several come), or else plain text.
struct DropPayload {
    QString file;
    QString text;

    bool IsEmpty() const { return file.isEmpty() && text.isEmpty(); }
    static DropPayload From(const QMimeData* mime);
};
