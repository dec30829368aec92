#pragma once

#include <QToolButton>

class QTimer;

// A speed button that, while held down with any mouse button, emits
// clickedOrRepeated() again and again: the first time StartInterval +
// RepeatInterval milliseconds after the press, then every RepeatInterval.
// Releasing it over the button gives the ordinary click as well (left
// button only, as for any speed button); releasing it elsewhere gives none.
//
// States: idle (both timers off), waiting (StartTimer on), repeating
// (RepeatTimer on). Press: idle to waiting; StartTimer tick: waiting to
// repeating; release: any state to idle, then the ordinary click.
class TRepeatButton : public QToolButton {
    Q_OBJECT

public:
    explicit TRepeatButton(QWidget* owner = nullptr);
    ~TRepeatButton() override;

    int RepeatInterval() const;
    void SetRepeatInterval(int value);
    int StartInterval() const;
    void SetStartInterval(int value);

signals:
    // On the ordinary click and on every repeat.
    void clickedOrRepeated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QTimer* RepeatTimer;
    QTimer* StartTimer;

private:
    void StartTimerTimer();
    void RepeatTimerTimer();
};
