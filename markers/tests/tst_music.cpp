/*
 * Tests how the two marker kinds answer their messages: transposition and its wrapping, which show
 * forms each kind obeys or ignores, that hiding keeps note, fill and place, and that unknown
 * numbers and the shared record stay untouched. Further cases cover the double-click of a hidden
 * marker, repaints caused by setNote, and the pixels of painted markers. Records are built from
 * raw fields rather than the named helpers, so that malformed forms can be sent too.
 */
#include "MarkerTesting.h"
#include "Music.h"

#include <QEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

TMarkerMessage record(int msg, int wParam, int lParam, int result)
{
    // Field order is Msg, WParam, LParam, Result, as in the helpers of Music.h.
    return TMarkerMessage { msg, wParam, lParam, result };
}

// The marker painted over a grey ground, as a user would see it.
QImage picture(QWidget &marker)
{
    // The grey differs from white, black and navy, so a pixel the marker did not paint is told
    // apart from one it did.
    QWidget ground;
    ground.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(100, 100, 100));
    ground.setPalette(palette);
    ground.resize(marker.size());
    // The marker is detached again before ground is destroyed; as a child it would otherwise be
    // deleted with the local widget it was lent to.
    marker.setParent(&ground);
    marker.move(0, 0);
    // RGB32 drops alpha, so pixels compare equal to the opaque colours used below.
    const QImage image = ground.grab().toImage().convertToFormat(QImage::Format_RGB32);
    marker.setParent(nullptr);
    return image;
}

} // namespace

// Needed for Look to serve as a QTest data column.
Q_DECLARE_METATYPE(Look)

class TestMusic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void transposeStepsWithWrapAround_data();
    void transposeStepsWithWrapAround();
    void musicShowFormsTakeEffectOrAreIgnored_data();
    void musicShowFormsTakeEffectOrAreIgnored();
    void noteShowFormsTakeEffectOrAreIgnored_data();
    void noteShowFormsTakeEffectOrAreIgnored();
    void hideKeepsNoteAndFillColour();
    void neighbouringMessageNumbersAreIgnored_data();
    void neighbouringMessageNumbersAreIgnored();
    void oneRecordServesManyMarkers();
    void hiddenMusicStillRaisesDoubleClick();
    void writingTheSameNoteCausesNoRefresh();
    void looksAsPainted();
    void roundSquareDiffersFromCircle();
};

void TestMusic::transposeStepsWithWrapAround_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("to");
    QTest::newRow("by 0") << 5 << 0 << 5;
    QTest::newRow("11 up 1") << 11 << 1 << 0;
    QTest::newRow("0 down 1") << 0 << -1 << 11;
    // Wraps once from 0 to 11 on the first step, then twelve more steps down come back to 11.
    QTest::newRow("0 down 13") << 0 << -13 << 11;
    QTest::newRow("11 up 25") << 11 << 25 << 0;
    // 7 down 10 passes -1 once: 7 to 0 in seven steps, then 11, 10, 9.
    QTest::newRow("7 down 10") << 7 << -10 << 9;
    QTest::newRow("7 up 2") << 7 << 2 << 9;
    // 14 is reached without landing on -1 or 12, so no wrap happens.
    QTest::newRow("13 up 1 does not wrap") << 13 << 1 << 14;
    // One step down lands exactly on 12, which wraps to 0.
    QTest::newRow("13 down 1 lands on 12") << 13 << -1 << 0;
    QTest::newRow("-3 up 1") << -3 << 1 << -2;
}

void TestMusic::transposeStepsWithWrapAround()
{
    QFETCH(int, from);
    QFETCH(int, steps);
    QFETCH(int, to);
    TMusic music;
    TNote note;
    music.setNote(from);
    note.setNote(from);
    // The same record goes to both kinds, and only WParam sets the step count.
    auto message = record(msgTranspose, steps, steps, 0);
    music.Dispatch(message);
    note.Dispatch(message);
    QCOMPARE(music.Note(), to);
    QCOMPARE(note.Note(), to);
    // A fresh, never-shown marker reads White, and transposing leaves that look alone.
    QCOMPARE(lookOf(music), Look::White); // the look is unchanged
}

