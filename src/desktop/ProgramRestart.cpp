/*
 * Starts a detached successor that carries this process's id in its environment. In the successor,
 * the predecessor's end is awaited through a pidfd, bounded by the limit and retried after signal
 * interruptions.
 */
#include "desktop/ProgramRestart.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <cerrno>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A descriptor that becomes readable when the process ends, even while it is
// a zombie nobody has reaped yet; -1 when there is no such process.
int OpenProcessHandle(pid_t pid)
{
    // Called through syscall directly; any failure, such as no process with that id, gives -1.
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

} // namespace

bool StartSuccessor(const std::string& executableFile)
{
    QProcess process;
    process.setProgram(QString::fromStdString(executableFile));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(PredecessorVariable), QString::number(QCoreApplication::applicationPid()));
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

bool AwaitPredecessor(std::chrono::milliseconds limit)
{
    const QByteArray value = qgetenv(PredecessorVariable);
    if (value.isNull())
        return true;
    qunsetenv(PredecessorVariable);
    bool isNumber = false;
    const qint64 pid = value.toLongLong(&isNumber);
    // A value that is not a positive number, or that names this very process, leaves nothing to
    // wait for.
    if (!isNumber || pid <= 0 || pid == QCoreApplication::applicationPid())
        return true;
    const int handle = OpenProcessHandle(static_cast<pid_t>(pid));
    if (handle < 0)
        return true; // gone already
    pollfd ended{handle, POLLIN, 0};
    int ready = 0;
    do {
        // An interrupted poll restarts with the full limit. POLLIN on a pidfd means the process
        // has ended, and a timeout returns 0, which gives false.
        ready = ::poll(&ended, 1, static_cast<int>(limit.count()));
    } while (ready < 0 && errno == EINTR);
    ::close(handle);
    return ready > 0;
}
