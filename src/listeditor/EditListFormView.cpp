/*
 * Builds every control of the list editor form and lays it out: a header label, a tab widget with
 * an "Edit Colors" page and a "Duplicate Colors" page, and a bottom panel of commit buttons. Each
 * control is stored in the view's public pointer of the same name, for the deriving form to use.
 * SetupView must run first and builds in a fixed order: both pages, then the commit panel, then
 * the actions. BuildActions attaches actions to tool buttons that BuildEditPage creates, so it
 * must run after the pages exist. RenewRowHeaders may be called any time after SetupView to swap
 * in fresh row headers for both tables.
 */
#include "listeditor/EditListFormView.h"

#include "controls/ActiveCtrls.h"
#include "controls/fButton.h"
#include "controls/uTRepeatButton.h"
#include "core/ColorNotations.h"
#include "core/EditListModel.h"
#include "desktop/AccessibleWindow.h"
#include "listeditor/EditListView.h"
#include "listeditor/SortMarkHeader.h"
#include "widgets/Panel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

constexpr int ClientWidth = 790;
constexpr int ClientHeight = 657;
constexpr TColor HeaderColor = 0x00C08000;
constexpr TColor NameBoxBackground = 0x00E6FFFF;
// A list holds names of any length.
constexpr int NameBoxMaxLength = std::numeric_limits<int>::max();

// The in-place editor of a name holds any name the list can hold.
class TNameEditDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only a QLineEdit editor gets the raised limit; qobject_cast gives null for any other editor,
    // which is then returned unchanged.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(NameBoxMaxLength);
        return editor;
    }
};

} // namespace

void TEditListFormView::SetupView(QWidget* form, TEditListModel* editModel, TEditListModel* dupModel)
{
    // The form's starting client size; the layouts below fill it.
    form->resize(ClientWidth, ClientHeight);

    // Zero margins and spacing let the header, the pages and the commit panel touch the form's
    // edges and each other.
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    BCLabel1 = new QLabel(QStringLiteral("Color List Editor "), form);
    platform::NameControl(BCLabel1, QStringLiteral("BCLabel1"));
    QFont headerFont = BCLabel1->font();
    headerFont.setItalic(true);
    headerFont.setPixelSize(36);
    BCLabel1->setFont(headerFont);
    QPalette headerPalette = BCLabel1->palette();
    headerPalette.setColor(QPalette::WindowText, platform::ToQColor(HeaderColor));
    BCLabel1->setPalette(headerPalette);
    auto* shadow = new QGraphicsDropShadowEffect(BCLabel1);
    shadow->setColor(Qt::lightGray);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(0);
    BCLabel1->setGraphicsEffect(shadow);
    // The row is as tall as the 36-pixel italic font needs, plus 2, but never less than 40; for
    // example, a font height of 42 gives 44.
    BCLabel1->setMinimumHeight(std::max(40, QFontMetrics(headerFont).height() + 2));
    BCLabel1->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(BCLabel1);

    PageControl1 = new QTabWidget(form);
    platform::NameControl(PageControl1, QStringLiteral("PageControl1"));
    // The tab order fixes the indexes: the edit page is 0 and the duplicates page is 1, which the
    // duplicate search uses to switch pages with setCurrentIndex(1).
    PageControl1->setTabPosition(QTabWidget::South);
    PageControl1->addTab(BuildEditPage(form->style(), editModel), QStringLiteral("Edit Colors"));
    PageControl1->addTab(BuildDuplicatesPage(dupModel), QStringLiteral("Duplicate Colors"));
    // Stretch 1 gives the tab widget all the height the header and the commit panel leave over.
    layout->addWidget(PageControl1, 1);

    layout->addWidget(BuildCommitPanel(form));
    // Must follow BuildEditPage, because it calls setDefaultAction on tool buttons that are still
    // null until that page is built.
    BuildActions(form);
}

