#include "mainwindow/main.h"

#include "about/aboutunit.h"
#include "colour/GeneralUtils.h"
#include "colour/QtColor.h"
#include "controls/ActiveCtrls.h"
#include "controls/rvkColorComboBoxEX.h"
#include "core/ColorLists.h"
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
#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

TMainForm::TMainForm(const TStartEnvironment& environment, QWidget* parent)
    : platform::TForm(parent)
    , environment_(environment)
{
    view_.SetupView(this);
    listStrip_ = new TColorListStrip(*view_.RVKColorComboBoxEX, unit_, this);
    modes_ = new TWindowModes(*this, view_, unit_);
    connect(new platform::TKeyPreview(*this), &platform::TKeyPreview::keyReleased, this, &TMainForm::FormKeyUp);
    connect(listStrip_, &TColorListStrip::titleChanged, this, &QWidget::setWindowTitle);
    // Pending edits of the editor never vanish unasked under a command of the strip.
    listStrip_->MayChangeList = [this] { return SettleListEditorEdits(); };
    connect(new platform::TFileDropTarget(*this), &platform::TFileDropTarget::filesDropped, this,
            &TMainForm::FormDropFiles);
    ConnectCommands();
    ConnectHandlers();
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

// Each list window is made when it is first needed, not at start-up: the
// user who never opens one does not wait for it, before the main window
// shows or after.
TNewListLink& TMainForm::NewList()
{
    if (!newList_) {
        newList_ = std::make_unique<TNewListLink>(*this);
        // The dialog's "Current Color List Name:" is the list its add command changes.
        connect(listStrip_, &TColorListStrip::openListChanged, &newList_->Dialog(), &TNewListForm::ShowCurrentList);
    }
    return *newList_;
}

TListEditorLink& TMainForm::ListEditor()
{
    if (!listEditor_)
        listEditor_ = std::make_unique<TListEditorLink>(*this);
    return *listEditor_;
}

TColor TMainForm::CurrentColor() const
{
    return view_.pNewColor->Color();
}

void TMainForm::ConnectCommands()
{
    connect(view_.actCopy, &QAction::triggered, this, &TMainForm::btnCopyClick);
    connect(view_.actPaste, &QAction::triggered, this, &TMainForm::btnPasteClick);
    connect(view_.actOnTop, &QAction::triggered, this, &TMainForm::StayonTop);
    connect(view_.actOnTray, &QAction::triggered, this, &TMainForm::btnOnTrayClick);
    connect(view_.actPlusMin, &QAction::triggered, this, &TMainForm::btnPlusMinClick);
    connect(view_.actColorDial1, &QAction::triggered, this, &TMainForm::btnColorDial1Click);
    connect(view_.actClose, &QAction::triggered, this, &TMainForm::btnCloseClick);
    connect(view_.actHelp, &QAction::triggered, this, &TMainForm::btnHelpClick);
    connect(view_.actOptions, &QAction::triggered, this, &TMainForm::btnOptionsClick);
    connect(view_.actAbout, &QAction::triggered, this, &TMainForm::btnAboutClick);
    connect(view_.actShowTitleBar, &QAction::triggered, this, &TMainForm::btnShowTitleBarClick);
    connect(modes_, &TWindowModes::trayIconClicked, this, &TMainForm::TrayIconClick);
    connect(view_.MenuItem1, &QAction::triggered, this, &TMainForm::MenuItem1Click);
    connect(view_.MenuItem2, &QAction::triggered, this, &TMainForm::MenuItem2Click);
    // Without a tray the window was minimised; the desktop brings it back.
    connect(modes_, &TWindowModes::restoredFromMinimised, this, &TMainForm::TrayIconClick);
    connect(view_.actInvertColor, &QAction::triggered, this, &TMainForm::btnInvertColorClick);
    connect(view_.actOpenColorList, &QAction::triggered, this, &TMainForm::btnOpenColorListClick);
    connect(view_.actGet12Colors, &QAction::triggered, this, &TMainForm::btnGet12ColorsClick);
    connect(view_.actSaveCurrentColor2List, &QAction::triggered, this, &TMainForm::SaveCurrentColor2List);
    connect(view_.actDeleteColorfromList, &QAction::triggered, this, &TMainForm::DeleteColorfromList);
    connect(view_.actCreateNewLists, &QAction::triggered, this, &TMainForm::btnCreateNewListsClick);
    connect(view_.actEditColors, &QAction::triggered, this, &TMainForm::btnEditColorsClick);
    connect(listStrip_, &TColorListStrip::currentListReplaced, this, &TMainForm::RefreshListEditor);
}

void TMainForm::ConnectHandlers()
{
    connect(view_.mbColorPreview, &platform::TmbColorPreview::colorChanged, this, &TMainForm::mbColorPreviewColorChange);
    for (platform::ColorSlider* slider :
         std::initializer_list<platform::ColorSlider*>{view_.RedColorPicker, view_.GreenColorPicker, view_.BlueColorPicker})
        connect(slider, &platform::ColorSlider::changed, this, [this, slider] { RedColorPickerChange(slider); });
    for (QSpinBox* edit : {view_.spRed, view_.spGreen, view_.spBlue})
        connect(edit, &QSpinBox::textChanged, this, &TMainForm::spRedChange);
    connect(view_.HueColorPicker, &platform::ColorSlider::changed, this, &TMainForm::HueColorPickerChange);
    connect(view_.SatColorPicker, &platform::ColorSlider::changed, this, &TMainForm::SatColorPickerChange);
    connect(view_.LVColorPicker, &platform::ColorSlider::changed, this, &TMainForm::SatColorPickerChange);
    connect(view_.spEditH, &platform::TSpinEditEx::changed, this, &TMainForm::spEditHChange);
    connect(view_.spEditS, &platform::TSpinEditEx::changed, this, &TMainForm::spEditSChange);
    connect(view_.spEditV, &platform::TSpinEditEx::changed, this, &TMainForm::spEditVChange);
    for (platform::FractionSlider* slider :
         std::initializer_list<platform::FractionSlider*>{view_.HueColorPicker, view_.SatColorPicker, view_.LVColorPicker})
        connect(slider, &platform::FractionSlider::mouseReleased, this, &TMainForm::DoeRGBKleuren);
    for (platform::TSpinEditEx* edit : {view_.spEditH, view_.spEditS, view_.spEditV})
        connect(edit, &platform::TSpinEditEx::keyReleased, this, &TMainForm::DoeRGBKleuren);

    connect(view_.Magnifier, &TMagnifier::shown, this,
            [this, lens = view_.Magnifier](int x, int y, TColor color) { MagnifierShow(lens, x, y, color); });
    connect(view_.pColorPick, &platform::TPanel::mousePressed, this,
            [this](Qt::MouseButton button, Qt::MouseButtons held, QPointF p) { pColorPickMouseDown(button, held, p); });
    connect(view_.pColorPick, &platform::TPanel::mouseMoved, this,
            [this](Qt::MouseButtons held, QPointF p) { pColorPickMouseMove(held, p); });
    connect(view_.pColorPick, &platform::TPanel::mouseReleased, this,
            [this](Qt::MouseButton button, Qt::MouseButtons held, QPointF p) { pColorPickMouseUp(button, held, p); });
    connect(view_.mbDeskPickerButton1, &TmbDeskPickerButton::selColorChanged, this,
            [this, button = view_.mbDeskPickerButton1] { mbDeskPickerButton1SelColorChange(button); });
    connect(view_.mbDeskPickerButton1, &TmbDeskPickerButton::aboutToPick, this, &TMainForm::DeskPickerStarted);
    connect(view_.mbDeskPickerButton1, &TmbDeskPickerButton::pickEnded, this, &TMainForm::DeskPickerEnded);
    // A drag of an RGB slider is one action: its copy waits for the release.
    for (platform::ColorSlider* slider :
         std::initializer_list<platform::ColorSlider*>{view_.RedColorPicker, view_.GreenColorPicker, view_.BlueColorPicker})
        connect(slider, &QAbstractSlider::sliderReleased, this, &TMainForm::CopyIfPending);

    for (int i = 0; i < StackSize; ++i) {
        connect(view_.btnStack[i], &QToolButton::clicked, this, [this, i] { btnStackClick(view_.btnStack[i]); });
        connect(view_.pStack[i], &platform::TPanel::clicked, this, [this, panel = view_.pStack[i]] { pStackClick(panel); });
    }

    connect(view_.EdColor, &TActiveEdit::keyReleased, this,
            [this, edit = view_.EdColor](int key, Qt::KeyboardModifiers shift) { EdColorKeyUp(edit, key, shift); });
    connect(view_.RVKColorComboBoxEX, &TRVKColorComboBoxEX::changed, this, &TMainForm::RVKColorComboBoxEXChange);
    connect(view_.RVKColorComboBoxEX, &TRVKColorComboBoxEX::dropDown, this, &TMainForm::DropDownWidth);
    connect(view_.CopyAs, &QComboBox::currentIndexChanged, this, [this] { CopyAsChange(view_.CopyAs); });
}

void TMainForm::FormCreate()
{
    TMainUnit& unit = unit_;
    TakeConfigSetup(StartMainUnit(unit, environment_));
    view_.RVKColorComboBoxEX->SetSeparator1(unit.NameSeparator);
    view_.RVKColorComboBoxEX->SetSeparator2(unit.ValueSeparator);

    TIniFile ini(unit.IniFileName);
    const TMainSettings stored = ReadMainSettings(ini);
    view_.spZoom->setValue(stored.Zoom);
    view_.spWidth->setValue(stored.LensSize);
    // The whole cascade runs here while auto-copy is off and the notation is
    // the first one; the exact colour and its text are put in place below,
    // because the cascade can leave the panel at the colour rebuilt from
    // hue, saturation and value.
    SetCurrentColor(stored.Color);
    const TColor startColor = stored.Color;
    for (int i = 0; i < StackSize; ++i)
        view_.pStack[i]->SetColor(stored.StackColors[i]);

    listStrip_->OpenCatalogues(environment_.Sleep);

    const TStartList startList = StartListOf(ini, unit);
    OpenColorList(startList.FileName, view_.RVKColorComboBoxEX, unit.CurrentList);
    unit.StoredSettings = stored;
    unit.StoredSettings.ColorListFile = startList.StoredFile;
    KeepMissingStartList(unit, startList, stored.ColorComboBox);
    if (!startList.Stored)
        view_.RVKColorComboBoxEX->SetItemIndex(0);
    view_.RVKColorComboBoxEX->SetItemIndex(stored.ColorComboBox); // ignored beyond the rows
    SetColorNameHint();
    {
        // A position outside the ten notations starts on the first.
        const QSignalBlocker blocker(view_.CopyAs);
        view_.CopyAs->setCurrentIndex(stored.CopyAs >= 0 && stored.CopyAs < view_.CopyAs->count() ? stored.CopyAs : 0);
    }
    TakeStoredOptions(unit, stored);
    // The editor's key, read here with the rest: the options dialog shows it
    // before the editor was ever made.
    unit.RowSelect = TEditListSettings::Read(ini).RowSelect;

    setFixedSize(unit.StartWidth, unit.StartHeight);
    // As stored while its title bar is on a screen; off every screen it
    // would be out of reach. Placed once the window has its width, which
    // the title bar has too.
    const QPoint startPosition = platform::PlaceWindow(*this, {stored.Left, stored.Top}, DefaultWindowPosition());
    if (unit.ShowTitleBar)
        new platform::TFramedSize(*this, {unit.StartWidth, unit.StartHeight}, startPosition);
    ApplyStayOnTop();
    view_.EdColor->setText(FormatColor(startColor));
    view_.pNewColor->SetColor(startColor);
    view_.pNewColor->SetFontColor(ContrastColor(startColor));
    view_.RVKColorComboBoxEX->SetShowNames(unit.ShowColorNames);
    // A tool window with its small title bar, or no title bar at all.
    setWindowFlag(Qt::Tool, true);
    setWindowFlag(Qt::FramelessWindowHint, !unit.ShowTitleBar);
    setAttribute(Qt::WA_QuitOnClose, true);  // which the tool flag turned off
    view_.CopyAs->setToolTip(view_.CopyAs->currentText());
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
    settings.Zoom = view_.spZoom->value();
    settings.LensSize = view_.spWidth->value();
    settings.Color = CurrentColor();
    settings.ColorComboBox = view_.RVKColorComboBoxEX->ItemIndex();
    for (int i = 0; i < StackSize; ++i)
        settings.StackColors[i] = view_.pStack[i]->Color();
    settings.CopyAs = view_.CopyAs->currentIndex();
    settings.ClientHeight = height();
    settings.CapButton = view_.btnPlusMin->text().toStdString();
    settings.ImageIndex = modes_->SizeButtonImageIndex();
    PutOptions(unit_, settings);
    const platform::FileResult saved = FinishMainUnit(unit_, settings, environment_);
    // Said once, at the end: the next start will not find what this run changed.
    if (!saved.ok())
        platform::dialogs().messageBox(QStringLiteral("The settings could not be saved.\n")
                                           + QString::fromStdString(saved.message),
                                       {}, platform::MsgIcon::Warning, platform::MsgButtons::Ok);
}

void TMainForm::ApplyStayOnTop()
{
    modes_->ApplyStayOnTop();
}

// ------------------------------------------- window modes, tray and help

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
    // A list window not made yet has nothing on the screen to put away.
    if (listEditor_)
        listEditor_->HideForTray();
    if (newList_)
        newList_->Dialog().BtnCloseClick();
    modes_->SendToTray();
}

