#include "picking/ScreenWin.h"

#include "colour/FormatHint.h"
#include "desktop/AccessibleWindow.h"
#include "desktop/HintWindow.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

namespace {

// The eyedropper: a bulb at the upper right, a collar, a tube and a needle
// whose tip is the hot spot at the lower left.
void PaintEyedropper(QPainter& p, bool mask)
{
    const QColor ink = Qt::color1;
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath body;
    body.moveTo(8, 23);                        // needle tip
    body.lineTo(10, 19);
    body.lineTo(18, 11);
    body.lineTo(21, 14);
    body.lineTo(13, 22);
    body.closeSubpath();
    QPainterPath bulb;
    bulb.addEllipse(QRectF(20, 3, 9, 9));
    if (mask) {
        p.setPen(QPen(ink, 1));
        p.setBrush(ink);
        p.drawPath(body);
        p.drawPath(bulb);
        p.drawRect(QRect(16, 8, 8, 8).adjusted(1, 1, -1, -1));
        p.drawLine(15, 10, 22, 17);  // collar
        p.drawLine(16, 9, 23, 16);
        return;
    }
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.setBrush(ink);
    p.drawPath(bulb);
    p.drawLine(15, 10, 22, 17);  // collar
    p.drawLine(16, 9, 23, 16);
    p.drawLine(8, 23, 11, 20);   // the needle is solid
    p.drawPoint(8, 23);
}

} // namespace

TColor ColorOfPixel(int X, int Y)
{
    return ColorOfPixel(QPointF(X, Y));
}

TColor ColorOfPixel(QPointF P)
{
    return platform::ScreenGrabber::readPixel(platform::ScreenGrabber::toDevice(P));
}

QCursor PickerCursor()
{
    QBitmap bitmap(32, 32);
    QBitmap mask(32, 32);
    bitmap.fill(Qt::color0);
    mask.fill(Qt::color0);
    {
        QPainter p(&bitmap);
        PaintEyedropper(p, false);
    }
    {
        QPainter p(&mask);
        PaintEyedropper(p, true);
    }
    return QCursor(bitmap, mask, 8, 23);
}

TScreenForm::TScreenForm(QWidget* parent, const ExactPointer* pointer)
    // Override-redirect (no window manager in between): the form must lie
    // exactly over the primary screen, above every panel and dock.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                          | Qt::BypassWindowManagerHint)
    , ownPointer_(pointer ? nullptr : std::make_unique<ExactPointer>())
    , pointer_(pointer ? *pointer : *ownPointer_)
    , hint_(std::make_unique<platform::HintWindow>())
{
    platform::MarkAsAccessibleWindow(this);
    setWindowTitle(QStringLiteral("Pick a color..."));
    setAccessibleName(windowTitle());
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    FormCreate();
}

TScreenForm::~TScreenForm()
{
    ReleaseGrabs();
}

void TScreenForm::SetShowHint(bool value)
{
    showHint_ = value;
    if (!value)
        hint_->hideHint();
}

void TScreenForm::FormCreate()
{
    // The form does not fill its background: it paints the snapshot of the
    // desktop over all of itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(PickerCursor());
    selectedColor_ = clNone;
    hintFormat_ = QString::fromLatin1(DefaultScreenHintFormat);
}

void TScreenForm::FormShow()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    // The primary screen's area: (0, 0) and its size where the primary
    // screen is at the origin, as it always is on some desktops.
    setGeometry(primary->geometry());
    // Without a compositor X shows a nearly transparent window as opaque,
    // and with one it blends what is read back; so the form shows the
    // desktop as it was, and every read under it is the desktop's pixel.
    // ShowModal has taken it already, before the form could be in it.
    desktop_.hold(primary);
}

void TScreenForm::ShowModal()
{
    // The desktop is taken before the form shows: where it comes from the
    // screenshot portal, a picture taken later would show the form. A
    // desktop that cannot be read opens no form that would read black.
    desktop_.release();
    if (!desktop_.hold(QGuiApplication::primaryScreen()) && desktop_.reportFailure())
        return;
    setWindowModality(Qt::ApplicationModal);
    show();
    if (!isVisible())
        return;
    QEventLoop loop;
    struct LoopGuard {
        QEventLoop*& slot;
        ~LoopGuard() { slot = nullptr; }
    } guard{modalLoop_};
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
}

