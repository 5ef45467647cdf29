/*
 * Reaches CUPS through function pointers filled at run time, so the program starts even where the
 * library is absent. The name list drives both this struct and the loader, so a pointer member and
 * its resolution by name are always made from the same line. Each pointer's type comes from the
 * declaration in the CUPS headers, so calls through it are checked against the real signature at
 * compile time. Callers take the one shared instance from get and check problem first, since
 * pointers that did not resolve stay null.
 */
#pragma once

// The CUPS client library, loaded on the first print rather than at start-up.
// Its functions keep their own names and types, taken from its headers.

#include <cups/cups.h>

#include <QString>

// The functions the program calls, one line each.
#define FRETLARK_CUPS_FUNCTIONS(F)                                                                 \
    F(cupsServer)                                                                                  \
    F(ippPort)                                                                                     \
    F(cupsEncryption)                                                                              \
    F(cupsUser)                                                                                    \
    F(cupsGetDefault2)                                                                             \
    F(cupsLastError)                                                                               \
    F(cupsLastErrorString)                                                                         \
    F(httpConnect2)                                                                                \
    F(httpSetTimeout)                                                                              \
    F(httpClose)                                                                                   \
    F(httpAssembleURIf)                                                                            \
    F(ippNewRequest)                                                                               \
    F(ippAddString)                                                                                \
    F(ippAddStrings)                                                                               \
    F(ippAddInteger)                                                                               \
    F(ippDelete)                                                                                   \
    F(ippFindAttribute)                                                                            \
    F(ippFindNextAttribute)                                                                        \
    F(ippGetCount)                                                                                 \
    F(ippGetString)                                                                                \
    F(ippGetInteger)                                                                               \
    F(ippGetBoolean)                                                                               \
    F(ippGetCollection)                                                                            \
    F(cupsDoRequest)                                                                               \
    F(cupsAddOption)                                                                               \
    F(cupsFreeOptions)                                                                             \
    F(cupsCreateJob)                                                                               \
    F(cupsStartDocument)                                                                           \
    F(cupsWriteRequestData)                                                                        \
    F(cupsFinishDocument)                                                                          \
    F(cupsCancelJob2)

// A plain aggregate: get hands out a const reference to one instance, which nothing changes after
// loading.
struct CupsLibrary
{
// decltype of the address of the global function gives exactly its pointer type, and nullptr marks
// a name not yet or never resolved.
#define FRETLARK_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    // Adding a function takes one line in the list above; it must be declared in cups/cups.h, or
    // this decltype fails to compile.
    FRETLARK_CUPS_FUNCTIONS(FRETLARK_CUPS_POINTER)
#undef FRETLARK_CUPS_POINTER

    // Empty when every function was found; else what is missing, for the user.
    QString problem;

    // Loaded once, from any thread, and kept until the program ends.
    static const CupsLibrary &get();
};
