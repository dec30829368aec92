#pragma once

// The rows every dialog's placement test runs: stored positions on the
// offscreen platform's one screen (800 x 600 at 0, 0), the position the
// dialog takes, and the Top and Left it writes back. A position whose title
// bar is out of reach gives way to the dialogs' default, 10, 10.

#include <QByteArray>
#include <QPoint>
#include <QTest>

inline void AddDialogPlacementRows()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("right of and below the screen") << QByteArray("Top=4000\r\nLeft=4000\r\n") << QPoint(10, 10)
                                                   << QByteArray("Top=10\r\nLeft=10\r\n");
    QTest::newRow("far above the screen") << QByteArray("Top=-99999\r\n") << QPoint(10, 10)
                                          << QByteArray("Top=10\r\nLeft=10\r\n");
    QTest::newRow("the title bar's bottom on the screen") << QByteArray("Top=-5\r\nLeft=-200\r\n")
                                                          << QPoint(-200, -5)
                                                          << QByteArray("Top=-5\r\nLeft=-200\r\n");
    QTest::newRow("the right edge on the screen") << QByteArray("Top=590\r\nLeft=799\r\n") << QPoint(799, 590)
                                                  << QByteArray("Top=590\r\nLeft=799\r\n");
}
