/*
 * Tests the scale catalogue and the global scaleMask it shares. buildScaleMask writes twelve 0/1
 * entries, one for each pitch class above the key, and placeScaleInKey reads that mask and shifts
 * it to a key, so a build has to come before a place. scalePitchClasses gives the same placed
 * result without touching scaleMask, and scaleSteps gives the interval words. Because the mask
 * keeps whatever the last build left, each test builds the mask it relies on first.
 */
#include "flScaleInf.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

using Mask = std::array<int, pitchClassCount>;

// Sets the listed pitch classes to 1 and leaves the rest at 0. A repeated index just sets the same
// entry again.
Mask maskOf(std::initializer_list<int> ones)
{
    Mask mask {};
    for (const int i : ones)
        mask[i] = 1;
    return mask;
}

// The mask becomes one digit per pitch class, so a failed comparison prints readable text.
QString maskText(const Mask &mask)
{
    QString text;
    for (const int bit : mask)
        text += QString::number(bit);
    return text;
}

// Semitones of one word of a step text, 0 for a word that is no interval.
int semitonesOf(const QString &word)
{
    // Both spellings occur, for example "semitn" in Hungarian Minor. Any other word gives 0, which
    // the walk rejects because every step must move up.
    if (word == QLatin1String("semitone") || word == QLatin1String("semitn"))
        return 1;
    if (word == QLatin1String("tone"))
        return 2;
    if (word == QLatin1String("tone+semitone") || word == QLatin1String("tone+semitn"))
        return 3;
    return 0;
}

} // namespace

class TestFlScaleInf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Before any test function: nothing has built a mask yet.
    void initTestCase();
    void maskIsClearBeforeFirstBuild();
    void stepsWalkOntoTheDegrees_data();
    void stepsWalkOntoTheDegrees();
    void stepTexts_data();
    void stepTexts();
    void laterBuildReplacesEarlier();
    void keyZeroPlacesTheMaskAsItIs_data();
    void keyZeroPlacesTheMaskAsItIs();
    void placesScaleInKey_data();
    void placesScaleInKey();
    void indexOutsideListChangesNothing_data();
    void indexOutsideListChangesNothing();
    void pitchClassesOfAScaleLeaveTheMaskAlone_data();
    void pitchClassesOfAScaleLeaveTheMaskAlone();

private:
    // Holds a copy of scaleMask taken before any test slot has built one.
    Mask m_maskAtStart {};
};

void TestFlScaleInf::initTestCase()
{
    // QtTest runs initTestCase before every other slot, so this copy shows the mask as the program
    // starts.
    m_maskAtStart = scaleMask;
}

void TestFlScaleInf::maskIsClearBeforeFirstBuild()
{
    QCOMPARE(maskText(m_maskAtStart), maskText(Mask {}));
}

static void addRowPerScale()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < scaleCount; ++i)
        QTest::newRow(scaleNames[i].data()) << i;
}

void TestFlScaleInf::stepsWalkOntoTheDegrees_data()
{
    addRowPerScale();
}

void TestFlScaleInf::stepsWalkOntoTheDegrees()
{
    QFETCH(int, index);
    buildScaleMask(index);
    const QStringList words = QString::fromStdString(scaleSteps(index)).split(QLatin1Char(' '));
    // There is one step word per degree, so the number of words must equal the number of ones in
    // the mask.
    QCOMPARE(words.size(), int(std::count(scaleMask.begin(), scaleMask.end(), 1)));

    // Walk up from the key: every word but the last lands on a degree, the last on the octave.
    Mask walked {};
    walked[0] = 1;
    // For Major the walk marks 0, 2, 4, 5, 7, 9 and 11, and the last semitone brings position to
    // 12.
    int position = 0;
    for (const QString &word : words) {
        const int step = semitonesOf(word);
        QVERIFY2(step > 0, qPrintable(QStringLiteral("not an interval: \"%1\"").arg(word)));
        // Checked before walked[position] is written, so steps that overshoot fail instead of
        // indexing past the array.
        QVERIFY2(position < pitchClassCount, "steps go past the octave");
        walked[position] = 1;
        position += step;
    }
    QCOMPARE(position, pitchClassCount);
    QCOMPARE(maskText(walked), maskText(scaleMask));
}

