/*
 * Builds the modal about box in code: a tab widget with a product page and a software page sits
 * above a bottom panel that holds the OK button. The constructor keeps a fixed order: BuildView
 * makes and places every control, accessibility naming then sees all of them, ConnectHandlers
 * wires the buttons to the pointers BuildView filled, and FormCreate writes the texts that come
 * from the build's name and version. Controls near a page's right edge keep their distance to it
 * through RightAnchor filters, because a page learns its width only when the tab widget lays it
 * out. Each link button hands one fixed address to the desktop through Open.
 */
#include "about/aboutunit.h"

#include "Version.h"
#include "desktop/AccessibleWindow.h"
#include "desktop/ShellOpen.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

constexpr int ClientWidth = 547;
constexpr int ClientHeight = 422;
constexpr int BottomPanelHeight = 50;
constexpr int TitleHeight = 56;
// Columns left free between an anchored button and the page's right edge: on a page 541 pixels
// wide the button's last column is 510, so columns 511 to 540 stay empty.
constexpr int RightMargin = 30;

// The pages of the tools the program is built with; the product's own page
// and mail link come from the build, beside the version.
const char* const QtWebsite = "https://www.qt.io/";
const char* const GccWebsite = "https://gcc.gnu.org/";
const char* const CMakeWebsite = "https://cmake.org/";

// Each colour replaces only the one palette role it is set on, so the rest of each control still
// follows the desktop theme.
const QColor TitleColor(255, 123, 123);
const QColor TitleShadowColor(180, 180, 180);
const QColor MemoTextColor(71, 71, 71);
const QColor LinkButtonTextColor(72, 72, 72);
const QColor CaptionColor(128, 128, 128);

// The text and link buttons of the first page are a little larger than the
// desktop's usual text, in its own family.
constexpr int PageTextPixels = 15;

// Keeps a control at a fixed distance from its parent's right edge, moving
// it (a button) or stretching it (the title) when the page gets its size
// from the tab widget.
class RightAnchor : public QObject {
public:
    // Move keeps the width and shifts the control; Stretch keeps the left edge and changes the
    // width.
    enum class Mode { Move, Stretch };

    // The anchor is a child of the control, so it is deleted with it; the control must already
    // have its parent widget. The first Follow places the control at once for the parent's current
    // width.
    RightAnchor(QWidget* control, int margin, Mode mode)
        : QObject(control), control_(control), margin_(margin), mode_(mode)
    {
        control->parentWidget()->installEventFilter(this);
        Follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only resizes of the parent count; the event is passed on, never consumed, so the parent
        // still handles it.
        if (event->type() == QEvent::Resize && watched == control_->parentWidget())
            Follow();
        return QObject::eventFilter(watched, event);
    }

private:
    void Follow()
    {
        // QRect's right edge is inclusive, hence right - 1: with margin 0 and a parent 541 wide,
        // the last column becomes 540, the parent's own last column.
        const int right = control_->parentWidget()->width() - margin_;
        QRect place = control_->geometry();
        if (mode_ == Mode::Move)
            place.moveRight(right - 1);
        else
            place.setRight(right - 1);
        control_->setGeometry(place);
    }

    // Not owned; the anchor, as the control's child, never outlives it.
    QWidget* control_;
    int margin_;
    Mode mode_;
};

// One stretch of text in one style.
struct Run {
    // Brace forms read as {text} for plain, {text, true} for bold and {text, false, true} for
    // italic.
    QString text;
    bool bold = false;
    bool italic = false;
};

