// The plain panel: its colour notice, and which presses and releases make a
// click.
#include "widgets/Panel.h"

#include "ColorTestUtils.h"

#include <QMouseEvent>
#include <QTest>

#include <vector>

using namespace platform;

class PanelTest : public QObject {
    Q_OBJECT

private slots:
    // As with the colour button, setting clBtnFace (which the panel already has) or repeating a
    // colour emits nothing. The "color" property goes the same way as SetColor, so six calls give
    // three notices.
    void aNewColourIsAnnouncedOnceAndAnEqualOneNot()
    {
        TPanel panel;
        std::vector<TColor> seen;
        connect(&panel, &TPanel::colorChanged, this, [&] { seen.push_back(panel.Color()); });
        panel.SetColor(clBtnFace);  // its colour from the start
        panel.SetColor(0x1313E8);
        panel.SetColor(0x1313E8);
        QVERIFY(panel.setProperty("color", QVariant::fromValue<TColor>(0x0088FF)));
        panel.setProperty("color", QVariant::fromValue<TColor>(0x0088FF));
        panel.SetColor(clWhite);
        QCOMPARE(seen, (std::vector<TColor>{0x1313E8, 0x0088FF, clWhite}));
        QCOMPARE(panel.property("color").value<TColor>(), clWhite);
    }

    void mouseNoticesAndClicks_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<QStringList>("expected");
        // The panel is 60x30, so x runs 0..59 and y runs 0..29. A release at (59,29) is inside and
        // clicks, while (60,29) and (90,15) are outside and don't. Every row reports press, move
        // and release; only a left press released inside adds "click", and it comes after "up".
        QTest::newRow("left inside") << Qt::LeftButton << QPoint(10, 10) << QPoint(30, 15)
                                     << QStringList{"down 1 10,10", "move 30,15", "up 1 30,15", "click"};
        QTest::newRow("left released outside") << Qt::LeftButton << QPoint(10, 10) << QPoint(90, 15)
                                               << QStringList{"down 1 10,10", "move 90,15", "up 1 90,15"};
        QTest::newRow("left released on the last pixel")
            << Qt::LeftButton << QPoint(10, 10) << QPoint(59, 29)
            << QStringList{"down 1 10,10", "move 59,29", "up 1 59,29", "click"};
        QTest::newRow("left released just past the edge")
            << Qt::LeftButton << QPoint(10, 10) << QPoint(60, 29)
            << QStringList{"down 1 10,10", "move 60,29", "up 1 60,29"};
        QTest::newRow("right inside") << Qt::RightButton << QPoint(10, 10) << QPoint(30, 15)
                                      << QStringList{"down 2 10,10", "move 30,15", "up 2 30,15"};
    }

    void mouseNoticesAndClicks()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, releaseAt);
        QFETCH(QStringList, expected);
        TPanel panel;
        panel.resize(60, 30);
        QStringList seen;
        // QString::arg prints whole-number doubles without a fraction, so the point (10,10) reads
        // "10,10".
        auto at = [](QPointF p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };
        connect(&panel, &TPanel::mousePressed, this, [&](Qt::MouseButton b, Qt::MouseButtons, QPointF p) {
            // int(b) gives 1 for Qt::LeftButton and 2 for Qt::RightButton, the numbers used in the
            // expected rows.
            seen << QStringLiteral("down %1 ").arg(int(b)) + at(p);
        });
        connect(&panel, &TPanel::mouseMoved, this,
                [&](Qt::MouseButtons, QPointF p) { seen << QStringLiteral("move ") + at(p); });
        connect(&panel, &TPanel::mouseReleased, this, [&](Qt::MouseButton b, Qt::MouseButtons, QPointF p) {
            seen << QStringLiteral("up %1 ").arg(int(b)) + at(p);
        });
        connect(&panel, &TPanel::clicked, this, [&] {
            // The click must come from the panel itself.
            QCOMPARE(sender(), &panel);
            seen << QStringLiteral("click");
        });

        // sendEvent delivers each event at once, so the panel never needs to be shown. The move
        // carries the held button in its button state, and the release has no buttons left.
        QMouseEvent press(QEvent::MouseButtonPress, pressAt, panel.mapToGlobal(pressAt), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &press);
        QMouseEvent move(QEvent::MouseMove, releaseAt, panel.mapToGlobal(releaseAt), Qt::NoButton, button,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, releaseAt, panel.mapToGlobal(releaseAt), button,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &release);
        QCOMPARE(seen, expected);
    }

    // A release alone must not click: the panel has to have received the matching press itself.
    void aReleaseWithoutAPressOnThePanelIsNoClick()
    {
        TPanel panel;
        panel.resize(60, 30);
        int clicks = 0;
        connect(&panel, &TPanel::clicked, this, [&] { ++clicks; });
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 10), panel.mapToGlobal(QPointF(20, 10)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &release);
        QCOMPARE(clicks, 0);
    }
};

QTEST_MAIN(PanelTest)
#include "PanelTest.moc"
