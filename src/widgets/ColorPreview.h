#pragma once

#include "colour/ColorValue.h"

#include <QObject>

namespace platform {

// The hidden colour preview that relays a colour: it remembers the last
// colour given to it and reports only a colour that differs from it. It is
// never shown, so it is a plain object owned by its form.
class TmbColorPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(TColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    explicit TmbColorPreview(QObject* parent = nullptr);

    TColor Color() const { return color_; }
    // The colour is remembered exactly as given, top byte included.
    void SetColor(TColor c);
    // Remembers c without reporting it: the colour that is current already.
    void Remember(TColor c) { color_ = c; }

signals:
    // Emitted at once, inside SetColor, when the remembered colour changes.
    void colorChanged();

private:
    TColor color_ = clWhite;
};

} // namespace platform
