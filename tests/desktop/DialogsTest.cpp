/*
 * Tests the dialog service reached through dialogs(). A ScriptedDialogs object takes over for its
 * scope, records each request in shown and answers from queues; the real QtDialogService opens Qt
 * dialogs. Real dialogs run modally, so each such test first arms a zero-delay QTimer. It fires
 * inside the dialog's event loop, finds the dialog as the active modal widget, reads what it shows
 * and closes it. DialogOwner scopes decide which window dialogParent() returns as owner.
 */
#include "desktop/Dialogs.h"

#include "ScriptedDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace platform;

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Answers are taken from the queues in order. shown records the message box, the input query
    // and showMessage as entries 0, 1 and 2. messages() lists only the texts of message boxes.
    void scriptedServiceRecordsAndAnswers()
    {
        ScriptedDialogs scripted;
        scripted.messageAnswers.push_back(MsgResult::Yes);
        scripted.inputAnswers.push_back(QStringLiteral("Sky"));

        QCOMPARE(dialogs().messageBox(QStringLiteral("Delete?"), QStringLiteral("Ask"),
                                      MsgIcon::Question, MsgButtons::YesNo),
                 MsgResult::Yes);
        QCOMPARE(dialogs().inputQuery(QStringLiteral("HueHarvester"), QStringLiteral("Color Name"), {}),
                 std::optional<QString>(QStringLiteral("Sky")));
        showMessage(QStringLiteral("Done"));

        QCOMPARE(scripted.messages(), (QStringList{QStringLiteral("Delete?"), QStringLiteral("Done")}));
        QCOMPARE(scripted.shown.at(1).text, QStringLiteral("Color Name"));
        QCOMPARE(scripted.shown.at(2).icon, MsgIcon::Information);
    }

    // With empty queues the answer is the one that changes nothing: No, or Cancel when offered,
    // and empty optionals.
    void emptyQueuesAnswerCautiously()
    {
        ScriptedDialogs scripted;
        QCOMPARE(dialogs().messageBox(QStringLiteral("?"), {}, MsgIcon::Question, MsgButtons::YesNo),
                 MsgResult::No);
        QCOMPARE(dialogs().messageBox(QStringLiteral("?"), {}, MsgIcon::Warning, MsgButtons::YesNoCancel),
                 MsgResult::Cancel);
        QVERIFY(!dialogs().inputQuery({}, {}, {}).has_value());
        QVERIFY(!dialogs().openFile({}).has_value());
        QVERIFY(!dialogs().chooseColor(0, {}).has_value());
    }

    void theColourDialogShowsTheFirstSixteenCustomColoursInOrder()
    {
        // Qt's dialog has sixteen custom colours; the last four entries have no place.
        const QStringList custom = {
            "ColorA=000000", "ColorB=000080", "ColorC=008000", "ColorD=008080", "ColorE=800000",
            "ColorF=800080", "ColorG=808000", "ColorH=808080", "ColorI=C0C0C0", "ColorJ=0000FF",
            "ColorK=00FF00", "ColorL=00FFFF", "ColorM=FF0000", "ColorN=FF00FF", "ColorO=FFFF00",
            "ColorP=FFFFFF", "ColorQ=C0DCC0", "ColorR=F0CAA6", "ColorS=F0FBFF", "ColorT=A4A0A0"};
        // opened is set only if the timer found a QColorDialog. Closing rather than accepting
        // makes chooseColor return empty.
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            opened = qobject_cast<QColorDialog*>(dialog) != nullptr;
            if (dialog)
                dialog->close();
        });
        QtDialogService real;
        QVERIFY(!real.chooseColor(0x1313E8, custom).has_value());
        QVERIFY(opened);
        QCOMPARE(QColorDialog::customCount(), 16);
        // The entries are colour values, blue first: 000080 is dark red.
        const QList<QColor> expected = {
            QColor(0, 0, 0), QColor(128, 0, 0), QColor(0, 128, 0), QColor(128, 128, 0),
            QColor(0, 0, 128), QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 128),
            QColor(192, 192, 192), QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 255, 0),
            QColor(0, 0, 255), QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)};
        // Entries fill the custom slots in their order; ColorQ to ColorT are dropped.
        for (int i = 0; i < 16; ++i)
            QCOMPARE(QColorDialog::customColor(i), expected.at(i));
    }

    void theColourDialogOpensOnTheColourASystemColourShows()
    {
        // A system colour opens the dialog on the palette's colour for it,
        // not on its low bytes ($0F, 0, 0 for the button face).
        const QPalette saved = QApplication::palette();
        // Only the active Button colour is changed, and the saved palette is put back before any
        // check can end the test.
        QPalette palette = saved;
        palette.setColor(QPalette::Active, QPalette::Button, QColor(0x12, 0x34, 0x56));
        QApplication::setPalette(palette);
        QColor shown;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                shown = dialog->currentColor();
                dialog->accept();
            }
        });
        QtDialogService real;
        const std::optional<TColor> chosen = real.chooseColor(clBtnFace, {});
        QApplication::setPalette(saved);
        QCOMPARE(shown, QColor(0x12, 0x34, 0x56));
        QVERIFY(chosen.has_value());
        // The returned value is blue first: red 0x12, green 0x34 and blue 0x56 give 0x563412.
        QCOMPARE(*chosen, 0x563412);
    }

    void theSaveDialogAsksBeforeReplacingAFileWhenTold_data()
    {
        QTest::addColumn<bool>("confirmOverwrite");
        QTest::newRow("asks") << true;
        QTest::newRow("does not ask") << false;
    }

    void theSaveDialogAsksBeforeReplacingAFileWhenTold()
    {
        QFETCH(bool, confirmOverwrite);
        bool opened = false;
        bool dontConfirm = confirmOverwrite;  // the wrong answer until the dialog is read
        QString suffix;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (dialog) {
                dontConfirm = dialog->testOption(QFileDialog::DontConfirmOverwrite);
                suffix = dialog->defaultSuffix();
                dialog->reject();
            }
        });
        FileDialogRequest request;
        request.title = QStringLiteral("Create empty Color List");
        request.defaultSuffix = QStringLiteral("txt");
        request.confirmOverwrite = confirmOverwrite;
        QtDialogService real;
        QVERIFY(!real.saveFile(request).has_value());
        QVERIFY(opened);
        // DontConfirmOverwrite must be set exactly when the request does not ask to confirm.
        QCOMPARE(dontConfirm, !confirmOverwrite);
        QCOMPARE(suffix, QStringLiteral("txt"));
    }

    void theNameQuestionHoldsAnswersOfAnyLength()
    {
        // 40001 characters is more than QLineEdit's default maximum length of 32767, and the é
        // checks that a non-ASCII character survives.
        const QString name = QString(40000, QLatin1Char('n')) + QStringLiteral("\u00E9");
        QString shownText;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto* line = dialog->findChild<QLineEdit*>()) {
                line->setText(name);
                shownText = line->text();
            }
            dialog->accept();
        });
        QtDialogService real;
        const std::optional<QString> answer = real.inputQuery(QStringLiteral("HueHarvester"),
                                                              QStringLiteral("Color Name"), QString());
        QCOMPARE(shownText.size(), qsizetype(40001));
        QVERIFY(answer.has_value());
        QCOMPARE(answer->size(), qsizetype(40001));
        QCOMPARE(*answer, name);
    }

    // The window an action started in owns what it shows, even while
    // another window of the program is active; a hidden one hands it to the
    // shown window it belongs to.
    void dialogsBelongToTheWindowWhoseActionRaisedThem()
    {
        QWidget main;
        main.show();
        QWidget editor;
        editor.show();
        auto* options = new QWidget(&main, Qt::Dialog);  // closed by now
        editor.activateWindow();
        // Activation is asynchronous, so the check retries until the editor is active. With no
        // DialogOwner, dialogParent() gives the active window.
        QTRY_COMPARE(QApplication::activeWindow(), &editor);
        QCOMPARE(dialogParent(), &editor);
        {
            const DialogOwner owner(&main);
            QCOMPARE(dialogParent(), &main);
            {
                // What the main window's action has the editor do stays the main window's.
                const DialogOwner inner(&editor);
                // An inner owner does not replace an outer one.
                QCOMPARE(dialogParent(), &main);
            }
            QCOMPARE(dialogParent(), &main);
        }
        QCOMPARE(dialogParent(), &editor);
        {
            const DialogOwner owner(options);
            // options was never shown, so ownership passes to its shown parent, main.
            QCOMPARE(dialogParent(), &main);
        }
        ScriptedDialogs scripted;
        {
            const DialogOwner owner(&main);
            showMessage(QStringLiteral("Shown"));
        }
        // The scripted service records the owner that was in force when the message was raised.
        QCOMPARE(scripted.shown.at(0).owner, &main);
    }

    void aBoxShowsAboveAWindowThatStaysOnTop_data()
    {
        QTest::addColumn<bool>("onTop");
        QTest::newRow("a window stays on top") << true;
        QTest::newRow("none does") << false;
    }

    void aBoxShowsAboveAWindowThatStaysOnTop()
    {
        QFETCH(bool, onTop);
        QWidget main;
        main.show();
        // The editor is a tool window that stays on top only in the "a window stays on top" row.
        QWidget editor(nullptr, Qt::Tool | (onTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()));
        editor.show();
        QWidget* parent = nullptr;
        bool boxOnTop = !onTop;  // the wrong answer until the box is read
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            parent = box->parentWidget();
            boxOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box->accept();
        });
        const DialogOwner owner(&main);
        QtDialogService real;
        real.messageBox(QStringLiteral("Replace it?"), {}, MsgIcon::Warning, MsgButtons::YesNo);
        QCOMPARE(parent, &main);
        // The box is parented to the owner. It gets the stay-on-top hint exactly when a shown
        // window has it, so it cannot open behind that window.
        QCOMPARE(boxOnTop, onTop);
    }

    void leavingTheScopeRestoresTheRealDialogs()
    {
        DialogService* real = &dialogs();
        {
            ScriptedDialogs scripted;
            // For its lifetime a ScriptedDialogs object is what dialogs() returns; when it is
            // destroyed the earlier service returns.
            QCOMPARE(&dialogs(), static_cast<DialogService*>(&scripted));
        }
        QCOMPARE(&dialogs(), real);
        // Outside any scripted scope, dialogs() is a QtDialogService.
        QVERIFY(dynamic_cast<QtDialogService*>(real) != nullptr);
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
