#pragma once

#include "colour/ColorValue.h"

#include <QObject>

#include <functional>

namespace platform {

// The hidden colour preview that relays a colour: it remembers the last
// colour given to it and reports only a colour that differs from it. It is
// never shown, so it is a plain object owned by its form.
class TmbColorPreview : public QObject {
    Q_OBJECT

public:
    explicit TmbColorPreview(QObject* parent = nullptr);

    // Runs at once, inside SetColor, when the remembered colour changes.
    std::function<void()> OnColorChange;

    TColor Color() const { return color_; }
    // The colour is remembered exactly as given, top byte included.
    void SetColor(TColor c);
    // Remembers c without reporting it: the colour that is current already.
    void Remember(TColor c) { color_ = c; }

private:
    TColor color_ = clWhite;
};

} // namespace platform
