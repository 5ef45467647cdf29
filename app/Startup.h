#pragma once

// Start-up as the program does it, shared with the tests and benchmarks that
// build the same windows.

#include <memory>

class QApplication;
class TfrmGuitar;
class TAboutForm;
class TfrmRetune;

// With no display to show its windows on, Qt aborts with advice to reinstall the program. These
// two end it instead with one line on standard error saying why, and exit status 1. Given
// QT_QPA_PLATFORM, Qt is left to itself.

// False, once said, when the environment names no display for Qt to try.
bool checkDisplayNamed();

// The application object; a display that cannot be opened ends the program.
QApplication openApplication(int &argumentCount, char **argv);

// Sets up the application object: one widget style and font everywhere, the
// program's icon.
void ApplicationInitialize();

// SIGTERM (a session ending, `kill`) closes the program's windows as their close boxes do, open
// dialogs included: the message loop ends with status 0 and the windows go as at the end of
// main.
void quitOnTerminationSignal();

// The program's three windows, created in start-up order (the main window,
// the About box, the retune dialog) into their unit variables, and destroyed
// in reverse order with them.
class TApplicationForms
{
public:
    TApplicationForms();
    ~TApplicationForms();
    TApplicationForms(const TApplicationForms &) = delete;
    TApplicationForms &operator=(const TApplicationForms &) = delete;

private:
    std::unique_ptr<TfrmGuitar> m_guitar;
    std::unique_ptr<TAboutForm> m_about;
    std::unique_ptr<TfrmRetune> m_retune;
};
