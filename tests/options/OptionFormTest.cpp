// The options dialog on the offscreen platform, with a fake main window that
// holds a real unit in a private folder, and scripted dialogs: its window,
// the boxes it shows, what OK and Cancel do to the flags and the marker
// file, its position in the settings file, and the two folder buttons.
#include "options/optionunit.h"

#include "FakeOptionsHost.h"
#include "FileTestUtils.h"
#include "LayoutChecks.h"
#include "PlacementRows.h"
#include "ScriptedDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <array>
#include <memory>

namespace {

// The five flags as bits, in this order.
enum Flag { Auto = 1, Names = 2, Escape = 4, Rows = 8, Port = 16, AllFlags = 31 };

// Writes a bit mask onto the unit's five fields, one bit per field as the Flag enum says; bits
// above 16 are ignored. For example, SetFlags(unit, Names | Rows), that is 10, turns on
// ShowColorNames and RowSelect and turns the other three off.
void SetFlags(TMainUnit& unit, int flags)
{
    unit.lAuto = flags & Auto;
    unit.ShowColorNames = flags & Names;
    unit.lEscapeButton = flags & Escape;
    unit.RowSelect = flags & Rows;
    unit.Portable = flags & Port;
}

// Rebuilds the mask from the five fields, the inverse of SetFlags, so FlagsOf after SetFlags(unit,
// n) gives n back for any n from 0 to 31. Tests compare whole masks with it instead of checking
// field by field.
int FlagsOf(const TMainUnit& unit)
{
    return (unit.lAuto ? Auto : 0) | (unit.ShowColorNames ? Names : 0) | (unit.lEscapeButton ? Escape : 0)
           | (unit.RowSelect ? Rows : 0) | (unit.Portable ? Port : 0);
}

// One flag against the others: it alone, and all but it.
void FlagRows()
{
    // Each row carries one int column: two rows per flag plus "none" and "all", twelve rows in
    // all.
    QTest::addColumn<int>("flags");
    const std::array<std::pair<const char*, int>, 5> flags = {
        {{"lAuto", Auto}, {"ShowColorNames", Names}, {"lEscapeButton", Escape}, {"RowSelect", Rows}, {"Portable", Port}}};
    for (const auto& [name, bit] : flags) {
        QTest::newRow(qPrintable(QStringLiteral("only %1").arg(QLatin1String(name)))) << bit;
        // The complement within the five bits: for Portable, 31 & ~16 = 15, which sets every flag
        // but Portable.
        QTest::newRow(qPrintable(QStringLiteral("all but %1").arg(QLatin1String(name)))) << (AllFlags & ~bit);
    }
    QTest::newRow("none") << 0;
    QTest::newRow("all") << int(AllFlags);
}

// Takes the place of the desktop's file handler. Once it is registered with
// QDesktopServices::setUrlHandler, each URL the dialog asks to open is appended to the list and
// nothing is launched.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // It must be a slot because setUrlHandler names it as the string "open", and Qt invokes it by
    // that name with the URL.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

class OptionFormTest : public QObject {
    Q_OBJECT

private:
    // Built again by init for every test function and every data row, so no state carries over
    // from one row to the next.
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<FakeOptionsHost> host;
    std::unique_ptr<TOptionForm> form;

    // The trailing slash is kept on purpose: label texts and opened URLs are compared against the
    // folder plus "/cfg/", slash included.
    std::string configDir() const { return folder->dir.path().toStdString() + "/cfg/"; }
    std::string programDir() const { return folder->dir.path().toStdString() + "/prog/"; }

    // Builds the dialog from the host's current values, so a test must set the unit's flags and
    // write any settings file before calling it. Watch then makes an accepted dialog copy its
    // flags back into host->unit.
    void create()
    {
        form = std::make_unique<TOptionForm>(host->Values(), *host, nullptr);
        host->Watch(*form);
    }

    // The boxes in the order of the flag bits.
    std::array<QCheckBox*, 5> boxes() const
    {
        // The order must match the Flag bits: index i carries bit 1<<i, so cbCopyColor2Cl is Auto
        // (1) and cbPortable is Port (16).
        return {form->cbCopyColor2Cl, form->cbShowCNames, form->cbEsc2Tray, form->cbRowSelect, form->cbPortable};
    }

    // Checks box i exactly when bit i is set. For example, flags 5 (Auto|Escape) checks
    // cbCopyColor2Cl and cbEsc2Tray and unchecks the other three.
    void setBoxes(int flags)
    {
        const std::array<QCheckBox*, 5> all = boxes();
        for (int i = 0; i < 5; ++i)
            all[i]->setChecked(flags & (1 << i));
    }

