/*
 * Builds the new-list tool window in code, wires its four buttons, restores its position and the
 * "active" check box from the settings file, and shows the host's current list. Both create
 * buttons run through CreateList, which asks for a file name with a save dialog that remembers its
 * filter per button, refuses names with control characters, writes the file with the chosen writer
 * and, with "active" on, opens it through the host and reloads the list editor. The append button
 * asks for confirmation and hands the stack colour lines to the host, which does the writing.
 * Window position and check box are written back each time the window loses activation.
 */
#include "newlist/newformunit.h"

#include "base/TextFile.h"
#include "base/TextHelpers.h"
#include "core/DialogMemory.h"
#include "core/MainSettings.h"
#include "core/NewListFiles.h"
#include "desktop/AccessibleWindow.h"
#include "desktop/Dialogs.h"
#include "desktop/FileDialogs.h"
#include "desktop/WindowPosition.h"
#include "newlist/NewListHost.h"
#include "support/MyIniFiles.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The client size is fixed, so the information panels must wrap long paths rather than grow the
// window.
constexpr int ClientWidth = 353;
constexpr int ClientHeight = 374;
// The position given to RestoreWindowPosition as its default, in screen pixels from the top-left.
constexpr int DefaultTopLeft = 10;

// The settings section for this window's position and its "active" check box.
const char* const Section = "NewWindow";
// Each create button keeps its own save-dialog filter index under its own key, read and written
// with ReadFilesInteger and WriteFilesInteger.
const char* const EmptyListKey = "FfIs";
const char* const StackListKey = "FIs";

// "Text Files|*.txt|All Files|*.*" in Qt's notation. On Windows "*.*"
// matches every file; here a name need not hold a dot, so "*" does that.
const QString ListFilter = QStringLiteral("Text Files (*.txt);;All Files (*)");
// Given to the save dialog as its default extension.
const QString ListExtension = QStringLiteral(".txt");

// Expanding width and fixed height make each button fill the width of its group or window.
QToolButton* SpeedButton(QWidget* parent, const QString& name, const QString& caption, const QIcon& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(icon);
    // Beside its icon, the caption starts at the left as in a speed button.
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// A caption label over an information label, in a framed panel.
QFrame* InfoPanel(QWidget* parent, const QString& name, QLabel*& caption, const QString& captionName,
                  const QString& captionText, QLabel*& info, const QString& infoName)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 6, 8, 6);
    caption = new QLabel(captionText, panel);
    caption->setObjectName(captionName);
    layout->addWidget(caption);
    info = new QLabel(panel);
    info->setObjectName(infoName);
    // A long path wraps where it can and never widens the fixed window.
    info->setWordWrap(true);
    info->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Screen readers hear what the path is, also while it is empty.
    info->setAccessibleDescription(captionText);
    layout->addWidget(info);
    return panel;
}

// Shows a failed write as the application's error report.
bool Shown(const TStatus& result)
{
    // Gives true on success; otherwise shows the status message as an error and gives false, which
    // makes CreateList stop before opening anything.
    if (result.ok())
        return true;
    platform::dialogs().showError(QString::fromStdString(result.message));
    return false;
}

} // namespace

// BuildView must come first: the accessibility naming, the connections and FormCreate all use the
// controls it makes.
TNewListForm::TNewListForm(const TListWindowSetup& setup, TNewListHost& host, QWidget* parent)
    : platform::TForm(parent), setup_(setup), host_(host)
{
    BuildView();
    platform::NameControlsForAccessibility(this);
    ConnectHandlers();
    FormCreate();
}

TNewListForm::~TNewListForm() = default;

