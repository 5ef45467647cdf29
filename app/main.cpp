// Fretlark: a guitarist's reference for scales, modes and chords.

#include "CommandLine.h"
#include "Startup.h"
#include "flMainForm.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // With arguments it makes a picture from the command line, without a window.
    if (argc > 1)
        return runCommandLine(argc, argv);
    if (!checkDisplayNamed())
        return EXIT_FAILURE;
    // Qt sees the program's name only.
    int argumentCount = 1;
    QApplication application = openApplication(argumentCount, argv);
    ApplicationInitialize();
    TApplicationForms forms;
    frmGuitar->show();
    return application.exec();
}
