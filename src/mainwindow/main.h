#pragma once

// The main window: the current colour, the red/green/blue and hue/
// saturation/value controls kept in step, the two screen pickers, the colour
// text in ten notations with clipboard copy and paste, and the fifteen-slot
// colour stack.

#include "colour/ColorValue.h"
#include "platform/Form.h"

#include <QString>

#include <array>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QSpinBox;
class QToolBar;
class QToolButton;
class TActiveEdit;
class TMagnifier;
class TmbDeskPickerButton;

namespace platform {
class TBColorPicker;
class TColorSpeedButton;
class TGColorPicker;
class THColorPicker;
class TLVColorPicker;
class TPanel;
class TRColorPicker;
class TSColorPicker;
class TSpinEditEx;
class TmbColorPreview;
} // namespace platform

inline constexpr int StackSize = 15;

// State of the main window's unit that other windows read.
struct TMainUnit {
    // The colour text goes to the clipboard after every colour change.
    bool lAuto = false;
};

TMainUnit& MainUnit();

// What the window starts with; the settings file supplies these.
struct TStartSettings {
    TColor Color = 0x1313E8;
    std::array<TColor, StackSize> StackColors = {
        0xDEC4B0, 0xE6E0B0, 0xE6D8AD, 0xEBCE87, 0xFACE87, 0xFFBF00, 0xFF901E, 0xED9564,
        0xEE687B, 0xE16941, 0xFF0000, 0xCD0000, 0x8B0000, 0x800000, 0x701919};
    int Zoom = 9;
    int LensSize = 150;
    int CopyAs = 0;
    bool AutoCopy = true;
};

class TMainForm : public platform::TForm {
    Q_OBJECT

public:
    explicit TMainForm(const TStartSettings& settings = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The current colour: the colour of the "Current Color" panel.
    TColor CurrentColor() const;

    // Controls, named as the form names them.
    QToolBar* ToolBar1 = nullptr;
    QToolButton* btnCopy = nullptr;
    QToolButton* btnPaste = nullptr;
    QToolButton* btnColorDial1 = nullptr;
    QWidget* MovePanel = nullptr;
    platform::TPanel* pNewColor = nullptr;
    TActiveEdit* EdColor = nullptr;
    QComboBox* CopyAs = nullptr;
    platform::TPanel* pColorPick = nullptr;
    TMagnifier* Magnifier = nullptr;
    QSpinBox* spZoom = nullptr;
    QSpinBox* spWidth = nullptr;
    TmbDeskPickerButton* mbDeskPickerButton1 = nullptr;
    QToolButton* btnInvertColor = nullptr;
    platform::TRColorPicker* RedColorPicker = nullptr;
    platform::TGColorPicker* GreenColorPicker = nullptr;
    platform::TBColorPicker* BlueColorPicker = nullptr;
    QSpinBox* spRed = nullptr;
    QSpinBox* spGreen = nullptr;
    QSpinBox* spBlue = nullptr;
    platform::THColorPicker* HueColorPicker = nullptr;
    platform::TSColorPicker* SatColorPicker = nullptr;
    platform::TLVColorPicker* LVColorPicker = nullptr;
    platform::TSpinEditEx* spEditH = nullptr;
    platform::TSpinEditEx* spEditS = nullptr;
    platform::TSpinEditEx* spEditV = nullptr;
    platform::TmbColorPreview* mbColorPreview = nullptr;
    std::array<platform::TColorSpeedButton*, StackSize> btnStack{};
    std::array<platform::TPanel*, StackSize> pStack{};

    // The colour cascade.
    void mbColorPreviewColorChange();
    void RedColorPickerChange(QObject* Sender);
    void spRedChange();
    void HueColorPickerChange();
    void SatColorPickerChange();
    void spEditHChange();
    void spEditSChange();
    void spEditVChange();
    void DoeRGBKleuren();
    void SetCurrentColor(TColor c);

    // The roads to the current colour.
    void pColorPickMouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, QPointF P);
    void pColorPickMouseMove(Qt::MouseButtons Shift, QPointF P);
    void pColorPickMouseUp(Qt::MouseButton Button, Qt::MouseButtons Shift, QPointF P);
    void MagnifierShow(QObject* Sender, int XPos, int YPos, TColor Color);
    void mbDeskPickerButton1SelColorChange(QObject* Sender);
    void btnInvertColorClick();
    void btnColorDial1Click();
    void btnCopyClick();
    void btnPasteClick();
    void btnStackClick(QObject* Sender);
    void pStackClick(QObject* Sender);

    // The notations.
    QString FormatColor(TColor c);
    TColor ParseColor(const QString& text);
    bool RGBTExtToColor(QObject* Sender, const QString& text);
    bool HSVTextToColor(QObject* Sender, const QString& text);
    void EdColorKeyUp(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void CopyAsChange(QObject* Sender);

private:
    void BuildView();
    QWidget* BuildColorArea();
    QWidget* BuildSliders();
    QWidget* BuildStack();
    void BuildActions();
    void ConnectHandlers();
    void FormCreate(const TStartSettings& settings);

    void Relay(TColor c);
    void SetPanelFontContrast();
    void CopyIfAuto();

    // The formatter's message for a missing notation is shown once until a
    // notation is selected again, not once for every control of a cascade.
    bool notationMessageShown_ = false;
};

// The twenty custom colours of the colour dialog.
extern const std::array<const char*, 20> CustomColors;
