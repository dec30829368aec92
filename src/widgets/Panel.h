#pragma once

#include "colour/ColorValue.h"
#include "colour/QtColor.h"

#include <QFrame>

namespace platform {

// A plain panel: a coloured area with an optional centred caption, as the
// forms use it for the current colour, the lens area and the stack slots.
// Colours are colour values; system colours resolve through the palette.
class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(TColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    explicit TPanel(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    // An equal colour changes nothing; another repaints, then emits
    // colorChanged().
    void SetColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // A raised one-pixel bevel, or none.
    void SetBevel(bool raised);

signals:
    void colorChanged();
    // Mouse events with the button that changed and the buttons held now,
    // at the exact position in the panel's own coordinates (between logical
    // pixels at a scale factor). Qt keeps sending moves to the panel while a
    // button that was pressed on it is held, also outside the window.
    // clicked() follows mouseReleased() when the left button went down and
    // up inside the panel.
    void clicked();
    void mousePressed(Qt::MouseButton button, Qt::MouseButtons held, QPointF pos);
    void mouseMoved(Qt::MouseButtons held, QPointF pos);
    void mouseReleased(Qt::MouseButton button, Qt::MouseButtons held, QPointF pos);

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
