/*
 * Accepts a drag of files as a copy, or refuses it, and lists the local files of a drop. The
 * accept check looks only at the first URL. DroppedLocalFiles skips every URL that is not a local
 * file.
 */
#include "desktop/FileDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace platform {

bool AcceptFileDropAsCopy(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

QStringList DroppedLocalFiles(const QDropEvent* event)
{
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace platform
