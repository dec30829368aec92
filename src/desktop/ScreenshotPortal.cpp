#include "desktop/ScreenshotPortal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

QString NoPortalText()
{
    return QStringLiteral("The screen cannot be read: no screenshot portal is running. On a Wayland "
                          "desktop HueHarvester needs Xwayland and the desktop's screenshot portal "
                          "(xdg-desktop-portal with a backend for this desktop).");
}

QString NoAnswerText(std::chrono::milliseconds timeout)
{
    return QStringLiteral("The screen cannot be read: the screenshot portal did not answer within %1 "
                          "seconds.")
        .arg(static_cast<double>(timeout.count()) / 1000.0);
}

QString RefusedText()
{
    return QStringLiteral("The screen cannot be read: the screenshot portal refused to take a picture of "
                          "the screen.");
}

QString UnreadableText()
{
    return QStringLiteral("The screen cannot be read: the screenshot portal's picture could not be read.");
}

// The portal names the request object after the caller's unique bus name
// and a token of ours; knowing the path before the call lets the Response
// be watched before it can be sent.
QString RequestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService();
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return PortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

} // namespace

DesktopShot ScreenshotPortal::Take(std::chrono::milliseconds timeout)
{
    auto* portal = new ScreenshotPortal;
    const DesktopShot shot = portal->Ask(timeout);
    if (portal->answered_)
        delete portal;
    else
        portal->AwaitLateAnswer();
    return shot;
}

void ScreenshotPortal::AwaitLateAnswer()
{
    // A portal that answers after the wait still writes its picture for
    // this request: it is removed then, unused, rather than left in the
    // temporary folder for anyone to read. The application owns the wait,
    // so that leaving the program ends it too.
    setParent(QCoreApplication::instance());
    connect(this, &ScreenshotPortal::answered, this, &QObject::deleteLater);
    QTimer::singleShot(LateAnswerWait, this, &QObject::deleteLater);
}

DesktopShot ScreenshotPortal::TakeFile(const QString& uri)
{
    const QUrl url(uri);
    if (!url.isLocalFile())
        return {{}, UnreadableText()};
    QFile file(url.toLocalFile());
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        file.close();
    }
    file.remove();
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return {{}, UnreadableText()};
    return {image, {}};
}

bool ScreenshotPortal::WatchRequest(const QString& path)
{
    if (path == watched_)
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!watched_.isEmpty())
        bus.disconnect(PortalService, watched_, RequestInterface, QStringLiteral("Response"), this,
                       SLOT(Response(uint, QVariantMap)));
    watched_ = path;
    return bus.connect(PortalService, path, RequestInterface, QStringLiteral("Response"), this,
                       SLOT(Response(uint, QVariantMap)));
}

DesktopShot ScreenshotPortal::Ask(std::chrono::milliseconds timeout)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {{}, NoPortalText()};
    const QString token = QStringLiteral("hueharvester%1").arg(QRandomGenerator::global()->generate());
    if (!WatchRequest(RequestPath(bus, token)))
        return {{}, NoPortalText()};

    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, ScreenshotInterface,
                                                       QStringLiteral("Screenshot"));
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("interactive"), false},
                              {QStringLiteral("modal"), false}};
    call << QString() << options;

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may end up to 5 % early: the wait is the one promised.
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);

    // The call itself may take as long as D-Bus allows: a portal that is
    // alive but slow runs into the timer below, which says so.
    QDBusPendingCallWatcher watcher(bus.asyncCall(call));
    connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [this, &loop](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            // No service, or one without this interface: no portal for us.
            answered_ = true;
            shot_ = {{}, NoPortalText()};
            loop.quit();
            return;
        }
        // Portals older than the handle token choose the path themselves.
        WatchRequest(reply.value().path());
    });
    connect(this, &ScreenshotPortal::answered, &loop, &QEventLoop::quit);

    timer.start(timeout);
    if (!answered_)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!answered_)
        return {{}, NoAnswerText(timeout)};
    return shot_;
}

void ScreenshotPortal::Response(uint response, const QVariantMap& results)
{
    if (answered_)
        return;
    answered_ = true;
    if (response != 0)
        shot_ = {{}, RefusedText()};
    else
        shot_ = TakeFile(results.value(QStringLiteral("uri")).toString());
    emit answered();
}

} // namespace platform
