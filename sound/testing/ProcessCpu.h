#pragma once

// What a process has cost: for the tests and the benchmark that check sound at rest.

#include <QtGlobal>

// CPU seconds process `pid` has used so far, user and system, from /proc; -1 if unreadable.
double cpuSeconds(qint64 pid);
