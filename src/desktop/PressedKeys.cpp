/*
 * Tracks the keys pressed here. Auto-repeated presses and releases are ignored, and a release
 * counts only if it removes a recorded key.
 */
#include "desktop/PressedKeys.h"

#include <QKeyEvent>

namespace platform {

void PressedKeys::Pressed(const QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        keys_.insert(event->key());
}

bool PressedKeys::Released(const QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return false;
    return keys_.remove(event->key());
}

} // namespace platform
