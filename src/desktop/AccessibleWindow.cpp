#include "desktop/AccessibleWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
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
    if (className != QLatin1String(widget->metaObject()->className()))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void MarkAsAccessibleWindow(QWidget* window)
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowRoleFactory);
        return true;
    }();
    (void)installed;
    window->setProperty(WindowRoleProperty, true);
}

} // namespace platform
