/*
 * Helps screen readers: a factory installed on first use reports marked top-level widgets with the
 * window role, and helpers fill in accessible names and descriptions from captions, hints and
 * object names.
 */
#include "desktop/AccessibleWindow.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace platform {

namespace {

constexpr char WindowRoleProperty[] = "hhAccessibleWindow";

// Asked for the most derived class first, so it answers before Qt's own
// factory would answer for QWidget or QLabel.
QAccessibleInterface* WindowRoleFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(WindowRoleProperty).toBool())
        return nullptr;
    // Only the widget's own class name is answered; for the names of its base classes the factory
    // returns nothing.
    if (className != QLatin1String(widget->metaObject()->className()))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void MarkAsAccessibleWindow(QWidget* window)
{
    // The static's initialiser runs once, so only the first call installs the factory.
    static const bool installed = [] {
        QAccessible::installFactory(WindowRoleFactory);
        return true;
    }();
    (void)installed;
    window->setProperty(WindowRoleProperty, true);
}

void NameControlsForAccessibility(QWidget* root)
{
    // findChildren searches all descendants; names are set at this call and do not follow a
    // caption that changes later.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->accessibleName().isEmpty() || qobject_cast<QLabel*>(widget))
            continue;
        QString name;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            name = button->text().remove(QLatin1Char('&'));
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            name = group->title().trimmed();
        if (name.isEmpty())
            name = widget->toolTip();
        if (name.isEmpty())
            name = widget->objectName();
        // A control with no caption, hint or object name stays unnamed.
        if (!name.isEmpty())
            widget->setAccessibleName(name);
    }
}

void NameControl(QWidget* control, const QString& objectName)
{
    control->setObjectName(objectName);
}

void NameControl(QWidget* control, const QString& objectName, const QString& accessibleName)
{
    control->setObjectName(objectName);
    control->setAccessibleName(accessibleName);
}

void SetHint(QWidget* control, const QString& hint)
{
    control->setToolTip(hint);
    control->setAccessibleDescription(hint);
}

} // namespace platform
