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
    return handlerDepth_ > 0 || view_.RedColorPicker->isSliderDown() || view_.GreenColorPicker->isSliderDown()
        || view_.BlueColorPicker->isSliderDown() || beforePick_.has_value();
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
    view_.mbColorPreview->Remember(ControlsColor());
    view_.mbColorPreview->SetColor(c);
}

TColor TMainForm::ControlsColor() const
{
    return RGBToColor(view_.RedColorPicker->Red(), view_.GreenColorPicker->Green(), view_.BlueColorPicker->Blue());
}

void TMainForm::SetPanelFontContrast()
{
    view_.pNewColor->SetFontColor(ContrastColor(CurrentColor()));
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
    state.panel = view_.pNewColor->Color();
    state.fontColor = view_.pNewColor->FontColor();
    state.relayed = view_.mbColorPreview->Color();
    state.rgbSliders = {view_.RedColorPicker->Red(), view_.GreenColorPicker->Green(), view_.BlueColorPicker->Blue()};
    state.rgbEdits = {view_.spRed->value(), view_.spGreen->value(), view_.spBlue->value()};
    state.hsvSliders = {view_.HueColorPicker->Hue(), view_.SatColorPicker->Saturation(), view_.LVColorPicker->Value()};
    state.shadeHues = {view_.SatColorPicker->Hue(), view_.LVColorPicker->Hue()};
    state.hsvEdits = {view_.spEditH->Text(), view_.spEditS->Text(), view_.spEditV->Text()};
    state.text = view_.EdColor->text();
    return state;
}

void TMainForm::RestoreControls(const ColorControlsState& state)
{
    // Each control takes its old value back without running its handler:
    // the cascade would rebuild the values from one another, and the HSV
    // side or the text need not be what the RGB bytes give.
    const QSignalBlocker blockRed(view_.RedColorPicker), blockGreen(view_.GreenColorPicker), blockBlue(view_.BlueColorPicker),
        blockSpRed(view_.spRed), blockSpGreen(view_.spGreen), blockSpBlue(view_.spBlue), blockHue(view_.HueColorPicker),
        blockSat(view_.SatColorPicker), blockValue(view_.LVColorPicker), blockEditH(view_.spEditH), blockEditS(view_.spEditS),
        blockEditV(view_.spEditV), blockPanel(view_.pNewColor), blockText(view_.EdColor);
    view_.RedColorPicker->SetRed(state.rgbSliders[0]);
    view_.GreenColorPicker->SetGreen(state.rgbSliders[1]);
    view_.BlueColorPicker->SetBlue(state.rgbSliders[2]);
    view_.spRed->setValue(state.rgbEdits[0]);
    view_.spGreen->setValue(state.rgbEdits[1]);
    view_.spBlue->setValue(state.rgbEdits[2]);
    view_.HueColorPicker->SetHue(state.hsvSliders[0]);
    view_.SatColorPicker->SetSaturation(state.hsvSliders[1]);
    view_.LVColorPicker->SetValue(state.hsvSliders[2]);
    view_.SatColorPicker->SetHue(state.shadeHues[0]);
    view_.LVColorPicker->SetHue(state.shadeHues[1]);
    view_.spEditH->SetText(state.hsvEdits[0]);
    view_.spEditS->SetText(state.hsvEdits[1]);
    view_.spEditV->SetText(state.hsvEdits[2]);
    view_.pNewColor->SetColor(state.panel);
    view_.pNewColor->SetFontColor(state.fontColor);
    view_.EdColor->setText(state.text);
    view_.mbColorPreview->Remember(state.relayed);
}

void TMainForm::mbColorPreviewColorChange()
{
    const CopyAtEnd copy(*this);
    // Bits above the low 24 are dropped: the no-colour value arrives as white.
    const TColor c = view_.mbColorPreview->Color();
    view_.RedColorPicker->SetRed(RedOf(c));
    view_.GreenColorPicker->SetGreen(GreenOf(c));
    view_.BlueColorPicker->SetBlue(BlueOf(c));
}

