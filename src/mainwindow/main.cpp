#include "mainwindow/main.h"

#include "about/aboutunit.h"
#include "base/RuntimeText.h"
#include "colour/ColorSpaceConv.h"
#include "colour/GeneralUtils.h"
#include "colour/HSVRangeConv.h"
#include "colour/QtColor.h"
#include "controls/ActiveCtrls.h"
#include "controls/rvkColorComboBoxEX.h"
#include "core/ColorLists.h"
#include "core/ColorNotations.h"
#include "core/WindowPlacement.h"
#include "desktop/Dialogs.h"
#include "desktop/FileDrops.h"
#include "desktop/FramedSize.h"
#include "desktop/KeyPreview.h"
#include "desktop/ProgramRestart.h"
#include "desktop/WindowPosition.h"
#include "listeditor/editlistunit.h"
#include "mainwindow/HelpPage.h"
#include "newlist/newformunit.h"
#include "picking/Magnifier.h"
#include "picking/mbDeskPickerButton.h"
#include "support/MyIniFiles.h"
#include "widgets/ColorPreview.h"
#include "widgets/ColorSliders.h"
#include "widgets/ColorSpeedButton.h"
#include "widgets/Panel.h"
#include "widgets/SpinEditEx.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace {

// A text trimmed of the characters below 33 at both ends.
QString TrimControls(const QString& text)
{
    return QString::fromStdString(platform::Trim(text.toStdString()));
}

} // namespace