namespace {

// A long list scrolls without asking every row for its height.
void SetUpRowHeader(QTableView* view)
{
    QHeaderView* rows = view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // With Fixed mode every row takes this one height, the font height plus 6; for a 16-pixel font
    // that is 22.
    rows->setDefaultSectionSize(QFontMetrics(view->font()).height() + 6);
}

void RenewRowHeader(QTableView* view)
{
    // The table deletes the header it made itself.
    view->setVerticalHeader(new QHeaderView(Qt::Vertical, view));
    // The replacement header starts visible and resizable, so it needs the same setup as the first
    // one.
    SetUpRowHeader(view);
}

// A table of a list's entries, named and on its model. The value
// column fills what the name column leaves: given its own width too, the
// two would not fit beside the vertical scroll bar.
void SetUpListTable(QTableView* view, const QString& name, TEditListModel* model, int nameWidth)
{
    platform::NameControl(view, name);
    // The model must be set before the column sizing below, because the header has no sections to
    // size until the model supplies its columns.
    view->setModel(model);
    view->setShowGrid(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setWordWrap(false);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    SetUpRowHeader(view);
    QHeaderView* columns = view->horizontalHeader();
    columns->setStretchLastSection(true);
    // Column clicks are off for both tables here; BuildEditPage turns them back on for ListView
    // afterwards, so that call must stay after this one.
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    // Only the name column gets a width; the stretched last section takes the rest.
    columns->resizeSection(0, nameWidth);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, Qt::white);
    // The selection stays visible when the view has no focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(palette);
}

// The button gets no text here: its caption, enabled state and click all come from the action that
// BuildActions sets as its default action. Expanding width makes the buttons in the right-hand
// column as wide as the column.
QToolButton* ActionButton(QWidget* parent, const QString& name)
{
    auto* button = new QToolButton(parent);
    platform::NameControl(button, name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// A column of controls that scrolls where the window is too low to show it
// whole, as on a small screen or at a large scale factor, rather than make
// the window higher than the screen.
QScrollArea* ScrollingColumn(QWidget* column, const QString& name, int width)
{
    // The area starts as a child of the column's parent, and setWidget then moves the column
    // inside it. Because the area is widget-resizable, the column fills its width and scrolls only
    // when it is taller than the area.
    auto* area = new QScrollArea(column->parentWidget());
    platform::NameControl(area, name);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setFixedWidth(width);
    area->setWidget(column);
    return area;
}

QPushButton* PushButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    platform::NameControl(button, name);
    return button;
}

} // namespace

QWidget* TEditListFormView::BuildEditPage(QStyle* style, TEditListModel* model)
{
    // The page starts with no parent; addTab in SetupView gives it one.
    tabEditColors = new QWidget;
    platform::NameControl(tabEditColors, QStringLiteral("tabEditColors"));
    auto* page = new QHBoxLayout(tabEditColors);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    // Stretch 1 gives the list side all the width left by the fixed-width scrolling column added
    // at the end.
    page->addLayout(left, 1);

    Panel1 = new QWidget(tabEditColors);
    platform::NameControl(Panel1, QStringLiteral("Panel1"));
    Panel1->setMinimumHeight(70);
    auto* panel1 = new QHBoxLayout(Panel1);
    panel1->setContentsMargins(10, 10, 10, 10);
    Panel7 = new platform::TPanel(Panel1);
    platform::NameControl(Panel7, QStringLiteral("Panel7"));
    Panel7->setFixedSize(16, 16);
    panel1->addWidget(Panel7, 0, Qt::AlignTop);
    auto* options = new QVBoxLayout;
    cbShowColorValues = new QCheckBox(QStringLiteral("Show Color Values"), Panel1);
    platform::NameControl(cbShowColorValues, QStringLiteral("cbShowColorValues"));
    options->addWidget(cbShowColorValues);
    auto* notation = new QHBoxLayout;
    CopyAsCLE = new QComboBox(Panel1);
    platform::NameControl(CopyAsCLE, QStringLiteral("CopyAsCLE"));
    for (const std::string_view item : NotationNames)
        CopyAsCLE->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    CopyAsCLE->setMaxVisibleItems(10);
    notation->addWidget(CopyAsCLE);
    label5 = new QLabel(QStringLiteral("..."), Panel1);
    platform::NameControl(label5, QStringLiteral("label5"));
    notation->addWidget(label5);
    notation->addStretch(1);
    options->addLayout(notation);
    panel1->addLayout(options);
    Label2 = new QLabel(QStringLiteral("prohibited Chars in Name  , \" '"), Panel1);
    platform::NameControl(Label2, QStringLiteral("Label2"));
    QFont noticeFont = Label2->font();
    noticeFont.setBold(true);
    Label2->setFont(noticeFont);
    QPalette noticePalette = Label2->palette();
    noticePalette.setColor(QPalette::WindowText, Qt::red);
    Label2->setPalette(noticePalette);
    // The warning starts hidden.
    Label2->hide();
    panel1->addWidget(Label2, 0, Qt::AlignBottom);
    panel1->addStretch(1);
    left->addWidget(Panel1);

    ListView = new TEditListView(tabEditColors);
    // The sort header is installed before SetUpListTable runs, so the column settings made there
    // apply to this header and not to a default one.
    ListViewHeader = new TSortMarkHeader(ListView);
    ListView->setHorizontalHeader(ListViewHeader);
    SetUpListTable(ListView, QStringLiteral("ListView"), model, 275);
    ListView->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // Only the name column gets the long-name editor; the value column keeps the view's default
    // delegate.
    ListView->setItemDelegateForColumn(TEditListModel::NameColumn, new TNameEditDelegate(ListView));
    platform::SetHint(ListView, QStringLiteral("Click Header te sort Column"));
    // A click on a column header sorts by it; both columns start with the ascending mark.
    ListViewHeader->setSectionsClickable(true);
    left->addWidget(ListView, 1);

    Panel2 = new QWidget(tabEditColors);
    platform::NameControl(Panel2, QStringLiteral("Panel2"));
    auto* panel2 = new QVBoxLayout(Panel2);
    panel2->setContentsMargins(8, 8, 8, 8);
    panel2->setSpacing(4);
    Label1 = new QLabel(QStringLiteral("Edit Color Name:"), Panel2);
    platform::NameControl(Label1, QStringLiteral("Label1"));
    panel2->addWidget(Label1);
    Edit1 = new TActiveEdit(Panel2);
    platform::NameControl(Edit1, QStringLiteral("Edit1"));
    Edit1->SetActiveColor(clRed);
    Edit1->SetActiveBackGroundColor(NameBoxBackground);
    Edit1->SetColor(clBtnFace);
    Label1->setBuddy(Edit1);
    Edit1->setAccessibleName(QStringLiteral("Edit Color Name:"));
    // A list holds names of any length; QLineEdit's default of 32,767
    // characters would cut a long one that the box shows.
    Edit1->setMaxLength(NameBoxMaxLength);
    panel2->addWidget(Edit1);

    auto* navigation = new QHBoxLayout;
    btnFirst = new QToolButton(Panel2);
    btnPrevious = new TRepeatButton(Panel2);
    btnNext = new TRepeatButton(Panel2);
    btnLast = new QToolButton(Panel2);
    // Each entry pairs a button with its object name, hint and standard icon, so that all four
    // buttons are set up by the same loop.
    const struct {
        QToolButton* button;
        const char* name;
        const char* hint;
        QStyle::StandardPixmap icon;
    } navigationButtons[] = {
        {btnFirst, "btnFirst", "First", QStyle::SP_MediaSkipBackward},
        {btnPrevious, "btnPrevious", "Previous", QStyle::SP_MediaSeekBackward},
        {btnNext, "btnNext", "Next", QStyle::SP_MediaSeekForward},
        {btnLast, "btnLast", "Last", QStyle::SP_MediaSkipForward},
    };
    for (const auto& b : navigationButtons) {
        platform::NameControl(b.button, QString::fromLatin1(b.name));
        platform::SetHint(b.button, QString::fromLatin1(b.hint));
        b.button->setIcon(style->standardIcon(b.icon));
        // NoFocus means a click on a navigation button leaves keyboard focus where it was, for
        // example in the list or the name box.
        b.button->setFocusPolicy(Qt::NoFocus);
        b.button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        navigation->addWidget(b.button);
    }
    // Of the four navigation buttons, only Previous and Next are TRepeatButtons and get these
    // intervals; First and Last are plain tool buttons.
    btnPrevious->SetStartInterval(750);
    btnPrevious->SetRepeatInterval(100);
    btnNext->SetStartInterval(750);
    btnNext->SetRepeatInterval(100);
    panel2->addLayout(navigation);

    BtnCapitalizeColors = ActionButton(Panel2, QStringLiteral("BtnCapitalizeColors"));
    BtnUPPERCaseColors = ActionButton(Panel2, QStringLiteral("BtnUPPERCaseColors"));
    BtnLowerCaseColors = ActionButton(Panel2, QStringLiteral("BtnLowerCaseColors"));
    BtnRemoveSpaces = ActionButton(Panel2, QStringLiteral("BtnRemoveSpaces"));
    BtnReplNamesValues = ActionButton(Panel2, QStringLiteral("BtnReplNamesValues"));
    BtnInvertColors = ActionButton(Panel2, QStringLiteral("BtnInvertColors"));
    BtnDelItems = ActionButton(Panel2, QStringLiteral("BtnDelItems"));
    btnNewColorList = ActionButton(Panel2, QStringLiteral("btnNewColorList"));
    btnSaveAs = ActionButton(Panel2, QStringLiteral("btnSaveAs"));
    for (QToolButton* button : {BtnCapitalizeColors, BtnUPPERCaseColors, BtnLowerCaseColors, BtnRemoveSpaces,
                                BtnReplNamesValues, BtnInvertColors, BtnDelItems, btnNewColorList, btnSaveAs})
        panel2->addWidget(button);

    rgSearchDuplicates = new QGroupBox(Panel2);
    platform::NameControl(rgSearchDuplicates, QStringLiteral("rgSearchDuplicates"));
    auto* items = new QHBoxLayout(rgSearchDuplicates);
    items->setContentsMargins(8, 4, 8, 4);
    // The radio buttons get ids 0 for Name and 1 for Color, which is what checkedId reports to the
    // duplicate search. No button starts checked, so checkedId returns -1 until the user picks
    // one.
    rgSearchDuplicatesItems = new QButtonGroup(rgSearchDuplicates);
    const char* const itemNames[] = {"Name", "Color"};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(QString::fromLatin1(itemNames[i]), rgSearchDuplicates);
        platform::NameControl(item, QStringLiteral("rgSearchDuplicates") + QString::fromLatin1(itemNames[i]));
        rgSearchDuplicatesItems->addButton(item, i);
        items->addWidget(item);
    }
    panel2->addWidget(rgSearchDuplicates);
    btnDuplicateColors = PushButton(Panel2, QStringLiteral("btnDuplicateColors"), QStringLiteral("Search for duplicates"));
    platform::SetHint(btnDuplicateColors, QStringLiteral("Search for duplicates on Names or Color"));
    panel2->addWidget(btnDuplicateColors);
    panel2->addStretch(1);
    // The column is fixed at 297 wide, and the list beside it takes any extra width.
    page->addWidget(ScrollingColumn(Panel2, QStringLiteral("Panel2Scroll"), 297));