// Fills a read-only text box with paragraphs of runs, all in the box's font
// and text colour; only weight and slant change from run to run.
void WriteParagraphs(QTextBrowser* memo, std::initializer_list<std::initializer_list<Run>> paragraphs)
{
    // Clearing first makes a second call replace the text instead of appending to it.
    memo->clear();
    QTextCursor cursor(memo->document());
    bool first = true;
    for (const auto& paragraph : paragraphs) {
        // A block is inserted only between paragraphs, so the first paragraph goes into the
        // document's existing empty block and no empty paragraph is left at either end.
        if (!first)
            cursor.insertBlock();
        first = false;
        for (const Run& run : paragraph) {
            // A fresh format for each run, so weight and slant never carry over from the run
            // before.
            QTextCharFormat format;
            format.setForeground(MemoTextColor);
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.italic);
            cursor.insertText(run.text, format);
        }
    }
}

QTextBrowser* Memo(QWidget* page, const QString& name, const QString& accessibleName, const QRect& place)
{
    auto* memo = new QTextBrowser(page);
    memo->setObjectName(name);
    memo->setAccessibleName(accessibleName);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    // Activating a link in the box does not navigate the box away from its text.
    memo->setOpenLinks(false);
    // The desktop's own sans family stands in for Segoe UI.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(10);
    memo->setFont(font);
    memo->setGeometry(place);
    return memo;
}

// The label is exactly one line of its font high, so longer text is not wrapped onto a second
// line; the font is set before the height is measured, so the metrics are those of the given font.
QLabel* Caption(QWidget* page, const QString& name, const QPoint& at, int width, const QFont& font,
                const QColor& color)
{
    auto* label = new QLabel(page);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setGeometry(QRect(at, QSize(width, label->fontMetrics().height())));
    return label;
}

// Only created and placed here; what a click does is wired in ConnectHandlers.
QPushButton* LinkButton(QWidget* page, const QString& name, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, page);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

QFont PageTextFont(QWidget* page)
{
    QFont font = page->font();
    // A pixel size overrides the page font's point size while keeping its family.
    font.setPixelSize(PageTextPixels);
    return font;
}

void Open(const char* address)
{
    // The desktop's answer is not looked at: a link that cannot be opened
    // leaves the box as it is, without a message.
    (void)ShellOpen(address);
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent)
{
    BuildView();
    platform::NameControlsForAccessibility(this);
    ConnectHandlers();
    // FormCreate comes last because it writes into labels that BuildView created.
    FormCreate();
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::BuildView()
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    // A tool window's frame, still modal: the main window waits for it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    // A fixed size, so the user cannot resize the box and the pixel positions below stay valid.
    setFixedSize(ClientWidth, ClientHeight);

    // No margins or spacing: the bottom panel takes its fixed 50 pixels and the tab widget, with
    // stretch 1, takes the remaining 372 of the 422.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("About HueHarvester"));
    layout->addWidget(PageControl1, 1);
    // The order of these calls sets the tab order: the product page is index 0, the software page
    // index 1.
    BuildProductPage();
    BuildSoftwarePage();

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(BottomPanelHeight);
    auto* bottom = new QHBoxLayout(Panel1);
    bottom->setContentsMargins(0, 0, 0, 0);
    // The theme's icon where the theme has one, otherwise the style's standard OK icon.
    BtnOK = new QPushButton(QIcon::fromTheme(QStringLiteral("dialog-ok"),
                                             style()->standardIcon(QStyle::SP_DialogOkButton)),
                            QStringLiteral("OK"), Panel1);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    // As the default button it answers Enter anywhere in the box.
    BtnOK->setDefault(true);
    // Equal stretches on both sides centre the button in the panel.
    bottom->addStretch(1);
    bottom->addWidget(BtnOK);
    bottom->addStretch(1);
    layout->addWidget(Panel1);

    // In the middle of the screen's free area (without panels and docks),
    // not over the main window as a dialog would be by default.
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    // Before the box is shown screen() can be null, so the primary screen is used instead; with
    // neither, the position is left to the window system.
    if (where)
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), where->availableGeometry()).topLeft());
}

