/*
 * Loads the module that links Qt SVG, fretlark_svg, the first time an SVG drawing is asked for,
 * and finds its maker function. makeSvgDrawing gets the maker from loadMaker and wraps the drawing
 * it makes in a unique_ptr owned by the caller. Both the maker and a loading failure are kept in
 * statics, so a failed load is never tried again.
 */
#include "SvgLibrary.h"

#include "SvgModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace {

QStringList moduleFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    // Tried in this order: the install folder relative to the program's own folder, then the build
    // folder.
    return { program.absoluteFilePath(QStringLiteral("../" FRETLARK_INSTALLED_MODULE_DIR)),
        QStringLiteral(FRETLARK_BUILT_MODULE_DIR) };
}

// Loaded once, and kept until the program ends.
SvgDrawingMaker *loadMaker(QString &reason)
{
    static SvgDrawingMaker *maker = nullptr;
    static QString failure;
    // After a first failure, each later call returns none with the same reason.
    if (maker || !failure.isEmpty()) {
        reason = failure;
        return maker;
    }
    QStringList tried;
    for (const QString &folder : moduleFolders()) {
        QLibrary module(QDir(folder).absoluteFilePath(QStringLiteral("fretlark_svg")));
        if (module.load()) {
            // The QLibrary object going out of scope does not unload the module, so the resolved
            // function stays callable.
            maker = reinterpret_cast<SvgDrawingMaker *>(module.resolve(svgDrawingMakerName));
            if (maker)
                return maker;
        }
        tried << module.errorString();
    }
    failure
        = QStringLiteral("Qt SVG could not be loaded (%1)").arg(tried.join(QStringLiteral("; ")));
    reason = failure;
    return nullptr;
}

} // namespace

std::unique_ptr<QPaintDevice> makeSvgDrawing(
    QIODevice *output, QSize size, const QString &title, QString &reason)
{
    SvgDrawingMaker *maker = loadMaker(reason);
    if (!maker)
        return nullptr;
    return std::unique_ptr<QPaintDevice>(maker(output, size, title));
}
