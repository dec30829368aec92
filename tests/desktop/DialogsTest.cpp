#include "desktop/Dialogs.h"

#include "ScriptedDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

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
        QCOMPARE(scripted.shown.at(1).text, QStringLiteral("Color Name"));
        QCOMPARE(scripted.shown.at(2).icon, MsgIcon::Information);
    }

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
        for (int i = 0; i < 16; ++i)
            QCOMPARE(QColorDialog::customColor(i), expected.at(i));
    }

    void theColourDialogOpensOnTheColourASystemColourShows()
    {
        // A system colour opens the dialog on the palette's colour for it,
        // not on its low bytes ($0F, 0, 0 for the button face).
        const QPalette saved = QApplication::palette();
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
        QCOMPARE(dontConfirm, !confirmOverwrite);
        QCOMPARE(suffix, QStringLiteral("txt"));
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
