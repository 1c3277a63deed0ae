// The end of a game: the end and results dialogs, the tips, and the listing file.

#include "app/tenddlg1.h"
#include "app/tresdlg1.h"
#include "game/playout.h"
#include "play/results.h"
#include "support/boards.h"
#include "support/program.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <set>
#include <utility>
#include <vector>

using namespace jadeleaf;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// The automatic player's pairs for a deal, for the test to play with the mouse.
Pairs pairsOf(std::uint32_t seed)
{
    // Plays the deal in a throwaway game with a SilentView, so the recorded pairs come from the
    // automatic player and the Program under test is untouched.
    SilentView view;
    Game game(view);
    game.Deal(seed);
    Pairs pairs;
    // PlayOut calls the callback once per removed pair with the two tile numbers; the list keeps
    // their order.
    PlayOut(game, [&](int first, int second) { pairs.emplace_back(first, second); });
    return pairs;
}

// Texts read from a TResDlg1: label1, label2 and memo1, in that order.
struct Results
{
    QString percent;
    QString headline;
    QString memo;
};

// Splits a listing on CR LF. A listing that ends in CR LF leaves an empty last element, which
// removeLast drops; an empty file gives an empty list, so value() on it returns empty strings.
QStringList lines(const QByteArray &bytes)
{
    QStringList list = QString::fromLatin1(bytes).split("\r\n");
    list.removeLast(); // after the last line end
    return list;
}

} // namespace