void TScreenForm::EndSelection(int X, int Y, bool Ok)
{
    EndSelection(QPointF(X, Y), Ok);
}

void TScreenForm::EndSelection(QPointF P, bool Ok)
{
    selectedColor_ = Ok ? PixelAt(P) : clNone;
    close();
    emit selColorChanged();
}

void TScreenForm::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape || (Shift & (Qt::AltModifier | Qt::ControlModifier)))
        EndSelection(QPointF(0, 0), false);
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        // QCursor::pos() rounds to logical pixels; the last mouse event seen
        // at the same place still knows the exact device pixel.
        EndSelection(pointer_.Refine(QCursor::pos()), true);
    }
    if (OnScreenKeyDown)
        OnScreenKeyDown(this, Key, Shift);
}

void TScreenForm::FormMouseMove(QPointF P)
{
    selectedColor_ = PixelAt(P);
    emit selColorChanged();
    QCoreApplication::processEvents();
}

void TScreenForm::FormMouseUp(QPointF P)
{
    EndSelection(P, true);
}

void TScreenForm::CMHintShow(QPointF global)
{
    if (!showHint_)
        return;
    const QString text = QString::fromStdString(FormatHint(hintFormat_.toStdString(), selectedColor_));
    hint_->activateHint(text, global.toPoint() + HintOffset, HintHideTimeout);
}

bool TScreenForm::Covers(QPointF localPos) const
{
    return localPos.x() >= 0 && localPos.y() >= 0 && localPos.x() < width() && localPos.y() < height();
}

TColor TScreenForm::PixelAt(QPointF global) const
{
    return desktop_.pixel(platform::ScreenGrabber::toDevice(global));
}

void TScreenForm::TakeGrabs()
{
    if (!isVisible() || grabbed_)
        return;
    grabMouse();
    grabKeyboard();
    activateWindow();
    // The X grabs succeed only once the window is viewable; until then
    // every paint tries again.
    QWindow* window = windowHandle();
    grabbed_ = window && window->setMouseGrabEnabled(true) && window->setKeyboardGrabEnabled(true);
}

void TScreenForm::ReleaseGrabs()
{
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    if (QWidget::keyboardGrabber() == this)
        releaseKeyboard();
    grabbed_ = false;
}

void TScreenForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
    QMetaObject::invokeMethod(this, &TScreenForm::TakeGrabs, Qt::QueuedConnection);
}

void TScreenForm::hideEvent(QHideEvent* event)
{
    ReleaseGrabs();
    hint_->hideHint();
    if (modalLoop_)
        modalLoop_->exit();
    QWidget::hideEvent(event);
}

void TScreenForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage backdrop = desktop_.snapshotOf(QGuiApplication::primaryScreen());
    if (!backdrop.isNull())
        painter.drawImage(QPoint(0, 0), backdrop);
    if (!grabbed_)
        TakeGrabs();
}

void TScreenForm::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    Qt::KeyboardModifiers shift = event->modifiers();
    // The press of Ctrl or Alt itself counts with that key held.
    if (key == Qt::Key_Control)
        shift |= Qt::ControlModifier;
    if (key == Qt::Key_Alt)
        shift |= Qt::AltModifier;
    FormKeyDown(key, shift);
    event->accept();
}

void TScreenForm::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // With the pointer grabbed, moves over another screen come here too;
    // the form covers the primary screen only and they reach no handler.
    if (!Covers(event->position()))
        return;
    lastMovePos_ = pointer_.Refine(event->globalPosition());
    FormMouseMove(lastMovePos_);
    // Nested moves may have run meanwhile: the hint follows the latest.
    if (isVisible())
        CMHintShow(lastMovePos_);
}

void TScreenForm::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TScreenForm::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!Covers(event->position()))
        return;
    FormMouseUp(pointer_.Refine(event->globalPosition()));
}

void TScreenForm::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!Covers(event->position()))
        return;
    bool handled = false;
    const int delta = event->angleDelta().y();
    const QPoint at = event->globalPosition().toPoint();
    if (delta < 0 && OnMouseWheelDown)
        OnMouseWheelDown(this, event->modifiers(), at, handled);
    else if (delta > 0 && OnMouseWheelUp)
        OnMouseWheelUp(this, event->modifiers(), at, handled);
}
