// The main window's start-up and shut-down on real files: the configuration
// folder, the portable marker, the settings file, the built-in catalogues
// and the current list.
#include "mainwindow/main.h"

#include "ColorTestUtils.h"
#include "FileTestUtils.h"
#include "MainFormFixture.h"
#include "ScriptedDialogs.h"
#include "TestProgram.h"
#include "controls/ActiveCtrls.h"
#include "controls/rvkColorComboBoxEX.h"
#include "widgets/ColorSliders.h"
#include "widgets/ColorPreview.h"
#include "widgets/Panel.h"
#include "support/MyIniFiles.h"

#include <QFileInfo>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the file through platform::loadTextFile and returns its lines. The raw bytes, line ends
// included, are checked separately with ReadBytes. Whether the load succeeded is not checked here;
// the callers' line counts and first and last lines are what catch a missing or unreadable
// catalogue.
std::vector<std::string> Lines(const std::string& path)
{
    platform::TextDocument document;
    platform::loadTextFile(path, document);
    return document.lines;
}

// Builds the exact bytes a first run is expected to write at exit: the sections and keys in this
// order, every line ended by CR LF, and listFile as the value of kleurenlijst. The caller compares
// byte for byte, so a key written in another order, or with another line end, fails the test.
std::string DefaultSettingsText(const std::string& listFile)
{
    std::string text =
        "[Windows]\r\nTop=15\r\nLeft=15\r\n"
        "[Options]\r\nspZoom=9\r\nspWidth=150\r\nCopyAs=0\r\nlOnTop=0\r\nBigSmall=1\r\n"
        "ClientHeight=387\r\nCapButton=+\r\nImageIndex=60\r\nShowColorNames=1\r\nlAuto=1\r\n"
        "ShowTitleBar=1\r\nlEscapeButton=0\r\n"
        "[Color]\r\npNewColor=1250280\r\nColorComboBox=0\r\nkleurenlijst=" + listFile + "\r\n"
        "[StackColors]\r\n";
    // The expected values of the fifteen stack slots, in slot order.
    const int stack[] = {14599344, 15130800, 15128749, 15453831, 16436871, 16760576, 16748574, 15570276,
                         15624315, 14772545, 16711680, 13434880, 9109504, 8388608, 7346457};
    // i runs from 0 to 14 and gives the keys St1 to St15 under [StackColors]. The bound must match
    // the fifteen entries of stack.
    for (int i = 0; i < 15; ++i)
        text += "St" + std::to_string(i + 1) + "=" + std::to_string(stack[i]) + "\r\n";
    return text;
}

} // namespace

// Each test builds its own TMainForm on the fixture's program. init makes no window, so every test
// decides when start() reads the files and when close() writes them.
class StartupTest : public MainFormFixture {
    Q_OBJECT

private:
    // Constructing the window is what reads the marker, the settings and the catalogues, as the
    // checks right after each call show. Callers close() first: assigning while a form exists
    // builds the new one before the old one is destroyed and writes its settings.
    void start()
    {
        form = std::make_unique<TMainForm>(program->environment());
    }

    // Closes the window gracefully: the settings are written.
    void close()
    {
        // Resetting the pointer runs TMainForm's destructor, and leaves form null so start() may
        // follow.
        form.reset();
    }

    // configDir() is joined without a separator, so it carries its own trailing one.
    std::string settingsFile() const { return program->configDir() + "hueharvester.ini"; }

    // A fresh run has no configuration folder, so it is made first. The text is written as given,
    // which lets a test choose its line ends, its case and its bytes.
    void writeSettings(const std::string& text)
    {
        QDir().mkpath(QString::fromStdString(program->configDir()));
        WriteBytes(settingsFile(), text);
    }

private slots:
    // Every test function, and every data row, gets a fresh program with no window. start() makes
    // the window.
    void init()
    {
        startRun(Window::NotMade);
    }

    // QTest calls this after every test function, failed ones included, so each run is ended
    // before the next one starts.
    void cleanup()
    {
        endRun();
    }

