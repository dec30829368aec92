#include "options/optionunit.h"

#include "desktop/AccessibleWindow.h"
#include "desktop/Dialogs.h"
#include "desktop/ShellOpen.h"
#include "desktop/WindowPosition.h"
#include "options/OptionsHost.h"
#include "support/MyIniFiles.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int ClientWidth = 474;
constexpr int ClientHeight = 400;
constexpr int DefaultTopLeft = 10;
constexpr int BottomPanelHeight = 50;
constexpr int FolderButtonWidth = 192;
constexpr int FolderButtonHeight = 30;
// Room between a control and the right edge of its bevel.
constexpr int BevelMargin = 8;

const char* const Section = "SetWindow";

// A label for a folder path: it keeps its whole text (for screen readers and
// the tool tip) and shows as much of it as fits, with an ellipsis in the
// middle, so a deep folder never widens the fixed window.
class PathLabel final : public QLabel {
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override
    {
        const QSize full = QLabel::minimumSizeHint();
        return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")), full.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
        style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                              foregroundRole());
    }
};

// A lowered bevel: a sunken panel that frames a group of controls.
QFrame* Bevel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(geometry);
    return bevel;
}

// A check box at its place in form coordinates, as wide as its text needs.
QCheckBox* CheckBox(QFrame* bevel, const QString& name, const QString& caption, QPoint formPos)
{
    auto* box = new QCheckBox(caption, bevel);
    box->setObjectName(name);
    box->resize(box->sizeHint());
    box->move(formPos - bevel->pos());
    return box;
}

QLabel* FolderLabel(QFrame* bevel, const QString& name, QPoint formPos)
{
    auto* label = new PathLabel(bevel);
    label->setObjectName(name);
    const QPoint at = formPos - bevel->pos();
    label->setGeometry(at.x(), at.y(), bevel->width() - at.x() - BevelMargin, label->sizeHint().height());
    return label;
}

// A picture button of at least the given size; a larger font makes it
// larger rather than cutting its caption.
QPushButton* ImageButton(QWidget* parent, const QString& name, const QString& caption, const QIcon& icon)
{
    auto* button = new QPushButton(icon, caption, parent);
    button->setObjectName(name);
    return button;
}

QSize AtLeast(const QSize& size, const QWidget* widget)
{
    return size.expandedTo(widget->sizeHint());
}

} // namespace

TOptionForm::TOptionForm(const TOptionValues& values, TOptionsHost& host, QWidget* parent)
    : QDialog(parent), values_(values), host_(host), flags_(values.Flags)
{
    BuildView();
    platform::NameControlsForAccessibility(this);
    ConnectHandlers();
    FormCreate();
}

TOptionForm::~TOptionForm() = default;

