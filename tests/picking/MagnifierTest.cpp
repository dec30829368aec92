// The magnifying lens on a real X screen: what it reports, what the screen
// shows while it is up, and that the desktop comes back afterwards. Run at
// scale 1, at QT_SCALE_FACTOR=2 and on two screens side by side.
#include "ColorTestUtils.h"
#include "DesktopFixture.h"

#include "picking/Magnifier.h"
#include "desktop/OverlayWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

// One record per emission of the lens's shown signal: the object that sent it, the position it
// reported and the colour it reported. init collects these into shown, and tests count them to
// tell whether BeginMagnify, Magnify or EndMagnify emitted.
struct Shown {
    QObject* sender;
    int x;
    int y;
    TColor color;
};

// A lens that tells whether anything listens to its signals.
class MagnifierProbe : public TMagnifier {
public:
    using TMagnifier::isSignalConnected;
};

// The colour the lens must show at (x, y) for a cursor on device pixel d:
// frame, cross-hair (inverted, centre untouched) or the enlarged pixel.
TColor ExpectedLensPixel(const DesktopFixture* const* fixtures, int fixtureCount, QPoint d, int S, int Z,
                         bool crossHair, int x, int y)
{
    // The outermost ring of lens pixels is expected in clRed, which is the default BorderColor
    // checked in constructorValues, so tests that change the border colour would not match.
    if (x == 0 || y == 0 || x == S - 1 || y == S - 1)
        return clRed;
    // s is how many source device pixels the lens spans, e.g. S=85, Z=5 gives 17, and S=70, Z=4
    // gives 17 (integer division).
    const int s = S / Z;
    // Worked example for S=85, Z=5: offset = (85-17)/2 - 42 = -8, and the centre pixel x=42 gives
    // (85*17)/170 = 8, so it shows d itself. For S=70, Z=4: offset = 26 - 35 = -9 and the centre
    // x=35 gives 1207/140 = 8, so the centre shows d - 1. That is the "source not centred" row.
    const int offset = (S - s) / 2 - S / 2;
    // Nearest pixel: each lens pixel shows the source pixel under its centre.
    const QPoint src = d + QPoint(offset + (2 * x + 1) * s / (2 * S), offset + (2 * y + 1) * s / (2 * S));
    // A source pixel that lies on no fixture is expected to be black.
    TColor c = clBlack;
    // Only the first fixtureCount entries are read, so a null secondFixture in the array is never
    // dereferenced. If fixtures overlap, the last one that contains the pixel wins.
    for (int i = 0; i < fixtureCount; ++i) {
        if (fixtures[i]->deviceRect().contains(src))
            c = fixtures[i]->colorAt(src);
    }
    // With S=85, h=42: row 42 and column 42 form the cross-hair. The centre pixel (42, 42) keeps
    // the enlarged colour, which is why the reported colour is read there.
    const int h = S / 2;
    if (crossHair && (x == h || y == h) && !(x == h && y == h))
        return Inverted(c);
    return c;
}

} // namespace

