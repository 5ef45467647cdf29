// The neck built over the window's design without the window: its markers,
// the scale list, standard and alternate tunings and the scale display.

#include "MarkerTesting.h"
#include "Music.h"
#include "Neck.h"
#include "OnTheDesign.h"
#include "flScaleInf.h"

#include <QTest>

namespace {

// The fixture lays the design out with only the Neck on it; neck names the fixture's area so tests
// write neck.neck.
struct NeckOnItsOwn : OnTheDesign<Neck>
{
    std::unique_ptr<Neck> &neck = area;

    NeckOnItsOwn()
        : OnTheDesign(neckControlsOf)
    { }

    // Counts of markers per look.
    QMap<Look, int> looks() const
    {
        // A look that no marker has gets no entry, and value() then reads it as 0.
        QMap<Look, int> counts;
        for (const auto &string : neck->markers())
            for (const TMusic *marker : string)
                ++counts[lookOf(*marker)];
        return counts;
    }
};

} // namespace

class TestNeckAlone : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void makesEveryMarkerAndFillsTheScaleList();
    void showsAScaleThroughThePitchGroups();
    void showsAScaleFromEachMarkersPitchAfterARetune();
    void clearHidesEveryMarkerAndTheSteps();
    void reportsTheDoubleClickedMarker();
    void reportsEachSingleClickOnce();
};

void TestNeckAlone::makesEveryMarkerAndFillsTheScaleList()
{
    NeckOnItsOwn neck;
    // 138 markers: 6 strings by 23 positions, open to fret 22.
    QCOMPARE(neck.ui.PanelScale->findChildren<TMusic *>().size(), 138);
    QCOMPARE(neck.neck->marker(0, 8)->objectName(), QStringLiteral("noteC"));
    // Pitch 3 is C: the open low E is pitch 7 (see below), and eight frets up gives 15, which
    // wraps to 3.
    QCOMPARE(neck.neck->marker(0, 8)->Note(), 3);
    QCOMPARE(neck.ui.cmbScales->count(), scaleCount);
    QCOMPARE(neck.ui.cmbScales->itemText(0), QStringLiteral("Major (Ionian mode)"));
    QCOMPARE(neck.ui.cmbScales->itemText(14), QStringLiteral("Enigmatic scale"));
    // No scale is chosen until a test sets the index, so scaleSelected is false.
    QCOMPARE(neck.ui.cmbScales->currentIndex(), -1);
    QVERIFY(!neck.neck->scaleSelected());
}

void TestNeckAlone::showsAScaleThroughThePitchGroups()
{
    NeckOnItsOwn neck;
    neck.neck->tuneStandard();
    QVERIFY(neck.neck->isStandardTuning());
    neck.ui.cmbScales->setCurrentIndex(0);
    neck.neck->clear();
    // Key 3 is C in these pitch numbers, as the key field then shows.
    neck.neck->showScale(3);
    const QMap<Look, int> looks = neck.looks();
    // 12 navy markers are the C positions; the six other notes of C major light 12 each, 72 white;
    // the remaining 138 - 84 stay hidden.
    QCOMPARE(looks.value(Look::Navy), 12);
    QCOMPARE(looks.value(Look::White), 72);
    QCOMPARE(looks.value(Look::Hidden), 138 - 84);
    QCOMPARE(neck.ui.fldKey->text(), QStringLiteral("C"));
    QCOMPARE(neck.ui.Edit2->text(), QStringLiteral("tone tone semitone tone tone tone semitone"));
}

void TestNeckAlone::showsAScaleFromEachMarkersPitchAfterARetune()
{
    NeckOnItsOwn neck;
    // Dropping the low string two semitones takes its open pitch from 7 (E) to 5 (D).
    neck.neck->transposeString(0, -2); // drop D
    neck.neck->setStringLetter(0, QStringLiteral("D"));
    neck.neck->setTuningText(QStringLiteral("D A D G B E"));
    QVERIFY(!neck.neck->isStandardTuning());
    QCOMPARE(neck.ui.LabelE->text(), QStringLiteral("D"));

    neck.ui.cmbScales->setCurrentIndex(5); // pentatonic: D E F# A B
    // Key 5 is D, and the retune makes this the alternate-tuning path.
    neck.neck->showScaleInAlternateTuning(5);
    // Indexed by pitch: true at 0, 2, 5, 7 and 9, the pitches of A, B, D, E and F#.
    const std::array<bool, 12> inScale
        = { true, false, true, false, false, true, false, true, false, true, false, false };
    for (const auto &string : neck.neck->markers()) {
        for (const TMusic *marker : string) {
            // The key note D (5) should be navy, the other scale pitches white and every other
            // pitch hidden.
            const Look expected = !inScale[std::size_t(marker->Note())] ? Look::Hidden
                : marker->Note() == 5                                   ? Look::Navy
                                                                        : Look::White;
            QVERIFY2(lookOf(*marker) == expected, qPrintable(marker->objectName()));
        }
    }
    // The open low string now holds D and lights as the key note.
    QCOMPARE(neck.neck->marker(0, 0)->Note(), 5);
    QCOMPARE(lookOf(*neck.neck->marker(0, 0)), Look::Navy);

    // tuneStandard undoes the retune: the open pitch is back to 7, and the string letter and
    // tuning field are reset.
    neck.neck->tuneStandard();
    QCOMPARE(neck.neck->marker(0, 0)->Note(), 7);
    QCOMPARE(neck.ui.LabelE->text(), QStringLiteral("E"));
    QCOMPARE(neck.ui.fldTuning->text(), QStringLiteral("standard"));
}

void TestNeckAlone::clearHidesEveryMarkerAndTheSteps()
{
    NeckOnItsOwn neck;
    neck.ui.cmbScales->setCurrentIndex(2);
    neck.neck->showScale(7);
    QVERIFY(neck.looks().value(Look::Hidden) < 138);
    neck.neck->clear();
    // clear hides all 138 markers and empties the steps field.
    QCOMPARE(neck.looks().value(Look::Hidden), 138);
    QVERIFY(neck.ui.Edit2->text().isEmpty());
    // The key field is the window's to clear.
    QCOMPARE(neck.ui.fldKey->text(), QStringLiteral("E"));
}

void TestNeckAlone::reportsTheDoubleClickedMarker()
{
    NeckOnItsOwn neck;
    // The window is shown and exposed so the simulated mouse events reach real widgets.
    neck.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&neck.window));
    TMusic *clicked = nullptr;
    connect(neck.neck.get(), &Neck::doubleClicked, this, [&](TMusic *marker) { clicked = marker; });
    TMusic *target = neck.neck->marker(3, 5);
    // The click lands at the marker's centre, in the marker's own coordinates.
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
    QCOMPARE(clicked, target);
}

void TestNeckAlone::reportsEachSingleClickOnce()
{
    NeckOnItsOwn neck;
    neck.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&neck.window));
    QList<TMusic *> clicked;
    connect(neck.neck.get(), &Neck::clicked, this, [&](TMusic *marker) { clicked << marker; });
    // Each click is reported once: the list must grow by exactly one marker per left click.
    TMusic *target = neck.neck->marker(1, 12);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    QCOMPARE(clicked, QList<TMusic *>({ target }));
    // The right button is no click on a position; other markers report themselves.
    QTest::mouseClick(target, Qt::RightButton, {}, target->rect().center());
    TMusic *other = neck.neck->marker(4, 0);
    QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
    // The right click added nothing: only target and other appear, in click order.
    QCOMPARE(clicked, QList<TMusic *>({ target, other }));
}

QTEST_MAIN(TestNeckAlone)
#include "tst_neckalone.moc"