    // Reads the boxes back into a mask in the same bit order, so boxFlags() after setBoxes(n)
    // equals n.
    int boxFlags() const
    {
        int flags = 0;
        const std::array<QCheckBox*, 5> all = boxes();
        for (int i = 0; i < 5; ++i)
            flags |= all[i]->isChecked() ? (1 << i) : 0;
        return flags;
    }

    void layOut()
    {
        // WA_DontShowOnScreen lets the dialog be shown and laid out, with real geometry and sizes,
        // without putting a window on screen.
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->show();
        // Delivers the pending show and layout events before the caller reads positions.
        QApplication::processEvents();
        QVERIFY(form->isVisible());
    }

    // The one dialog shown, which must be an error box with an OK button.
    QString onlyErrorBox() const
    {
        // When the count or kind is wrong it returns a marker string instead of the text, so one
        // QCOMPARE against the expected message fails with a readable reason. With no dialogs
        // shown it returns "<0 dialogs>".
        if (dialogs->shown.size() != 1)
            return QStringLiteral("<%1 dialogs>").arg(dialogs->shown.size());
        const ScriptedDialogs::Shown& shown = dialogs->shown.front();
        if (shown.kind != ScriptedDialogs::Kind::Message || shown.icon != platform::MsgIcon::Error
            || shown.buttons != platform::MsgButtons::Ok)
            return QStringLiteral("<not an error box with OK>");
        return shown.text;
    }

private slots:
    // Runs before each test function and data row. Each gets a fresh temp folder with cfg and prog
    // subfolders, the settings file hh.ini under cfg and the marker hh_portable.ini under prog;
    // neither file exists yet.
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        folder = std::make_unique<TempFolder>();
        QDir(folder->dir.path()).mkpath(QStringLiteral("cfg"));
        QDir(folder->dir.path()).mkpath(QStringLiteral("prog"));
        host = std::make_unique<FakeOptionsHost>();
        host->unit.ConfigDir = configDir();
        host->unit.IniFileName = configDir() + "hh.ini";
        host->unit.PortableIniName = programDir() + "hh_portable.ini";
        host->programFolder = programDir();
    }

    // Tears down in reverse order of creation. The form goes first because it was built on *host
    // and its accepted connection calls into host.
    void cleanup()
    {
        form.reset();
        host.reset();
        folder.reset();
        dialogs.reset();
    }

    // ------------------------------------------------------------ creation

    void theBoxesMirrorTheFlags_data() { FlagRows(); }

    // One flag alone and all but one catch a box wired to the wrong flag, which one pattern alone
    // could miss.
    void theBoxesMirrorTheFlags()
    {
        QFETCH(int, flags);
        SetFlags(host->unit, flags);
        create();
        QCOMPARE(form->cbCopyColor2Cl->isChecked(), bool(flags & Auto));
        QCOMPARE(form->cbShowCNames->isChecked(), bool(flags & Names));
        QCOMPARE(form->cbEsc2Tray->isChecked(), bool(flags & Escape));
        QCOMPARE(form->cbRowSelect->isChecked(), bool(flags & Rows));
        QCOMPARE(form->cbPortable->isChecked(), bool(flags & Port));
        // PortableAtOpen holds the portable state the dialog started with; later tests show that
        // OK does not change it.
        QCOMPARE(form->PortableAtOpen(), bool(flags & Port));
        // Creation changes nothing and writes nothing.
        QCOMPARE(FlagsOf(host->unit), flags);
        // Until the user acts, the combo is not told anything, no settings or marker file exists,
        // and no message is shown.
        QVERIFY(host->comboShowNames.empty());
        QVERIFY(!FileExists(host->unit.IniFileName));
        QVERIFY(!FileExists(host->unit.PortableIniName));
        QVERIFY(dialogs->shown.empty());
    }

