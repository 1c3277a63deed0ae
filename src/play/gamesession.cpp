// The flow of the games: the start commands, the game loop, the timers and the commands that
// stop, end or leave a game.

#include "gamesession.h"

#include "game/deal.h"
#include "play/listingfile.h"
#include "play/results.h"

#include <QDir>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <cstdlib>

namespace jadeleaf {

namespace {

// Off unless asked for (QT_LOGGING_RULES="jadeleaf.*.info=true"): each deal's seed, with which
// jadeleaf-cli shows the same deal.
Q_LOGGING_CATEGORY(lcGame, "jadeleaf.game", QtWarningMsg)

constexpr int MessageTimeout = 3000;
constexpr int PlayerPassPause = 40;
constexpr int AutomaticPassPause = 2;

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString longTime(const QTime &time, const QLocale &locale)
{
    // The long format shows the time zone ("t"), in some languages in brackets or after a
    // comma; the status bar shows the time alone. Quoted text stays as it is.
    static const QRegularExpression zone(QStringLiteral("[,\\s]*[(\\[]?t+[)\\]]?"));
    const QStringList parts = locale.timeFormat(QLocale::LongFormat).split(u'\'');
    QStringList kept;
    for (qsizetype i = 0; i < parts.size(); ++i)
        kept.append(i % 2 == 0 ? QString(parts[i]).remove(zone) : parts[i]);
    return locale.toString(time, kept.join(u'\'').trimmed());
}

GameSession::GameSession(SessionView &view, GameNumberStore &gameNumbers, QObject *parent)
    : QObject(parent), m_view(view), m_gameNumbers(gameNumbers)
{
    Timer1.setInterval(1000);
    Timer2.setInterval(MessageTimeout);
    Timer2.setSingleShot(true);
    m_passTimer.setSingleShot(true);
    m_passTimer.setTimerType(Qt::PreciseTimer); // the rhythm of automatic play is in milliseconds
    connect(&Timer1, &QTimer::timeout, this, &GameSession::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &GameSession::Timer2Timer);
    connect(&m_passTimer, &QTimer::timeout, this, &GameSession::tick);
}

GameSession::~GameSession() = default;

void GameSession::setSettings(const PlaySettings &settings)
{
    m_settings = settings;
    game.options.InfoDisplay = settings.InfoDisplay;
    game.options.Assistance = settings.Assistance;
    game.options.AutoPlayPause = settings.AutoPlayPause;
    wake(); // assistance switched on looks for a sure bet
}

void GameSession::setMessage(const QString &text)
{
    m_view.setMessageLine(text);
}

void GameSession::restartMessageTimer(int milliseconds)
{
    Timer2.stop();
    Timer2.setInterval(milliseconds);
    Timer2.start();
}

// The playing time as minutes within the hour and seconds: "05 : 07".
QString GameSession::playingTime(const QDateTime &until) const
{
    const qint64 seconds = std::abs(m_startTime.secsTo(until));
    return QStringLiteral("%1 : %2")
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString GameSession::standardPrompt() const
{
    if (!game.options.InfoDisplay)
        return QStringLiteral("Info display option switched off.");
    if (game.board.TilesPresent >= 1 && !game.FirstSelection.made)
        return QStringLiteral("Select a pair of tiles that match one another.");
    if (game.board.TilesPresent >= 1 && !game.SecondSelection.made)
        return QStringLiteral("First selection made. Now, find a free match to that tile.");
    return m_view.messageLine();
}

void GameSession::refreshMenus()
{
    m_view.enableCommand(Command::SetOfTiles, flags.SetOfTilesEnabled);
    m_view.enableCommand(Command::Dimensions, flags.DimensionsEnabled);
    m_view.enableCommand(Command::FinishGame, flags.FinishEnabled);
    m_view.enableCommand(Command::ReplayGame, flags.ReplayEnabled);
    m_view.enableCommand(Command::AutoPlay, flags.AutoPlayEnabled);
}

void GameSession::StartGame()
{
    if (flags.ViewMode != TableView) {
        flags.ViewMode = TableView;
        game.board.Repaint.RepaintWindow = true;
    } else {
        game.board.Repaint.RepaintTable = true;
    }
    m_view.hourglassCursor();
    game.ClearBoard();
    const auto seed = static_cast<std::uint32_t>(now().toSecsSinceEpoch());
    const bool replay = game.ReplayRequested;
    game.random.Seed(seed);
    game.ShuffleDeck();
    if (replay)
        qCInfo(lcGame, "dealt again: %s", DeckIdentifier(game.Deck).c_str());
    else
        qCInfo(lcGame, "dealt seed %u: %s", seed, DeckIdentifier(game.Deck).c_str());
    flags.DealPresent = true;
    game.BuildLayout();
}

void GameSession::StopGame()
{
    Timer1.stop();
    Timer2.stop();
    const QDateTime finish = now();
    if (m_settings.TimeDisplay) {
        m_view.setStatusText(0, " Game started at " + longTime(m_startTime.time()) + " hrs.");
        m_view.setStatusText(1, " Game finished at " + longTime(finish.time()) + " hrs.");
        m_view.setStatusText(2, " Playing Time: mins " + playingTime(finish) + " secs");
    }
    flags.FinishEnabled = false;
    m_view.enableCommand(Command::FinishGame, false);
}

void GameSession::NewGame1Click()
{
    if (flags.StartupPending)
        return;
    if (game.GameRunning || flags.DealPresent) {
        if (!m_view.confirm(QStringLiteral(" Game Control"),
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

void GameSession::ReplayGame1Click()
{
    if (flags.StartupPending)
        return;
    if (game.GameRunning || flags.DealPresent) {
        if (!m_view.confirm(QStringLiteral(" Game Control"),
                            QStringLiteral("Replay current game?")))
            return;
        game.GameRunning = false;
        flags.DealPresent = false;
        StopGame();
    }
    game.ReplayRequested = true;
    startGame(Start::Replay);
}

void GameSession::AutoPlay1Click()
{
    if (flags.StartupPending)
        return;
    m_view.hideSideText();
    startGame(Start::Automatic);
}

// A start command replaces whatever game is on: its loop ends at once and silently, and the
// new game starts afterwards. So games never nest, however often the player starts one.
void GameSession::startGame(Start start)
{
    abandonGame();
    if (start == Start::Automatic)
        playAutomatically();
    else
        playNewGame(start);
}

void GameSession::abandonGame()
{
    if (m_loop != Loop::None) {
        m_passTimer.stop();
        m_inStepPause = false;
        m_heldMessage.reset();
        m_loop = Loop::None;
        game.GameInterrupted = true;
    }
    if (m_waitingForClick) {
        m_waitingForClick = false;
        m_view.enableCommand(Command::NewGame, true);
    }
    game.AutoPlayActive = false;
}

void GameSession::playNewGame(Start start)
{
    StartGame();
    game.AutoPlayActive = false;
    if (start == Start::Replay)
        setMessage(game.options.InfoDisplay
                       ? QStringLiteral("Game Replay. Start by selecting a pair of matching tiles.")
                       : QStringLiteral("Game Replay.  Info Display and Hints are switched off."));
    else if (!game.options.InfoDisplay)
        setMessage(QStringLiteral("Welcome to MahJong.  Info Display and Hints are switched off."));
    else if (flags.FirstGameSinceStart)
        setMessage(
            QStringLiteral("Welcome to MahJong. Start by selecting a pair of matching tiles."));
    else
        setMessage(QStringLiteral("Start by selecting a pair of tiles that match one another."));
    Timer2.setInterval(MessageTimeout);
    RunGame(Loop::Player);
}

void GameSession::playAutomatically()
{
    if (!game.GameRunning && !flags.DealPresent)
        StartGame();
    if (!game.GameRunning)
        return;
    game.AutoPlayActive = true;
    setMessage(QStringLiteral("Welcome to Jadeleaf Automatic Play."));
    restartMessageTimer(MessageTimeout);
    RunGame(Loop::Automatic);
}

void GameSession::FinishGame1Click()
{
    if (!game.GameRunning && !flags.DealPresent)
        return;
    if (!m_view.confirm(QStringLiteral(" Game Control"), QStringLiteral("End the current game?")))
        return;
    game.GameRunning = false;
    flags.DealPresent = false;
    StopGame();
    checkClearingClick();
    wake();
}

// The start of a game loop. Its passes follow as timer events; the loop's end is left to the
// pass that finds the game over.
void GameSession::RunGame(Loop loop)
{
    m_passPause = PlayerPassPause;
    m_startTime = now();
    if (m_settings.TimeDisplay)
        m_view.setStatusText(1, " Game started at " + longTime(m_startTime.time()) + " hrs.");
    m_view.setStatusText(
        0, QString::asprintf(" Number of tiles in the MahJong deck: %d", game.board.TilesPresent));
    Timer1.start();
    game.CheckupPending = true;
    flags.FinishEnabled = true;
    flags.AutoPlayEnabled = true;
    if (game.AutoPlayActive) {
        m_view.showInformationButton(false);
        m_view.showSupportButton(false);
        flags.SetOfTilesEnabled = false;
        flags.DimensionsEnabled = false;
        m_passPause = AutomaticPassPause;
    } else {
        m_view.showInformationButton(true);
        m_view.showSupportButton(true);
        flags.SetOfTilesEnabled = true;
        flags.DimensionsEnabled = false;
        game.StartListing(m_settings.GameNumber);
    }
    game.ReplayRequested = false;
    game.GameInterrupted = false;
    flags.FirstGameSinceStart = false;
    flags.ReplayEnabled = false;
    flags.PrefsChanged = false;
    game.GameLive = true;
    game.board.MarkLayersForRepaint(1);
    game.board.Repaint.ClearDeck = true;
    m_view.refreshSidePicture();
    m_view.formPaint();
    m_view.arrowCursor();
    game.board.Score = 0;
    m_view.setScoreText(QStringLiteral(" 000"));
    m_view.showMessagePanels(true);
    m_sweepIndex = 1;
    m_sweepClock.start();
    game.analysis = AnalysisState{};

    m_loop = loop;
    schedulePass(0);
}

void GameSession::schedulePass(int milliseconds)
{
    m_passTimer.start(milliseconds);
}

int GameSession::nextPassIn() const
{
    return m_passTimer.isActive() ? m_passTimer.remainingTime() : -1;
}

bool GameSession::loopGoesOn() const
{
    return game.GameRunning && game.GameLive && game.board.TilesPresent > 0;
}

void GameSession::tick()
{
    if (m_loop == Loop::None)
        return;
    // A message box or dialog runs its own loop; the game waits until it is closed.
    if (m_view.modalOpen()) {
        schedulePass(PlayerPassPause);
        return;
    }
    if (m_inStepPause)
        endStepPause();
    else
        pass();
}

void GameSession::pass()
{
    if (!loopGoesOn())
        return leaveLoop();
    if (flags.PrefsChanged) {
        m_view.showInformationButton(true);
        if (!game.AutoPlayActive)
            m_view.showSupportButton(true);
        armMessageTimer(MessageTimeout);
        m_view.refreshSidePicture();
        m_view.formPaint();
        flags.PrefsChanged = false;
    }
    if (flags.ResizePending)
        repaintAfterResize();
    refreshMenus();
    revealCoveredTiles(true);
    game.UpdateSureBet();
    if (game.board.TilesPresent < TileCount)
        flags.ReplayEnabled = true;
    if (game.AutoPlayActive) {
        if (m_sweepIndex == 0)
            game.CheckMoves();
        if (m_stepPause > 0) {
            // The rest of this pass follows the automatic player's pause.
            m_inStepPause = true;
            schedulePass(std::exchange(m_stepPause, 0));
            return;
        }
        if (game.GameInterrupted)
            return leaveLoop();
    } else if (game.analysis.CheckPasses < 3) {
        game.CheckMoves();
    }
    // A player's game that has nothing to check sleeps until something can change that.
    if (game.AutoPlayActive || passHasWork())
        schedulePass(m_passPause);
    else
        m_passTimer.stop();
}

// Covered tiles are revealed to the painter one per pass, and while the loop sleeps, one per
// pass's pause that goes by: what the painter draws next is the same either way.
void GameSession::revealCoveredTiles(bool inPass)
{
    if (m_sweepIndex == 0)
        return;
    qint64 reached = 1 + m_sweepClock.elapsed() / std::max(m_passPause, 1);
    if (inPass)
        reached = std::max<qint64>(reached, m_sweepIndex + 1);
    while (m_sweepIndex > 0 && m_sweepIndex < reached) {
        const TileRecord &tile = game.board.tile(m_sweepIndex);
        if (tile.InPlay && tile.TopIndicator)
            game.board.setDrawable(m_sweepIndex);
        if (++m_sweepIndex > TileCount)
            m_sweepIndex = 0;
    }
}

// Whether the next pass would do anything: end the game, repaint, check the moves, or look
// for, show or drop a sure bet.
bool GameSession::passHasWork() const
{
    if (!loopGoesOn() || flags.PrefsChanged || flags.ResizePending || game.analysis.CheckPasses < 3)
        return true;
    const AnalysisState &a = game.analysis;
    if (!(game.options.Assistance || a.SureBetSet != 0) || game.FirstSelection.made)
        return false;
    if (a.SureBetSet == 0)
        return game.board.TilesPresent > 4 && a.SureBetSearched == 0;
    if (!a.SureBetShown)
        return true;
    return std::any_of(a.SureBetTiles.begin(), a.SureBetTiles.end(),
                       [&](int t) { return t > 0 && !game.board.tile(t).InPlay; });
}

void GameSession::wake()
{
    if (m_loop != Loop::None && !m_passTimer.isActive())
        schedulePass(m_passPause);
}

void GameSession::endStepPause()
{
    m_inStepPause = false;
    if (m_heldMessage)
        m_view.setMessageLine(*std::exchange(m_heldMessage, std::nullopt));
    if (game.AutoPlayActive && game.GameInterrupted)
        return leaveLoop();
    schedulePass(m_passPause);
}

// The loop is over: the end processing of a game that ended normally, then what the command
// that started it does once its game is over.
void GameSession::leaveLoop()
{
    const Loop loop = std::exchange(m_loop, Loop::None);
    m_passTimer.stop();
    m_inStepPause = false;
    if (!game.GameInterrupted && !game.AutoPlayActive)
        endGame();
    if (loop == Loop::Automatic) {
        afterAutomaticPlay();
        return;
    }
    game.GameInterrupted = true;
    m_view.enableCommand(Command::SetOfTiles, flags.SetOfTilesEnabled);
    m_view.enableCommand(Command::Dimensions, flags.DimensionsEnabled);
    m_view.enableCommand(Command::AutoPlay, flags.AutoPlayEnabled);
    m_view.arrowCursor();
}

void GameSession::endGame()
{
    StopGame();
    const int gameNumber = m_settings.GameNumber;
    game.FinishListing(gameNumber);
    const QString file = QDir(m_settings.StartDirectory)
                             .filePath(QString::fromStdString(ListingFileName(gameNumber)));
    const QString problem = writeListingFile(file, game.listing);
    if (!problem.isEmpty()) {
        // The side window must not claim a save that did not happen.
        game.listing.back() = QStringLiteral("Listing not saved to '%1' (%2)")
                                  .arg(QString::fromStdString(ListingFileName(gameNumber)), problem)
                                  .toStdString();
        listingChanged();
        m_view.showMessage(QStringLiteral(" Game Listing"),
                           QStringLiteral("Unable to save the game listing to\n%1\n(%2).\n\nThe "
                                          "listing stays in the side window.")
                               .arg(QDir::toNativeSeparators(file), problem),
                           MessageIcon::Warning);
    }
    AdvanceGameNumber(m_settings.GameNumber, m_gameNumbers);
    game.GameRunning = false;
    flags.DealPresent = false;
    ShowResults();
    game.ClearBoard();
    m_view.showMessagePanels(false);
    m_view.showInformationButton(false);
    m_view.showSupportButton(false);
    game.board.Repaint.ClearDeck = true;
    game.board.Repaint.RepaintTable = true;
    game.GameInterrupted = false;
    m_view.formPaint();
    flags.AutoPlayEnabled = true;
    flags.SetOfTilesEnabled = true;
    flags.DimensionsEnabled = true;
}

void GameSession::ShowResults()
{
    if (game.GameInterrupted)
        return;
    setMessage(QStringLiteral("Jadeleaf result display."));
    const int tipIndex = chooseTipIndex(game.random, m_previousTipIndex,
                                        static_cast<std::uint32_t>(now().toSecsSinceEpoch()));
    m_view.showResults(game.ResultPercent(), tipIndex);
}

// The automatic game is over: its closing message, and the finished table stays until the
// player clicks.
void GameSession::afterAutomaticPlay()
{
    StopGame();
    m_view.arrowCursor();
    if (game.GameInterrupted)
        setMessage(QStringLiteral("Auto Play terminated by User intervention."));
    else if (game.board.TilesPresent > 0)
        setMessage(
            QStringLiteral("No move left. Game finished for this basic version of Auto Play."));
    else
        setMessage(QStringLiteral("A straight win for this basic version of Auto Play."));
    m_view.setStatusText(0, QStringLiteral(" Click once to clear the game table."));
    flags.SetOfTilesEnabled = true;
    m_view.enableCommand(Command::SetOfTiles, true);
    m_view.showInformationButton(true);
    m_view.formPaint();
    m_view.enableCommand(Command::NewGame, false);
    flags.AutoPlayEnabled = false;
    m_view.enableCommand(Command::AutoPlay, false);

    flags.MousePressed = false;
    m_waitingForClick = true;
    checkClearingClick();
}

// The wait for the clearing click ends with a press, or when a command stops the game.
void GameSession::checkClearingClick()
{
    if (m_waitingForClick && (flags.MousePressed || !game.GameRunning))
        clearAfterAutomaticPlay();
}

void GameSession::clearAfterAutomaticPlay()
{
    m_waitingForClick = false;
    game.GameRunning = false;
    flags.DealPresent = false;
    game.ClearBoard();
    m_view.hideSideText();
    m_view.showMessagePanels(false);
    m_view.showInformationButton(false);
    m_view.showSupportButton(false);
    game.board.Repaint.ClearDeck = true;
    game.board.Repaint.RepaintTable = true;
    game.AutoPlayActive = false;
    game.GameInterrupted = true;
    m_view.formPaint();
    flags.AutoPlayEnabled = true;
    flags.SetOfTilesEnabled = true;
    flags.DimensionsEnabled = true;
    m_view.enableCommand(Command::AutoPlay, true);
    m_view.enableCommand(Command::SetOfTiles, true);
    m_view.enableCommand(Command::Dimensions, true);
    m_view.enableCommand(Command::NewGame, true);
    m_view.setStatusText(0, QStringLiteral(" Ready to start a new game."));
}

bool GameSession::confirmExit()
{
    if (game.AutoPlayActive) {
        m_view.showMessage(QStringLiteral("Jadeleaf AutoPlay"),
                           QStringLiteral("Clear deck first, by a mouse click. Thanks."),
                           MessageIcon::Stop);
        return false;
    }
    if (game.GameRunning) {
        if (!m_view.confirm(QStringLiteral(" Closing Event"),
                            QStringLiteral("Quit game and exit?")))
            return false;
        game.GameRunning = false;
        flags.DealPresent = false;
        StopGame();
    }
    return true;
}

// A game stopped by Exit keeps its end processing: the loop that would have found it stopped
// at its next pass ends it now, before the program does.
void GameSession::finishStoppedGame()
{
    if (m_loop != Loop::None)
        leaveLoop();
}

bool GameSession::confirmClose()
{
    if (!game.GameRunning)
        return true;
    if (!m_view.confirm(QStringLiteral(" Closing Event"), QStringLiteral("Quit game and exit?")))
        return false;
    game.GameRunning = false;
    flags.DealPresent = false;
    game.GameInterrupted = true;
    StopGame();
    abandonGame();
    return true;
}

void GameSession::Timer1Timer()
{
    Timer1.stop();
    if (!game.GameRunning)
        return;
    m_view.setStatusText(2, m_settings.TimeDisplay
                                ? " Playing Time: mins " + playingTime(now()) + " secs"
                                : QStringLiteral(" Options under Game | Preferences."));
    Timer1.start();
}

void GameSession::Timer2Timer()
{
    Timer2.stop();
    if (game.GameRunning) {
        Timer2.setInterval(MessageTimeout);
        if (!game.AutoPlayActive)
            setMessage(standardPrompt());
        if (!game.FirstSelection.made)
            game.analysis.MoveAnnounced = false;
        wake();
        return;
    }
    if (flags.StartupPending && m_view.tilesReady()) {
        flags.StartupPending = false;
        m_view.enableMenus();
        Timer2.setInterval(MessageTimeout);
        NewGame1Click();
    }
}

void GameSession::repaintAfterResize()
{
    if (flags.ViewMode != TableView)
        game.board.Repaint.RepaintTable = true;
    else
        game.board.Repaint.CopyDeck = true;
    m_view.refreshSidePicture();
    m_view.formPaint();
    flags.ResizePending = false;
}

void GameSession::PendingRepaint()
{
    if (flags.ResizePending)
        repaintAfterResize();
    if (flags.PrefsChanged) {
        m_view.refreshSidePicture();
        m_view.formPaint();
        flags.PrefsChanged = false;
    }
}

void GameSession::reportFault(std::string_view caption, std::string_view text, FaultIcon icon)
{
    m_view.reportFault(caption, text, icon);
}

void GameSession::setStatusText(int panel, std::string_view text)
{
    m_view.setStatusText(panel, fromView(text));
}

// During the automatic player's pause the window shows the step; what the move check writes
// after it appears when the pause is over.
void GameSession::setMessageLine(std::string_view text)
{
    if (m_stepPause > 0)
        m_heldMessage = fromView(text);
    else
        m_view.setMessageLine(fromView(text));
}

void GameSession::setScoreText(std::string_view text)
{
    m_view.setScoreText(fromView(text));
}

void GameSession::armMessageTimer(int milliseconds)
{
    Timer2.setInterval(milliseconds);
    Timer2.start();
}

void GameSession::stopMessageTimer()
{
    Timer2.stop();
}

// Asked after an automatic step: whether the timer still runs once the step's pause is over.
bool GameSession::messageTimerActive() const
{
    if (m_stepPause == 0)
        return Timer2.isActive();
    return Timer2.isActive() && Timer2.remainingTime() > m_stepPause;
}

void GameSession::showEndDialog()
{
    m_view.showEndDialog();
}

void GameSession::listingChanged()
{
    m_view.listingChanged(game.listing);
}

void GameSession::formPaint()
{
    m_view.formPaint();
}

// The pause is a wait before the loop's next timer event, not a sleep.
void GameSession::pause(int milliseconds)
{
    m_stepPause += milliseconds;
}

} // namespace jadeleaf
