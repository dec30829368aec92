#pragma once

// The list editor's view: every control and command of the form, made and
// laid out in one place. The form derives from it, as from a Designer form
// class, and wires the commands to its handlers.

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QStyle;
class QTabWidget;
class QToolButton;
class QWidget;
class TActiveEdit;
class TEditListModel;
class TEditListView;
class TRepeatButton;
class TSortMarkHeader;
class TfButton;

namespace platform {
class TPanel;
}

class TEditListFormView {
public:
    // Makes the controls as children of form and lays them out, ListView
    // over editModel and ListviewDubbel over dupModel; the commands are
    // actions on form, not yet connected to anything.
    void SetupView(QWidget* form, TEditListModel* editModel, TEditListModel* dupModel);
    // New row headers for both tables, for when their lists have been let
    // go: a header keeps room for as many rows as its table ever had.
    void RenewRowHeaders();

    // Controls, named as the form names them.
    QLabel* BCLabel1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* tabEditColors = nullptr;
    QWidget* tabDuplicateColors = nullptr;
    QWidget* Panel1 = nullptr;
    platform::TPanel* Panel7 = nullptr;
    QCheckBox* cbShowColorValues = nullptr;
    QComboBox* CopyAsCLE = nullptr;
    QLabel* label5 = nullptr;
    QLabel* Label2 = nullptr;
    TEditListView* ListView = nullptr;
    TSortMarkHeader* ListViewHeader = nullptr; // the column header of ListView
    QWidget* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    TActiveEdit* Edit1 = nullptr;
    QToolButton* btnFirst = nullptr;
    TRepeatButton* btnPrevious = nullptr;
    TRepeatButton* btnNext = nullptr;
    QToolButton* btnLast = nullptr;
    QToolButton* BtnCapitalizeColors = nullptr;
    QToolButton* BtnUPPERCaseColors = nullptr;
    QToolButton* BtnLowerCaseColors = nullptr;
    QToolButton* BtnRemoveSpaces = nullptr;
    QToolButton* BtnReplNamesValues = nullptr;
    QToolButton* BtnInvertColors = nullptr;
    QToolButton* BtnDelItems = nullptr;
    QToolButton* btnNewColorList = nullptr;
    QToolButton* btnSaveAs = nullptr;
    QGroupBox* rgSearchDuplicates = nullptr;
    QButtonGroup* rgSearchDuplicatesItems = nullptr;
    QPushButton* btnDuplicateColors = nullptr;
    QWidget* Panel6 = nullptr;
    QLabel* lbFileName1 = nullptr;
    TEditListView* ListviewDubbel = nullptr;
    QWidget* Panel5 = nullptr;
    QPushButton* btnDuplicateColors1 = nullptr;
    QPushButton* BtnDelItems1 = nullptr;
    TfButton* btnDeleteDupColors = nullptr;
    QWidget* Panel3 = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCLose = nullptr;
    QPushButton* btnUndoChanges = nullptr;
    QPushButton* BtnApply = nullptr;
    QMenu* PopupMenu1 = nullptr;

    // Actions, in the order of the pop-up menu.
    QAction* act_capitalize = nullptr;
    QAction* act_UPPERCASE = nullptr;
    QAction* act_lowercase = nullptr;
    QAction* act_removespaces = nullptr;
    QAction* act_replacenamesvalues = nullptr;
    QAction* act_invertcolors = nullptr;
    QAction* act_newcolorlist = nullptr;
    QAction* act_saveas = nullptr;
    QAction* act_delselectedcolors = nullptr;
    QAction* act_copycolortoclipboard = nullptr;
    QAction* act_opencolorfile = nullptr;
    QAction* MenuItem12 = nullptr;  // "Undo all Changes"

private:
    QWidget* BuildEditPage(QStyle* style, TEditListModel* model);
    QWidget* BuildDuplicatesPage(TEditListModel* model);
    QWidget* BuildCommitPanel(QWidget* form);
    void BuildActions(QWidget* form);
};
