#include "mainwindow/main.h"

#include "colour/ColorSpaceConv.h"
#include "colour/FormatHint.h"
#include "colour/GeneralUtils.h"
#include "colour/HSVRangeConv.h"
#include "core/DialogMemory.h"
#include "controls/ActiveCtrls.h"
#include "core/Catalogues.h"
#include "core/ColorLists.h"
#include "controls/rvkColorComboBoxEX.h"
#include "core/ColorNotations.h"
#include "core/Startup.h"
#include "mainwindow/CommandIcons.h"
#include "core/WindowPlacement.h"
#include "picking/Magnifier.h"
#include "picking/mbDeskPickerButton.h"
#include "widgets/ColorPreview.h"
#include "widgets/ColorSliders.h"
#include "widgets/ColorSpeedButton.h"
#include "desktop/Dialogs.h"
#include "widgets/Panel.h"
#include "base/RuntimeText.h"
#include "widgets/SpinEditEx.h"
#include "support/MyIniFiles.h"
#include "support/NewCSV.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QThread>
#include <QToolTip>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <exception>

using platform::TPanel;

const std::array<const char*, 20> CustomColors = {
    "ColorA=000000", "ColorB=000080", "ColorC=008000", "ColorD=008080", "ColorE=800000",
    "ColorF=800080", "ColorG=808000", "ColorH=808080", "ColorI=C0C0C0", "ColorJ=0000FF",
    "ColorK=00FF00", "ColorL=00FFFF", "ColorM=FF0000", "ColorN=FF00FF", "ColorO=FFFF00",
    "ColorP=FFFFFF", "ColorQ=C0DCC0", "ColorR=F0CAA6", "ColorS=F0FBFF", "ColorT=A4A0A0"};

namespace {

// The units of the main forms that exist, oldest first.
std::vector<TMainUnit*>& LiveUnits()
{
    static std::vector<TMainUnit*> units;
    return units;
}

} // namespace

TMainForm::TUnitRegistration::TUnitRegistration(TMainUnit& unit)
    : registered_(&unit)
{
    LiveUnits().push_back(registered_);
}

TMainForm::TUnitRegistration::~TUnitRegistration()
{
    std::erase(LiveUnits(), registered_);
}

TMainUnit& MainUnit()
{
    if (LiveUnits().empty())
        qFatal("MainUnit() needs a main form, and none exists");
    return *LiveUnits().back();
}

TStartEnvironment TStartEnvironment::OfThisProcess()
{
    TStartEnvironment environment;
    environment.ExecutableFile = QCoreApplication::applicationFilePath().toStdString();
    environment.UserConfigHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    environment.Sleep = [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); };
    return environment;
}

namespace {

constexpr int StackColumns = 3;
// The wait after a catalogue that start-up writes and then opens, and
// between the two files written at shut-down.
constexpr int SettleMilliseconds = 500;
constexpr int StackRows = StackSize / StackColumns;

// A text trimmed of the characters below 33 at both ends.
QString TrimControls(const QString& text)
{
    return QString::fromStdString(platform::Trim(text.toStdString()));
}

void Name(QWidget* widget, const QString& objectName, const QString& accessibleName)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
}

void Hint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(hint);
    widget->setAccessibleDescription(hint);
}

QSpinBox* ByteSpinEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QSpinBox(parent);
    edit->setRange(0, 255);
    edit->setAlignment(Qt::AlignRight);
    Name(edit, name, name);
    return edit;
}

platform::TSpinEditEx* HSVSpinEdit(QWidget* parent, const QString& name, int maximum)
{
    auto* edit = new platform::TSpinEditEx(parent);
    edit->setRange(0, maximum);
    edit->SetNullValue(0);
    edit->setAlignment(Qt::AlignLeft);
    Name(edit, name, name);
    return edit;
}

QLabel* SliderLabel(QWidget* parent, const QString& text, const QString& hint = {})
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedWidth(14);
    if (!hint.isEmpty())
        Hint(label, hint);
    return label;
}

} // namespace

TMainForm::TMainForm(const TStartEnvironment& environment, QWidget* parent)
    : platform::TForm(parent)
    , environment_(environment)
{
    BuildView();
    BuildActions();
    ConnectHandlers();
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

TColor TMainForm::CurrentColor() const
{
    return pNewColor->Color();
}

// ---------------------------------------------------------------- the view

void TMainForm::BuildView()
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QString::fromUtf8(WindowTitle));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    ToolBar1 = new QToolBar(this);
    Name(ToolBar1, QStringLiteral("ToolBar1"), QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setMovable(false);
    ToolBar1->setFixedHeight(31);
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: #F9F9F9; border: none; }"));
    root->addWidget(ToolBar1);

    MovePanel = new QWidget(this);
    Name(MovePanel, QStringLiteral("MovePanel"), QStringLiteral("MovePanel"));
    auto* body = new QVBoxLayout(MovePanel);
    body->setContentsMargins(8, 6, 8, 8);
    body->setSpacing(6);
    body->addWidget(BuildColorArea());
    body->addWidget(BuildSliders());
    body->addWidget(BuildStack());
    body->addStretch(1);
    root->addWidget(MovePanel, 1);
    root->addWidget(BuildListStrip());
    setAcceptDrops(true);

    mbColorPreview = new platform::TmbColorPreview(this);
    mbColorPreview->setObjectName(QStringLiteral("mbColorPreview"));

    Magnifier = new TMagnifier(this);
    Magnifier->setObjectName(QStringLiteral("Magnifier"));
    Magnifier->SetSize(85);
    Magnifier->SetZoomFactor(5);
    Magnifier->SetBorderColor(clRed);
    Magnifier->SetPanel(pColorPick);
    Magnifier->SetShowCrossHair(true);
    Magnifier->SetOutColor(clBlack);
}