void TMainForm::TrayIconClick()
{
    modes_->ShowFromTray();
    if (listEditor_)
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
    auto* about = new TAboutForm(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();  // modal to the whole program, as the dialog makes itself
}

// ------------------------------------------- what the links may change

int TMainForm::NotationIndex() const
{
    return view_.CopyAs->currentIndex();
}

void TMainForm::SetNotation(int index)
{
    {
        const QSignalBlocker blocker(view_.CopyAs);
        view_.CopyAs->setCurrentIndex(index);
    }
    CopyAsChange(view_.CopyAs);
}

void TMainForm::SetShowColorNames(bool showNames)
{
    view_.RVKColorComboBoxEX->SetShowNames(showNames);
}

StackColorValues TMainForm::StackColors() const
{
    StackColorValues colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = view_.pStack[i]->Color();
    return colors;
}

void TMainForm::SwitchCurrentList(const std::string& fileName)
{
    OpenColorList(fileName, view_.RVKColorComboBoxEX, unit_.CurrentList);
}

// --------------------------------------------------- roads to the colour

void TMainForm::pColorPickMouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, QPointF P)
{
    if (Button != Qt::LeftButton || !(Shift & Qt::LeftButton))
        return;
    view_.Magnifier->SetZoomFactor(view_.spZoom->value());
    view_.Magnifier->SetSize(view_.spWidth->value());
    view_.pColorPick->SetCaption(QString());
    // The lens keeps a snapshot of the screen taken at its start: paint the
    // empty caption first, or the lens would show the old one.
    view_.pColorPick->repaint();
    view_.Magnifier->BeginMagnify(P);
}

