#include "flRetune.h"

#include "NeckGrid.h"
#include "TuningTarget.h"

#include "ItemHeight.h"
#include "MessageBox.h"
#include "ScreenPlacement.h"
#include "TextConversion.h"
#include "WindowFonts.h"
#include "flUtils.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

TfrmRetune *frmRetune = nullptr;

namespace {

struct StringEntry
{
    QComboBox *Ui::TfrmRetune::*entry;
    const char *stringName; // as the dialog captions it
    void (TuningTarget::*transpose)(int offset);
};

// Low E string first, as the neck counts them.
const auto stringEntries = std::to_array<StringEntry>({
    { &Ui::TfrmRetune::ComboBox6, "Low E", &TuningTarget::tuneAltE },
    { &Ui::TfrmRetune::ComboBox5, "A", &TuningTarget::tuneAltA },
    { &Ui::TfrmRetune::ComboBox4, "D", &TuningTarget::tuneAltD },
    { &Ui::TfrmRetune::ComboBox3, "G", &TuningTarget::tuneAltG },
    { &Ui::TfrmRetune::comboBox2, "B", &TuningTarget::tuneAltB },
    { &Ui::TfrmRetune::ComboBox1, "High E", &TuningTarget::tuneAltE2 },
});
static_assert(stringEntries.size() == neckStringCount);

QString acceptedNames()
{
    QStringList names;
    for (std::string_view name : sharpNames)
        names << qstr(name);
    return names.join(QStringLiteral(", "));
}

} // namespace

TfrmRetune::TfrmRetune(TuningTarget &target, QWidget *parent)
    : QDialog(parent)
    , m_target(target)
{
    ui.setupUi(this);
    applyFonts(this, retuneFonts);
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A dialog border: the window keeps its designed size.
    setFixedSize(size());
    for (int s = 0; s < neckStringCount; ++s) {
        QComboBox *combo = ui.*stringEntries[s].entry;
        for (std::string_view name : sharpNames)
            combo->addItem(qstr(name));
        // Each entry starts at its string's standard note.
        combo->setCurrentIndex(neckStrings[s].openPitch);
        // The entry keeps what was typed: the stock completer would turn "e" into
        // "E" on leaving the field, and Enter would add typed texts to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
        setItemHeight(combo, listItemHeight);
    }
    connect(ui.btnRetune, &QPushButton::clicked, this, [this] { btnRetuneClick(ui.btnRetune); });
    connect(ui.btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(ui.btnCancel); });
}

void TfrmRetune::showEvent(QShowEvent *event)
{
    centerOnScreen(this);
    QDialog::showEvent(event);
}

void TfrmRetune::keyPressEvent(QKeyEvent *event)
{
    // No button of this dialog is the cancel button, so Escape closes nothing,
    // just as Enter presses nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmRetune::btnRetuneClick(QObject *)
{
    // An entry that is no note name would silently tune its string to A under
    // a tuning field repeating the typo; refuse it and let the user correct it.
    // Checked top row first, as the user reads the dialog.
    for (auto string = stringEntries.rbegin(); string != stringEntries.rend(); ++string) {
        QComboBox *combo = ui.*string->entry;
        const QString text = combo->currentText();
        if (!isSharpName(text.toStdString())) {
            showInformation(this,
                QStringLiteral("The %1 string's entry \"%2\" is not a note name.\n"
                               "Please enter one of: %3.")
                    .arg(QLatin1String(string->stringName), text, acceptedNames()));
            combo->setFocus(Qt::OtherFocusReason);
            combo->lineEdit()->selectAll();
            return;
        }
    }

    applyTuning(entries());
    close();
}

TfrmRetune::Entries TfrmRetune::entries() const
{
    Entries entries;
    for (int s = 0; s < neckStringCount; ++s)
        entries[s] = (ui.*stringEntries[s].entry)->currentText();
    return entries;
}

void TfrmRetune::applyTuning(const Entries &entries)
{
    for (int s = 0; s < neckStringCount; ++s) {
        QComboBox *combo = ui.*stringEntries[s].entry;
        // The list's choice follows a note name, so the opened list marks it.
        if (const int item = combo->findText(entries[s]); item >= 0)
            combo->setCurrentIndex(item);
        else
            combo->setEditText(entries[s]);
    }

    std::array<int, neckStringCount> chosen {};
    for (int s = 0; s < neckStringCount; ++s)
        chosen[s] = noteToPitch(entries[s].toStdString());

    m_target.tuneStandard();
    for (int s = 0; s < neckStringCount; ++s) {
        (m_target.*stringEntries[s].transpose)(chosen[s] - neckStrings[s].openPitch);
        m_target.setStringLetter(s, QString::fromStdString(pitchToNote(chosen[s])));
    }
    m_target.setTuningText(QStringList(entries.begin(), entries.end()).join(QLatin1Char(' ')));
}

void TfrmRetune::btnCancelClick(QObject *)
{
    close();
}
