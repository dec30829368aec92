// Every window of the program on a real X server with a window manager, at
// the scale factor this run was started with (QT_SCALE_FACTOR 1, 1.5 or 2,
// on a screen of 1280 x 1024 device pixels): each opens wholly inside the
// screen's free area with its controls in reach, a window without a
// position of its own goes beside the main window where there is room, a
// stored position is kept, the main window starts no lower than its layout
// needs, and the first expand after a start in compact mode gives the
// whole window.
//
// With HH_SCREENSHOT_DIR set, each window's test leaves a picture of the
// whole screen there (import -window root), to be looked at.
#include "mainwindow/main.h"

#include "FrameExtents.h"
#include "TestProgram.h"
#include "listeditor/editlistunit.h"
#include "widgets/ColorSpeedButton.h"
#include "widgets/Panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <memory>

namespace {

// The scale factor of this run, as its rows name it.
QString Scale()
{
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    return scale.isEmpty() ? QStringLiteral("1") : QString::fromLatin1(scale);
}

// The value of the three that belongs to this run's scale factor.
template <typename T>
T AtScale(const T& one, const T& oneAndAHalf, const T& two)
{
    return Scale() == QLatin1String("2") ? two : Scale() == QLatin1String("1.5") ? oneAndAHalf : one;
}

QString Describe(const QRect& r)
{
    return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// actual described as expected when it is that, or, at the scale factor
// 1.5, where a logical pixel is one and a half device pixels and Qt rounds
// the frame either way, when each edge is at most one pixel off.
QString DescribeAs(const QRect& actual, const QRect& expected)
{
    const bool near = Scale() == QLatin1String("1.5") && std::abs(actual.left() - expected.left()) <= 1
                      && std::abs(actual.top() - expected.top()) <= 1
                      && std::abs(actual.right() - expected.right()) <= 1
                      && std::abs(actual.bottom() - expected.bottom()) <= 1;
    return Describe(near ? expected : actual);
}

// The window's outer rectangle once the window manager has framed it and
// the window has stopped moving.
QRect SettledFrame(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    QMargins frame;
    for (int i = 0; i < 100 && (frame = FrameExtents(window->winId())).top() == 0; ++i)
        QTest::qWait(50);
    QRect last;
    for (int same = 0, i = 0; same < 4 && i < 100; ++i) {
        QTest::qWait(50);
        const QRect now = window->frameGeometry();
        same = now == last ? same + 1 : 0;
        last = now;
    }
    return last;
}

void Screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("HH_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       QDir(folder).filePath(QStringLiteral("%1-scale%2.png").arg(name, Scale()))});
}

QWidget* TopLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The controls of window that lie outside its client area, or outside the
// visible part of the scroll area that holds them once it has scrolled to
// them.
QStringList OutOfReach(QWidget* window)
{
    QStringList faults;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(window)
            || !control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        // A control in the part of a scroll area that scrolls.
        QScrollArea* scroll = nullptr;
        for (QWidget* up = control->parentWidget(); up && up != window && !scroll; up = up->parentWidget()) {
            auto* area = qobject_cast<QScrollArea*>(up->parentWidget());
            scroll = area && area->viewport() == up ? area : nullptr;
        }
        // Only the current page of a tab widget shows.
        bool onHiddenPage = false;
        for (QWidget* up = control; up && up != window; up = up->parentWidget())
            onHiddenPage = onHiddenPage || !up->isVisible();
        if (onHiddenPage)
            continue;
        QRect seen = window->rect();
        if (scroll) {
            scroll->ensureWidgetVisible(control, 0, 0);
            QCoreApplication::processEvents();
            seen = QRect(scroll->viewport()->mapTo(window, QPoint(0, 0)), scroll->viewport()->size());
        }
        const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!seen.contains(at))
            faults << control->objectName() + QStringLiteral(" at ") + Describe(at);
    }
    return faults;
}

// The columns of a window's row: its object name, the main window's button
// that opens it (none for the main window itself) and the frame expected
// at each scale factor.
void AddWindowColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("atScale1");
    QTest::addColumn<QRect>("atScale15");
    QTest::addColumn<QRect>("atScale2");
}

// The frame that the current row expects at this run's scale factor.
QRect ExpectedFrame()
{
    QFETCH(QRect, atScale1);
    QFETCH(QRect, atScale15);
    QFETCH(QRect, atScale2);
    return AtScale(atScale1, atScale15, atScale2);
}

} // namespace

class WindowsFitScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestProgram> program;
    std::unique_ptr<TMainForm> form;

    // Settings of the private run, written before the main window starts.
    void Store(const QByteArray& settings)
    {
        QDir().mkpath(QString::fromStdString(program->configDir()));
        QFile file(QString::fromStdString(program->configDir()) + QStringLiteral("hueharvester.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }

    void Start()
    {
        form = std::make_unique<TMainForm>(program->environment());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(!SettledFrame(form.get()).isEmpty());
    }

    QWidget* Open(const QString& window, const QString& button)
    {
        auto* opener = form->findChild<QToolButton*>(button);
        if (!opener)
            return nullptr;
        opener->click();
        QWidget* opened = nullptr;
        for (int i = 0; i < 100 && !(opened = TopLevel(window)); ++i)
            QTest::qWait(20);
        return opened;
    }

    QRect FreeArea() const { return form->screen()->availableGeometry(); }

    // The stack buttons and panels that are not whole in the window: cut
    // by the list strip below them or by the window's edge.
    QStringList StackFaults() const
    {
        QStringList faults;
        const int stripTop = form->View().Panel2->mapTo(form.get(), QPoint(0, 0)).y();
        for (int i = 0; i < StackSize; ++i) {
            for (QWidget* control : {static_cast<QWidget*>(form->View().btnStack[i]), static_cast<QWidget*>(form->View().pStack[i])}) {
                const QRect at(control->mapTo(form.get(), QPoint(0, 0)), control->size());
                if (at.bottom() >= stripTop || !form->rect().contains(at) || at.height() < 20)
                    faults << control->objectName() + QStringLiteral(" at ") + Describe(at);
            }
        }
        return faults;
    }

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
    }

    void cleanup()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget != form.get() && widget->isModal())
                widget->close();
        }
        form.reset();
        program.reset();
    }

    void theScreenIsAsTheRowsExpect()
    {
        Start();
        const QMap<QString, QRect> areas = {{QStringLiteral("1"), QRect(0, 0, 1280, 1024)},
                                            {QStringLiteral("1.5"), QRect(0, 0, 853, 683)},
                                            {QStringLiteral("2"), QRect(0, 0, 640, 512)}};
        QCOMPARE(FreeArea(), areas.value(Scale()));
        QCOMPARE(FrameExtents(form->winId()), QMargins(1, 20, 1, 1));
    }

    void everyWindowOpensWhollyInTheFreeArea_data()
    {
        AddWindowColumns();
        // A first start: no window has a position of its own but the main
        // window, at 15, 15 with 380 x 387.
        QTest::newRow("main window") << "MainForm" << "" << QRect(15, 15, 380, 387) << QRect(15, 15, 379, 387)
                                     << QRect(15, 15, 380, 387);
        QTest::newRow("list editor") << "EditListForm" << "btnEditColors" << QRect(395, 15, 792, 682)
                                     << QRect(10, 10, 791, 673) << QRect(10, 10, 630, 502);
        QTest::newRow("new-list window") << "NewListForm" << "btnCreateNewLists" << QRect(395, 15, 355, 395)
                                         << QRect(394, 15, 355, 388) << QRect(10, 10, 355, 385);
        QTest::newRow("options") << "OptionForm" << "btnOptions" << QRect(395, 15, 476, 421)
                                 << QRect(10, 10, 476, 414) << QRect(10, 10, 476, 411);
        QTest::newRow("about") << "AboutForm" << "btnAbout" << QRect(367, 301, 549, 443)
                               << QRect(153, 130, 549, 436) << QRect(47, 45, 549, 433);
    }

    void everyWindowOpensWhollyInTheFreeArea()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        const QRect expected = ExpectedFrame();
        Start();
        QWidget* opened = button.isEmpty() ? form.get() : Open(window, button);
        QVERIFY(opened);
        const QRect frame = SettledFrame(opened);
        Screenshot(window);
        QCOMPARE(DescribeAs(frame, expected), Describe(expected));
        QVERIFY2(FreeArea().contains(frame), qPrintable(Describe(frame)));
        QStringList outOfReach = OutOfReach(opened);
        // Every page of the window's page controls.
        for (QTabWidget* pages : opened->findChildren<QTabWidget*>()) {
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                QCoreApplication::processEvents();
                outOfReach << OutOfReach(opened);
            }
        }
        QVERIFY2(outOfReach.isEmpty(), qPrintable(outOfReach.join(u';')));
    }

    void aWindowWithoutAPlaceOfItsOwnGoesBesideTheMainWindow_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("compact");
        AddWindowColumns();
        // Under the window manager's frame of 1, 20, 1 and 1 device pixels
        // (5 at the bottom of a window that can be resized), the new-list
        // window is 355 x 395 at scale 1, the main window 380 x 387, or
        // 380 x 52 when compact; at larger scales the frame takes fewer
        // logical pixels.
        QTest::newRow("a stored position is kept, over the main window")
            << QByteArray("[NewWindow]\r\nTop=100\r\nLeft=200\r\n") << false << "NewListForm"
            << "btnCreateNewLists" << QRect(200, 100, 355, 395) << QRect(200, 100, 355, 388)
            << QRect(200, 100, 355, 385);
        QTest::newRow("a stored position off the screens") << QByteArray("[NewWindow]\r\nTop=4000\r\nLeft=4000\r\n")
                                                           << false << "NewListForm" << "btnCreateNewLists"
                                                           << QRect(395, 15, 355, 395) << QRect(394, 15, 355, 388)
                                                           << QRect(10, 10, 355, 385);
        QTest::newRow("only the top stored") << QByteArray("[NewWindow]\r\nTop=300\r\n") << false << "NewListForm"
                                             << "btnCreateNewLists" << QRect(395, 15, 355, 395)
                                             << QRect(394, 15, 355, 388) << QRect(10, 10, 355, 385);
        QTest::newRow("main window in the middle") << QByteArray("[Windows]\r\nTop=15\r\nLeft=460\r\n") << false
                                                   << "NewListForm" << "btnCreateNewLists"
                                                   << QRect(840, 15, 355, 395) << QRect(105, 15, 355, 388)
                                                   << QRect(105, 15, 355, 385);
        QTest::newRow("main window at the right edge") << QByteArray("[Windows]\r\nTop=15\r\nLeft=880\r\n")
                                                       << false << "NewListForm" << "btnCreateNewLists"
                                                       << QRect(525, 15, 355, 395) << QRect(394, 15, 355, 388)
                                                       << QRect(10, 10, 355, 385);
        QTest::newRow("compact main window") << QByteArray("[Windows]\r\nTop=15\r\nLeft=200\r\n") << true
                                             << "NewListForm" << "btnCreateNewLists" << QRect(580, 15, 355, 395)
                                             << QRect(200, 60, 355, 388) << QRect(200, 57, 355, 385);
        QTest::newRow("list editor off the screens") << QByteArray("[EdWindow]\r\nTop=-99999\r\nLeft=0\r\n")
                                                     << false << "EditListForm" << "btnEditColors"
                                                     << QRect(395, 15, 792, 682) << QRect(10, 10, 791, 673)
                                                     << QRect(10, 10, 630, 502);
        QTest::newRow("list editor at a stored position") << QByteArray("[EdWindow]\r\nTop=40\r\nLeft=30\r\n")
                                                          << false << "EditListForm" << "btnEditColors"
                                                          << QRect(30, 40, 792, 682) << QRect(30, 40, 791, 643)
                                                          << QRect(30, 40, 610, 472);
    }

    void aWindowWithoutAPlaceOfItsOwnGoesBesideTheMainWindow()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, compact);
        QFETCH(QString, window);
        QFETCH(QString, button);
        const QRect expected = ExpectedFrame();
        Store(settings);
        Start();
        if (compact) {
            form->View().btnPlusMin->click();
            QTRY_COMPARE(form->height(), 31);
            QVERIFY(!SettledFrame(form.get()).isEmpty());
        }
        QWidget* opened = Open(window, button);
        QVERIFY(opened);
        QCOMPARE(DescribeAs(SettledFrame(opened), expected), Describe(expected));
    }

    void theStartHeightHoldsTheWholeLayout()
    {
        Start();
        // The outer 387 pixels less the frame, which leave room for the
        // whole layout.
        QCOMPARE(form->size(), AtScale(QSize(378, 366), QSize(377, 373), QSize(378, 376)));
        QCOMPARE(form->frameGeometry(), AtScale(QRect(15, 15, 380, 387), QRect(15, 15, 379, 387), QRect(15, 15, 380, 387)));
        QCOMPARE(StackFaults(), QStringList());
    }

    void aLayoutHigherThanTheStartHeightGetsItsHeight()
    {
        // A larger font makes the layout higher than the client area that
        // the outer 387 pixels leave.
        const QFont font = QApplication::font();
        QFont larger = font;
        larger.setPixelSize(20);
        QApplication::setFont(larger);
        Start();
        QApplication::setFont(font);
        QCOMPARE(form->size(), AtScale(QSize(378, 408), QSize(377, 408), QSize(378, 408)));
        QCOMPARE(form->frameGeometry(), AtScale(QRect(15, 15, 380, 429), QRect(15, 15, 379, 422), QRect(15, 15, 380, 419)));
        QCOMPARE(StackFaults(), QStringList());
    }

    void theFirstExpandAfterAStartInCompactModeIsWhole()
    {
        const int full = AtScale(366, 373, 376);
        Start();
        form->View().btnPlusMin->click();
        QTRY_COMPARE(form->height(), 31);
        form.reset();
        Start();
        QCOMPARE(form->Unit().BigSmall, false);
        QCOMPARE(form->height(), full);
        // Expanded already at start, the window stays whole.
        form->View().btnPlusMin->click();
        QTest::qWait(100);
        QCOMPARE(form->height(), full);
        QCOMPARE(StackFaults(), QStringList());
        form->View().btnPlusMin->click();
        QTRY_COMPARE(form->height(), 31);
        form->View().btnPlusMin->click();
        QTRY_COMPARE(form->height(), full);
        QCOMPARE(StackFaults(), QStringList());
    }
};

QTEST_MAIN(WindowsFitScreenTest)
#include "WindowsFitScreenTest.moc"
