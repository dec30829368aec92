/*
 * Builds every widget of the main window's view and stores it in the view's public pointers.
 * SetupView stacks three rows in a vertical layout. The tool bar is on top. MovePanel is in the
 * middle and holds the color area, the sliders and the stack grid. The list strip is at the
 * bottom. SetupView then adds the tray menu and icon, a preview and a magnifier. The order of the
 * steps matters: MovePanel must exist before the three areas, which use it as parent, and
 * pColorPick must exist before the magnifier is given it. Each widget and action has a Qt parent,
 * so the widget tree frees it. Nothing is connected to a handler here.
 */
#include "mainwindow/MainFormView.h"

#include "colour/FormatHint.h"
#include "colour/QtColor.h"
#include "controls/ActiveCtrls.h"
#include "controls/rvkColorComboBoxEX.h"
#include "core/Catalogues.h"
#include "core/ColorNotations.h"
#include "desktop/AccessibleWindow.h"
#include "mainwindow/CommandIcons.h"
#include "picking/Magnifier.h"
#include "picking/mbDeskPickerButton.h"
#include "widgets/ColorPreview.h"
#include "widgets/ColorSliders.h"
#include "widgets/ColorSpeedButton.h"
#include "widgets/Panel.h"
#include "widgets/SpinEditEx.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using platform::TPanel;

namespace {

// The stack grid is filled column by column. With a StackSize of 15, StackRows is 5. If StackSize
// were not a multiple of 3, the integer division would drop the remainder, and the extra slots
// would spill into a fourth column.
constexpr int StackColumns = 3;
constexpr int StackRows = StackSize / StackColumns;

// One channel of the color as a byte, 0 to 255. The given name is passed as both name arguments of
// NameControl.
QSpinBox* ByteSpinEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QSpinBox(parent);
    edit->setRange(0, 255);
    edit->setAlignment(Qt::AlignRight);
    platform::NameControl(edit, name, name);
    return edit;
}

// One HSV part with a caller-given maximum: 360 for hue, and 255 for saturation and value. It is
// left-aligned, unlike the right-aligned RGB byte edits.
platform::TSpinEditEx* HSVSpinEdit(QWidget* parent, const QString& name, int maximum)
{
    auto* edit = new platform::TSpinEditEx(parent);
    edit->setRange(0, maximum);
    edit->SetNullValue(0);
    edit->setAlignment(Qt::AlignLeft);
    platform::NameControl(edit, name, name);
    return edit;
}

// The fixed width of 14 keeps the one-letter labels in a narrow column. A hint is set only when
// one is given, and of the six labels only H gets one.
QLabel* SliderLabel(QWidget* parent, const QString& text, const QString& hint = {})
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedWidth(14);
    if (!hint.isEmpty())
        platform::SetHint(label, hint);
    return label;
}

// A command of the form; its object name is the name of the button it drives.
QAction* Command(QWidget* form, const QString& buttonName, const QString& hint, const QIcon& icon)
{
    auto* action = new QAction(icon, hint, form);
    // The action's object name is "act" plus the button name without its first three characters.
    // For example, "btnCopy" becomes "actCopy" and "btnInvertColor" becomes "actInvertColor". The
    // hint doubles as the action's text and tooltip.
    action->setObjectName(QStringLiteral("act") + buttonName.mid(3));
    action->setToolTip(hint);
    return action;
}

} // namespace

