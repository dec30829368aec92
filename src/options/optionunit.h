#pragma once

// The options dialog: five flags of the main window's unit (auto-copy,
// colour names in the combo, Esc to the tray, whole-row selection in the
// list editor, portable mode), the configuration and program folders with a
// button that opens each. The main window creates it on demand, shows it
// modally and frees it; it reaches the main window only through a
// TOptionsHost. Flags change only through OK; whether a changed portable
// flag needs a restart is the main window's question, asked after the
// dialog closed (PortableAtOpen tells it what the flag was).

#include <QDialog>

// What the options dialog says when the portable marker cannot be written,
// and the main window when the restart cannot start: both fail for want of
// the program folder.
inline constexpr char NoWritePermissionText[] = "You do not have write permission for this folder";

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class TOptionsHost;

class TOptionForm : public QDialog {
    Q_OBJECT

public:
    // Reads the dialog's position from the host's settings file and shows
    // the flags and folders of the host's unit.
    TOptionForm(TOptionsHost& host, QWidget* parent);
    ~TOptionForm() override;

    // Controls, named as the form names them, from top to bottom.
    QFrame* cyBevel1 = nullptr;
    QCheckBox* cbShowCNames = nullptr;
    QCheckBox* cbCopyColor2Cl = nullptr;
    QCheckBox* cbEsc2Tray = nullptr;
    QCheckBox* cbRowSelect = nullptr;
    QFrame* Bevel1 = nullptr;
    QCheckBox* cbPortable = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* btnOpenConfigDir = nullptr;
    QPushButton* btnOpenProgramDir = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // The portable flag as it was when the dialog was created.
    bool PortableAtOpen() const { return portableAtOpen_; }

    void FormDeactivate();
    // Takes the boxes over into the flags and records the portable flag in
    // the marker file; runs before the dialog closes with Accepted.
    void btnOKClick();
    void btnOpenConfigDirClick();
    void btnOpenProgramDirClick();

    // Every way out (OK, Cancel, Esc, the close button) ends here: the
    // position is written once the dialog is done, because the closing
    // window's deactivation may come after the main window freed it.
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildView();
    void ConnectHandlers();
    void FormCreate();

    TOptionsHost& host_;
    bool portableAtOpen_ = false;
};
