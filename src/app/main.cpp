#include "desktop/ProgramRestart.h"
#include "mainwindow/main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // After a restart: the instance before this one is still writing its
    // settings. A shut-down that hangs must not keep this one from starting.
    AwaitPredecessor(std::chrono::seconds(15));
    TMainForm mainForm;
    mainForm.show();
    return app.exec();
}
