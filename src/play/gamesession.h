#pragma once

#include "game/game.h"
#include "game/view.h"
#include "play/sessionview.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string_view>

namespace jadeleaf {

// A time of day in the locale's long format, without its time zone: "17:06:13".
QString longTime(const QTime &time, const QLocale &locale = QLocale::system());

// The state of the main window that the flow of the games reads and sets.
struct SessionFlags
{
    bool StartupPending = true;
    bool DealPresent = false;
    bool FirstGameSinceStart = true;
    bool MousePressed = false;
    int ViewMode = TableView;
    bool SetOfTilesEnabled = false;
    bool DimensionsEnabled = false;
    bool FinishEnabled = false;
    bool AutoPlayEnabled = true;
    bool ReplayEnabled = false;
    bool ResizePending = false;
    bool PrefsChanged = false;
};

// The player's settings that the flow consults; the window keeps them up to date.
struct PlaySettings
{
    bool TimeDisplay = true;
    bool InfoDisplay = true;
    bool Assistance = true;
    int AutoPlayPause = 125; // milliseconds
    int GameNumber = 1;
    QString StartDirectory; // where the listings go
};

// The flow of the games on the table: the start commands, the game loop with its move checks,
// the mouse, the clock and the message timer, automatic play, and the end of a game with its
// results and listing. The game loop is a chain of timer events on the application's one event
// loop: a command always arrives between two passes, never inside one.
class GameSession : public QObject, private GameView
{
    Q_OBJECT

public:
    GameSession(SessionView &view, GameNumberStore &gameNumbers, QObject *parent = nullptr);
    ~GameSession() override;

    Game game{*this};
    SessionFlags flags;
    QTimer Timer1; // the playing-time clock
    QTimer Timer2; // puts the standard prompt back; starts the first game
    // The moment a deal is seeded with and a game starts, finishes and is timed by.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    void setSettings(const PlaySettings &settings);
    const PlaySettings &settings() const { return m_settings; }

    void NewGame1Click();
    void FinishGame1Click();
    void ReplayGame1Click();
    void AutoPlay1Click();
    // Exit: refused during automatic play, asks while a game runs. True when the program may
    // close; the stopped game then gets its end processing from finishStoppedGame().
    bool confirmExit();
    void finishStoppedGame();
    // The window's close box: asks while a game runs; a game left that way gets no end
    // processing. True when the window may close.
    bool confirmClose();

    void FormMouseDown(Qt::MouseButton button, QPoint point);
    void FormMouseUp(Qt::MouseButton button, QPoint point);
    int HitTest(QPoint point) const;

    void Timer1Timer();
    void Timer2Timer();

    void StartGame();
    void StopGame();
    void ShowResults();
    // The repaints that a resize or a preferences change left for the next idle moment.
    void PendingRepaint();
    // Copies the enable flags to the menu items and buttons.
    void refreshMenus();

    // What the game loop's timer does when it fires: the next pass, or the end of an automatic
    // step's pause. Waits while a modal box or dialog is open.
    void tick();
    // Something happened that a sleeping game loop must look at: its next pass comes soon.
    void wake();
    // Game loops running now: one at most, as a start command replaces the running game.
    int gameLoopDepth() const { return m_loop != Loop::None ? 1 : 0; }
    // An automatic game is over and its table waits for the clearing click.
    bool waitingForClick() const { return m_waitingForClick; }
    // When the game loop makes its next pass (or ends a step's pause), in milliseconds;
    // -1 while none is due: no game loop runs, or it sleeps.
    int nextPassIn() const;

private:
    // The command whose game loop runs, which decides what follows the loop.
    enum class Loop { None, Player, Automatic };
    enum class Start { New, Replay, Automatic };

    // GameView, for the engine.
    void reportFault(std::string_view caption, std::string_view text, FaultIcon icon) override;
    void setStatusText(int panel, std::string_view text) override;
    void setMessageLine(std::string_view text) override;
    void setScoreText(std::string_view text) override;
    void armMessageTimer(int milliseconds) override;
    void stopMessageTimer() override;
    bool messageTimerActive() const override;
    void showEndDialog() override;
    void listingChanged() override;
    void formPaint() override;
    void pause(int milliseconds) override;

    void startGame(Start start);
    void abandonGame();
    void playNewGame(Start start);
    void playAutomatically();
    void RunGame(Loop loop);
    void schedulePass(int milliseconds);
    void pass();
    void endStepPause();
    bool loopGoesOn() const;
    void revealCoveredTiles(bool inPass);
    bool passHasWork() const;
    void leaveLoop();
    void endGame();
    void afterAutomaticPlay();
    void clearAfterAutomaticPlay();
    void checkClearingClick();
    void repaintAfterResize();
    void setMessage(const QString &text);
    QString standardPrompt() const;
    QString playingTime(const QDateTime &until) const;
    void restartMessageTimer(int milliseconds);
    void select(Selection &selection, int tile);

    SessionView &m_view;
    GameNumberStore &m_gameNumbers;
    PlaySettings m_settings;
    QDateTime m_startTime;
    int m_previousTipIndex = 10; // none shown yet
    Loop m_loop = Loop::None;
    bool m_waitingForClick = false;
    QTimer m_passTimer;
    int m_passPause = 40;
    int m_sweepIndex = 0;
    QElapsedTimer m_sweepClock;
    // The automatic player's pause after its step, and the message line written meanwhile,
    // which the player sees when the pause is over.
    int m_stepPause = 0;
    bool m_inStepPause = false;
    std::optional<QString> m_heldMessage;
};

} // namespace jadeleaf
