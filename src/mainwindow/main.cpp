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
    SetupView(this);
    listStrip_ = new TColorListStrip(*RVKColorComboBoxEX, unit_, this);
    modes_ = new TWindowModes(*this, *this, unit_);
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
    connect(mbDeskPickerButton1, &TmbDeskPickerButton::aboutToPick, this, &TMainForm::DeskPickerStarted);
    connect(mbDeskPickerButton1, &TmbDeskPickerButton::pickEnded, this, &TMainForm::DeskPickerEnded);
    // A drag of an RGB slider is one action: its copy waits for the release.
    for (platform::ColorSlider* slider :
         std::initializer_list<platform::ColorSlider*>{RedColorPicker, GreenColorPicker, BlueColorPicker})
        connect(slider, &QAbstractSlider::sliderReleased, this, &TMainForm::CopyIfPending);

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
    unit.StoredSettings = stored;
    unit.StoredSettings.ColorListFile = startList.StoredFile;
    KeepMissingStartList(unit, startList, stored.ColorComboBox);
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
    const platform::FileResult saved = FinishMainUnit(unit_, settings, environment_);
    // Said once, at the end: the next start will not find what this run changed.
    if (!saved.ok())
        platform::dialogs().messageBox(QStringLiteral("The settings could not be saved.\n")
                                           + QString::fromStdString(saved.errorText),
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
    // The dialog shows the editor's row-select setting, which the editor
    // reads from its settings when it is made.
    ListEditor();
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

void TMainForm::StoreListEditorSettings()
{
    ListEditor().Editor().FormDeactivate();
}

// ------------------------------------------- what the links may change

int TMainForm::NotationIndex() const
{
    return CopyAs->currentIndex();
}

void TMainForm::SetNotation(int index)
{
    {
        const QSignalBlocker blocker(CopyAs);
        CopyAs->setCurrentIndex(index);
    }
    CopyAsChange(CopyAs);
}

void TMainForm::SetShowColorNames(bool showNames)
{
    RVKColorComboBoxEX->SetShowNames(showNames);
}

StackColorValues TMainForm::StackColors() const
{
    StackColorValues colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = pStack[i]->Color();
    return colors;
}

void TMainForm::OpenCurrentColorList(const std::string& fileName)
{
    OpenColorList(fileName, RVKColorComboBoxEX, unit_.CurrentList);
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
    const CopyAtEnd copy(*this);
    Magnifier->EndMagnify();
    // A lens that found the screen unreadable showed no colour to take.
    if (Magnifier->ScreenUnreadable()) {
        pColorPick->SetCaption(QStringLiteral("Click and Drag"));
        return;
    }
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
    const CopyAtEnd copy(*this);
    Relay(mbDeskPickerButton1->SelectedColor());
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
    if (beforePick_ && mbDeskPickerButton1->SelectedColor() == clNone) {
        RestoreControls(*beforePick_);
        copyPending_ = false;
    }
    beforePick_.reset();
    CopyIfPending();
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
            const CopyAtEnd copy(*this);
            pNewColor->SetColor(pStack[i]->Color());
            SetCurrentColor(CurrentColor());
            CopyIfAuto();
            return;
        }
    }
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
    const int index = RVKColorComboBoxEX->ItemIndex();
    for (int k = 0; k < StackSize; ++k) {
        // Entries past the end of the list, or without a colour, leave their slot alone.
        if (const std::optional<TColor> color = GetListColor(index + k))
            pStack[k]->SetColor(*color);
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