QWidget* TMainForm::BuildColorArea()
{
    auto* area = new QWidget(MovePanel);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    pNewColor = new TPanel(area);
    Name(pNewColor, QStringLiteral("pNewColor"), QStringLiteral("Current Color"));
    pNewColor->SetCaption(QStringLiteral("Current Color"));
    pNewColor->SetBevel(true);
    pNewColor->setFixedSize(132, 40);

    EdColor = new TActiveEdit(area);
    Name(EdColor, QStringLiteral("EdColor"), QStringLiteral("EdColor"));
    EdColor->setAlignment(Qt::AlignCenter);
    EdColor->SetColor(clBtnFace);
    EdColor->SetActiveColor(clBlue);
    EdColor->SetActiveBackGroundColor(clDefault);
    EdColor->setText(QStringLiteral("EdColor"));
    EdColor->setFixedSize(132, 25);

    CopyAs = new QComboBox(area);
    Name(CopyAs, QStringLiteral("CopyAs"), QStringLiteral("CopyAs"));
    for (const std::string_view name : NotationNames)
        CopyAs->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    CopyAs->setMaxVisibleItems(10);
    CopyAs->setFixedWidth(132);

    pColorPick = new TPanel(area);
    Name(pColorPick, QStringLiteral("pColorPick"), QStringLiteral("Click and Drag"));
    pColorPick->SetColor(clWhite);
    pColorPick->SetCaption(QStringLiteral("Click and Drag"));
    pColorPick->SetBevel(true);
    pColorPick->setCursor(Qt::CrossCursor);
    pColorPick->setMinimumWidth(96);

    mbDeskPickerButton1 = new TmbDeskPickerButton(area);
    Name(mbDeskPickerButton1, QStringLiteral("mbDeskPickerButton1"), QStringLiteral("Click and Pick"));
    mbDeskPickerButton1->setText(QStringLiteral("Click and Pick"));
    mbDeskPickerButton1->setStyleSheet(QStringLiteral("background: white;"));
    mbDeskPickerButton1->SetScreenHintFormat(QString::fromLatin1(MainScreenHintFormat));
    mbDeskPickerButton1->SetShowScreenHint(true);
    mbDeskPickerButton1->setFixedWidth(112);

    spZoom = new QSpinBox(area);
    Name(spZoom, QStringLiteral("spZoom"), QStringLiteral("Zoom factor (1..25)"));
    Hint(spZoom, QStringLiteral("Zoom factor (1..25)"));
    spZoom->setRange(1, 25);
    spZoom->setSuffix(QStringLiteral(" ×"));

    spWidth = new QSpinBox(area);
    Name(spWidth, QStringLiteral("spWidth"), QStringLiteral("WindowFormat (50..150)"));
    Hint(spWidth, QStringLiteral("WindowFormat (50..150)"));
    spWidth->setRange(50, 150);
    spWidth->setSingleStep(10);
    spWidth->setSuffix(QStringLiteral(" px"));

    btnInvertColor = new QToolButton(area);
    Name(btnInvertColor, QStringLiteral("btnInvertColor"), QStringLiteral("Invert curent Color"));
    btnInvertColor->setAutoRaise(true);

    auto* lensSettings = new QHBoxLayout;
    lensSettings->setSpacing(4);
    lensSettings->addWidget(spZoom, 1);
    lensSettings->addWidget(spWidth, 1);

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

QWidget* TMainForm::BuildSliders()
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
    Name(RedColorPicker, QStringLiteral("RedColorPicker"), QStringLiteral("Red"));
    Name(GreenColorPicker, QStringLiteral("GreenColorPicker"), QStringLiteral("Green"));
    Name(BlueColorPicker, QStringLiteral("BlueColorPicker"), QStringLiteral("Blue"));
    Name(HueColorPicker, QStringLiteral("HueColorPicker"), QStringLiteral("Hue"));
    Name(SatColorPicker, QStringLiteral("SatColorPicker"), QStringLiteral("Saturation"));
    Name(LVColorPicker, QStringLiteral("LVColorPicker"), QStringLiteral("Value"));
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
    for (int i = 0; i < 6; ++i) {
        const int row = i % 3;
        const int column = (i / 3) * 4;
        rows[i].edit->setFixedWidth(48);
        grid->addWidget(rows[i].label, row, column);
        grid->addWidget(rows[i].slider, row, column + 1);
        grid->addWidget(rows[i].edit, row, column + 2);
    }
    grid->setColumnMinimumWidth(3, 6);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    return area;
}

QWidget* TMainForm::BuildStack()
{
    auto* area = new QWidget(MovePanel);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);

    // Three columns of five: slots 1-5, 6-10 and 11-15, each a button and its panel.
    for (int i = 0; i < StackSize; ++i) {
        const QString number = QString::number(i + 1);
        auto* button = new platform::TColorSpeedButton(area);
        button->setText(number + QStringLiteral(" >"));
        Name(button, QStringLiteral("btnStack") + number, number + QStringLiteral(" >"));
        Hint(button, QStringLiteral("Save current Color to Stack") + number);
        button->SetColor(RGBToColor(0xEC, 0xEC, 0xEC));
        button->setFixedSize(38, 20);

        auto* panel = new TPanel(area);
        Name(panel, QStringLiteral("pStack") + number, QStringLiteral("Set as current Color"));
        Hint(panel, QStringLiteral("Set as current Color"));
        panel->setFixedHeight(20);
        panel->setCursor(Qt::PointingHandCursor);

        const int row = i % StackRows;
        const int column = (i / StackRows) * 2;
        grid->addWidget(button, row, column);
        grid->addWidget(panel, row, column + 1);
        grid->setColumnStretch(column + 1, 1);
        btnStack[i] = button;
        pStack[i] = panel;
    }
    return area;
}

