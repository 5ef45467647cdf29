// The capo through the real window: Settings → Capo, the neck with positions out of reach
// behind it, the scale shown from the capo up, the chord diagrams showing the shapes to play,
// what screen readers read, and the left-handed view.

#include "ChordFocus.h"
#include "FretlarkTesting.h"
#include "Music.h"
#include "NeckFocus.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <cmath>

namespace {

QAction *capoItem(TfrmGuitar &window, int fret)
{
    return window.findChild<QAction *>(
        fret == 0 ? QStringLiteral("CapoNone") : QStringLiteral("CapoFret%1").arg(fret));
}

// Chooses the capo in the Settings menu, as the user does.
void chooseCapo(TfrmGuitar &window, int fret)
{
    QAction *item = capoItem(window, fret);
    QVERIFY(item);
    item->trigger();
    QVERIFY(item->isChecked());
    QCOMPARE(window.capo(), fret);
}

void showScale(TfrmGuitar &window, const QString &scale, int string, int fret)
{
    choose(window.controls().cmbScales, scale);
    doubleClick(window.neck().marker(string, fret));
}

void showChords(TfrmGuitar &window, const QString &key, const QString &type)
{
    choose(window.controls().cmbChordKey, key);
    choose(window.controls().cmbChordType, type);
    QTest::mouseClick(window.controls().btnShowChord, Qt::LeftButton);
}

QImage grab(QWidget *widget, const QRect &region = QRect(QPoint(0, 0), QSize(-1, -1)))
{
    return widget->grab(region).toImage().convertToFormat(QImage::Format_RGB32);
}

// The three diagram panels side by side, as the user sees them.
QImage diagramsPicture(TfrmGuitar &window)
{
    const auto &ui = window.controls();
    const QRect panels = ui.Panel2->geometry().united(ui.Panel3->geometry());
    return grab(ui.Panel1, panels);
}

void setLeftHanded(TfrmGuitar &window, bool on)
{
    if (window.controls().LeftHanded1->isChecked() != on)
        window.controls().LeftHanded1->trigger();
}

} // namespace

class TestCapo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theCapoMenuStartsOnNone();
    void theCapoLastsThroughRetunesPresetsAndClears();
    void aScaleIsShownFromTheCapoUp_data();
    void aScaleIsShownFromTheCapoUp();
    void movingTheCapoShowsTheScaleAgain();
    void clicksAndKeysBehindTheCapoDoNothing();
    void positionsBehindTheCapoAreDescribedSo();
    void theDiagramsShowTheShapesOfTheKeyBelow_data();
    void theDiagramsShowTheShapesOfTheKeyBelow();
    void theChordNameFieldSpansTheDiagramsWhileACapoIsOn();
    void movingTheCapoRedrawsTheChord();
    void theDiagramSentenceBeginsWithTheCapo();
    void theCapoIsDrawnAcrossTheStrings();
    void theLeftHandedViewMirrorsTheCapo();
    void noneGivesBackTheWindowAsBefore();
};

void TestCapo::theCapoMenuStartsOnNone()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QMenu *capo = window.controls().Capo1;
    QCOMPARE(capo->title(), QStringLiteral("&Capo"));
    QVERIFY(window.controls().Settings1->actions().contains(capo->menuAction()));
    QStringList texts;
    for (QAction *item : capo->actions()) {
        texts << item->text();
        QVERIFY(item->isCheckable());
        QCOMPARE(item->isChecked(), item == capo->actions().first());
    }
    QCOMPARE(texts,
        QStringList({ "&None", "Fret &1", "Fret &2", "Fret &3", "Fret &4", "Fret &5", "Fret &6",
            "Fret &7", "Fret &8" }));
    QCOMPARE(window.capo(), 0);
    QCOMPARE(window.neck().capo(), 0);
    QCOMPARE(window.chordDiagrams().capo(), 0);
    // Nothing of it exists until a capo is put on.
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("neckCapo")));

    // The items are exclusive; the setter refuses what the menu does not offer.
    chooseCapo(window, 3);
    QVERIFY(!capoItem(window, 0)->isChecked());
    QVERIFY(!window.setCapo(9));
    QVERIFY(!window.setCapo(-1));
    QCOMPARE(window.capo(), 3);
    QVERIFY(window.setCapo(5));
    QVERIFY(capoItem(window, 5)->isChecked());
    QVERIFY(!capoItem(window, 3)->isChecked());
}