    // With CustomContextMenu, a right-click on these widgets emits customContextMenuRequested
    // instead of showing Qt's default menu.
    for (QWidget* widget : {static_cast<QWidget*>(BCLabel1), Panel1, static_cast<QWidget*>(ListView), Panel2})
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
    return tabEditColors;
}

QWidget* TEditListFormView::BuildDuplicatesPage(TEditListModel* model)
{
    // As on the edit page, this page has no parent until addTab adopts it.
    tabDuplicateColors = new QWidget;
    platform::NameControl(tabDuplicateColors, QStringLiteral("tabDuplicateColors"));
    auto* page = new QVBoxLayout(tabDuplicateColors);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    Panel6 = new QWidget(tabDuplicateColors);
    platform::NameControl(Panel6, QStringLiteral("Panel6"));
    Panel6->setMinimumHeight(35);
    auto* panel6 = new QHBoxLayout(Panel6);
    panel6->setContentsMargins(10, 4, 10, 4);
    lbFileName1 = new QLabel(QStringLiteral("..."), Panel6);
    platform::NameControl(lbFileName1, QStringLiteral("lbFileName1"));
    panel6->addWidget(lbFileName1);
    page->addWidget(Panel6);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    ListviewDubbel = new TEditListView(tabDuplicateColors);
    SetUpListTable(ListviewDubbel, QStringLiteral("ListviewDubbel"), model, 280);
    // The duplicates table cannot be edited in place; its rows change only through the buttons in
    // Panel5.
    ListviewDubbel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    body->addWidget(ListviewDubbel, 1);

    Panel5 = new QWidget(tabDuplicateColors);
    platform::NameControl(Panel5, QStringLiteral("Panel5"));
    Panel5->setFixedWidth(275);
    auto* panel5 = new QVBoxLayout(Panel5);
    panel5->setContentsMargins(8, 8, 8, 8);
    btnDuplicateColors1 = PushButton(Panel5, QStringLiteral("btnDuplicateColors1"), QStringLiteral("Save duplicate Colors"));
    panel5->addWidget(btnDuplicateColors1);
    BtnDelItems1 = PushButton(Panel5, QStringLiteral("BtnDelItems1"), QStringLiteral("Delete selected Colors"));
    platform::SetHint(BtnDelItems1, QStringLiteral("Delete selected Colors"));
    panel5->addWidget(BtnDelItems1);
    btnDeleteDupColors = new TfButton(Panel5);
    platform::NameControl(btnDeleteDupColors, QStringLiteral("btnDeleteDupColors"));
    btnDeleteDupColors->SetCaption(
        QStringLiteral("Delete duplicate Colors from the current Color list, press OK or Apply button to confirm"));
    // Room for about four lines of the long caption, plus 12.
    btnDeleteDupColors->setMinimumHeight(4 * QFontMetrics(btnDeleteDupColors->font()).height() + 12);
    // The button stays disabled until a duplicate search finds something, at which point the
    // search handler enables it.
    btnDeleteDupColors->setEnabled(false);
    panel5->addWidget(btnDeleteDupColors);
    panel5->addStretch(1);
    body->addWidget(Panel5);
    page->addLayout(body, 1);
    return tabDuplicateColors;
}

