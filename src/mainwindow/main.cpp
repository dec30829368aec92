#include "mainwindow/main.h"

#include "colour/ColorSpaceConv.h"
#include "colour/GeneralUtils.h"
#include "colour/HSVRangeConv.h"
#include "controls/ActiveCtrls.h"
#include "mainwindow/ColorNotations.h"
#include "mainwindow/CommandIcons.h"
#include "picking/Magnifier.h"
#include "picking/mbDeskPickerButton.h"
#include "platform/ColorPreview.h"
#include "platform/ColorSliders.h"
#include "platform/ColorSpeedButton.h"
#include "platform/Dialogs.h"
#include "platform/Panel.h"
#include "platform/SpinEditEx.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using platform::TPanel;

const std::array<const char*, 20> CustomColors = {
    "ColorA=000000", "ColorB=000080", "ColorC=008000", "ColorD=008080", "ColorE=800000",
    "ColorF=800080", "ColorG=808000", "ColorH=808080", "ColorI=C0C0C0", "ColorJ=0000FF",
    "ColorK=00FF00", "ColorL=00FFFF", "ColorM=FF0000", "ColorN=FF00FF", "ColorO=FFFF00",
    "ColorP=FFFFFF", "ColorQ=C0DCC0", "ColorR=F0CAA6", "ColorS=F0FBFF", "ColorT=A4A0A0"};

TMainUnit& MainUnit()
{
    static TMainUnit unit;
    return unit;
}

namespace {

constexpr int StartWidth = 380;
constexpr int StartHeight = 387;
constexpr int StackColumns = 3;
constexpr int StackRows = StackSize / StackColumns;

// A text trimmed of the characters below 33 at both ends.
QString TrimControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() < 33)
        ++first;
    while (last > first && text.at(last - 1).unicode() < 33)
        --last;
    return text.mid(first, last - first);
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

TMainForm::TMainForm(const TStartSettings& settings, QWidget* parent)
    : platform::TForm(parent)
{
    BuildView();
    BuildActions();
    ConnectHandlers();
    FormCreate(settings);
}

TMainForm::~TMainForm() = default;

TColor TMainForm::CurrentColor() const
{
    return pNewColor->Color();
}

// ---------------------------------------------------------------- the view

void TMainForm::BuildView()
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("HueHarvester 3.4"));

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
    mbDeskPickerButton1->SetScreenHintFormat(QStringLiteral("RGB(%r, %g, %b)\rHUE: %h"));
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
    RedColorPicker->SetHintFormat(QStringLiteral("Red: %value"));
    GreenColorPicker->SetHintFormat(QStringLiteral("Green: %value"));
    BlueColorPicker->SetHintFormat(QStringLiteral("Blue: %value"));
    HueColorPicker->SetHintFormat(QStringLiteral("Hue: %value"));
    SatColorPicker->SetHintFormat(QStringLiteral("Saturation: %value"));
    LVColorPicker->SetHintFormat(QStringLiteral("Value: %v"));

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
    connect(CopyAs, &QComboBox::currentIndexChanged, this, [this] { CopyAsChange(CopyAs); });
}

void TMainForm::FormCreate(const TStartSettings& settings)
{
    MainUnit().lAuto = false;
    spZoom->setValue(settings.Zoom);
    spWidth->setValue(settings.LensSize);
    // The whole cascade runs here while auto-copy is off and the notation is
    // the first one; the exact colour and its text are put in place below,
    // because the cascade can leave the panel at the colour rebuilt from
    // hue, saturation and value.
    SetCurrentColor(settings.Color);
    for (int i = 0; i < StackSize; ++i)
        pStack[i]->SetColor(settings.StackColors[i]);
    {
        const QSignalBlocker blocker(CopyAs);
        CopyAs->setCurrentIndex(settings.CopyAs);
    }
    MainUnit().lAuto = settings.AutoCopy;
    setFixedSize(StartWidth, StartHeight);
    EdColor->setText(FormatColor(settings.Color));
    pNewColor->SetColor(settings.Color);
    pNewColor->SetFontColor(ContrastColor(settings.Color));
    CopyAs->setToolTip(CopyAs->currentText());
}

// ------------------------------------------------------- the colour cascade

void TMainForm::Relay(TColor c)
{
    mbColorPreview->SetColor(c);
}

void TMainForm::SetPanelFontContrast()
{
    pNewColor->SetFontColor(ContrastColor(CurrentColor()));
}

void TMainForm::CopyIfAuto()
{
    if (MainUnit().lAuto)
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
    const TColor x = RGBToColor(RedColorPicker->Red(), GreenColorPicker->Green(), BlueColorPicker->Blue());
    pNewColor->SetColor(x);
    if (Sender == RedColorPicker)
        spRed->setValue(RedColorPicker->Red());
    else if (Sender == GreenColorPicker)
        spGreen->setValue(GreenColorPicker->Green());
    else if (Sender == BlueColorPicker)
        spBlue->setValue(BlueColorPicker->Blue());
    HueColorPicker->SetHue(ColorHue(x));
    SatColorPicker->SetSaturation(ColorSaturation(x));
    LVColorPicker->SetValue(ColorValue(x));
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
    EdColor->setText(FormatColor(CurrentColor()));
    SetPanelFontContrast();
    CopyIfAuto();
}

void TMainForm::SetCurrentColor(TColor c)
{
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
        return RGBToColor(spRed->value(), spGreen->value(), spBlue->value());
    case ParseOutcome::Kind::HSVText: {
        if (!HSVTextToColor(this, EdColor->text()))
            return reject("Cannot create HSV Color from: \r\r" + trimmed);
        const RGBBytes rgb = HSVRangeToRGB(spEditH->Value(), spEditS->Value(), spEditV->Value());
        return RGBToColor(rgb.R, rgb.G, rgb.B);
    }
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