void TestCapo::theCapoLastsThroughRetunesPresetsAndClears()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    chooseCapo(window, 2);

    QTest::mouseClick(ui.Button2, Qt::LeftButton); // Reset Standard
    QCOMPARE(window.capo(), 2);
    ui.TuningPresets1->actions()[1]->trigger(); // Drop D
    QCOMPARE(ui.fldTuning->text(), QStringLiteral("D A D G B E"));
    QCOMPARE(window.capo(), 2);
    frmRetune->applyTuning({ "D", "A", "D", "G", "B", "D" });
    QCOMPARE(window.capo(), 2);
    QTest::mouseClick(ui.btnClearFrets, Qt::LeftButton);
    QTest::mouseClick(ui.btnClearChords, Qt::LeftButton);
    QCOMPARE(window.capo(), 2);
    QVERIFY(capoItem(window, 2)->isChecked());
    // The letters and the tuning field still name the open strings.
    QCOMPARE(ui.LabelE->text(), QStringLiteral("D"));
    QCOMPARE(ui.fldTuning->text(), QStringLiteral("D A D G B D"));
}

void TestCapo::aScaleIsShownFromTheCapoUp_data()
{
    QTest::addColumn<int>("capo");
    QTest::addColumn<int>("preset"); // 0 standard, else the index of a tuning preset
    QTest::newRow("capo 2, C major") << 2 << 0;
    QTest::newRow("capo 8, C major") << 8 << 0;
    QTest::newRow("capo 3, Open G") << 3 << 5;
}

// The lit positions are those without a capo from the capo's fret up; none behind it.
void TestCapo::aScaleIsShownFromTheCapoUp()
{
    QFETCH(int, capo);
    QFETCH(int, preset);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    if (preset)
        window.controls().TuningPresets1->actions()[preset]->trigger();
    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 8);
    const QStringList without = neckLooks(window);
    const QString key = window.controls().fldKey->text();
    QTest::mouseClick(window.controls().btnClearFrets, Qt::LeftButton);

    chooseCapo(window, capo);
    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 8);
    QCOMPARE(window.controls().fldKey->text(), key);
    const QStringList with = neckLooks(window);
    int lit = 0;
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret < 23; ++fret) {
            const int at = string * 23 + fret;
            if (fret < capo)
                QCOMPARE(lookOf(*window.neck().marker(string, fret)), Look::Hidden);
            else
                QCOMPARE(with[at], without[at]);
            lit += !with[at].endsWith(QLatin1String(" hidden"));
        }
    }
    QVERIFY(lit > 0);
}

void TestCapo::movingTheCapoShowsTheScaleAgain()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 8);
    const QStringList without = neckLooks(window);
    const QString steps = window.controls().Edit2->text();

    chooseCapo(window, 5);
    for (int string = 0; string < 6; ++string)
        for (int fret = 0; fret < 5; ++fret)
            QCOMPARE(lookOf(*window.neck().marker(string, fret)), Look::Hidden);
    // Back down to 1: what came out from behind the capo lights again.
    chooseCapo(window, 1);
    const QStringList with = neckLooks(window);
    for (int string = 0; string < 6; ++string) {
        QCOMPARE(lookOf(*window.neck().marker(string, 0)), Look::Hidden);
        for (int fret = 1; fret < 23; ++fret)
            QCOMPARE(with[string * 23 + fret], without[string * 23 + fret]);
    }
    chooseCapo(window, 0);
    QCOMPARE(neckLooks(window), without);
    QCOMPARE(window.controls().Edit2->text(), steps);
    QCOMPARE(window.controls().fldKey->text(), QStringLiteral("C"));
}

