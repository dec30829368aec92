#pragma once

// The main window's modes: compact or expanded, dragged by its body or its
// tool bar, on top of all windows or not, with or without a title bar, and
// away in the notification area (tray). The flags live in the unit state
// (BigSmall, lOnTop, ShowTitleBar), which start-up reads and shut-down
// writes; this object keeps the window and the buttons in step with them.

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>

class QWidget;
class TMainFormView;
struct TMainUnit;

class TWindowModes : public QObject {
    Q_OBJECT

public:
    // Whether the desktop shows tray icons.
    using TraySource = std::function<bool()>;

    // window shows view; both outlive this object, which window owns.
    TWindowModes(QWidget& window, const TMainFormView& view, TMainUnit& unit);

    // The desktop's tray unless set.
    void SetTraySource(TraySource tray);

    // The expanded window's client height: the client height of start-up
    // (the outer StartHeight less the window manager's frame), or the
    // height the layout needs at the running font when that is more. In
    // logical pixels, as everything of the layout, at any device pixel
    // ratio.
    int FullHeight() const;
    // Compact when BigSmall (the client area shrinks to the tool bar's
    // height, whatever the title bar), else expanded; BigSmall then turns
    // over.
    void SwitchSize();
    // The picture the size button shows: 59 compact, 60 expanded.
    int SizeButtonImageIndex() const { return compact_ ? 59 : 60; }

    // The window stays on top as lOnTop says, and the button shows it.
    void ApplyStayOnTop();
    // Turns lOnTop over and applies it.
    void SwitchStayOnTop();
    // Turns ShowTitleBar over: a tool window with its small title bar, or
    // no frame at all.
    void SwitchTitleBar();

    bool Dragging() const { return dragging_; }

    // The window goes to the tray. Where the desktop has no tray it is
    // minimised instead, so that the desktop still has a way back to it;
    // so it is when the tray goes away while the window is in it.
    void SendToTray();
    // The window comes back from the tray, in front, and the icon goes.
    void ShowFromTray();

signals:
    // A click on the tray icon.
    void trayIconClicked();
    // A window that SendToTray minimised has been restored by the desktop.
    void restoredFromMinimised();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DragEvent(QEvent* event);
    // Qt takes a window down to give it new flags: it comes back where it
    // was and as large as it was.
    void SetWindowFlag(Qt::WindowType flag, bool on);

    QWidget& window_;
    const TMainFormView& view_;
    TMainUnit& unit_;
    TraySource tray_;
    bool compact_ = false;
    bool minimisedForTray_ = false;
    // Minimises the window: no tray is there to show its icon.
    void MinimiseForTray();
    // While the window is in the tray, trayWatch_ asks whether the tray is
    // still there: no event tells of a panel that ends.
    void CheckTrayStillThere();
    QTimer trayWatch_;
    // A window given new flags goes back to newFlagsPosition_ each time
    // newFlagsWatch_ finds it elsewhere, while the window manager frames it
    // anew.
    void KeepNewFlagsPosition();
    QPoint newFlagsPosition_;
    QTimer newFlagsWatch_;
    int newFlagsChecks_ = 0;
    bool dragging_ = false;
    QPoint dragOffset_;  // the mouse's screen position less the window's at the press
};
