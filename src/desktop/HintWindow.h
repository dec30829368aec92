#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

namespace platform {

// The desktop's hint window: a small tool-tip-styled label near the
// cursor that takes no input and hides itself after a time at rest.
class HintWindow : public QLabel {
    Q_OBJECT

public:
    HintWindow();

    // Shows text with its top-left corner at the logical global point,
    // kept on that point's screen, and hides it hideTimeoutMs later unless
    // it is shown again before then. A carriage return breaks the line, as
    // hint texts of the desktop do.
    void activateHint(const QString& text, QPoint topLeft, int hideTimeoutMs);
    void hideHint();

    // The text as given, before line breaks were made.
    QString hintText() const { return hintText_; }
    const QTimer& hideTimer() const { return hideTimer_; }

private:
    QString hintText_;
    QTimer hideTimer_;
};

} // namespace platform