void TOptionForm::BuildView()
{
    setObjectName(QStringLiteral("OptionForm"));
    setWindowTitle(QStringLiteral("HueHarvester Options"));
    // A tool window's title bar; the window type changes nothing of the
    // modality, set below.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    // Not marked as an accessible window like the program's other windows:
    // those are plain widgets that would be reported as a filler, while a
    // dialog is already reported with the dialog role, which tells a screen
    // reader more.
    setFixedSize(ClientWidth, ClientHeight);

    cyBevel1 = Bevel(this, QStringLiteral("cyBevel1"), QRect(16, 16, 440, 144));
    cbShowCNames = CheckBox(cyBevel1, QStringLiteral("cbShowCNames"),
                            QStringLiteral("Show Color Names in Color Combobox"), {24, 32});
    cbCopyColor2Cl = CheckBox(cyBevel1, QStringLiteral("cbCopyColor2Cl"),
                              QStringLiteral("Copy Color automatically to Clipboard"), {24, 64});
    cbEsc2Tray = CheckBox(cyBevel1, QStringLiteral("cbEsc2Tray"),
                          QStringLiteral("Escape button, program to System Tray"), {24, 96});
    cbRowSelect = CheckBox(cyBevel1, QStringLiteral("cbRowSelect"), QStringLiteral("Row select in Listview CLE"),
                           {24, 128});

    Bevel1 = Bevel(this, QStringLiteral("Bevel1"), QRect(16, 184, 440, 143));
    cbPortable = CheckBox(Bevel1, QStringLiteral("cbPortable"), QStringLiteral("Portable"), {24, 192});
    Label1 = FolderLabel(Bevel1, QStringLiteral("Label1"), {40, 225});
    Label2 = FolderLabel(Bevel1, QStringLiteral("Label2"), {40, 249});

    const QIcon folderIcon = QIcon::fromTheme(QStringLiteral("folder-open"), style()->standardIcon(QStyle::SP_DirOpenIcon));
    const QSize folderButton(FolderButtonWidth, FolderButtonHeight);
    btnOpenConfigDir = ImageButton(Bevel1, QStringLiteral("btnOpenConfigDir"), QStringLiteral("Open Config Directory"),
                                   folderIcon);
    btnOpenConfigDir->setGeometry(QRect(QPoint(40, 281) - Bevel1->pos(), AtLeast(folderButton, btnOpenConfigDir)));
    btnOpenProgramDir = ImageButton(Bevel1, QStringLiteral("btnOpenProgramDir"),
                                    QStringLiteral("Open Program Directory"), folderIcon);
    const int programLeft = std::max(240 - Bevel1->x(), btnOpenConfigDir->geometry().right() + 1 + BevelMargin);
    btnOpenProgramDir->setGeometry(QRect(QPoint(programLeft, btnOpenConfigDir->y()),
                                         AtLeast(folderButton, btnOpenProgramDir)));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(0, ClientHeight - BottomPanelHeight, ClientWidth, BottomPanelHeight);
    auto* bottom = new QHBoxLayout(Panel1);
    bottom->setContentsMargins(8, 0, 8, 0);
    bottom->setSpacing(16);
    btnOK = new QPushButton(QIcon::fromTheme(QStringLiteral("dialog-ok"),
                                             style()->standardIcon(QStyle::SP_DialogOkButton)),
                            QStringLiteral("OK"), Panel1);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    BitBtn2 = new QPushButton(QIcon::fromTheme(QStringLiteral("dialog-cancel"),
                                               style()->standardIcon(QStyle::SP_DialogCancelButton)),
                              QStringLiteral("Cancel"), Panel1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    bottom->addStretch(1);
    bottom->addWidget(btnOK);
    bottom->addWidget(BitBtn2);
    bottom->addStretch(1);
}

void TOptionForm::ConnectHandlers()
{
    connect(btnOK, &QPushButton::clicked, this, [this] {
        btnOKClick();
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOpenConfigDir, &QPushButton::clicked, this, &TOptionForm::btnOpenConfigDirClick);
    connect(btnOpenProgramDir, &QPushButton::clicked, this, &TOptionForm::btnOpenProgramDirClick);
}

void TOptionForm::FormCreate()
{
    {
        const TIniFile ini(values_.IniFileName);
        platform::RestoreWindowPosition(*this, ini, Section, {DefaultTopLeft, DefaultTopLeft});
    }
    const TOptionFlags& flags = values_.Flags;
    cbCopyColor2Cl->setChecked(flags.lAuto);
    cbShowCNames->setChecked(flags.ShowColorNames);
    cbPortable->setChecked(flags.Portable);
    cbEsc2Tray->setChecked(flags.lEscapeButton);
    cbRowSelect->setChecked(flags.RowSelect);
    const QString configDir = QString::fromStdString(values_.ConfigDir);
    const QString programDir = QString::fromStdString(values_.ProgramFolder);
    Label1->setText(QStringLiteral("Config Directory: ") + configDir);
    Label1->setToolTip(configDir);
    Label2->setText(QStringLiteral("Program Directory: ") + programDir);
    Label2->setToolTip(programDir);
}

void TOptionForm::FormDeactivate()
{
    TIniFile ini(values_.IniFileName);
    ini.BeginUpdate();
    platform::SaveWindowPosition(*this, ini, Section);
    ini.EndUpdate();
}

void TOptionForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
}

void TOptionForm::done(int result)
{
    FormDeactivate();
    QDialog::done(result);
}

void TOptionForm::btnOKClick()
{
    flags_.lAuto = cbCopyColor2Cl->isChecked();
    flags_.ShowColorNames = cbShowCNames->isChecked();
    host_.SetComboShowNames(flags_.ShowColorNames);
    flags_.Portable = cbPortable->isChecked();
    flags_.lEscapeButton = cbEsc2Tray->isChecked();
    flags_.RowSelect = cbRowSelect->isChecked();
    // The dialog closes with OK all the same: the flags are taken over, and
    // the main window's restart question still follows.
    if (!IniWriteBool("options", "portable", flags_.Portable, values_.PortableIniName))
        platform::dialogs().messageBox(QString::fromLatin1(NoWritePermissionText), {}, platform::MsgIcon::Error, platform::MsgButtons::Ok);
}

// The desktop's answer is not examined: ShellOpen reports a folder it could
// not hand over and one the desktop refused alike, by its result code, and
// the user sees for himself whether a file manager opened.
void TOptionForm::btnOpenConfigDirClick()
{
    ShellOpen(values_.ConfigDir);
}

void TOptionForm::btnOpenProgramDirClick()
{
    ShellOpen(values_.ProgramFolder);
}
