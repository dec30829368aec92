#pragma once

// An owner-drawn drop-down list of colour entries. Each row shows a colour
// swatch with a black frame and, when names are on, the entry's name beside
// it. The combo keeps its own copy of the entry lines in ColorList and reads
// every drawn name and swatch from there, so it shows any list of lines of
// the form name, Separator1, red, Separator2, green, Separator2, blue.
//
// The lines are a list model (TColorListModel), which is also the combo's
// model: its rows are the lines, shared with the list they were handed over
// from, and a row's name and colour are read from its line as it is drawn. Only where the rows part from the lines (the
// stored lines of a form being built, Clear, or rows changed through
// QComboBox's own item functions) are the lines kept in a second model of
// their own, which no view shows.

#include "base/TextLines.h"
#include "colour/ColorValue.h"
#include "support/NewCSV.h"

#include <QComboBox>
#include <QStringList>
#include <QStyle>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemModel;
class QPainter;
class TColorListModel;
class TLineTextWidths;
class TRowWidths;

class TRVKColorComboBoxEX : public QComboBox {
    Q_OBJECT

public:
    explicit TRVKColorComboBoxEX(QWidget* parent = nullptr);
    ~TRVKColorComboBoxEX() override;

    // The entry lines, one per row; what each row shows is read from here.
    const platform::TextLines& ColorList() const;
    // Takes a copy of the lines (shared until one side changes), fills the
    // rows with the same raw lines, selects row 0 and reads its colour into
    // HTMLcolor. Handing the combo its own list changes nothing.
    void SetColorList(const platform::TextLines& list);
    // Takes the lines as the combo's stored lines, as a form is built: the
    // rows, the selection and LastIndex stay as they are.
    void LoadColorList(platform::TextLines lines);

    // The combo's own splitter: its parsing never moves another splitter's
    // separator.
    TNewCSV& ItemSplitter() { return itemSplitter_; }

    // The x coordinate, in the row's coordinates, of the swatch's right edge
    // when a name is drawn; the name starts at RectWidth + Spacing.
    int RectWidth() const { return rectWidth_; }
    void SetRectWidth(int value);
    int TopMargin() const { return topMargin_; }
    void SetTopMargin(int value);
    int BottomMargin() const { return bottomMargin_; }
    void SetBottomMargin(int value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);
    bool ShowNames() const { return showNames_; }
    void SetShowNames(bool value);
    // One byte each: the splitter splits only at a one-byte separator.
    const std::string& Separator1() const { return separator1_; }
    void SetSeparator1(const std::string& value);
    const std::string& Separator2() const { return separator2_; }
    void SetSeparator2(const std::string& value);

    // The #RRGGBB text of the colour GetItemColor read last, or the text
    // last written here (at most 255 bytes).
    const std::string& HTMLcolor() const { return htmlColor_; }
    // An empty text stands for "#000000". A text other than the current one
    // selects the row of its colour (SelectColor) and is then kept. A text
    // HTMLColorToColor (colour/GeneralUtils.h) cannot read changes nothing
    // and gives false.
    bool SetHTMLcolor(const std::string& text);

    // The count of ColorList less one at its last assignment through
    // SetColorList: the row SelectColor rewrites.
    int LastIndex() const { return lastIndex_; }

    // The colour of line Index of ColorList; as a side effect HTMLcolor
    // becomes its #RRGGBB text. A line that gives no colour, or an index
    // outside the list, gives clNone and leaves HTMLcolor alone.
    TColor GetItemColor(int Index);
    // The name part of line Index of ColorList, without its quotes; empty
    // for an index outside the list.
    std::string GetItemName(int Index);
    // Selects the last row of the colour. With none, the row at LastIndex
    // keeps its name, takes the colour's values and is selected; only the
    // combo's lines change. An empty ColorList changes nothing.
    void SelectColor(TColor colour);