void TestMusic::musicShowFormsTakeEffectOrAreIgnored_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("wParam");
    QTest::addColumn<int>("lParam");
    QTest::addColumn<int>("result");
    QTest::addColumn<Look>("look");
    QTest::newRow("plain, marked") << 3 << 3 << 3 << 0 << Look::Navy;
    QTest::newRow("plain, not marked") << 3 << 3 << 12 << 0 << Look::White;
    // Result 15 gives key 3, matching Note 3.
    QTest::newRow("key form, key") << 3 << 12 << 1 << 15 << Look::Navy;
    QTest::newRow("key form, other pitch") << 4 << 12 << 1 << 15 << Look::White;
    // Result 11 gives key -1, which no Note 0 can match, so the show applies with white.
    QTest::newRow("key form, result below 12") << 0 << 12 << 1 << 11 << Look::White;
    QTest::newRow("key form, result 1") << 1 << 12 << 1 << 1 << Look::White;
    // A negative Result is neither form, so the earlier hide stands.
    QTest::newRow("negative result") << 3 << 3 << 3 << -1 << Look::Hidden;
    // Key form requires LParam exactly 1; 2 is ignored.
    QTest::newRow("key form, lParam not 1") << 3 << 12 << 2 << 15 << Look::Hidden;
}

void TestMusic::musicShowFormsTakeEffectOrAreIgnored()
{
    QFETCH(int, note);
    QFETCH(int, wParam);
    QFETCH(int, lParam);
    QFETCH(int, result);
    QFETCH(Look, look);
    TMusic marker;
    marker.setNote(note);
    auto hide = record(msgHide, 0, 0, 0);
    // Hiding first makes an ignored show read Hidden, where it would otherwise be
    // indistinguishable from the default White.
    marker.Dispatch(hide);
    auto show = record(msgShow, wParam, lParam, result);
    marker.Dispatch(show);
    QCOMPARE(lookOf(marker), look);
}

void TestMusic::noteShowFormsTakeEffectOrAreIgnored_data()
{
    QTest::addColumn<int>("wParam");
    QTest::addColumn<int>("lParam");
    QTest::addColumn<int>("result");
    QTest::addColumn<Look>("look");
    QTest::newRow("open show") << 12 << 1 << 0 << Look::White;
    QTest::newRow("muted show") << 1 << 1 << 0 << Look::Black;
    // TNote has no key form, so even Result 15 with LParam 1 changes nothing.
    QTest::newRow("key form ignored") << 12 << 1 << 15 << Look::Hidden;
    QTest::newRow("negative result ignored") << 1 << 1 << -5 << Look::Hidden;
}

void TestMusic::noteShowFormsTakeEffectOrAreIgnored()
{
    QFETCH(int, wParam);
    QFETCH(int, lParam);
    QFETCH(int, result);
    QFETCH(Look, look);
    TNote marker;
    auto hide = record(msgHide, 0, 0, 0);
    marker.Dispatch(hide);
    auto show = record(msgShow, wParam, lParam, result);
    marker.Dispatch(show);
    QCOMPARE(lookOf(marker), look);
}

void TestMusic::hideKeepsNoteAndFillColour()
{
    TMusic music;
    music.setNote(9);
    auto showNavy = record(msgShow, 9, 9, 0);
    music.Dispatch(showNavy);
    const QRect place = music.geometry();
    auto hide = record(msgHide, 0, 0, 0);
    music.Dispatch(hide);
    QCOMPARE(lookOf(music), Look::Hidden);
    QCOMPARE(music.Note(), 9);
    // The fill survives the hide; only the styles go clear, and the geometry is checked unchanged
    // too.
    QCOMPARE(music.brushColor(), markerNavy);
    QCOMPARE(music.geometry(), place);

    // A later plain show that does not mark it makes it white again.
    auto plain = record(msgShow, 9, 12, 0);
    music.Dispatch(plain);
    QCOMPARE(lookOf(music), Look::White);

    TNote note;
    auto muted = record(msgShow, 1, 1, 0);
    note.Dispatch(muted);
    QCOMPARE(lookOf(note), Look::Black);
    auto open = record(msgShow, 12, 1, 0);
    note.Dispatch(open);
    QCOMPARE(lookOf(note), Look::White);
}

void TestMusic::neighbouringMessageNumbersAreIgnored_data()
{
    QTest::addColumn<int>("msg");
    QTest::newRow("1423") << 1423;
    QTest::newRow("1427") << 1427;
    QTest::newRow("0") << 0;
}

void TestMusic::neighbouringMessageNumbersAreIgnored()
{
    QFETCH(int, msg);
    TMusic music;
    TNote note;
    music.setNote(4);
    note.setNote(4);
    // Fields that would hide, show navy or transpose under the real numbers.
    auto message = record(msg, 4, 4, 0);
    music.Dispatch(message);
    note.Dispatch(message);
    QCOMPARE(music.Note(), 4);
    QCOMPARE(note.Note(), 4);
    QCOMPARE(lookOf(music), Look::White);
    QCOMPARE(lookOf(note), Look::White);
}

