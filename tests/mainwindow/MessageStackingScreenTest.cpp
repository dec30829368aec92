// Message boxes on a real X server with a window manager (openbox): a box
// raised while the list editor, which stays on top, is shown is viewable
// and above the editor in the window manager's stacking order, whichever
// window raised it, so that the user sees every question.
#include "mainwindow/main.h"

#include "FileTestUtils.h"
#include "TestProgram.h"
#include "listeditor/editlistunit.h"
#include "options/optionunit.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

namespace {

QString Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The window manager's client windows, bottom to top.
QList<WId> StackingOrder()
{
    const QString out = Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                                      QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<WId> order;
    const qsizetype hash = out.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return order;
    for (const QString& id : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        order.append(static_cast<WId>(id.trimmed().toULongLong(nullptr, 16)));
    return order;
}

bool Viewable(WId window)
{
    return Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)})
        .contains(QStringLiteral("Map State: IsViewable"));
}

// What was seen of the box while it was open.
struct Seen {
    QString text;
    bool viewable = false;
    bool aboveEditor = false;
};

} // namespace

class MessageStackingScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestProgram> program;
    std::unique_ptr<TMainForm> form;
    std::optional<Seen> seen;

    TEditListForm& editor() { return form->EditListForm(); }

    std::string listFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = program->root.filePath(QString::fromStdString(name)).toStdString();
        WriteBytes(path, bytes);
        return path;
    }

    // Answers the dialogs that come up until a message box whose text
    // starts with textStart: that one is looked at on the screen, then
    // answered with answer. Other input dialogs get "Mine".
    void watchFor(const QString& textStart, QMessageBox::StandardButton answer)
    {
        auto* timer = new QTimer(this);
        timer->setInterval(50);
        connect(timer, &QTimer::timeout, this, [this, timer, textStart, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                input->setTextValue(QStringLiteral("Mine"));
                input->accept();
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || !box->text().startsWith(textStart))
                return;
            const WId boxId = box->winId();
            const WId editorId = editor().winId();
            QElapsedTimer clock;
            clock.start();
            Seen look;
            look.text = box->text();
            while (clock.elapsed() < 5000 && !(look.viewable && look.aboveEditor)) {
                QTest::qWait(50);
                look.viewable = Viewable(boxId);
                const QList<WId> order = StackingOrder();
                look.aboveEditor = order.contains(editorId) && order.indexOf(boxId) > order.indexOf(editorId);
            }
            seen = look;
            timer->stop();
            timer->deleteLater();
            box->done(answer);
        });
        timer->start();
    }

    // The list open in the main window and in the editor, which is shown
    // above the main window.
    std::string showEditorOn(const std::string& bytes)
    {
        const std::string path = listFile("list.txt", bytes);
        form->FormDropFiles({QString::fromStdString(path)});
        form->View().btnEditColors->click();
        [&] { QTRY_VERIFY(editor().isVisible()); }();
        [&] { QTRY_VERIFY(Viewable(editor().winId())); }();
        return path;
    }

    void verifySeen()
    {
        QVERIFY(seen.has_value());
        QVERIFY2(seen->viewable, qPrintable(seen->text));
        QVERIFY2(seen->aboveEditor, qPrintable(seen->text));
    }

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        form = std::make_unique<TMainForm>(program->environment());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        seen.reset();
    }

    void cleanup()
    {
        form.reset();
        program.reset();
    }

    void aDropOfAFileThatIsNoListOnTheEditor()
    {
        showEditorOn("Snow,255 250 250\r\n");
        const std::string notes = listFile("notes.txt", "my notes\nmore notes\n");
        watchFor(QStringLiteral("Cannot open this file"), QMessageBox::Ok);
        editor().FormDropFiles({QString::fromStdString(notes)});
        verifySeen();
    }

    void aListChangedByAnotherProgramWhenTheMainWindowAdds()
    {
        const std::string path = showEditorOn("Snow,255 250 250\r\n");
        WriteBytes(path, "Other,1 2 3\r\n");
        watchFor(QStringLiteral("The Color List \""), QMessageBox::No);
        form->SaveCurrentColor2List();
        verifySeen();
        QVERIFY(seen->text.contains(QStringLiteral("changed by another program")));
        QCOMPARE(ReadBytes(path), std::string("Other,1 2 3\r\n"));
    }

    void theRestartQuestion()
    {
        showEditorOn("Snow,255 250 250\r\n");
        // Out of the way of the options dialog's OK button, which the user
        // clicks: the dialog opens beside the main window, at its top. The
        // editor's fit to its screen may still move it once the window
        // manager has framed it, so it is moved until it stays.
        const QPoint clear(0, 450);
        for (int tries = 0; tries < 20 && editor().frameGeometry().topLeft() != clear; ++tries) {
            editor().move(clear);
            QTest::qWait(150);
        }
        QCOMPARE(editor().frameGeometry().topLeft(), clear);
        form->btnOptionsClick();
        auto* options = form->findChild<TOptionForm*>();
        QVERIFY(options);
        QTRY_VERIFY(options->isVisible());
        options->cbPortable->setChecked(!options->cbPortable->isChecked());
        watchFor(QStringLiteral("Application needs to be restarted"), QMessageBox::Cancel);
        // Clicked as the user clicks, through the X server.
        QVERIFY(QTest::qWaitForWindowExposed(options));
        // Relative to the dialog's own X window, so that a move the window
        // manager makes after the showing cannot send the click elsewhere.
        const QPoint at = options->btnOK->mapTo(options, options->btnOK->rect().center());
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                    QString::number(options->winId()), QString::number(at.x()),
                                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}),
                 0);
        QTRY_VERIFY_WITH_TIMEOUT(seen.has_value(), 10000);
        verifySeen();
    }
};

QTEST_MAIN(MessageStackingScreenTest)
#include "MessageStackingScreenTest.moc"
