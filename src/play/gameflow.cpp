// The game flow of the main window: the start commands, the game loop, the timers and the
// commands that stop, end or leave a game.

#include "app/cursor.h"
#include "app/messagebox.h"
#include "app/taboutbox.h"
#include "app/tcalendarform.h"
#include "app/tform1.h"
#include "app/tinfoform.h"
#include "app/tprefdlg1.h"
#include "app/windows.h"
#include "game/deal.h"
#include "play/listingfile.h"
#include "play/results.h"
#include "play/tenddlg1.h"
#include "play/tresdlg1.h"
#include "ui_tform1.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>

using namespace jadeleaf;

namespace {

// Milliseconds a message stays on the message line before Timer2Timer puts the standard prompt
// back; it is also the interval set again after each timeout.
constexpr int MessageTimeout = 3000;

// Only the time of day is shown, in the system locale's long format; the date part of the moment
// is dropped.
QString longTime(const QDateTime &moment)
{
    return QLocale::system().toString(moment.time(), QLocale::LongFormat);
}

} // namespace

void TForm1::setMessage(const QString &text)
{
    ui->Label1->setText(text);
}

// The two panels and the message label are shown or hidden together, so the message line never
// appears without its frame.
void TForm1::showMessagePanels(bool shown)
{
    ui->Panel1->setVisible(shown);
    ui->Label1->setVisible(shown);
    ui->Panel2->setVisible(shown);
}

// The offset is measured from the window's client origin, not the screen; runModal returns only
// once the dialog is closed.
void TForm1::placeAndRun(QDialog &dialog, QPoint offset)
{
    dialog.move(clientOrigin() + offset);
    runModal(dialog);
}

