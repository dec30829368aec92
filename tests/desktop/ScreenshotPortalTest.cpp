// The screenshot portal as the program asks it, against a portal of the
// test's own on a private session bus (dbus-run-session with a bus that
// starts no services): the picture, a refusal, silence and no portal.
#include "desktop/ScreenshotPortal.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The name and path the program calls; the fake registers under them so Take reaches it instead of
// a real portal.
const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// A portal that answers each request as told, on a bus connection of its
// own, as the real portal is another program.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    // Silence: the request is made but no Response follows; NoReply: the
    // method call itself is never answered, as from a stopped portal.
    enum class Answer { Picture, Refusal, Silence, NoReply };

    // The connection passed in is separate from the program's own session-bus connection (see
    // bus_), so requests and signals cross the bus between two peers.
    explicit FakePortal(QDBusConnection bus)
        : bus_(bus)
    {
    }

    // Chooses how the next call is answered; tests change it between calls.
    Answer answer = Answer::Picture;
    QString uri;
    // These two fields record each call so tests can check what Take asked for.
    QVariantMap lastOptions;
    int requests = 0;

public slots:
    // The trailing QDBusMessage gives the caller's bus name; the first argument is ignored.
    QDBusObjectPath Screenshot(const QString&, const QVariantMap& options, const QDBusMessage& message)
    {
        ++requests;
        lastOptions = options;
        if (answer == Answer::NoReply) {
            // No reply is ever sent, so the caller's call stays pending until the caller's own
            // limit ends it.
            message.setDelayedReply(true);
            return {};
        }
        QString sender = message.service();
        // A unique name such as ":1.42" becomes "1_42"; the handle_token is then appended to form
        // the request path.
        sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = PortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/')
                             + options.value(QStringLiteral("handle_token")).toString();
        // Kept for every answer except NoReply, so a Silence request can still be answered later
        // through RespondToLast.
        lastPath_ = path;
        if (answer == Answer::Picture || answer == Answer::Refusal) {
            // The Response follows the method's return, as from the real one.
            QMetaObject::invokeMethod(this, [this, path] { Respond(path); }, Qt::QueuedConnection);
        }
        return QDBusObjectPath(path);
    }

    // Answers the last request now, however late.
    void RespondToLast() { Respond(lastPath_); }

private:
    void Respond(const QString& path)
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        // Code 0 marks a picture and 1 a refusal; the uri is sent with either code.
        const uint code = answer == Answer::Picture ? 0u : 1u;
        signal << code << QVariantMap{{QStringLiteral("uri"), uri}};
        // Sent on the fake's own connection, so the program receives it from another peer.
        bus_.send(signal);
    }

    QDBusConnection bus_;
    QString lastPath_;
};

} // namespace

class ScreenshotPortalTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run under dbus-run-session");
        QVERIFY(dir_.isValid());
    }

    // Each test gets a fresh portal, exported and registered by name; cleanup undoes this in the
    // reverse order.
    void init()
    {
        portal_ = std::make_unique<FakePortal>(bus_);
        QVERIFY(bus_.registerObject(PortalPath, portal_.get(), QDBusConnection::ExportAllSlots));
        QVERIFY(bus_.registerService(PortalService));
    }

    void cleanup()
    {
        bus_.unregisterService(PortalService);
        bus_.unregisterObject(PortalPath);
        portal_.reset();
    }

    void thePictureComesFromTheResponseAndItsFileIsRemoved()
    {
        const QString path = dir_.filePath(QStringLiteral("out.png"));
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(qRgb(0x2E, 0x8B, 0x57));
        picture.setPixel(2, 1, qRgb(0xC7, 0x15, 0x85));
        QVERIFY(picture.save(path));
        portal_->uri = QUrl::fromLocalFile(path).toString();

        const platform::DesktopShot shot = platform::ScreenshotPortal::Take(std::chrono::milliseconds(5000));

        QVERIFY2(shot.ok(), qPrintable(shot.failure));
        QCOMPARE(shot.image.size(), QSize(3, 2));
        // Alpha is forced to full so the check compares colour only, whatever format the loaded
        // image has.
        QCOMPARE(shot.image.pixel(0, 0) | 0xFF000000u, qRgb(0x2E, 0x8B, 0x57));
        QCOMPARE(shot.image.pixel(2, 1) | 0xFF000000u, qRgb(0xC7, 0x15, 0x85));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(portal_->requests, 1);
        // Take must ask without interaction and with a handle token that starts with
        // "hueharvester".
        QCOMPARE(portal_->lastOptions.value(QStringLiteral("interactive")), QVariant(false));
        QVERIFY(portal_->lastOptions.value(QStringLiteral("handle_token")).toString().startsWith(
            QLatin1String("hueharvester")));
    }

    void aRefusalIsReported()
    {
        portal_->answer = FakePortal::Answer::Refusal;
        const platform::DesktopShot shot = platform::ScreenshotPortal::Take(std::chrono::milliseconds(5000));
        QVERIFY(!shot.ok());
        QCOMPARE(shot.failure, QStringLiteral("The screen cannot be read: the screenshot portal refused to take a "
                                              "picture of the screen."));
    }

    void silenceEndsAtTheTimeout_data()
    {
        QTest::addColumn<FakePortal::Answer>("answer");
        QTest::newRow("no Response") << FakePortal::Answer::Silence;
        QTest::newRow("no reply to the call") << FakePortal::Answer::NoReply;
    }

    void silenceEndsAtTheTimeout()
    {
        QFETCH(FakePortal::Answer, answer);
        portal_->answer = answer;
        QElapsedTimer clock;
        clock.start();
        const platform::DesktopShot shot = platform::ScreenshotPortal::Take(std::chrono::milliseconds(400));
        const qint64 waited = clock.elapsed();
        QVERIFY(!shot.ok());
        QCOMPARE(shot.failure,
                 QStringLiteral("The screen cannot be read: the screenshot portal did not answer within 0.4 seconds."));
        // The wait must last at least the 400 ms limit but stay well below 3 s.
        QVERIFY2(waited >= 400 && waited < 3000, qPrintable(QString::number(waited)));
    }

    void aLateAnswersPictureIsRemovedUnread()
    {
        portal_->answer = FakePortal::Answer::Silence;
        // Take gives up after 200 ms; the Response is then sent late on the same request path.
        const platform::DesktopShot shot = platform::ScreenshotPortal::Take(std::chrono::milliseconds(200));
        QVERIFY(!shot.ok());
        const QString path = dir_.filePath(QStringLiteral("late.png"));
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));
        portal_->uri = QUrl::fromLocalFile(path).toString();
        portal_->answer = FakePortal::Answer::Picture;
        portal_->RespondToLast();
        // QTRY keeps the event loop running while it polls, so the late Response can be handled;
        // the file must disappear even though Take has already returned.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), 3000);
    }

    void noPortalIsReportedAtOnce()
    {
        // Only the service name is dropped; Take must fail within 3 s of its 5 s limit and send no
        // request.
        bus_.unregisterService(PortalService);
        QElapsedTimer clock;
        clock.start();
        const platform::DesktopShot shot = platform::ScreenshotPortal::Take(std::chrono::milliseconds(5000));
        QVERIFY(!shot.ok());
        QCOMPARE(shot.failure,
                 QStringLiteral("The screen cannot be read: no screenshot portal is running. On a Wayland desktop "
                                "HueHarvester needs Xwayland and the desktop's screenshot portal "
                                "(xdg-desktop-portal with a backend for this desktop)."));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(portal_->requests, 0);
    }

private:
    // A named connection distinct from QDBusConnection::sessionBus(), which gives the fake portal
    // a bus identity of its own.
    QDBusConnection bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
    std::unique_ptr<FakePortal> portal_;
    QTemporaryDir dir_;
};

QTEST_MAIN(ScreenshotPortalTest)
#include "ScreenshotPortalTest.moc"