void TestMusic::oneRecordServesManyMarkers()
{
    TMusic first, second;
    first.setNote(2);
    second.setNote(11);
    auto message = record(msgTranspose, 3, 3, 0);
    first.Dispatch(message);
    second.Dispatch(message);
    QCOMPARE(first.Note(), 5);
    QCOMPARE(second.Note(), 2);
    // After two dispatches every field still holds what the sender put there.
    QCOMPARE(message.Msg, msgTranspose);
    QCOMPARE(message.WParam, 3);
    QCOMPARE(message.LParam, 3);
    QCOMPARE(message.Result, 0);
}

void TestMusic::hiddenMusicStillRaisesDoubleClick()
{
    QWidget parent;
    auto *marker = new TMusic(&parent);
    // 25 wide and 9 high, so a dot drawn 9 across leaves columns at each side; point (1, 4) lies
    // in one.
    marker->setGeometry(10, 10, 25, 9);
    auto hide = record(msgHide, 0, 0, 0);
    marker->Dispatch(hide);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    TMusic *clicked = nullptr;
    connect(marker, &TMusic::OnDblClick, this, [&clicked](TMusic *sender) { clicked = sender; });
    // The edge of a wide marker, outside its dot, belongs to it too.
    QTest::mouseDClick(marker, Qt::LeftButton, {}, QPoint(1, 4));
    QCOMPARE(clicked, marker);
}

void TestMusic::writingTheSameNoteCausesNoRefresh()
{
    QWidget parent;
    parent.resize(60, 30);
    auto *marker = new TMusic(&parent);
    marker->setGeometry(10, 10, 25, 9);
    marker->setNote(5);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Drains the paints caused by showing, so the counter starts from a settled window.
    QCoreApplication::processEvents();

    PaintCounter counter;
    parent.installEventFilter(&counter);

    parent.update(); // a repaint is now pending
    // An equal note returns before any flush, so the pending update is not delivered yet.
    marker->setNote(5);
    QCOMPARE(counter.paints, 0);

    marker->setNote(6);
    // A changed note flushes the parent's pending repaint at once, counted by the filter without
    // waiting for the event loop.
    QCOMPARE(counter.paints, 1);
    QCOMPARE(marker->Note(), 6);
}

void TestMusic::looksAsPainted()
{
    const QColor ground(100, 100, 100);
    TMusic marker;
    marker.resize(25, 9);
    // In a 25 by 9 widget the circle is 9 across and centred, so column 12 is its middle and
    // column 2 lies outside it.
    marker.setShape(TShape::stCircle);

    auto white = record(msgShow, 3, 12, 0);
    marker.Dispatch(white);
    QImage image = picture(marker);
    QCOMPARE(image.pixelColor(12, 4), QColor(Qt::white)); // centre
    QCOMPARE(image.pixelColor(12, 0), QColor(Qt::black)); // top of the outline
    QCOMPARE(image.pixelColor(2, 4), ground);             // beside the dot

    auto showNavy = record(msgShow, 3, 3, 0);
    marker.Dispatch(showNavy);
    image = picture(marker);
    QCOMPARE(image.pixelColor(12, 4), markerNavy);
    QCOMPARE(image.pixelColor(12, 0), QColor(Qt::black));

    auto hide = record(msgHide, 0, 0, 0);
    marker.Dispatch(hide);
    image = picture(marker);
    // A hidden marker must leave every pixel the ground colour: no fill and no outline.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixelColor(x, y), ground);
    }
}

void TestMusic::roundSquareDiffersFromCircle()
{
    const QColor ground(100, 100, 100);
    TNote square;
    square.resize(13, 9);
    square.setShape(TShape::stRoundSquare);
    TNote circle;
    circle.resize(13, 9);
    circle.setShape(TShape::stCircle);
    auto muted = record(msgShow, 1, 1, 0);
    square.Dispatch(muted);
    circle.Dispatch(muted);
    const QImage squareImage = picture(square);
    const QImage circleImage = picture(circle);

    // Both are 9 across, centred: columns 2 to 10.
    QCOMPARE(squareImage.pixelColor(1, 4), ground);
    QCOMPARE(squareImage.pixelColor(11, 4), ground);
    QCOMPARE(squareImage.pixelColor(6, 4), QColor(Qt::black));
    // The top edge next to the corner: inside the rounded square, outside the circle.
    QCOMPARE(squareImage.pixelColor(3, 0), QColor(Qt::black));
    QCOMPARE(circleImage.pixelColor(3, 0), ground);
    // The very corner is cut off both; the square is the same at every corner.
    QCOMPARE(squareImage.pixelColor(2, 0), ground);
    QCOMPARE(squareImage.pixelColor(10, 8), ground);
    QCOMPARE(squareImage.pixelColor(9, 8), QColor(Qt::black));
    QCOMPARE(squareImage.pixelColor(2, 7), QColor(Qt::black));
}

// The moc include is needed because TestMusic, a Q_OBJECT class, is declared in this source file.
QTEST_MAIN(TestMusic)
#include "tst_music.moc"
