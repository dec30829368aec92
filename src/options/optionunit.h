#pragma once

// The options dialog: five flags of the main window's unit (auto-copy,
// colour names in the combo, Esc to the tray, whole-row selection in the
// list editor, portable mode), the configuration and program folders with a
// button that opens each. The main window creates it on demand with the
// values it shows, shows it modally and frees it; while open it reaches the
// main window only through a TOptionsHost. The flags change only through
// OK: the main window takes Flags() over once the dialog was accepted, and
// asks whether a changed portable flag should restart the program
// (PortableAtOpen tells it what the flag was).

#include "core/OptionFlags.h"

#include <QDialog>

#include <string>

// What the options dialog says when the portable marker cannot be written,
// and the main window when the restart cannot start: both fail for want of
// the program folder.
inline constexpr char NoWritePermissionText[] = "You do not have write permission for this folder";

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class TOptionsHost;

// What the dialog shows, and where it writes.
struct TOptionValues {
    TOptionFlags Flags;
    std::string ConfigDir;        // shown, and opened by its button
    std::string ProgramFolder;    // the running executable's, ends with "/"
    std::string IniFileName;      // keeps the dialog's position
    std::string PortableIniName;  // the marker OK records the portable flag in
};

class TOptionForm : public QDialog {
    Q_OBJECT

public:
    // Reads the dialog's position from the values' settings file and shows
    // their flags and folders.
    TOptionForm(const TOptionValues& values, TOptionsHost& host, QWidget* parent);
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
    bool PortableAtOpen() const { return values_.Flags.Portable; }
    // The flags as OK took them over from the boxes; until then as they came.
    const TOptionFlags& Flags() const { return flags_; }

    void FormDeactivate();
    // Takes the boxes over into Flags and records the portable flag in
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

    const TOptionValues values_;
    TOptionsHost& host_;
    TOptionFlags flags_;
};
