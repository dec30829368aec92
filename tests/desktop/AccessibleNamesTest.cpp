// The accessible names every window gives its controls: caption, else
// hint, else object name; labels and names already given are left alone.
#include "desktop/AccessibleWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// QTEST_MAIN runs each private slot as a test.
class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    // One window holds a control for each rule. The ampersand is dropped from a mnemonic, a group
    // box caption is trimmed, a tooltip wins over the object name, and the object name is used
    // only with no caption or hint. A name already set is kept, and a label stays unnamed.
    void eachControlIsNamedByItsCaptionElseHintElseObjectName()
    {
        QWidget window;
        auto* mnemonic = new QPushButton(QStringLiteral("&Open List"), &window);
        auto* check = new QCheckBox(QStringLiteral("Portable"), &window);
        auto* group = new QGroupBox(QStringLiteral(" Search Duplicates "), &window);
        auto* hinted = new QPushButton(&window);
        hinted->setToolTip(QStringLiteral("Copy Color to Clipboard"));
        hinted->setObjectName(QStringLiteral("btnCopy"));
        auto* bare = new QWidget(&window);
        bare->setObjectName(QStringLiteral("Panel1"));
        auto* named = new QPushButton(QStringLiteral("OK"), &window);
        named->setAccessibleName(QStringLiteral("Make all Changes final"));
        auto* label = new QLabel(QStringLiteral("Config Directory: /tmp/"), &window);
        label->setObjectName(QStringLiteral("Label1"));

        // One call on the window names all of its child controls.
        platform::NameControlsForAccessibility(&window);

        QCOMPARE(mnemonic->accessibleName(), QStringLiteral("Open List"));
        QCOMPARE(check->accessibleName(), QStringLiteral("Portable"));
        QCOMPARE(group->accessibleName(), QStringLiteral("Search Duplicates"));
        QCOMPARE(hinted->accessibleName(), QStringLiteral("Copy Color to Clipboard"));
        QCOMPARE(bare->accessibleName(), QStringLiteral("Panel1"));
        QCOMPARE(named->accessibleName(), QStringLiteral("Make all Changes final"));
        QCOMPARE(label->accessibleName(), QString());
    }
};

// Because the Q_OBJECT class lives in this .cpp, the generated moc file must be included after it.
QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