QWidget* TEditListFormView::BuildCommitPanel(QWidget* form)
{
    Panel3 = new QWidget(form);
    platform::NameControl(Panel3, QStringLiteral("Panel3"));
    Panel3->setMinimumHeight(50);
    // Without autoFillBackground, the white Window color set in the palette would not be painted
    // behind the panel.
    Panel3->setAutoFillBackground(true);
    QPalette white = Panel3->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel3->setPalette(white);
    auto* panel3 = new QHBoxLayout(Panel3);
    panel3->setContentsMargins(10, 8, 10, 8);
    BtnOK = PushButton(Panel3, QStringLiteral("BtnOK"), QStringLiteral("OK"));
    platform::SetHint(BtnOK, QStringLiteral("Finalize all Changes by saving the Color List and close the Editor"));
    BtnCLose = PushButton(Panel3, QStringLiteral("BtnCLose"), QStringLiteral("Close"));
    platform::SetHint(BtnCLose, QStringLiteral("Only close the Editor"));
    btnUndoChanges = PushButton(Panel3, QStringLiteral("btnUndoChanges"), QStringLiteral("Undo Changes"));
    platform::SetHint(btnUndoChanges, QStringLiteral("Reset to loaded Color List"));
    BtnApply = PushButton(Panel3, QStringLiteral("BtnApply"), QStringLiteral("Apply"));
    platform::SetHint(BtnApply, QStringLiteral("Aplly all Changes "));
    for (QPushButton* button : {BtnOK, BtnCLose, btnUndoChanges, BtnApply})
        panel3->addWidget(button);
    panel3->addStretch(1);
    return Panel3;
}

