// Playing games in the main window: the mouse, the start commands, the game loop and
// automatic play. Each test plays seeded deals through the window's own event handling.

#include "game/deal.h"
#include "support/session.h"

#include <QMouseEvent>
#include <QTest>

using namespace jadeleaf;

class TestGameFlow : public QObject
{
    Q_OBJECT

private slots:
    void firstGameStartsAfterTheTilesAreLoaded()
    {
        Session session;
        Script script;
        bool welcomed = false;
        script
            .when([&] { return session.running(); },
                  [&] {
                      welcomed = session.message() ==
                                 "Welcome to MahJong. Start by selecting a pair of matching tiles.";
                      QVERIFY(session.ui().Game1->menuAction()->isEnabled());
                      QVERIFY(!session.form().flags.StartupPending);
                      QCOMPARE(session.form().Timer2.interval(), 3000);
                      session.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { session.game().GameRunning = false; });
        script.start();
        session.form().show();
        QVERIFY(
            runEventLoopUntil([&] { return script.finished() && !session.game().GameRunning; }));
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QVERIFY(welcomed);
        QCOMPARE(session.dialogs, QStringList{"TResDlg1"});
    }

    void selectingAndRemovingWithTheMouse()
    {
        Session session;
        QVERIFY(session.readyToPlay());
        Game &game = session.game();
        Script script;
        const QPoint coveredSpot(171, 100); // on tile 14's edge, which tile 85 covers
        script
            .when([&] { return session.running() && game.analysis.MoveFound; },
                  [&] {
                      session.click(1);
                      QCOMPARE(session.message(),
                               "First selection made. Now, find a free match to that tile.");
                      QCOMPARE(game.board.tile(1).DrawState, int(DrawSelected));
                      session.click(1);
                      QCOMPARE(session.message(),
                               "First selection discarded by selecting the same tile again.");
                      QVERIFY(!game.FirstSelection.made);
                      QCOMPARE(game.board.tile(1).DrawState, int(DrawNormal));

                      session.click(12);
                      session.click(1); // circle 6, then a character: no match
                      QCOMPARE(session.message(), "Second selection made, but tiles do not match.");
                      QVERIFY(!game.FirstSelection.made);

                      session.click(12);
                      session.click(2); // hemmed in by 1 and 3
                      QCOMPARE(session.message(), "The selected tile is not free. Try another.");
                      QCOMPARE(game.FirstSelection.tile, 12);
                      session.click(coveredSpot);
                      QCOMPARE(session.message(), "The selected tile is not free. Try another.");
                      QCOMPARE(game.FirstSelection.tile, 12);

                      QTest::mousePress(session.ui().Table, Qt::LeftButton, {},
                                        session.centre(132));
                      QCOMPARE(session.message(),
                               "Second selection made and tiles are a perfect match.");
                      QCOMPARE(game.board.TilesPresent, 144); // the release removes them
                      QTest::mouseRelease(session.ui().Table, Qt::LeftButton, {},
                                          session.centre(132));
                      QCOMPARE(game.board.TilesPresent, 142);
                      QCOMPARE(session.status(0), " Number of tiles still present: 142");
                      QCOMPARE(session.ui().StaticText2->text(), "   2");
                      QVERIFY(!game.FirstSelection.made && !game.SecondSelection.made);

                      session.click(11, Qt::RightButton);
                      QCOMPARE(session.message(),
                               "Neighbours of tile 11:  On the left: 10, 0.  On the Right: 0, 0");
                      QCOMPARE(session.form().Timer2.interval(), 6000);
                      QVERIFY(!session.form().flags.AutoPlayEnabled); // the player has pressed
                  })
            .when([&] { return session.ui().ReplayGame1->isEnabled(); },
                  [&] {
                      QCOMPARE(session.form().HitTest({369, 100}), 90); // 90 and 20 overlap
                      QCOMPARE(session.form().HitTest(coveredSpot), 0);
                      session.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { game.GameRunning = false; });
        script.start();
        session.form().NewGame1Click();
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QVERIFY(script.finished());
        QCOMPARE(session.messages, QStringList{" Game Control|End the current game?"});
        QCOMPARE(session.dialogs, QStringList{"TResDlg1"});
        QVERIFY(!game.GameRunning);
    }

    void withoutInfoDisplayNothingIsSaid()
    {
        Session session;
        session.form().game.options.InfoDisplay = false;
        QVERIFY(session.readyToPlay());
        Game &game = session.game();
        Script script;
        script
            .when([&] { return session.running(); },
                  [&] {
                      const QString welcome = session.message();
                      QCOMPARE(welcome,
                               "Welcome to MahJong.  Info Display and Hints are switched off.");
                      session.click(12);
                      session.click(1); // no match: the first selection stays
                      QCOMPARE(game.FirstSelection.tile, 12);
                      QVERIFY(game.FirstSelection.made);
                      session.click(2);
                      QCOMPARE(session.message(), welcome);
                      session.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { game.GameRunning = false; });
        script.start();
        session.form().NewGame1Click();
        QVERIFY(script.finished());
    }

    void aPressShortensAPendingMessage()
    {
        Session session;
        QVERIFY(session.readyToPlay());
        Script script;
        script
            .when([&] { return session.running(); },
                  [&] {
                      session.click(2); // not free: message, timer armed
                      QVERIFY(session.form().Timer2.isActive());
                      QCOMPARE(session.form().Timer2.interval(), 3000);
                      session.click(QPoint(5, 300)); // the bare table
                      QCOMPARE(session.form().Timer2.interval(), 20);
                  })
            .when(
                [&] {
                    return session.message() == "Select a pair of tiles that match one another.";
                },
                [&] { session.ui().FinishGame1->trigger(); })
            .onStuck([&] { session.game().GameRunning = false; });
        script.start();
        session.form().NewGame1Click();
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
    }

    // A new game inside a game replaces it: the abandoned game shows its results, saves no
    // listing and keeps the game number; the new one gets the whole end processing.
    void newGameDuringAGame()
    {
        Session session;
        QVERIFY(session.readyToPlay());
        Game &game = session.game();
        std::string firstDeck;
        int deepest = 0;
        Script script;
        script
            .when([&] { return session.running() && game.analysis.MoveFound; },
                  [&] {
                      firstDeck = DeckIdentifier(game.Deck);
                      session.click(12);
                      session.click(132);
                      session.setSeed(2);
                      session.ui().NewGame1->trigger();
                  })
            .when([&] { return session.running() && DeckIdentifier(game.Deck) != firstDeck; },
                  [&] {
                      deepest = session.form().gameLoopDepth();
                      QCOMPARE(game.board.TilesPresent, 144);
                      session.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { game.GameRunning = false; });
        script.start();
        session.form().NewGame1Click();
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QCOMPARE(deepest, 1);
        QCOMPARE(session.messages,
                 (QStringList{" Game Control|Abandon current game and start a new one?",
                              " Game Control|End the current game?"}));
        QCOMPARE(session.dialogs, (QStringList{"TResDlg1", "TResDlg1"}));
        QCOMPARE(session.form().settings.values.GameNumber, 2); // only the finished game counted
        QVERIFY(!game.GameRunning);
    }

    void aThousandNewGamesInARow()
    {
        Session session;
        QVERIFY(session.readyToPlay());
        int deepest = 0;
        int started = 0;
        Script script;
        for (int i = 0; i < 1000; ++i)
            script.when([&] { return session.running(); },
                        [&] {
                            deepest = std::max(deepest, session.form().gameLoopDepth());
                            session.setSeed(++started);
                            session.ui().NewGame1->trigger();
                        });
        script.when([&] { return session.running(); },
                    [&] { session.ui().FinishGame1->trigger(); });
        script.onStuck([&] { session.game().GameRunning = false; });
        const int objectsBefore = int(session.form().findChildren<QObject *>().size());
        script.start(0);
        session.form().NewGame1Click();
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QCOMPARE(deepest, 1);
        QCOMPARE(session.form().gameLoopDepth(), 0);
        QCOMPARE(int(session.form().findChildren<QObject *>().size()), objectsBefore);
        QCOMPARE(session.dialogs.size(), 1001);
        QCOMPARE(session.form().settings.values.GameNumber, 2);
    }

    void replayAfterAndDuringAGame()
    {
        Session session;
        QVERIFY(session.readyToPlay());
        Game &game = session.game();
        std::string deck;
        Script finish;
        finish.when([&] { return session.running(); },
                    [&] {
                        deck = DeckIdentifier(game.Deck);
                        QVERIFY(!session.ui().ReplayGame1->isEnabled()); // no pair removed yet
                        session.ui().FinishGame1->trigger();
                    });
        finish.start();
        session.form().NewGame1Click();
        QVERIFY(finish.finished());

        // After a finished game: no question, the same deal, the next game number.
        session.setSeed(99);
        session.messages.clear();
        Script replay;
        replay
            .when([&] { return session.running(); },
                  [&] {
                      QCOMPARE(DeckIdentifier(game.Deck), deck);
                      QCOMPARE(session.message(),
                               "Game Replay. Start by selecting a pair of matching tiles.");
                      QCOMPARE(QString::fromStdString(game.listing[3]), "Game Replay.");
                      QCOMPARE(QString::fromStdString(game.listing[4]),
                               "Game number:  2  Range: 1...19");
                      session.ui().ReplayGame1->setEnabled(true);
                      session.ui().ReplayGame1->trigger();
                  })
            .when([&] { return session.running() && game.listing.size() > 4; },
                  [&] {
                      QCOMPARE(DeckIdentifier(game.Deck), deck);
                      session.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { game.GameRunning = false; });
        replay.start();
        session.form().ReplayGame1Click();
        QVERIFY2(replay.stuckAt().isEmpty(), qPrintable(replay.stuckAt()));
        QCOMPARE(session.messages, (QStringList{" Game Control|Replay current game?",
                                                " Game Control|End the current game?"}));
        // The replaced game shows no results; the finished ones do.
        QCOMPARE(session.dialogs, (QStringList{"TResDlg1", "TResDlg1"}));
    }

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
        Session session(seed);
        session.form().game.options.AutoPlayPause = 0;
        QVERIFY(session.readyToPlay());
        Game &game = session.game();
        const int gameNumber = session.form().settings.values.GameNumber;
        Script script;
        script
            .when([&] { return session.status(0) == " Click once to clear the game table."; },
                  [&] {
                      QCOMPARE(session.message(), closing);
                      QCOMPARE(game.board.TilesPresent, tilesLeft);
                      QVERIFY(!session.ui().NewGame1->isEnabled());
                      QVERIFY(!session.ui().AutoPlay1->isEnabled());
                      session.click(QPoint(5, 300));
                  })
            .onStuck([&] { session.form().flags.MousePressed = true; });
        script.start();
        session.form().AutoPlay1Click();
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QCOMPARE(session.status(0), " Ready to start a new game.");
        QVERIFY(!game.GameRunning && !game.AutoPlayActive);
        QVERIFY(session.ui().NewGame1->isEnabled());
        QVERIFY(session.dialogs.isEmpty()); // no end dialog, no results
        QCOMPARE(session.form().settings.values.GameNumber, gameNumber);
        QVERIFY(game.listing.empty());
    }

    // While a message box is open, the game waits: its loop makes no pass. (Every pass
    // enables Replay once a pair is gone; the test takes that back while the box is open.)
    void theGameWaitsWhileAMessageBoxIsOpen()
    {
        Session session;
        QVERIFY(session.readyToPlay());
        Game &game = session.game();
        MainWindowFlags &flags = session.form().flags;
        bool asked = false;
        bool answered = false;
        bool passedMeanwhile = true;
        Script script;
        script
            .when([&] { return session.running() && game.analysis.MoveFound; },
                  [&] {
                      session.click(12);
                      session.click(132);
                      session.answer = QMessageBox::No;
                      session.whileAsking = [&] {
                          asked = true;
                          flags.ReplayEnabled = false;
                          runEventLoopUntil([] { return false; }, 400);
                          passedMeanwhile = flags.ReplayEnabled;
                          answered = true;
                      };
                      // Posted, as a menu command arrives, not from inside a timer.
                      QMetaObject::invokeMethod(session.ui().FinishGame1, &QAction::trigger,
                                                Qt::QueuedConnection);
                  })
            .when([&] { return answered; },
                  [&] {
                      session.whileAsking = {};
                      session.answer = QMessageBox::Yes;
                  })
            .when([&] { return flags.ReplayEnabled; }, // the game goes on after the box
                  [&] { session.ui().FinishGame1->trigger(); })
            .onStuck([&] { game.GameRunning = false; });
        script.start();
        session.form().NewGame1Click();
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QVERIFY(asked);
        QVERIFY(!passedMeanwhile);
    }

    // The second press of a quick pair comes as a double click; it counts as a press.
    void aQuickSecondPressCounts()
    {
        Session session;
        QVERIFY(session.readyToPlay());
        Game &game = session.game();
        Script script;
        script
            .when([&] { return session.running(); },
                  [&] {
                      session.click(12);
                      QVERIFY(game.FirstSelection.made);
                      const QPoint at = session.centre(12);
                      QMouseEvent second(QEvent::MouseButtonDblClick, at,
                                         session.ui().Table->mapToGlobal(at), Qt::LeftButton,
                                         Qt::LeftButton, Qt::NoModifier);
                      QApplication::sendEvent(session.ui().Table, &second);
                      QVERIFY(!game.FirstSelection.made);
                      session.ui().FinishGame1->trigger();
                  })
            .onStuck([&] { game.GameRunning = false; });
        script.start();
        session.form().NewGame1Click();
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
    }

    void automaticPlayStopsAtAPressAndRefusesExit()
    {
        Session session;
        session.form().game.options.AutoPlayPause = 5;
        QVERIFY(session.readyToPlay());
        Game &game = session.game();
        Script script;
        script
            .when([&] { return game.board.Score >= 4; },
                  [&] {
                      session.answer = QMessageBox::Ok;
                      session.ui().GameExit1->trigger();
                      QCOMPARE(
                          session.messages,
                          QStringList{
                              "Jadeleaf AutoPlay|Clear deck first, by a mouse click. Thanks."});
                      QVERIFY(session.form().isVisible());
                      session.click(QPoint(5, 300));
                  })
            .when([&] { return session.status(0) == " Click once to clear the game table."; },
                  [&] {
                      QCOMPARE(session.message(), "Auto Play terminated by User intervention.");
                      QVERIFY(game.board.TilesPresent > 54);
                      session.click(QPoint(5, 300));
                  })
            .onStuck([&] {
                game.GameInterrupted = true;
                session.form().flags.MousePressed = true;
            });
        script.start();
        session.form().AutoPlay1Click();
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
        QVERIFY(!game.GameRunning);
    }
};

QTEST_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
