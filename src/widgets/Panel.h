#pragma once

#include "colour/ColorValue.h"
#include "colour/QtColor.h"

#include <QFrame>

#include <functional>

namespace platform {

// A plain panel: a coloured area with an optional centred caption, as the
// forms use it for the current colour, the lens area and the stack slots.
// Colours are colour values; system colours resolve through the palette.
class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // A raised one-pixel bevel, or none.
    void SetBevel(bool raised);

    // Mouse events with the button that changed and the buttons held now,
    // at the exact position in the panel's own coordinates (between logical
    // pixels at a scale factor). Qt keeps sending moves to the panel while a
    // button that was pressed on it is held, also outside the window.
    std::function<void(QObject* sender)> OnClick;
    std::function<void(QObject* sender, Qt::MouseButton button, Qt::MouseButtons held, QPointF pos)> OnMouseDown;
    std::function<void(QObject* sender, Qt::MouseButtons held, QPointF pos)> OnMouseMove;
    std::function<void(QObject* sender, Qt::MouseButton button, Qt::MouseButtons held, QPointF pos)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor color_ = clBtnFace;
    TColor fontColor_ = clBlack;
    QString caption_;
    bool pressedInside_ = false;
};

} // namespace platform
