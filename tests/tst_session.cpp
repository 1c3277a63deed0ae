// The flow of the games without a window: the session shown by a recording view, its game loop
// driven one timer event at a time, and commands arriving between two of them.

#include "game/deal.h"
#include "play/gamesession.h"
#include "play/listingfile.h"
#include "support/boards.h"
#include "support/recording_session_view.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <map>
#include <sys/resource.h>

using namespace jadeleaf;

namespace {

// A session on a table of its own: seeded deals, listings in a folder of its own, and the
// start-up over.
struct Table
{
    explicit Table(std::uint32_t firstSeed = 1) : seed(firstSeed)
    {
        session.setSettings({true, true, true, 125, 1, folder.path()});
        session.now = [this] { return QDateTime::fromSecsSinceEpoch(seed); };
        session.flags.StartupPending = false;
    }

    Game &game() { return session.game; }

    // The loop's timer events, as the event loop would deliver them, until the loop ends or
    // `count` have run. Returns how many ran.
    int tick(int count = 1)
    {
        int ran = 0;
        while (ran < count && session.nextPassIn() >= 0) {
            session.tick();
            ++ran;
        }
        return ran;
    }
    // Until `done` holds; false if the loop ended first or it took too long.
    bool tickUntil(const std::function<bool()> &done, int most = 5000)
    {
        for (int i = 0; i < most && !done(); ++i)
            if (tick() == 0)
                return done();
        return done();
    }

    bool listingSaved(int gameNumber) const
    {
        return QFile::exists(
            QDir(folder.path()).filePath(QString::asprintf("game_%02d.log", gameNumber)));
    }
    QString listingLine(std::size_t index)
    {
        return index < game().listing.size() ? QString::fromStdString(game().listing[index])
                                             : QString();
    }
    QString deck() { return QString::fromStdString(DeckIdentifier(game().Deck)); }

    std::uint32_t seed;
    QTemporaryDir folder;
    RecordingSessionView view;
    RecordingGameNumbers numbers;
    GameSession session{view, numbers};
};

// The commands a player gives between two timer events.
const std::map<QString, std::function<void(Table &)>> Commands = {
    {"new", [](Table &t) { t.session.NewGame1Click(); }},
    {"replay", [](Table &t) { t.session.ReplayGame1Click(); }},
    {"finish", [](Table &t) { t.session.FinishGame1Click(); }},
    {"automatic", [](Table &t) { t.session.AutoPlay1Click(); }},
    {"exit",
     [](Table &t) {
         if (t.session.confirmExit())
             t.session.finishStoppedGame();
     }},
    {"press",
     [](Table &t) {
         t.session.FormMouseDown(Qt::LeftButton, {5, 300});
     }},
};

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private:
    // Brings the table to the moment a command arrives.
    static void prepare(Table &table, const QString &moment)
    {
        Game &game = table.game();
        if (moment == "player game, pass wait") {
            table.session.NewGame1Click();
            QVERIFY(table.tickUntil([&] { return game.analysis.MoveFound != 0; }));
            QVERIFY(table.session.nextPassIn() > 0);
        } else if (moment == "automatic game, step pause") {
            table.session.AutoPlay1Click();
            QVERIFY(table.tickUntil([&] { return game.board.Score == 4; }));
            QVERIFY(table.tickUntil([&] { return game.FirstSelection.made; }));
            QVERIFY(table.session.nextPassIn() > 2); // the step's pause, not the pass's
        } else if (moment == "automatic game, pass wait") {
            table.session.AutoPlay1Click();
            QVERIFY(table.tickUntil([&] { return game.board.Score == 4; }));
            QVERIFY(table.tick() == 1); // the pass after the pause
            QVERIFY(table.session.nextPassIn() <= 2);
        } else if (moment == "finished game") {
            table.session.NewGame1Click();
            table.tick();
            table.session.FinishGame1Click();
            table.tick();
            QCOMPARE(table.session.gameLoopDepth(), 0);
            table.numbers.written.clear();
            QVERIFY(QFile::remove(QDir(table.folder.path()).filePath("game_01.log")));
        } else if (moment == "automatic game waiting for the click") {
            table.session.AutoPlay1Click();
            QVERIFY(table.tickUntil([&] { return table.session.waitingForClick(); }, 20000));
        } else {
            QFAIL(qPrintable("unknown moment " + moment));
        }
        table.view.calls.clear();
    }

private slots:
    // Every command finds the game between two passes, or between a step and its pause, and
    // leaves a consistent table: the game that follows, the questions, the results, the listing
    // and the game number are those the command's rules give.
    void commandsBetweenTimerEvents_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("results");
        QTest::addColumn<bool>("saved"); // the listing, and the game number advanced
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("sameDeal");
        QTest::addColumn<QString>("listingTop"); // line 3 of the listing afterwards

