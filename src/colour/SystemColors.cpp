#include "colour/SystemColors.h"

#include "colour/QtColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

namespace {

struct SystemColorRole {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The Win32 system-colour indexes that stored colours use, mapped onto the
// nearest role of the application palette.
constexpr SystemColorRole Roles[] = {
    {0, QPalette::Active, QPalette::Button},            // scroll bar
    {1, QPalette::Active, QPalette::Dark},              // desktop background
    {2, QPalette::Active, QPalette::Highlight},         // active caption
    {3, QPalette::Inactive, QPalette::Window},          // inactive caption
    {4, QPalette::Active, QPalette::Window},            // menu
    {5, QPalette::Active, QPalette::Base},              // window background
    {6, QPalette::Active, QPalette::Shadow},            // window frame
    {7, QPalette::Active, QPalette::WindowText},        // menu text
    {8, QPalette::Active, QPalette::Text},              // window text
    {9, QPalette::Active, QPalette::HighlightedText},   // caption text
    {10, QPalette::Active, QPalette::Window},           // active border
    {11, QPalette::Inactive, QPalette::Window},         // inactive border
    {12, QPalette::Active, QPalette::Mid},              // MDI workspace
    {13, QPalette::Active, QPalette::Highlight},        // selection
    {14, QPalette::Active, QPalette::HighlightedText},  // selected text
    {15, QPalette::Active, QPalette::Button},           // button face
    {16, QPalette::Active, QPalette::Dark},             // button shadow
    {17, QPalette::Disabled, QPalette::Text},           // disabled text
    {18, QPalette::Active, QPalette::ButtonText},       // button text
    {19, QPalette::Inactive, QPalette::WindowText},     // inactive caption text
    {20, QPalette::Active, QPalette::Light},            // button highlight
    {21, QPalette::Active, QPalette::Shadow},           // 3-D dark shadow
    {22, QPalette::Active, QPalette::Midlight},         // 3-D light
    {23, QPalette::Active, QPalette::ToolTipText},      // tooltip text
    {24, QPalette::Active, QPalette::ToolTipBase},      // tooltip background
    {26, QPalette::Active, QPalette::Link},             // hot-tracked item
    {27, QPalette::Active, QPalette::Highlight},        // caption gradient
    {28, QPalette::Inactive, QPalette::Window},         // inactive caption gradient
    {29, QPalette::Active, QPalette::Highlight},        // flat-menu selection
    {30, QPalette::Active, QPalette::Window},           // menu bar
};

QPalette CurrentPalette()
{
    // Without a GUI application (tools, core tests) Qt's own default light
    // palette stands in for the desktop's.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette();
    return QPalette(QColor(0xEF, 0xEF, 0xEF));
}

} // namespace

TColor GetSysColor(int index)
{
    for (const SystemColorRole& entry : Roles) {
        if (entry.index == index)
            return FromQColor(CurrentPalette().color(entry.group, entry.role));
    }
    return 0;
}

TColor ColorToRGB(TColor c)
{
    if (IsSystemColor(c))
        return GetSysColor(c & 0xFF);
    return c & 0xFFFFFF;
}

} // namespace platform
