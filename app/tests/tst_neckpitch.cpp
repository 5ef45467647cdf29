// What the neck sounds agrees with what its markers carry: in every tuning preset, chosen from
// the Settings menu as the user does, each of the 138 positions sounds the pitch class its
// marker holds.

#include "FretlarkTesting.h"
#include "Music.h"
#include "Neck.h"
#include "SoundingPitch.h"

#include <QAction>
#include <QTest>

class TestNeckPitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPresetSoundsWhatItsMarkersCarry_data();
    void everyPresetSoundsWhatItsMarkersCarry();
};

void TestNeckPitch::everyPresetSoundsWhatItsMarkersCarry_data()
{
    QTest::addColumn<QString>("item");
    for (const TuningPreset &preset : tuningPresets) {
        const QString item = QString::fromStdString(tuningPresetText(preset));
        QTest::newRow(qPrintable(item)) << item;
    }
}

void TestNeckPitch::everyPresetSoundsWhatItsMarkersCarry()
{
    QFETCH(QString, item);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    bool chosen = false;
    for (QAction *command : window.controls().TuningPresets1->actions()) {
        if (command->text() == item) {
            command->trigger();
            chosen = true;
        }
    }
    QVERIFY(chosen);

    const NeckTuning tuning = window.neck().tuning();
    int positions = 0;
    for (int string = 0; string < guitarStringCount; ++string) {
        for (int fret = 0; fret <= highestFret; ++fret) {
            const int carried = window.neck().marker(string, fret)->Note();
            QVERIFY2(soundingPitchClass(tuning, string, fret) == carried,
                qPrintable(QStringLiteral("string %1 fret %2").arg(string).arg(fret)));
            ++positions;
        }
    }
    QCOMPARE(positions, 138);
}

QTEST_MAIN(TestNeckPitch)
#include "tst_neckpitch.moc"