TMainForm::TMainForm(const TStartEnvironment& environment, QWidget* parent)
    : platform::TForm(parent)
    , environment_(environment)
{
    SetupView(this);
    listStrip_ = new TColorListStrip(*RVKColorComboBoxEX, unit_, this);
    modes_ = new TWindowModes(*this, *this, unit_);
    connect(new platform::TKeyPreview(*this), &platform::TKeyPreview::keyReleased, this, &TMainForm::FormKeyUp);
    connect(listStrip_, &TColorListStrip::titleChanged, this, &QWidget::setWindowTitle);
    connect(new platform::TFileDropTarget(*this), &platform::TFileDropTarget::filesDropped, this,
            &TMainForm::FormDropFiles);
    ConnectCommands();
    ConnectHandlers();
    FormCreate();
    newList_ = std::make_unique<TNewListLink>(*this);
    listEditor_ = std::make_unique<TListEditorLink>(*this);
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

TColor TMainForm::CurrentColor() const
{
    return pNewColor->Color();
}

void TMainForm::ConnectCommands()
{
    connect(actCopy, &QAction::triggered, this, &TMainForm::btnCopyClick);
    connect(actPaste, &QAction::triggered, this, &TMainForm::btnPasteClick);
    connect(actOnTop, &QAction::triggered, this, &TMainForm::StayonTop);
    connect(actOnTray, &QAction::triggered, this, &TMainForm::btnOnTrayClick);
    connect(actPlusMin, &QAction::triggered, this, &TMainForm::btnPlusMinClick);
    connect(actColorDial1, &QAction::triggered, this, &TMainForm::btnColorDial1Click);
    connect(actClose, &QAction::triggered, this, &TMainForm::btnCloseClick);
    connect(actHelp, &QAction::triggered, this, &TMainForm::btnHelpClick);
    connect(actOptions, &QAction::triggered, this, &TMainForm::btnOptionsClick);
    connect(actAbout, &QAction::triggered, this, &TMainForm::btnAboutClick);
    connect(actShowTitleBar, &QAction::triggered, this, &TMainForm::btnShowTitleBarClick);
    connect(modes_, &TWindowModes::trayIconClicked, this, &TMainForm::TrayIconClick);
    connect(MenuItem1, &QAction::triggered, this, &TMainForm::MenuItem1Click);
    connect(MenuItem2, &QAction::triggered, this, &TMainForm::MenuItem2Click);
    // Without a tray the window was minimised; the desktop brings it back.
    connect(modes_, &TWindowModes::restoredFromMinimised, this, &TMainForm::TrayIconClick);
    connect(actInvertColor, &QAction::triggered, this, &TMainForm::btnInvertColorClick);
    connect(actOpenColorList, &QAction::triggered, this, &TMainForm::btnOpenColorListClick);
    connect(actGet12Colors, &QAction::triggered, this, &TMainForm::btnGet12ColorsClick);
    connect(actSaveCurrentColor2List, &QAction::triggered, this, &TMainForm::SaveCurrentColor2List);
    connect(actDeleteColorfromList, &QAction::triggered, this, &TMainForm::DeleteColorfromList);
    connect(actCreateNewLists, &QAction::triggered, this, &TMainForm::btnCreateNewListsClick);
    connect(actEditColors, &QAction::triggered, this, &TMainForm::btnEditColorsClick);
    connect(listStrip_, &TColorListStrip::currentListReplaced, this, &TMainForm::RefreshListEditor);
}

void TMainForm::ConnectHandlers()
{
    connect(mbColorPreview, &platform::TmbColorPreview::colorChanged, this, &TMainForm::mbColorPreviewColorChange);
    for (platform::ColorSlider* slider :
         std::initializer_list<platform::ColorSlider*>{RedColorPicker, GreenColorPicker, BlueColorPicker})
        connect(slider, &platform::ColorSlider::changed, this, [this, slider] { RedColorPickerChange(slider); });
    for (QSpinBox* edit : {spRed, spGreen, spBlue})
        connect(edit, &QSpinBox::textChanged, this, &TMainForm::spRedChange);
    connect(HueColorPicker, &platform::ColorSlider::changed, this, &TMainForm::HueColorPickerChange);
    connect(SatColorPicker, &platform::ColorSlider::changed, this, &TMainForm::SatColorPickerChange);
    connect(LVColorPicker, &platform::ColorSlider::changed, this, &TMainForm::SatColorPickerChange);
    connect(spEditH, &platform::TSpinEditEx::changed, this, &TMainForm::spEditHChange);
    connect(spEditS, &platform::TSpinEditEx::changed, this, &TMainForm::spEditSChange);
    connect(spEditV, &platform::TSpinEditEx::changed, this, &TMainForm::spEditVChange);
    for (platform::FractionSlider* slider :
         std::initializer_list<platform::FractionSlider*>{HueColorPicker, SatColorPicker, LVColorPicker})
        connect(slider, &platform::FractionSlider::mouseReleased, this, &TMainForm::DoeRGBKleuren);
    for (platform::TSpinEditEx* edit : {spEditH, spEditS, spEditV})
        connect(edit, &platform::TSpinEditEx::keyReleased, this, &TMainForm::DoeRGBKleuren);

    connect(Magnifier, &TMagnifier::shown, this,
            [this, lens = Magnifier](int x, int y, TColor color) { MagnifierShow(lens, x, y, color); });
    connect(pColorPick, &platform::TPanel::mousePressed, this,
            [this](Qt::MouseButton button, Qt::MouseButtons held, QPointF p) { pColorPickMouseDown(button, held, p); });
    connect(pColorPick, &platform::TPanel::mouseMoved, this,
            [this](Qt::MouseButtons held, QPointF p) { pColorPickMouseMove(held, p); });
    connect(pColorPick, &platform::TPanel::mouseReleased, this,
            [this](Qt::MouseButton button, Qt::MouseButtons held, QPointF p) { pColorPickMouseUp(button, held, p); });
    connect(mbDeskPickerButton1, &TmbDeskPickerButton::selColorChanged, this,
            [this, button = mbDeskPickerButton1] { mbDeskPickerButton1SelColorChange(button); });

    for (int i = 0; i < StackSize; ++i) {
        connect(btnStack[i], &QToolButton::clicked, this, [this, i] { btnStackClick(btnStack[i]); });
        connect(pStack[i], &platform::TPanel::clicked, this, [this, panel = pStack[i]] { pStackClick(panel); });
    }

    connect(EdColor, &TActiveEdit::keyReleased, this,
            [this, edit = EdColor](int key, Qt::KeyboardModifiers shift) { EdColorKeyUp(edit, key, shift); });
    connect(RVKColorComboBoxEX, &TRVKColorComboBoxEX::changed, this, &TMainForm::RVKColorComboBoxEXChange);
    connect(RVKColorComboBoxEX, &TRVKColorComboBoxEX::dropDown, this, &TMainForm::DropDownWidth);
    connect(CopyAs, &QComboBox::currentIndexChanged, this, [this] { CopyAsChange(CopyAs); });
}

void TMainForm::FormCreate()
{
    TMainUnit& unit = unit_;
    TakeConfigSetup(StartMainUnit(unit, environment_));
    RVKColorComboBoxEX->SetSeparator1(unit.NameSeparator);
    RVKColorComboBoxEX->SetSeparator2(unit.ValueSeparator);

    TIniFile ini(unit.IniFileName);
    const TMainSettings stored = ReadMainSettings(ini);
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

    listStrip_->OpenCatalogues(environment_.Sleep);

    const TStartList startList = StartListOf(ini, unit);
    OpenColorList(startList.FileName, RVKColorComboBoxEX, unit.CurrentList);
    if (!startList.Stored)
        RVKColorComboBoxEX->SetItemIndex(0);
    RVKColorComboBoxEX->SetItemIndex(stored.ColorComboBox); // ignored beyond the rows
    SetColorNameHint();
    {
        // A position outside the ten notations starts on the first.
        const QSignalBlocker blocker(CopyAs);
        CopyAs->setCurrentIndex(stored.CopyAs >= 0 && stored.CopyAs < CopyAs->count() ? stored.CopyAs : 0);
    }
    TakeStoredOptions(unit, stored);

    setFixedSize(unit.StartWidth, unit.StartHeight);
    // As stored while its title bar is on a screen; off every screen it
    // would be out of reach. Placed once the window has its width, which
    // the title bar has too.
    const QPoint startPosition = platform::PlaceWindow(*this, {stored.Left, stored.Top}, DefaultWindowPosition());
    if (unit.ShowTitleBar)
        new platform::TFramedSize(*this, {unit.StartWidth, unit.StartHeight}, startPosition);
    ApplyStayOnTop();
    EdColor->setText(FormatColor(startColor));
    pNewColor->SetColor(startColor);
    pNewColor->SetFontColor(ContrastColor(startColor));
    RVKColorComboBoxEX->SetShowNames(unit.ShowColorNames);
    // A tool window with its small title bar, or no title bar at all.
    setWindowFlag(Qt::Tool, true);
    setWindowFlag(Qt::FramelessWindowHint, !unit.ShowTitleBar);
    setAttribute(Qt::WA_QuitOnClose, true);  // which the tool flag turned off
    CopyAs->setToolTip(CopyAs->currentText());
}

void TMainForm::SetupConfigPaths()
{
    TakeConfigSetup(::SetupConfigPaths(unit_, environment_));
}

void TMainForm::TakeConfigSetup(const TConfigSetup& setup)
{
    setWindowTitle(QString::fromStdString(setup.Caption));
    // Start-up goes on with the portable paths all the same.
    if (!setup.MarkerWritten)
        platform::dialogs().messageBox(QStringLiteral("ERROR"), QString(), platform::MsgIcon::None,
                                       platform::MsgButtons::Ok);
}

void TMainForm::FormDestroy()
{
    TMainSettings settings;
    // The frame's position, as start-up applies it.
    const QPoint position = platform::FramePosition(*this);
    settings.Top = position.y();
    settings.Left = position.x();
    settings.Zoom = spZoom->value();
    settings.LensSize = spWidth->value();
    settings.Color = CurrentColor();
    settings.ColorComboBox = RVKColorComboBoxEX->ItemIndex();
    for (int i = 0; i < StackSize; ++i)
        settings.StackColors[i] = pStack[i]->Color();
    settings.CopyAs = CopyAs->currentIndex();
    settings.ClientHeight = height();
    settings.CapButton = btnPlusMin->text().toStdString();
    settings.ImageIndex = modes_->SizeButtonImageIndex();
    PutOptions(unit_, settings);
    FinishMainUnit(unit_, settings, environment_);
}

void TMainForm::ApplyStayOnTop()
{
    modes_->ApplyStayOnTop();
}

// ------------------------------------------- window modes, tray and help

int TMainForm::FullHeight() const
{
    return modes_->FullHeight();
}

void TMainForm::btnPlusMinClick()
{
    modes_->SwitchSize();
}

void TMainForm::StayonTop()
{
    modes_->SwitchStayOnTop();
}

void TMainForm::btnShowTitleBarClick()
{
    modes_->SwitchTitleBar();
}

void TMainForm::btnOnTrayClick()
{
    listEditor_->HideForTray();
    newList_->Dialog().BtnCloseClick();
    modes_->SendToTray();
}

void TMainForm::TrayIconClick()
{
    modes_->ShowFromTray();
    listEditor_->ShowAfterTray();
}

void TMainForm::MenuItem1Click()
{
    TrayIconClick();  // the click's only extra, an animation, is not there to start
}

void TMainForm::MenuItem2Click()
{
    close();
    // Qt ends the run when the last visible window closes; from the tray
    // the window closes hidden.
    QCoreApplication::quit();
}

void TMainForm::FormKeyUp(int Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_F1)
        btnHelpClick();
    if (Key == Qt::Key_Escape && unit_.lEscapeButton)
        btnOnTrayClick();
}

