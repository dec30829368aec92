// The main window's layout after compact mode, at the scale factor this
// run was started with (QT_SCALE_FACTOR 1, 1.5 and 2): expanded again, the
// window has its start-up size, every control lies inside the client area
// and no two controls overlap, as at start-up.
#include "mainwindow/main.h"

#include "TestProgram.h"

#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The controls of a window: its visible widgets that hold no visible widget.
QList<QWidget*> Controls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window))
            continue;
        bool holdsOne = false;
        for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            holdsOne = holdsOne || (!child->isWindow() && child->isVisibleTo(window));
        if (!holdsOne)
            controls << widget;
    }
    return controls;
}

QString NameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// What is wrong with the layout of window: controls outside its client
// area or on top of one another.
QStringList LayoutFaults(QWidget* window)
{
    QStringList faults;
    const QList<QWidget*> controls = Controls(window);
    QList<QRect> rects;
    for (const QWidget* control : controls)
        rects << QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    for (int i = 0; i < controls.size(); ++i) {
        if (!window->rect().contains(rects.at(i)))
            faults << NameOf(controls.at(i)) + QStringLiteral(" outside");
        for (int j = i + 1; j < controls.size(); ++j) {
            if (rects.at(i).intersects(rects.at(j)))
                faults << NameOf(controls.at(i)) + QStringLiteral(" on ") + NameOf(controls.at(j));
        }
    }
    return faults;
}

} // namespace

class ExpandedLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void compactAndExpandedAgainKeepsTheLayoutWhole()
    {
        TestProgram program;
        TMainForm form(program.environment());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(form.frameGeometry().size(), QSize(380, 387));
        QVERIFY(Controls(&form).size() > 40);
        QCOMPARE(LayoutFaults(&form), QStringList());

        form.View().btnPlusMin->click();
        QCOMPARE(form.height(), 31);
        form.View().btnPlusMin->click();
        // Laid out anew before the window is painted.
        QTest::qWait(50);
        QCOMPARE(LayoutFaults(&form), QStringList());
        QCOMPARE(form.frameGeometry().size(), QSize(380, 387));
    }
};

QTEST_MAIN(ExpandedLayoutTest)
#include "ExpandedLayoutTest.moc"
