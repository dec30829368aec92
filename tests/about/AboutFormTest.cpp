// The about box on the offscreen platform: its window, the texts and styles
// of its title and description, the four links handed to the desktop (a
// recorder stands in for the browser and the mail program, so nothing opens
// for real), a refused link, and the names and sizes of every control.
#include "about/aboutunit.h"

#include "LayoutChecks.h"
#include "ScriptedDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>

#include <memory>

namespace {

// The same list is used to route schemes to the recorder in init(), to remove them in cleanup(),
// and to redirect them in the refused-link test.
const char* const Schemes[] = {"file", "http", "https", "mailto"};

// The expected plain text of the description box: three blocks joined by line breaks. Each of the
// first two ends with a blank before its break.
const QString Description = QStringLiteral(
    "HueHarvester is a small but powerful desktop program to extract colors from your screen with its built-in "
    "magnifying glass or color picker. \n"
    "It can copy colors as Hex, Decimal, RGB or HSV values and save colors to a stack for later use. \n"
    "You can create your own color lists and remove duplicate colors.");

// The style of the character at index in the box's plain text.
QTextCharFormat FormatAt(const QTextBrowser* memo, int index)
{
    // Document positions count the same characters as toPlainText(), one per block separator. This
    // is what lets indexes found in the plain text address characters here.
    QTextCursor cursor(memo->document());
    // A cursor's format is that of the character before it.
    cursor.setPosition(index + 1);
    return cursor.charFormat();
}

} // namespace

// QDesktopServices invokes open() by name with the URL, so the slot's name and signature must stay
// as they are.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened.append(url.toString()); }
};

class AboutFormTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt by init() and dropped by cleanup() around every test function.
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<UrlRecorder> recorder;
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<TAboutForm> form;

    // Each call deletes the previous form and makes a new one. With a parent, the form is still
    // expected to be a window.
    void create(QWidget* parent = nullptr) { form = std::make_unique<TAboutForm>(parent); }

    void layOut()
    {
        // Shown as a window is, without a screen to expose it on: the
        // layouts take their sizes.
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->show();
        // Pending show and layout events are handled here, so sizes and positions are final before
        // the checks.
        QApplication::processEvents();
        QVERIFY(form->isVisible());
    }

    // Searches all descendants by object name and returns null when none matches, which the link
    // test verifies.
    QPushButton* button(const QString& name) const { return form->findChild<QPushButton*>(name); }

