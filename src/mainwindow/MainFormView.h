#pragma once

// The main window's view: every control and command of the form, made and
// laid out in one place. The form holds it, as a Designer form's ui object,
// and wires the commands to its handlers.

#include "core/MainSettings.h"

#include <array>

class QAction;
class QComboBox;
class QMenu;
class QSystemTrayIcon;
class QSpinBox;
class QToolBar;
class QToolButton;
class QWidget;
class TActiveEdit;
class TMagnifier;
class TRVKColorComboBoxEX;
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

class TMainFormView {
public:
    // Makes the controls as children of form and lays them out; the commands
    // are actions on form, not yet connected to anything.
    void SetupView(QWidget* form);

    // Controls, named as the form names them.
    QToolBar* ToolBar1 = nullptr;
    QToolButton* btnCopy = nullptr;
    QToolButton* btnPaste = nullptr;
    QToolButton* btnOnTop = nullptr;
    QToolButton* btnOnTray = nullptr;
    QToolButton* btnPlusMin = nullptr;
    QToolButton* btnColorDial1 = nullptr;
    QToolButton* btnOptions = nullptr;
    QToolButton* btnClose = nullptr;
    QToolButton* btnAbout = nullptr;
    QToolButton* btnHelp = nullptr;
    QToolButton* btnShowTitleBar = nullptr;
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
    QWidget* Panel2 = nullptr;
    TRVKColorComboBoxEX* RVKColorComboBoxEX = nullptr;
    QToolButton* btnOpenColorList = nullptr;
    QToolButton* btnGet12Colors = nullptr;
    QToolButton* btnSaveCurrentColor2List = nullptr;
    QToolButton* btnDeleteColorfromList = nullptr;
    QToolButton* btnCreateNewLists = nullptr;
    QToolButton* btnEditColors = nullptr;
    // The program's icon in the notification area and its menu.
    QSystemTrayIcon* TrayIcon = nullptr;
    QMenu* pmTrayIcon = nullptr;

    // The commands of the tool bar, the invert button and the list strip;
    // each drives its button and carries the button's hint.
    QAction* actCopy = nullptr;
    QAction* actPaste = nullptr;
    QAction* actOnTop = nullptr;  // checked while the window stays on top
    QAction* actOnTray = nullptr;
    QAction* actPlusMin = nullptr;
    QAction* actColorDial1 = nullptr;
    QAction* actOptions = nullptr;
    QAction* actClose = nullptr;
    QAction* actAbout = nullptr;
    QAction* actHelp = nullptr;
    QAction* actShowTitleBar = nullptr;
    QAction* actInvertColor = nullptr;
    QAction* actOpenColorList = nullptr;
    QAction* actGet12Colors = nullptr;
    QAction* actSaveCurrentColor2List = nullptr;
    QAction* actDeleteColorfromList = nullptr;
    QAction* actCreateNewLists = nullptr;
    QAction* actEditColors = nullptr;
    // The tray menu's "Show HueHarvester" and "Close HueHarvester".
    QAction* MenuItem1 = nullptr;
    QAction* MenuItem2 = nullptr;

private:
    void SetupToolBar(QWidget* form);
    QWidget* SetupColorArea();
    QWidget* SetupSliders();
    QWidget* SetupStack();
    QWidget* SetupListStrip(QWidget* form);
    void SetupTray(QWidget* form);
};