void TMainForm::btnHelpClick()
{
    OpenHelpPage(environment_.ExecutableFile);
}

void TMainForm::btnCloseClick()
{
    close();
}

// --------------------------------------------------- options, restart, about

void TMainForm::btnOptionsClick()
{
    options_.ShowOptions();
}

bool TMainForm::RestartApplication()
{
    // The new instance waits for this process to end, so it reads the
    // settings only after the shut-down below has written them.
    if (!StartSuccessor(environment_.ExecutableFile))
        return false;
    MenuItem2Click();
    return true;
}

void TMainForm::btnAboutClick()
{
    TAboutForm AboutForm(this);
    AboutForm.exec();
}

void TMainForm::StoreListEditorSettings()
{
    listEditor_->Editor().FormDeactivate();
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
    controls.decimalSeparator = LocaleDecimalSeparator();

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
    if (listEditor_)
        listEditor_->NotationChanged(CopyAs->currentIndex());
}

// ---------------------------------------------------------- colour lists

bool TMainForm::IsColorListLine(const std::string& Line) const
{
    return ::IsColorListLine(Line, unit_.NameSeparator);
}

void TMainForm::OpenColorList(const std::string& FileName, TRVKColorComboBoxEX* Combo, TCurrentColorList& List)
{
    listStrip_->Open(FileName, *Combo, List);
}

