#pragma once

#include "desktop/Dialogs.h"

#include <QString>

namespace platform {

// Stand in for the platform's open and save dialog components: a form keeps
// one with its settings, and Execute runs it through dialogs(), leaving the
// chosen file name (and filter) in it.
class TFileDialog {
public:
    virtual ~TFileDialog() = default;

    QString Title;       // empty: the desktop's default title
    QString InitialDir;
    QString Filter;      // Qt filter text, ";;" between entries
    int FilterIndex = 1;
    QString DefaultExt;  // added to a typed name without extension
    bool OverwritePrompt = true;  // ask before a chosen file is replaced (save)
    QString FileName;    // proposed before Execute, chosen after it

    // True when the user chose a file.
    virtual bool Execute() = 0;

protected:
    FileDialogRequest Request() const;
    void Take(const FileDialogAnswer& answer);
};

class TOpenDialog final : public TFileDialog {
public:
    bool Execute() override;
};

class TSaveDialog final : public TFileDialog {
public:
    bool Execute() override;
};

} // namespace platform
