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

void TfrmGuitar::tuneAltE(int offset)
{
    m_neck->transposeString(0, offset);
}

void TfrmGuitar::tuneAltA(int offset)
{
    m_neck->transposeString(1, offset);
}

void TfrmGuitar::tuneAltD(int offset)
{
    m_neck->transposeString(2, offset);
}

void TfrmGuitar::tuneAltG(int offset)
{
    m_neck->transposeString(3, offset);
}

void TfrmGuitar::tuneAltB(int offset)
{
    m_neck->transposeString(4, offset);
}

void TfrmGuitar::tuneAltE2(int offset)
{
    m_neck->transposeString(5, offset);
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
