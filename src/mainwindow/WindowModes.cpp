#include "mainwindow/WindowModes.h"

#include "core/MainUnit.h"
#include "desktop/FramedSize.h"
#include "desktop/WindowPosition.h"
#include "mainwindow/CommandIcons.h"
#include "mainwindow/MainFormView.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QWidget>


namespace {

// The window shows through while it is dragged.
constexpr double DragOpacity = 200.0 / 255.0;
// Long enough, together, for a window manager to frame a window anew.
constexpr int NewFlagsCheckMilliseconds = 50;
constexpr int NewFlagsChecks = 20;
// How often a window in the tray checks that the tray is still there.
constexpr int TrayCheckMilliseconds = 500;

} // namespace

TWindowModes::TWindowModes(QWidget& window, const TMainFormView& view, TMainUnit& unit)
    : QObject(&window)
    , window_(window)
    , view_(view)
    , unit_(unit)
    , tray_(&QSystemTrayIcon::isSystemTrayAvailable)
{
    view_.ToolBar1->installEventFilter(this);
    view_.MovePanel->installEventFilter(this);
    window_.installEventFilter(this);
    newFlagsWatch_.setInterval(NewFlagsCheckMilliseconds);
    connect(&newFlagsWatch_, &QTimer::timeout, this, &TWindowModes::KeepNewFlagsPosition);
    trayWatch_.setInterval(TrayCheckMilliseconds);
    connect(&trayWatch_, &QTimer::timeout, this, &TWindowModes::CheckTrayStillThere);
    connect(view_.TrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit trayIconClicked();
    });
    if (tray_())
        view_.TrayIcon->show();
}

void TWindowModes::SetTraySource(TraySource tray)
{
    tray_ = std::move(tray);
}

int TWindowModes::FullHeight() const
{
    // Qt lays the form out in logical pixels and keeps their dots per inch
    // at 96 at every density, scaling by the device pixel ratio instead: a
    // height from the screen's density would not fit the layout.
    const QMargins frame = platform::WindowFrame(window_).value_or(QMargins());
    return platform::ClientSizeWithin(window_, {unit_.StartWidth, unit_.StartHeight}, frame).height();
}

void TWindowModes::SwitchSize()
{
    compact_ = unit_.BigSmall;
    // In the compact window the rows below the tool bar are not only cut
    // off but hidden: the layout would otherwise share the short height
    // among all three and squeeze the tool bar.
    view_.MovePanel->setVisible(!compact_);
    view_.Panel2->setVisible(!compact_);
    if (compact_) {
        // The client area shrinks to the tool bar; a title bar is the
        // window manager's, on top of it.
        window_.setFixedHeight(view_.ToolBar1->height());
        view_.actPlusMin->setIcon(CommandIcons::Expand());
    } else {
        window_.setFixedHeight(FullHeight());
        view_.actPlusMin->setIcon(CommandIcons::Shrink());
    }
    unit_.BigSmall = !unit_.BigSmall;
}

void TWindowModes::ApplyStayOnTop()
{
    SetWindowFlag(Qt::WindowStaysOnTopHint, unit_.lOnTop);
    view_.actOnTop->setChecked(unit_.lOnTop);
}

void TWindowModes::SwitchStayOnTop()
{
    unit_.lOnTop = !unit_.lOnTop;
    ApplyStayOnTop();
}

void TWindowModes::SwitchTitleBar()
{
    unit_.ShowTitleBar = !unit_.ShowTitleBar;
    SetWindowFlag(Qt::FramelessWindowHint, !unit_.ShowTitleBar);
}

void TWindowModes::SetWindowFlag(Qt::WindowType flag, bool on)
{
    if (window_.windowFlags().testFlag(flag) == on)
        return;
    const bool visible = window_.isVisible();
    const QPoint position = window_.pos();
    window_.setWindowFlag(flag, on);
    // New flags make Qt take the tool window's right to end the program
    // when it closes away again.
    window_.setAttribute(Qt::WA_QuitOnClose, true);
    if (visible) {
        window_.move(position);
        window_.show();
        newFlagsPosition_ = position;
        newFlagsChecks_ = NewFlagsChecks;
        newFlagsWatch_.start();
    }
}

void TWindowModes::KeepNewFlagsPosition()
{
    // Qt places the window anew with the frame it had before its title bar
    // came or went, and learns of the new frame only once the window manager
    // has put it on; the window then goes back where it was. No event tells
    // of it when the client area itself stays put.
    if (--newFlagsChecks_ <= 0)
        newFlagsWatch_.stop();
    if (window_.isVisible() && window_.pos() != newFlagsPosition_)
        window_.move(newFlagsPosition_);
}

void TWindowModes::SendToTray()
{
    if (tray_()) {
        view_.TrayIcon->setToolTip(QStringLiteral("Click to open HueHarvester"));
        view_.TrayIcon->show();
        window_.hide();
        trayWatch_.start();
        return;
    }
    MinimiseForTray();
}

void TWindowModes::MinimiseForTray()
{
    // Without a tray a hidden window could never come back.
    minimisedForTray_ = true;
    window_.showMinimized();
}

void TWindowModes::CheckTrayStillThere()
{
    if (tray_())
        return;
    trayWatch_.stop();
    view_.TrayIcon->hide();
    MinimiseForTray();
}

void TWindowModes::ShowFromTray()
{
    trayWatch_.stop();
    view_.TrayIcon->hide();
    minimisedForTray_ = false;
    if (window_.isMinimized())
        window_.showNormal();
    else
        window_.show();
    window_.raise();
    window_.activateWindow();
}

bool TWindowModes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        if (event->type() == QEvent::WindowStateChange && minimisedForTray_ && !window_.isMinimized()) {
            minimisedForTray_ = false;
            emit restoredFromMinimised();
        }
        return false;
    }
    if (watched == view_.ToolBar1 || watched == view_.MovePanel)
        return DragEvent(event);
    return false;
}

bool TWindowModes::DragEvent(QEvent* event)
{
    // The mouse's screen position, not its position in the control: the
    // control moves with the window, and the window system may tell of a
    // move only after the next mouse event.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        dragging_ = true;
        newFlagsWatch_.stop();
        dragOffset_ = mouse->globalPosition().toPoint() - window_.pos();
        window_.setWindowOpacity(DragOpacity);
        return true;
    }
    case QEvent::MouseMove:
        if (!dragging_)
            return false;
        window_.move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragOffset_);
        return true;
    case QEvent::MouseButtonRelease:
        if (!dragging_)
            return false;
        dragging_ = false;
        window_.setWindowOpacity(1.0);
        return true;
    default:
        return false;
    }
}
