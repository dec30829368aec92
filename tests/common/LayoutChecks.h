#pragma once

// The "every control named, nothing clipped" checks the window tests share.

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <vector>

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

// What CheckControlsNamedAndWhole checks for clipping besides buttons and
// labels, and what it leaves alone.
struct ControlsCheckScope {
    bool boxes = false;                   // combo boxes and line edits too
    std::vector<const QWidget*> wrapping; // captions that wrap at their width
    std::vector<const QWidget*> parts;    // parts of a control that names them itself
};

inline bool IsOneOf(const QWidget* widget, const std::vector<const QWidget*>& widgets)
{
    return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

// Every visible control of the window (less Qt's own parts, named "qt_...")
// has an accessible name, and every button and label (and, in scope, box)
// shows whole.
inline ControlsCheck CheckControlsNamedAndWhole(const QWidget& window, const ControlsCheckScope& scope = {})
{
    ControlsCheck result;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->objectName().startsWith(QLatin1String("qt_")) || IsOneOf(widget, scope.parts))
            continue;
        const QString what = widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible || accessible->text(QAccessible::Name).isEmpty()) {
            result.fault = what + QStringLiteral(" has no accessible name");
            return result;
        }
        const bool box = qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget);
        if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLabel*>(widget) && !(scope.boxes && box))
            continue;
        if (IsOneOf(widget, scope.wrapping))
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