QWidget* TMainForm::BuildListStrip()
{
    Panel2 = new QWidget(this);
    Name(Panel2, QStringLiteral("Panel2"), QStringLiteral("Panel2"));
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

    const auto listButton = [this, row](const QString& name, const QString& hint, const QIcon& icon,
                                        void (TMainForm::*handler)()) {
        auto* button = new QToolButton(Panel2);
        Name(button, name, hint);
        Hint(button, hint);
        button->setIcon(icon);
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        button->setFixedSize(30, 31);
        connect(button, &QToolButton::clicked, this, handler);
        row->addWidget(button);
        return button;
    };
    btnOpenColorList = listButton(QStringLiteral("btnOpenColorList"), QStringLiteral("Open a Color List"),
                                  CommandIcons::OpenList(), &TMainForm::btnOpenColorListClick);
    btnGet12Colors = listButton(QStringLiteral("btnGet12Colors"), QStringLiteral("Get 15 Colors from List to Stacks"),
                                CommandIcons::ListToStack(), &TMainForm::btnGet12ColorsClick);
    btnSaveCurrentColor2List =
        listButton(QStringLiteral("btnSaveCurrentColor2List"), QStringLiteral("Add current Color to Color List"),
                   CommandIcons::AddToList(), &TMainForm::SaveCurrentColor2List);
    btnDeleteColorfromList =
        listButton(QStringLiteral("btnDeleteColorfromList"), QStringLiteral("Delete selected  Color from Color List"),
                   CommandIcons::DeleteFromList(), &TMainForm::DeleteColorfromList);
    row->addStretch(1);
    return Panel2;
}

void TMainForm::BuildActions()
{
    const auto command = [this](QToolButton*& button, const QString& name, const QString& hint,
                                const QIcon& icon, void (TMainForm::*handler)()) {
        auto* action = new QAction(icon, hint, this);
        action->setObjectName(name);
        action->setToolTip(hint);
        connect(action, &QAction::triggered, this, handler);
        ToolBar1->addAction(action);
        button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action));
        Name(button, name, hint);
        button->setFixedSize(29, 29);
    };
    command(btnCopy, QStringLiteral("btnCopy"), QStringLiteral("Copy Color to Clipboard"),
            CommandIcons::Copy(), &TMainForm::btnCopyClick);
    command(btnPaste, QStringLiteral("btnPaste"), QStringLiteral("Paste Color from Clipboard"),
            CommandIcons::Paste(), &TMainForm::btnPasteClick);
    ToolBar1->addSeparator();
    command(btnColorDial1, QStringLiteral("btnColorDial1"), QStringLiteral("Windows Colors"),
            CommandIcons::ColorDialog(), &TMainForm::btnColorDial1Click);

    auto* invert = new QAction(CommandIcons::Invert(), QStringLiteral("Invert curent Color"), this);
    invert->setObjectName(QStringLiteral("actInvertColor"));
    connect(invert, &QAction::triggered, this, &TMainForm::btnInvertColorClick);
    btnInvertColor->setDefaultAction(invert);
    btnInvertColor->setIconSize(QSize(20, 20));
    Hint(btnInvertColor, QStringLiteral("Invert curent Color"));
}

void TMainForm::ConnectHandlers()
{
    mbColorPreview->OnColorChange = [this] { mbColorPreviewColorChange(); };
    for (platform::ColorSlider* slider :
         std::initializer_list<platform::ColorSlider*>{RedColorPicker, GreenColorPicker, BlueColorPicker})
        slider->OnChange = [this, slider] { RedColorPickerChange(slider); };
    for (QSpinBox* edit : {spRed, spGreen, spBlue})
        connect(edit, &QSpinBox::textChanged, this, [this] { spRedChange(); });
    HueColorPicker->OnChange = [this] { HueColorPickerChange(); };
    SatColorPicker->OnChange = [this] { SatColorPickerChange(); };
    LVColorPicker->OnChange = [this] { SatColorPickerChange(); };
    spEditH->OnChange = [this] { spEditHChange(); };
    spEditS->OnChange = [this] { spEditSChange(); };
    spEditV->OnChange = [this] { spEditVChange(); };
    for (platform::FractionSlider* slider :
         std::initializer_list<platform::FractionSlider*>{HueColorPicker, SatColorPicker, LVColorPicker})
        slider->OnMouseUp = [this] { DoeRGBKleuren(); };
    for (platform::TSpinEditEx* edit : {spEditH, spEditS, spEditV})
        edit->OnKeyUp = [this](int) { DoeRGBKleuren(); };

    Magnifier->OnShow = [this](QObject* sender, int x, int y, TColor color) {
        MagnifierShow(sender, x, y, color);
    };
    pColorPick->OnMouseDown = [this](QObject*, Qt::MouseButton button, Qt::MouseButtons held, QPointF p) {
        pColorPickMouseDown(button, held, p);
    };
    pColorPick->OnMouseMove = [this](QObject*, Qt::MouseButtons held, QPointF p) {
        pColorPickMouseMove(held, p);
    };
    pColorPick->OnMouseUp = [this](QObject*, Qt::MouseButton button, Qt::MouseButtons held, QPointF p) {
        pColorPickMouseUp(button, held, p);
    };
    mbDeskPickerButton1->OnSelColorChange = [this](QObject* sender) {
        mbDeskPickerButton1SelColorChange(sender);
    };

    for (int i = 0; i < StackSize; ++i) {
        connect(btnStack[i], &QToolButton::clicked, this, [this, i] { btnStackClick(btnStack[i]); });
        pStack[i]->OnClick = [this](QObject* sender) { pStackClick(sender); };
    }

    EdColor->OnKeyUp = [this](QObject* sender, int key, Qt::KeyboardModifiers shift) {
        EdColorKeyUp(sender, key, shift);
    };
    RVKColorComboBoxEX->OnChange = [this] { RVKColorComboBoxEXChange(); };
    RVKColorComboBoxEX->OnDropDown = [this] { DropDownWidth(); };
    connect(CopyAs, &QComboBox::currentIndexChanged, this, [this] { CopyAsChange(CopyAs); });
}

