#pragma once

#include <QSet>

class QKeyEvent;

namespace platform {

// The keys whose press a widget received and whose release is still to come.
// A key released in a widget after its press went elsewhere (Enter pressed
// to close a message box, released once the box is gone and the focus is
// back) must not act as a key typed in the widget.
class PressedKeys {
public:
    void Pressed(const QKeyEvent* event);
    // True when the press of this key went to the widget; auto-repeated
    // releases of a held key never count.
    bool Released(const QKeyEvent* event);
    // The focus left: releases still to come belong to presses made here,
    // but the next one the widget sees may come from a press elsewhere.
    void Clear() { keys_.clear(); }

private:
    QSet<int> keys_;
};

} // namespace platform
