// Pictures of the window's areas: File, Export... into a PNG, SVG or PDF file,
// and the Edit menu's copies to the clipboard.

#include "flMainForm.h"
#include "flPrint.h"

#include "AreaTexts.h"
#include "ChordDiagrams.h"
#include "MessageBox.h"
#include "Spelling.h"
#include "ui_flExport.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>

namespace {

QString filterOf(PictureType type)
{
    // Export1Click maps a filter back to its type by its index among these texts, so each type
    // needs a distinct text.
    switch (type) {
    case PictureType::Png:
        return QStringLiteral("PNG image (*.png)");
    case PictureType::Svg:
        return QStringLiteral("SVG drawing (*.svg)");
    case PictureType::Pdf:
        return QStringLiteral("PDF document (*.pdf)");
    }
    return {};
}

// The first time in a run, the user's pictures folder.
QString firstExportFolder()
{
    // writableLocation returns an empty string when the location cannot be found; the home folder
    // is used then.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

} // namespace

QRect TfrmGuitar::areaRect(Area area) const
{
    switch (area) {
    case Area::Scale:
        return sourceRect(PrintRegion::Scale).toQRect();
    case Area::Chords:
        return sourceRect(PrintRegion::Chords).toQRect();
    case Area::Window:
        break;
    }
    // The whole window's picture is the client widget's full rectangle.
    return ui.client->rect();
}

QString TfrmGuitar::areaTitle(Area area) const
{
    switch (area) {
    case Area::Scale:
        // Before anything has been shown, the generic name is used, and it also becomes the
        // default file name.
        return m_shownScale ? scaleTitle(m_shownScale->scale, m_shownScale->key)
                            : QStringLiteral("Scale Area");
    case Area::Chords:
        return m_shownChord ? chordsTitle(m_shownChord->key, m_shownChord->type)
                            : QStringLiteral("Chord Area");
    case Area::Window:
        break;
    }
    return QStringLiteral("Fretlark");
}

QString TfrmGuitar::exportArea(Area area, const QString &fileName, PictureType type)
{
    // Returns an empty string on success, otherwise the failure text for the caller to show.
    return writeAreaPicture(fileName, type, ui.client, areaRect(area), areaTitle(area));
}

void TfrmGuitar::Export1Click(QObject *)
{
    QDialog what(this);
    Ui::TfrmExport choice;
    choice.setupUi(&what);
    if (what.exec() != QDialog::Accepted)
        return;
    // Scale is taken when neither of the other radio buttons is checked.
    const Area area = choice.rbChordArea->isChecked() ? Area::Chords
        : choice.rbWholeWindow->isChecked()           ? Area::Window
                                                      : Area::Scale;

    QStringList filters;
    for (PictureType type : pictureTypes)
        filters << filterOf(type);
    const QString folder = m_exportFolder.isEmpty() ? firstExportFolder() : m_exportFolder;
    QFileDialog save(this, QStringLiteral("Export"), folder);
    save.setObjectName(QStringLiteral("ExportFileDialog"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setFileMode(QFileDialog::AnyFile);
    save.setNameFilters(filters);
    // PNG is the starting suffix. The handler below swaps it when another filter is picked, so a
    // name typed without a suffix gets the picked type's suffix.
    save.setDefaultSuffix(suffixOf(PictureType::Png));
    save.selectFile(
        QDir(folder).filePath(pictureFileName(areaTitle(area), suffixOf(PictureType::Png))));
    connect(&save, &QFileDialog::filterSelected, &save, [&save, filters](const QString &filter) {
        // filters was built in pictureTypes' order, so a filter's index is its type's index.
        const auto at = filters.indexOf(filter);
        if (at >= 0)
            save.setDefaultSuffix(suffixOf(pictureTypes[std::size_t(at)]));
    });
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return;

    const QString fileName = save.selectedFiles().constFirst();
    // Remembered so that the next Export in this run opens where this one saved.
    m_exportFolder = QFileInfo(fileName).absolutePath();
    // A name with another suffix is written as the type chosen in the dialog.
    const auto chosen = filters.indexOf(save.selectedNameFilter());
    // The file's own suffix wins: "a.svg" saved with the PDF filter is written as SVG. A name with
    // an unknown suffix takes the chosen filter's type, or PNG when that filter is not in the
    // list.
    const PictureType type = pictureTypeOf(fileName).value_or(
        chosen >= 0 ? pictureTypes[std::size_t(chosen)] : PictureType::Png);
    const QString failure = exportArea(area, fileName, type);
    if (!failure.isEmpty())
        showInformation(this, failure);
}

void TfrmGuitar::CopyAreaClick(QObject *Sender)
{
    const bool chords = Sender == ui.CopyChords1;
    // Only the two copy commands are handled; any other sender does nothing.
    if (!chords && Sender != ui.CopyScale1)
        return;
    // The clipboard takes ownership of the data once setMimeData is called.
    auto *copy = new QMimeData;
    copy->setImageData(areaImage(ui.client, areaRect(chords ? Area::Chords : Area::Scale)));
    // Text goes with the image only once something has been shown; otherwise the clipboard gets
    // the picture alone.
    if (chords && m_shownChord) {
        QStringList positions;
        for (int position = 0; position < chordPositionCount; ++position)
            positions << m_chords->positionFrets(position);
        copy->setText(chordLine(m_shownChord->key, m_shownChord->type, capo(), positions));
    } else if (!chords && m_shownScale) {
        // Spelled for the key as the note labels spell it: "F Major (Ionian mode): F G A B♭ C D E".
        copy->setText(
            QString::fromStdString(spelledScaleLine(m_shownScale->scale, m_shownScale->key)));
    }
    QGuiApplication::clipboard()->setMimeData(copy);
}
