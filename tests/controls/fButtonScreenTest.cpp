// The multi-line button on a real X screen: a long caption wraps over
// three centred lines, a "~" breaks the line.
#include "controls/fButton.h"

#include "ControlsScreenTest.h"
#include "TextLines.h"

#include <QHBoxLayout>
#include <QTest>

class fButtonScreenTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenShowsTheWrappedCaption()
    {
        QWidget window;
        window.setAccessibleName(QStringLiteral("Multi-line buttons"));
        window.setWindowFlags(Qt::FramelessWindowHint);
        auto* layout = new QHBoxLayout(&window);

        // The list editor's button for deleting duplicates.
        auto* wrapped = new TfButton(&window);
        wrapped->setObjectName(QStringLiteral("btnDeleteDupColors"));
        QFont font = wrapped->font();
        font.setPixelSize(15);
        wrapped->setFont(font);
        // White background and black text put the caption's pixels below the grey level of 110
        // that TextLineBoxes treats as dark, and the rest above it.
        QPalette white = wrapped->palette();
        white.setColor(QPalette::Button, Qt::white);
        white.setColor(QPalette::ButtonText, Qt::black);
        wrapped->setPalette(white);
        wrapped->setFixedSize(249, 78);
        wrapped->SetCaption(QStringLiteral(
            "Delete duplicate Colors from the current Color list, press OK or Apply button to confirm"));
        layout->addWidget(wrapped);

        auto* broken = new TfButton(&window);
        broken->setFixedSize(120, 78);
        broken->setFont(font);
        broken->SetCaption(QStringLiteral("Two~Lines"));
        layout->addWidget(broken);

        window.move(40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A short wait after exposure, before the screen is grabbed.
        QTest::qWait(100);

        // The picture comes from the screen itself, so it shows what the window system displays,
        // not the widget's own rendering.
        const QImage shot = GrabFromScreen(window);
        QVERIFY(KeepShot(shot, QStringLiteral("fbutton-wrapped.png")));

        const auto lines = [&](QWidget* b) {
            // Maps the button's rectangle into window coordinates and insets it by 4 pixels on
            // each side, so the frame is not taken for text.
            return TextLineBoxes(shot, QRect(b->mapTo(&window, QPoint(0, 0)), b->size()).adjusted(4, 4, -4, -4));
        };
        const std::vector<QRect> three = lines(wrapped);
        QCOMPARE(three.size(), size_t(3));
        const int left = wrapped->mapTo(&window, QPoint(0, 0)).x();
        for (const QRect& line : three) {
            // Margins are measured from the button's own edges. For example, a button at x 10 that
            // is 249 wide spans 10 to 258, so a line from 40 to 228 has 30 on each side.
            const int leftMargin = line.left() - left;
            const int rightMargin = left + wrapped->width() - 1 - line.right();
            QVERIFY(std::abs(leftMargin - rightMargin) <= 2);
        }
        // The "~" alone splits "Two~Lines" into two painted lines.
        QCOMPARE(lines(broken).size(), size_t(2));
    }
};

QTEST_MAIN(fButtonScreenTest)
#include "fButtonScreenTest.moc"