void TMainForm::FormCreate()
{
    TMainUnit& unit = unit_;
    unit.NameSeparator = ",";
    unit.ValueSeparator = " ";
    RVKColorComboBoxEX->SetSeparator1(unit.NameSeparator);
    RVKColorComboBoxEX->SetSeparator2(unit.ValueSeparator);
    unit.StartHeight = 387;
    unit.StartWidth = 380;
    const TProgramLocation location = ProgramLocationOf(environment_.ExecutableFile);
    unit.ConfigDir = location.ExeFolder;
    unit.PortableIniName = location.PortableIniName;
    unit.Portable = ReadPortableFlag(unit.PortableIniName);
    SetupConfigPaths();

    TIniFile ini(unit.IniFileName);
    const TMainSettings stored = ReadMainSettings(ini);
    // As stored while its title bar is on a screen; off every screen it would be out of reach.
    startPosition_ = StartPosition({stored.Left, stored.Top},
                                   {unit.StartWidth, style()->pixelMetric(QStyle::PM_TitleBarHeight)},
                                   ScreenGeometries());
    move(startPosition_);
    spZoom->setValue(stored.Zoom);
    spWidth->setValue(stored.LensSize);
    // The whole cascade runs here while auto-copy is off and the notation is
    // the first one; the exact colour and its text are put in place below,
    // because the cascade can leave the panel at the colour rebuilt from
    // hue, saturation and value.
    SetCurrentColor(stored.Color);
    const TColor startColor = stored.Color;
    for (int i = 0; i < StackSize; ++i)
        pStack[i]->SetColor(stored.StackColors[i]);

    OpenCatalogues();

    const std::string defaultList =
        unit.CurrentList.IsOpen() ? unit.ColorListFile() : unit.ConfigDir + std::string(ColorsFileName);
    const std::string storedList = ReadStoredListFile(ini, defaultList);
    if (platform::fileExists(storedList)) { // byte for byte, as the open reads it
        OpenColorList(storedList, RVKColorComboBoxEX, unit.CurrentList);
    } else {
        OpenColorList(unit.ConfigDir + std::string(ColorsFileName), RVKColorComboBoxEX, unit.CurrentList);
        RVKColorComboBoxEX->SetItemIndex(0);
    }
    RVKColorComboBoxEX->SetItemIndex(stored.ColorComboBox); // ignored beyond the rows
    SetColorNameHint();
    {
        // A position outside the ten notations starts on the first.
        const QSignalBlocker blocker(CopyAs);
        CopyAs->setCurrentIndex(stored.CopyAs >= 0 && stored.CopyAs < CopyAs->count() ? stored.CopyAs : 0);
    }
    unit.lOnTop = stored.lOnTop;
    unit.BigSmall = stored.BigSmall;
    unit.ShowColorNames = stored.ShowColorNames;
    unit.lAuto = stored.lAuto;
    unit.ShowTitleBar = stored.ShowTitleBar;
    unit.lEscapeButton = stored.lEscapeButton;

    // The start size is the window's outer size. Until the window manager
    // has framed the window it is all client area; once the frame is
    // known, the frame's share comes off the client area.
    setFixedSize(unit.StartWidth, unit.StartHeight);
    startSizeAwaitsFrame_ = unit.ShowTitleBar;
    ApplyStayOnTop();
    EdColor->setText(FormatColor(startColor));
    pNewColor->SetColor(startColor);
    pNewColor->SetFontColor(ContrastColor(startColor));
    RVKColorComboBoxEX->SetShowNames(unit.ShowColorNames);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, platform::ToQColor(0xF2F8F9));
    QToolTip::setPalette(hints);
    // A tool window with its small title bar, or no title bar at all.
    setWindowFlag(Qt::Tool, true);
    setWindowFlag(Qt::FramelessWindowHint, !unit.ShowTitleBar);
    setAttribute(Qt::WA_QuitOnClose, true);
    CopyAs->setToolTip(CopyAs->currentText());
}

void TMainForm::SetupConfigPaths()
{
    TMainUnit& unit = unit_;
    const TConfigPaths paths = ConfigPathsFor(unit.ConfigDir, ProgramLocationOf(environment_.ExecutableFile).ApplicationName,
                                              environment_.UserConfigHome, unit.Portable);
    unit.ConfigDir = paths.ConfigDir;
    unit.ProgramDir = paths.ProgramDir;
    unit.IniFileName = paths.IniFileName;
    // A folder that cannot be made leaves the defaults in use and the saves failing quietly.
    CreateSettingsFolder(paths, unit.Portable);
    setWindowTitle(QString::fromUtf8(paths.Caption.c_str()));
    // A marker that cannot be written is not told either: the portable
    // paths are in use for this run all the same.
    if (unit.Portable)
        WritePortableFlagAtStart(unit.PortableIniName, unit.Portable);
}

