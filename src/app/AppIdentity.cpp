#include "app/AppIdentity.h"

#include "Version.h"

#include <QApplication>
#include <QIcon>

namespace {

// The icon as installed in the theme; where it is not installed (the build
// tree, a portable copy), the copy compiled into the program. The copy is
// PNG in every installed size: Debian's Qt has no SVG icon engine unless
// its separate SVG plugin package is installed.
QIcon ProgramIcon()
{
    QIcon compiledIn;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        compiledIn.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(DesktopAppId)),
                           QSize(size, size));
    }
    return QIcon::fromTheme(QLatin1String(DesktopAppId), compiledIn);
}

} // namespace

void SetApplicationIdentity()
{
    // The settings folder does not follow the application name: it is made
    // from the executable's name under the generic configuration folder
    // (core/MainUnit), so these names move no file.
    // The display name follows the application name: message boxes without
    // a caption of their own show "HueHarvester". It is not set on its own,
    // because Qt then appends it to every window title that does not end
    // with it ("HueHarvester 3.4 - colors.txt - 191 — HueHarvester").
    QApplication::setApplicationName(QLatin1String(HueHarvesterProductName));
    QApplication::setApplicationVersion(QLatin1String(HueHarvesterVersion));
    QApplication::setOrganizationDomain(QStringLiteral("hueharvester.org"));
    QApplication::setDesktopFileName(QLatin1String(DesktopAppId));
    QApplication::setWindowIcon(ProgramIcon());
}
