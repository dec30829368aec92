#include "controls/uTRepeatButton.h"

#include <QMouseEvent>
#include <QTimer>

namespace {

// Repeating follows the intervals to the millisecond: a coarse timer may
// fire a few percent early or late, which would change how many repeats a
// hold of a given length gives.
QTimer* NewTimer(QObject* owner, int interval)
{
    auto* timer = new QTimer(owner);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    return timer;
}

// Switching on a timer that already runs leaves it running as it was.
void Enable(QTimer* timer)
{
    if (!timer->isActive())
        timer->start();
}

} // namespace

TRepeatButton::TRepeatButton(QWidget* owner)
    : QToolButton(owner)
{
    // A speed button never takes the focus from the control it works on.
    setFocusPolicy(Qt::NoFocus);
    RepeatTimer = NewTimer(this, 50);
    connect(RepeatTimer, &QTimer::timeout, this, &TRepeatButton::RepeatTimerTimer);
    StartTimer = NewTimer(this, 100);
    connect(StartTimer, &QTimer::timeout, this, &TRepeatButton::StartTimerTimer);
    connect(this, &QAbstractButton::clicked, this, &TRepeatButton::clickedOrRepeated);
}

TRepeatButton::~TRepeatButton()
{
    delete RepeatTimer;
    delete StartTimer;
}

int TRepeatButton::RepeatInterval() const
{
    return RepeatTimer->interval();
}

void TRepeatButton::SetRepeatInterval(int value)
{
    RepeatTimer->setInterval(value);
}

int TRepeatButton::StartInterval() const
{
    return StartTimer->interval();
}

void TRepeatButton::SetStartInterval(int value)
{
    StartTimer->setInterval(value);
}

void TRepeatButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    // The button takes every press, not only the left one, so that the
    // release of the same button comes back here and stops the repeating.
    event->accept();
    Enable(StartTimer);
}

void TRepeatButton::mouseReleaseEvent(QMouseEvent* event)
{
    RepeatTimer->stop();
    StartTimer->stop();
    QToolButton::mouseReleaseEvent(event);
}

void TRepeatButton::StartTimerTimer()
{
    StartTimer->stop();
    Enable(RepeatTimer);
}

void TRepeatButton::RepeatTimerTimer()
{
    // The notice alone, not the button's click with all that goes with it.
    emit clickedOrRepeated();
}