    void theWindowAndTheFolderTexts()
    {
        create();
        QCOMPARE(form->objectName(), QStringLiteral("OptionForm"));
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester Options"));
        // The mask strips the hint flags so that only the window type is compared.
        QCOMPARE(form->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(form->isModal());
        // With the minimum and maximum both equal to this size, the dialog cannot be resized.
        QCOMPARE(form->size(), QSize(474, 400));
        QCOMPARE(form->minimumSize(), QSize(474, 400));
        QCOMPARE(form->maximumSize(), QSize(474, 400));
        const QString tmp = folder->dir.path();
        // Both labels show the folders exactly as the host gave them, trailing slash included.
        QCOMPARE(form->Label1->text(), QStringLiteral("Config Directory: ") + tmp + QStringLiteral("/cfg/"));
        QCOMPARE(form->Label2->text(), QStringLiteral("Program Directory: ") + tmp + QStringLiteral("/prog/"));
        QCOMPARE(form->cbShowCNames->text(), QStringLiteral("Show Color Names in Color Combobox"));
        QCOMPARE(form->cbCopyColor2Cl->text(), QStringLiteral("Copy Color automatically to Clipboard"));
        QCOMPARE(form->cbEsc2Tray->text(), QStringLiteral("Escape button, program to System Tray"));
        QCOMPARE(form->cbRowSelect->text(), QStringLiteral("Row select in Listview CLE"));
        QCOMPARE(form->cbPortable->text(), QStringLiteral("Portable"));
        QCOMPARE(form->btnOpenConfigDir->text(), QStringLiteral("Open Config Directory"));
        QCOMPARE(form->btnOpenProgramDir->text(), QStringLiteral("Open Program Directory"));
        QCOMPARE(form->btnOK->text(), QStringLiteral("OK"));
        QCOMPARE(form->BitBtn2->text(), QStringLiteral("Cancel"));
        QVERIFY(!form->btnOK->icon().isNull());
        QVERIFY(!form->BitBtn2->icon().isNull());
        QVERIFY(!form->btnOpenConfigDir->icon().isNull());
        QVERIFY(!form->btnOpenProgramDir->icon().isNull());
    }

    // Positions are read after layOut, so they come from the real layout and not from
    // creation-time defaults.
    void theControlsSitAtTheirPlaces()
    {
        create();
        layOut();
        // Maps each widget's origin into form coordinates, so widgets nested in frames or Panel1
        // are checked on the same axes: a widget at (8,16) inside a child at (16,16) maps to
        // (24,32).
        const auto at = [this](QWidget* widget) { return QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size()); };
        QCOMPARE(at(form->cyBevel1), QRect(16, 16, 440, 144));
        QCOMPARE(at(form->Bevel1), QRect(16, 184, 440, 143));
        QCOMPARE(form->cyBevel1->frameStyle(), int(QFrame::Panel | QFrame::Sunken));
        QCOMPARE(form->Bevel1->frameStyle(), int(QFrame::Panel | QFrame::Sunken));
        QCOMPARE(at(form->cbShowCNames).topLeft(), QPoint(24, 32));
        QCOMPARE(at(form->cbCopyColor2Cl).topLeft(), QPoint(24, 64));
        QCOMPARE(at(form->cbEsc2Tray).topLeft(), QPoint(24, 96));
        QCOMPARE(at(form->cbRowSelect).topLeft(), QPoint(24, 128));
        QCOMPARE(at(form->cbPortable).topLeft(), QPoint(24, 192));
        QCOMPARE(at(form->Label1).topLeft(), QPoint(40, 225));
        QCOMPARE(at(form->Label2).topLeft(), QPoint(40, 249));
        QCOMPARE(at(form->btnOpenConfigDir), QRect(40, 281, 192, 30));
        QCOMPARE(at(form->btnOpenProgramDir), QRect(240, 281, 192, 30));
        // The panel runs the full width along the bottom: 350 + 50 = 400, the dialog's height.
        QCOMPARE(at(form->Panel1), QRect(0, 350, 474, 50));
        QCOMPARE(form->Panel1->frameStyle(), int(QFrame::Box | QFrame::Plain));
        QCOMPARE(form->btnOK->parentWidget(), static_cast<QWidget*>(form->Panel1));
        QCOMPARE(form->BitBtn2->parentWidget(), static_cast<QWidget*>(form->Panel1));
        // Only the order of OK and Cancel is fixed: OK's right edge lies left of Cancel's left
        // edge.
        QVERIFY(form->btnOK->geometry().right() < form->BitBtn2->x());
    }

    void aFirstRunOpensAtTenTen()
    {
        create();
        QCOMPARE(form->pos(), QPoint(10, 10));
    }

    void aStoredPositionReopensThere()
    {
        // The section and key names differ in case from those the dialog writes ("SetWindow",
        // "Top", "Left" later on), so the expected (140,120) shows that they are matched
        // regardless of case.
        WriteBytes(host->unit.IniFileName, "[setwindow]\r\nLEFT=140\r\ntop=120\r\n");
        create();
        QCOMPARE(form->pos(), QPoint(140, 120));
    }

