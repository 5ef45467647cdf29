#pragma once

// Started with arguments, the program makes one picture and ends, with no
// window on screen:
//   fretlark --export FILE (--scale NAME --key NOTE | --chord KEY TYPE)
//            [--tuning "D A D G B E"] [--capo N] [--left-handed]
//            [--labels names|degrees]
// It shows the choices in the main window, drawn offscreen, and writes the
// scale area or the chord area as File, Export... would. Any fault in the
// arguments, or a file that cannot be written, is one line on standard error
// and exit status 2, with nothing written. --help and --version print to
// standard output.

inline constexpr int commandLineFailure = 2;

// The exit status.
int runCommandLine(int argumentCount, char **argv);
