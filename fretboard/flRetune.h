#pragma once

#include "NeckGrid.h"
#include "ui_flRetune.h"

#include <QString>
#include <array>

#include <QDialog>

class TuningTarget;

// The retune dialog: one entry per string, created once and reused, so the
// entries stay as the user left them.
class TfrmRetune : public QDialog
{
    Q_OBJECT

public:
    // Retune applies the entries to the target's neck.
    explicit TfrmRetune(TuningTarget &target, QWidget *parent = nullptr);

    void btnRetuneClick(QObject *Sender);
    void btnCancelClick(QObject *Sender);

    // What "Retune" does with the given entries, low E string first: they
    // become the dialog's entries, the neck is tuned to them and the tuning
    // field repeats them. Entries are sharp names; the dialog stays as it is.
    using Entries = std::array<QString, neckStringCount>;
    void applyTuning(const Entries &entries);
    Entries entries() const;

    Ui::TfrmRetune ui;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TuningTarget &m_target;
};

extern TfrmRetune *frmRetune;