void TAboutForm::BuildProductPage()
{
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet1->setAccessibleName(QStringLiteral("HueHarvester"));
    PageControl1->addTab(TabSheet1, QStringLiteral("HueHarvester"));

    BCLabel1 = new QLabel(TabSheet1);
    BCLabel1->setObjectName(QStringLiteral("BCLabel1"));
    QFont titleFont = BCLabel1->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(46);
    BCLabel1->setFont(titleFont);
    QPalette titlePalette = BCLabel1->palette();
    titlePalette.setColor(QPalette::WindowText, TitleColor);
    BCLabel1->setPalette(titlePalette);
    // No background fill, so the page shows through around the shadowed text.
    BCLabel1->setAutoFillBackground(false);
    BCLabel1->setFrameShape(QFrame::NoFrame);
    // In line with the text below it.
    BCLabel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The indent of 18 matches the x of 18 that the description and captions below start at.
    BCLabel1->setIndent(18);
    auto* shadow = new QGraphicsDropShadowEffect(BCLabel1);
    shadow->setColor(TitleShadowColor);
    shadow->setBlurRadius(5);
    shadow->setOffset(4, 4);
    BCLabel1->setGraphicsEffect(shadow);
    // Starts as wide as the dialog; the Stretch anchor with margin 0 then sets its width to the
    // page's width.
    BCLabel1->setGeometry(0, 0, ClientWidth, TitleHeight);
    new RightAnchor(BCLabel1, 0, RightAnchor::Mode::Stretch);

    // At x 18 and 503 wide, the last column is 520.
    RichMemo2 = Memo(TabSheet1, QStringLiteral("RichMemo2"), QStringLiteral("Description"), QRect(18, 70, 503, 160));
    const QString product = QString::fromUtf8(HueHarvesterProductName);
    WriteParagraphs(RichMemo2,
                    {{{product, true},
                      {QStringLiteral(" is a small but powerful desktop program to extract colors from your screen "
                                      "with its built-in ")},
                      {QStringLiteral("magnifying glass"), false, true},
                      {QStringLiteral(" or ")},
                      {QStringLiteral("color picker"), false, true},
                      {QStringLiteral(". ")}},
                     {{QStringLiteral("It can copy colors as ")},
                      {QStringLiteral("Hex"), true},
                      {QStringLiteral(", ")},
                      {QStringLiteral("Decimal"), true},
                      {QStringLiteral(", ")},
                      {QStringLiteral("RGB"), true},
                      {QStringLiteral(" or ")},
                      {QStringLiteral("HSV"), true},
                      {QStringLiteral(" values and save colors to a stack for later use. ")}},
                     {{QStringLiteral("You can create your own ")},
                      {QStringLiteral("color lists"), true, true},
                      {QStringLiteral(" and remove duplicate colors.")}}});

    const QFont textFont = PageTextFont(TabSheet1);
    // Both captions get their text in FormCreate; their y positions are 18 pixels apart.
    Label2 = Caption(TabSheet1, QStringLiteral("Label2"), QPoint(18, 237), 503, textFont, CaptionColor);
    Label4 = Caption(TabSheet1, QStringLiteral("Label4"), QPoint(18, 255), 503, textFont, CaptionColor);

    Button1 = LinkButton(TabSheet1, QStringLiteral("Button1"), QStringLiteral("Visit Website"), QRect(18, 303, 130, 30));
    // The x of 0 is overwritten by the anchor's first Follow, which moves the button to
    // RightMargin from the page's right edge.
    Button2 = LinkButton(TabSheet1, QStringLiteral("Button2"), QStringLiteral("Contact Author"), QRect(0, 303, 130, 30));
    new RightAnchor(Button2, RightMargin, RightAnchor::Mode::Move);
    // Both buttons share the larger page font and the same text colour.
    for (QPushButton* button : {Button1, Button2}) {
        button->setFont(textFont);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, LinkButtonTextColor);
        button->setPalette(palette);
    }
}

