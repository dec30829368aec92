#pragma once

// The new-list dialog: a small tool window that writes new colour-list
// files, an empty one or one of the fifteen stack colours, and adds the
// stack colours to the current list. With "Make the new Color List active"
// on, a new list becomes the current list at once. The main window makes it
// hidden at start-up, shows it without blocking itself and reaches it only
// through a TNewListHost; the paths and separators it is given when it is
// made.

#include "core/ListWindowSetup.h"
#include "widgets/Form.h"

#include <string>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TNewListHost;

class TNewListForm : public platform::TForm {
    Q_OBJECT

public:
    // Reads the dialog's settings from the setup's settings file and shows
    // the host's current list.
    TNewListForm(const TListWindowSetup& setup, TNewListHost& host, QWidget* parent = nullptr);
    ~TNewListForm() override;

    // Controls, named as the form names them, from top to bottom.
    QGroupBox* GroupBox1 = nullptr;
    QToolButton* BtnEmptyList = nullptr;
    QToolButton* BtnListwStackColors = nullptr;
    QCheckBox* cbActivate = nullptr;
    QToolButton* BtnAppendStackColors = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbNewColorList = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lbCurrentName = nullptr;
    QWidget* Panel3 = nullptr;
    QPushButton* BtnClose = nullptr;

    // The stack entries "color 1" to "color 15", joined by "/".
    std::string StackColorsText() const;
    // Write a new list over FileName; a failure is shown with the error's
    // text and gives false, and a file that was there stays as it was.
    bool SaveStackColorList(const std::string& FileName);
    bool SaveEmptyColorList(const std::string& FileName);

    // Shows the host's current list, which "Add Stack Colors to current
    // Color List" changes, under "Current Color List Name:". The host calls
    // it whenever it opens another list or closes its list.
    void ShowCurrentList();

    void FormDeactivate();
    void BtnEmptyListClick();
    void BtnListwStackColorsClick();
    void BtnAppendStackColorsClick();
    // Hides the window, which is kept for the next showing; the main window
    // calls it too when it goes to the tray.
    void BtnCloseClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    using Writer = bool (TNewListForm::*)(const std::string&);

    void BuildView();
    void ConnectHandlers();
    void FormCreate();
    // The flow both create buttons share: the save dialog with its filter
    // memory under filesKey, the writer, and the opening of the new list.
    void CreateList(const QString& title, const std::string& filesKey, Writer writer);

    const TListWindowSetup setup_;
    TNewListHost& host_;
};