void TestCapo::clicksAndKeysBehindTheCapoDoNothing()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    NeckFocus *focus = window.neck().focus();
    chooseCapo(window, 3);

    // No scale chosen: a double-click behind the capo does not even ask for one.
    QCOMPARE(acceptMessageBox([&] { doubleClick(window.neck().marker(0, 1)); }), QString());
    // With a scale, it shows none.
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(window.neck().marker(2, 2));
    QCOMPARE(neckLooks(window).filter(QStringLiteral(" hidden")).size(), 138);
    QVERIFY(window.controls().fldKey->text().isEmpty());

    // A click there neither moves the focus cell nor gives the neck the focus.
    TMusic *behind = window.neck().marker(4, 0);
    QTest::mouseClick(behind, Qt::LeftButton, {}, behind->rect().center());
    QVERIFY(!focus->hasFocus());
    QCOMPARE(focus->focusFret(), 3); // moved up from the open string when the capo went on

    // The keys stay on the capo's side.
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key_End);
    QCOMPARE(focus->focusFret(), 22);
    QTest::keyClick(focus, Qt::Key_Home);
    QCOMPARE(focus->focusFret(), 3);
    QTest::keyClick(focus, Qt::Key_Left);
    QCOMPARE(focus->focusFret(), 3);
    QTest::keyClick(focus, Qt::Key_Up);
    QCOMPARE(focus->focusFret(), 3);
    // Enter on the capo's fret shows the scale there: the low E string's fret 3 is G.
    QTest::keyClick(focus, Qt::Key_Down);
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(window.controls().fldKey->text(), QStringLiteral("G"));
    // Asked to, the neck still refuses a position behind the capo.
    focus->activate(0, 1);
    QCOMPARE(focus->focusFret(), 3);
    QCOMPARE(window.controls().fldKey->text(), QStringLiteral("G"));
}

void TestCapo::positionsBehindTheCapoAreDescribedSo()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    NeckFocus *focus = window.neck().focus();
    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 8);
    const QString openName = focus->cellName(1, 0);
    QCOMPARE(openName, QStringLiteral("A string, open: A"));
    QCOMPARE(focus->cellDescription(1, 0), QStringLiteral("in scale"));

    chooseCapo(window, 2);
    QCOMPARE(focus->cellName(1, 0), QStringLiteral("A string, open"));
    QCOMPARE(focus->cellDescription(1, 0), QStringLiteral("behind the capo"));
    QCOMPARE(focus->cellName(0, 1), QStringLiteral("Low E string, fret 1"));
    QCOMPARE(focus->cellDescription(0, 1), QStringLiteral("behind the capo"));
    QCOMPARE(toolTipOf(window.neck().marker(0, 1)),
        QStringLiteral("Low E string, fret 1 (behind the capo)"));
    // At the capo and above, as without one.
    QCOMPARE(focus->cellName(1, 2), QStringLiteral("A string, fret 2: B"));
    QCOMPARE(focus->cellDescription(1, 2), QStringLiteral("in scale"));
    QCOMPARE(toolTipOf(window.neck().marker(0, 8)),
        QStringLiteral("Low E string, fret 8: C (key note)"));
    QToolTip::hideText();

    chooseCapo(window, 0);
    QCOMPARE(focus->cellName(1, 0), openName);
    QCOMPARE(focus->cellDescription(1, 0), QStringLiteral("in scale"));
}

void TestCapo::theDiagramsShowTheShapesOfTheKeyBelow_data()
{
    QTest::addColumn<int>("capo");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("shapesKey");
    QTest::addColumn<QString>("name");
    QTest::newRow("D major, capo 2") << 2 << "D"
                                     << "major"
                                     << "C"
                                     << "D major (capo 2: C shapes)";
    QTest::newRow("A minor 7th, capo 3") << 3 << "A"
                                         << "minor 7th"
                                         << "F#/Gb"
                                         << "A minor 7th (capo 3: F#/Gb shapes)";
    QTest::newRow("C 9th, capo 5, round the octave") << 5 << "C"
                                                     << "9th"
                                                     << "G"
                                                     << "C 9th (capo 5: G shapes)";
    QTest::newRow("the longest name") << 8 << "G#/Ab"
                                      << "7th diminshed 5th"
                                      << "C"
                                      << "G#/Ab 7th diminshed 5th (capo 8: C shapes)";
}