// Each slot gets a fresh fixture, panel and lens from init, and cleanup destroys them. Tests that
// need two screens skip themselves when there is only one.
class MagnifierTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DesktopFixture> fixture;
    // Stays null unless showFixturesAcrossTheEdge has run. screenShowsLens uses that to decide
    // whether to read one fixture or two.
    std::unique_ptr<DesktopFixture> secondFixture;  // on the second screen, if there is one
    std::unique_ptr<QWidget> panel;
    std::unique_ptr<TMagnifier> lens;
    // Filled by the shown handler connected in init and cleared there, so each slot sees only its
    // own emissions.
    std::vector<Shown> shown;

    // Fixtures on both sides of the edge between the primary screen and the
    // second one (geometry g), so that a lens across it has known pixels.
    bool showFixturesAcrossTheEdge(const QRect& g)
    {
        // The second fixture starts exactly at the second screen's left edge, 40 logical pixels
        // below its top.
        secondFixture = std::make_unique<DesktopFixture>(QRect(g.left(), g.top() + 40, 300, 200));
        // This fixture replaces the one from init. It ends at g.left(), so the two 300x200
        // fixtures meet at the screen edge with no gap.
        fixture = std::make_unique<DesktopFixture>(QRect(g.left() - 300, g.top() + 40, 300, 200));
        return secondFixture->showAndWait() && fixture->showAndWait();
    }

    // BeginMagnify and Magnify take positions local to the panel, as the event filter in
    // aRealDragFromThePanelFollowsThePointer passes them. This turns a global logical point into
    // that frame.
    QPointF client(QPointF global) const { return global - QPointF(panel->mapToGlobal(QPoint(0, 0))); }

    // Waits until the screen shows the lens for a cursor on device pixel d.
    bool screenShowsLens(QPoint d, int S, int Z, bool crossHair, QString* mismatch)
    {
        const DesktopFixture* fixtures[] = {fixture.get(), secondFixture.get()};
        // Keeps ExpectedLensPixel away from the null second entry when there is only one screen.
        const int count = secondFixture ? 2 : 1;
        const int h = S / 2;
        // Device-pixel square whose pixel (h, h) is d. For S=85 it runs from d-42 to d+42.
        const QRect area(d - QPoint(h, h), QSize(S, S));
        bool ok = false;
        return QTest::qWaitFor([&] {
            // The lens may straddle two screens: read each pixel from its own.
            ok = true;
            QImage parts[2];
            QRect partRects[2];
            int n = 0;
            const auto screens = QGuiApplication::screens();
            for (QScreen* screen : screens) {
                const qreal f = screen->devicePixelRatio();
                // Each screen is taken as its geometry origin with its size scaled by the device
                // pixel ratio. For example, 1920x1080 at ratio 2 gives 3840x2160. Parts of the
                // lens on different screens are grabbed separately.
                const QRect g(screen->geometry().topLeft(),
                              QSize(qRound(screen->geometry().width() * f), qRound(screen->geometry().height() * f)));
                const QRect part = g.intersected(area);
                // At most two parts are kept, which matches the two-screen setups these tests run
                // on.
                if (!part.isEmpty() && n < 2) {
                    partRects[n] = part;
                    parts[n++] = ScreenImage(part);
                }
            }
            for (int y = 0; y < S && ok; ++y) {
                for (int x = 0; x < S && ok; ++x) {
                    const QPoint p = area.topLeft() + QPoint(x, y);
                    // Stays clNone for a lens pixel that no grabbed part covers.
                    TColor actual = clNone;
                    for (int i = 0; i < n; ++i) {
                        if (partRects[i].contains(p))
                            actual = ColorOfRgb(parts[i].pixel(p - partRects[i].topLeft()));
                    }
                    const TColor expected = ExpectedLensPixel(fixtures, count, d, S, Z, crossHair, x, y);
                    // The first mismatch stops both loops and records its position and colours.
                    // qWaitFor then retries the whole grab until 3000 ms pass, so the message that
                    // remains is from the last attempt.
                    if (actual != expected) {
                        ok = false;
                        *mismatch = QStringLiteral("lens pixel (%1, %2): screen %3, expected %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(QString::fromStdString(ColorText(actual)),
                                             QString::fromStdString(ColorText(expected)));
                    }
                }
            }
            return ok;
        }, 3000);
    }

    // Samples every third device pixel of area, in both directions, against the primary fixture
    // only. It returns true once a whole grab matches, or false after 3000 ms.
    bool screenShowsDesktop(const QRect& area)
    {
        return QTest::qWaitFor([&] {
            const QImage image = ScreenImage(area);
            for (int y = 0; y < area.height(); y += 3)
                for (int x = 0; x < area.width(); x += 3) {
                    const QPoint p = area.topLeft() + QPoint(x, y);
                    if (ColorOfRgb(image.pixel(x, y)) != fixture->colorAt(p))
                        return false;
                }
            return true;
        }, 3000);
    }

