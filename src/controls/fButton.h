#pragma once

#include <QPushButton>

// A push button whose caption may run over several lines: a "~" in Caption
// is a line break, and in the multi-line style a long caption wraps at the
// button's width, each line centred, the block centred vertically.
class TfButton : public QPushButton {
    Q_OBJECT

public:
    explicit TfButton(QWidget* owner = nullptr);

    bool Multiline() const { return multiline_; }
    // A changed value re-creates the button so that the style takes effect.
    void SetMultiline(bool value);

    // The button's text with every CR shown as "~".
    QString Caption() const { return GetCaption(); }
    // Sets the text with every "~" made a CR; always leaves the button
    // multi-line, even when the caption is unchanged.
    void SetCaption(const QString& value);

protected:
    QString GetCaption() const;
    // Gives the button the look of its present Multiline value, as a new
    // window of the platform would take it on creation.
    virtual void RecreateWnd();
    void CreateParams();
    void paintEvent(QPaintEvent* event) override;

private:
    bool multiline_ = true;
    // The style the button was last created with.
    bool multilineStyle_ = false;
};