    // Draws row Index, or the closed box, into ARect of the canvas. The
    // canvas arrives with the row's background as its brush, the text colour
    // as its pen and the row's font; ARect's right and bottom edges are the
    // first column and row past it. An index with no line in ColorList draws
    // an empty row.
    void DrawItem(QPainter& Canvas, int Index, const QRect& ARect, QStyle::State State);
    // The selected entry's name as the closed box shows it: whole when it
    // fits beside the swatch, else cut and ended with an ellipsis. The full
    // name is the hint the main window gives the box.
    QString ClosedBoxName() const;

    // The height of each row of the drop-down list and of the closed box's
    // field.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int value);
    // The rows the drop-down list shows before it scrolls (8 at first).
    int DropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(int value);

    // The selected row, or -1. An index at or beyond the row count, or below
    // -1, is ignored; -1 selects nothing.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    // The texts of the rows: the raw entry lines.
    QStringList Items() const;
    // Removes every row, and so the selection and the shown text; the lines
    // stay.
    void Clear();
    // Clear, and hands the lines over: ColorList is empty afterwards.
    platform::TextLines TakeColorList();

    // The drop-down list opens at least this wide, and never narrower than
    // the combo.
    int DroppedWidth() const { return droppedWidth_; }
    void SetDroppedWidth(int width);

    // The widths of the rows' texts in the combo's font, for the width of
    // the drop-down list (see DropDownListWidth in DropDownWidth.h). Worked out
    // once per list of rows: the upper bounds of a long list's rows as the
    // rows are made, those of a shorter one at the first question, and a
    // row's exact width only when asked for (TRowWidths in RowWidths.h).
    // Any change of a row, of ColorList or of the font drops them.
    TLineTextWidths& RowTextWidths();

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user picked a row, with the mouse, the keyboard or the wheel (also
    // the row already selected). A program that sets ItemIndex or ColorList
    // does not cause it.
    void changed();
    // The drop-down list is about to open; a receiver may still widen the
    // list.
    void dropDown();

protected:
    // The user picked a row: emits changed().
    virtual void Change();

    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    class RowTexts;

    void Repaint();
    // A new value is stored and shown; an equal one does nothing.
    template <typename T>
    void AssignAndRepaint(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        Repaint();
    }
    void RefreshAccessibleName();
    void SetModelSeparators();
    void FillRows(const platform::TextLines& lines);
    // The lines: the rows' model, or the lines kept apart from the rows.
    const TColorListModel& Lines() const;
    // The rows are about to part from the lines: the lines are kept apart.
    void KeepLinesApart();
    // The colour of line Index, or nothing when the line gives none.
    std::optional<TColor> ReadItemColor(int Index);
    QSize BoxSize(int width) const;
    // The closed box's field, where the selected row is drawn.
    QRect ClosedBoxField() const;
    // DrawItem, with the name cut to its rectangle by elide.
    void DrawRow(QPainter& Canvas, int Index, const QRect& ARect, Qt::TextElideMode elide);
    // Where the name of a row drawn into ARect goes.
    QRect NameRect(const QRect& ARect) const;
    QString NameAsDrawn(const std::string& name, const QRect& nameRect, Qt::TextElideMode elide) const;
    // Any row changed: the widths go; and unless the combo changed the row
    // and its line alike, the rows are no longer the lines.
    void RowsChanged();

    TNewCSV itemSplitter_;
    TColorListModel* rows_ = nullptr;         // the combo's model, a child of the combo
    std::unique_ptr<TColorListModel> apart_;  // the lines, while they are not the rows
    int rectWidth_ = 80;
    int topMargin_ = 2;
    int bottomMargin_ = 2;
    int spacing_ = 5;
    bool showNames_ = true;
    std::string htmlColor_;
    std::string separator1_ = ",";
    std::string separator2_ = " ";
    int lastIndex_ = 0;
    int itemHeight_ = 0;
    int droppedWidth_ = 0;
    std::unique_ptr<RowTexts> rowTexts_;
    std::unique_ptr<TRowWidths> rowWidths_;
    // The rows' texts are the lines, one for one, so the
    // widths can be bounded from the lines without asking the rows.
    bool rowsAreLines_ = false;
    bool changingRowsAndLines_ = false;
};