private slots:
    void init()
    {
        // Parks the pointer near the bottom-right corner of the primary screen so it is off the
        // fixture and the panel before anything is shown.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(5, 5));
        fixture = std::make_unique<DesktopFixture>(QRect(40, 40, 300, 200));
        QVERIFY(fixture->showAndWait());
        // A frameless window that bypasses the window manager, so its position on screen is the
        // one set below. It stands in for the panel the lens is attached to.
        panel = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        panel->setAccessibleName(QStringLiteral("Click and Drag"));
        panel->setGeometry(400, 300, 80, 40);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        lens = std::make_unique<TMagnifier>();
        lens->SetPanel(panel.get());
        // 85 device pixels at zoom 5 is the setup most tests assume when they call screenShowsLens
        // with 85, 5.
        lens->SetSize(85);
        lens->SetZoomFactor(5);
        shown.clear();
        // sender() is read inside the handler, so each record names the object that actually
        // emitted.
        connect(lens.get(), &TMagnifier::shown, this,
                [this](int x, int y, TColor color) { shown.push_back({sender(), x, y, color}); });
    }

    void cleanup()
    {
        // The lens goes before its panel. The check afterwards requires every test to leave no
        // override cursor behind.
        lens.reset();
        panel.reset();
        fixture.reset();
        secondFixture.reset();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void constructorValues()
    {
        // MagnifierProbe makes isSignalConnected callable from outside. QObject keeps that method
        // protected.
        MagnifierProbe fresh;
        QCOMPARE(fresh.Size(), 65);
        QCOMPARE(fresh.ZoomFactor(), 5);
        QCOMPARE_COLOR(fresh.BorderColor(), clRed);
        QCOMPARE(fresh.Panel(), nullptr);
        QVERIFY(fresh.ShowCrossHair());
        QCOMPARE_COLOR(fresh.OutColor(), 0);
        QVERIFY(!fresh.isSignalConnected(QMetaMethod::fromSignal(&TMagnifier::shown)));
        QVERIFY(!fresh.Active());
    }

    void lensShowsTheEnlargedScreen_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("crossHair");
        // Each row sets size, zoom and cross-hair. The 70/4 row has an odd source width and a
        // remainder, which moves the centre pixel's source by one (see ExpectedLensPixel).
        QTest::newRow("85/5: 17 x 17 pixels enlarged 5 times") << 85 << 5 << true;
        QTest::newRow("150/9") << 150 << 9 << true;
        QTest::newRow("85/5 without cross-hair") << 85 << 5 << false;
        QTest::newRow("60/1: no enlargement") << 60 << 1 << true;
        QTest::newRow("70/4: source not centred") << 70 << 4 << true;
    }

    void lensShowsTheEnlargedScreen()
    {
        QFETCH(int, size);
        QFETCH(int, zoom);
        QFETCH(bool, crossHair);
        lens->SetSize(size);
        lens->SetZoomFactor(zoom);
        lens->SetShowCrossHair(crossHair);

        const QPointF at = fixture->patternPoint();
        // BeginMagnify at a block point emits nothing. Only the following Magnify is expected to
        // report, hence the single entry checked below.
        lens->BeginMagnify(client(fixture->blockPoint(0)));
        lens->Magnify(client(at));

        const QPoint d = DeviceOf(at);
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].sender, lens.get());
        // The lens reports the global logical position it was given, rounded to whole pixels.
        QCOMPARE(QPoint(shown[0].x, shown[0].y), at.toPoint());
        // The colour is read from the lens centre, the enlarged pixel there.
        const DesktopFixture* fixtures[] = {fixture.get()};
        QCOMPARE_COLOR(shown[0].color, ExpectedLensPixel(fixtures, 1, d, size, zoom, crossHair, size / 2, size / 2));
        // The reported colour equals the pixel under the cursor only when the centre maps to d.
        // This holds for 85/5, 150/9 and 60/1 but not for 70/4, so the direct check is skipped
        // there.
        if (size % zoom == 0 || size / zoom % 2 == 0)
            QCOMPARE_COLOR(shown[0].color, fixture->colorAt(d));

        QString mismatch;
        QVERIFY2(screenShowsLens(d, size, zoom, crossHair, &mismatch), qPrintable(mismatch));
        lens->EndMagnify();
    }

    void theLensNeverMagnifiesItself()
    {
        const QPointF first = fixture->patternPoint(-20, 0);
        lens->BeginMagnify(client(first));
        lens->Magnify(client(first));
        QString mismatch;
        QVERIFY2(screenShowsLens(DeviceOf(first), 85, 5, true, &mismatch), qPrintable(mismatch));
        // The next source square lies inside the lens just painted.
        const QPointF second = first + QPointF(6, 4);
        lens->Magnify(client(second));
        QVERIFY2(screenShowsLens(DeviceOf(second), 85, 5, true, &mismatch), qPrintable(mismatch));
        QCOMPARE(shown.size(), size_t(2));
        QCOMPARE_COLOR(shown[1].color, fixture->colorAt(DeviceOf(second)));
        lens->EndMagnify();
    }

    void endRestoresTheDesktopAndTheCursor()
    {
        const QPointF at = fixture->patternPoint(10, -5);
        lens->BeginMagnify(client(at));
        // BeginMagnify hides the pointer with a blank override cursor for the whole drag.
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
        lens->Magnify(client(at + QPointF(-3, 2)));
        lens->Magnify(client(at));
        QString mismatch;
        QVERIFY2(screenShowsLens(DeviceOf(at), 85, 5, true, &mismatch), qPrintable(mismatch));

        // Clearing OutColor first shows that EndMagnify itself sets it, to the colour under the
        // last position.
        lens->SetOutColor(clNone);
        lens->EndMagnify();
        QVERIFY(!lens->Active());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE_COLOR(lens->OutColor(), fixture->colorAt(DeviceOf(at)));
        QTRY_VERIFY(!lens->DesktopCanvas().Overlay().isVisible());
        // An 85x85 device square around the last cursor pixel, the area the lens covered.
        QVERIFY(screenShowsDesktop(QRect(DeviceOf(at) - QPoint(42, 42), QSize(85, 85))));
        // EndMagnify emits no further shown beyond the two Magnify calls.
        QCOMPARE(shown.size(), size_t(2));
    }

    void pressAndReleaseWithoutMoving()
    {
        const QPointF at = fixture->blockPoint(2);
        lens->SetOutColor(clNone);
        lens->BeginMagnify(client(at));
        QVERIFY(lens->Active());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
        // Gives the lens time to appear if BeginMagnify alone were to show it. It must not.
        QTest::qWait(20);
        QVERIFY(!lens->DesktopCanvas().Overlay().isVisible());
        lens->EndMagnify();
        QVERIFY(!QGuiApplication::overrideCursor());
        // Even with no Magnify, EndMagnify records the colour under the starting point.
        QCOMPARE_COLOR(lens->OutColor(), fixture->colorAt(DeviceOf(at)));
        QVERIFY(shown.empty());
    }

    void aSecondStartKeepsOneHiddenCursor()
    {
        lens->BeginMagnify(client(fixture->blockPoint(0)));
        // The second BeginMagnify must not stack another override cursor. A single EndMagnify
        // restores the cursor, and OutColor comes from the second start point.
        lens->BeginMagnify(client(fixture->blockPoint(1)));
        lens->EndMagnify();
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE_COLOR(lens->OutColor(), fixture->colorAt(DeviceOf(fixture->blockPoint(1))));
    }

    void callsBeforeAnyStartDoNothing()
    {
        // A marker colour that EndMagnify without a start must leave untouched.
        lens->SetOutColor(0x123456);
        lens->Magnify(client(fixture->blockPoint(0)));
        lens->EndMagnify();
        QVERIFY(shown.empty());
        QCOMPARE_COLOR(lens->OutColor(), 0x123456);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!lens->DesktopCanvas().Overlay().isVisible());
    }

    void aFailedStartEndsTheLensQuietly_data()
    {
        QTest::addColumn<bool>("withPanel");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("zoom");
        // Each row makes BeginMagnify fail: no panel, zero zoom or zero size. The lens must stay
        // inactive, set no cursor, and ignore the following Magnify.
        QTest::newRow("no panel") << false << 85 << 5;
        QTest::newRow("zoom 0") << true << 85 << 0;
        QTest::newRow("size 0") << true << 0 << 5;
    }

    void aFailedStartEndsTheLensQuietly()
    {
        QFETCH(bool, withPanel);
        QFETCH(int, size);
        QFETCH(int, zoom);
        const QPointF at = client(fixture->blockPoint(3));
        if (!withPanel)
            lens->SetPanel(nullptr);
        lens->SetSize(size);
        lens->SetZoomFactor(zoom);
        lens->BeginMagnify(at);
        QVERIFY(!lens->Active());
        QVERIFY(!QGuiApplication::overrideCursor());
        lens->Magnify(at);
        QVERIFY(shown.empty());
        QVERIFY(!lens->DesktopCanvas().Overlay().isVisible());
    }

    void destroyingThePanelClearsPanel()
    {
        QCOMPARE(lens->Panel(), panel.get());
        // The lens must notice the panel's destruction and drop its pointer to it.
        panel.reset();
        QCOMPARE(lens->Panel(), nullptr);
    }

    void theLensWindowTakesNoInput()
    {
        lens->BeginMagnify(client(fixture->patternPoint()));
        lens->Magnify(client(fixture->patternPoint()));
        const QWidget& overlay = lens->DesktopCanvas().Overlay();
        QVERIFY(overlay.isVisible());
        // The lens window must let clicks pass to what is under it, take no focus and stay above
        // other windows.
        QVERIFY(overlay.windowFlags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(overlay.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(overlay.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(overlay.windowType(), Qt::ToolTip);
        QVERIFY(!overlay.isActiveWindow());
        lens->EndMagnify();
    }

    // Half a logical pixel at scale 2 is one device pixel: the lens centres
    // on the exact device pixel under the hot spot.
    void exactPositionsReachEveryDevicePixel()
    {
        const qreal f = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QPointF at = fixture->patternPoint() + QPointF(0.5, 0.5);
        lens->BeginMagnify(client(at));
        lens->Magnify(client(at));
        QCOMPARE(shown.size(), size_t(1));
        const QPoint d = DeviceOf(at);
        QCOMPARE_COLOR(shown[0].color, fixture->colorAt(d));
        // At scale 2 the half-pixel offset lands on the neighbouring device pixel. The assertion
        // relies on that pixel's colour differing from the one at patternPoint.
        if (f > 1.5)
            QVERIFY(shown[0].color != fixture->colorAt(DeviceOf(fixture->patternPoint())));
        QString mismatch;
        QVERIFY2(screenShowsLens(d, 85, 5, true, &mismatch), qPrintable(mismatch));
        lens->EndMagnify();
    }

    // The main window drives the lens from the panel's mouse events; while
    // the button is held the panel keeps the mouse (implicit grab), so the
    // lens follows the real pointer over other windows.
    void aRealDragFromThePanelFollowsThePointer()
    {
        // Drives the lens from the panel's own mouse events, the way a main window would.
        struct Driver : QObject {
            TMagnifier* lens;
            bool eventFilter(QObject*, QEvent* e) override
            {
                // Only mouse events may be taken as QMouseEvent; the panel
                // gets paint, resize and other events through here as well.
                const QEvent::Type type = e->type();
                if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
                    && type != QEvent::MouseButtonRelease)
                    return false;
                auto* me = static_cast<QMouseEvent*>(e);
                // Press with the left button starts the lens, a move with the left button held
                // follows, and release of the left button ends it. Positions come in panel
                // coordinates, which is what BeginMagnify and Magnify take.
                if (type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton)
                    lens->BeginMagnify(me->position());
                else if (type == QEvent::MouseMove && (me->buttons() & Qt::LeftButton))
                    lens->Magnify(me->position());
                else if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton)
                    lens->EndMagnify();
                // Returning false lets the panel go on to receive every event normally.
                return false;
            }
        } driver;
        driver.lens = lens.get();
        panel->installEventFilter(&driver);

        // xdotool moves the pointer in device pixels, so the logical panel and fixture points are
        // converted first.
        const QPoint start = DeviceOf(panel->mapToGlobal(QPointF(20, 20)));
        const QPoint target = DeviceOf(fixture->patternPoint());
        auto xdotool = [](const QStringList& args) {
            return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
        };
        QVERIFY(xdotool({"mousemove", QString::number(start.x()), QString::number(start.y())}));
        // Waits until Qt sees the pointer on the panel, so the press below reaches the panel and
        // starts its implicit grab.
        QTRY_COMPARE(QCursor::pos(), panel->mapToGlobal(QPoint(20, 20)));
        QVERIFY(xdotool({"mousedown", "1"}));
        QTRY_VERIFY(lens->Active());
        // Moving first 30 device pixels past the target and then onto it makes the last move land
        // on the target from elsewhere.
        QVERIFY(xdotool({"mousemove", QString::number(target.x() + 30), QString::number(target.y())}));
        QVERIFY(xdotool({"mousemove", QString::number(target.x()), QString::number(target.y())}));
        // Moves may arrive in several steps, so the test waits until the latest report maps back
        // to the target device pixel.
        QTRY_VERIFY(!shown.empty() && DeviceOf(QPointF(shown.back().x, shown.back().y)) == target);
        QCOMPARE_COLOR(shown.back().color, fixture->colorAt(target));
        QString mismatch;
        QVERIFY2(screenShowsLens(target, 85, 5, true, &mismatch), qPrintable(mismatch));
        QVERIFY(xdotool({"mouseup", "1"}));
        QTRY_VERIFY(!lens->Active());
        QCOMPARE_COLOR(lens->OutColor(), fixture->colorAt(target));
        panel->removeEventFilter(&driver);
    }

    void picksOnTheSecondScreen()
    {
        QScreen* second = SecondScreen();
        if (!second)
            QSKIP("needs two screens");
        const QRect g = second->geometry();
        QVERIFY(showFixturesAcrossTheEdge(g));

        // A pattern point wholly on the second screen, so the lens reads only that screen's
        // pixels.
        const QPointF on = secondFixture->patternPoint();
        lens->BeginMagnify(client(on));
        lens->Magnify(client(on));
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE_COLOR(shown[0].color, secondFixture->colorAt(DeviceOf(on)));
        QString mismatch;
        QVERIFY2(screenShowsLens(DeviceOf(on), 85, 5, true, &mismatch), qPrintable(mismatch));
        lens->EndMagnify();
        QCOMPARE_COLOR(lens->OutColor(), secondFixture->colorAt(DeviceOf(on)));
    }

    void crossingToTheSecondScreenNeverMagnifiesTheLens()
    {
        QScreen* second = SecondScreen();
        if (!second)
            QSKIP("needs two screens");
        const QRect g = second->geometry();
        QVERIFY(showFixturesAcrossTheEdge(g));

        // 140 logical pixels below the top falls inside both fixtures, which span top+40 to
        // top+240.
        const int y = g.top() + 140;
        lens->BeginMagnify(client(QPointF(g.left() - 200, y)));
        QString mismatch;
        // Two points left of the edge and two right of it. At -10 and +5 the 85-pixel lens
        // straddles both screens, and screenShowsLens reads each half from its own screen.
        for (int x : {g.left() - 60, g.left() - 10, g.left() + 5, g.left() + 30}) {
            lens->Magnify(client(QPointF(x, y)));
            QVERIFY2(screenShowsLens(DeviceOf(QPointF(x, y)), 85, 5, true, &mismatch), qPrintable(mismatch));
        }
        // One report per Magnify, and none from BeginMagnify.
        QCOMPARE(shown.size(), size_t(4));
        QCOMPARE_COLOR(shown.back().color, secondFixture->colorAt(DeviceOf(QPointF(g.left() + 30, y))));
        lens->EndMagnify();
    }

    void screenshotOfTheLens()
    {
        const QByteArray path = qgetenv("HH_LENS_SHOT");
        if (path.isEmpty())
            QSKIP("set HH_LENS_SHOT to a file name to keep a screenshot");
        // Where two blocks meet the fine pattern.
        const QPointF at = QPointF(fixture->geometry().topLeft()) + QPointF(150, 100);
        lens->SetSize(150);
        lens->SetZoomFactor(9);
        lens->BeginMagnify(client(at));
        lens->Magnify(client(at));
        QString mismatch;
        QVERIFY2(screenShowsLens(DeviceOf(at), 150, 9, true, &mismatch), qPrintable(mismatch));
        QScreen* screen = QGuiApplication::primaryScreen();
        // A 420x320 logical grab from the screen origin takes in the whole fixture at (40, 40,
        // 300, 200) and the 150-pixel lens around (190, 140).
        QVERIFY(screen->grabWindow(0, 0, 0, 420, 320).save(QString::fromLocal8Bit(path)));
        lens->EndMagnify();
    }
};

QTEST_MAIN(MagnifierTest)
#include "MagnifierTest.moc"
