// The colour combo on a real X screen: the closed box and the opened
// drop-down list of a catalogue, read back from the screen and kept as a
// picture.
#include "controls/rvkColorComboBoxEX.h"

#include "ControlsScreenTest.h"
#include "ColorTestUtils.h"
#include "core/Catalogues.h"
#include "core/MainSettings.h"

#include <QAbstractItemView>
#include <QTest>

#include <cmath>

class RVKColorComboBoxEXScreenTest : public QObject {
    Q_OBJECT

private slots:
    void theOpenedListShowsTheCatalogue()
    {
        QWidget window;
        window.setAccessibleName(QStringLiteral("Colour list strip"));
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setFixedSize(420, 31);
        auto* combo = new TRVKColorComboBoxEX(&window);
        // The main window's instance.
        combo->setGeometry(0, 0, MainColorComboLook.Width, MainColorComboLook.Height);
        combo->SetRectWidth(MainColorComboLook.RectWidth);
        combo->SetBottomMargin(MainColorComboLook.BottomMargin);
        combo->SetSpacing(MainColorComboLook.Spacing);
        combo->SetDropDownCount(MainColorComboLook.DropDownCount);
        combo->SetItemHeight(MainColorComboLook.ItemHeight);
        const std::vector<std::string> lines = CatalogueLines(HtmlColorListCatalogue(), ",", " ");
        combo->SetColorList(lines);
        combo->SetItemIndex(3);
        // Widened as the main window does it: the raw lines measured with
        // the combo's font.
        QObject::connect(combo, &TRVKColorComboBoxEX::dropDown, [combo] {
            int width = combo->width();
            const QFontMetrics metrics(combo->font());
            const int half = static_cast<int>(std::nearbyint(combo->RectWidth() * 0.5));
            for (const QString& item : combo->Items()) {
                const int needed = metrics.horizontalAdvance(item) + 55;
                if (width - 5 < needed)
                    width = needed + half + 10;
            }
            combo->SetDroppedWidth(width);
        });

        window.move(40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        combo->showPopup();
        QWidget* popup = combo->view()->window();
        QTRY_VERIFY(popup->isVisible());
        QTest::qWait(150);

        const QRect area = window.frameGeometry().united(popup->frameGeometry()).adjusted(-8, -8, 8, 8);
        const QImage shot =
            QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        QVERIFY(KeepShot(shot, QStringLiteral("combo-dropdown.png")));

        // The list opens below the box, wider than it, sixteen rows high.
        QVERIFY(popup->width() > combo->width());
        QVERIFY(popup->geometry().top() >= window.geometry().bottom() - 1);
        QCOMPARE(combo->view()->viewport()->height(), 16 * 24);

        // Each visible row's swatch shows its entry's colour, framed in black.
        QAbstractItemView* view = combo->view();
        const int first = view->indexAt(QPoint(1, 1)).row();
        QVERIFY(first >= 0);
        for (int row = first; row < first + 16; ++row) {
            const QRect r = view->visualRect(combo->model()->index(row, 0));
            const QPoint middle = view->viewport()->mapToGlobal(QPoint(50, r.center().y())) - area.topLeft();
            const QPoint edge = view->viewport()->mapToGlobal(QPoint(3, r.center().y())) - area.topLeft();
            const CatalogueEntry& entry = HtmlColorListCatalogue()[static_cast<std::size_t>(row)];
            QCOMPARE_COLOR(PixelColor(shot, middle), RGBToColor(entry.red, entry.green, entry.blue));
            QCOMPARE_COLOR(PixelColor(shot, edge), clBlack);
        }

        // The closed box shows the selected entry.
        const QRect field = combo->rect().adjusted(4, 4, -30, -4);
        const QPoint swatch = combo->mapToGlobal(QPoint(50, field.center().y())) - area.topLeft();
        const CatalogueEntry& selected = HtmlColorListCatalogue()[3];
        QCOMPARE_COLOR(PixelColor(shot, swatch), RGBToColor(selected.red, selected.green, selected.blue));
        combo->hidePopup();
    }
};

QTEST_MAIN(RVKColorComboBoxEXScreenTest)
#include "rvkColorComboBoxEXScreenTest.moc"
