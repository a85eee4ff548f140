/*
 * Picks a drop's first local file, or its text when there is none.
 */
#include "ui/DropPayload.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

DropPayload DropPayload::From(const QMimeData* mime)
{
    DropPayload payload;
    if (!mime)
        return payload;
    if (mime->hasUrls()) {
        for (const QUrl& url : mime->urls()) {
            // Folders, web addresses and missing files are passed over, so the text can still be
            // used.
            if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) {
                payload.file = url.toLocalFile();
                return payload;
            }
        }
    }
    if (mime->hasText())
        payload.text = mime->text();
    return payload;
}
