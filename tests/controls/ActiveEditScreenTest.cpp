// The highlight edit on a real X screen: the colours it shows idle, under
// the mouse pointer and with the focus, read back from the screen.
#include "controls/ActiveCtrls.h"

#include "ColorTestUtils.h"
#include "ControlsScreenTest.h"
#include "colour/SystemColors.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QVBoxLayout>

namespace {

// How many pixels of the edit are close to the colour (the text's, for
// antialiased glyphs).
int PixelsNear(const QImage& image, QRect area, TColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const TColor c = PixelColor(image, {x, y});
            if (std::abs(RedOf(c) - RedOf(colour)) < 40 && std::abs(GreenOf(c) - GreenOf(colour)) < 40
                && std::abs(BlueOf(c) - BlueOf(colour)) < 40)
                ++count;
        }
    }
    return count;
}

TActiveEdit* AddEdit(QWidget* window, const QString& name, const QString& text)
{
    auto* edit = new TActiveEdit(window);
    edit->setAccessibleName(name);
    edit->setObjectName(name);
    edit->setText(text);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFixedSize(264, 50);
    QFont font = edit->font();
    font.setPixelSize(24);
    font.setBold(true);
    edit->setFont(font);
    window->layout()->addWidget(edit);
    return edit;
}

} // namespace

class ActiveEditScreenTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenShowsTheHighlightColours()
    {
        QWidget window;
        window.setAccessibleName(QStringLiteral("Highlight edits"));
        window.setWindowFlags(Qt::FramelessWindowHint);
        new QVBoxLayout(&window);
        // The main window's colour box and the list editor's name box.
        TActiveEdit* idle = AddEdit(&window, QStringLiteral("idle"), QStringLiteral("#1E90FF"));
        idle->SetActiveColor(clBlue);
        idle->SetActiveBackGroundColor(clDefault);
        TActiveEdit* hovered = AddEdit(&window, QStringLiteral("hovered"), QStringLiteral("#1E90FF"));
        hovered->SetActiveColor(clBlue);
        hovered->SetActiveBackGroundColor(clDefault);
        TActiveEdit* focused = AddEdit(&window, QStringLiteral("focused"), QStringLiteral("Snow"));
        focused->SetActiveColor(clRed);
        focused->SetActiveBackGroundColor(0xE6FFFF);
        window.move(40, 40);
        QCursor::setPos(5, 5);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Without selecting the text, so that its own colour shows.
        focused->setFocus(Qt::OtherFocusReason);
        focused->deselect();
        QCursor::setPos(hovered->mapToGlobal(hovered->rect().center()));
        QVERIFY(QTest::qWaitFor([&] { return hovered->underMouse(); }));
        QVERIFY(focused->hasFocus());
        // Away from the blinking text cursor of the focused edit.
        QCursor::setPos(5, 5);
        QVERIFY(QTest::qWaitFor([&] { return !hovered->underMouse(); }));
        QCursor::setPos(hovered->mapToGlobal(hovered->rect().center()));
        QVERIFY(QTest::qWaitFor([&] { return hovered->underMouse(); }));
        QTest::qWait(200);

        const QImage shot = GrabFromScreen(window);
        QVERIFY(KeepShot(shot, QStringLiteral("activeedit-highlight.png")));

        const auto inner = [&](TActiveEdit* e) {
            return QRect(e->mapTo(&window, QPoint(0, 0)), e->size()).adjusted(4, 4, -4, -4);
        };
        const auto corner = [&](TActiveEdit* e) { return inner(e).topLeft() + QPoint(2, 2); };
        const TColor face = platform::ColorToRGB(clBtnFace);

        QCOMPARE_COLOR(PixelColor(shot, corner(idle)), face);
        QCOMPARE(PixelsNear(shot, inner(idle), clBlue), 0);

        QCOMPARE_COLOR(PixelColor(shot, corner(hovered)), face);
        QVERIFY(PixelsNear(shot, inner(hovered), clBlue) > 50);

        QCOMPARE_COLOR(PixelColor(shot, corner(focused)), 0xE6FFFF);
        QVERIFY(PixelsNear(shot, inner(focused), clRed) > 50);
    }
};

QTEST_MAIN(ActiveEditScreenTest)
#include "ActiveEditScreenTest.moc"