void TMainForm::FormDestroy()
{
    const TMainUnit& unit = unit_;
    {
        TMainSettings settings;
        settings.Top = y();
        settings.Left = x();
        settings.Zoom = spZoom->value();
        settings.LensSize = spWidth->value();
        settings.Color = CurrentColor();
        settings.ColorComboBox = RVKColorComboBoxEX->ItemIndex();
        settings.ColorListFile = unit.ColorListFile();
        for (int i = 0; i < StackSize; ++i)
            settings.StackColors[i] = pStack[i]->Color();
        settings.CopyAs = CopyAs->currentIndex();
        settings.lOnTop = unit.lOnTop;
        settings.BigSmall = unit.BigSmall;
        settings.ClientHeight = height();
        settings.ShowColorNames = unit.ShowColorNames;
        settings.lAuto = unit.lAuto;
        settings.ShowTitleBar = unit.ShowTitleBar;
        settings.lEscapeButton = unit.lEscapeButton;
        TIniFile ini(unit.IniFileName);
        WriteMainSettings(ini, settings);
    }
    environment_.Sleep(SettleMilliseconds);
    // A folder the program may not write to fails quietly: the run ends normally.
    WritePortableFlagAtExit(unit.PortableIniName, unit.Portable);
}

void TMainForm::moveEvent(QMoveEvent* event)
{
    platform::TForm::moveEvent(event);
    FitStartSizeToFrame();
}

void TMainForm::FitStartSizeToFrame()
{
    // A reparenting window manager moves the client into its frame, so the
    // frame is known by the first move after the window is mapped.
    if (!startSizeAwaitsFrame_ || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    startSizeAwaitsFrame_ = false;
    const TMainUnit& unit = unit_;
    // The move that tells of the frame can come while the window system
    // still reports the client's own origin; the resize would then send the
    // window there. It goes back where start-up put it.
    setFixedSize(unit.StartWidth - frame.left() - frame.right(), unit.StartHeight - frame.top() - frame.bottom());
    move(startPosition_);
}

void TMainForm::ApplyStayOnTop()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, unit_.lOnTop);
}

// ------------------------------------------------------- the colour cascade

void TMainForm::Relay(TColor c)
{
    // Roads that bypass the relay (the stack, paste, typed text, the colour
    // dialog, the controls themselves) change the colour too: the relay
    // must skip only the colour the controls hold now, not the one it
    // relayed last.
    mbColorPreview->Remember(ControlsColor());
    mbColorPreview->SetColor(c);
}

TColor TMainForm::ControlsColor() const
{
    return RGBToColor(RedColorPicker->Red(), GreenColorPicker->Green(), BlueColorPicker->Blue());
}

void TMainForm::SetPanelFontContrast()
{
    pNewColor->SetFontColor(ContrastColor(CurrentColor()));
}

void TMainForm::CopyIfAuto()
{
    if (unit_.lAuto)
        btnCopyClick();
}

void TMainForm::mbColorPreviewColorChange()
{
    // Bits above the low 24 are dropped: the no-colour value arrives as white.
    const TColor c = mbColorPreview->Color();
    RedColorPicker->SetRed(RedOf(c));
    GreenColorPicker->SetGreen(GreenOf(c));
    BlueColorPicker->SetBlue(BlueOf(c));
}

void TMainForm::RedColorPickerChange(QObject* Sender)
{
    const TColor x = ControlsColor();
    pNewColor->SetColor(x);
    if (Sender == RedColorPicker)
        spRed->setValue(RedColorPicker->Red());
    else if (Sender == GreenColorPicker)
        spGreen->setValue(GreenColorPicker->Green());
    else if (Sender == BlueColorPicker)
        spBlue->setValue(BlueColorPicker->Blue());
    {
        const QScopedValueRollback rgbLeads(rgbLeads_, true);
        HueColorPicker->SetHue(ColorHue(x));
        SatColorPicker->SetSaturation(ColorSaturation(x));
        LVColorPicker->SetValue(ColorValue(x));
    }
    EdColor->setText(FormatColor(CurrentColor()));
    CopyIfAuto();
}

void TMainForm::spRedChange()
{
    RedColorPicker->SetRed(spRed->value());
    GreenColorPicker->SetGreen(spGreen->value());
    BlueColorPicker->SetBlue(spBlue->value());
    SetPanelFontContrast();
    CopyIfAuto();
}

void TMainForm::HueColorPickerChange()
{
    const int h = HueColorPicker->Hue();
    SatColorPicker->SetHue(h);
    LVColorPicker->SetHue(h);
    spEditH->SetText(QString::number(h));
}

void TMainForm::SatColorPickerChange()
{
    // Only a change made on the HSV side previews its colour in the panel;
    // when the HSV controls follow an RGB colour, the panel keeps its bytes.
    if (!rgbLeads_)
        pNewColor->SetColor(HSVToColor(HueColorPicker->RelHue(), SatColorPicker->RelSaturation(),
                                       LVColorPicker->RelValue()));
    spEditS->SetText(QString::number(SatColorPicker->Saturation()));
    spEditV->SetText(QString::number(LVColorPicker->Value()));
}

void TMainForm::spEditHChange()
{
    HueColorPicker->SetHue(spEditH->Value());
}

void TMainForm::spEditSChange()
{
    // The text itself is read, strictly as a decimal integer; while the user
    // edits it may be empty or no number, and the slider then keeps its value.
    bool ok = false;
    const int saturation = spEditS->Text().toInt(&ok, 10);
    if (ok)
        SatColorPicker->SetSaturation(saturation);
}

void TMainForm::spEditVChange()
{
    LVColorPicker->SetValue(spEditV->Value());
}

void TMainForm::DoeRGBKleuren()
{
    const RGBBytes rgb = HSVRangeToRGB(HueColorPicker->Hue(), SatColorPicker->Saturation(), LVColorPicker->Value());
    RedColorPicker->SetRed(rgb.R);
    GreenColorPicker->SetGreen(rgb.G);
    BlueColorPicker->SetBlue(rgb.B);
    // When the bytes were already there no slider ran its handler, and the
    // panel would keep the HSV preview.
    pNewColor->SetColor(ControlsColor());
    EdColor->setText(FormatColor(CurrentColor()));
    SetPanelFontContrast();
    CopyIfAuto();
}