void TMainFormView::SetupView(QWidget* form)
{
    form->setObjectName(QStringLiteral("MainForm"));
    form->setWindowTitle(QString::fromUtf8(WindowTitle));

    auto* root = new QVBoxLayout(form);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // The tool bar is added first so that it is the layout's top row. SetupToolBar is what sets
    // ToolBar1.
    SetupToolBar(form);
    root->addWidget(ToolBar1);

    MovePanel = new QWidget(form);
    platform::NameControl(MovePanel, QStringLiteral("MovePanel"), QStringLiteral("MovePanel"));
    auto* body = new QVBoxLayout(MovePanel);
    // Margins that leave the whole layout room in the client area that the
    // outer 387 pixels of start-up leave under a title bar.
    body->setContentsMargins(8, 4, 8, 6);
    body->setSpacing(6);
    body->addWidget(SetupColorArea());
    body->addWidget(SetupSliders());
    body->addWidget(SetupStack());
    // The stretch takes up spare height below the stack, so the three blocks stay packed at the
    // top of MovePanel.
    body->addStretch(1);
    // A stretch factor of 1 gives MovePanel all extra height. The tool bar and the list strip are
    // each fixed at 31 pixels.
    root->addWidget(MovePanel, 1);
    root->addWidget(SetupListStrip(form));
    SetupTray(form);

    // The preview is a child of the form but is placed in no layout.
    mbColorPreview = new platform::TmbColorPreview(form);
    mbColorPreview->setObjectName(QStringLiteral("mbColorPreview"));

    // The magnifier is also outside any layout. It is given pColorPick, which SetupColorArea set
    // above; before that call the pointer is still null.
    Magnifier = new TMagnifier(form);
    Magnifier->setObjectName(QStringLiteral("Magnifier"));
    Magnifier->SetSize(85);
    Magnifier->SetZoomFactor(5);
    Magnifier->SetBorderColor(clRed);
    Magnifier->SetPanel(pColorPick);
    Magnifier->SetShowCrossHair(true);
    Magnifier->SetOutColor(clBlack);

    // QToolTip's palette is application-wide, so this base color applies to every tooltip in the
    // program, not only to this form's.
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, platform::ToQColor(0xF2F8F9));
    QToolTip::setPalette(hints);
}

