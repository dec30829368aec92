/*
 * SetColor stores a colour and reports it only when it differs from the stored one.
 */
#include "widgets/ColorPreview.h"

namespace platform {

TmbColorPreview::TmbColorPreview(QObject* parent) : QObject(parent) {}

void TmbColorPreview::SetColor(TColor c)
{
    if (c == color_)
        return;
    color_ = c;
    emit colorChanged();
}

} // namespace platform
