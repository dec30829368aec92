#include "controls/rvkColorComboBoxEX.h"

#include "colour/GeneralUtils.h"
#include "colour/QtColor.h"
#include "core/ColorListModel.h"
#include "core/ColorLists.h"
#include "core/DropDownWidth.h"
#include "core/RowWidths.h"
#include "widgets/Panel.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QAbstractItemView>
#include <QEvent>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <optional>

namespace {

constexpr std::size_t MaxHTMLcolorLength = 255;

// The start of a text that is sure to be wider than width pixels where the
// text is (four bytes a pixel: no printable character of any font is
// narrower than a quarter of a pixel), cut at a character's start; the whole
// text when it is shorter.
std::string_view VisiblePart(std::string_view text, int width)
{
    const std::size_t bytes = 4 * static_cast<std::size_t>(std::max(width, 0)) + 64;
    if (text.size() <= bytes)
        return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

// The brush, pen and font a row is drawn with: the highlight colours for
// the selected row, else the colours of the panel the combo sits on (its
// palette's window colours, which it takes from its parent).
void PrepareCanvas(QPainter& canvas, const QPalette& palette, const QFont& font, bool selected)
{
    canvas.setBrush(palette.brush(selected ? QPalette::Highlight : QPalette::Window));
    canvas.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::WindowText));
    canvas.setFont(font);
}

// The drop-down list opens below the box as a list of DropDownCount rows,
// as a desktop combo's list does; styles that show it as a menu placed over
// the box (Fusion among them) would ignore the row count.
class ListPopupStyle : public QProxyStyle {
public:
    // A fresh instance of the application's style, which the proxy owns.
    ListPopupStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Rows of the drop-down list, each ItemHeight high, drawn by the combo.
class ColorRowDelegate : public QAbstractItemDelegate {
public:
    explicit ColorRowDelegate(TRVKColorComboBoxEX* combo) : QAbstractItemDelegate(combo), combo_(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        PrepareCanvas(*painter, option.palette, combo_->font(), option.state & QStyle::State_Selected);
        combo_->DrawItem(*painter, index.row(), option.rect, option.state);
        painter->restore();
    }

    // The list gives every row its full width; the width asked for here is
    // only the least a row needs.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {combo_->RectWidth() + combo_->Spacing(), combo_->ItemHeight()};
    }

private:
    TRVKColorComboBoxEX* combo_;
};

} // namespace

// The combo's rows and lines, as the widths of the rows read them.
class TRVKColorComboBoxEX::RowTexts final : public TRowTexts {
public:
    explicit RowTexts(const TRVKColorComboBoxEX& combo) : combo_(combo) {}

    QFont Font() const override { return combo_.font(); }
    std::size_t RowCount() const override { return static_cast<std::size_t>(combo_.count()); }
    QString RowText(std::size_t row) const override { return combo_.itemText(static_cast<int>(row)); }
    const platform::TextLines& Lines() const override { return combo_.ColorList(); }
    bool RowsAreLines() const override { return combo_.rowsAreLines_; }

private:
    const TRVKColorComboBoxEX& combo_;
};

TRVKColorComboBoxEX::TRVKColorComboBoxEX(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    rows_ = new TColorListModel(this, &itemSplitter_);
    connect(rows_, &TColorListModel::aboutToBeEditedByView, this, &TRVKColorComboBoxEX::KeepLinesApart);
    setModel(rows_);
    auto* popupStyle = new ListPopupStyle;
    popupStyle->setParent(this);
    setStyle(popupStyle);
    setItemDelegate(new ColorRowDelegate(this));
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true); // every row is ItemHeight high
    // A user's pick, not a program's assignment, is a change.
    connect(this, &QComboBox::activated, this, [this](int) { Change(); });
    setMaxVisibleItems(8);
    rowTexts_ = std::make_unique<RowTexts>(*this);
    rowWidths_ = std::make_unique<TRowWidths>(*rowTexts_);
    TColorListModel* rows = rows_;
    connect(rows, &QAbstractItemModel::rowsInserted, this, [this] { RowsChanged(); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] { RowsChanged(); });
    connect(rows, &QAbstractItemModel::rowsMoved, this, [this] { RowsChanged(); });
    connect(rows, &QAbstractItemModel::dataChanged, this, [this] { RowsChanged(); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { RowsChanged(); });
    connect(rows, &QAbstractItemModel::layoutChanged, this, [this] { RowsChanged(); });
    RefreshAccessibleName();
    SetItemHeight(30);
    SetItemIndex(0); // kept only once rows exist
}