QWidget* TMainFormView::SetupColorArea()
{
    auto* area = new QWidget(MovePanel);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    pNewColor = new TPanel(area);
    platform::NameControl(pNewColor, QStringLiteral("pNewColor"), QStringLiteral("Current Color"));
    pNewColor->SetCaption(QStringLiteral("Current Color"));
    pNewColor->SetBevel(true);
    pNewColor->setFixedSize(132, 40);

    EdColor = new TActiveEdit(area);
    platform::NameControl(EdColor, QStringLiteral("EdColor"), QStringLiteral("EdColor"));
    EdColor->setAlignment(Qt::AlignCenter);
    EdColor->SetColor(clBtnFace);
    EdColor->SetActiveColor(clBlue);
    EdColor->SetActiveBackGroundColor(clDefault);
    EdColor->setText(QStringLiteral("EdColor"));
    EdColor->setFixedSize(132, 25);

    CopyAs = new QComboBox(area);
    platform::NameControl(CopyAs, QStringLiteral("CopyAs"), QStringLiteral("CopyAs"));
    // The items follow NotationNames in order, so combo index i shows NotationNames[i]. The size
    // is passed explicitly because a string_view need not end in a null character.
    for (const std::string_view name : NotationNames)
        CopyAs->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    CopyAs->setMaxVisibleItems(10);
    CopyAs->setFixedWidth(132);

    pColorPick = new TPanel(area);
    platform::NameControl(pColorPick, QStringLiteral("pColorPick"), QStringLiteral("Click and Drag"));
    pColorPick->SetColor(clWhite);
    pColorPick->SetCaption(QStringLiteral("Click and Drag"));
    pColorPick->SetBevel(true);
    pColorPick->setCursor(Qt::CrossCursor);
    pColorPick->setMinimumWidth(96);

    mbDeskPickerButton1 = new TmbDeskPickerButton(area);
    platform::NameControl(mbDeskPickerButton1, QStringLiteral("mbDeskPickerButton1"), QStringLiteral("Click and Pick"));
    mbDeskPickerButton1->setText(QStringLiteral("Click and Pick"));
    mbDeskPickerButton1->setStyleSheet(QStringLiteral("background: white;"));
    mbDeskPickerButton1->SetScreenHintFormat(QString::fromLatin1(MainScreenHintFormat));
    mbDeskPickerButton1->SetShowScreenHint(true);
    mbDeskPickerButton1->setFixedWidth(112);

    spZoom = new QSpinBox(area);
    platform::NameControl(spZoom, QStringLiteral("spZoom"), QStringLiteral("Zoom factor (1..25)"));
    platform::SetHint(spZoom, QStringLiteral("Zoom factor (1..25)"));
    // The zoom factor runs from 1 to 25. This range is separate from the magnifier's own start-up
    // zoom of 5 set in SetupView.
    spZoom->setRange(1, 25);
    spZoom->setSuffix(QStringLiteral(" ×"));

    spWidth = new QSpinBox(area);
    platform::NameControl(spWidth, QStringLiteral("spWidth"), QStringLiteral("WindowFormat (50..150)"));
    platform::SetHint(spWidth, QStringLiteral("WindowFormat (50..150)"));
    // The width runs from 50 to 150 in steps of 10, giving 11 values when stepped from 50.
    spWidth->setRange(50, 150);
    spWidth->setSingleStep(10);
    spWidth->setSuffix(QStringLiteral(" px"));

    btnInvertColor = new QToolButton(area);
    // Unlike the tool bar and list strip commands, this action's parent is the area, not the form.
    // setDefaultAction makes the button show the action's icon and trigger it.
    actInvertColor = Command(area, QStringLiteral("btnInvertColor"), QStringLiteral("Invert curent Color"),
                             CommandIcons::Invert());
    btnInvertColor->setDefaultAction(actInvertColor);
    platform::NameControl(btnInvertColor, QStringLiteral("btnInvertColor"), QStringLiteral("Invert curent Color"));
    platform::SetHint(btnInvertColor, QStringLiteral("Invert curent Color"));
    btnInvertColor->setIconSize(QSize(20, 20));
    btnInvertColor->setAutoRaise(true);

    // This layout has no parent until addLayout below adopts it into the grid.
    auto* lensSettings = new QHBoxLayout;
    lensSettings->setSpacing(4);
    lensSettings->addWidget(spZoom, 1);
    lensSettings->addWidget(spWidth, 1);

    // The grid has three columns. Column 0 stacks the current color, its edit and CopyAs. Column 1
    // is the pick panel, spanning all three rows, and it is the only column that stretches. Column
    // 2 holds the desk picker, the lens settings and the invert button.
    grid->addWidget(pNewColor, 0, 0);
    grid->addWidget(EdColor, 1, 0);
    grid->addWidget(CopyAs, 2, 0);
    grid->addWidget(pColorPick, 0, 1, 3, 1);
    grid->addWidget(mbDeskPickerButton1, 0, 2);
    grid->addLayout(lensSettings, 1, 2);
    grid->addWidget(btnInvertColor, 2, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    return area;
}

QWidget* TMainFormView::SetupSliders()
{
    auto* area = new QWidget(MovePanel);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);

    RedColorPicker = new platform::TRColorPicker(area);
    GreenColorPicker = new platform::TGColorPicker(area);
    BlueColorPicker = new platform::TBColorPicker(area);
    HueColorPicker = new platform::THColorPicker(area);
    SatColorPicker = new platform::TSColorPicker(area);
    LVColorPicker = new platform::TLVColorPicker(area);
    platform::NameControl(RedColorPicker, QStringLiteral("RedColorPicker"), QStringLiteral("Red"));
    platform::NameControl(GreenColorPicker, QStringLiteral("GreenColorPicker"), QStringLiteral("Green"));
    platform::NameControl(BlueColorPicker, QStringLiteral("BlueColorPicker"), QStringLiteral("Blue"));
    platform::NameControl(HueColorPicker, QStringLiteral("HueColorPicker"), QStringLiteral("Hue"));
    platform::NameControl(SatColorPicker, QStringLiteral("SatColorPicker"), QStringLiteral("Saturation"));
    platform::NameControl(LVColorPicker, QStringLiteral("LVColorPicker"), QStringLiteral("Value"));
    RedColorPicker->SetHintFormat(QString::fromLatin1(RedHintFormat));
    GreenColorPicker->SetHintFormat(QString::fromLatin1(GreenHintFormat));
    BlueColorPicker->SetHintFormat(QString::fromLatin1(BlueHintFormat));
    HueColorPicker->SetHintFormat(QString::fromLatin1(HueHintFormat));
    SatColorPicker->SetHintFormat(QString::fromLatin1(SaturationHintFormat));
    LVColorPicker->SetHintFormat(QString::fromLatin1(ValueHintFormat));

    spRed = ByteSpinEdit(area, QStringLiteral("spRed"));
    spGreen = ByteSpinEdit(area, QStringLiteral("spGreen"));
    spBlue = ByteSpinEdit(area, QStringLiteral("spBlue"));
    spEditH = HSVSpinEdit(area, QStringLiteral("spEditH"), 360);
    spEditS = HSVSpinEdit(area, QStringLiteral("spEditS"), 255);
    spEditV = HSVSpinEdit(area, QStringLiteral("spEditV"), 255);

    // There is one row per slider: its letter, its picker and its edit. The loop below relies on
    // there being exactly six entries.
    const struct {
        QLabel* label;
        QWidget* slider;
        QWidget* edit;
    } rows[] = {
        {SliderLabel(area, QStringLiteral("R")), RedColorPicker, spRed},
        {SliderLabel(area, QStringLiteral("G")), GreenColorPicker, spGreen},
        {SliderLabel(area, QStringLiteral("B")), BlueColorPicker, spBlue},
        {SliderLabel(area, QStringLiteral("H"), QStringLiteral("HUE")), HueColorPicker, spEditH},
        {SliderLabel(area, QStringLiteral("S")), SatColorPicker, spEditS},
        {SliderLabel(area, QStringLiteral("V")), LVColorPicker, spEditV},
    };
    // The row is i % 3 and the first column is (i / 3) * 4. R, G and B fill columns 0 to 2. H, S
    // and V fill columns 4 to 6. For example, S (i = 4) goes to row 1, with its label in column 4,
    // its slider in column 5 and its edit in column 6.
    for (int i = 0; i < 6; ++i) {
        const int row = i % 3;
        const int column = (i / 3) * 4;
        rows[i].edit->setFixedWidth(48);
        grid->addWidget(rows[i].label, row, column);
        grid->addWidget(rows[i].slider, row, column + 1);
        grid->addWidget(rows[i].edit, row, column + 2);
    }
    // Column 3 holds no widget. Its minimum width is the gap between the RGB and HSV halves.
    grid->setColumnMinimumWidth(3, 6);
    // Only the slider columns, 1 and 5, stretch. Labels and edits keep their fixed widths.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    return area;
}