// The playing time as minutes within the hour and seconds: "05 : 07".
QString TForm1::playingTime(const QDateTime &until) const
{
    // The absolute value makes the order of the two moments irrelevant, and hours are dropped:
    // 3907 seconds gives 65 minutes, shown as 05, and 7 seconds, so an hour-long game starts again
    // at zero minutes.
    const qint64 seconds = std::abs(m_startTime.secsTo(until));
    return QStringLiteral("%1 : %2")
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Checks run in order: a switched-off info display wins, then a missing first pick, then a missing
// second pick; with no tiles left or both picks made, the label keeps its current text.
QString TForm1::standardPrompt() const
{
    if (!game.options.InfoDisplay)
        return QStringLiteral("Info display option switched off.");
    if (game.board.TilesPresent >= 1 && !game.FirstSelection.made)
        return QStringLiteral("Select a pair of tiles that match one another.");
    if (game.board.TilesPresent >= 1 && !game.SecondSelection.made)
        return QStringLiteral("First selection made. Now, find a free match to that tile.");
    return ui->Label1->text();
}

// Switching into the table view repaints the whole window, while a table view already in place
// repaints only the table. The generator is reseeded from clock() before the shuffle, and the deal
// is marked present before the layout is built; callers then read game.GameRunning to decide
// whether a game runs.
void TForm1::StartGame()
{
    if (flags.ViewMode != TableView) {
        flags.ViewMode = TableView;
        game.board.Repaint.RepaintWindow = true;
    } else {
        game.board.Repaint.RepaintTable = true;
    }
    hourglassCursor();
    game.ClearBoard();
    game.random.Seed(static_cast<std::uint32_t>(clock()));
    game.ShuffleDeck();
    flags.DealPresent = true;
    game.BuildLayout();
}

// Stops the clock timer and the message timer; the three status panels get start, finish and
// playing time only when the time display is on, otherwise they keep their text.
void TForm1::StopGame()
{
    Timer1.stop();
    Timer2.stop();
    const QDateTime finish = QDateTime::currentDateTime();
    if (settings.values.TimeDisplay) {
        statusPanel(0)->setText(" Game started at " + longTime(m_startTime) + " hrs.");
        statusPanel(1)->setText(" Game finished at " + longTime(finish) + " hrs.");
        statusPanel(2)->setText(" Playing Time: mins " + playingTime(finish) + " secs");
    }
    flags.FinishEnabled = false;
    ui->FinishGame1->setEnabled(false);
}

// A start command replaces a running game: the running loop is left at once, without end
// processing, and the new game starts once it has returned. So a player who keeps starting
// games never piles game loops on top of each other.
void TForm1::startGame(Start start)
{
    // A game loop or the automatic player's closing wait is running, so only the latest request is
    // kept. The interrupt flag keeps RunGame from ending the game and ShowResults from showing
    // anything, and quitting the loop lets the running play function return into the loop below.
    if (m_gameLoopDepth > 0 || m_gameLoop) {
        m_pendingStart = start;
        game.GameInterrupted = true;
        if (m_gameLoop)
            m_gameLoop->quit();
        return;
    }
    // After each game the exchange takes any start that came in meanwhile and clears it. For
    // example, a new game runs and the player picks Replay: m_pendingStart becomes Replay and the
    // loop quits. playNewGame returns, the exchange yields Replay and leaves None, playReplay
    // runs, and the loop ends once nothing more is pending.
    for (Start next = start; next != Start::None;
         next = std::exchange(m_pendingStart, Start::None)) {
        switch (next) {
        case Start::New:
            playNewGame();
            break;
        case Start::Replay:
            playReplay();
            break;
        case Start::Auto:
            playAutomatically();
            break;
        case Start::None:
            break;
        }
    }
}

void TForm1::NewGame1Click()
{
    // Commands are ignored until Timer2Timer has finished the startup.
    if (flags.StartupPending)
        return;
    // Declining the confirmation leaves the running game untouched; otherwise GameRunning is
    // cleared first, so the running loop sees the game as over.
    if (game.GameRunning || flags.DealPresent) {
        if (!confirm(this, QStringLiteral(" Game Control"),
                     QStringLiteral("Abandon current game and start a new one?")))
            return;
        game.GameRunning = false;
        flags.DealPresent = false;
        StopGame();
        // An automatic game has no results to show, whoever ends it.
        if (!game.AutoPlayActive)
            ShowResults();
    }
    startGame(Start::New);
}

// The game runs only if building the layout left game.GameRunning set. The welcome text differs
// for a switched-off info display and for the first game since the program started.
void TForm1::playNewGame()
{
    StartGame();
    if (game.GameRunning) {
        game.AutoPlayActive = false;
        if (!game.options.InfoDisplay)
            setMessage(
                QStringLiteral("Welcome to MahJong.  Info Display and Hints are switched off."));
        else if (flags.FirstGameSinceStart)
            setMessage(
                QStringLiteral("Welcome to MahJong. Start by selecting a pair of matching tiles."));
        else
            setMessage(
                QStringLiteral("Start by selecting a pair of tiles that match one another."));
        Timer2.setInterval(MessageTimeout);
        RunGame();
    }
    // The flag is set even after a normal end, so a later ShowResults call, for example from a
    // new-game command, shows nothing until RunGame clears it for the next game.
    game.GameInterrupted = true;
    refreshMenus();
    arrowCursor();
}

void TForm1::ReplayGame1Click()
{
    if (flags.StartupPending)
        return;
    if (game.GameRunning || flags.DealPresent) {
        if (!confirm(this, QStringLiteral(" Game Control"), QStringLiteral("Replay current game?")))
            return;
        game.GameRunning = false;
        flags.DealPresent = false;
        StopGame();
    }
    // Set before startGame, so it also holds when the start is deferred; RunGame clears it once
    // the game is under way.
    game.ReplayRequested = true;
    startGame(Start::Replay);
}

void TForm1::playReplay()
{
    StartGame();
    if (game.GameRunning) {
        game.AutoPlayActive = false;
        setMessage(game.options.InfoDisplay
                       ? QStringLiteral("Game Replay. Start by selecting a pair of matching tiles.")
                       : QStringLiteral("Game Replay.  Info Display and Hints are switched off."));
        Timer2.setInterval(MessageTimeout);
        RunGame();
    }
    game.GameInterrupted = true;
    refreshMenus();
    arrowCursor();
}

void TForm1::AutoPlay1Click()
{
    if (flags.StartupPending)
        return;
    // The side listing is hidden because an automatic game keeps ViewBtn2 hidden and starts no
    // listing.
    ui->Memo2->hide();
    startGame(Start::Auto);
}

void TForm1::playAutomatically()
{
    // An existing deal is played on as it stands; a fresh deal is made only when there is neither
    // a game nor a deal.
    if (!game.GameRunning && !flags.DealPresent)
        StartGame();
    if (!game.GameRunning)
        return;
    game.AutoPlayActive = true;
    setMessage(QStringLiteral("Welcome to Jadeleaf Automatic Play."));
    Timer2.setInterval(MessageTimeout);
    Timer2.start();
    RunGame();

    // RunGame never calls endGame for an automatic game, so the ending is handled here, with no
    // listing saved, no game number advanced and no results shown.
    StopGame();
    arrowCursor();
    // An interruption with nothing pending means the player stopped the game; when another start
    // is waiting, the message falls through to the tile-count wording instead.
    if (game.GameInterrupted && m_pendingStart == Start::None)
        setMessage(QStringLiteral("Auto Play terminated by User intervention."));
    else if (game.board.TilesPresent > 0)
        setMessage(
            QStringLiteral("No move left. Game finished for this basic version of Auto Play."));
    else
        setMessage(QStringLiteral("A straight win for this basic version of Auto Play."));
    statusPanel(0)->setText(QStringLiteral(" Click once to clear the game table."));
    flags.SetOfTilesEnabled = true;
    ui->TileMode->setEnabled(true);
    ui->ViewBtn1->setEnabled(true);
    ui->ViewBtn1->show();
    FormPaint();
    ui->NewGame1->setEnabled(false);
    flags.AutoPlayEnabled = false;
    ui->AutoPlay1->setEnabled(false);

    // The finished table stays until the player clicks.
    flags.MousePressed = false;
    // The wait is skipped when another start is waiting or the game has already ended. Pointing
    // m_gameLoop at it lets startGame quit it, and the 20 ms poll quits it on a click or once
    // GameRunning is cleared.
    if (m_pendingStart == Start::None && game.GameRunning) {
        QEventLoop wait;
        m_gameLoop = &wait;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &wait, [&] {
            if (flags.MousePressed || !game.GameRunning)
                wait.quit();
        });
        poll.start(20);
        wait.exec();
        m_gameLoop = nullptr;
    }

    // GameInterrupted is left true, so a later ShowResults call shows nothing for this automatic
    // game.
    game.GameRunning = false;
    flags.DealPresent = false;
    game.ClearBoard();
    ui->Memo2->hide();
    showMessagePanels(false);
    ui->ViewBtn1->hide();
    ui->ViewBtn2->hide();
    game.board.Repaint.ClearDeck = true;
    game.board.Repaint.RepaintTable = true;
    game.AutoPlayActive = false;
    game.GameInterrupted = true;
    FormPaint();
    flags.AutoPlayEnabled = true;
    flags.SetOfTilesEnabled = true;
    flags.DimensionsEnabled = true;
    refreshMenus();
    ui->NewGame1->setEnabled(true);
    statusPanel(0)->setText(QStringLiteral(" Ready to start a new game."));
}