void TMainForm::SetCurrentColor(TColor c)
{
    const QScopedValueRollback rgbLeads(rgbLeads_, true);
    RedColorPicker->SetRed(RedOf(c));
    GreenColorPicker->SetGreen(GreenOf(c));
    BlueColorPicker->SetBlue(BlueOf(c));
    spEditH->SetValue(ColorHue(c));
    spEditS->SetValue(ColorSaturation(c));
    spEditV->SetValue(ColorValue(c));
    SetPanelFontContrast();
}

// --------------------------------------------------- roads to the colour

void TMainForm::pColorPickMouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, QPointF P)
{
    if (Button != Qt::LeftButton || !(Shift & Qt::LeftButton))
        return;
    Magnifier->SetZoomFactor(spZoom->value());
    Magnifier->SetSize(spWidth->value());
    pColorPick->SetCaption(QString());
    // The lens keeps a snapshot of the screen taken at its start: paint the
    // empty caption first, or the lens would show the old one.
    pColorPick->repaint();
    Magnifier->BeginMagnify(P);
}

void TMainForm::pColorPickMouseMove(Qt::MouseButtons Shift, QPointF P)
{
    if (Shift & Qt::LeftButton)
        Magnifier->Magnify(P);
}

void TMainForm::pColorPickMouseUp(Qt::MouseButton Button, Qt::MouseButtons, QPointF)
{
    if (Button != Qt::LeftButton)
        return;
    Magnifier->EndMagnify();
    Relay(pColorPick->Color());
    pColorPick->SetColor(clWhite);
    pColorPick->SetCaption(QStringLiteral("Click and Drag"));
    SetPanelFontContrast();
    CopyIfAuto();
}

void TMainForm::MagnifierShow(QObject*, int, int, TColor Color)
{
    pColorPick->SetColor(Color);
}

void TMainForm::mbDeskPickerButton1SelColorChange(QObject*)
{
    Relay(mbDeskPickerButton1->SelectedColor());
    SetPanelFontContrast();
    CopyIfAuto();
}

void TMainForm::btnInvertColorClick()
{
    pNewColor->SetColor(InvertColor(CurrentColor()));
    Relay(CurrentColor());
}

void TMainForm::btnColorDial1Click()
{
    QStringList customColors;
    for (const char* entry : CustomColors)
        customColors << QString::fromLatin1(entry);
    const std::optional<TColor> chosen = platform::dialogs().chooseColor(CurrentColor(), customColors);
    if (!chosen)
        return;
    pNewColor->SetColor(*chosen);
    SetCurrentColor(CurrentColor());
}

void TMainForm::btnCopyClick()
{
    // Qt reports no clipboard errors; a clipboard no one can write simply
    // keeps its old text, and the text stays in the edit box.
    QGuiApplication::clipboard()->setText(TrimControls(EdColor->text()));
}

void TMainForm::btnPasteClick()
{
    if (QGuiApplication::clipboard()->text().isEmpty()) {
        platform::dialogs().messageBox(QStringLiteral("There is no Text on the Clipboard"),
                                       QStringLiteral("Hint"), platform::MsgIcon::Information,
                                       platform::MsgButtons::Ok);
        return;
    }
    EdColor->setText(QString());
    EdColor->paste();
    pNewColor->SetColor(ParseColor(EdColor->text()));
    SetCurrentColor(CurrentColor());
}

void TMainForm::btnStackClick(QObject* Sender)
{
    for (int i = 0; i < StackSize; ++i) {
        if (Sender == btnStack[i]) {
            pStack[i]->SetColor(CurrentColor());
            return;
        }
    }
}

void TMainForm::pStackClick(QObject* Sender)
{
    for (int i = 0; i < StackSize; ++i) {
        if (Sender == pStack[i]) {
            pNewColor->SetColor(pStack[i]->Color());
            SetCurrentColor(CurrentColor());
            CopyIfAuto();
            return;
        }
    }
}

// ------------------------------------------------------------ notations

QString TMainForm::FormatColor(TColor c)
{
    NotationControls controls;
    controls.hsvTexts = {spEditH->Text().toStdString(), spEditS->Text().toStdString(),
                         spEditV->Text().toStdString()};
    controls.sliders = {RedColorPicker->Red(), GreenColorPicker->Green(), BlueColorPicker->Blue()};
    const QString separator = QLocale().decimalPoint();
    controls.decimalSeparator = separator.size() == 1 ? separator.at(0).toLatin1() : '.';
    if (controls.decimalSeparator == 0)
        controls.decimalSeparator = '.';

    const std::optional<std::string> text = FormatColorText(CopyAs->currentIndex(), c, controls);
    if (text) {
        notationMessageShown_ = false;
        return QString::fromStdString(*text);
    }
    if (!notationMessageShown_) {
        notationMessageShown_ = true;
        platform::dialogs().messageBox(QString::fromUtf8(NoNotationMessage.data(), NoNotationMessage.size()),
                                       QString::fromUtf8(NoNotationCaption.data(), NoNotationCaption.size()),
                                       platform::MsgIcon::Information, platform::MsgButtons::Ok);
    }
    return QString();
}

