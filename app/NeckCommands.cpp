// The main window's operations on the neck: the scale display and retuning.

#include "flMainForm.h"

#include "MessageBox.h"
#include "Music.h"
#include "Neck.h"
#include "flRetune.h"

void TfrmGuitar::noteDblClick(QObject *Sender)
{
    const int key = static_cast<TMusic *>(Sender)->Note();
    if (m_neck->isStandardTuning())
        scaleControl(key);
    else
        altScaleControl(key);
}

void TfrmGuitar::scaleControl(int key)
{
    if (!m_neck->scaleSelected()) {
        showInformation(this, Neck::noScaleSelectedText());
        return;
    }
    btnClearFretsClick(ui.btnClearFrets);
    m_neck->showScale(key);
    m_shownScale = ShownScale { ui.cmbScales->currentIndex(), key };
    updateSoundCommands();
    updateScaleLine();
}

void TfrmGuitar::altScaleControl(int key)
{
    if (!m_neck->scaleSelected()) {
        showInformation(this, Neck::noScaleSelectedText());
        return;
    }
    btnClearFretsClick(ui.btnClearFrets);
    m_neck->showScaleInAlternateTuning(key);
    m_shownScale = ShownScale { ui.cmbScales->currentIndex(), key };
    updateSoundCommands();
    updateScaleLine();
}

void TfrmGuitar::updateScaleLine()
{
    const QString line = m_neck->spelledScaleLine();
    // With labels off the status bar keeps what the print commands left there.
    if (line.isEmpty() && !m_statusShowsScaleLine)
        return;
    ui.StatusBar1->setPanelText(0, line);
    m_statusShowsScaleLine = !line.isEmpty();
}

void TfrmGuitar::Button1Click(QObject *)
{
    btnClearFretsClick(nullptr);
    // How the dialog closed does not matter: "Retune" has applied its entries itself.
    frmRetune->exec();
}

void TfrmGuitar::Button2Click(QObject *)
{
    btnClearFretsClick(nullptr);
    tuneStandard();
}

void TfrmGuitar::tuneStandard()
{
    m_neck->tuneStandard();
    tuningChanged();
}

void TfrmGuitar::tuneAltString(int string, int offset)
{
    m_neck->transposeString(string, offset);
}

void TfrmGuitar::setStringLetter(int string, const QString &letter)
{
    m_neck->setStringLetter(string, letter);
}

void TfrmGuitar::setTuningText(const QString &text)
{
    m_neck->setTuningText(text);
    // A retune ends with its tuning text.
    tuningChanged();
}