std::optional<TColor> TMainForm::GetListColor(int Index) const
{
    return listStrip_->ColorAt(Index);
}

void TMainForm::SetColorNameHint()
{
    listStrip_->ShowNameHint();
}

void TMainForm::RVKColorComboBoxEXChange()
{
    // An entry that gives no colour leaves the current colour alone.
    if (const std::optional<TColor> color = GetListColor(RVKColorComboBoxEX->ItemIndex()))
        Relay(*color);
    SetColorNameHint();
}

void TMainForm::SaveCurrentColor2List()
{
    listStrip_->AddColor(CurrentColor());
}

void TMainForm::DeleteColorfromList()
{
    listStrip_->DeleteSelected();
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
    listStrip_->OpenWithDialog();
}

void TMainForm::FormDropFiles(const QStringList& FileNames)
{
    listStrip_->OpenDropped(FileNames);
}

void TMainForm::DropDownWidth()
{
    listStrip_->FitDropDownWidth();
}

TNewListForm& TMainForm::NewListForm() const
{
    return newList_->Dialog();
}

void TMainForm::btnCreateNewListsClick()
{
    newList_->ShowDialog();
}

TEditListForm& TMainForm::EditListForm() const
{
    return listEditor_->Editor();
}

void TMainForm::btnEditColorsClick()
{
    listEditor_->ShowEditor();
}

void TMainForm::RefreshListEditor()
{
    listEditor_->Reload();
}