// Clearing GameRunning makes gameGoesOn false, so the next pass quits the loop. GameInterrupted
// stays false, so RunGame then calls endGame, which saves the listing and shows the results.
void TForm1::FinishGame1Click()
{
    if (!game.GameRunning && !flags.DealPresent)
        return;
    if (!confirm(this, QStringLiteral(" Game Control"), QStringLiteral("End the current game?")))
        return;
    game.GameRunning = false;
    flags.DealPresent = false;
    StopGame();
}

void TForm1::RunGame()
{
    // Pause between passes: 40 ms for a player's game, cut to 2 ms below for automatic play.
    m_passPause = 40;
    m_startTime = QDateTime::currentDateTime();
    if (settings.values.TimeDisplay)
        statusPanel(1)->setText(" Game started at " + longTime(m_startTime) + " hrs.");
    statusPanel(0)->setText(
        QString::asprintf(" Number of tiles in the MahJong deck: %d", game.board.TilesPresent));
    Timer1.start();
    game.CheckupPending = true;
    flags.FinishEnabled = true;
    flags.AutoPlayEnabled = true;
    if (game.AutoPlayActive) {
        ui->ViewBtn1->hide();
        ui->ViewBtn2->hide();
        flags.SetOfTilesEnabled = false;
        flags.DimensionsEnabled = false;
        m_passPause = 2;
    } else {
        ui->ViewBtn1->show();
        ui->ViewBtn2->show();
        flags.SetOfTilesEnabled = true;
        flags.DimensionsEnabled = false;
        // Only a player's game gets a listing; endGame finishes and saves it under the same game
        // number.
        game.StartListing(settings.values.GameNumber);
    }
    game.ReplayRequested = false;
    game.GameInterrupted = false;
    flags.FirstGameSinceStart = false;
    flags.ReplayEnabled = false;
    flags.PrefsChanged = false;
    game.GameLive = true;
    game.board.MarkLayersForRepaint(1);
    game.board.Repaint.ClearDeck = true;
    FormPaint();
    arrowCursor();
    game.board.Score = 0;
    ui->StaticText2->setText(QStringLiteral(" 000"));
    showMessagePanels(true);
    // Starts the drawable sweep at tile 1. gamePass advances it one tile per pass over all 144
    // tiles, so it lasts 144 passes: about 5.8 s at 40 ms and about 0.3 s at 2 ms.
    m_sweepIndex = 1;
    // A fresh analysis state restarts CheckPasses, which gamePass reads to limit move checks in a
    // player's game.
    game.analysis = AnalysisState{};

    // Between two passes the loop handles the window's events; a pass never overlaps itself,
    // because its timer is started again only when the pass is over.
    QEventLoop loop;
    // The depth count and the loop pointer tell startGame that a game is running. The zero-delay
    // start makes the first pass run as soon as the loop handles events.
    m_gameLoop = &loop;
    ++m_gameLoopDepth;
    m_passTimer.start(0);
    loop.exec();
    m_passTimer.stop();
    --m_gameLoopDepth;
    m_gameLoop = nullptr;

    // Interrupted games and automatic games skip end processing; the automatic player does its
    // own.
    if (!game.GameInterrupted && !game.AutoPlayActive)
        endGame();
}