void TAboutForm::BuildSoftwarePage()
{
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet2->setAccessibleName(QStringLiteral("Software"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Software"));

    // The page's own font made italic for the heading caption.
    QFont italic = TabSheet2->font();
    italic.setItalic(true);
    Label17 = Caption(TabSheet2, QStringLiteral("Label17"), QPoint(18, 30), 503, italic, CaptionColor);

    RichMemo1 = Memo(TabSheet2, QStringLiteral("RichMemo1"), QStringLiteral("Free software used"),
                     QRect(18, 64, 503, 208));
    // Wraps an address in parentheses after a space: a site string abc gives " (abc)".
    const auto address = [](const char* site) { return QStringLiteral(" (%1)").arg(QString::fromLatin1(site)); };
    WriteParagraphs(
        RichMemo1,
        {{{QStringLiteral("Qt"), true},
          {address(QtWebsite) + QStringLiteral(": the toolkit that draws the windows, controls and dialogs.")}},
         {{QStringLiteral("The GNU Compiler Collection"), true},
          {address(GccWebsite) + QStringLiteral(": the compiler of the program's C++ code.")}},
         {{QStringLiteral("CMake"), true},
          {address(CMakeWebsite) + QStringLiteral(": configures the build and runs the tests.")}}});

    // The theme's web browser icon, or the style's network drive icon where the theme lacks it.
    const QIcon web = QIcon::fromTheme(QStringLiteral("internet-web-browser"),
                                       style()->standardIcon(QStyle::SP_DriveNetIcon));
    // One button for each tool the text names, from left to right in the
    // order of the tab key: Qt, CMake in the middle, GCC at the right edge.
    btnIdeSite = LinkButton(TabSheet2, QStringLiteral("btnIdeSite"), QStringLiteral("Qt Website"),
                            QRect(18, 306, 130, 30));
    btnCMakeSite = LinkButton(TabSheet2, QStringLiteral("btnCMakeSite"), QStringLiteral("CMake Website"),
                              QRect(185, 306, 130, 30));
    // Wider than the other two (161 against 130); its x of 0 is overwritten by the anchor's first
    // Follow.
    btnCompilerSite = LinkButton(TabSheet2, QStringLiteral("btnCompilerSite"), QStringLiteral("GCC Website"),
                                 QRect(0, 306, 161, 30));
    new RightAnchor(btnCompilerSite, RightMargin, RightAnchor::Mode::Move);
    for (QPushButton* button : {btnIdeSite, btnCMakeSite, btnCompilerSite})
        button->setIcon(web);
}

void TAboutForm::ConnectHandlers()
{
    // Accepting ends the modal run of the box with the Accepted result.
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TAboutForm::Button2Click);
    connect(btnIdeSite, &QPushButton::clicked, this, &TAboutForm::btnIdeSiteClick);
    connect(btnCompilerSite, &QPushButton::clicked, this, &TAboutForm::btnCompilerSiteClick);
    connect(btnCMakeSite, &QPushButton::clicked, this, &TAboutForm::btnCMakeSiteClick);
}

void TAboutForm::FormCreate()
{
    const QString product = QString::fromUtf8(HueHarvesterProductName);
    const QString version = QString::fromUtf8(HueHarvesterVersion);
    // Name and version come from the build as UTF-8, so non-ASCII characters are kept.
    Label2->setText(QStringLiteral("Product Name: ") + product);
    Label4->setText(QStringLiteral("Version: ") + version);
    // The title line reads the product name, a space and the version.
    BCLabel1->setText(product + QLatin1Char(' ') + version);
    // The box always opens on the product page.
    PageControl1->setCurrentIndex(0);
    Label17->setText(product + QStringLiteral(" is built with free software:"));
}

void TAboutForm::Button1Click()
{
    Open(HueHarvesterWebsite);
}

void TAboutForm::Button2Click()
{
    Open(HueHarvesterContactMail);
}

void TAboutForm::btnIdeSiteClick()
{
    Open(QtWebsite);
}

void TAboutForm::btnCompilerSiteClick()
{
    Open(GccWebsite);
}

void TAboutForm::btnCMakeSiteClick()
{
    Open(CMakeWebsite);
}
