/*
 * Turns text into a URL, a file URL for an existing or scheme-less path and the text itself
 * otherwise, and opens it with the desktop's default program, returning ShellOpenSucceeded or
 * ShellOpenFailed.
 */
#include "desktop/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

QUrl ShellTarget(const QString& text)
{
    // A scheme of two letters or more: one letter alone would be a drive.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QFileInfo local(text);
    // An existing file wins over a scheme match, so a relative name such as "ab:c" in the current
    // folder opens as that file.
    if (!local.exists() && scheme.match(text).hasMatch())
        return QUrl(text, QUrl::TolerantMode);
    return QUrl::fromLocalFile(local.absoluteFilePath());
}

} // namespace

int ShellExecuteOpen(const std::string& s)
{
    if (s.empty())
        return ShellOpenFailed;
    const QUrl url = ShellTarget(QString::fromStdString(s));
    if (!url.isValid())
        return ShellOpenFailed;
    return QDesktopServices::openUrl(url) ? ShellOpenSucceeded : ShellOpenFailed;
}

int ShellOpen(const std::string& s)
{
    return ShellExecuteOpen(s);
}
