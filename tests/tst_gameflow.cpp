// Playing games in the main window: the mouse, the start commands, the game loop and
// automatic play. Each test plays seeded deals through the window's own event handling.

#include "game/deal.h"
#include "support/program.h"

#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

using namespace jadeleaf;

// Each test builds a Program, arms a Script of condition and action steps that run as the event
// loop turns, starts play and waits in untilOver; onStuck gives the wait a way out when a step
// never comes due.
class TestGameFlow : public QObject
{
    Q_OBJECT

private slots:
    // The first game starts by itself once the shown window has loaded its tiles; the step checks
    // the welcome text, the enabled Game menu, the cleared StartupPending flag and the 3000 ms
    // message timer, then finishes the game.
    void firstGameStartsAfterTheTilesAreLoaded()
    {
        Program program;
        Script script;
        bool welcomed = false;
        script
            .when([&] { return program.running(); },
                  [&] {
                      // The text is kept in a flag and checked after the loop, since the step runs
                      // inside the event loop.
                      welcomed = program.message() ==
                                 "Welcome to MahJong. Start by selecting a pair of matching tiles.";
                      QVERIFY(program.ui().Game1->menuAction()->isEnabled());
                      QVERIFY(!program.session().flags.StartupPending);
                      QCOMPARE(program.session().Timer2.interval(), 3000);
                      program.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { program.game().GameRunning = false; });
        script.start();
        program.form().show();
        // Waits for both the script and the game to be done before untilOver runs.
        QVERIFY(
            runEventLoopUntil([&] { return script.finished() && !program.game().GameRunning; }));
        QVERIFY(program.untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QVERIFY(welcomed);
        // Finishing shows TResDlg1 and no TEndDlg1.
        QCOMPARE(program.dialogs, QStringList{"TResDlg1"});
    }

    void selectingAndRemovingWithTheMouse()
    {
        Program program;
        QVERIFY(program.readyToPlay());
        Game &game = program.game();
        Script script;
        // A point on tile 14 that tile 85 covers; a click there counts as a click on a tile that
        // is not free, and HitTest on it returns 0.
        const QPoint coveredSpot(171, 100); // on tile 14's edge, which tile 85 covers
        script
            .when([&] { return program.running() && game.analysis.MoveFound; },
                  [&] {
                      program.click(1);
                      QCOMPARE(program.message(),
                               "First selection made. Now, find a free match to that tile.");
                      QCOMPARE(game.board.tile(1).DrawState, int(DrawSelected));
                      // A second click on the selected tile discards the selection and redraws it
                      // as normal.
                      program.click(1);
                      QCOMPARE(program.message(),
                               "First selection discarded by selecting the same tile again.");
                      QVERIFY(!game.FirstSelection.made);
                      QCOMPARE(game.board.tile(1).DrawState, int(DrawNormal));

                      // With Info Display on, a mismatched second click clears the first selection
                      // too; withoutInfoDisplayNothingIsSaid shows the opposite.
                      program.click(12);
                      program.click(1); // circle 6, then a character: no match
                      QCOMPARE(program.message(), "Second selection made, but tiles do not match.");
                      QVERIFY(!game.FirstSelection.made);

                      // A click on a tile that is not free leaves the first selection on tile 12.
                      program.click(12);
                      program.click(2); // hemmed in by 1 and 3
                      QCOMPARE(program.message(), "The selected tile is not free. Try another.");
                      QCOMPARE(game.FirstSelection.tile, 12);
                      program.click(coveredSpot);
                      QCOMPARE(program.message(), "The selected tile is not free. Try another.");
                      QCOMPARE(game.FirstSelection.tile, 12);

                      // Press and release are sent apart: the match is announced on the press, and
                      // the tiles leave the board only on the release.
                      QTest::mousePress(program.ui().Table, Qt::LeftButton, {},
                                        program.centre(132));
                      QCOMPARE(program.message(),
                               "Second selection made and tiles are a perfect match.");
                      QCOMPARE(game.board.TilesPresent, 144); // the release removes them
                      QTest::mouseRelease(program.ui().Table, Qt::LeftButton, {},
                                          program.centre(132));
                      QCOMPARE(game.board.TilesPresent, 142);
                      QCOMPARE(program.status(0), " Number of tiles still present: 142");
                      // StaticText2 shows the score, 2 after one pair, right-aligned in four
                      // places.
                      QCOMPARE(program.ui().StaticText2->text(), "   2");
                      QVERIFY(!game.FirstSelection.made && !game.SecondSelection.made);

                      // A right click reports the tile's neighbours, sets the message timer to
                      // 6000 ms and leaves AutoPlayEnabled off, because the player has already
                      // pressed.
                      program.click(11, Qt::RightButton);
                      QCOMPARE(program.message(),
                               "Neighbours of tile 11:  On the left: 10, 0.  On the Right: 0, 0");
                      QCOMPARE(program.session().Timer2.interval(), 6000);
                      QVERIFY(!program.session().flags.AutoPlayEnabled); // the player has pressed
                  })
            .when([&] { return program.ui().ReplayGame1->isEnabled(); },
                  [&] {
                      // At (369, 100) tiles 90 and 20 overlap and HitTest returns 90; on the
                      // covered spot it returns 0.
                      QCOMPARE(program.session().HitTest({369, 100}), 90); // 90 and 20 overlap
                      QCOMPARE(program.session().HitTest(coveredSpot), 0);
                      program.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { game.GameRunning = false; });
        script.start();
        program.session().NewGame1Click();
        QVERIFY(program.untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QVERIFY(script.finished());
        // Finishing asks exactly one question.
        QCOMPARE(program.messages, QStringList{" Game Control|End the current game?"});
        QCOMPARE(program.dialogs, QStringList{"TResDlg1"});
        QVERIFY(!game.GameRunning);
    }

    // With InfoDisplay off, the welcome says so, a mismatch keeps the first selection, and a click
    // on a tile that is not free leaves the message unchanged.
    void withoutInfoDisplayNothingIsSaid()
    {
        Program program;
        program.session().game.options.InfoDisplay = false;
        QVERIFY(program.readyToPlay());
        Game &game = program.game();
        Script script;
        script
            .when([&] { return program.running(); },
                  [&] {
                      const QString welcome = program.message();
                      QCOMPARE(welcome,
                               "Welcome to MahJong.  Info Display and Hints are switched off.");
                      program.click(12);
                      // Unlike selectingAndRemovingWithTheMouse, the mismatch leaves tile 12
                      // selected.
                      program.click(1); // no match: the first selection stays
                      QCOMPARE(game.FirstSelection.tile, 12);
                      QVERIFY(game.FirstSelection.made);
                      program.click(2);
                      QCOMPARE(program.message(), welcome);
                      program.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { game.GameRunning = false; });
        script.start();
        program.session().NewGame1Click();
        QVERIFY(program.untilOver());
        QVERIFY(script.finished());
    }

    // A press on the bare table while a message waits cuts the timer from 3000 to 20 ms; the
    // second step then waits for the message that follows.
    void aPressShortensAPendingMessage()
    {
        Program program;
        QVERIFY(program.readyToPlay());
        Script script;
        script
            .when([&] { return program.running(); },
                  [&] {
                      // Tile 2 is hemmed in, so the click gives the not-free message and arms the
                      // 3000 ms timer.
                      program.click(2); // not free: message, timer armed
                      QVERIFY(program.session().Timer2.isActive());
                      QCOMPARE(program.session().Timer2.interval(), 3000);
                      program.click(QPoint(5, 300)); // the bare table
                      QCOMPARE(program.session().Timer2.interval(), 20);
                  })
            .when(
                [&] {
                    return program.message() == "Select a pair of tiles that match one another.";
                },
                [&] { program.ui().FinishGame1->trigger(); })
            .onStuck([&] { program.game().GameRunning = false; });
        script.start();
        program.session().NewGame1Click();
        QVERIFY(program.untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
    }

    // A new game inside a game replaces it: the abandoned game shows its results, saves no
    // listing and keeps the game number; the new one gets the whole end processing.
    void newGameDuringAGame()
    {
        Program program;
        QVERIFY(program.readyToPlay());
        Game &game = program.game();
        std::string firstDeck;
        int deepest = 0;
        Script script;
        script
            .when([&] { return program.running() && game.analysis.MoveFound; },
                  [&] {
                      // Remembered so the second step can tell the new deal by a different
                      // identifier.
                      firstDeck = DeckIdentifier(game.Deck);
                      program.click(12);
                      program.click(132);
                      // Seed 2 for the next deal, so its deck differs from the first.
                      program.setSeed(2);
                      program.ui().NewGame1->trigger();
                  })
            .when([&] { return program.running() && DeckIdentifier(game.Deck) != firstDeck; },
                  [&] {
                      // A depth of 1 shows that the new game replaced the old one inside the same
                      // loop.
                      deepest = program.session().gameLoopDepth();
                      QCOMPARE(game.board.TilesPresent, 144);
                      program.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { game.GameRunning = false; });
        script.start();
        program.session().NewGame1Click();
        QVERIFY(program.untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        // The whole run never entered a second game loop.
        QCOMPARE(deepest, 1);
        QCOMPARE(program.messages,
                 (QStringList{" Game Control|Abandon current game and start a new one?",
                              " Game Control|End the current game?"}));
        // The abandoned game and the finished one each show TResDlg1.
        QCOMPARE(program.dialogs, (QStringList{"TResDlg1", "TResDlg1"}));
        QCOMPARE(program.form().settings.values.GameNumber, 2); // only the finished game counted
        QVERIFY(!game.GameRunning);
    }

    // 1000 NewGame1 commands in a row each replace the running game; the loop depth stays at 1, no
    // QObject children pile up, every game shows TResDlg1 (1000 abandoned plus the finished one
    // makes 1001), and only the finished game advances the number from 1 to 2.
    void aThousandNewGamesInARow()
    {
        Program program;
        QVERIFY(program.readyToPlay());
        int deepest = 0;
        int started = 0;
        int objectsBefore = 0;
        Script script;
        // Counted once the first game runs, with every object a game makes at its first use.
        script.when([&] { return program.running(); },
                    [&] { objectsBefore = int(program.form().findChildren<QObject *>().size()); });
        for (int i = 0; i < 1000; ++i)
            script.when([&] { return program.running(); },
                        [&] {
                            deepest = std::max(deepest, program.session().gameLoopDepth());
                            // A fresh seed per game, 1 to 1000, so each replacement deals a new
                            // deck.
                            program.setSeed(++started);
                            program.ui().NewGame1->trigger();
                        });
        script.when([&] { return program.running(); },
                    [&] { program.ui().FinishGame1->trigger(); });
        script.onStuck([&] { program.game().GameRunning = false; });
        script.start(0);
        program.session().NewGame1Click();
        QVERIFY(program.untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QCOMPARE(deepest, 1);
        QCOMPARE(program.session().gameLoopDepth(), 0);
        // Equal counts show that replaced games leave no objects behind in the form.
        QCOMPARE(int(program.form().findChildren<QObject *>().size()), objectsBefore);
        QCOMPARE(program.dialogs.size(), 1001);
        QCOMPARE(program.form().settings.values.GameNumber, 2);
    }

    // A game is first finished with no pair removed, so ReplayGame1 stays disabled;
    // ReplayGame1Click then replays that deck without a question. Inside the replay, Replay is
    // enabled by hand and triggered, which asks once and deals the same deck again.
    void replayAfterAndDuringAGame()
    {
        Program program;
        QVERIFY(program.readyToPlay());
        Game &game = program.game();
        std::string deck;
        Script finish;
        finish.when([&] { return program.running(); },
                    [&] {
                        // The finished game's identifier, compared against both replays.
                        deck = DeckIdentifier(game.Deck);
                        QVERIFY(!program.ui().ReplayGame1->isEnabled()); // no pair removed yet
                        program.ui().FinishGame1->trigger();
                    });
        finish.start();
        program.session().NewGame1Click();
        QVERIFY(program.untilOver());
        QVERIFY(finish.finished());

        // After a finished game: no question, the same deal, the next game number.
        program.setSeed(99);
        program.messages.clear();
        Script replay;
        replay
            .when([&] { return program.running(); },
                  [&] {
                      QCOMPARE(DeckIdentifier(game.Deck), deck);
                      QCOMPARE(program.message(),
                               "Game Replay. Start by selecting a pair of matching tiles.");
                      // The listing already holds the replay header and the advanced game number.
                      QCOMPARE(QString::fromStdString(game.listing[3]), "Game Replay.");
                      QCOMPARE(QString::fromStdString(game.listing[4]),
                               "Game number:  2  Range: 1...19");
                      // Enabled by hand, because no pair has been removed in this game.
                      program.ui().ReplayGame1->setEnabled(true);
                      program.ui().ReplayGame1->trigger();
                  })
            .when([&] { return program.running() && game.listing.size() > 4; },
                  [&] {
                      // The replay started during the game deals the same deck again.
                      QCOMPARE(DeckIdentifier(game.Deck), deck);
                      program.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { game.GameRunning = false; });
        replay.start();
        program.session().ReplayGame1Click();
        QVERIFY(program.untilOver());
        QVERIFY2(replay.stuckAt().isEmpty(), qPrintable(replay.stuckAt()));
        QCOMPARE(program.messages, (QStringList{" Game Control|Replay current game?",
                                                " Game Control|End the current game?"}));
        // The replaced game shows no results; the finished ones do.
        QCOMPARE(program.dialogs, (QStringList{"TResDlg1", "TResDlg1"}));
    }

    // Seed 1 ends with no move and 54 tiles left, seed 7 with every tile removed; both end waiting
    // for a click that clears the table.
    void automaticPlay_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("tilesLeft");
        QTest::addColumn<QString>("closing");
        QTest::newRow("seed 1: no move left")
            << 1u << 54 << "No move left. Game finished for this basic version of Auto Play.";
        QTest::newRow("seed 7: a straight win")
            << 7u << 0 << "A straight win for this basic version of Auto Play.";
    }
    void automaticPlay()
    {
        QFETCH(uint, seed);
        QFETCH(int, tilesLeft);
        QFETCH(QString, closing);
        Program program(seed);
        // No pause between automatic steps, so the whole game plays quickly.
        program.session().game.options.AutoPlayPause = 0;
        QVERIFY(program.readyToPlay());
        Game &game = program.game();
        const int gameNumber = program.form().settings.values.GameNumber;
        Script script;
        script
            .when([&] { return program.status(0) == " Click once to clear the game table."; },
                  [&] {
                      QCOMPARE(program.message(), closing);
                      QCOMPARE(game.board.TilesPresent, tilesLeft);
                      // While the table waits to be cleared, NewGame1 and AutoPlay1 are disabled.
                      QVERIFY(!program.ui().NewGame1->isEnabled());
                      QVERIFY(!program.ui().AutoPlay1->isEnabled());
                      program.click(QPoint(5, 300));
                  })
            .onStuck([&] { program.session().flags.MousePressed = true; });
        script.start();
        program.session().AutoPlay1Click();
        QVERIFY(program.untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QCOMPARE(program.status(0), " Ready to start a new game.");
        QVERIFY(!game.GameRunning && !game.AutoPlayActive);
        QVERIFY(program.ui().NewGame1->isEnabled());
        // Automatic play shows no dialog, leaves the game number alone and writes no listing.
        QVERIFY(program.dialogs.isEmpty()); // no end dialog, no results
        QCOMPARE(program.form().settings.values.GameNumber, gameNumber);
        QVERIFY(game.listing.empty());
    }

    // While a message box is open, the game waits: its loop makes no pass. (Every pass
    // enables Replay once a pair is gone; the test takes that back while the box is open.)
    void theGameWaitsWhileAMessageBoxIsOpen()
    {
        Program program;
        QVERIFY(program.readyToPlay());
        Game &game = program.game();
        SessionFlags &flags = program.session().flags;
        bool asked = false;
        bool answered = false;
        // Starts true, so the final check passes only if the handler ran and found no pass
        // re-enabling Replay.
        bool passedMeanwhile = true;
        Script script;
        script
            .when([&] { return program.running() && game.analysis.MoveFound; },
                  [&] {
                      program.click(12);
                      program.click(132);
                      // No refuses the finish, so the game goes on after the box.
                      program.answer = QMessageBox::No;
                      // Runs while the box is open: clears ReplayEnabled, turns the event loop for
                      // 400 ms, then records whether a pass set it again.
                      program.whileAsking = [&] {
                          asked = true;
                          flags.ReplayEnabled = false;
                          runEventLoopUntil([] { return false; }, 400);
                          passedMeanwhile = flags.ReplayEnabled;
                          answered = true;
                      };
                      // Posted, as a menu command arrives, not from inside a timer.
                      QMetaObject::invokeMethod(program.ui().FinishGame1, &QAction::trigger,
                                                Qt::QueuedConnection);
                  })
            .when([&] { return answered; },
                  [&] {
                      program.whileAsking = {};
                      program.answer = QMessageBox::Yes;
                  })
            .when([&] { return flags.ReplayEnabled; }, // the game goes on after the box
                  [&] { program.ui().FinishGame1->trigger(); })
            .onStuck([&] { game.GameRunning = false; });
        script.start();
        program.session().NewGame1Click();
        QVERIFY(program.untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QVERIFY(asked);
        // No pass ran while the box was open.
        QVERIFY(!passedMeanwhile);
    }

    // The second press of a quick pair comes as a double click; it counts as a press.
    void aQuickSecondPressCounts()
    {
        Program program;
        QVERIFY(program.readyToPlay());
        Game &game = program.game();
        Script script;
        script
            .when([&] { return program.running(); },
                  [&] {
                      program.click(12);
                      QVERIFY(game.FirstSelection.made);
                      const QPoint at = program.centre(12);
                      // The double-click event is built by hand at tile 12's centre, with the
                      // matching global position, and sent straight to the table; the cleared
                      // selection shows it acted as a second press on the same tile.
                      QMouseEvent second(QEvent::MouseButtonDblClick, at,
                                         program.ui().Table->mapToGlobal(at), Qt::LeftButton,
                                         Qt::LeftButton, Qt::NoModifier);
                      QApplication::sendEvent(program.ui().Table, &second);
                      QVERIFY(!game.FirstSelection.made);
                      program.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { game.GameRunning = false; });
        script.start();
        program.session().NewGame1Click();
        QVERIFY(program.untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
    }

    // A page opened between two passes: the game goes on behind it, and a press on a tile
    // brings the table back without selecting it. During automatic play no page can be opened.
    void aPageBetweenTwoPasses()
    {
        Program program;
        // A 5 ms pause for the automatic play started later in the test.
        program.game().options.AutoPlayPause = 5;
        QVERIFY(program.readyToPlay());
        Game &game = program.game();
        SessionFlags &flags = program.session().flags;
        int passesBefore = 0;
        Script script;
        script
            .when([&] { return program.running() && game.analysis.MoveFound; },
                  [&] {
                      // TileMode switches the view to TileSetView between two passes.
                      program.ui().TileMode->trigger();
                      QCOMPARE(flags.ViewMode, int(TileSetView));
                      // Resetting CheckPasses to 0 makes the next step wait for a fresh pass made
                      // while the page is showing.
                      game.analysis.CheckPasses = 0; // let the move check run again
                      passesBefore = game.analysis.CheckPasses;
                  })
            .when([&] { return game.analysis.CheckPasses > passesBefore; },
                  [&] {
                      // A press on tile 12 returns to TableView without selecting it, and Panel1
                      // shows again.
                      program.click(12);
                      QCOMPARE(flags.ViewMode, int(TableView));
                      QVERIFY(!game.FirstSelection.made);
                      QVERIFY(program.ui().Panel1->isVisible());
                      program.ui().AutoPlay1->trigger(); // the untouched deal, played on
                  })
            .when([&] { return game.board.Score >= 2; },
                  [&] {
                      // During automatic play, TileMode and DimensionMode are disabled and
                      // ViewBtn1 is hidden, so no page can be opened.
                      QVERIFY(!program.ui().TileMode->isEnabled());
                      QVERIFY(!program.ui().DimensionMode->isEnabled());
                      QVERIFY(program.ui().ViewBtn1->isHidden());
                      // The table press ends automatic play; the next step answers the clearing
                      // prompt.
                      program.click(QPoint(5, 300));
                  })
            .when([&] { return program.session().waitingForClick(); },
                  [&] { program.click(QPoint(5, 300)); })
            .onStuck([&] {
                // If stuck, stops the game and fakes a press, so both the loop and any wait for a
                // click can end.
                game.GameRunning = false;
                flags.MousePressed = true;
            });
        script.start();
        program.session().NewGame1Click();
        QVERIFY(program.untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QCOMPARE(program.status(0), " Ready to start a new game.");
    }

    // The message line and the score box are not the table: a press there neither withdraws
    // Automatic Play, nor cuts a message short, nor ends automatic play.
    void pressesBesideTheTable()
    {
        Program program;
        program.game().options.AutoPlayPause = 5;
        QVERIFY(program.readyToPlay());
        Game &game = program.game();
        Script script;
        script
            .when([&] { return program.running(); },
                  [&] {
                      // Timer2 is started to stand for a waiting message; its interval still reads
                      // 3000 after the presses, whereas a table press cuts it to 20 in
                      // aPressShortensAPendingMessage.
                      program.session().Timer2.start(); // a message waits for its time
                      // Left and right clicks on Label1 and Panel2, neither of which is the table.
                      for (QWidget *beside : {static_cast<QWidget *>(program.ui().Label1),
                                              static_cast<QWidget *>(program.ui().Panel2)}) {
                          QTest::mouseClick(beside, Qt::LeftButton, {}, QPoint(3, 3));
                          QTest::mouseClick(beside, Qt::RightButton, {}, QPoint(3, 3));
                      }
                      QCOMPARE(program.session().Timer2.interval(), 3000);
                      QVERIFY(program.session().flags.AutoPlayEnabled);
                      program.ui().AutoPlay1->trigger();
                  })
            .when([&] { return game.board.Score >= 2; },
                  [&] {
                      // A click on StaticText2 does not interrupt automatic play; the one on the
                      // bare table does.
                      QTest::mouseClick(program.ui().StaticText2, Qt::LeftButton);
                      QVERIFY(!game.GameInterrupted);
                      program.click(QPoint(5, 300));
                      QVERIFY(game.GameInterrupted);
                  })
            .when([&] { return program.session().waitingForClick(); },
                  [&] {
                      // A click on Label1 is not taken as the clearing click, so the program still
                      // waits.
                      QTest::mouseClick(program.ui().Label1, Qt::LeftButton);
                      QVERIFY(program.session().waitingForClick()); // not the clearing click
                      program.click(QPoint(5, 300));
                  })
            .onStuck([&] {
                game.GameRunning = false;
                program.session().flags.MousePressed = true;
            });
        script.start();
        program.session().NewGame1Click();
        QVERIFY(program.untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
    }

    // A press that comes the way a player's does, through the window system, while an
    // automatic step pauses: the step completes, then automatic play ends.
    void aRealPressDuringAnAutomaticPause()
    {
        Program program;
        // A 200 ms pause, long enough for a press to land inside one.
        program.game().options.AutoPlayPause = 200;
        QVERIFY(program.readyToPlay());
        Game &game = program.game();
        GameSession &session = program.session();
        session.AutoPlay1Click();
        // Waits, for up to 20 seconds, until a first selection is made and the next pass lies more
        // than 50 ms ahead, so the press lands mid-pause.
        QVERIFY(runEventLoopUntil(
            [&] { return game.FirstSelection.made && session.nextPassIn() > 50; }, 20000));
        // Events go to the QWindow, so they travel through the window system into the form the way
        // a player's press does, rather than straight to the table widget.
        QWindow *window = program.form().windowHandle();
        // The table's (5, 300) in form coordinates, which the window events use.
        const QPoint bare = program.ui().Table->mapTo(&program.form(), QPoint(5, 300));
        QTest::mousePress(window, Qt::LeftButton, {}, bare);
        QTest::mouseRelease(window, Qt::LeftButton, {}, bare);
        QVERIFY(runEventLoopUntil([&] { return game.GameInterrupted; }, 1000));
        // GameInterrupted is set at once, but the game loop stays entered until the pause is over.
        QCOMPARE(session.gameLoopDepth(), 1); // held until the pause is over
        QVERIFY(runEventLoopUntil([&] { return session.waitingForClick(); }, 2000));
        QCOMPARE(program.message(), "Auto Play terminated by User intervention.");
        // The second press answers the clearing prompt.
        QTest::mousePress(window, Qt::LeftButton, {}, bare);
        QTest::mouseRelease(window, Qt::LeftButton, {}, bare);
        QVERIFY(runEventLoopUntil([&] { return !session.waitingForClick(); }, 1000));
        QCOMPARE(program.status(0), " Ready to start a new game.");
    }

    // Exit from the keyboard is the same command as from the menu: the game gets its end.
    void exitFromTheKeyboard()
    {
        Program program;
        QVERIFY(program.readyToPlay());
        program.session().NewGame1Click();
        QVERIFY(runEventLoopUntil([&] { return program.running(); }));
        // Alt+G opens the Game menu; X then picks Exit from it.
        QTest::keyClick(&program.form(), Qt::Key_G, Qt::AltModifier);
        QVERIFY(runEventLoopUntil([&] { return program.ui().Game1->isVisible(); }, 2000));
        QTest::keyClick(program.ui().Game1, Qt::Key_X);
        QVERIFY(runEventLoopUntil([&] { return !program.form().isVisible(); }, 2000));
        QCOMPARE(program.messages, QStringList{" Closing Event|Quit game and exit?"});
        // Exit during a game ends it as a finished one: the number advances and game_01.log is
        // written in the start folder.
        QCOMPARE(program.form().settings.values.GameNumber, 2);
        QVERIFY(QFile::exists(QDir(program.startFolder.path()).filePath("game_01.log")));
    }

    // The window closed while the tile images load: the load stops, nothing is told.
    void closingWhileTheTilesLoad()
    {
        Program program;
        // A 20 ms pause between tile images, so the window can be closed midway through the load.
        program.form().settings.TileLoadPause = 20;
        program.form().show();
        // Waits until image 3 has loaded, then closes.
        QVERIFY(runEventLoopUntil([&] { return !program.form().tileSet.ImageList1[3].isNull(); }));
        program.form().close();
        QVERIFY(!program.form().isVisible());
        runEventLoopUntil([] { return false; }, 200);
        QVERIFY(program.messages.isEmpty());
        // Image 41 is still unloaded, so the load stopped at the close.
        QVERIFY(program.form().tileSet.ImageList1[41].isNull());
        QVERIFY(!program.session().Timer2.isActive()); // no first game after all
    }

    // Exit during automatic play is refused with a message asking for a clearing click, and the
    // window stays open; the click then ends automatic play while more than 54 tiles are still
    // present.
    void automaticPlayStopsAtAPressAndRefusesExit()
    {
        Program program;
        program.session().game.options.AutoPlayPause = 5;
        QVERIFY(program.readyToPlay());
        Game &game = program.game();
        Script script;
        script
            .when([&] { return game.board.Score >= 4; },
                  [&] {
                      program.answer = QMessageBox::Ok;
                      program.ui().GameExit1->trigger();
                      QCOMPARE(
                          program.messages,
                          QStringList{
                              "Jadeleaf AutoPlay|Clear deck first, by a mouse click. Thanks."});
                      QVERIFY(program.form().isVisible());
                      program.click(QPoint(5, 300));
                  })
            .when([&] { return program.status(0) == " Click once to clear the game table."; },
                  [&] {
                      QCOMPARE(program.message(), "Auto Play terminated by User intervention.");
                      QVERIFY(game.board.TilesPresent > 54);
                      program.click(QPoint(5, 300));
                  })
            .onStuck([&] {
                // If stuck, marks the game interrupted and fakes a press, so automatic play and
                // the clearing wait can both end.
                game.GameInterrupted = true;
                program.session().flags.MousePressed = true;
            });
        script.start();
        program.session().AutoPlay1Click();
        QVERIFY(program.untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QVERIFY(!game.GameRunning);
    }
};

QTEST_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