QWidget* TMainFormView::SetupStack()
{
    auto* area = new QWidget(MovePanel);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);

    // Three columns of five: slots 1-5, 6-10 and 11-15, each a button and its panel.
    for (int i = 0; i < StackSize; ++i) {
        // Slots are numbered from 1 in names, texts and hints, while the arrays use 0-based
        // indexes. Index i holds slot i + 1.
        const QString number = QString::number(i + 1);
        auto* button = new platform::TColorSpeedButton(area);
        button->setText(number + QStringLiteral(" >"));
        platform::NameControl(button, QStringLiteral("btnStack") + number, number + QStringLiteral(" >"));
        platform::SetHint(button, QStringLiteral("Save current Color to Stack") + number);
        button->SetColor(RGBToColor(0xEC, 0xEC, 0xEC));
        button->setFixedSize(38, 20);

        auto* panel = new TPanel(area);
        platform::NameControl(panel, QStringLiteral("pStack") + number, QStringLiteral("Set as current Color"));
        platform::SetHint(panel, QStringLiteral("Set as current Color"));
        panel->setFixedHeight(20);
        panel->setCursor(Qt::PointingHandCursor);

        // Each slot is a fixed-size button in an even column with its panel to the right. With
        // five rows, i = 7 (slot 8) lands in row 2, with its button in column 2 and its panel in
        // column 3.
        const int row = i % StackRows;
        const int column = (i / StackRows) * 2;
        grid->addWidget(button, row, column);
        grid->addWidget(panel, row, column + 1);
        // Only panel columns stretch. Setting the same column's stretch once per row leaves it at
        // 1.
        grid->setColumnStretch(column + 1, 1);
        btnStack[i] = button;
        pStack[i] = panel;
    }
    return area;
}

