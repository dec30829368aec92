#pragma once

// The main window: the current colour, the red/green/blue and hue/
// saturation/value controls kept in step, the two screen pickers, the colour
// text in ten notations with clipboard copy and paste, the fifteen-slot
// colour stack, and the window's modes, tray, keys and help.

#include "colour/ColorValue.h"
#include "core/Catalogues.h"
#include "core/ColorNotations.h"
#include "core/CurrentColorList.h"
#include "core/MainSettings.h"
#include "core/MainUnit.h"
#include "core/NewListFiles.h"
#include "mainwindow/ColorListStrip.h"
#include "mainwindow/ListEditorLink.h"
#include "mainwindow/MainFormView.h"
#include "mainwindow/NewListLink.h"
#include "mainwindow/OptionsLink.h"
#include "mainwindow/WindowModes.h"
#include "widgets/Form.h"
#include "base/TextFile.h"

#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TMainForm : public platform::TForm {
    Q_OBJECT

public:
    explicit TMainForm(const TStartEnvironment& environment = TStartEnvironment::OfThisProcess(),
                       QWidget* parent = nullptr);
    // Writes the settings, as closing the program does.
    ~TMainForm() override;

    // The current colour: the colour of the "Current Color" panel.
    TColor CurrentColor() const;

    // The controls and commands, made with the form. Other windows go
    // through the form's methods below; tests drive the controls here.
    const TMainFormView& View() const { return view_; }
    TMainUnit& Unit() { return unit_; }
    const TStartEnvironment& Environment() const { return environment_; }
    // The new-list dialog and the list editor, made hidden once the window
    // has been shown, or when first needed before that.
    TNewListForm& NewListForm();
    TEditListForm& EditListForm();

    // Start-up and shut-down.
    void FormDestroy();
    void ApplyStayOnTop();

    // Window modes, tray, keys and help.
    TWindowModes& Modes() { return *modes_; }
    void btnPlusMinClick();
    void StayonTop();
    void btnShowTitleBarClick();
    void btnOnTrayClick();
    void TrayIconClick();
    void MenuItem1Click();
    void MenuItem2Click();
    // Every key released while the window is active, whichever control has the focus.
    void FormKeyUp(int Key, Qt::KeyboardModifiers Shift);
    void btnHelpClick();
    void btnCloseClick();
    // Options, restart and about.
    void btnOptionsClick();
    // Starts the program again and ends this instance through the normal
    // shut-down; false, with this instance going on, when the start failed.
    bool RestartApplication();
    void btnAboutClick();

    // What the list windows and the options dialog may change of the main
    // window; they reach its controls only through these.
    int NotationIndex() const;
    // Selects a notation as a program does: the change handler runs once.
    void SetNotation(int index);
    void SetShowColorNames(bool showNames);
    StackColorValues StackColors() const;
    // Makes the file the current colour list, shown in the colour combo (or
    // refuses it with OpenColorList's message).
    void SwitchCurrentList(const std::string& fileName);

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
    // FormatColor for many colours in a row, in UTF-8: the notation and the
    // controls it may use are read once, when this is called.
    std::function<std::string(TColor)> ColorTexts();
    TColor ParseColor(const QString& text);
    bool RGBTExtToColor(QObject* Sender, const QString& text);
    bool HSVTextToColor(QObject* Sender, const QString& text);
    void EdColorKeyUp(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void CopyAsChange(QObject* Sender);

    // The current colour list.
    void OpenColorList(const std::string& FileName, TRVKColorComboBoxEX* Combo, TCurrentColorList& List);
    std::optional<TColor> GetListColor(int Index) const;
    void SetColorNameHint();
    void RVKColorComboBoxEXChange();
    void SaveCurrentColor2List();
    void DeleteColorfromList();
    void btnGet12ColorsClick();
    void btnOpenColorListClick();
    void FormDropFiles(const QStringList& FileNames);
    void DropDownWidth();
    void btnCreateNewListsClick();
    void btnEditColorsClick();
    // Reloads the open list editor from the current list's file.
    void RefreshListEditor();
    // Adds the entries at the end of the current list, as an add does: the
    // file is checked, written and reopened, and the editor reloaded. False
    // when nothing was written.
    bool AppendToCurrentList(const std::vector<std::string>& entries);
    // The list editor's pending changes are applied or discarded, as the
    // user chooses, before a command reloads it; false when the user
    // cancelled the command.
    bool SettleListEditorEdits();

private:
    // What a notation may take from the controls: the HSV texts, the
    // sliders, the decimal separator.
    NotationControls CurrentNotationControls() const;
    TNewListLink& NewList();
    TListEditorLink& ListEditor();
    void ConnectCommands();
    void ConnectHandlers();
    void FormCreate();
    // The caption, and the message of a portable marker that could not be written.
    void TakeConfigSetup(const TConfigSetup& setup);

    // What the colour controls show: taken as "Click and Pick" opens, so
    // that a cancel puts back exactly what was there.
    struct ColorControlsState {
        TColor panel = 0;
        TColor fontColor = 0;
        TColor relayed = 0;
        std::array<int, 3> rgbSliders{};
        std::array<int, 3> rgbEdits{};
        std::array<int, 3> hsvSliders{};
        std::array<int, 2> shadeHues{};  // of the saturation and value sliders
        std::array<QString, 3> hsvEdits;
        QString text;
    };
    ColorControlsState CaptureControls() const;
    void RestoreControls(const ColorControlsState& state);
    void DeskPickerStarted();
    void DeskPickerEnded();

    // With auto-copy on, one user action puts its text on the clipboard
    // once, at its end, however many controls change on the way: clipboard
    // managers keep every text they see. An action is a handler with its
    // whole cascade, a drag of an RGB slider up to its release, or a
    // "Click and Pick" up to its end.
    class CopyAtEnd;
    bool ActionUnderWay() const;
    void CopyIfPending();

    void Relay(TColor c);
    // The colour of the three RGB sliders: the exact bytes of the current colour.
    TColor ControlsColor() const;
    void SetPanelFontContrast();
    void CopyIfAuto();

    // The formatter's message for a missing notation is shown once until a
    // notation is selected again, not once for every control of a cascade.
    bool notationMessageShown_ = false;
    // True while the HSV controls follow a colour set on the RGB side: they
    // take it with their own rounding and must not paint it back.
    bool rgbLeads_ = false;
    int handlerDepth_ = 0;       // handlers of the cascade now running
    bool copyPending_ = false;   // a copy asked for while an action runs
    std::optional<ColorControlsState> beforePick_;
    TStartEnvironment environment_;

    TMainFormView view_;
    TMainUnit unit_;
    TColorListStrip* listStrip_ = nullptr;  // made with the view
    TWindowModes* modes_ = nullptr;                // made with the view
    std::unique_ptr<TNewListLink> newList_;        // made by NewList
    std::unique_ptr<TListEditorLink> listEditor_;  // made by ListEditor
    TOptionsLink options_{*this};
};

// Opened by every handler that can end in a copy; the outermost one copies.
class TMainForm::CopyAtEnd {
public:
    explicit CopyAtEnd(TMainForm& form)
        : form_(form)
    {
        ++form_.handlerDepth_;
    }
    ~CopyAtEnd()
    {
        --form_.handlerDepth_;
        form_.CopyIfPending();
    }
    CopyAtEnd(const CopyAtEnd&) = delete;
    CopyAtEnd& operator=(const CopyAtEnd&) = delete;

private:
    TMainForm& form_;
};
