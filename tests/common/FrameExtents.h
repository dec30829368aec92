#pragma once

// The frame a window manager has put around a window, as it announces it on
// the window itself, read with xprop rather than through Qt.

#include <QMargins>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

// Zero margins while the window manager has announced none.
inline QMargins FrameExtents(WId window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!xprop.waitForFinished(5000))
        return {};
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
                                          .match(QString::fromUtf8(xprop.readAllStandardOutput()));
    if (!m.hasMatch())
        return {};
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    return {m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(), m.captured(4).toInt()};
}