    // The list editor's key is read with the main window's settings, so the
    // options dialog shows it before the editor was made.
    void theRowSelectKeyIsReadAtStart_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("rowSelect");
        QTest::newRow("off") << QByteArray("[Options]\r\nRowSelect=0\r\n") << false;
        QTest::newRow("on") << QByteArray("[Options]\r\nRowSelect=1\r\n") << true;
        QTest::newRow("missing") << QByteArray("[Options]\r\nlAuto=1\r\n") << true;
    }

    // The settings exist before start(), so the constructor reads them. The flag is checked on the
    // unit directly, without the list editor being made.
    void theRowSelectKeyIsReadAtStart()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, rowSelect);
        writeSettings(settings.toStdString());
        start();
        QCOMPARE(form->Unit().RowSelect, rowSelect);
    }

    // A run with no configuration folder: start-up writes the three catalogues, then opens the
    // last of them, the HTML list, as the current list.
    void firstStartWritesTheCataloguesAndEndsOnTheCssList()
    {
        start();
        const std::string dir = program->configDir();
        const auto colors = Lines(dir + "colors.txt");
        const auto colorsList = Lines(dir + "colorslist.txt");
        const auto html = Lines(dir + "htmlcolorlist.txt");
        QCOMPARE(colors.size(), size_t(191));
        QCOMPARE(colorsList.size(), size_t(455));
        QCOMPARE(html.size(), size_t(142));
        QCOMPARE(colors.front(), std::string("Alice Blue,240 248 255"));
        QCOMPARE(colors.back(), std::string("Violet Red Pale,219 112 147"));
        // Index 148 equals the first line: the catalogue holds Alice Blue twice.
        QCOMPARE(colors[148], std::string("Alice Blue,240 248 255"));
        QCOMPARE(html.front(), std::string("Indian Red,205 92 92"));
        QCOMPARE(html.back(), std::string("Black,0 0 0"));
        QCOMPARE(html[4], html[15]);   // Light Salmon twice
        QCOMPARE(html[49], html[91]);  // Medium Slate Blue twice
        QCOMPARE(colorsList.front(), std::string("Snow,255 250 250"));
        QCOMPARE(colorsList.back(), std::string("Light Green,144 238 144"));
        // The two spaces inside the name are kept as they are written.
        QCOMPARE(colorsList[362], std::string("Dark Orange  3,205 102 0"));
        // Plain UTF-8, every line ended by CR LF.
        const std::string bytes = ReadBytes(dir + "colors.txt");
        QVERIFY(bytes.starts_with("Alice Blue,240 248 255\r\n"));
        QVERIFY(bytes.ends_with("Violet Red Pale,219 112 147\r\n"));

        // The title is made of the program name, the list's file name and its 142 entries, and the
        // combo box starts on the first entry.
        QCOMPARE(form->Unit().ColorListFile(), dir + "htmlcolorlist.txt");
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - htmlcolorlist.txt - 142"));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 142);
        QCOMPARE(form->View().RVKColorComboBoxEX->ItemIndex(), 0);
        QCOMPARE(form->View().RVKColorComboBoxEX->toolTip(), QStringLiteral("Indian Red"));
        // Two waits of 500 were asked for during this start-up; the close below adds a third.
        QCOMPARE(program->waits, (std::vector<int>{500, 500}));
        QCOMPARE_COLOR(form->CurrentColor(), 0x1313E8);
        // The position and the size match Top, Left and ClientHeight in DefaultSettingsText.
        QCOMPARE(form->pos(), QPoint(15, 15));
        QCOMPARE(form->size(), QSize(380, 387));
        QVERIFY(dialogs->shown.empty());

        close();
        QCOMPARE(program->waits, (std::vector<int>{500, 500, 500}));
        // The whole file is compared byte for byte, with the path of the list this run ended on.
        QCOMPARE(ReadBytes(settingsFile()), DefaultSettingsText(dir + "htmlcolorlist.txt"));
        // Not portable, and no marker says otherwise: none is written.
        QVERIFY(!FileExists(program->exeDir() + "hh_portable.ini"));
    }

    void startUpNeverWritesTheClipboard()
    {
        // The clipboard holds a known text before start-up. The colour text is still filled in the
        // notation stored as CopyAs=3, but nothing may be copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("sentinel"));
        writeSettings("[Options]\r\nlAuto=1\r\nCopyAs=3\r\n");
        start();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("sentinel"));
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("232,19,19"));
    }

    // Several values are changed through the window's own controls, then read back by a second run
    // from the file the first run wrote.
    void secondStartRestoresTheState()
    {
        start();
        // chosen is read back from the form rather than built from the three values, so the check
        // does not depend on how SetColor stores a colour.
        form->View().mbColorPreview->SetColor(RGBToColor(0, 128, 255));
        const TColor chosen = form->CurrentColor();
        form->View().pStack[2]->SetColor(0x123456);
        form->View().RVKColorComboBoxEX->SetItemIndex(5);
        form->View().CopyAs->setCurrentIndex(3);
        form->View().spZoom->setValue(4);
        form->move(40, 50);
        close();

        // The second run reads the settings file written by close().
        start();
        QCOMPARE_COLOR(form->CurrentColor(), chosen);
        // Notation 3 writes the three components in decimal, separated by commas.
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("%1,%2,%3")
                                            .arg(RedOf(chosen)).arg(GreenOf(chosen)).arg(BlueOf(chosen)));
        QCOMPARE_COLOR(form->View().pStack[2]->Color(), 0x123456);
        QCOMPARE(form->Unit().ColorListFile(), program->configDir() + "htmlcolorlist.txt");
        QCOMPARE(form->View().RVKColorComboBoxEX->ItemIndex(), 5);
        // Entry 5 of the HTML list is named in the combo box's tool tip.
        QCOMPARE(form->View().RVKColorComboBoxEX->toolTip(), QStringLiteral("Crimson"));
        QCOMPARE(form->View().CopyAs->currentIndex(), 3);
        QCOMPARE(form->View().CopyAs->toolTip(), QStringLiteral("RGB"));
        QCOMPARE(form->View().spZoom->value(), 4);
        QCOMPARE(form->pos(), QPoint(40, 50));
        // Nothing was missing this time: no catalogue written, no wait.
        QCOMPARE(program->waits, (std::vector<int>{500, 500, 500}));
    }

    // Stored values are applied without being moved or clamped, as long as the window stays within
    // reach of a screen.
    void storedValuesApplyAsTheyStand()
    {
        // The offscreen platform has one screen of 800 x 600 at (0, 0).
        QCOMPARE(QGuiApplication::screens().size(), 1);
        // The window is 380 wide, so Left=-370 leaves its rightmost 10 pixels on the 800 x 600
        // screen, and Top=590 leaves its top 10 rows. That is enough for the stored position to be
        // kept.
        writeSettings("[Windows]\r\nTop=590\r\nLeft=-370\r\n[Options]\r\nCopyAs=12\r\nspWidth=70\r\n"
                      "[Color]\r\npNewColor=255\r\n");
        start();
        QCOMPARE(form->pos(), QPoint(-370, 590));  // a corner of the title bar is on the screen
        // CopyAs=12 is not a valid index, so the box falls back to 0, and the colour text follows
        // notation 0.
        QCOMPARE(form->View().CopyAs->currentIndex(), 0); // outside the ten notations
        QCOMPARE(form->View().spWidth->value(), 70);
        QCOMPARE_COLOR(form->CurrentColor(), 0x0000FF);
        QCOMPARE(form->View().EdColor->text(), QStringLiteral("#FF0000"));
    }

    // Off every screen the window would be out of reach: it starts at the
    // default position, and the exit stores that one.
    void aPositionOffEveryScreenFallsBackToTheDefault()
    {
        // 40000 lies far outside the single 800 x 600 screen.
        writeSettings("[Windows]\r\nTop=40000\r\nLeft=40000\r\n");
        start();
        QCOMPARE(form->pos(), QPoint(15, 15));
        close();
        // The values are read back from the file written at close, not from the window.
        const TIniFile ini(settingsFile());
        QCOMPARE(ini.ReadString("Windows", "Top", ""), std::string("15"));
        QCOMPARE(ini.ReadString("Windows", "Left", ""), std::string("15"));
    }

    // A stored list whose path is not UTF-8 (here Latin-1) is found by the
    // same bytes the open reads, opened, and written back unchanged at exit.
    void aStoredListPathThatIsNotUtf8IsKeptByteForByte()
    {
        start();
        close(); // the catalogues exist from here on
        // The folder name and the file name both hold bytes that are not valid UTF-8.
        const std::string folder = program->root.path().toStdString() + "/Farben \xE4lter";
        const std::string list = folder + "/caf\xE9 \xFF.txt";
        // QTemporaryDir cannot remove names that are not UTF-8 (it goes through QString).
        const std::unique_ptr<void, std::function<void(void*)>> removeRawNames(this, [&](void*) {
            ::unlink(list.c_str());
            ::rmdir(folder.c_str());
        });
        // The folder is made after the remover above is set up, so both names are removed even if
        // a check below returns early.
        QCOMPARE(::mkdir(folder.c_str(), 0755), 0);
        WriteBytes(list, "Snow,255 250 250\r\nRed,255 0 0\r\n");
        // The stored list path is swapped in the file the first run wrote. The key is looked up
        // first, since std::string::replace throws when given npos as a position.
        std::string settings = ReadBytes(settingsFile());
        const std::string key = "kleurenlijst=" + program->configDir() + "htmlcolorlist.txt\r\n";
        QVERIFY(settings.find(key) != std::string::npos);
        settings.replace(settings.find(key), key.size(), "kleurenlijst=" + list + "\r\n");
        WriteBytes(settingsFile(), settings);

        start();
        QCOMPARE(form->Unit().ColorListFile(), list);
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 2);
        // The title shows each byte that is not UTF-8 as U+FFFD, while ColorListFile keeps the raw
        // bytes.
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - caf\uFFFD \uFFFD.txt - 2"));
        QVERIFY(dialogs->shown.empty());
        close();
        // Written back at exit, the file is identical to the one prepared above, the raw path
        // included.
        QCOMPARE(ReadBytes(settingsFile()), settings);
        QCOMPARE(ReadBytes(list), std::string("Snow,255 250 250\r\nRed,255 0 0\r\n"));
    }

    // Index 4 lies within the fallback catalogue's 191 entries and is kept; 9999 lies beyond it
    // and becomes 0.
    void aMissingStoredListFallsBackToTheFirstCatalogue_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("within the list") << 4 << 4;
        QTest::newRow("beyond the list") << 9999 << 0;
    }

    void aMissingStoredListFallsBackToTheFirstCatalogue()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        // gone.txt is never written, so the stored list cannot be opened at start-up.
        writeSettings("[Color]\r\nkleurenlijst=" + program->configDir() + "gone.txt\r\nColorComboBox="
                      + std::to_string(stored) + "\r\n");
        start();
        QCOMPARE(form->Unit().ColorListFile(), program->configDir() + "colors.txt");
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 - colors.txt - 191"));
        QCOMPARE(form->View().RVKColorComboBoxEX->ItemIndex(), expected);
        // Falling back is silent: no message is shown.
        QVERIFY(dialogs->shown.empty());
    }

    // A stored list on a drive that is not mounted: the settings go on
    // naming it, at its position, until the user opens another list.
    void aMissingStoredListStaysInTheSettings()
    {
        // A path the test expects to be absent on the machine that runs it.
        const std::string gone = "/media/hh-not-mounted/lists/mine.txt";
        writeSettings("[Color]\r\nkleurenlijst=" + gone + "\r\nColorComboBox=4\r\n");
        start();
        QCOMPARE(form->Unit().ColorListFile(), program->configDir() + "colors.txt");
        // The selection moves while the fallback catalogue is open; the settings below still hold
        // the stored index 4, not 9.
        form->View().RVKColorComboBoxEX->SetItemIndex(9);
        close();
        {
            // The braces end this TIniFile before the next run; a second one of the same name is
            // declared below.
            const TIniFile ini(settingsFile());
            QCOMPARE(ini.ReadString("Color", "kleurenlijst", ""), gone);
            QCOMPARE(ini.ReadString("Color", "ColorComboBox", ""), std::string("4"));
        }

        start();
        const std::string other = program->root.filePath("other.txt").toStdString();
        WriteBytes(other, "Blue,0 0 255\r\nRed,255 0 0\r\n");
        // The scripted file dialog answers the next open dialog with this path.
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(other), 1});
        // Opening a list replaces the stored one, so from now on both keys follow the current
        // list.
        form->btnOpenColorListClick();
        form->View().RVKColorComboBoxEX->SetItemIndex(1);
        close();
        const TIniFile ini(settingsFile());
        QCOMPARE(ini.ReadString("Color", "kleurenlijst", ""), other);
        QCOMPARE(ini.ReadString("Color", "ColorComboBox", ""), std::string("1"));
    }

    // A list whose file name holds a line break opens, but its path is
    // never written into the settings: the line would split in two.
    void aListFileNameWithALineBreakNeverReachesTheSettings()
    {
        start();
        close(); // the catalogues exist from here on
        // The file name holds a line feed.
        const std::string list = program->root.filePath("two\nlines.txt").toStdString();
        WriteBytes(list, "Snow,255 250 250\r\n");
        start();
        dialogs->fileAnswers.push_back(platform::FileDialogAnswer{QString::fromStdString(list), 1});
        form->btnOpenColorListClick();
        QCOMPARE(form->Unit().ColorListFile(), list);
        close();
        QCOMPARE(dialogs->messages(),
                 QStringList{QStringLiteral("The settings could not be saved.\nCannot save \"kleurenlijst\" in \"")
                             + QString::fromStdString(settingsFile())
                             + QStringLiteral("\": its value holds a line break or another control character.")});
        const std::string after = ReadBytes(settingsFile());
        QVERIFY(after.find("lines.txt") == std::string::npos);
        // The rest of the settings is still written, and kleurenlijst keeps the value the first
        // run wrote.
        QVERIFY(after.find("kleurenlijst=" + program->configDir() + "htmlcolorlist.txt\r\n") != std::string::npos);
        dialogs->clear();
        start();
        // The next run opens the list the settings still name.
        QCOMPARE(form->Unit().ColorListFile(), program->configDir() + "htmlcolorlist.txt");
    }

    // Two instances with one settings folder: each exit writes what its run
    // changed into the file as it stands, so neither loses the other's.
    void twoInstancesKeepEachOthersSettings()
    {
        start();
        close(); // a settings file with every key
        // Both windows read the same settings file when they are made, before either of them has
        // written anything.
        auto first = std::make_unique<TMainForm>(program->environment());
        auto second = std::make_unique<TMainForm>(program->environment());
        first->View().pStack[2]->SetColor(0x123456);
        second->View().spZoom->setValue(4);
        second->View().pStack[7]->SetColor(0x654321);
        first.reset();
        // The second exit comes after the first has written slot 2, and that slot must still hold
        // 0x123456 at the next start.
        second.reset();

        start();
        QCOMPARE_COLOR(form->View().pStack[2]->Color(), 0x123456);
        QCOMPARE_COLOR(form->View().pStack[7]->Color(), 0x654321);
        QCOMPARE(form->View().spZoom->value(), 4);
        QVERIFY(dialogs->shown.empty());
    }

    // The placeholders are filled in later: %1 with the settings file, %2 with its folder.
    void settingsThatCannotBeSavedAreToldOnce_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << QStringLiteral("read-only folder")
                                          << QStringLiteral("Cannot save \"%1\": the folder \"%2\" cannot be written "
                                                             "(permission denied).");
        QTest::newRow("NUL bytes") << QStringLiteral("NUL bytes")
                                   << QStringLiteral("Cannot read \"%1\": it is not a text file (it holds NUL "
                                                     "bytes). The settings are not saved over it.");
    }

    void settingsThatCannotBeSavedAreToldOnce()
    {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        start();
        close(); // the catalogues and the settings exist from here on
        // The length is given so the string keeps its NUL bytes: 20 written characters, one of
        // them NUL, plus the literal's own terminating NUL.
        const std::string nul = std::string("[Windows]\r\nTop=15\0\r\n", 21);
        if (what == QStringLiteral("NUL bytes"))
            WriteBytes(settingsFile(), nul);
        // The bytes on disk before the failing run; the file must still hold exactly these
        // afterwards.
        const std::string before = ReadBytes(settingsFile());
        start();
        // The folder is made read-only after start-up, so only the save at exit fails.
        if (what == QStringLiteral("read-only folder"))
            QCOMPARE(::chmod(program->configDir().c_str(), 0555), 0);
        form->View().pStack[0]->SetColor(0x112233);
        form->View().spZoom->setValue(3);
        close();
        ::chmod(program->configDir().c_str(), 0755);
        const QString file = QString::fromStdString(settingsFile());
        // reason is changed in place: %1 becomes the settings file and %2 its folder.
        QCOMPARE(dialogs->messages(), QStringList{QStringLiteral("The settings could not be saved.\n")
                                                  + reason.replace(QStringLiteral("%1"), file)
                                                        .replace(QStringLiteral("%2"), QFileInfo(file).path())});
        // The first shown message is the single one counted above, shown with a warning icon.
        QCOMPARE(dialogs->shown.front().icon, platform::MsgIcon::Warning);
        QCOMPARE(ReadBytes(settingsFile()), before);
    }

    void aForeignStoredListIsRefused()
    {
        start();
        close(); // the catalogues exist from here on
        const std::string foreign = program->root.filePath("notes.txt").toStdString();
        WriteBytes(foreign, "Dear diary\r\ntoday I\r\n");
        // The foreign file is named in the settings directly, without the window being involved.
        TIniFile(settingsFile()).WriteString("Color", "kleurenlijst", foreign);

        start();
        QCOMPARE(dialogs->messages(),
                 QStringList{QStringLiteral("Cannot open this file because it is not a Color List file.")});
        // "[none]" stands for no open list, and the title then carries the program name only.
        QCOMPARE(form->Unit().ColorListFile(), std::string("[none]"));
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4"));
        QCOMPARE(form->View().RVKColorComboBoxEX->count(), 0);
        QCOMPARE(form->View().RVKColorComboBoxEX->ColorList().size(), size_t(456)); // the design-time lines
        // With no list open, adding and deleting do nothing.
        form->SaveCurrentColor2List();
        form->DeleteColorfromList();
        // Only the refusal at start-up was shown.
        QCOMPARE(dialogs->shown.size(), size_t(1));
    }

    void portableModeKeepsEverythingBesideTheExecutable()
    {
        // The marker is in place before start-up, so the first run is already portable.
        WriteBytes(program->exeDir() + "hh_portable.ini", "[options]\r\nportable=1\r\n");
        start();
        QCOMPARE(form->Unit().IniFileName, program->exeDir() + "hueharvester.ini");
        QCOMPARE(form->Unit().ConfigDir, program->exeDir());
        QCOMPARE(form->Unit().ProgramDir, program->exeDir());
        // In portable mode the title carries " p" after the version.
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4 p - htmlcolorlist.txt - 142"));
        QVERIFY(QFile::exists(QString::fromStdString(program->exeDir() + "colors.txt")));
        close();
        QVERIFY(QFile::exists(QString::fromStdString(program->exeDir() + "hueharvester.ini")));
        // The configuration folder is never created.
        QVERIFY(!QFile::exists(QString::fromStdString(program->configDir())));
        // Neither start-up nor exit changes the marker's bytes.
        QCOMPARE(ReadBytes(program->exeDir() + "hh_portable.ini"), std::string("[options]\r\nportable=1\r\n"));
    }

    void theSettingsFileIsNamedAfterTheExecutable()
    {
        // A copy of the environment, with only the executable's name changed.
        TStartEnvironment environment = program->environment();
        environment.ExecutableFile = program->exeDir() + "picker.bin";
        form = std::make_unique<TMainForm>(environment);
        // The settings file and its folder under configHome are both named after the executable
        // without its suffix.
        QCOMPARE(form->Unit().IniFileName, program->configHome() + "/picker/picker.ini");
    }

    void anUnwritableCatalogueIsReportedAndStartUpGoesOn()
    {
        // The configuration home is a file: no folder, no catalogue can be made.
        WriteBytes(program->configHome(), "not a folder");
        start();
        const QStringList messages = dialogs->messages();
        // Three messages: the first names colors.txt, the third htmlcolorlist.txt.
        QCOMPARE(messages.size(), 3);
        QVERIFY(messages[0].contains(QStringLiteral("colors.txt")));
        QVERIFY(messages[2].contains(QStringLiteral("htmlcolorlist.txt")));
        QCOMPARE(form->Unit().ColorListFile(), std::string("[none]"));
        QCOMPARE(form->windowTitle(), QStringLiteral("HueHarvester 3.4"));
        // With no list open, the colour is the same as after a normal first start.
        QCOMPARE_COLOR(form->CurrentColor(), 0x1313E8);
        close(); // the settings cannot be saved either, and the user is told
        // Exit adds one more message, the fourth.
        QCOMPARE(dialogs->messages().size(), 4);
        QCOMPARE(dialogs->messages().back(),
                 QStringLiteral("The settings could not be saved.\nCannot save \"")
                     + QString::fromStdString(program->configDir()) + QStringLiteral("hueharvester.ini\": a part of the path is not a folder."));
    }

    void aPortableMarkerThatCannotBeWrittenSaysErrorAndStartUpGoesOn()
    {
        // A portable copy in a folder that cannot be written.
        WriteBytes(program->exeDir() + "hh_portable.ini", "[options]\r\nportable=1\r\n");
        // Write permission is taken from the executable's folder before start-up, so the portable
        // marker cannot be written.
        QCOMPARE(::chmod(program->exeDir().c_str(), 0555), 0);
        start();
        const QStringList messages = dialogs->messages();
        ::chmod(program->exeDir().c_str(), 0755);
        // The permission was given back right after start-up, so the folder can be cleaned up even
        // if a check below fails.
        QVERIFY(!messages.isEmpty());
        // The marker's failure shows a bare "ERROR" with no caption, no icon and a single OK
        // button, and only once.
        QCOMPARE(messages.front(), QStringLiteral("ERROR"));
        QCOMPARE(dialogs->shown.front().caption, QString());
        QCOMPARE(dialogs->shown.front().icon, platform::MsgIcon::None);
        QCOMPARE(dialogs->shown.front().buttons, platform::MsgButtons::Ok);
        QCOMPARE(messages.count(QStringLiteral("ERROR")), 1);
        // The portable paths stay; the catalogues that cannot be written
        // beside the executable say so on their own.
        QCOMPARE(form->Unit().IniFileName, program->exeDir() + "hueharvester.ini");
        QVERIFY(form->windowTitle().startsWith(QStringLiteral("HueHarvester 3.4 p")));
    }

    void aMarkerThatCannotBeWrittenEndsTheRunQuietly()
    {
        TStartEnvironment environment = program->environment();
        environment.ExecutableFile = program->root.filePath("missing-folder/hueharvester").toStdString();
        // The executable lies in a folder that does not exist.
        form = std::make_unique<TMainForm>(environment);
        close();
        // No marker is written and no dialog is shown.
        QVERIFY(!QFile::exists(program->root.filePath("missing-folder/hh_portable.ini")));
        QVERIFY(dialogs->shown.empty());
    }

    // Last, since it runs the application's own loop to its end.
    void closingTheWindowEndsTheRun()
    {
        start();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The close runs from inside the loop that exec starts.
        QTimer::singleShot(0, form.get(), [this] { QVERIFY(form->close()); }); // closing always succeeds
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });    // a window that would not close
        // Closing the only shown window ends the loop with 0; the timer above would end it with 1.
        QCOMPARE(QApplication::exec(), 0);
        // The loop ended with the window closed but not destroyed, so the settings are not written
        // yet.
        QVERIFY(!QFile::exists(QString::fromStdString(settingsFile())));
        close(); // the program frees the window once its loop has ended
        QVERIFY(QFile::exists(QString::fromStdString(settingsFile())));
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