TColor TMainForm::ParseColor(const QString& text)
{
    const ParseOutcome outcome = ParseColorText(text.toStdString(), CopyAs->currentIndex());
    if (outcome.index != CopyAs->currentIndex()) {
        // Detection only moves the selection; the hint keeps the old notation.
        const QSignalBlocker blocker(CopyAs);
        CopyAs->setCurrentIndex(outcome.index);
    }

    const auto reject = [this](const std::string& message) {
        platform::showMessage(QString::fromStdString(message));
        return CurrentColor();
    };
    const std::string trimmed = TrimControls(text).toStdString();
    switch (outcome.kind) {
    case ParseOutcome::Kind::Color:
        return outcome.color;
    case ParseOutcome::Kind::Message:
        return reject(outcome.message);
    case ParseOutcome::Kind::RGBText:
        if (!RGBTExtToColor(this, EdColor->text()))
            return reject("Cannot create  RGB Color from: \r\r" + trimmed);
        return CurrentColor();
    case ParseOutcome::Kind::HSVText:
        if (!HSVTextToColor(this, EdColor->text()))
            return reject("Cannot create HSV Color from: \r\r" + trimmed);
        return CurrentColor();
    case ParseOutcome::Kind::Nothing:
        break;
    }
    return CurrentColor();
}

bool TMainForm::RGBTExtToColor(QObject*, const QString& text)
{
    const auto fields = ParseRGBFields(text.toStdString());
    if (!fields)
        return false;
    spRed->setValue((*fields)[0]);
    spGreen->setValue((*fields)[1]);
    spBlue->setValue((*fields)[2]);
    return true;
}

bool TMainForm::HSVTextToColor(QObject*, const QString& text)
{
    const auto fields = ParseHSVFields(text.toStdString());
    if (!fields)
        return false;
    spEditH->SetValue(fields->values[0]);
    spEditS->SetValue(fields->values[1]);
    spEditV->SetValue(fields->values[2]);
    EdColor->setText(QString::fromStdString(fields->editText));
    return true;
}

void TMainForm::EdColorKeyUp(QObject*, int Key, Qt::KeyboardModifiers)
{
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    pNewColor->SetColor(ParseColor(EdColor->text()));
    SetCurrentColor(CurrentColor());
}

void TMainForm::CopyAsChange(QObject*)
{
    EdColor->setText(FormatColor(CurrentColor()));
    CopyAs->setToolTip(CopyAs->currentText());
    CopyIfAuto();
}

// ---------------------------------------------------------- colour lists

bool TMainForm::IsColorListLine(const std::string& Line) const
{
    return ::IsColorListLine(Line, unit_.NameSeparator);
}

void TMainForm::SetCaption(const QString& fileName, int entries)
{
    const QString title = QString::fromUtf8(unit_.Portable ? PortableWindowTitle : WindowTitle);
    if (fileName.isEmpty())
        setWindowTitle(title);
    else
        setWindowTitle(title + QStringLiteral(" - ") + fileName + QStringLiteral(" - ") + QString::number(entries));
}

void TMainForm::OpenColorList(const std::string& FileName, TRVKColorComboBoxEX* Combo, TCurrentColorList& List)
{
    // All or nothing: after a failed take-over the combo, the list and the
    // file name are what they were, so no later save writes one file's lines
    // over another file.
    const TCurrentColorList previousList = List;
    const ColorListLoad load = List.Open(FileName, unit_.NameSeparator);
    if (load.outcome == ColorListLoad::Outcome::NotAColorList)
        platform::showMessage(QStringLiteral("Cannot open this file because it is not a Color List file."));
    if (load.outcome != ColorListLoad::Outcome::Opened) {
        SetCaption({}, 0);
        return;
    }

    const std::vector<std::string> previousRows = Combo->ColorList();
    const int previousIndex = Combo->ItemIndex();
    try {
        Combo->Clear();
        Combo->SetColorList(List.Lines());
        Combo->SetItemIndex(0);
        Combo->update();
        SetCaption(QFileInfo(QString::fromStdString(FileName)).fileName(),
                   static_cast<int>(Combo->ColorList().size()));
    } catch (const std::exception&) {
        List = previousList;
        Combo->SetColorList(previousRows);
        Combo->SetItemIndex(previousIndex);
        platform::dialogs().messageBox(QStringLiteral("er is ergens iets fout gegaan"), {},
                                       platform::MsgIcon::None, platform::MsgButtons::Ok);
    }
}

std::optional<TColor> TMainForm::GetListColor(int Index) const
{
    const std::vector<std::string>& lines = RVKColorComboBoxEX->ColorList();
    if (Index < 0 || Index >= static_cast<int>(lines.size()))
        return std::nullopt;
    return EntryColor(lines[Index], unit_.NameSeparator, unit_.ValueSeparator);
}

void TMainForm::SetColorNameHint()
{
    const std::vector<std::string>& lines = unit_.CurrentList.Lines();
    const int index = RVKColorComboBoxEX->ItemIndex();
    const bool valid = index >= 0 && index < static_cast<int>(lines.size());
    RVKColorComboBoxEX->setToolTip(
        valid ? QString::fromStdString(EntryName(lines[index], unit_.NameSeparator)) : QString());
}

void TMainForm::RVKColorComboBoxEXChange()
{
    // An entry that gives no colour leaves the current colour alone.
    if (const std::optional<TColor> color = GetListColor(RVKColorComboBoxEX->ItemIndex()))
        Relay(*color);
    SetColorNameHint();
}

bool TMainForm::SaveAndReopenCurrentList()
{
    TCurrentColorList& list = unit_.CurrentList;
    if (const std::optional<std::string> error = list.SaveOrRollBack()) {
        platform::dialogs().showError(QString::fromStdString(*error));
        return false;
    }
    OpenColorList(list.FileName(), RVKColorComboBoxEX, list);
    return true;
}

void TMainForm::SaveCurrentColor2List()
{
    TMainUnit& unit = unit_;
    if (!unit.CurrentList.IsOpen())
        return;
    const std::optional<QString> name =
        platform::dialogs().inputQuery(QStringLiteral("HueHarvester"), QStringLiteral("Color Name"), QString());
    if (!name)
        return;
    unit.CurrentList.AddFirst(
        ColorEntryText(name->toStdString(), CurrentColor(), unit.NameSeparator, unit.ValueSeparator));
    SaveAndReopenCurrentList();
}