    // ------------------------------------------------------------ OK

    void okTakesEveryFlagOver_data()
    {
        FlagRows();
    }

    void okTakesEveryFlagOver()
    {
        QFETCH(int, flags);
        // Starts from the exact complement of the row so that every box changes. For "only Names"
        // (2), before is 29 and the boxes are set to 2.
        const int before = AllFlags & ~flags;
        SetFlags(host->unit, before);
        create();
        setBoxes(flags);
        form->btnOK->click();
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(host->unit.lAuto, bool(flags & Auto));
        QCOMPARE(host->unit.ShowColorNames, bool(flags & Names));
        QCOMPARE(host->unit.lEscapeButton, bool(flags & Escape));
        QCOMPARE(host->unit.RowSelect, bool(flags & Rows));
        QCOMPARE(host->unit.Portable, bool(flags & Port));
        // The combo is told exactly once, with the accepted ShowColorNames value.
        QCOMPARE(host->comboShowNames, std::vector<bool>{bool(flags & Names)});
        // Still the start state, not the accepted one.
        QCOMPARE(form->PortableAtOpen(), bool(before & Port));
        QVERIFY(dialogs->shown.empty());
    }

    // Each row gives the marker's bytes before (null means no file), the box state, and the exact
    // bytes after. An existing file keeps its section and key spelling, a new file gets
    // "[options]" and "portable", and bare \n line ends come back as \r\n.
    void okRecordsThePortableFlag_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no marker, on") << QByteArray() << true << QByteArray("[options]\r\nportable=1\r\n");
        QTest::newRow("no marker, off") << QByteArray() << false << QByteArray("[options]\r\nportable=0\r\n");
        QTest::newRow("marker, on") << QByteArray("[Options]\r\nPortable=0\r\n") << true
                                    << QByteArray("[Options]\r\nPortable=1\r\n");
        QTest::newRow("marker, off") << QByteArray("[options]\nportable=1\n") << false
                                     << QByteArray("[options]\r\nportable=0\r\n");
    }

    void okRecordsThePortableFlag()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, portable);
        QFETCH(QByteArray, after);
        // A default QByteArray is null, which tells "no file" apart from an empty file.
        if (!before.isNull())
            WriteBytes(host->unit.PortableIniName, before.toStdString());
        // The unit starts at the opposite value, so checking the box is a real change.
        host->unit.Portable = !portable;
        create();
        form->cbPortable->setChecked(portable);
        form->btnOK->click();
        QCOMPARE(QByteArray::fromStdString(ReadBytes(host->unit.PortableIniName)), after);
        QVERIFY(dialogs->shown.empty());
    }

    // The marker's parent path is a regular file, so creating hh_portable.ini under it fails.
    void aMarkerThatCannotBeWrittenIsReported()
    {
        // A "folder" that is a regular file takes no file, not even for root.
        const std::string notAFolder = folder->withFile("x", "plain");
        host->unit.PortableIniName = notAFolder + "/hh_portable.ini";
        // Starts with Names|Port (18) and accepts Auto|Escape|Rows (13), which changes all five
        // flags.
        SetFlags(host->unit, Names | Port);
        create();
        setBoxes(Auto | Escape | Rows);
        form->btnOK->click();
        QCOMPARE(onlyErrorBox(), QStringLiteral("You do not have write permission for this folder"));
        // Even when writing fails, every flag, Portable included, is taken over, the combo is told
        // false, and the dialog is still accepted.
        QCOMPARE(FlagsOf(host->unit), int(Auto | Escape | Rows));
        QCOMPARE(host->comboShowNames, std::vector<bool>{false});
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QVERIFY(form->PortableAtOpen());
        // The file that blocks the path keeps its bytes unchanged.
        QCOMPARE(ReadBytes(notAFolder), std::string("x"));
    }

    // ------------------------------------------------------------ Cancel

    void cancelChangesNothing_data() { FlagRows(); }

    void cancelChangesNothing()
    {
        QFETCH(int, flags);
        SetFlags(host->unit, flags);
        create();
        // Flips every box, including Portable, before cancelling.
        setBoxes(AllFlags & ~flags);  // the portable box toggled too
        QCOMPARE(boxFlags(), AllFlags & ~flags);
        form->BitBtn2->click();
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QCOMPARE(FlagsOf(host->unit), flags);
        QVERIFY(host->comboShowNames.empty());
        QVERIFY(!FileExists(host->unit.PortableIniName));
        // The program folder must hold no file at all, hidden ones included, so no marker under
        // any name is left behind.
        QCOMPARE(QDir(QString::fromStdString(programDir())).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(dialogs->shown.empty());
    }

    // ------------------------------------------------------------ position

    void thePositionIsWrittenOnClose_data()
    {
        // Four ways to close the dialog; the result column is what QDialog::result() must report
        // for each.
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << QStringLiteral("ok") << int(QDialog::Accepted);
        QTest::newRow("Cancel") << QStringLiteral("cancel") << int(QDialog::Rejected);
        QTest::newRow("Esc") << QStringLiteral("esc") << int(QDialog::Rejected);
        QTest::newRow("window closed") << QStringLiteral("close") << int(QDialog::Rejected);
    }

    void thePositionIsWrittenOnClose()
    {
        QFETCH(QString, way);
        QFETCH(int, result);
        // Other sections and keys surround SetWindow, so the check below shows that only Top and
        // Left are rewritten, in place, and every other line and its order are kept.
        WriteBytes(host->unit.IniFileName, "[Options]\r\nlAuto=1\r\n[SetWindow]\r\nTop=5\r\nLeft=6\r\n[Files]\r\nFI=1\r\n");
        create();
        // Left is x and Top is y, so Top=5 and Left=6 give (6,5).
        QCOMPARE(form->pos(), QPoint(6, 5));
        layOut();
        // The move happens after layOut, so each closing path acts on a shown window at a known
        // place.
        form->move(33, 44);
        if (way == QLatin1String("ok"))
            form->btnOK->click();
        else if (way == QLatin1String("cancel"))
            form->BitBtn2->click();
        else if (way == QLatin1String("esc"))
            QTest::keyClick(form.get(), Qt::Key_Escape);
        else
            form->close();
        QVERIFY(form->isHidden());
        QCOMPARE(form->result(), result);
        QCOMPARE(ReadBytes(host->unit.IniFileName),
                 std::string("[Options]\r\nlAuto=1\r\n[SetWindow]\r\nTop=44\r\nLeft=33\r\n[Files]\r\nFI=1\r\n"));
        // ... and the next dialog opens there.
        form.reset();
        create();
        QCOMPARE(form->pos(), QPoint(33, 44));
    }

    void aPositionOffTheScreensGivesWayToTheDefault_data()
    {
        // Rows of stored key lines, the position expected from them, and the key lines expected on
        // disk afterwards.
        AddDialogPlacementRows();
    }

    void aPositionOffTheScreensGivesWayToTheDefault()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QPoint, expected);
        QFETCH(QByteArray, written);
        // The section header is added to both stored and written bytes, so the rows hold only key
        // lines.
        WriteBytes(host->unit.IniFileName, "[SetWindow]\r\n" + stored.toStdString());
        create();
        QCOMPARE(form->pos(), expected);
        // Called directly, so the write happens without a real change of activation.
        form->FormDeactivate();
        QCOMPARE(ReadBytes(host->unit.IniFileName), "[SetWindow]\r\n" + written.toStdString());
    }

    void aDeactivationWritesThePosition()
    {
        create();
        // A negative x and a large y are written exactly as they are; Top comes before Left.
        form->move(-7, 1234);
        form->FormDeactivate();
        QCOMPARE(ReadBytes(host->unit.IniFileName), std::string("[SetWindow]\r\nTop=1234\r\nLeft=-7\r\n"));
        // Deactivation alone writes no flag.
        QVERIFY(!FileExists(host->unit.PortableIniName));
    }

    // The real path: show and activate the dialog, move it, then activate another window. The
    // position write follows the deactivation without any direct call.
    void losingActivationWritesThePosition()
    {
        create();
        // Shown for real on the offscreen platform, whose windows take the
        // activation.
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->move(21, 12);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Polls until the write appears, because deactivation arrives later through the event
        // loop.
        QTRY_COMPARE(ReadBytes(host->unit.IniFileName), std::string("[SetWindow]\r\nTop=12\r\nLeft=21\r\n"));
        // Losing activation does not hide the dialog.
        QVERIFY(form->isVisible());
    }

    // ------------------------------------------------------------ folders

    void theFolderButtonsHandOverTheirFolders()
    {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        create();
        form->btnOpenConfigDir->click();
        form->btnOpenProgramDir->click();
        // Unregistered before any check, so a failing comparison cannot leave the handler pointing
        // at the recorder after it is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        const QString tmp = folder->dir.path();
        QCOMPARE(recorder.opened.size(), 2);
        // Each button hands over its folder as a local file URL with the trailing slash, config
        // first and program second, in click order.
        QCOMPARE(recorder.opened[0].toLocalFile(), tmp + QStringLiteral("/cfg/"));
        QCOMPARE(recorder.opened[1].toLocalFile(), tmp + QStringLiteral("/prog/"));
        // Nothing is reported, and the dialog stays open.
        QVERIFY(dialogs->shown.empty());
        // A result of 0 is neither Accepted nor Rejected: the dialog was never closed.
        QCOMPARE(form->result(), 0);
    }

    void aFolderTheDesktopRefusesIsNotReported()
    {
        // A handler that cannot be called: the desktop refuses the request.
        UrlRecorder recorder;
        // The named slot does not exist, so the handler cannot be invoked.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "noSuchSlot");
        // The config folder also does not exist; neither case brings up a message.
        host->unit.ConfigDir = folder->dir.path().toStdString() + "/missing/";
        create();
        form->btnOpenConfigDir->click();
        form->btnOpenProgramDir->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(recorder.opened.isEmpty());
        QVERIFY(dialogs->shown.empty());
    }

    // ------------------------------------------------------- accessibility

    void everyControlIsNamedAndNothingIsClipped_data()
    {
        QTest::addColumn<QString>("configTail");
        QTest::newRow("short folder") << QStringLiteral("/cfg/");
        // Too long for the label's width, so only this row can show text cut short on screen.
        QTest::newRow("deep folder") << QStringLiteral("/a-rather-long-folder-name/with/many/levels/below/it/"
                                                       "so-that-it-cannot-fit/hueharvester/");
    }

    void everyControlIsNamedAndNothingIsClipped()
    {
        QFETCH(QString, configTail);
        host->unit.ConfigDir = (folder->dir.path() + configTail).toStdString();
        create();
        layOut();
        QCOMPARE(form->size(), QSize(474, 400));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("HueHarvester Options"));
        const ControlsCheck controls = CheckControlsNamedAndWhole(*form);
        QVERIFY2(controls.fault.isEmpty(), qPrintable(controls.fault));
        // The helper's count pins how many controls it visited, so a control that drops out of the
        // check makes this fail.
        QCOMPARE(controls.checked, 11);
        // Buttons and boxes show their whole text, not only their minimum.
        for (QWidget* whole : std::initializer_list<QWidget*>{
                 form->cbShowCNames, form->cbCopyColor2Cl, form->cbEsc2Tray, form->cbRowSelect, form->cbPortable,
                 form->btnOpenConfigDir, form->btnOpenProgramDir, form->btnOK, form->BitBtn2})
            QVERIFY2(whole->width() >= whole->sizeHint().width(), qPrintable(whole->objectName()));
        // The short folder's label shows whole too.
        if (configTail == QLatin1String("/cfg/"))
            QVERIFY(form->Label1->width() >= form->Label1->sizeHint().width());
        // Even when the deep folder is cut on screen, the accessible name and the tooltip carry
        // the full path.
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Label1)->text(QAccessible::Name),
                 QStringLiteral("Config Directory: ") + folder->dir.path() + configTail);
        QCOMPARE(form->Label1->toolTip(), folder->dir.path() + configTail);
        QCOMPARE(form->cbShowCNames->accessibleName(), QStringLiteral("Show Color Names in Color Combobox"));
        QCOMPARE(form->cbCopyColor2Cl->accessibleName(), QStringLiteral("Copy Color automatically to Clipboard"));
        QCOMPARE(form->cbEsc2Tray->accessibleName(), QStringLiteral("Escape button, program to System Tray"));
        QCOMPARE(form->cbRowSelect->accessibleName(), QStringLiteral("Row select in Listview CLE"));
        QCOMPARE(form->cbPortable->accessibleName(), QStringLiteral("Portable"));
        QCOMPARE(form->btnOpenConfigDir->accessibleName(), QStringLiteral("Open Config Directory"));
        QCOMPARE(form->btnOpenProgramDir->accessibleName(), QStringLiteral("Open Program Directory"));
        QCOMPARE(form->btnOK->accessibleName(), QStringLiteral("OK"));
        QCOMPARE(form->BitBtn2->accessibleName(), QStringLiteral("Cancel"));
    }
};

// QTEST_MAIN creates the QApplication that widgets need and runs every private slot in turn. The
// moc include supplies the Q_OBJECT code for the classes defined in this .cpp.
QTEST_MAIN(OptionFormTest)
#include "OptionFormTest.moc"
