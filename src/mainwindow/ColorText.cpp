// The colour as text: the colour edit in the selected notation, typed text
// read back into a colour, and the clipboard's copy and paste.
#include "mainwindow/main.h"

#include "base/RuntimeText.h"
#include "controls/ActiveCtrls.h"
#include "core/ColorNotations.h"
#include "desktop/Dialogs.h"
#include "widgets/ColorSliders.h"
#include "widgets/Panel.h"
#include "widgets/SpinEditEx.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// A text trimmed of the characters below 33 at both ends.
QString TrimControls(const QString& text)
{
    return QString::fromStdString(platform::Trim(text.toStdString()));
}

} // namespace

// The edit box's text is copied trimmed of control characters and spaces at both ends. The edit
// box itself keeps its text unchanged.
void TMainForm::btnCopyClick()
{
    // Qt reports no clipboard errors; a clipboard no one can write simply
    // keeps its old text, and the text stays in the edit box.
    QGuiApplication::clipboard()->setText(TrimControls(view_.EdColor->text()));
}

void TMainForm::btnPasteClick()
{
    // With no text on the clipboard, a hint is shown and the edit box and the colour stay as they
    // were.
    if (QGuiApplication::clipboard()->text().isEmpty()) {
        platform::dialogs().messageBox(QStringLiteral("There is no Text on the Clipboard"),
                                       QStringLiteral("Hint"), platform::MsgIcon::Information,
                                       platform::MsgButtons::Ok);
        return;
    }
    // This is held until the method returns, so its destructor runs after the new colour is set.
    const CopyAtEnd copy(*this);
    // Clearing first makes paste replace the whole text instead of inserting the clipboard text at
    // the cursor.
    view_.EdColor->setText(QString());
    view_.EdColor->paste();
    // ParseColor gives back the current colour when the text is refused, so a paste that cannot be
    // read leaves the panel's colour as it was.
    view_.pNewColor->SetColor(ParseColor(view_.EdColor->text()));
    SetCurrentColor(CurrentColor());
}

NotationControls TMainForm::CurrentNotationControls() const
{
    NotationControls controls;
    // Some notations need more than the colour itself: the HSV spin boxes' texts, the RGB sliders
    // and the locale's decimal separator.
    controls.hsvTexts = {view_.spEditH->Text().toStdString(), view_.spEditS->Text().toStdString(),
                         view_.spEditV->Text().toStdString()};
    controls.sliders = {view_.RedColorPicker->Red(), view_.GreenColorPicker->Green(), view_.BlueColorPicker->Blue()};
    controls.decimalSeparator = LocaleDecimalSeparator();
    return controls;
}

std::function<std::string(TColor)> TMainForm::ColorTexts()
{
    // The notation and the controls are captured when ColorTexts is called. The returned function
    // keeps formatting with that snapshot even if the selection or the controls change later.
    return [this, notation = view_.CopyAs->currentIndex(), controls = CurrentNotationControls()](TColor c) {
        if (std::optional<std::string> text = FormatColorText(notation, c, controls))
            return std::move(*text);
        // No text in this notation: the one road that tells the user.
        return FormatColor(c).toStdString();
    };
}

QString TMainForm::FormatColor(TColor c)
{
    const std::optional<std::string> text = FormatColorText(view_.CopyAs->currentIndex(), c, CurrentNotationControls());
    if (text) {
        notationMessageShown_ = false;
        return QString::fromStdString(*text);
    }
    // The notice is shown once per run of failures. Three failed formats in a row show one box,
    // and the next success resets the flag.
    if (!notationMessageShown_) {
        notationMessageShown_ = true;
        platform::dialogs().messageBox(QString::fromUtf8(NoNotationMessage.data(), NoNotationMessage.size()),
                                       QString::fromUtf8(NoNotationCaption.data(), NoNotationCaption.size()),
                                       platform::MsgIcon::Information, platform::MsgButtons::Ok);
    }
    return QString();
}

TColor TMainForm::ParseColor(const QString& text)
{
    const ParseOutcome outcome = ParseColorText(text.toStdString(), view_.CopyAs->currentIndex());
    // Blocking the combo's signals keeps CopyAsChange from running while the text is parsed. That
    // handler would rewrite the edit box and the hint.
    if (outcome.index != view_.CopyAs->currentIndex()) {
        // Detection only moves the selection; the hint keeps the old notation.
        const QSignalBlocker blocker(view_.CopyAs);
        view_.CopyAs->setCurrentIndex(outcome.index);
    }

    // A refusal shows its message and returns the current colour, so the caller keeps the colour
    // unchanged.
    const auto reject = [this](const std::string& message) {
        platform::showMessage(QString::fromStdString(message));
        return CurrentColor();
    };
    // Used only in the refusal messages.
    const std::string trimmed = TrimControls(text).toStdString();
    switch (outcome.kind) {
    case ParseOutcome::Kind::Color:
        return outcome.color;
    case ParseOutcome::Kind::Message:
        return reject(outcome.message);
    case ParseOutcome::Kind::RGBText:
        // The RGB text is read from the edit box into the red, green and blue spin boxes, and the
        // colour is then read back as CurrentColor().
        if (!RGBTExtToColor(this, view_.EdColor->text()))
            return reject("Cannot create  RGB Color from: \r\r" + trimmed);
        return CurrentColor();
    case ParseOutcome::Kind::HSVText:
        if (!HSVTextToColor(this, view_.EdColor->text()))
            return reject("Cannot create HSV Color from: \r\r" + trimmed);
        return CurrentColor();
    case ParseOutcome::Kind::Nothing:
        break;
    }
    return CurrentColor();
}

bool TMainForm::RGBTExtToColor(QObject*, const QString& text)
{
    // Empty when the text does not give three RGB fields.
    const auto fields = ParseRGBFields(text.toStdString());
    if (!fields)
        return false;
    view_.spRed->setValue((*fields)[0]);
    view_.spGreen->setValue((*fields)[1]);
    view_.spBlue->setValue((*fields)[2]);
    return true;
}

bool TMainForm::HSVTextToColor(QObject*, const QString& text)
{
    const auto fields = ParseHSVFields(text.toStdString());
    if (!fields)
        return false;
    view_.spEditH->SetValue(fields->values[0]);
    view_.spEditS->SetValue(fields->values[1]);
    view_.spEditV->SetValue(fields->values[2]);
    // Besides setting the three HSV spin edits, the edit box is rewritten with the text the parser
    // gives back.
    view_.EdColor->setText(QString::fromStdString(fields->editText));
    return true;
}

void TMainForm::EdColorKeyUp(QObject*, int Key, Qt::KeyboardModifiers)
{
    // Only Return or Enter commits the typed text; every other key release is ignored.
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    const CopyAtEnd copy(*this);
    view_.pNewColor->SetColor(ParseColor(view_.EdColor->text()));
    SetCurrentColor(CurrentColor());
}

void TMainForm::CopyAsChange(QObject*)
{
    const CopyAtEnd copy(*this);
    // The current colour is shown again in the newly chosen notation, and the combo's hint names
    // that notation. An open list editor is told of the new notation.
    view_.EdColor->setText(FormatColor(CurrentColor()));
    view_.CopyAs->setToolTip(view_.CopyAs->currentText());
    CopyIfAuto();
    if (listEditor_)
        listEditor_->NotationChanged(view_.CopyAs->currentIndex());
}
