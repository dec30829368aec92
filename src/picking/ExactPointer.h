#pragma once

#include <QObject>
#include <QPointF>

// Qt hands a widget its mouse positions rounded to whole logical pixels. At
// a scale factor of 2 that loses every second device pixel, and at 1.5 some
// device pixels round onto their neighbour. The window's own event, from
// which the widget's is made, still holds the exact position (the device
// position divided by the scale). This watcher keeps the latest one seen
// anywhere in the program, so that a handler can take the exact position
// of the event it is handling.
class ExactPointer : public QObject {
public:
    explicit ExactPointer(QObject* parent = nullptr);

    // The exact logical global position behind a widget event's rounded
    // one. A position that is not whole is exact already, and one that no
    // window event rounds to (a position made up by the program) comes back
    // as it is.
    QPointF Refine(QPointF global) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointF last_;
    bool seen_ = false;
};