void TMainForm::pColorPickMouseMove(Qt::MouseButtons Shift, QPointF P)
{
    if (Shift & Qt::LeftButton)
        view_.Magnifier->Magnify(P);
}

void TMainForm::pColorPickMouseUp(Qt::MouseButton Button, Qt::MouseButtons, QPointF)
{
    if (Button != Qt::LeftButton)
        return;
    const CopyAtEnd copy(*this);
    view_.Magnifier->EndMagnify();
    // A lens that found the screen unreadable showed no colour to take.
    if (view_.Magnifier->ScreenUnreadable()) {
        view_.pColorPick->SetCaption(QStringLiteral("Click and Drag"));
        return;
    }
    Relay(view_.pColorPick->Color());
    view_.pColorPick->SetColor(clWhite);
    view_.pColorPick->SetCaption(QStringLiteral("Click and Drag"));
    SetPanelFontContrast();
    CopyIfAuto();
}

void TMainForm::MagnifierShow(QObject*, int, int, TColor Color)
{
    view_.pColorPick->SetColor(Color);
}

void TMainForm::mbDeskPickerButton1SelColorChange(QObject*)
{
    const CopyAtEnd copy(*this);
    Relay(view_.mbDeskPickerButton1->SelectedColor());
    SetPanelFontContrast();
    CopyIfAuto();
}

