#pragma once

#include "desktop/PressedKeys.h"

#include <QObject>

class QWidget;

namespace platform {

// The keys released in a window, whichever of its controls has the focus
// and whether or not that control uses them: the window sees every key
// before its controls do. A release counts only when the window also saw
// the key's press.
class TKeyPreview : public QObject {
    Q_OBJECT

public:
    // Watches the application's key events for window, which owns this object.
    explicit TKeyPreview(QWidget& window);
    ~TKeyPreview() override;

signals:
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    PressedKeys pressed_;
};

} // namespace platform
