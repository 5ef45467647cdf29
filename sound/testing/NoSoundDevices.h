#pragma once

// For tests that must not be heard, whatever the machine has: sound goes to a sound server
// socket in `folder` that nobody serves, and ALSA is given a set-up with no device at all.

#include <QString>

class QTemporaryDir;

// Points this process (and what it starts) there; the socket's path, empty if `folder` cannot
// be written to.
QString pointSoundNowhere(const QTemporaryDir &folder);