// Both tables get new headers together, each set up again through SetUpRowHeader.
void TEditListFormView::RenewRowHeaders()
{
    RenewRowHeader(ListView);
    RenewRowHeader(ListviewDubbel);
}

void TEditListFormView::BuildActions(QWidget* form)
{
    // Every action is a child of form and is deleted with it. Only act_opencolorfile is created
    // disabled.
    const auto action = [form](const char* name, const char* caption, bool enabled) {
        auto* a = new QAction(QString::fromLatin1(caption), form);
        // Buttons show the caption whole, with its "...".
        a->setIconText(a->text());
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        return a;
    };
    act_capitalize = action("act_capitalize", "Capitalize Color Names", true);
    act_UPPERCASE = action("act_UPPERCASE", "UPPERCASE Color Names", true);
    act_lowercase = action("act_lowercase", "lowercase Color Names", true);
    act_removespaces = action("act_removespaces", "Remove Spaces from Names", true);
    act_replacenamesvalues = action("act_replacenamesvalues", "Replace Names with Color Values", true);
    act_invertcolors = action("act_invertcolors", "Invert selected Colors", true);
    act_newcolorlist = action("act_newcolorlist", "New List with selected Colors ...", true);
    act_saveas = action("act_saveas", "Save Color List as ...", true);
    act_delselectedcolors = action("act_delselectedcolors", "Delete selected Colors ...", true);
    act_copycolortoclipboard = action("act_copycolortoclipboard", "Copy Color to Clipboard", true);
    act_opencolorfile = action("act_opencolorfile", "Open Color File", false);
    MenuItem12 = action("MenuItem12", "Undo all Changes", true);

    // A button with a default action takes its text, enabled state and trigger from that action.
    // Disabling an action therefore also disables the button that shows it and the same entry in
    // PopupMenu1.
    BtnCapitalizeColors->setDefaultAction(act_capitalize);
    BtnUPPERCaseColors->setDefaultAction(act_UPPERCASE);
    BtnLowerCaseColors->setDefaultAction(act_lowercase);
    BtnRemoveSpaces->setDefaultAction(act_removespaces);
    BtnReplNamesValues->setDefaultAction(act_replacenamesvalues);
    BtnInvertColors->setDefaultAction(act_invertcolors);
    BtnDelItems->setDefaultAction(act_delselectedcolors);
    btnNewColorList->setDefaultAction(act_newcolorlist);
    btnSaveAs->setDefaultAction(act_saveas);

    // The menu shares its action objects with the buttons rather than copying them, and separators
    // split it into editing, file, clipboard, open and undo groups.
    PopupMenu1 = new QMenu(form);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({act_capitalize, act_UPPERCASE, act_lowercase, act_removespaces, act_replacenamesvalues,
                            act_invertcolors});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({act_newcolorlist, act_saveas, act_delselectedcolors});
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(act_copycolortoclipboard);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(act_opencolorfile);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(MenuItem12);
}