bool TForm1::gameGoesOn() const
{
    // An automatic game stops on any interruption; a player's game stops once a start command is
    // pending.
    return game.GameRunning && game.GameLive && game.board.TilesPresent > 0 &&
           !(game.AutoPlayActive && game.GameInterrupted) && m_pendingStart == Start::None;
}

void TForm1::gamePass()
{
    // A pass queued before the loop was left does nothing.
    if (!m_gameLoop)
        return;
    if (openModals() > 0) { // a dialog's own loop runs; the game waits for it
        // The pass is retried after the usual pause rather than dropped, so the game picks up
        // again once the dialog has closed.
        m_passTimer.start(m_passPause);
        return;
    }
    if (!gameGoesOn()) {
        m_gameLoop->quit();
        return;
    }
    if (flags.PrefsChanged) {
        ui->ViewBtn1->show();
        if (!game.AutoPlayActive)
            ui->ViewBtn2->show();
        armMessageTimer(MessageTimeout);
        FormPaint();
        flags.PrefsChanged = false;
    }
    if (flags.ResizePending)
        repaintAfterResize();
    refreshMenus();
    // Each pass marks one tile drawable if it is in play and on top; after tile 144 the index
    // drops to 0 and the sweep is over.
    if (m_sweepIndex > 0) {
        const TileRecord &tile = game.board.tile(m_sweepIndex);
        if (tile.InPlay && tile.TopIndicator)
            game.board.setDrawable(m_sweepIndex);
        if (++m_sweepIndex > TileCount)
            m_sweepIndex = 0;
    }
    game.UpdateSureBet();
    if (game.board.TilesPresent < TileCount)
        flags.ReplayEnabled = true;
    // The automatic player checks moves on every pass once the sweep is done; a player's game
    // checks only while CheckPasses is below 3.
    if (game.AutoPlayActive) {
        if (m_sweepIndex == 0)
            game.CheckMoves();
    } else if (game.analysis.CheckPasses < 3) {
        game.CheckMoves();
    }
    // The state is checked again because this pass may have ended the game. Restarting the timer
    // only now keeps passes from overlapping.
    if (m_gameLoop && gameGoesOn())
        m_passTimer.start(m_passPause);
    else if (m_gameLoop)
        m_gameLoop->quit();
}

