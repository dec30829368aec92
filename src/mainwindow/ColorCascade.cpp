// The colour cascade: the red/green/blue sliders and edits, the hue/
// saturation/value sliders and edits, and the current colour panel kept in
// step whichever of them the user moves.
#include "mainwindow/main.h"

#include "colour/ColorSpaceConv.h"
#include "colour/GeneralUtils.h"
#include "colour/HSVRangeConv.h"
#include "controls/ActiveCtrls.h"
#include "widgets/ColorPreview.h"
#include "widgets/ColorSliders.h"
#include "widgets/Panel.h"
#include "widgets/SpinEditEx.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>

bool TMainForm::ActionUnderWay() const
{
    return handlerDepth_ > 0 || RedColorPicker->isSliderDown() || GreenColorPicker->isSliderDown()
        || BlueColorPicker->isSliderDown() || beforePick_.has_value();
}

void TMainForm::CopyIfPending()
{
    if (copyPending_ && !ActionUnderWay()) {
        copyPending_ = false;
        btnCopyClick();
    }
}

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
    if (!unit_.lAuto)
        return;
    copyPending_ = true;
    CopyIfPending();
}

TMainForm::ColorControlsState TMainForm::CaptureControls() const
{
    ColorControlsState state;
    state.panel = pNewColor->Color();
    state.fontColor = pNewColor->FontColor();
    state.relayed = mbColorPreview->Color();
    state.rgbSliders = {RedColorPicker->Red(), GreenColorPicker->Green(), BlueColorPicker->Blue()};
    state.rgbEdits = {spRed->value(), spGreen->value(), spBlue->value()};
    state.hsvSliders = {HueColorPicker->Hue(), SatColorPicker->Saturation(), LVColorPicker->Value()};
    state.shadeHues = {SatColorPicker->Hue(), LVColorPicker->Hue()};
    state.hsvEdits = {spEditH->Text(), spEditS->Text(), spEditV->Text()};
    state.text = EdColor->text();
    return state;
}

void TMainForm::RestoreControls(const ColorControlsState& state)
{
    // Each control takes its old value back without running its handler:
    // the cascade would rebuild the values from one another, and the HSV
    // side or the text need not be what the RGB bytes give.
    const QSignalBlocker blockRed(RedColorPicker), blockGreen(GreenColorPicker), blockBlue(BlueColorPicker),
        blockSpRed(spRed), blockSpGreen(spGreen), blockSpBlue(spBlue), blockHue(HueColorPicker),
        blockSat(SatColorPicker), blockValue(LVColorPicker), blockEditH(spEditH), blockEditS(spEditS),
        blockEditV(spEditV), blockPanel(pNewColor), blockText(EdColor);
    RedColorPicker->SetRed(state.rgbSliders[0]);
    GreenColorPicker->SetGreen(state.rgbSliders[1]);
    BlueColorPicker->SetBlue(state.rgbSliders[2]);
    spRed->setValue(state.rgbEdits[0]);
    spGreen->setValue(state.rgbEdits[1]);
    spBlue->setValue(state.rgbEdits[2]);
    HueColorPicker->SetHue(state.hsvSliders[0]);
    SatColorPicker->SetSaturation(state.hsvSliders[1]);
    LVColorPicker->SetValue(state.hsvSliders[2]);
    SatColorPicker->SetHue(state.shadeHues[0]);
    LVColorPicker->SetHue(state.shadeHues[1]);
    spEditH->SetText(state.hsvEdits[0]);
    spEditS->SetText(state.hsvEdits[1]);
    spEditV->SetText(state.hsvEdits[2]);
    pNewColor->SetColor(state.panel);
    pNewColor->SetFontColor(state.fontColor);
    EdColor->setText(state.text);
    mbColorPreview->Remember(state.relayed);
}

void TMainForm::mbColorPreviewColorChange()
{
    const CopyAtEnd copy(*this);
    // Bits above the low 24 are dropped: the no-colour value arrives as white.
    const TColor c = mbColorPreview->Color();
    RedColorPicker->SetRed(RedOf(c));
    GreenColorPicker->SetGreen(GreenOf(c));
    BlueColorPicker->SetBlue(BlueOf(c));
}

void TMainForm::RedColorPickerChange(QObject* Sender)
{
    const CopyAtEnd copy(*this);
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
    const CopyAtEnd copy(*this);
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
    const CopyAtEnd copy(*this);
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
    const CopyAtEnd copy(*this);
    const QScopedValueRollback rgbLeads(rgbLeads_, true);
    RedColorPicker->SetRed(RedOf(c));
    GreenColorPicker->SetGreen(GreenOf(c));
    BlueColorPicker->SetBlue(BlueOf(c));
    spEditH->SetValue(ColorHue(c));
    spEditS->SetValue(ColorSaturation(c));
    spEditV->SetValue(ColorValue(c));
    SetPanelFontContrast();
}