QWidget* TMainFormView::SetupListStrip(QWidget* form)
{
    Panel2 = new QWidget(form);
    platform::NameControl(Panel2, QStringLiteral("Panel2"), QStringLiteral("Panel2"));
    // The strip's height of 31 matches the 31-pixel-high buttons added below, so they fill it.
    Panel2->setFixedHeight(31);
    auto* row = new QHBoxLayout(Panel2);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    RVKColorComboBoxEX = new TRVKColorComboBoxEX(Panel2);
    RVKColorComboBoxEX->setObjectName(QStringLiteral("RVKColorComboBoxEX"));
    RVKColorComboBoxEX->setFixedSize(MainColorComboLook.Width, MainColorComboLook.Height);
    RVKColorComboBoxEX->SetRectWidth(MainColorComboLook.RectWidth);
    RVKColorComboBoxEX->SetBottomMargin(MainColorComboLook.BottomMargin);
    RVKColorComboBoxEX->SetSpacing(MainColorComboLook.Spacing);
    RVKColorComboBoxEX->SetShowNames(true);
    RVKColorComboBoxEX->LoadColorList(DesignTimeComboLines());
    RVKColorComboBoxEX->SetHTMLcolor("e");
    RVKColorComboBoxEX->SetDropDownCount(MainColorComboLook.DropDownCount);
    RVKColorComboBoxEX->SetItemHeight(MainColorComboLook.ItemHeight);
    row->addWidget(RVKColorComboBoxEX);

    // Each call makes a command on the form and a button in the strip, and writes both back
    // through the reference parameters. The call order below gives the buttons' left-to-right
    // order after the combo box.
    const auto listCommand = [form, row, this](QAction*& action, QToolButton*& button, const QString& name,
                                               const QString& hint, const QIcon& icon) {
        action = Command(form, name, hint, icon);
        button = new QToolButton(Panel2);
        button->setDefaultAction(action);
        platform::NameControl(button, name, hint);
        platform::SetHint(button, hint);
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        button->setFixedSize(30, 31);
        row->addWidget(button);
    };
    listCommand(actOpenColorList, btnOpenColorList, QStringLiteral("btnOpenColorList"),
                QStringLiteral("Open a Color List"), CommandIcons::OpenList());
    listCommand(actGet12Colors, btnGet12Colors, QStringLiteral("btnGet12Colors"),
                QStringLiteral("Get 15 Colors from List to Stacks"), CommandIcons::ListToStack());
    listCommand(actSaveCurrentColor2List, btnSaveCurrentColor2List, QStringLiteral("btnSaveCurrentColor2List"),
                QStringLiteral("Add current Color to Color List"), CommandIcons::AddToList());
    listCommand(actDeleteColorfromList, btnDeleteColorfromList, QStringLiteral("btnDeleteColorfromList"),
                QStringLiteral("Delete selected  Color from Color List"), CommandIcons::DeleteFromList());
    listCommand(actCreateNewLists, btnCreateNewLists, QStringLiteral("btnCreateNewLists"),
                QStringLiteral("Create new Color Lists"), CommandIcons::NewList());
    listCommand(actEditColors, btnEditColors, QStringLiteral("btnEditColors"), QStringLiteral("Edit Color List"),
                CommandIcons::EditList());
    // The trailing stretch keeps the combo box and buttons packed at the left.
    row->addStretch(1);
    return Panel2;
}