// Pixel for pixel the diagrams of the key the capo's frets below, without a capo.
void TestCapo::theDiagramsShowTheShapesOfTheKeyBelow()
{
    QFETCH(int, capo);
    QFETCH(QString, key);
    QFETCH(QString, type);
    QFETCH(QString, shapesKey);
    QFETCH(QString, name);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    showChords(window, shapesKey, type);
    const QStringList shapes = diagramLooks(window);
    const QImage picture = diagramsPicture(window);
    const QString makeup = ui.txtMakeup->text();

    chooseCapo(window, capo);
    showChords(window, key, type);
    QCOMPARE(diagramLooks(window), shapes);
    QCOMPARE(diagramsPicture(window), picture);
    QCOMPARE(ui.fldChordName->text(), name);
    QCOMPARE(ui.txtMakeup->text(), makeup);
    // The whole name shows.
    QVERIFY(ui.fldChordName->fontMetrics().horizontalAdvance(name) + 8 <= ui.fldChordName->width());
}

void TestCapo::theChordNameFieldSpansTheDiagramsWhileACapoIsOn()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QLineEdit *name = window.controls().fldChordName;
    const QRect designed(384, 8, 149, 19);
    QCOMPARE(name->geometry(), designed);
    chooseCapo(window, 4);
    QCOMPARE(name->geometry(), QRect(304, 8, 301, 19)); // the left of Position 1 to the right of 3
    setLeftHanded(window, true);
    QCOMPARE(name->geometry(), QRect(304, 8, 301, 19));
    chooseCapo(window, 0);
    QCOMPARE(name->geometry(), designed);
}

void TestCapo::movingTheCapoRedrawsTheChord()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    showChords(window, QStringLiteral("C"), QStringLiteral("major"));
    const QStringList cShapes = diagramLooks(window);
    showChords(window, QStringLiteral("A#/Bb"), QStringLiteral("major"));
    const QStringList bFlatShapes = diagramLooks(window);
    showChords(window, QStringLiteral("D"), QStringLiteral("major"));
    const QStringList dShapes = diagramLooks(window);
    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 8);

    // The chord on show stays D major, whatever the lists say now; the key field stays.
    choose(ui.cmbChordKey, QStringLiteral("E"));
    chooseCapo(window, 2);
    QCOMPARE(diagramLooks(window), cShapes);
    QCOMPARE(ui.fldChordName->text(), QStringLiteral("D major (capo 2: C shapes)"));
    chooseCapo(window, 4);
    QCOMPARE(diagramLooks(window), bFlatShapes);
    QCOMPARE(ui.fldChordName->text(), QStringLiteral("D major (capo 4: A#/Bb shapes)"));
    QCOMPARE(ui.fldKey->text(), QStringLiteral("C"));
    chooseCapo(window, 0);
    QCOMPARE(diagramLooks(window), dShapes);
    QCOMPARE(ui.fldChordName->text(), QStringLiteral("D major"));
}

void TestCapo::theDiagramSentenceBeginsWithTheCapo()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const ChordFocus *focus = window.chordDiagrams().focus();
    showChords(window, QStringLiteral("C"), QStringLiteral("major"));
    const QString without = focus->positionText(0);
    QVERIFY2(without.startsWith(QLatin1String("Position 1, frets ")), qPrintable(without));

    chooseCapo(window, 2);
    showChords(window, QStringLiteral("D"), QStringLiteral("major"));
    QCOMPARE(focus->positionText(0),
        QStringLiteral("Capo 2, position 1") + without.mid(QStringLiteral("Position 1").size()));
    QTest::mouseClick(window.controls().btnClearChords, Qt::LeftButton);
    QCOMPARE(focus->positionText(2), QStringLiteral("Capo 2, position 3: no chord shown"));
}