void TNewListForm::BuildView()
{
    setObjectName(QStringLiteral("NewListForm"));
    setWindowTitle(QStringLiteral("HueHarvester - Create new Color Lists"));
    // CustomizeWindowHint with only title, system menu and close hints leaves the window without
    // minimise and maximise buttons, and it stays above the main window.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    // The white background is drawn only because autoFillBackground is on.
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 0);
    layout->setSpacing(8);

    // The theme icon when the desktop theme has one, else the style's standard icon.
    const QIcon newIcon = QIcon::fromTheme(QStringLiteral("document-new"),
                                           style()->standardIcon(QStyle::SP_FileIcon));
    GroupBox1 = new QGroupBox(QStringLiteral(" New Color Lists "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* group = new QVBoxLayout(GroupBox1);
    BtnEmptyList = SpeedButton(GroupBox1, QStringLiteral("BtnEmptyList"), QStringLiteral("Create an empty Color List"),
                               newIcon);
    group->addWidget(BtnEmptyList);
    BtnListwStackColors = SpeedButton(GroupBox1, QStringLiteral("BtnListwStackColors"),
                                      QStringLiteral("Create a new Color List with Stack Colors"), newIcon);
    group->addWidget(BtnListwStackColors);
    cbActivate = new QCheckBox(QStringLiteral("Make the new Color List active"), GroupBox1);
    cbActivate->setObjectName(QStringLiteral("cbActivate"));
    group->addWidget(cbActivate);
    layout->addWidget(GroupBox1);

    BtnAppendStackColors = SpeedButton(this, QStringLiteral("BtnAppendStackColors"),
                                       QStringLiteral("Add Stack Colors to current Color List"),
                                       QIcon::fromTheme(QStringLiteral("list-add"),
                                                        style()->standardIcon(QStyle::SP_FileDialogNewFolder)));
    layout->addWidget(BtnAppendStackColors);

    Panel1 = InfoPanel(this, QStringLiteral("Panel1"), Label1, QStringLiteral("Label1"),
                       QStringLiteral("New Color List Name:"), lbNewColorList, QStringLiteral("lbNewColorList"));
    layout->addWidget(Panel1);
    Panel2 = InfoPanel(this, QStringLiteral("Panel2"), Label2, QStringLiteral("Label2"),
                       QStringLiteral("Current Color List Name:"), lbCurrentName, QStringLiteral("lbCurrentName"));
    layout->addWidget(Panel2);
    // The stretch keeps the Close panel at the bottom of the fixed-height window.
    layout->addStretch(1);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* bottom = new QHBoxLayout(Panel3);
    bottom->setContentsMargins(0, 6, 0, 10);
    BtnClose = new QPushButton(QIcon::fromTheme(QStringLiteral("dialog-ok"),
                                                style()->standardIcon(QStyle::SP_DialogOkButton)),
                               QStringLiteral("Close"), Panel3);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setToolTip(QStringLiteral("Make all Changes final"));
    BtnClose->setAccessibleDescription(BtnClose->toolTip());
    bottom->addStretch(1);
    bottom->addWidget(BtnClose);
    bottom->addStretch(1);
    layout->addWidget(Panel3);
}

void TNewListForm::ConnectHandlers()
{
    connect(BtnEmptyList, &QToolButton::clicked, this, &TNewListForm::BtnEmptyListClick);
    connect(BtnListwStackColors, &QToolButton::clicked, this, &TNewListForm::BtnListwStackColorsClick);
    connect(BtnAppendStackColors, &QToolButton::clicked, this, &TNewListForm::BtnAppendStackColorsClick);
    connect(BtnClose, &QPushButton::clicked, this, &TNewListForm::BtnCloseClick);
}

void TNewListForm::FormCreate()
{
    {
        const TIniFile ini(setup_.IniFileName);
        platform::RestoreWindowPosition(*this, ini, Section, {DefaultTopLeft, DefaultTopLeft});
        // Without a stored value the new list is made active by default.
        cbActivate->setChecked(ini.ReadBool(Section, "cbActivate", true));
    }
    ShowCurrentList();
}

void TNewListForm::ShowCurrentList()
{
    // Before any list is open the host gives its "[none]" text, shown here as it is.
    const QString current = QString::fromStdString(host_.ColorListFile());
    lbCurrentName->setText(current);
    lbCurrentName->setToolTip(current);
}

// Runs on every loss of activation, so the position and check box are stored before the window is
// hidden or another window takes the focus.
void TNewListForm::FormDeactivate()
{
    TIniFile ini(setup_.IniFileName);
    ini.BeginUpdate();
    platform::SaveWindowPosition(*this, ini, Section);
    ini.WriteBool(Section, "cbActivate", cbActivate->isChecked());
    ini.EndUpdate();
}

void TNewListForm::changeEvent(QEvent* event)
{
    platform::TForm::changeEvent(event);
    // Only losing activation saves; gaining it does nothing here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
}

std::string TNewListForm::StackColorsText() const
{
    // The leading "::" calls the free function of the same name, not this member, with the host's
    // stack colours and the setup's two separators.
    return ::StackColorsText(host_.StackColors(), setup_.NameSeparator, setup_.ValueSeparator);
}

bool TNewListForm::SaveStackColorList(const std::string& FileName)
{
    // Again the free function; its status goes through Shown, so a failed write is reported and
    // gives false.
    return Shown(::SaveStackColorList(FileName, host_.StackColors(), setup_.NameSeparator, setup_.ValueSeparator));
}

bool TNewListForm::SaveEmptyColorList(const std::string& FileName)
{
    return Shown(::SaveEmptyColorList(FileName));
}

void TNewListForm::CreateList(const QString& title, const std::string& filesKey, Writer writer)
{
    const platform::DialogOwner owner(this);
    platform::TSaveDialog dialog;
    dialog.InitialDir = QString::fromStdString(setup_.ConfigDir);
    // The filter index last used with this button, read from the settings file under filesKey.
    dialog.FilterIndex = ReadFilesInteger(filesKey, setup_.IniFileName);
    dialog.Title = title;
    dialog.Filter = ListFilter;
    dialog.OverwritePrompt = true;
    dialog.DefaultExt = ListExtension;
    // A cancelled dialog writes nothing, not even the filter memory.
    if (!dialog.Execute())
        return;
    // A name pasted with a line break would make a list whose name the
    // settings cannot keep: refused before anything is written.
    if (HoldsControlCharacter(dialog.FileName.toStdString())) {
        platform::dialogs().messageBox(QStringLiteral("The file name holds a line break or another control "
                                                      "character. Please choose another name."),
                                       {}, platform::MsgIcon::Warning, platform::MsgButtons::Ok);
        return;
    }
    // The filter memory is a convenience: when the settings file cannot be
    // written the user hears why, and the list is still made.
    const FilesWriteResult memory = WriteFilesInteger(dialog.FilterIndex, filesKey, setup_.IniFileName);
    if (!memory.ok())
        platform::dialogs().showError(QString::fromStdString(memory.message));
    const std::string fileName = dialog.FileName.toStdString();
    // A list made active reloads the editor, which must not lose its changes unasked.
    if (cbActivate->isChecked() && !host_.SettleListEditorEdits())
        return;
    // Calls SaveEmptyColorList or SaveStackColorList through the member pointer; on false the
    // error was already shown and the new file is not opened.
    if (!(this->*writer)(fileName))
        return;
    if (!cbActivate->isChecked())
        return;
    // With "active" off the new file is only written, and the "New Color List Name" label is left
    // as it was.
    host_.OpenColorList(fileName);
    lbNewColorList->setText(dialog.FileName);
    host_.RefreshListEditor();
}

void TNewListForm::BtnEmptyListClick()
{
    CreateList(QStringLiteral("Create empty Color List"), EmptyListKey, &TNewListForm::SaveEmptyColorList);
}

void TNewListForm::BtnListwStackColorsClick()
{
    CreateList(QStringLiteral("Create Color List with Stack Colors"), StackListKey,
               &TNewListForm::SaveStackColorList);
}

void TNewListForm::BtnAppendStackColorsClick()
{
    const platform::DialogOwner owner(this);
    // As the main window's add and delete: without an open list there is
    // nothing to add to.
    if (host_.ColorListFile() == NoColorList)
        return;
    const platform::MsgResult answer = platform::dialogs().messageBox(
        QStringLiteral("Are you sure you want to add the Stack Colors to the current Color List?"), {},
        platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer != platform::MsgResult::Yes)
        return;
    // The main window adds them as it adds a colour: to the lines it holds,
    // after the check that the file is still the one it read.
    host_.AppendToCurrentList(AppendStackColorLines({}, host_.StackColors(), setup_.NameSeparator,
                                                    setup_.ValueSeparator));
}

void TNewListForm::BtnCloseClick()
{
    // Closing hides the window; the main window keeps it for the next showing.
    close();
}
