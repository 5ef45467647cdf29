/*
 * Loads the CUPS library, soname version 2, on the first call and resolves every listed function
 * by name into the shared struct's pointers. A failed load or any unresolved name is written to
 * problem, never thrown.
 */
#include "CupsLibrary.h"

#include <QLibrary>

const CupsLibrary &CupsLibrary::get()
{
    static const CupsLibrary library = [] {
        CupsLibrary cups;
        QLibrary lib(QStringLiteral("cups"), 2);
        if (!lib.load()) {
            cups.problem = QStringLiteral("the CUPS library (libcups2) is not installed");
            return cups;
        }
        QStringList missing;
// Casts each symbol to its member's exact pointer type, and collects every name that comes back
// null.
#define FRETLARK_CUPS_RESOLVE(name)                                                                \
    cups.name = reinterpret_cast<decltype(cups.name)>(lib.resolve(#name));                         \
    if (!cups.name)                                                                                \
        missing << QStringLiteral(#name);
        FRETLARK_CUPS_FUNCTIONS(FRETLARK_CUPS_RESOLVE)
#undef FRETLARK_CUPS_RESOLVE
        if (!missing.isEmpty())
            cups.problem = QStringLiteral("the CUPS library lacks %1")
                               .arg(missing.join(QStringLiteral(", ")));
        return cups;
    }();
    return library;
}
