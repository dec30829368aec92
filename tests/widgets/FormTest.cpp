// The form stand-in: its show notice, its close-query handler, and its
// notice of destruction.
#include "widgets/Form.h"

#include "desktop/HintWindow.h"
#include "desktop/OverlayWindow.h"

#include <QAccessible>
#include <QTest>

using platform::TForm;

class FormTest : public QObject {
    Q_OBJECT

private slots:
    // The form, hint and overlay windows must each report the Window role, with a plain QWidget's
    // Client role as the baseline. The form takes its name from its title, while the hint's name
    // is always "Hint".
    void topLevelWindowsHaveTheWindowRole()
    {
        // A plain top-level widget would be a client area ("filler" to AT-SPI).
        TForm form;
        form.setWindowTitle(QStringLiteral("Editor"));
        platform::HintWindow hint;
        platform::OverlayWindow overlay;
        QWidget plain;
        QCOMPARE(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::Client);
        for (QWidget* window : std::initializer_list<QWidget*>{&form, &hint, &overlay}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::Window);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Name), QStringLiteral("Editor"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&hint)->text(QAccessible::Name), QStringLiteral("Hint"));
    }

    void everyShowByTheProgramIsAnnounced()
    {
        TForm form;
        form.setAccessibleName(QStringLiteral("form"));
        QList<QObject*> senders;
        // shown must fire on every show, not just the first. Hiding and showing again adds a
        // second entry, and sender() proves each one comes from the form itself.
        connect(&form, &TForm::shown, this, [&] { senders << sender(); });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.hide();
        form.show();
        QCOMPARE(senders, (QList<QObject*>{&form, &form}));
    }

    void aRefusedCloseKeepsTheFormOpen()
    {
        TForm form;
        form.setAccessibleName(QStringLiteral("form"));
        bool allow = false;
        int asked = 0;
        // The handler gets the form and a flag that is true at the start of each query. The form
        // stays open only while the handler clears the flag, and close() returns the outcome.
        form.OnCloseQuery = [&](QObject* sender, bool& canClose) {
            QCOMPARE(sender, &form);
            QVERIFY(canClose);
            ++asked;
            canClose = allow;
        };
        form.show();
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        allow = true;
        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        // Each close() asks the handler exactly once, whether it is refused or allowed.
        QCOMPARE(asked, 2);
    }

    void withoutHandlersTheFormSimplyShowsAndCloses()
    {
        TForm form;
        form.setAccessibleName(QStringLiteral("form"));
        form.show();
        // With no OnCloseQuery set, close() must succeed.
        QVERIFY(form.close());
    }

    void destructionIsAnnouncedWhileTheHandlersStillExist()
    {
        auto* form = new TForm;
        form->OnCloseQuery = [](QObject*, bool&) {};
        bool handlerThere = false;
        // destroying must fire before the form's members are torn down. The slot reads
        // OnCloseQuery through the dying form and must still find it set.
        QObject::connect(form, &TForm::destroying, [&] { handlerThere = static_cast<bool>(form->OnCloseQuery); });
        delete form;
        QVERIFY(handlerThere);
    }
};

QTEST_MAIN(FormTest)
#include "FormTest.moc"
