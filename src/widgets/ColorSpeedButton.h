#pragma once

#include "colour/ColorValue.h"

#include <QToolButton>

namespace platform {

// A flat speed button filled with its own colour, its caption drawn in black
// or white, whichever reads better on that colour. Hovering lightens it and
// pressing darkens it.
class TColorSpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(TColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    explicit TColorSpeedButton(QWidget* parent = nullptr);

    // A system colour shows as the desktop's colour for it. An equal colour
    // changes nothing; another repaints, then emits colorChanged().
    TColor Color() const { return color_; }
    void SetColor(TColor c);

    // Sets the caption and keeps the accessible name on it, unless the
    // program named the button otherwise.
    void setText(const QString& text);

    // The colour the face is painted in now, hover and press included.
    TColor FaceColor() const;
    // The caption's colour on that face.
    TColor CaptionColor() const;

    QSize sizeHint() const override;

signals:
    void colorChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    TColor color_ = clBtnFace;
    QString derivedName_;
};

} // namespace platform