TRVKColorComboBoxEX::~TRVKColorComboBoxEX() = default;

void TRVKColorComboBoxEX::RowsChanged()
{
    // FillRows and SelectColor change rows and lines alike, and see to the widths themselves.
    if (changingRowsAndLines_)
        return;
    rowWidths_->Reset();
    rowsAreLines_ = false;
}

TLineTextWidths& TRVKColorComboBoxEX::RowTextWidths()
{
    // Another model's changes are not watched: its rows are measured anew each time.
    if (model() != rows_) {
        rowsAreLines_ = false;
        rowWidths_->Reset();
    }
    return *rowWidths_;
}

void TRVKColorComboBoxEX::Repaint()
{
    update();
    view()->viewport()->update();
}

void TRVKColorComboBoxEX::RefreshAccessibleName()
{
    setAccessibleName(toolTip().isEmpty() ? QStringLiteral("RVKColorComboBoxEX") : toolTip());
}

void TRVKColorComboBoxEX::SetRectWidth(int value)
{
    AssignAndRepaint(rectWidth_, value);
}

void TRVKColorComboBoxEX::SetTopMargin(int value)
{
    AssignAndRepaint(topMargin_, value);
}

void TRVKColorComboBoxEX::SetBottomMargin(int value)
{
    AssignAndRepaint(bottomMargin_, value);
}

void TRVKColorComboBoxEX::SetSpacing(int value)
{
    AssignAndRepaint(spacing_, value);
}

void TRVKColorComboBoxEX::SetShowNames(bool value)
{
    AssignAndRepaint(showNames_, value);
}

void TRVKColorComboBoxEX::SetSeparator1(const std::string& value)
{
    AssignAndRepaint(separator1_, value);
    SetModelSeparators();
}

void TRVKColorComboBoxEX::SetSeparator2(const std::string& value)
{
    AssignAndRepaint(separator2_, value);
    SetModelSeparators();
}

void TRVKColorComboBoxEX::SetModelSeparators()
{
    // The names and colours change, the rows' texts and widths do not.
    const QScopedValueRollback<bool> sameChange(changingRowsAndLines_, true);
    rows_->SetSeparators(separator1_, separator2_);
    if (apart_)
        apart_->SetSeparators(separator1_, separator2_);
}

void TRVKColorComboBoxEX::SetItemHeight(int value)
{
    if (value == itemHeight_)
        return;
    itemHeight_ = value;
    updateGeometry();
    view()->doItemsLayout();
    Repaint();
}

void TRVKColorComboBoxEX::SetDropDownCount(int value)
{
    setMaxVisibleItems(value);
}

void TRVKColorComboBoxEX::SetItemIndex(int index)
{
    if (index == currentIndex() || index < -1 || index >= count())
        return;
    setCurrentIndex(index);
}

QStringList TRVKColorComboBoxEX::Items() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void TRVKColorComboBoxEX::SetDroppedWidth(int width)
{
    droppedWidth_ = width;
}

const TColorListModel& TRVKColorComboBoxEX::Lines() const
{
    return apart_ ? *apart_ : *rows_;
}

const platform::TextLines& TRVKColorComboBoxEX::ColorList() const
{
    return Lines().Lines();
}

void TRVKColorComboBoxEX::KeepLinesApart()
{
    if (apart_ || changingRowsAndLines_)
        return;
    apart_ = std::make_unique<TColorListModel>(nullptr, &itemSplitter_);
    apart_->SetSeparators(separator1_, separator2_);
    apart_->SetLines(rows_->Lines());
}

void TRVKColorComboBoxEX::Clear()
{
    // The lines move out of the rows whole, already read, rather than being
    // copied before the rows go.
    if (!apart_) {
        apart_ = std::make_unique<TColorListModel>(nullptr, &itemSplitter_);
        rows_->MoveLinesTo(*apart_);
    }
    clear();
}

