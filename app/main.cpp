// Fretlark: a guitarist's reference for scales, modes and chords.

#include "Startup.h"
#include "flMainForm.h"

#include <QApplication>

#include <cstdlib>

int main(int, char *argv[])
{
    if (!checkDisplayNamed())
        return EXIT_FAILURE;
    // The program takes no arguments: Qt sees the program's name only.
    int argumentCount = 1;
    QApplication application = openApplication(argumentCount, argv);
    ApplicationInitialize();
    quitOnTerminationSignal();
    TApplicationForms forms;
    frmGuitar->show();
    return application.exec();
}
