// The open and save dialog components: what they ask the dialog service for
// and what they keep of the answer.
#include "desktop/FileDialogs.h"

#include "ScriptedDialogs.h"

#include <QTest>

#include <memory>

using namespace platform;

class FileDialogsTest : public QObject {
    Q_OBJECT

private:
    // Returns the save or the open component behind the shared TFileDialog base, so a single test
    // body covers both kinds through the "save" data column.
    static std::unique_ptr<TFileDialog> Make(bool save)
    {
        if (save)
            return std::make_unique<TSaveDialog>();
        return std::make_unique<TOpenDialog>();
    }

private slots:
    void executeAsksWithTheSettingsAndKeepsTheChoice_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }

    void executeAsksWithTheSettingsAndKeepsTheChoice()
    {
        QFETCH(bool, save);
        std::unique_ptr<TFileDialog> dialog = Make(save);
        // Checked before any setting is changed, so this shows that OverwritePrompt starts out
        // true for both kinds.
        QVERIFY(dialog->OverwritePrompt);
        dialog->Title = QStringLiteral("Color list");
        dialog->InitialDir = QStringLiteral("/lists");
        dialog->Filter = QStringLiteral("Text (*.txt);;All (*)");
        dialog->FilterIndex = 2;
        dialog->DefaultExt = QStringLiteral("txt");
        dialog->FileName = QStringLiteral("colors.txt");
        dialog->OverwritePrompt = false;
        dialog->PathMustExist = true;

        ScriptedDialogs scripted;
        // The answers are used in order: the first picks a path with filter index 1, and the empty
        // second one stands for a cancel, which makes the second Execute return false.
        scripted.fileAnswers = {FileDialogAnswer{QStringLiteral("/lists/mine.txt"), 1}, std::nullopt};
        QVERIFY(dialog->Execute());
        QCOMPARE(scripted.shown.size(), size_t(1));
        const ScriptedDialogs::Shown& shown = scripted.shown.at(0);
        QCOMPARE(shown.kind, save ? ScriptedDialogs::Kind::SaveFile : ScriptedDialogs::Kind::OpenFile);
        QCOMPARE(shown.fileRequest.title, QStringLiteral("Color list"));
        QCOMPARE(shown.fileRequest.initialDir, QStringLiteral("/lists"));
        QCOMPARE(shown.fileRequest.filter, QStringLiteral("Text (*.txt);;All (*)"));
        QCOMPARE(shown.fileRequest.filterIndex, 2);
        QCOMPARE(shown.fileRequest.defaultSuffix, QStringLiteral("txt"));
        QCOMPARE(shown.fileRequest.fileName, QStringLiteral("colors.txt"));
        QVERIFY(!shown.fileRequest.confirmOverwrite);
        QVERIFY(shown.fileRequest.pathMustExist);
        // The answer replaces both FileName and FilterIndex; FilterIndex goes from the 2 that was
        // asked for to the 1 that came back.
        QCOMPARE(dialog->FileName, QStringLiteral("/lists/mine.txt"));
        QCOMPARE(dialog->FilterIndex, 1);

        // Cancelled: the last choice stays.
        QVERIFY(!dialog->Execute());
        QCOMPARE(dialog->FileName, QStringLiteral("/lists/mine.txt"));
        // The second request starts from the path kept from the first answer, not from
        // "colors.txt".
        QCOMPARE(scripted.shown.at(1).fileRequest.fileName, QStringLiteral("/lists/mine.txt"));
    }

    void theOverwritePromptIsOnUnlessTurnedOff()
    {
        TSaveDialog dialog;
        ScriptedDialogs scripted;
        // The Execute results are ignored here; the test only checks the confirmOverwrite each
        // request carried.
        dialog.Execute();
        dialog.OverwritePrompt = false;
        dialog.Execute();
        QCOMPARE(scripted.shown.size(), size_t(2));
        QVERIFY(scripted.shown.at(0).fileRequest.confirmOverwrite);
        QVERIFY(!scripted.shown.at(1).fileRequest.confirmOverwrite);
    }
};

QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