        const QString abandon = " Game Control|Abandon current game and start a new one?";
        const QString replay = " Game Control|Replay current game?";
        const QString end = " Game Control|End the current game?";
        const QString quit = " Closing Event|Quit game and exit?";
        const QString header = "Game number:  1  Range: 1...19";
        const QString replayed = "Game Replay.";

        const QString player = "player game, pass wait";
        QTest::newRow("player game, new") << player << "new" << QStringList{abandon} << true
                                          << false << "player" << false << header;
        QTest::newRow("player game, replay") << player << "replay" << QStringList{replay} << false
                                             << false << "player" << true << replayed;
        QTest::newRow("player game, finish")
            << player << "finish" << QStringList{end} << true << true << "none" << false << "";
        QTest::newRow("player game, automatic play (untouched)")
            << player << "automatic" << QStringList{} << false << false << "automatic" << true
            << header;
        QTest::newRow("player game, exit")
            << player << "exit" << QStringList{quit} << true << true << "none" << false << "";

        for (const QString &automatic : {QStringLiteral("automatic game, step pause"),
                                         QStringLiteral("automatic game, pass wait")}) {
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(automatic + ", " + name));
            };
            row("new") << automatic << "new" << QStringList{abandon} << false << false << "player"
                       << false << header;
            row("replay") << automatic << "replay" << QStringList{replay} << false << false
                          << "player" << true << replayed;
            row("finish") << automatic << "finish" << QStringList{end} << false << false << "none"
                          << false << "";
            row("automatic play") << automatic << "automatic" << QStringList{} << false << false
                                  << "automatic" << true << "";
            row("exit") << automatic << "exit" << QStringList{} << false << false << "automatic"
                        << true << "";
            row("press") << automatic << "press" << QStringList{} << false << false << "waiting"
                         << true << "";
        }

        const QString finished = "finished game";
        QTest::newRow("finished game, new")
            << finished << "new" << QStringList{} << false << false << "player" << false
            << "Game number:  2  Range: 1...19";
        QTest::newRow("finished game, replay") << finished << "replay" << QStringList{} << false
                                               << false << "player" << true << replayed;
        QTest::newRow("finished game, finish")
            << finished << "finish" << QStringList{} << false << false << "none" << false << "";
        QTest::newRow("finished game, automatic play")
            << finished << "automatic" << QStringList{} << false << false << "automatic" << false
            << "";
        QTest::newRow("finished game, exit")
            << finished << "exit" << QStringList{} << false << false << "none" << false << "";

        const QString waiting = "automatic game waiting for the click";
        QTest::newRow("finished automatic game, replay")
            << waiting << "replay" << QStringList{replay} << false << false << "player" << true
            << replayed;
        QTest::newRow("finished automatic game, exit")
            << waiting << "exit" << QStringList{} << false << false << "waiting" << true << "";
        QTest::newRow("finished automatic game, press")
            << waiting << "press" << QStringList{} << false << false << "none" << false << "";
    }
    void commandsBetweenTimerEvents()
    {
        QFETCH(QString, moment);
        QFETCH(QString, command);
        Table table;
        prepare(table, moment);
        if (QTest::currentTestFailed())
            return;
        const QString dealBefore = table.deck();
        const int numberBefore = table.session.settings().GameNumber;
        const int listingBefore = int(table.game().listing.size());
        table.seed = 2; // a new deal would differ

        Commands.at(command)(table);
        table.tick(3); // the loop meets the command's state at its next events

        QFETCH(QStringList, asked);
        QFETCH(bool, results);
        QFETCH(bool, saved);
        QFETCH(QString, after);
        QFETCH(bool, sameDeal);
        QFETCH(QString, listingTop);
        const RecordingSessionView &view = table.view;
        QStringList questions = view.only("ask: ");
        questions.replaceInStrings("ask: ", "");
        QCOMPARE(questions, asked);
        QCOMPARE(view.only("results: ").size(), results ? 1 : 0);
        QCOMPARE(table.listingSaved(numberBefore), saved);
        QCOMPARE(table.numbers.written, saved ? QList<int>{numberBefore + 1} : QList<int>{});
        QCOMPARE(table.session.settings().GameNumber, numberBefore + int(saved));

        GameSession &session = table.session;
        const Game &game = table.game();
        if (after == "player") {
            QCOMPARE(session.gameLoopDepth(), 1);
            QVERIFY(game.GameRunning && !game.AutoPlayActive);
            QCOMPARE(table.listingLine(3), listingTop);
        } else if (after == "automatic") {
            QCOMPARE(session.gameLoopDepth(), 1);
            QVERIFY(game.GameRunning && game.AutoPlayActive);
            // Automatic play leaves the player's listing as it was.
            QCOMPARE(int(game.listing.size()), listingBefore);
        } else if (after == "waiting") {
            QCOMPARE(session.gameLoopDepth(), 0);
            QVERIFY(session.waitingForClick());
            QVERIFY(game.GameRunning && game.AutoPlayActive);
        } else {
            QCOMPARE(session.gameLoopDepth(), 0);
            QVERIFY(!session.waitingForClick());
            QVERIFY(!game.GameRunning && !game.AutoPlayActive);
            QCOMPARE(int(game.board.tile(1).InPlay), 0); // the table is cleared
        }
        if (after != "none")
            QCOMPARE(table.deck() == dealBefore, sameDeal);
        if (command == "exit" && game.AutoPlayActive)
            QCOMPARE(
                view.only("box: "),
                QStringList{"box: Jadeleaf AutoPlay|Clear deck first, by a mouse click. Thanks."});
    }

    // Finish during automatic play ends it with its closing words and clears the table at once.
    void finishDuringAutomaticPlay()
    {
        Table table;
        prepare(table, "automatic game, step pause");
        table.session.FinishGame1Click();
        table.tick(3);
        QVERIFY(table.view.calls.contains(
            "message: No move left. Game finished for this basic version of Auto Play."));
        QCOMPARE(table.view.calls.last(), "status0:  Ready to start a new game.");
    }

    // A player's loop: the first pass at once, then one every 40 ms; the move check on the
    // first three passes after a change; one covered tile revealed per pass.
    void rhythmOfAPlayersGame()
    {
        Table table;
        Game &game = table.game();
        table.session.NewGame1Click();
        QCOMPARE(table.session.nextPassIn(), 0);
        QCOMPARE(table.view.only("message: "),
                 QStringList{"message: Welcome to MahJong. Start by selecting a pair of matching "
                             "tiles."});
        QCOMPARE(table.listingLine(3), "Game number:  1  Range: 1...19");

        table.tick();
        QVERIFY(table.session.nextPassIn() > 30 && table.session.nextPassIn() <= 40);
        QCOMPARE(game.analysis.CheckPasses, 1);
        QVERIFY(game.analysis.MoveFound != 0);
        QCOMPARE(table.tick(9), 2);
        QCOMPARE(game.analysis.CheckPasses, 3); // then the check rests until the next change
        QCOMPARE(table.session.nextPassIn(), -1); // and the loop sleeps
        // Tile 14 lies under 85, and 92 under 121: pass k reveals tile k.
        const auto passes = [&](int count) {
            for (int i = 0; i < count; ++i)
                table.session.tick();
        };
        passes(10);
        QCOMPARE(int(game.board.tile(14).Drawable), 0);
        passes(1);
        QCOMPARE(int(game.board.tile(14).Drawable), 1);
        QCOMPARE(int(game.board.tile(92).Drawable), 0);
        passes(92 - 14);
        QCOMPARE(int(game.board.tile(92).Drawable), 1);
    }

    // An automatic step, its pause as the wait before the rest of the pass, and the message that
    // the move check writes after the step shown only when the pause is over.
    void automaticStepAndItsPause()
    {
        Table table;
        Game &game = table.game();
        table.session.AutoPlay1Click();
        QVERIFY(table.tickUntil([&] { return game.analysis.MoveAnnounced; }));
        table.session.Timer2.stop(); // the welcome has been read
        table.view.calls.clear();

        table.tick(); // the first selection
        QVERIFY(game.FirstSelection.made);
        QCOMPARE(table.view.message, "Welcome to Jadeleaf Automatic Play.");
        const int pause = table.session.nextPassIn();
        QVERIFY2(pause > 100 && pause <= 125, qPrintable(QString::number(pause)));

        table.tick(); // the pause is over
        QCOMPARE(table.view.message,
                 "Auto Play in action.  ( Use mouse button for an early break. )");
        QVERIFY(table.session.nextPassIn() <= 2);
        table.tick(); // the second selection, with twice the pause
        QVERIFY(game.SecondSelection.made);
        QVERIFY(table.session.nextPassIn() > 200);
    }

    // A press during a step's pause lets the step finish; the loop then ends, and the next press
    // clears the table.
    void pressDuringAStepPause()
    {
        Table table;
        Game &game = table.game();
        prepare(table, "automatic game, step pause");
        table.session.FormMouseDown(Qt::LeftButton, {5, 300});
        QVERIFY(game.GameInterrupted);
        QCOMPARE(table.session.gameLoopDepth(), 1); // held until the pause is over
        table.tick();
        QCOMPARE(table.session.gameLoopDepth(), 0);
        QCOMPARE(table.view.message, "Auto Play terminated by User intervention.");
        QVERIFY(table.session.waitingForClick());
        QVERIFY(table.view.calls.contains("disable New"));

        table.session.FormMouseUp(Qt::LeftButton, {5, 300});
        QVERIFY(table.session.waitingForClick());
        table.session.FormMouseDown(Qt::LeftButton, {5, 300});
        QVERIFY(!table.session.waitingForClick());
        QVERIFY(!game.GameRunning && !game.AutoPlayActive);
        QCOMPARE(table.view.calls.last(), "status0:  Ready to start a new game.");
    }

    // A player's game with nothing to check sleeps: no pass is due until a press, a command,
    // the message timer or a resize wakes it, and the covered tiles are revealed by the clock.
    void aWaitingGameSleeps()
    {
        Table table;
        Game &game = table.game();
        GameSession &session = table.session;
        session.NewGame1Click();
        const int passes = table.tick(20);
        QVERIFY2(passes <= 4, qPrintable(QString::number(passes))); // checks, then a sure bet
        QCOMPARE(session.nextPassIn(), -1);
        QCOMPARE(session.gameLoopDepth(), 1);
        QCOMPARE(game.analysis.CheckPasses, 3);

        QTest::qWait(700); // some 17 passes' pauses: tile 14, under 85, is due
        QCOMPARE(int(game.board.tile(14).Drawable), 0);
        session.FormMouseDown(Qt::RightButton, {5, 300});
        QCOMPARE(int(game.board.tile(14).Drawable), 1);
        QVERIFY(session.nextPassIn() >= 0);
        table.tick(10);
        QCOMPARE(session.nextPassIn(), -1);

        session.flags.ResizePending = true;
        session.wake();
        table.tick();
        QVERIFY(!session.flags.ResizePending);
        QCOMPARE(session.nextPassIn(), -1);

        session.FinishGame1Click();
        QVERIFY(session.nextPassIn() >= 0);
        table.tick();
        QCOMPARE(session.gameLoopDepth(), 0);
    }

    // While a box or dialog is open the game makes no pass; afterwards it goes on.
    void theGameWaitsForAnOpenBox()
    {
        Table table;
        Game &game = table.game();
        table.session.NewGame1Click();
        table.tick();
        table.view.modal = true;
        const int passes = game.analysis.CheckPasses;
        table.tick(5);
        QCOMPARE(game.analysis.CheckPasses, passes);
        table.view.modal = false;
        table.tick();
        QCOMPARE(game.analysis.CheckPasses, passes + 1);
    }

    // No move left: the end dialog inside the pass, then the end of the game at the next one.
    void noMoveLeft()
    {
        Table table;
        table.game().Deck = deckWithoutMoves();
        table.game().ReplayRequested = true;
        table.session.NewGame1Click();
        table.tick(2);
        QCOMPARE(table.session.gameLoopDepth(), 0);
        const QStringList &calls = table.view.calls;
        const auto at = [&](const QString &call) {
            return calls.indexOf(QRegularExpression(QRegularExpression::escape(call) + ".*"));
        };
        QVERIFY(at("status0:  No move left. Game finished.") >= 0);
        QVERIFY(at("end dialog") > at("status0:  No move left. Game finished."));
        QVERIFY(at("message: Jadeleaf result display.") > at("end dialog"));
        QVERIFY(at("results: 0 percent") > at("message: Jadeleaf result display."));
        QVERIFY(table.listingSaved(1));
        QCOMPARE(table.numbers.written, QList<int>{2});
    }

    // The close box: a game left that way gets no end processing at all.
    void closingTheWindowDuringAGame()
    {
        Table table;
        table.session.NewGame1Click();
        table.tick();
        table.view.answerYes = false;
        QVERIFY(!table.session.confirmClose());
        QVERIFY(table.game().GameRunning);
        table.view.answerYes = true;
        QVERIFY(table.session.confirmClose());
        QVERIFY(table.game().GameInterrupted);
        table.tick();
        QCOMPARE(table.session.gameLoopDepth(), 0);
        QVERIFY(!table.listingSaved(1));
        QVERIFY(table.numbers.written.isEmpty());
        QVERIFY(table.view.only("results: ").isEmpty());
    }

    // The clock: the start texts, the playing time each second (minutes within the hour), and
    // what StopGame writes, with the times shown and without.
    void clockTexts_data()
    {
        QTest::addColumn<bool>("timeDisplay");
        QTest::addColumn<int>("seconds"); // played before the game is stopped
        QTest::addColumn<QString>("playing");
        QTest::newRow("a minute and a bit") << true << 67 << " Playing Time: mins 01 : 07 secs";
        QTest::newRow("over an hour") << true << 3907 << " Playing Time: mins 05 : 07 secs";
        QTest::newRow("times not shown") << false << 67 << " Options under Game | Preferences.";
    }
    void clockTexts()
    {
        QFETCH(bool, timeDisplay);
        QFETCH(int, seconds);
        QFETCH(QString, playing);
        Table table;
        QDateTime clock = QDateTime(QDate(2026, 12, 13), QTime(17, 6, 13));
        table.session.now = [&] { return clock; };
        table.session.setSettings({timeDisplay, true, true, 125, 1, table.folder.path()});
        table.session.NewGame1Click();
        const QString started = " Game started at " + longTime(QTime(17, 6, 13)) + " hrs.";
        const QString tiles = "status0:  Number of tiles in the MahJong deck: 144";
        QCOMPARE(table.view.only("status"),
                 timeDisplay ? QStringList({"status1: " + started, tiles}) : QStringList{tiles});
        QVERIFY(table.session.Timer1.isActive());
        table.view.calls.clear();

        clock = clock.addSecs(seconds);
        table.session.Timer1Timer();
        QCOMPARE(table.view.only("status"), QStringList{"status2: " + playing});
        QVERIFY(table.session.Timer1.isActive());

        table.view.calls.clear();
        table.session.StopGame();
        QVERIFY(!table.session.Timer1.isActive());
        const QString finished = " Game finished at " + longTime(clock.time()) + " hrs.";
        QCOMPARE(table.view.only("status"),
                 timeDisplay ? QStringList({"status0: " + started, "status1: " + finished,
                                            "status2: " + playing})
                             : QStringList());
        QVERIFY(table.view.calls.contains("disable Finish"));
    }

    // Times of day in the locale's long format, without its time zone, wherever the locale
    // puts it.
    void timesWithoutTheirZone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format"); // the long format without its zone
        QTest::newRow("C") << "C"
                           << "HH:mm:ss";
        QTest::newRow("English, United States") << "en_US"
                                                << "h:mm:ss AP";
        QTest::newRow("zone after a comma") << "be_BY"
                                            << "HH:mm:ss";
        QTest::newRow("zone in brackets") << "ca_ES"
                                          << "H:mm:ss";
        QTest::newRow("zone in square brackets") << "zh_TW"
                                                 << "Bh:mm:ss";
        QTest::newRow("zone first") << "zh_HK"
                                    << "APh:mm:ss";
        QTest::newRow("quoted text kept") << "nds_DE"
                                          << "'Klock' H.mm:ss";
    }
    void timesWithoutTheirZone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        const QTime time(17, 6, 13);
        QCOMPARE(longTime(time, QLocale(locale)), QLocale(locale).toString(time, format));
    }

    // Releases: the right button without a selection names the neighbours; a release removes a
    // selected pair with the left or the right button, never with the middle one.
    void releases_data()
    {
        QTest::addColumn<int>("selected"); // tiles selected before the release
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("tilesAfter");
        QTest::addColumn<QString>("message");
        const QString neighbours =
            "Neighbours of tile 11:  On the left: 10, 0.  On the Right: 12, 0";
        QTest::newRow("right, nothing selected") << 0 << int(Qt::RightButton) << 144 << neighbours;
        QTest::newRow("left, nothing selected") << 0 << int(Qt::LeftButton) << 144 << "";
        QTest::newRow("right, one selected") << 1 << int(Qt::RightButton) << 144 << "";
        QTest::newRow("left, a pair") << 2 << int(Qt::LeftButton) << 142 << "";
        QTest::newRow("right, a pair") << 2 << int(Qt::RightButton) << 142 << "";
        QTest::newRow("middle, a pair stays") << 2 << int(Qt::MiddleButton) << 144 << "";
    }
    void releases()
    {
        QFETCH(int, selected);
        QFETCH(int, button);
        QFETCH(int, tilesAfter);
        QFETCH(QString, message);
        Table table;
        Game &game = table.game();
        table.session.NewGame1Click();
        table.tick();
        const auto centre = [&](int t) {
            const TileRecord &r = game.board.tile(t);
            return QPoint(r.X + DeckOriginX + 16, r.Y + DeckOriginY + 21);
        };
        if (selected >= 1)
            table.session.FormMouseDown(Qt::LeftButton, centre(12));
        if (selected >= 2)
            table.session.FormMouseDown(Qt::LeftButton, centre(132));
        table.view.calls.clear();
        table.session.FormMouseUp(Qt::MouseButton(button), centre(11));
        QCOMPARE(game.board.TilesPresent, tilesAfter);
        QCOMPARE(table.view.only("message: "),
                 message.isEmpty() ? QStringList{} : QStringList{"message: " + message});
        if (!message.isEmpty())
            QCOMPARE(table.session.Timer2.interval(), 6000);
        if (tilesAfter < 144) {
            QVERIFY(table.view.calls.contains("status0:  Number of tiles still present: 142"));
            QVERIFY(table.view.calls.contains("score:    2"));
            QVERIFY(!game.FirstSelection.made && !game.SecondSelection.made);
        }
        if (message.isEmpty())
            QCOMPARE(table.view.calls.last(), "arrow");
    }

    // The message timer takes back the announcement, so that the move check writes it again.
    void theMoveTextIsWrittenAgain()
    {
        Table table;
        Game &game = table.game();
        table.session.NewGame1Click();
        QVERIFY(table.tickUntil([&] { return game.analysis.MoveAnnounced; }));
        game.board.RemovePair(12, 132); // a pair gone: the announcement speaks again
        game.analysis.CheckPasses = 0;
        table.view.calls.clear();
        QVERIFY(table.tickUntil([&] {
            return table.view.calls.contains("status0:  At least one valid move exists.   ");
        }));
        table.tick(5);
        table.view.calls.clear();
        table.session.Timer2Timer();
        QVERIFY(!game.analysis.MoveAnnounced);
        game.analysis.CheckPasses = 0;
        QVERIFY(table.tickUntil([&] {
            return table.view.calls.contains("status0:  At least one valid move exists.   ");
        }));
    }

    // The listing file: written whole or not at all, never through a link. A full disk is a
    // limit on the size of the files this process writes.
    void listingFile_data()
    {
        QTest::addColumn<QString>("existing"); // what game_01.log is before the save
        QTest::addColumn<bool>("saved");
        QTest::newRow("a new file") << "none" << true;
        QTest::newRow("an old listing replaced") << "old" << true;
        QTest::newRow("a full disk keeps the old listing") << "old, disk full" << false;
        QTest::newRow("a link to another file") << "link" << false;
        QTest::newRow("a link to nothing yet") << "dangling link" << false;
        QTest::newRow("a folder in the way") << "folder" << false;
    }
    void listingFile()
    {
        QFETCH(QString, existing);
        QFETCH(bool, saved);
        QTemporaryDir folder;
        const QString path = folder.filePath("game_01.log");
        const QString elsewhere = folder.filePath("elsewhere.txt");
        const QByteArray old(2000, 'o');
        const QByteArray other = "another file of the player's\n";
        const auto write = [](const QString &name, const QByteArray &bytes) {
            QFile file(name);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        if (existing.startsWith("old"))
            QVERIFY(write(path, old));
        if (existing == "link") {
            QVERIFY(write(elsewhere, other));
            QVERIFY(QFile::link(elsewhere, path));
        }
        if (existing == "dangling link")
            QVERIFY(QFile::link(elsewhere, path));
        if (existing == "folder")
            QVERIFY(QDir().mkdir(path));

        const std::vector<std::string> lines(40, "A line of the listing, as long as many are.");
        rlimit before{};
        if (existing.endsWith("disk full")) {
            ::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit full = before;
            full.rlim_cur = 300;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
        }
        const QString problem = writeListingFile(path, lines);
        if (existing.endsWith("disk full"))
            setrlimit(RLIMIT_FSIZE, &before);

        QCOMPARE(problem.isEmpty(), saved);
        const auto contents = [](const QString &name) {
            QFile file(name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        if (saved) {
            QCOMPARE(contents(path).size(), qsizetype(40 * 45));
            QVERIFY(contents(path).endsWith("many are.\r\n"));
        } else if (existing.startsWith("old")) {
            QCOMPARE(contents(path), old);
        } else if (existing.contains("link")) {
            QVERIFY2(problem.contains("symbolic link"), qPrintable(problem));
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(contents(elsewhere), existing == "link" ? other : QByteArray());
            QCOMPARE(QFileInfo::exists(elsewhere), existing == "link");
        }
        // No half-written file is left behind.
        const int files = existing == "link"            ? 2
                          : existing == "dangling link" ? 1
                          : existing == "folder"        ? 0
                                                        : 1;
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System).size(), files);
    }

    // A listing that cannot be saved says so in its last line; the game still ends.
    void aListingThatCannotBeSaved()
    {
        Table table;
        table.session.setSettings({true, true, true, 125, 7, table.folder.filePath("gone")});
        table.session.NewGame1Click();
        table.tick();
        table.session.FinishGame1Click();
        table.tick();
        const QString last = QString::fromStdString(table.game().listing.back());
        QVERIFY2(last.startsWith("Listing not saved to 'game_07.log' ("), qPrintable(last));
        QCOMPARE(table.view.only("box: ").size(), 1);
        QCOMPARE(table.numbers.written, QList<int>{8});
        QCOMPARE(table.session.gameLoopDepth(), 0);
    }

    // The first game starts when the message timer first fires after the tiles have loaded,
    // and never when they failed.
    void firstGame_data()
    {
        QTest::addColumn<bool>("tilesLoaded");
        QTest::newRow("tiles loaded") << true;
        QTest::newRow("tiles failed") << false;
    }
    void firstGame()
    {
        QFETCH(bool, tilesLoaded);
        Table table;
        table.session.flags.StartupPending = true;
        table.view.tilesLoaded = tilesLoaded;
        table.session.Timer2.setInterval(400);
        table.session.Timer2Timer();
        QCOMPARE(table.session.flags.StartupPending, !tilesLoaded);
        QCOMPARE(table.view.calls.contains("menus enabled"), tilesLoaded);
        QCOMPARE(table.session.gameLoopDepth(), tilesLoaded ? 1 : 0);
        QCOMPARE(table.session.Timer2.interval(), tilesLoaded ? 3000 : 400);
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
