/*
 * Checks the dialog switch: a ScriptedDialogs object takes over dialogs() for as long as it lives.
 * It records every dialog shown and answers from its queues, giving the cautious answer when a
 * queue is empty. Leaving its scope brings back the Qt service.
 */
#include "platform/Dialogs.h"

#include "ScriptedDialogs.h"

#include <QApplication>
#include <QTest>

using namespace platform;

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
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
        // shown holds every dialog in order, the input query at index 1 included, while messages()
        // lists only message texts; showMessage is recorded with the Information icon.
        QCOMPARE(scripted.shown.at(1).text, QStringLiteral("Color Name"));
        QCOMPARE(scripted.shown.at(2).icon, MsgIcon::Information);
    }

    void emptyQueuesAnswerCautiously()
    {
        ScriptedDialogs scripted;
        // Empty queues give No for Yes/No and Cancel when Cancel is offered, and give no value for
        // input, file or colour.
        QCOMPARE(dialogs().messageBox(QStringLiteral("?"), {}, MsgIcon::Question, MsgButtons::YesNo),
                 MsgResult::No);
        QCOMPARE(dialogs().messageBox(QStringLiteral("?"), {}, MsgIcon::Warning, MsgButtons::YesNoCancel),
                 MsgResult::Cancel);
        QVERIFY(!dialogs().inputQuery({}, {}, {}).has_value());
        QVERIFY(!dialogs().openFile({}).has_value());
        QVERIFY(!dialogs().chooseColor(0, {}).has_value());
    }

    void leavingTheScopeRestoresTheRealDialogs()
    {
        DialogService* real = &dialogs();
        {
            ScriptedDialogs scripted;
            QCOMPARE(&dialogs(), static_cast<DialogService*>(&scripted));
        }
        QCOMPARE(&dialogs(), real);
        QVERIFY(dynamic_cast<QtDialogService*>(real) != nullptr);
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