void TestFlScaleInf::stepTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("steps");

    QTest::newRow("Major") << 0 << "tone tone semitone tone tone tone semitone";
    QTest::newRow("Blues") << 2 << "tone+semitone tone semitone semitone tone+semitone tone";
    QTest::newRow("Hungarian Minor")
        << 7 << "tone semitn tone+semitn semitn semitn tone+semitn semitn";
    QTest::newRow("Enigmatic") << 14 << "semitone tone+semitone tone tone tone semitone semitone";
}

void TestFlScaleInf::stepTexts()
{
    QFETCH(int, index);
    QFETCH(QString, steps);
    QCOMPARE(QString::fromStdString(scaleSteps(index)), steps);
}

void TestFlScaleInf::laterBuildReplacesEarlier()
{
    // Building Pentatonic after the Diminished scale must give Pentatonic alone, which shows that
    // a build replaces the mask rather than merging into it.
    buildScaleMask(13); // Diminished scale
    buildScaleMask(5);  // Pentatonic
    QCOMPARE(maskText(scaleMask), maskText(maskOf({ 0, 2, 4, 7, 9 })));
}

void TestFlScaleInf::keyZeroPlacesTheMaskAsItIs_data()
{
    addRowPerScale();
}

void TestFlScaleInf::keyZeroPlacesTheMaskAsItIs()
{
    QFETCH(int, index);
    buildScaleMask(index);
    // Key 0 leaves the mask where it is.
    QCOMPARE(maskText(placeScaleInKey(0)), maskText(scaleMask));
}

void TestFlScaleInf::placesScaleInKey_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("placed");

    // C is key 3 counting from A as 0. Major {0,2,4,5,7,9,11} moved up by 3 gives
    // {3,5,7,8,10,0,2}, with 11 + 3 wrapping to 2.
    QTest::newRow("C major") << 0 << 3 << maskText(maskOf({ 0, 2, 3, 5, 7, 8, 10 }));
    QTest::newRow("E pentatonic minor") << 6 << 7 << maskText(maskOf({ 0, 2, 5, 7, 10 }));
    QTest::newRow("A harmonic minor") << 3 << 0 << maskText(maskOf({ 0, 2, 3, 5, 7, 8, 11 }));
    // G# is key 11, so 0 becomes 11 and 2 becomes 13 % 12 = 1, and so on.
    QTest::newRow("G# major wraps") << 0 << 11 << maskText(maskOf({ 11, 1, 3, 4, 6, 8, 10 }));
}

void TestFlScaleInf::placesScaleInKey()
{
    QFETCH(int, index);
    QFETCH(int, key);
    QFETCH(QString, placed);
    buildScaleMask(index);
    QCOMPARE(maskText(placeScaleInKey(key)), placed);
}

void TestFlScaleInf::indexOutsideListChangesNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("15") << 15;
    QTest::newRow("-1") << -1;
}

void TestFlScaleInf::indexOutsideListChangesNothing()
{
    QFETCH(int, index);
    // Blues is built first, so "unchanged" is measured against a mask that is not empty.
    buildScaleMask(2); // Blues Scale
    const Mask before = scaleMask;
    buildScaleMask(index);
    QCOMPARE(maskText(scaleMask), maskText(before));
    QVERIFY(scaleSteps(index).empty());
}

void TestFlScaleInf::pitchClassesOfAScaleLeaveTheMaskAlone_data()
{
    // The same rows are reused, so the stored-free result must match build-then-place.
    placesScaleInKey_data();
}

// The same placed scale as the display's build-then-place, with nothing stored.
void TestFlScaleInf::pitchClassesOfAScaleLeaveTheMaskAlone()
{
    QFETCH(int, index);
    QFETCH(int, key);
    QFETCH(QString, placed);
    // A scale that is in none of the rows is built first, so the checks show both that the result
    // does not come from scaleMask and that scaleMask is left untouched.
    buildScaleMask(13); // Diminished scale
    const Mask before = scaleMask;
    QCOMPARE(maskText(scalePitchClasses(index, key)), placed);
    QCOMPARE(maskText(scaleMask), maskText(before));
    // Index 15 lies outside the list and gives an all-zero mask.
    QCOMPARE(maskText(scalePitchClasses(15, key)), maskText(Mask {}));
}

QTEST_APPLESS_MAIN(TestFlScaleInf)
#include "tst_flscaleinf.moc"
