// Sound in the window, on a machine with no sound: the Sound menu, its keys and its enabled
// states as scales and chords are shown and cleared, Mute, and what happens when there can be
// no sound (one information box on the first Sound menu command, silence afterwards, no box
// ever for clicks, the window working on).

#include "ChordNameWindow.h"
#include "FretlarkTesting.h"
#include "Music.h"
#include "NoSoundDevices.h"
#include "SoundPlayer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int waitMs = 10000;

// The commands' enabled states: Play Scale, then Play Chord Position 1 to 3.
QString enabledStates(TfrmGuitar &window)
{
    QString states;
    const auto &ui = window.controls();
    for (QAction *command : { ui.PlayScale1, ui.PlayChord1, ui.PlayChord2, ui.PlayChord3 })
        states += command->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
    return states;
}

void showScale(TfrmGuitar &window, const QString &scale, const char *marker)
{
    choose(window.controls().cmbScales, scale);
    doubleClick(window.findChild<TMusic *>(QLatin1String(marker)));
}

void showChords(TfrmGuitar &window, const QString &key, const QString &type)
{
    choose(window.controls().cmbChordKey, key);
    choose(window.controls().cmbChordType, type);
    QTest::mouseClick(window.controls().btnShowChord, Qt::LeftButton);
}

void clickNeck(TfrmGuitar &window, int string, int fret)
{
    TMusic *marker = window.neck().marker(string, fret);
    QTest::mouseClick(marker, Qt::LeftButton, {}, marker->rect().center());
}

void clickDiagram(TfrmGuitar &window, int position)
{
    QWidget *const panels[]
        = { window.controls().Panel2, window.controls().Panel5, window.controls().Panel3 };
    QTest::mouseClick(panels[position], Qt::LeftButton, {}, QPoint(8, 110));
}

// Runs `action` and returns the texts of the information boxes that came up meanwhile, each
// accepted.
QStringList boxesDuring(const std::function<void()> &action)
{
    QStringList texts;
    // Each box is accepted as it comes; the action goes on after it.
    whileModal(action, [&texts](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        texts << box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    return texts;
}

} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void soundMenuAsDesigned();
    void commandsFollowWhatIsShown();
    void keysPlayTheCommands();
    void muteLastsAndSilences();
    void noSoundIsToldOnceOnTheFirstMenuCommand_data();
    void noSoundIsToldOnceOnTheFirstMenuCommand();
    void nameAChordPlaysAsTheSoundMenuDoes();

private:
    QTemporaryDir m_folder;
};

void TestSound::initTestCase()
{
    QVERIFY(!pointSoundNowhere(m_folder).isEmpty());
}

void TestSound::soundMenuAsDesigned()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    QCOMPARE(window.menuBar()->actions(),
        QList<QAction *>(
            { ui.File1->menuAction(), ui.EditMenu1->menuAction(), ui.Settings1->menuAction(),
                ui.Sound1->menuAction(), ui.Tools1->menuAction(), ui.Help1->menuAction() }));
    QCOMPARE(ui.Sound1->title(), QStringLiteral("S&ound"));
    QStringList items;
    for (QAction *action : ui.Sound1->actions()) {
        items << action->objectName() + QLatin1Char(' ')
                + (action->isSeparator() ? QStringLiteral("-") : action->text()) + QLatin1Char(' ')
                + action->shortcut().toString();
    }
    QCOMPARE(items,
        QStringList({ "PlayScale1 Play &Scale F5", "PlayChord1 Play Chord Position &1 F6",
            "PlayChord2 Play Chord Position &2 F7", "PlayChord3 Play Chord Position &3 F8", "N3 - ",
            "Mute1 &Mute " }));
    QVERIFY(ui.Mute1->isCheckable());
    QVERIFY(!ui.Mute1->isChecked());
    QVERIFY(ui.Mute1->isEnabled());
    // Nothing of the synthesizer is loaded until something plays.
    QCOMPARE(window.soundPlayer().status(), SoundPlayer::Status::NotLoaded);
}

