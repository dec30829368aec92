/*
 * Checks TmbColorPreview as a colour relay. It starts holding white, and SetColor stores the
 * colour but emits colorChanged only when it differs from the colour last stored. So a handler
 * that sets the same colour back is not called again, and the relay also works with nothing
 * connected.
 */
#include "widgets/ColorPreview.h"

#include "ColorTestUtils.h"

#include <QTest>

#include <vector>

using namespace platform;

class ColorPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void remembersWhiteAtCreation()
    {
        TmbColorPreview relay;
        int changes = 0;
        QObject::connect(&relay, &TmbColorPreview::colorChanged, [&] { ++changes; });
        QCOMPARE_COLOR(relay.Color(), clWhite);
        relay.SetColor(clWhite);
        QCOMPARE(changes, 0);
    }

    void relaysOnlyAColourThatDiffersFromTheLastOne()
    {
        TmbColorPreview relay;
        std::vector<TColor> seen;
        QObject::connect(&relay, &TmbColorPreview::colorChanged, [&] { seen.push_back(relay.Color()); });

        // Of the seven calls, the repeated 0x1313E8 and the second clNone emit nothing, which
        // leaves five notices.
        relay.SetColor(0x1313E8);
        relay.SetColor(0x1313E8);
        relay.SetColor(0x0088FF);
        relay.SetColor(0x1313E8);
        // The no-colour value is remembered as given, so it differs from white.
        relay.SetColor(clWhite);
        relay.SetColor(clNone);
        relay.SetColor(clNone);

        QCOMPARE(seen, (std::vector<TColor>{0x1313E8, 0x0088FF, 0x1313E8, clWhite, clNone}));
        QCOMPARE_COLOR(relay.Color(), clNone);
    }

    void aHandlerThatRelaysAgainIsNotCalledForTheSameColour()
    {
        TmbColorPreview relay;
        int changes = 0;
        QObject::connect(&relay, &TmbColorPreview::colorChanged, [&] {
            ++changes;
            // This re-entrant SetColor passes the colour just stored, so it emits nothing and the
            // handler runs exactly once.
            relay.SetColor(relay.Color());
        });
        relay.SetColor(clBlack);
        QCOMPARE(changes, 1);
    }

    void worksWithoutAHandler()
    {
        TmbColorPreview relay;
        relay.SetColor(0x123456);
        QCOMPARE_COLOR(relay.Color(), 0x123456);
    }
};

QTEST_MAIN(ColorPreviewTest)
#include "ColorPreviewTest.moc"
