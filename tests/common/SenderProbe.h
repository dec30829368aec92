#pragma once

#include <QObject>

// The context object of a signal connection made by a test that is no
// QObject itself: inside the connected function, sender() is the object
// that emitted the signal, as it is for a slot.
class SenderProbe : public QObject {
public:
    using QObject::sender;
};
