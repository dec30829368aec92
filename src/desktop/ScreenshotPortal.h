#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>

namespace platform {

// A picture of the whole desktop, or the user's text of why there is none.
struct DesktopShot {
    QImage image;  // in the compositor's pixels, all outputs
    QString failure;
    bool ok() const { return !image.isNull(); }
};

// The desktop's screenshot portal (org.freedesktop.portal.Screenshot), the
// one way to read the screen on a Wayland desktop, where Xwayland shows
// its X clients only their own windows.
//
// The portal answers in two steps: the method call returns a request
// object at once, and the picture follows as that object's Response
// signal. Take() waits for both in an event loop of its own that keeps
// timers, painting and D-Bus running but holds the user's input back
// until the picture is in, so the snapshot is that of the moment asked.
class ScreenshotPortal : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultTimeout{5000};

    // A non-interactive screenshot; the failure text says why none came
    // (no portal, a refusal, no answer within the timeout).
    static DesktopShot Take(std::chrono::milliseconds timeout = DefaultTimeout);

    // The picture the portal wrote for a request: read once and removed,
    // since the portal made the file for this request alone (some backends
    // reuse one world-readable name in the temporary folder).
    static DesktopShot TakeFile(const QString& uri);

signals:
    // The Response came, whatever it said.
    void answered();

private slots:
    void Response(uint response, const QVariantMap& results);

private:
    static constexpr std::chrono::minutes LateAnswerWait{1};

    ScreenshotPortal() = default;
    void AwaitLateAnswer();
    DesktopShot Ask(std::chrono::milliseconds timeout);
    bool WatchRequest(const QString& path);

    QString watched_;
    bool answered_ = false;
    DesktopShot shot_;
};

} // namespace platform