void TMainForm::DeskPickerStarted()
{
    beforePick_ = CaptureControls();
}

void TMainForm::DeskPickerEnded()
{
    // Every move has shown the colour under the cursor; a cancel asked for
    // nothing to change, so all of it goes back, and the clipboard, which
    // waits for the end of the pick, is never written.
    if (beforePick_ && view_.mbDeskPickerButton1->SelectedColor() == clNone) {
        RestoreControls(*beforePick_);
        copyPending_ = false;
    }
    beforePick_.reset();
    CopyIfPending();
}

void TMainForm::btnInvertColorClick()
{
    view_.pNewColor->SetColor(InvertColor(CurrentColor()));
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
    view_.pNewColor->SetColor(*chosen);
    SetCurrentColor(CurrentColor());
}

void TMainForm::btnStackClick(QObject* Sender)
{
    for (int i = 0; i < StackSize; ++i) {
        if (Sender == view_.btnStack[i]) {
            view_.pStack[i]->SetColor(CurrentColor());
            return;
        }
    }
}

void TMainForm::pStackClick(QObject* Sender)
{
    for (int i = 0; i < StackSize; ++i) {
        if (Sender == view_.pStack[i]) {
            const CopyAtEnd copy(*this);
            view_.pNewColor->SetColor(view_.pStack[i]->Color());
            SetCurrentColor(CurrentColor());
            CopyIfAuto();
            return;
        }
    }
}