void TForm1::endGame()
{
    StopGame();
    // The listing is finished and saved under the current number before AdvanceGameNumber moves it
    // on, so the file name and the listing agree.
    const int gameNumber = settings.values.GameNumber;
    game.FinishListing(gameNumber);
    const QString file =
        QDir(settings.StartDirectory).filePath(QString::fromStdString(ListingFileName(gameNumber)));
    const QString problem = writeListingFile(file, game.listing);
    // A failed save only warns; the listing stays in the side window and the game ends normally.
    if (!problem.isEmpty())
        showMessage(this, {QStringLiteral(" Game Listing"),
                           QStringLiteral("Unable to save the game listing to\n%1\n(%2).\n\nThe "
                                          "listing stays in the side window.")
                               .arg(QDir::toNativeSeparators(file), problem),
                           QMessageBox::Warning, QMessageBox::Ok});
    AdvanceGameNumber(settings.values.GameNumber, settings);
    game.GameRunning = false;
    flags.DealPresent = false;
    // Results are shown while the board still holds the finished position, before ClearBoard.
    // GameInterrupted is false here, since RunGame calls endGame only in that case.
    ShowResults();
    game.ClearBoard();
    showMessagePanels(false);
    ui->ViewBtn1->hide();
    ui->ViewBtn2->hide();
    game.board.Repaint.ClearDeck = true;
    game.board.Repaint.RepaintTable = true;
    game.GameInterrupted = false;
    FormPaint();
    flags.AutoPlayEnabled = true;
    flags.SetOfTilesEnabled = true;
    flags.DimensionsEnabled = true;
}

void TForm1::ShowResults()
{
    // An interrupted game shows no results, and neither does any call made after a play function
    // has set the flag on its way out.
    if (game.GameInterrupted)
        return;
    setMessage(QStringLiteral("Jadeleaf result display."));
    if (m_resourcesReleased || !m_windows)
        return; // the program is ending
    TResDlg1 &dialog = *m_windows->ResDlg1;
    presentResults(dialog, game.ResultPercent(), settings.values.ShowMessages,
                   chooseTipIndex(game.random, dialog.PreviousTipIndex, clock()));
    placeAndRun(dialog, {30, 28});
}

// The message line is cleared and its panel hidden while the dialog runs. The dialog's x is
// TableWidth / 2 minus half its outer width, which centres it on the table, and its y is 20 above
// the panel top.
void TForm1::showEndDialog()
{
    ui->Label1->clear();
    ui->Panel1->hide();
    if (m_windows && !m_resourcesReleased) {
        TEndDlg1 &dialog = *m_windows->EndDlg1;
        dialog.move(clientOrigin() +
                    QPoint(TableWidth / 2 - TEndDlg1::OuterWidth / 2, PanelTop - 20));
        runModal(dialog);
    }
    ui->Panel1->show();
}

void TForm1::Timer1Timer()
{
    // The timer is stopped first and restarted only after the update, so the clock ticks only
    // while a game runs and stops for good once GameRunning is cleared.
    Timer1.stop();
    if (!game.GameRunning)
        return;
    statusPanel(2)->setText(settings.values.TimeDisplay
                                ? " Playing Time: mins " +
                                      playingTime(QDateTime::currentDateTime()) + " secs"
                                : QStringLiteral(" Options under Game | Preferences."));
    Timer1.start();
}

void TForm1::Timer2Timer()
{
    Timer2.stop();
    // During a game the timeout brings the standard prompt back, except in automatic play, and
    // resets the move announcement only when no first tile is selected.
    if (game.GameRunning) {
        Timer2.setInterval(MessageTimeout);
        if (!game.AutoPlayActive)
            setMessage(standardPrompt());
        if (!game.FirstSelection.made)
            game.analysis.MoveAnnounced = false;
        return;
    }
    // Before the first game this timeout ends the startup: the menus are enabled and the first
    // game starts. If the tile library failed, startup stays pending and every command guarded by
    // StartupPending stays ignored.
    if (flags.StartupPending && !tileSet.LibraryFailed) {
        flags.StartupPending = false;
        for (QMenu *menu : {ui->Game1, ui->View1, ui->Help1})
            menu->menuAction()->setEnabled(true);
        Timer2.setInterval(MessageTimeout);
        NewGame1Click();
    }
}