void TestSound::commandsFollowWhatIsShown()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    QCOMPARE(enabledStates(window), QStringLiteral("----"));
    // With no chord shown a diagram has nothing to play: nothing of the sound is loaded.
    clickDiagram(window, 0);
    QCOMPARE(window.soundPlayer().status(), SoundPlayer::Status::NotLoaded);

    // Show Chords with no chord chosen shows nothing.
    QCOMPARE(acceptMessageBox([&] { QTest::mouseClick(ui.btnShowChord, Qt::LeftButton); }),
        QStringLiteral("Please select a key/chord type first!"));
    QCOMPARE(enabledStates(window), QStringLiteral("----"));

    showScale(window, QStringLiteral("Major (Ionian mode)"), "noteC");
    QCOMPARE(enabledStates(window), QStringLiteral("+---"));
    showChords(window, QStringLiteral("A"), QStringLiteral("major"));
    QCOMPARE(enabledStates(window), QStringLiteral("++++"));
    // Choosing in the lists changes nothing shown.
    choose(ui.cmbScales, -1);
    choose(ui.cmbChordKey, -1);
    QCOMPARE(enabledStates(window), QStringLiteral("++++"));

    QTest::mouseClick(ui.btnClearChords, Qt::LeftButton);
    QCOMPARE(enabledStates(window), QStringLiteral("+---"));
    QTest::mouseClick(ui.btnClearFrets, Qt::LeftButton);
    QCOMPARE(enabledStates(window), QStringLiteral("----"));

    // Reset Standard and retuning forget the scale shown; chords stay.
    showChords(window, QStringLiteral("E"), QStringLiteral("minor"));
    showScale(window, QStringLiteral("Dorian mode"), "noteD");
    QCOMPARE(enabledStates(window), QStringLiteral("++++"));
    QTest::mouseClick(ui.Button2, Qt::LeftButton);
    QCOMPARE(enabledStates(window), QStringLiteral("-+++"));
    showScale(window, QStringLiteral("Dorian mode"), "noteD");
    QVERIFY(whileModal([&] { QTest::mouseClick(ui.Button1, Qt::LeftButton); },
        [](QWidget *dialog) { dialog->close(); }));
    QCOMPARE(enabledStates(window), QStringLiteral("-+++"));
}

void TestSound::keysPlayTheCommands()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy scale(window.controls().PlayScale1, &QAction::triggered);
    QSignalSpy chord(window.controls().PlayChord2, &QAction::triggered);
    // Disabled, the keys do nothing.
    QTest::keyClick(&window, Qt::Key_F5);
    QTest::keyClick(&window, Qt::Key_F7);
    QCOMPARE(scale.count(), 0);
    QCOMPARE(chord.count(), 0);

    window.controls().Mute1->trigger();
    showScale(window, QStringLiteral("Major (Ionian mode)"), "noteC");
    showChords(window, QStringLiteral("A"), QStringLiteral("major"));
    QTest::keyClick(&window, Qt::Key_F5);
    QTest::keyClick(&window, Qt::Key_F7);
    QCOMPARE(scale.count(), 1);
    QCOMPARE(chord.count(), 1);
}

void TestSound::muteLastsAndSilences()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    showChords(window, QStringLiteral("A"), QStringLiteral("major"));
    ui.Mute1->trigger();
    QVERIFY(ui.Mute1->isChecked());
    QVERIFY(window.soundPlayer().isMuted());

    // Muted, nothing is asked of the sound: nothing loads, and no box comes.
    QCOMPARE(boxesDuring([&] {
        ui.PlayChord1->trigger();
        clickDiagram(window, 1);
        clickNeck(window, 0, 5);
        QTest::qWait(200);
    }),
        QStringList());
    QCOMPARE(window.soundPlayer().status(), SoundPlayer::Status::NotLoaded);
    QVERIFY(ui.Mute1->isChecked());

    ui.Mute1->trigger();
    QVERIFY(!ui.Mute1->isChecked());
    QVERIFY(!window.soundPlayer().isMuted());
}