void TMainForm::RedColorPickerChange(QObject* Sender)
{
    const CopyAtEnd copy(*this);
    const TColor x = ControlsColor();
    view_.pNewColor->SetColor(x);
    if (Sender == view_.RedColorPicker)
        view_.spRed->setValue(view_.RedColorPicker->Red());
    else if (Sender == view_.GreenColorPicker)
        view_.spGreen->setValue(view_.GreenColorPicker->Green());
    else if (Sender == view_.BlueColorPicker)
        view_.spBlue->setValue(view_.BlueColorPicker->Blue());
    {
        const QScopedValueRollback rgbLeads(rgbLeads_, true);
        view_.HueColorPicker->SetHue(ColorHue(x));
        view_.SatColorPicker->SetSaturation(ColorSaturation(x));
        view_.LVColorPicker->SetValue(ColorValue(x));
    }
    view_.EdColor->setText(FormatColor(CurrentColor()));
    CopyIfAuto();
}

void TMainForm::spRedChange()
{
    const CopyAtEnd copy(*this);
    view_.RedColorPicker->SetRed(view_.spRed->value());
    view_.GreenColorPicker->SetGreen(view_.spGreen->value());
    view_.BlueColorPicker->SetBlue(view_.spBlue->value());
    SetPanelFontContrast();
    CopyIfAuto();
}

void TMainForm::HueColorPickerChange()
{
    const int h = view_.HueColorPicker->Hue();
    view_.SatColorPicker->SetHue(h);
    view_.LVColorPicker->SetHue(h);
    view_.spEditH->SetText(QString::number(h));
}

void TMainForm::SatColorPickerChange()
{
    // Only a change made on the HSV side previews its colour in the panel;
    // when the HSV controls follow an RGB colour, the panel keeps its bytes.
    if (!rgbLeads_)
        view_.pNewColor->SetColor(HSVToColor(view_.HueColorPicker->RelHue(), view_.SatColorPicker->RelSaturation(),
                                       view_.LVColorPicker->RelValue()));
    view_.spEditS->SetText(QString::number(view_.SatColorPicker->Saturation()));
    view_.spEditV->SetText(QString::number(view_.LVColorPicker->Value()));
}

void TMainForm::spEditHChange()
{
    view_.HueColorPicker->SetHue(view_.spEditH->Value());
}

void TMainForm::spEditSChange()
{
    // The text itself is read, strictly as a decimal integer; while the user
    // edits it may be empty or no number, and the slider then keeps its value.
    bool ok = false;
    const int saturation = view_.spEditS->Text().toInt(&ok, 10);
    if (ok)
        view_.SatColorPicker->SetSaturation(saturation);
}

void TMainForm::spEditVChange()
{
    view_.LVColorPicker->SetValue(view_.spEditV->Value());
}

void TMainForm::DoeRGBKleuren()
{
    const CopyAtEnd copy(*this);
    const RGBBytes rgb = HSVRangeToRGB(view_.HueColorPicker->Hue(), view_.SatColorPicker->Saturation(), view_.LVColorPicker->Value());
    view_.RedColorPicker->SetRed(rgb.R);
    view_.GreenColorPicker->SetGreen(rgb.G);
    view_.BlueColorPicker->SetBlue(rgb.B);
    // When the bytes were already there no slider ran its handler, and the
    // panel would keep the HSV preview.
    view_.pNewColor->SetColor(ControlsColor());
    view_.EdColor->setText(FormatColor(CurrentColor()));
    SetPanelFontContrast();
    CopyIfAuto();
}

void TMainForm::SetCurrentColor(TColor c)
{
    const CopyAtEnd copy(*this);
    const QScopedValueRollback rgbLeads(rgbLeads_, true);
    view_.RedColorPicker->SetRed(RedOf(c));
    view_.GreenColorPicker->SetGreen(GreenOf(c));
    view_.BlueColorPicker->SetBlue(BlueOf(c));
    view_.spEditH->SetValue(ColorHue(c));
    view_.spEditS->SetValue(ColorSaturation(c));
    view_.spEditV->SetValue(ColorValue(c));
    SetPanelFontContrast();
}