void TForm1::Timer3Timer()
{
    Timer3.stop();
}

void TForm1::GamePref1Click()
{
    if (flags.StartupPending || !m_windows)
        return;
    arrowCursor();
    TPrefDlg1 &dialog = *m_windows->PrefDlg1;
    dialog.move(clientOrigin() + QPoint(30, 29));
    // Shown with show() rather than runModal, so this call returns at once.
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void TForm1::TileModeClick()
{
    flags.ViewMode = TileSetView;
    game.board.Repaint.RepaintTable = true;
    FormPaint();
}

void TForm1::DimensionModeClick()
{
    flags.ViewMode = DimensionsView;
    ui->Memo2->hide();
    game.board.Repaint.RepaintTable = true;
    FormPaint();
}

void TForm1::ViewBtn1Click()
{
    if (flags.StartupPending)
        return;
    // Toggles between the tile-set view and the table view; CopyDeck is set only when returning to
    // the table.
    if (flags.ViewMode != TileSetView) {
        showMessagePanels(false);
        flags.ViewMode = TileSetView;
        game.board.Repaint.RepaintTable = true;
        game.board.Repaint.CopyDeck = false;
    } else {
        flags.ViewMode = TableView;
        game.board.Repaint.RepaintTable = true;
        if (!game.AutoPlayActive)
            ui->ViewBtn2->show();
        showMessagePanels(true);
        game.board.Repaint.CopyDeck = true;
    }
    FormPaint();
    ui->ViewBtn1->setToolTip({});
    ui->ViewBtn1->setStatusTip({});
    ui->StatusBar1->setFocus();
}

void TForm1::ViewBtn2Click()
{
    if (!game.AutoPlayActive) {
        if (ui->Memo2->isVisible()) {
            ui->Memo2->hide();
        } else if (settings.ScreenClass == 2 &&
                   TableWidth + geometry.SideWindowWidth <= frameGeometry().width()) {
            ui->Memo2->show();
        } else {
            showMessage(this, {QStringLiteral(" Jadeleaf Runtime Support "),
                               QStringLiteral("Not enough room in side window for string display."),
                               QMessageBox::NoIcon, QMessageBox::Ok});
        }
    }
    ui->ViewBtn2->setToolTip({});
    ui->ViewBtn2->setStatusTip({});
    ui->StatusBar1->setFocus();
}

void TForm1::HelpAbout1Click()
{
    if (!m_windows)
        return;
    m_windows->AboutBox->hide();
    placeAndRun(*m_windows->AboutBox, {30, 29});
}

void TForm1::QuickInfo1Click()
{
    if (!m_windows)
        return;
    // On screen class 2 with a window taller than 614, the info window is placed 27 down instead
    // of 8.
    const bool lower = settings.ScreenClass == 2 && height() > 614;
    placeAndRun(*m_windows->InfoForm, {36, lower ? 27 : 8});
    restoreView(true);
}

void TForm1::ShowDate1Click()
{
    if (!m_windows)
        return;
    placeAndRun(*m_windows->CalendarForm, {30, 29});
    restoreView(true);
}

// Puts the table view back after the window or a small window of its own was in front.
void TForm1::restoreView(bool afterSmallWindow)
{
    // Outside a game the message panels stay hidden, and after a small window the side listing
    // does too; during a game in table view, the deck copy and the panels come back.
    arrowCursor();
    if (flags.StartupPending)
        return;
    if (!game.GameRunning) {
        showMessagePanels(false);
        if (afterSmallWindow)
            ui->Memo2->hide();
    } else if (flags.ViewMode == TableView) {
        game.board.Repaint.CopyDeck = true;
        showMessagePanels(true);
        if (!game.AutoPlayActive)
            ui->ViewBtn2->show();
    }
    game.board.Repaint.RepaintTable = true;
    FormPaint();
}
