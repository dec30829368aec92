#pragma once

#include "colour/ColorValue.h"
#include "desktop/ScreenGrabber.h"
#include "picking/ExactPointer.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QEventLoop;

namespace platform {
class HintWindow;
}

// The colour of a screen pixel, read straight from the screen. X and Y are
// logical global coordinates; the QPointF form also takes the position
// between logical pixels that a scale factor gives.
TColor ColorOfPixel(int X, int Y);
TColor ColorOfPixel(QPointF P);

// The program's eyedropper cursor: 32 x 32, monochrome, pointing down to
// the left, hot spot (8, 23).
QCursor PickerCursor();

// The full-screen picking form. It lies over the whole primary screen
// showing the desktop as it was just before it opened, takes all mouse and
// keyboard input, reports the colour under the cursor on every move, picks
// on a button release or Enter and cancels on Esc or a key with Alt or
// Ctrl. All positions handed around are global (screen) coordinates.
class TScreenForm : public QWidget {
    Q_OBJECT

public:
    // Callbacks rather than signals because the handler answers through Key
    // or Handled.
    using TKeyEvent = std::function<void(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)>;
    using TMouseWheelUpDownEvent =
        std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled)>;

    // pointer: a watcher that has followed the mouse since before the form
    // opened, so that Enter without a move still finds the exact pixel;
    // without one the form keeps its own.
    explicit TScreenForm(QWidget* parent = nullptr, const ExactPointer* pointer = nullptr);
    ~TScreenForm() override;

    // The colour under the cursor; clNone at the start and after a cancel.
    TColor SelectedColor() const { return selectedColor_; }
    QString HintFormat() const { return hintFormat_; }
    void SetHintFormat(const QString& value) { hintFormat_ = value; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value);

    TKeyEvent OnScreenKeyDown;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;

    // Shows the form and returns when it has closed.
    void ShowModal();

    void EndSelection(int X, int Y, bool Ok);
    void EndSelection(QPointF P, bool Ok);

    // The handlers, public so that they can be driven directly.
    void FormCreate();
    void FormShow();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void FormMouseMove(QPointF P);
    void FormMouseUp(QPointF P);

    const platform::HintWindow& Hint() const { return *hint_; }
    // The desktop the form shows and reads from.
    const platform::ScreenGrabber& Desktop() const { return desktop_; }

    static constexpr int HintHideTimeout = 5000;
    static constexpr QPoint HintOffset{16, -16};

signals:
    // SelectedColor changed: on every move, and once more when the pick
    // ends or is cancelled.
    void selColorChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool Covers(QPointF localPos) const;
    TColor PixelAt(QPointF global) const;
    void TakeGrabs();
    void ReleaseGrabs();
    void CMHintShow(QPointF global);

    TColor selectedColor_ = clNone;
    QString hintFormat_;
    bool showHint_ = false;
    std::unique_ptr<ExactPointer> ownPointer_;
    const ExactPointer& pointer_;
    platform::ScreenGrabber desktop_;
    std::unique_ptr<platform::HintWindow> hint_;
    QEventLoop* modalLoop_ = nullptr;
    bool grabbed_ = false;
    QPointF lastMovePos_;
};