void TMainForm::DeleteColorfromList()
{
    TMainUnit& unit = unit_;
    if (!unit.CurrentList.IsOpen())
        return;
    const std::vector<std::string>& lines = unit.CurrentList.Lines();
    const int index = RVKColorComboBoxEX->ItemIndex();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return;
    const std::string name = EntryName(lines[static_cast<std::size_t>(index)], unit.NameSeparator);
    if (lines.size() == 1) {
        platform::showMessage(QStringLiteral("The last Color in the List may not be removed."));
        return;
    }
    const platform::MsgResult answer = platform::dialogs().messageBox(
        QStringLiteral("Are You Sure to delete Color \r") + QString::fromStdString(name), {},
        platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer != platform::MsgResult::Yes)
        return;
    unit.CurrentList.Delete(static_cast<std::size_t>(index));
    SaveAndReopenCurrentList();
}

void TMainForm::btnGet12ColorsClick()
{
    const int index = RVKColorComboBoxEX->ItemIndex();
    for (int k = 0; k < StackSize; ++k) {
        // Entries past the end of the list, or without a colour, leave their slot alone.
        if (const std::optional<TColor> color = GetListColor(index + k))
            pStack[k]->SetColor(*color);
    }
}

void TMainForm::btnOpenColorListClick()
{
    const TMainUnit& unit = unit_;
    platform::FileDialogRequest request;
    request.initialDir = QString::fromStdString(unit.ConfigDir);
    request.filterIndex = ReadFilesInteger("FI", unit.IniFileName);
    const std::optional<platform::FileDialogAnswer> answer = platform::dialogs().openFile(request);
    if (!answer)
        return;
    const std::string fileName = answer->fileName.toStdString();
    // The dialog memory is a convenience: when the settings file cannot be
    // written the user hears why, and the chosen list still opens.
    const FilesWriteResult folder = WriteFilesPath(fileName, "LOP", unit.IniFileName);
    const FilesWriteResult filter = WriteFilesInteger(answer->filterIndex, "FI", unit.IniFileName);
    if (folder.Failed())
        platform::dialogs().showError(QString::fromStdString(folder.ErrorText));
    else if (filter.Failed())
        platform::dialogs().showError(QString::fromStdString(filter.ErrorText));
    OpenColorList(fileName, RVKColorComboBoxEX, unit_.CurrentList);
    SetColorNameHint();
}

void TMainForm::FormDropFiles(const QStringList& FileNames)
{
    if (FileNames.isEmpty())
        return;
    const std::string fileName = FileNames.first().toStdString();
    if (IsExcludedFromDrop(fileName))
        return;
    OpenColorList(fileName, RVKColorComboBoxEX, unit_.CurrentList);
}

namespace {

// A dropped file is only read, never taken: the drop is a copy whatever the
// source proposes, since a file manager that honours a move would delete
// the user's file. A source that cannot copy gets its drop refused.
bool AcceptAsCopy(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptAsCopy(event);
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptAsCopy(event);
}

void TMainForm::dropEvent(QDropEvent* event)
{
    if (!AcceptAsCopy(event))
        return;
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    FormDropFiles(files);
}

void TMainForm::DropDownWidth()
{
    // The combo measures its rows once per list, and only those that can widen it.
    RVKColorComboBoxEX->SetDroppedWidth(DropDownListWidth(RVKColorComboBoxEX->width(), RVKColorComboBoxEX->RectWidth(),
                                                          RVKColorComboBoxEX->RowTextWidths()));
}

// -------------------------------------------------- built-in catalogues

bool TMainForm::WriteCatalogue(const std::string& FileName, std::span<const CatalogueEntry> catalogue)
{
    const TStartupResult saved = WriteCatalogueFile(FileName, catalogue, unit_.NameSeparator, unit_.ValueSeparator);
    if (!saved.ok) {
        platform::dialogs().showError(QStringLiteral("The built-in color list %1 could not be written: %2")
                                          .arg(QString::fromStdString(FileName), QString::fromStdString(saved.errorText)));
        return false;
    }
    return true;
}

void TMainForm::CreateColorsFile(const std::string& FileName)
{
    if (!WriteCatalogue(FileName, ColorsCatalogue()))
        return;
    environment_.Sleep(SettleMilliseconds);
    OpenColorList(FileName, RVKColorComboBoxEX, unit_.CurrentList);
}

void TMainForm::CreateColorsListFile(const std::string& FileName)
{
    WriteCatalogue(FileName, ColorsListCatalogue());
}

void TMainForm::CreateHtmlColorListFile(const std::string& FileName)
{
    if (!WriteCatalogue(FileName, HtmlColorListCatalogue()))
        return;
    environment_.Sleep(SettleMilliseconds);
    OpenColorList(FileName, RVKColorComboBoxEX, unit_.CurrentList);
}

void TMainForm::OpenCatalogues()
{
    TMainUnit& unit = unit_;
    const struct {
        std::string_view name;
        void (TMainForm::*writer)(const std::string&);
    } catalogues[] = {
        {ColorsFileName, &TMainForm::CreateColorsFile},
        {ColorsListFileName, &TMainForm::CreateColorsListFile},
        {HtmlColorListFileName, &TMainForm::CreateHtmlColorListFile},
    };
    for (const auto& catalogue : catalogues) {
        unit.CatalogueFileName = unit.ConfigDir + std::string(catalogue.name);
        if (!platform::fileExists(unit.CatalogueFileName))
            (this->*catalogue.writer)(unit.CatalogueFileName);
    }
}