void TMainFormView::SetupToolBar(QWidget* form)
{
    ToolBar1 = new QToolBar(form);
    platform::NameControl(ToolBar1, QStringLiteral("ToolBar1"), QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setMovable(false);
    ToolBar1->setFixedHeight(31);
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: #F9F9F9; border: none; }"));
    // The bar's free space drags the window; its buttons are buttons.
    ToolBar1->setCursor(Qt::SizeAllCursor);

    // addAction makes the tool bar create a button for the action, and widgetForAction fetches
    // that button so it can be named, sized and given the arrow cursor. Because the commands are
    // added in order, the separators split them into five groups: clipboard; window state;
    // dialogs; close; and about, help and title bar.
    const auto toolCommand = [form, this](QAction*& action, QToolButton*& button, const QString& name,
                                          const QString& hint, const QIcon& icon) {
        action = Command(form, name, hint, icon);
        ToolBar1->addAction(action);
        button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action));
        platform::NameControl(button, name, hint);
        button->setFixedSize(29, 29);
        button->setCursor(Qt::ArrowCursor);
    };
    toolCommand(actCopy, btnCopy, QStringLiteral("btnCopy"), QStringLiteral("Copy Color to Clipboard"),
                CommandIcons::Copy());
    toolCommand(actPaste, btnPaste, QStringLiteral("btnPaste"), QStringLiteral("Paste Color from Clipboard"),
                CommandIcons::Paste());
    ToolBar1->addSeparator();
    toolCommand(actOnTop, btnOnTop, QStringLiteral("btnOnTop"), QStringLiteral("Stay on Top"),
                CommandIcons::StayOnTop());
    // The action is made checkable after it is created, so its button toggles and actOnTop's
    // checked state can be read.
    actOnTop->setCheckable(true);
    toolCommand(actOnTray, btnOnTray, QStringLiteral("btnOnTray"), QStringLiteral("Send Application to System Tray"),
                CommandIcons::SendToTray());
    toolCommand(actPlusMin, btnPlusMin, QStringLiteral("btnPlusMin"), QStringLiteral("Minimize or maximize Window"),
                CommandIcons::Shrink());
    actPlusMin->setIconText(QStringLiteral("+"));
    ToolBar1->addSeparator();
    toolCommand(actColorDial1, btnColorDial1, QStringLiteral("btnColorDial1"), QStringLiteral("Windows Colors"),
                CommandIcons::ColorDialog());
    toolCommand(actOptions, btnOptions, QStringLiteral("btnOptions"), QStringLiteral("Options"),
                CommandIcons::Options());
    ToolBar1->addSeparator();
    toolCommand(actClose, btnClose, QStringLiteral("btnClose"), QStringLiteral("Close Application"),
                CommandIcons::CloseApplication());
    ToolBar1->addSeparator();
    toolCommand(actAbout, btnAbout, QStringLiteral("btnAbout"), QStringLiteral("About"), CommandIcons::About());
    toolCommand(actHelp, btnHelp, QStringLiteral("btnHelp"), QStringLiteral("Help"), CommandIcons::Help());
    toolCommand(actShowTitleBar, btnShowTitleBar, QStringLiteral("btnShowTitleBar"),
                QStringLiteral("Title Bar on/off"), CommandIcons::TitleBar());
}

void TMainFormView::SetupTray(QWidget* form)
{
    // The menu is parented to the form because QSystemTrayIcon does not take ownership of its
    // context menu. It is made before the icon so setContextMenu can be given it.
    pmTrayIcon = new QMenu(form);
    pmTrayIcon->setObjectName(QStringLiteral("pmTrayIcon"));
    pmTrayIcon->setAccessibleName(QStringLiteral("HueHarvester"));
    MenuItem1 = pmTrayIcon->addAction(QStringLiteral("Show HueHarvester"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem2 = pmTrayIcon->addAction(QStringLiteral("Close HueHarvester"));
    MenuItem2->setObjectName(QStringLiteral("MenuItem2"));

    // The icon is only created and configured here; nothing in this function calls show on it.
    TrayIcon = new QSystemTrayIcon(CommandIcons::Application(), form);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setToolTip(QStringLiteral("Click to open HueHarvester"));
    TrayIcon->setContextMenu(pmTrayIcon);
}
