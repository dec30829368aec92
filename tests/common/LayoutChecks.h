#pragma once

// The "nothing clipped" check the window tests share.

#include <QLabel>
#include <QString>
#include <QWidget>

// Why a control does not show whole, or empty when it does: smaller than its
// minimum size (a label that wraps: than its height at its width), or
// reaching out of its parent.
inline QString ClippingOf(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    const QSize needed = label && label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                                    : widget->minimumSizeHint();
    if (widget->width() < needed.width() || widget->height() < needed.height())
        return QStringLiteral(" %1x%2 < %3x%4")
            .arg(widget->width())
            .arg(widget->height())
            .arg(needed.width())
            .arg(needed.height());
    if (widget->geometry().right() >= widget->parentWidget()->width()
        || widget->geometry().bottom() >= widget->parentWidget()->height())
        return QStringLiteral(" leaves its panel");
    return {};
}