// ---------------------------------------------------------- colour lists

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
    if (const std::optional<TColor> color = GetListColor(view_.RVKColorComboBoxEX->ItemIndex()))
        Relay(*color);
    SetColorNameHint();
}

void TMainForm::SaveCurrentColor2List()
{
    const platform::DialogOwner owner(this);
    listStrip_->AddColor(CurrentColor());
}

void TMainForm::DeleteColorfromList()
{
    const platform::DialogOwner owner(this);
    listStrip_->DeleteSelected();
}

void TMainForm::btnGet12ColorsClick()
{
    const int index = view_.RVKColorComboBoxEX->ItemIndex();
    for (int k = 0; k < StackSize; ++k) {
        // Entries past the end of the list, or without a colour, leave their slot alone.
        if (const std::optional<TColor> color = GetListColor(index + k))
            view_.pStack[k]->SetColor(*color);
    }
}

void TMainForm::btnOpenColorListClick()
{
    const platform::DialogOwner owner(this);
    listStrip_->OpenWithDialog();
}

void TMainForm::FormDropFiles(const QStringList& FileNames)
{
    const platform::DialogOwner owner(this);
    listStrip_->OpenDropped(FileNames);
}

void TMainForm::DropDownWidth()
{
    listStrip_->FitDropDownWidth();
}

TNewListForm& TMainForm::NewListForm()
{
    return NewList().Dialog();
}

void TMainForm::btnCreateNewListsClick()
{
    NewList().ShowDialog();
}

TEditListForm& TMainForm::EditListForm()
{
    return ListEditor().Editor();
}

void TMainForm::btnEditColorsClick()
{
    ListEditor().ShowEditor();
}

bool TMainForm::AppendToCurrentList(const std::vector<std::string>& entries)
{
    return listStrip_->AppendEntries(entries);
}

bool TMainForm::SettleListEditorEdits()
{
    return !listEditor_ || listEditor_->SettlePendingEdits();
}

void TMainForm::RefreshListEditor()
{
    // Not made yet, the editor has nothing open to reload.
    if (listEditor_)
        listEditor_->Reload();
}