class TestEndOfGame : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by open() for each test and released by cleanup().
    std::unique_ptr<Program> program;
    // One temporary folder for the whole suite; cleanup() empties it after each test, so every
    // test starts with no listings.
    QTemporaryDir listings;
    QList<Results> results;
    // Each TEndDlg1 position relative to the form's client origin, so the check does not depend on
    // where the window lies on screen.
    QList<QPoint> endDialogPlaces;

    // A program whose listings go to a folder of the test's own.
    void open(std::uint32_t seed, const QByteArray &settings = {})
    {
        // The old program is destroyed before the new one is made; without the reset, make_unique
        // would build the new program while the old one still exists.
        results.clear();
        endDialogPlaces.clear();
        program.reset();
        program = std::make_unique<Program>(seed, settings);
        // Called for each dialog the program shows; records the TResDlg1 texts and the TEndDlg1
        // positions.
        program->onDialog = [this](QDialog &dialog) {
            if (auto *result = qobject_cast<TResDlg1 *>(&dialog))
                results.append({result->label1()->text(), result->label2()->text(),
                                result->memo1()->toPlainText()});
            if (qobject_cast<TEndDlg1 *>(&dialog))
                endDialogPlaces.append(dialog.pos() - program->form().clientOrigin());
        };
        // Listings go to the temporary folder, where listing() reads them back.
        program->setStartDirectory(listings.path());
        QVERIFY(program->readyToPlay());
    }

    // Plays `pairs` with the mouse, then finishes the game if it is still on.
    void play(const Pairs &pairs, bool finish)
    {
        Game &game = program->game();
        Script script;
        // One step per pair: each waits until the game runs and its move check has found a move,
        // then clicks both tiles.
        for (const auto &[first, second] : pairs)
            script.when([&] { return program->running() && game.analysis.MoveFound; },
                        [&, first = first, second = second] {
                            program->click(first);
                            program->click(second);
                        });
        // With finish set, a last step triggers FinishGame1 once the pairs are played.
        if (finish)
            script.when([&] { return program->running(); },
                        [&] { program->ui().FinishGame1->trigger(); });
        // If a step never comes due, the game is stopped so untilOver can return, and stuckAt then
        // names the step that hung.
        script.onStuck([&] { game.GameRunning = false; });
        script.start();
        // The game starts only after the script is armed, so the first step can catch the first
        // pass.
        program->session().NewGame1Click();
        QVERIFY(program->untilOver());
        QVERIFY2(script.stuckAt().isEmpty(), qPrintable(script.stuckAt()));
    }

    // Listings are named game_NN.log with a two-digit game number; a missing file gives an empty
    // array.
    QByteArray listing(int gameNumber)
    {
        QFile file(QDir(listings.path()).filePath(QString::asprintf("game_%02d.log", gameNumber)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void cleanup()
    {
        program.reset();
        for (const QString &name : QDir(listings.path()).entryList(QDir::Files))
            QFile::remove(QDir(listings.path()).filePath(name));
    }

    // The automatic player removes 72 pairs, all 144 tiles, from seed 7, so playing its pairs with
    // the mouse wins the game.
    void wonGame()
    {
        open(7);
        const Pairs pairs = pairsOf(7);
        QCOMPARE(int(pairs.size()), 72);
        play(pairs, false);
        // A listing ends with the result, a rule line and the saved file's name.
        const QStringList saved = lines(listing(1));
        QCOMPARE(saved.mid(saved.size() - 3),
                 (QStringList{"Result achieved: 100 percent", "------------------------------",
                              "Listing saved to 'game_01.log'"}));
        QCOMPARE(program->dialogs, QStringList{"TResDlg1"}); // no end dialog after a win
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0].percent, "100 Percent");
        QCOMPARE(results[0].headline, "Excellent, you made it!");
        // The tip shown after a win is one of the TipTable entries from index 100 on.
        QVERIFY(std::find(TipTable.begin() + 100, TipTable.end(), results[0].memo.toStdString()) !=
                TipTable.end());
        // A win advances the stored game number from 1 to 2.
        QCOMPARE(program->form().settings.values.GameNumber, 2);
        QVERIFY(!program->game().GameRunning);
        QCOMPARE(program->game().board.tile(1).InPlay, 0); // the table is cleared
    }

    // Ten pairs of seed 1 remove 20 of 144 tiles, 13.9 percent, which the listing and dialog show
    // as 13.
    void finishedAfterTenPairs()
    {
        open(1);
        const Pairs all = pairsOf(1);
        play(Pairs(all.begin(), all.begin() + 10), true);
        const QByteArray bytes = listing(1);
        const QStringList saved = lines(bytes);
        QCOMPARE(saved.value(0), "------------------------------");
        QCOMPARE(saved.value(1), " Jadeleaf Runtime Support ");
        // The game number is padded to two places: " 1" here, "19" in gameNumbers.
        QCOMPARE(saved.value(3), "Game number:  1  Range: 1...19");
        QCOMPARE(saved.value(4), "Deck Identifier: 23.07.25.23");
        QCOMPARE(saved.value(6), "Initial checkup of tile sets");
        QVERIFY(saved.contains("Bamboo Suit 5"));
        QCOMPARE(saved.value(saved.size() - 3), "Result achieved: 13 percent");
        // Every line ends in CR LF and nothing follows the last one.
        QVERIFY(bytes.endsWith("'game_01.log'\r\n"));
        // Every newline in the file is part of a CR LF pair.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        // The split gives one more element than lines() returns, so only one line end trails the
        // text.
        QCOMPARE(QString::fromLatin1(bytes).split("\r\n").size(), saved.size() + 1);
        // The dialog's percent is right-aligned in three places, as " 13", "  0" and "100" show.
        QCOMPARE(results.value(0).percent, " 13 Percent");
        QCOMPARE(results.value(0).headline, "At this stage, people usually wake up.");
    }

    // A replay after a finished game, with a different seed set, deals seed 1's deck again and
    // writes its own listing under game number 2, leaving game 1's listing as it was.
    void replayGetsItsOwnListing()
    {
        open(1);
        play({}, true);
        // A new seed, so a matching identifier shows that the deck was kept rather than dealt
        // again.
        program->setSeed(5);
        Script replay;
        replay.when([&] { return program->running(); },
                    [&] { program->ui().FinishGame1->trigger(); });
        replay.start();
        program->session().ReplayGame1Click();
        QVERIFY(program->untilOver());
        QVERIFY(replay.finished());
        const QStringList saved = lines(listing(2));
        QCOMPARE(saved.value(3), "Game Replay.");
        QCOMPARE(saved.value(4), "Game number:  2  Range: 1...19");
        QCOMPARE(saved.value(5), "Deck Identifier: 23.07.25.23");
        QCOMPARE(lines(listing(1)).value(3), "Game number:  1  Range: 1...19");
    }

    // Stored numbers 19 and 25 each appear unchanged in the listing header, and both advance to 1.
    void gameNumbers_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("header");
        QTest::newRow("the last") << 19 << "Game number: 19  Range: 1...19";
        QTest::newRow("hand-edited beyond") << 25 << "Game number: 25  Range: 1...19";
    }
    void gameNumbers()
    {
        QFETCH(int, stored);
        QFETCH(QString, header);
        // Settings text for the program's configuration; in QSettings' ini encoding, %20 stands
        // for the space in the key.
        open(1, "Game%20Number=" + QByteArray::number(stored) + "\n");
        play({}, true);
        QCOMPARE(lines(listing(stored)).value(3), header);
        QCOMPARE(program->form().settings.values.GameNumber, 1);
        // Reads the value back through QSettings under the same names, so the new number reached
        // stored settings, not just the form.
        QCOMPARE(
            QSettings(QSettings::NativeFormat, QSettings::UserScope, "Projects", "Jadeleaf_3.2_en")
                .value("Game Number")
                .toInt(),
            1);
    }

    // The failure is reported and the end of the game goes on as ever.
    void unwritableListingFolder()
    {
        // A plain file stands where a folder is expected, so the listing folder below it cannot be
        // created.
        open(1);
        QFile blocker(QDir(listings.path()).filePath("not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        program->setStartDirectory(blocker.fileName() + "/games");
        play({}, true);
        // The second message reports the failed save and names the path in native separators.
        QCOMPARE(program->messages.size(), 2);
        QVERIFY2(
            program->messages[1].startsWith(" Game Listing|Unable to save the game listing to\n" +
                                            QDir::toNativeSeparators(blocker.fileName())),
            qPrintable(program->messages[1]));
        // The game number still advances, TResDlg1 still shows and the game still ends.
        QCOMPARE(program->form().settings.values.GameNumber, 2);
        QCOMPARE(program->dialogs, QStringList{"TResDlg1"});
        QVERIFY(!program->game().GameRunning);
    }

    // No move left: the end dialog above the message panel, then the results.
    void noMoveLeftShowsBothDialogs()
    {
        open(1);
        program->game().Deck = deckWithoutMoves();
        // ReplayRequested makes Deal keep the deck set just above, as replayKeepsTheDeck shows.
        program->game().ReplayRequested = true; // keeps that deck for the deal
        program->session().NewGame1Click();
        QVERIFY(program->untilOver());
        QCOMPARE(program->dialogs, (QStringList{"TEndDlg1", "TResDlg1"}));
        // That is the point (152, 402) relative to the client origin.
        QCOMPARE(endDialogPlaces.value(0), QPoint(287 - 135, 422 - 20));
        QCOMPARE(program->message(), "Jadeleaf result display.");
        QCOMPARE(results.value(0).percent, "  0 Percent");
        QCOMPARE(results.value(0).headline, "From zero to success. A long way to go!");
        QVERIFY(!listing(1).isEmpty());
    }

    // ResultBand times 10 gives the first tip index of the band: 0 to 9 give 0, 10 gives 10, 50
    // gives 50, 98 gives 90 and 100 gives 100.
    void headlines_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<int>("firstTip");
        QTest::newRow("0") << 0 << "From zero to success. A long way to go!" << 0;
        QTest::newRow("1") << 1 << "From zero to success. A long way to go!" << 0;
        QTest::newRow("9") << 9 << "From zero to success. A long way to go!" << 0;
        QTest::newRow("10") << 10 << "At this stage, people usually wake up." << 10;
        QTest::newRow("50") << 50 << "Better than 50 percent is also a win!" << 50;
        QTest::newRow("98") << 98 << "Oh dear, so close to the top!" << 90;
        QTest::newRow("100") << 100 << "Excellent, you made it!" << 100;
    }
    void headlines()
    {
        QFETCH(int, percent);
        QFETCH(QString, headline);
        QFETCH(int, firstTip);
        QCOMPARE(QString(Headline(percent)), headline);
        QCOMPARE(10 * ResultBand(percent), firstTip);
    }

    // Across 1000 choices, with the seed changing every 50 calls, each index lies in 0 to 9,
    // differs from the one before and becomes the new previous; all ten indices turn up. Every
    // TipTable entry must then be a non-empty string.
    void tipsNeverRepeatTwiceInARow()
    {
        Random random;
        // Starts outside 0 to 9, so no index is ruled out for the first choice.
        int previous = 10;
        std::set<int> seen;
        for (int i = 0; i < 1000; ++i) {
            const int before = previous;
            const int index = chooseTipIndex(random, previous, 1234567u + i / 50);
            QVERIFY(index >= 0 && index < 10);
            QVERIFY(index != before);
            // chooseTipIndex writes the chosen index back through previous.
            QCOMPARE(previous, index);
            seen.insert(index);
        }
        QCOMPARE(int(seen.size()), 10);
        for (const char *tip : TipTable)
            QVERIFY(tip && *tip);
    }

    // Leaving the program during a game: Exit ends the game as a finished one (its listing and
    // the next game number are stored, its results are not shown any more); the close box
    // abandons it.
    void leavingDuringAGame_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("Game | Exit") << true;
        QTest::newRow("the close box") << false;
    }
    void leavingDuringAGame()
    {
        QFETCH(bool, byExit);
        open(1);
        program->session().NewGame1Click();
        // Waits until a game is under way and its move check has found a move.
        QVERIFY(runEventLoopUntil(
            [&] { return program->running() && program->game().analysis.MoveFound; }));
        if (byExit)
            program->ui().GameExit1->trigger();
        else
            program->form().close();
        QVERIFY(!program->form().isVisible());
        QCOMPARE(program->messages, QStringList{" Closing Event|Quit game and exit?"});
        // No game loop is still entered once the window has closed.
        QCOMPARE(program->session().gameLoopDepth(), 0);
        QCOMPARE(lines(listing(1)).value(3), byExit ? "Game number:  1  Range: 1...19" : "");
        QCOMPARE(program->form().settings.values.GameNumber, byExit ? 2 : 1);
        QVERIFY(program->dialogs.isEmpty());
    }

    // With "Show Messages" off the dialog explains its check box; a click stores the choice.
    void showMessagesOff()
    {
        // Show Messages is stored as 0 before the program starts.
        open(1, "Show%20Messages=0\n");
        program->onDialog = [this](QDialog &dialog) {
            if (auto *result = qobject_cast<TResDlg1 *>(&dialog)) {
                results.append({result->label1()->text(), result->label2()->text(),
                                result->memo1()->toPlainText()});
                // The box starts unchecked, matching the setting; the click turns it on, and the
                // checks below find that choice in the form and in QSettings.
                QVERIFY(!result->checkBox1()->isChecked());
                result->checkBox1()->click();
            }
        };
        play({}, true);
        QCOMPARE(results.value(0).memo,
                 "Information: Checkbox enables / disables message display.");
        QVERIFY(program->form().settings.values.ShowMessages);
        QCOMPARE(
            QSettings(QSettings::NativeFormat, QSettings::UserScope, "Projects", "Jadeleaf_3.2_en")
                .value("Show Messages")
                .toInt(),
            1);
    }
};

QTEST_MAIN(TestEndOfGame)
#include "tst_endofgame.moc"