private slots:
    void init()
    {
        // The dialog recorder's shown list is what several tests expect to stay empty.
        dialogs = std::make_unique<ScriptedDialogs>();
        recorder = std::make_unique<UrlRecorder>();
        // Every scheme is routed to the recorder, so clicked links are recorded instead of opened.
        for (const char* scheme : Schemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), recorder.get(), "open");
    }

    void cleanup()
    {
        // The form goes before mainWindow. mainWindow may be its parent, and deleting the parent
        // first would delete the form under the unique_ptr.
        form.reset();
        mainWindow.reset();
        // Handlers are removed before the recorder is deleted, so no handler refers to a destroyed
        // object between tests.
        for (const char* scheme : Schemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        recorder.reset();
        dialogs.reset();
    }

    // ------------------------------------------------------------ window

    void theWindowIsAFixedModalToolWindowInTheMiddle()
    {
        create();
        QCOMPARE(form->objectName(), QStringLiteral("AboutForm"));
        QCOMPARE(form->windowTitle(), QStringLiteral("About"));
        // Only the window-type bits are compared, so additional hint flags do not affect the
        // result.
        QCOMPARE(form->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(form->isModal());
        QCOMPARE(form->size(), QSize(547, 422));
        QCOMPARE(form->minimumSize(), QSize(547, 422));
        // Minimum and maximum equal to the size make the window fixed.
        QCOMPARE(form->maximumSize(), QSize(547, 422));
        // The offscreen screen is 800 x 800, all of it free.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
        // The form is centred on the free 800 × 800 area: (800 - 547) / 2 = 126.5, which appears
        // as 127, and (800 - 422) / 2 = 189. The position must survive showing.
        QCOMPARE(form->pos(), QPoint(127, 189));
        layOut();
        QCOMPARE(form->size(), QSize(547, 422));
        QCOMPARE(form->pos(), QPoint(127, 189));
        QCOMPARE(form->Panel1->height(), 50);
        // bottom() is y + height - 1, so 421 is the form's last row (422 - 1). The page control
        // fills the 372 rows above the 50-pixel panel.
        QCOMPARE(form->Panel1->geometry().bottom(), 421);
        QCOMPARE(form->PageControl1->geometry(), QRect(0, 0, 547, 372));
        QVERIFY(dialogs->shown.empty());
    }

    void aMainWindowDoesNotMoveItOffTheMiddle()
    {
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setAttribute(Qt::WA_DontShowOnScreen);
        // The parent sits away from the screen's centre, and the form is still expected at the
        // screen-centred position.
        mainWindow->setGeometry(400, 300, 300, 200);
        mainWindow->show();
        create(mainWindow.get());
        QCOMPARE(form->pos(), QPoint(127, 189));
        layOut();
        QCOMPARE(form->pos(), QPoint(127, 189));
        QVERIFY(form->isWindow());
    }

    void okAcceptsAndCloses()
    {
        create();
        layOut();
        QCOMPARE(form->BtnOK->text(), QStringLiteral("OK"));
        QVERIFY(!form->BtnOK->icon().isNull());
        form->BtnOK->click();
        QVERIFY(form->isHidden());
        // Clicking OK hides the box and leaves Accepted as its result.
        QCOMPARE(form->result(), int(QDialog::Accepted));
    }

    void itOpensOnTheFirstTab()
    {
        create();
        QCOMPARE(form->PageControl1->count(), 2);
        QCOMPARE(form->PageControl1->tabText(0), QStringLiteral("HueHarvester"));
        QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("Software"));
        QCOMPARE(form->PageControl1->widget(0), form->TabSheet1);
        QCOMPARE(form->PageControl1->widget(1), form->TabSheet2);
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet1);
        layOut();
        form->PageControl1->setCurrentIndex(1);
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet2);
        // OK closes this box, and create() then replaces it, so the tab chosen above cannot carry
        // over.
        form->BtnOK->click();
        // The next box is a new one, and starts again on the first tab.
        create();
        layOut();
        QCOMPARE(form->PageControl1->currentIndex(), 0);
        QVERIFY(form->TabSheet1->isVisible());
        QVERIFY(!form->TabSheet2->isVisible());
    }

    // ------------------------------------------------------------- texts

    void theProductTexts()
    {
        create();
        QCOMPARE(form->BCLabel1->text(), QStringLiteral("HueHarvester 3.4"));
        QCOMPARE(form->Label2->text(), QStringLiteral("Product Name: HueHarvester"));
        QCOMPARE(form->Label4->text(), QStringLiteral("Version: 3.4"));
        QCOMPARE(form->Label2->pos(), QPoint(18, 237));
        QCOMPARE(form->Label4->pos(), QPoint(18, 255));
        // Both detail labels share the grey colour and the 15-pixel font.
        for (QLabel* label : {form->Label2, form->Label4}) {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 128, 128));
            QCOMPARE(label->font().pixelSize(), 15);
        }
        QCOMPARE(form->Label17->text(), QStringLiteral("HueHarvester is built with free software:"));
        QVERIFY(form->Label17->font().italic());
        QCOMPARE(form->Label17->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    }

    void theTitleIsBoldLightRedWithASoftShadow()
    {
        create();
        layOut();
        QLabel* title = form->BCLabel1;
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 46);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 123, 123));
        QVERIFY(!title->autoFillBackground());
        QCOMPARE(title->frameShape(), QFrame::NoFrame);
        // The shadow is a graphics effect on the label itself. Its colour, blur and offset are
        // checked exactly.
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(title->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->color(), QColor(180, 180, 180));
        QCOMPARE(shadow->blurRadius(), 5.0);
        QCOMPARE(shadow->offset(), QPointF(4, 4));
        // Across the top of the page.
        QCOMPARE(title->geometry(), QRect(0, 0, form->TabSheet1->width(), 56));
    }

    void theDescriptionsPlainText()
    {
        create();
        QTextBrowser* memo = form->RichMemo2;
        // Three blocks, one for each line of the expected text.
        QCOMPARE(memo->document()->blockCount(), 3);
        QCOMPARE(memo->toPlainText(), Description);
        QCOMPARE(memo->document()->firstBlock().text(),
                 QStringLiteral("HueHarvester is a small but powerful desktop program to extract colors from your "
                                "screen with its built-in magnifying glass or color picker. "));
        QCOMPARE(memo->document()->lastBlock().text(),
                 QStringLiteral("You can create your own color lists and remove duplicate colors."));
    }

    void theDescriptionsRuns_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("product name") << QStringLiteral("HueHarvester") << true << false;
        QTest::newRow("magnifying glass") << QStringLiteral("magnifying glass") << false << true;
        QTest::newRow("color picker") << QStringLiteral("color picker") << false << true;
        QTest::newRow("Hex") << QStringLiteral("Hex") << true << false;
        QTest::newRow("Decimal") << QStringLiteral("Decimal") << true << false;
        QTest::newRow("RGB") << QStringLiteral("RGB") << true << false;
        QTest::newRow("HSV") << QStringLiteral("HSV") << true << false;
        // The only row whose words must be both bold and italic.
        QTest::newRow("color lists") << QStringLiteral("color lists") << true << true;
        QTest::newRow("small") << QStringLiteral("small") << false << false;
        QTest::newRow("values") << QStringLiteral("values") << false << false;
        // These words end the text, so only the character before them is checked as a neighbour.
        QTest::newRow("duplicate") << QStringLiteral("duplicate colors.") << false << false;
    }

    // Every character of the words in its style, and the characters on
    // either side plain: a run neither starts early nor ends late.
    void theDescriptionsRuns()
    {
        QFETCH(QString, words);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        create();
        const QTextBrowser* memo = form->RichMemo2;
        const QString text = memo->toPlainText();
        const int start = text.indexOf(words);
        QVERIFY2(start >= 0, qPrintable(words));
        // The words must occur exactly once, so start names the single run being checked.
        QCOMPARE(text.indexOf(words, start + 1), -1);
        for (int i = start; i < start + words.size(); ++i) {
            const QTextCharFormat format = FormatAt(memo, i);
            const QString where = QStringLiteral("%1 at %2").arg(words).arg(i - start);
            QVERIFY2((format.fontWeight() == QFont::Bold) == bold, qPrintable(where));
            QVERIFY2(format.fontItalic() == italic, qPrintable(where));
            // Every character of the run carries the same dark grey foreground, whatever its
            // weight or slant.
            QVERIFY2(format.foreground().color() == QColor(71, 71, 71), qPrintable(where));
        }
        for (int neighbour : {start - 1, start + int(words.size())}) {
            // Neighbours before the start or past the end, and the line breaks between blocks, are
            // skipped. Only real characters beside the run must be plain.
            if (neighbour < 0 || neighbour >= text.size() || text.at(neighbour) == QLatin1Char('\n'))
                continue;
            const QTextCharFormat format = FormatAt(memo, neighbour);
            QVERIFY2(format.fontWeight() == QFont::Normal && !format.fontItalic(),
                     qPrintable(QStringLiteral("beside %1: '%2'").arg(words).arg(text.at(neighbour))));
        }
    }

    void theDescriptionsBox()
    {
        create();
        QTextBrowser* memo = form->RichMemo2;
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->frameShape(), QFrame::NoFrame);
        QCOMPARE(memo->geometry(), QRect(18, 70, 503, 160));
        QCOMPARE(memo->font().pointSize(), 10);
        // The box uses the system's general font family at 10 points, on the widget and in its
        // document alike.
        QCOMPARE(memo->font().family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        QCOMPARE(memo->document()->defaultFont().pointSize(), 10);
    }

    void theSoftwarePage()
    {
        create();
        QTextBrowser* memo = form->RichMemo1;
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->geometry(), QRect(18, 64, 503, 208));
        QCOMPARE(memo->document()->blockCount(), 3);
        const QString text = memo->toPlainText();
        // Each credited tool must appear with its address in parentheses. The wording and order
        // around them are not checked.
        for (const char* expected : {"Qt (https://www.qt.io/)", "The GNU Compiler Collection (https://gcc.gnu.org/)",
                                     "CMake (https://cmake.org/)"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        // A button for every tool the text names.
        QCOMPARE(form->btnIdeSite->text(), QStringLiteral("Qt Website"));
        QCOMPARE(form->btnCompilerSite->text(), QStringLiteral("GCC Website"));
        QCOMPARE(form->btnCMakeSite->text(), QStringLiteral("CMake Website"));
    }

    void theLinkButtonsPlaces()
    {
        create();
        layOut();
        QCOMPARE(form->Button1->text(), QStringLiteral("Visit Website"));
        QCOMPARE(form->Button2->text(), QStringLiteral("Contact Author"));
        QCOMPARE(form->Button1->geometry(), QRect(18, 303, 130, 30));
        QCOMPARE(form->Button2->size(), QSize(130, 30));
        QCOMPARE(form->Button2->y(), 303);
        // width minus (right + 1) is the gap from the button's last column to the page edge.
        // Button2 is kept 30 pixels from the right.
        QCOMPARE(form->TabSheet1->width() - form->Button2->geometry().right() - 1, 30);
        for (QPushButton* link : {form->Button1, form->Button2}) {
            QCOMPARE(link->palette().color(QPalette::ButtonText), QColor(72, 72, 72));
            QCOMPARE(link->font().pixelSize(), 15);
        }
        form->PageControl1->setCurrentIndex(1);
        // The second page is laid out only once it is current and events have run.
        QApplication::processEvents();
        QCOMPARE(form->btnIdeSite->geometry(), QRect(18, 306, 130, 30));
        QCOMPARE(form->btnCompilerSite->size(), QSize(161, 30));
        QCOMPARE(form->btnCompilerSite->y(), 306);
        QCOMPARE(form->TabSheet2->width() - form->btnCompilerSite->geometry().right() - 1, 30);
        // Between the two, clear of both, and reached by the tab key in that order.
        QCOMPARE(form->btnCMakeSite->geometry(), QRect(185, 306, 130, 30));
        // With btnIdeSite ending at 18 + 130 - 1 = 147, the middle button's left edge at 185
        // leaves a 38-pixel gap, more than the required 20.
        QVERIFY(form->btnCMakeSite->geometry().left() > form->btnIdeSite->geometry().right() + 20);
        QVERIFY(form->btnCMakeSite->geometry().right() + 20 < form->btnCompilerSite->geometry().left());
        // Tab order runs left to right: the first site button, the middle one, then the one at the
        // right edge.
        QCOMPARE(form->btnIdeSite->nextInFocusChain(), form->btnCMakeSite);
        QCOMPARE(form->btnCMakeSite->nextInFocusChain(), form->btnCompilerSite);
    }

    // ------------------------------------------------------------- links

    void eachLinkGoesToItsAddress_data()
    {
        // Each row pairs a button's object name with the single address its click must hand to the
        // desktop.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("Visit Website") << QStringLiteral("Button1") << QStringLiteral("https://hueharvester.org/");
        QTest::newRow("Contact Author") << QStringLiteral("Button2")
                                        << QStringLiteral("mailto:contact@hueharvester.org");
        QTest::newRow("Qt Website") << QStringLiteral("btnIdeSite") << QStringLiteral("https://www.qt.io/");
        QTest::newRow("GCC Website") << QStringLiteral("btnCompilerSite") << QStringLiteral("https://gcc.gnu.org/");
        QTest::newRow("CMake Website") << QStringLiteral("btnCMakeSite") << QStringLiteral("https://cmake.org/");
    }

    void eachLinkGoesToItsAddress()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        create();
        layOut();
        QPushButton* link = button(name);
        QVERIFY(link);
        link->click();
        // Exactly one address is recorded, as a string, and the form stays open without any
        // dialog.
        QCOMPARE(recorder->opened, QStringList{address});
        QVERIFY(form->isVisible());
        QVERIFY(dialogs->shown.empty());
    }

    void aRefusedLinkShowsNoMessage()
    {
        // The desktop refuses every address: a handler that cannot be called.
        for (const char* scheme : Schemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), recorder.get(), "noSuchSlot");
        // With every scheme pointed at a slot the recorder lacks, each link is refused. The form
        // must show no message, record nothing, stay open and remain on its first tab.
        create();
        layOut();
        for (QPushButton* link :
             {form->Button1, form->Button2, form->btnIdeSite, form->btnCompilerSite, form->btnCMakeSite})
            link->click();
        // Events run here, so any message box queued by a click would already exist when the
        // windows are searched.
        QApplication::processEvents();
        QVERIFY(recorder->opened.isEmpty());
        QVERIFY(dialogs->shown.empty());
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QMessageBox*>(window));
        QVERIFY(form->isVisible());
        QCOMPARE(form->PageControl1->currentIndex(), 0);
    }

    // ------------------------------------------------------- accessibility

    void everyControlIsNamedAndNothingIsClipped()
    {
        create();
        layOut();
        // The form itself is exposed as a dialog named by its window title.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("About"));
        int checked = 0;
        for (int page = 0; page < 2; ++page) {
            // Each page in turn is made current and laid out before the control check. The counts
            // from both passes add up.
            form->PageControl1->setCurrentIndex(page);
            QApplication::processEvents();
            const ControlsCheck controls = CheckControlsNamedAndWhole(*form);
            QVERIFY2(controls.fault.isEmpty(), qPrintable(controls.fault));
            checked += controls.checked;
            for (QTextBrowser* memo : form->findChildren<QTextBrowser*>()) {
                // Hidden boxes belong to the page not shown, so each box is checked and counted
                // once, on its own page.
                if (!memo->isVisible())
                    continue;
                const QString what = memo->objectName() + QLatin1Char(' ') + memo->metaObject()->className();
                // The whole text shows without scrolling.
                QVERIFY2(!memo->verticalScrollBar()->isVisible() && !memo->horizontalScrollBar()->isVisible(),
                         qPrintable(what));
                // The laid-out document's height must fit the visible viewport, beyond the scroll
                // bars merely being hidden.
                QVERIFY2(memo->document()->size().height() <= memo->viewport()->height(), qPrintable(what));
                ++checked;
            }
        }
        // Page one: title, two labels, two buttons, description; page two:
        // caption, three buttons, credits; OK on both.
        QCOMPARE(checked, 13);
        // Buttons and tabs are named after their captions, while the page control and both text
        // boxes carry names of their own.
        QCOMPARE(form->BtnOK->accessibleName(), QStringLiteral("OK"));
        QCOMPARE(form->Button1->accessibleName(), QStringLiteral("Visit Website"));
        QCOMPARE(form->Button2->accessibleName(), QStringLiteral("Contact Author"));
        QCOMPARE(form->btnIdeSite->accessibleName(), QStringLiteral("Qt Website"));
        QCOMPARE(form->btnCompilerSite->accessibleName(), QStringLiteral("GCC Website"));
        QCOMPARE(form->btnCMakeSite->accessibleName(), QStringLiteral("CMake Website"));
        QCOMPARE(form->TabSheet1->accessibleName(), QStringLiteral("HueHarvester"));
        QCOMPARE(form->TabSheet2->accessibleName(), QStringLiteral("Software"));
        QCOMPARE(form->PageControl1->accessibleName(), QStringLiteral("About HueHarvester"));
        QCOMPARE(form->RichMemo2->accessibleName(), QStringLiteral("Description"));
        QCOMPARE(form->RichMemo1->accessibleName(), QStringLiteral("Free software used"));
        // The title label's name is read through its accessibility interface and equals its
        // displayed text.
        QCOMPARE(QAccessible::queryAccessibleInterface(form->BCLabel1)->text(QAccessible::Name),
                 QStringLiteral("HueHarvester 3.4"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in order, with init() before and
// cleanup() after every test function.
QTEST_MAIN(AboutFormTest)
#include "AboutFormTest.moc"
