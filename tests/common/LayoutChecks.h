#pragma once

// The "every control named, nothing clipped" checks the window tests share.

#include <QAbstractButton>
#include <QAccessible>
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

// What CheckControlsNamedAndWhole found.
struct ControlsCheck {
    int checked = 0; // the buttons and labels checked for clipping
    QString fault;   // the first control that fails and why; empty when none
};

// Every visible control of the window (less Qt's own parts, named "qt_...")
// has an accessible name, and every button and label shows whole.
inline ControlsCheck CheckControlsNamedAndWhole(const QWidget& window)
{
    ControlsCheck result;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString what = widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible || accessible->text(QAccessible::Name).isEmpty()) {
            result.fault = what + QStringLiteral(" has no accessible name");
            return result;
        }
        if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLabel*>(widget))
            continue;
        ++result.checked;
        const QString clipped = ClippingOf(widget);
        if (!clipped.isEmpty()) {
            result.fault = what + clipped;
            return result;
        }
    }
    return result;
}