platform::TextLines TRVKColorComboBoxEX::TakeColorList()
{
    Clear();
    return apart_->TakeLines();
}

void TRVKColorComboBoxEX::LoadColorList(platform::TextLines lines)
{
    if (!apart_) {
        apart_ = std::make_unique<TColorListModel>(nullptr, &itemSplitter_);
        apart_->SetSeparators(separator1_, separator2_);
    }
    apart_->SetLines(std::move(lines));
    RowsChanged();  // the rows stay, the lines are new
    Repaint();
}

void TRVKColorComboBoxEX::FillRows(const platform::TextLines& lines)
{
    const QScopedValueRollback<bool> sameChange(changingRowsAndLines_, true);
    apart_.reset();
    // One reset of the model for the whole list rather than a row at a time.
    rows_->SetLines(lines);
    const platform::TextLines& rows = rows_->Lines();
    rowWidths_->StartFill(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rowWidths_->FillRow(i, rows[i]);
    rowsAreLines_ = model() == rows_;
    rowWidths_->EndFill(rowsAreLines_);
    // The list view lays its rows out when it first shows; for a long list
    // that is done here too, so that the first drop-down does not wait.
    if (rows.size() >= TRowWidths::BoundedWithTheRows)
        view()->doItemsLayout();
}

void TRVKColorComboBoxEX::SetColorList(const platform::TextLines& list)
{
    if (&list == &ColorList())
        return;
    FillRows(list);
    SetItemIndex(0);
    GetItemColor(0);
    lastIndex_ = static_cast<int>(ColorList().size()) - 1;
}

TColor TRVKColorComboBoxEX::GetItemColor(int Index)
{
    return ReadItemColor(Index).value_or(clNone);
}

std::optional<TColor> TRVKColorComboBoxEX::ReadItemColor(int Index)
{
    const std::optional<TColor> colour = Lines().Color(Index);
    if (colour)
        htmlColor_ = ColorToHTMLColor(*colour);
    return colour;
}

std::string TRVKColorComboBoxEX::GetItemName(int Index)
{
    return Lines().Name(Index);
}

bool TRVKColorComboBoxEX::SetHTMLcolor(const std::string& text)
{
    std::string value = text.empty() ? std::string("#000000") : text;
    if (value.size() > MaxHTMLcolorLength)
        value.resize(MaxHTMLcolorLength);
    if (value != htmlColor_) {
        const std::optional<TColor> colour = HTMLColorToColor(value);
        if (!colour)
            return false;
        SelectColor(*colour);
    }
    htmlColor_ = value;
    return true;
}

void TRVKColorComboBoxEX::SelectColor(TColor colour)
{
    if (ColorList().empty())
        return;
    int found = -1;
    for (int i = 0; i < count(); ++i) {
        if (ReadItemColor(i) == colour)
            found = i;
    }
    if (found >= 0) {
        SetItemIndex(found);
        return;
    }
    // No row has the colour: the row at LastIndex takes it under its name.
    if (lastIndex_ < 0 || lastIndex_ >= count() || static_cast<std::size_t>(lastIndex_) >= ColorList().size())
        return;
    // The name is the row's; while the rows are the lines it has been read already.
    const std::string name =
        apart_ ? EntryName(itemText(lastIndex_).toStdString(), separator1_, itemSplitter_) : rows_->Name(lastIndex_);
    const std::string line = ColorEntryLine(name, separator1_, ColorToRGBText(colour));
    {
        const QScopedValueRollback<bool> sameChange(changingRowsAndLines_, true);
        if (apart_)
            apart_->SetLine(lastIndex_, line);
        rows_->SetLine(lastIndex_, line);
    }
    rowWidths_->Reset();
    SetItemIndex(lastIndex_);
    Repaint();
}

void TRVKColorComboBoxEX::DrawItem(QPainter& Canvas, int Index, const QRect& ARect, QStyle::State State)
{
    Q_UNUSED(State);
    DrawRow(Canvas, Index, ARect, Qt::ElideNone);
}

QRect TRVKColorComboBoxEX::NameRect(const QRect& ARect) const
{
    // Right and bottom edges are exclusive, as the row's are.
    return QRect(QPoint(ARect.left() + rectWidth_ + spacing_, ARect.top()),
                 QPoint(ARect.left() + ARect.width() - 1, ARect.top() + ARect.height() - 1));
}

QString TRVKColorComboBoxEX::NameAsDrawn(const std::string& name, const QRect& nameRect,
                                         Qt::TextElideMode elide) const
{
    // Only what can show is laid out: a name of megabytes would take seconds.
    const QString text = QString::fromStdString(std::string(VisiblePart(name, nameRect.width())));
    if (elide == Qt::ElideNone)
        return text;
    return fontMetrics().elidedText(text, elide, nameRect.width(), Qt::TextSingleLine);
}

QString TRVKColorComboBoxEX::ClosedBoxName() const
{
    const TColorListModel& lines = Lines();
    const int index = currentIndex();
    if (!showNames_ || index < 0 || index >= lines.Count())
        return {};
    return NameAsDrawn(lines.Name(index), NameRect(ClosedBoxField()), Qt::ElideRight);
}

void TRVKColorComboBoxEX::DrawRow(QPainter& Canvas, int Index, const QRect& ARect, Qt::TextElideMode elide)
{
    const int L = ARect.left();
    const int T = ARect.top();
    const int R = ARect.left() + ARect.width();
    const int B = ARect.top() + ARect.height();

    const QBrush background = Canvas.brush();
    const QPen textPen = Canvas.pen();
    Canvas.fillRect(ARect, background);
    // The closed box with no row selected, or a row without a line.
    const TColorListModel& lines = Lines();
    if (Index < 0 || Index >= lines.Count())
        return;

    // Name and colour as the model read them when the lines were set.
    const std::string name = lines.Name(Index);
    const int X = (!name.empty() && showNames_) ? rectWidth_ : R - 3;
    // Right and bottom edges are exclusive, as the row's are.
    const QRect swatch(QPoint(L + 3, T + topMargin_), QPoint(X - 1, B - bottomMargin_ - 1));
    if (swatch.isValid()) {
        Canvas.fillRect(swatch, platform::ToQColor(GetItemColor(Index)));
        Canvas.setPen(QPen(Qt::black, 0));
        Canvas.setBrush(Qt::NoBrush);
        Canvas.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
    const QRect nameRect = NameRect(ARect);
    Canvas.setBrush(background);
    Canvas.setPen(textPen);
    if (showNames_ && nameRect.isValid()) {
        // One line, vertically centred, left-aligned; "&" is drawn as it
        // stands. Qt clips only text that overflows, so the clip is set here
        // to keep every glyph's edge inside the name's rectangle too.
        Canvas.save();
        Canvas.setClipRect(nameRect, Qt::IntersectClip);
        Canvas.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        NameAsDrawn(name, nameRect, elide));
        Canvas.restore();
    }
}

void TRVKColorComboBoxEX::Change()
{
    emit changed();
}

void TRVKColorComboBoxEX::showPopup()
{
    emit dropDown();
    // The list is never narrower than the combo; the popup window takes
    // its minimum size into account when it is placed.
    QWidget* popup = view()->window();
    popup->setMinimumWidth(std::max(droppedWidth_, width()));
    QComboBox::showPopup();
}

QSize TRVKColorComboBoxEX::BoxSize(int width) const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(width, itemHeight_), this);
}

QSize TRVKColorComboBoxEX::sizeHint() const
{
    return BoxSize(rectWidth_ + spacing_ + fontMetrics().averageCharWidth() * 12);
}

QSize TRVKColorComboBoxEX::minimumSizeHint() const
{
    return BoxSize(rectWidth_ + spacing_);
}

void TRVKColorComboBoxEX::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);

    const QRect field = ClosedBoxField();
    const bool selected = hasFocus() && !view()->isVisible();
    PrepareCanvas(painter, palette(), font(), selected);
    // Rows of the drop-down list are as wide as their longest name; the
    // closed box is not, and cuts a long name visibly.
    DrawRow(painter, currentIndex(), field, Qt::ElideRight);
}

QRect TRVKColorComboBoxEX::ClosedBoxField() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
}

bool TRVKColorComboBoxEX::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange)
        RefreshAccessibleName();
    if (event->type() == QEvent::FontChange)
        rowWidths_->Reset();
    return QComboBox::event(event);
}
