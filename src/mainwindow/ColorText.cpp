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

void TMainForm::btnCopyClick()
{
    // Qt reports no clipboard errors; a clipboard no one can write simply
    // keeps its old text, and the text stays in the edit box.
    QGuiApplication::clipboard()->setText(TrimControls(EdColor->text()));
}

void TMainForm::btnPasteClick()
{
    if (QGuiApplication::clipboard()->text().isEmpty()) {
        platform::dialogs().messageBox(QStringLiteral("There is no Text on the Clipboard"),
                                       QStringLiteral("Hint"), platform::MsgIcon::Information,
                                       platform::MsgButtons::Ok);
        return;
    }
    const CopyAtEnd copy(*this);
    EdColor->setText(QString());
    EdColor->paste();
    pNewColor->SetColor(ParseColor(EdColor->text()));
    SetCurrentColor(CurrentColor());
}

QString TMainForm::FormatColor(TColor c)
{
    NotationControls controls;
    controls.hsvTexts = {spEditH->Text().toStdString(), spEditS->Text().toStdString(),
                         spEditV->Text().toStdString()};
    controls.sliders = {RedColorPicker->Red(), GreenColorPicker->Green(), BlueColorPicker->Blue()};
    controls.decimalSeparator = LocaleDecimalSeparator();

    const std::optional<std::string> text = FormatColorText(CopyAs->currentIndex(), c, controls);
    if (text) {
        notationMessageShown_ = false;
        return QString::fromStdString(*text);
    }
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
    const ParseOutcome outcome = ParseColorText(text.toStdString(), CopyAs->currentIndex());
    if (outcome.index != CopyAs->currentIndex()) {
        // Detection only moves the selection; the hint keeps the old notation.
        const QSignalBlocker blocker(CopyAs);
        CopyAs->setCurrentIndex(outcome.index);
    }

    const auto reject = [this](const std::string& message) {
        platform::showMessage(QString::fromStdString(message));
        return CurrentColor();
    };
    const std::string trimmed = TrimControls(text).toStdString();
    switch (outcome.kind) {
    case ParseOutcome::Kind::Color:
        return outcome.color;
    case ParseOutcome::Kind::Message:
        return reject(outcome.message);
    case ParseOutcome::Kind::RGBText:
        if (!RGBTExtToColor(this, EdColor->text()))
            return reject("Cannot create  RGB Color from: \r\r" + trimmed);
        return CurrentColor();
    case ParseOutcome::Kind::HSVText:
        if (!HSVTextToColor(this, EdColor->text()))
            return reject("Cannot create HSV Color from: \r\r" + trimmed);
        return CurrentColor();
    case ParseOutcome::Kind::Nothing:
        break;
    }
    return CurrentColor();
}

bool TMainForm::RGBTExtToColor(QObject*, const QString& text)
{
    const auto fields = ParseRGBFields(text.toStdString());
    if (!fields)
        return false;
    spRed->setValue((*fields)[0]);
    spGreen->setValue((*fields)[1]);
    spBlue->setValue((*fields)[2]);
    return true;
}

bool TMainForm::HSVTextToColor(QObject*, const QString& text)
{
    const auto fields = ParseHSVFields(text.toStdString());
    if (!fields)
        return false;
    spEditH->SetValue(fields->values[0]);
    spEditS->SetValue(fields->values[1]);
    spEditV->SetValue(fields->values[2]);
    EdColor->setText(QString::fromStdString(fields->editText));
    return true;
}

void TMainForm::EdColorKeyUp(QObject*, int Key, Qt::KeyboardModifiers)
{
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    const CopyAtEnd copy(*this);
    pNewColor->SetColor(ParseColor(EdColor->text()));
    SetCurrentColor(CurrentColor());
}

void TMainForm::CopyAsChange(QObject*)
{
    const CopyAtEnd copy(*this);
    EdColor->setText(FormatColor(CurrentColor()));
    CopyAs->setToolTip(CopyAs->currentText());
    CopyIfAuto();
    if (listEditor_)
        listEditor_->NotationChanged(CopyAs->currentIndex());
}