void TestSound::noSoundIsToldOnceOnTheFirstMenuCommand_data()
{
    QTest::addColumn<bool>("clickFirst");
    // The menu command comes while the sound is still loading: the box comes when loading
    // fails.
    QTest::newRow("menu command first") << false;
    // A click loads the sound and fails silently; the first menu command then tells at once.
    QTest::newRow("click first") << true;
}

void TestSound::noSoundIsToldOnceOnTheFirstMenuCommand()
{
    QFETCH(bool, clickFirst);
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    const SoundPlayer &player = window.soundPlayer();
    showChords(window, QStringLiteral("A"), QStringLiteral("major"));
    showScale(window, QStringLiteral("Major (Ionian mode)"), "noteC");

    if (clickFirst) {
        QSignalSpy unavailable(&player, &SoundPlayer::unavailable);
        QCOMPARE(boxesDuring([&] {
            clickDiagram(window, 0);
            QVERIFY(unavailable.wait(waitMs));
        }),
            QStringList());
        QCOMPARE(player.status(), SoundPlayer::Status::Unavailable);
        // Muted, a command asks for no sound, and is told nothing.
        ui.Mute1->trigger();
        QCOMPARE(boxesDuring([&] { ui.PlayChord1->trigger(); }), QStringList());
        ui.Mute1->trigger();
        const QStringList told = boxesDuring([&] { ui.PlayChord1->trigger(); });
        QCOMPARE(told, QStringList({ player.unavailableReason() }));
    } else {
        QSignalSpy unavailable(&player, &SoundPlayer::unavailable);
        const QStringList told = boxesDuring([&] {
            ui.PlayChord1->trigger();
            QCOMPARE(player.status(), SoundPlayer::Status::Loading);
            QVERIFY(unavailable.wait(waitMs));
            QTest::qWait(50);
        });
        QCOMPARE(told, QStringList({ player.unavailableReason() }));
    }
    // The box names the real cause and what to do.
    QVERIFY2(player.unavailableReason().contains(QStringLiteral("Connection refused")),
        qPrintable(player.unavailableReason()));

    // From now on silence, and no box, for every command and click.
    QCOMPARE(boxesDuring([&] {
        ui.PlayScale1->trigger();
        ui.PlayChord2->trigger();
        ui.PlayChord3->trigger();
        clickDiagram(window, 2);
        clickNeck(window, 2, 3);
        QTest::qWait(200);
    }),
        QStringList());

    // The window works on.
    showChords(window, QStringLiteral("E"), QStringLiteral("minor"));
    QCOMPARE(ui.fldChordName->text(), QStringLiteral("E minor"));
    showScale(window, QStringLiteral("Dorian mode"), "noteD");
    QCOMPARE(ui.fldKey->text(), QStringLiteral("D"));
    QCOMPARE(enabledStates(window), QStringLiteral("++++"));
}

void TestSound::nameAChordPlaysAsTheSoundMenuDoes()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    const auto &ui = window.controls();
    const SoundPlayer &player = window.soundPlayer();
    ui.NameAChord1->trigger();
    ChordNameWindow &namer = *window.chordNamer();
    QPushButton *play = namer.controls().btnPlay;
    namer.controls().fldA->setText(QStringLiteral("3"));
    namer.controls().fldD->setText(QStringLiteral("2"));
    QVERIFY(play->isEnabled());

    // Muted, Play asks for no sound, and is told nothing.
    ui.Mute1->trigger();
    QCOMPARE(boxesDuring([&] { QTest::mouseClick(play, Qt::LeftButton); }), QStringList());
    QCOMPARE(player.status(), SoundPlayer::Status::NotLoaded);
    ui.Mute1->trigger();
    // The Sound menu's one box, when there can be no sound; then silence.
    QSignalSpy unavailable(&player, &SoundPlayer::unavailable);
    const QStringList told = boxesDuring([&] {
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(unavailable.wait(waitMs));
        QTest::qWait(50);
    });
    QCOMPARE(told, QStringList({ player.unavailableReason() }));
    QCOMPARE(boxesDuring([&] {
        QTest::mouseClick(play, Qt::LeftButton);
        ui.PlayScale1->trigger();
        QTest::qWait(200);
    }),
        QStringList());
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