// A bar across the six strings just behind the capo's fret wire, and the neck from the nut to it
// darker than without a capo; the bar in whole device pixels on a denser screen too.
void TestCapo::theCapoIsDrawnAcrossTheStrings()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *panel = window.controls().PanelScale;
    const QImage before = grab(panel);
    const qreal ratio = panel->devicePixelRatioF();
    const auto at = [ratio](QPoint logical) {
        return QPoint(int((logical.x() + 0.5) * ratio), int((logical.y() + 0.5) * ratio));
    };

    chooseCapo(window, 2);
    const QImage with = grab(panel);
    // Fret 2's markers span 95 to 127, fret 3's begin at 132: the wire lies at 130, and the
    // bar (123 to 128, rows 74 to 167) just before it, right of fret 2's dots (107 to 115).
    for (int y : { 78, 88, 120, 153, 164 }) {
        const QColor bar = with.pixelColor(at(QPoint(126, y)));
        QVERIFY2(bar.lightness() < 60, qPrintable(QStringLiteral("y %1").arg(y)));
    }
    // Behind it, up to fret 1's wire at 92, darker; from fret 2's dots on, as before.
    for (QPoint point : { QPoint(70, 95), QPoint(88, 133), QPoint(30, 146) })
        QVERIFY(with.pixelColor(at(point)).lightness() < before.pixelColor(at(point)).lightness());
    for (QPoint point : { QPoint(111, 133), QPoint(150, 95), QPoint(300, 133), QPoint(600, 146) })
        QCOMPARE(with.pixelColor(at(point)), before.pixelColor(at(point)));
    // The string letters stay as they were.
    const QRect letters(at(QPoint(2, 78)), at(QPoint(11, 163)));
    QCOMPARE(with.copy(letters), before.copy(letters));

    // Sharp: inside its edges the bar is only the capo's three greys, no blend with the wood.
    const QList<QRgb> greys { qRgb(38, 38, 42), qRgb(96, 96, 104), qRgb(16, 16, 18) };
    const QRect bar(QPoint(int(std::ceil(123 * ratio)), int(std::ceil(75 * ratio))),
        QPoint(int(std::floor(129 * ratio)) - 1, int(std::floor(167 * ratio)) - 1));
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
        for (int x = bar.left(); x <= bar.right(); ++x)
            QVERIFY2(greys.contains(with.pixel(x, y)),
                qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
    QVERIFY(!greys.contains(with.pixel(bar.left() - 1, bar.center().y())));
    // (Past the right edge by two, as an edge between device pixels may round either way.)
    QVERIFY(!greys.contains(with.pixel(bar.right() + 2, bar.center().y())));
}

// The neck with the capo and a scale shows exactly the mirror image of the right-handed one.
void TestCapo::theLeftHandedViewMirrorsTheCapo()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *panel = window.controls().PanelScale;
    // The neck picture less the ends the string letters reach into, and above the scale line.
    const QRect neckRegion(14, 70, 611, 100);
    chooseCapo(window, 3);
    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 8);
    const QImage rightHanded = grab(panel, neckRegion);
    const QStringList looks = neckLooks(window);

    setLeftHanded(window, true);
    QCOMPARE(grab(panel, neckRegion), rightHanded.mirrored(true, false));
    QCOMPARE(neckLooks(window), looks);
    // The capo moved with the neck while it was on, and goes on mirrored as well.
    chooseCapo(window, 0);
    chooseCapo(window, 3);
    QCOMPARE(grab(panel, neckRegion), rightHanded.mirrored(true, false));
    setLeftHanded(window, false);
    QCOMPARE(grab(panel, neckRegion), rightHanded);
}

// Back on None, pixel for pixel and place for place the window as it was, with a scale and a
// chord shown, right- and left-handed.
void TestCapo::noneGivesBackTheWindowAsBefore()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    QWidget *client = window.controls().client;
    showScale(window, QStringLiteral("Major (Ionian mode)"), 0, 8);
    showChords(window, QStringLiteral("G"), QStringLiteral("major"));
    const QImage before = grab(client);
    chooseCapo(window, 4);
    QVERIFY(grab(client) != before);
    chooseCapo(window, 0);
    QCOMPARE(grab(client), before);

    setLeftHanded(window, true);
    const QImage leftHanded = grab(client);
    chooseCapo(window, 7);
    chooseCapo(window, 0);
    QCOMPARE(grab(client), leftHanded);
}

QTEST_MAIN(TestCapo)
#include "tst_capo.moc"
