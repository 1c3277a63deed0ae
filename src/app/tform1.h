#pragma once

#include "app/settings.h"
#include "display/geometry.h"
#include "display/painter.h"
#include "display/tileset.h"
#include "game/game.h"
#include "game/view.h"

#include <QDateTime>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>

class QEventLoop;
class QLabel;
struct Windows;

namespace Ui {
class TForm1;
}

enum ViewModes { TableView = 0, TileSetView = 1, DimensionsView = 2 };

// The main window's own state besides the game.
struct MainWindowFlags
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

// The main window: the table, its menus and status bar, and the one game it owns.
class TForm1 : public QMainWindow, public jadeleaf::GameView
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    const Ui::TForm1 &form() const { return *ui; }
    QLabel *statusPanel(int index) const { return m_panels.at(index); }

    Settings settings;
    jadeleaf::Game game{*this};
    MainWindowFlags flags;
    jadeleaf::TableGeometry geometry;
    jadeleaf::TileSet tileSet;
    jadeleaf::TablePainter painter{tileSet, *this};
    // Where the tile libraries are looked for before the system's search.
    QString libraryDirectory;
    // The calendar time in whole seconds that seeds each deal.
    std::function<qint64()> clock = [] { return QDateTime::currentSecsSinceEpoch(); };

    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;

    // The other windows are created after the main window.
    void attachWindows(Windows *windows) { m_windows = windows; }

    // The client area: below the menu bar, the table widget and the status bar together.
    QSize clientSize() const;
    QPoint clientOrigin() const;

    void UpdateGeometry();
    void FormPaint();
    void PendingRepaint();
    void ApplicationIdle();
    void LoadTileSet();
    void ApplicationHint(const QString &hint);
    void FormActivate();
    void SaveWindowPlacement();

    // The game flow.
    void StartGame();
    void StopGame();
    void RunGame();
    void ShowResults();
    int HitTest(QPoint point) const;
    void FormMouseDown(Qt::MouseButton button, QPoint point);
    void FormMouseUp(Qt::MouseButton button, QPoint point);
    // Game loops running now: one at most, as a start command replaces the running game.
    int gameLoopDepth() const { return m_gameLoopDepth; }

public slots:
    void NewGame1Click();
    void FinishGame1Click();
    void ReplayGame1Click();
    void AutoPlay1Click();
    void GamePref1Click();
    void GameExit1Click();
    void TileModeClick();
    void DimensionModeClick();
    void HelpAbout1Click();
    void QuickInfo1Click();
    void ShowDate1Click();
    void ViewBtn1Click();
    void ViewBtn2Click();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // GameView
    void reportFault(std::string_view caption, std::string_view text,
                     jadeleaf::FaultIcon icon) override;
    void setStatusText(int panel, std::string_view text) override;
    void setMessageLine(std::string_view text) override;
    void setScoreText(std::string_view text) override;
    void armMessageTimer(int milliseconds) override;
    void stopMessageTimer() override;
    bool messageTimerActive() const override;
    void showEndDialog() override;
    void listingChanged() override;
    void formPaint() override { FormPaint(); }
    void pause(int milliseconds) override;

private:
    enum class Start { None, New, Replay, Auto };

    void LoadSettings();
    void applyPlacement();
    void FormShow();
    void FormResize();
    void reportSettingsFailure(const QString &title, const QString &text);
    void loadTileLibrary();
    void releaseResources();
    void processEventsFor(int milliseconds);
    void refreshMenus();
    void repaintAfterResize();
    void startGame(Start start);
    void playNewGame();
    void playReplay();
    void playAutomatically();
    void gamePass();
    bool gameGoesOn() const;
    void endGame();
    void restoreView(bool afterSmallWindow);
    void showMessagePanels(bool shown);
    QString standardPrompt() const;
    QString playingTime(const QDateTime &until) const;
    void setMessage(const QString &text);
    void select(jadeleaf::Selection &selection, int tile);
    void placeAndRun(QDialog &dialog, QPoint offset);

    Ui::TForm1 *ui;
    std::array<QLabel *, 3> m_panels{};
    Windows *m_windows = nullptr;
    QDateTime m_startTime;
    int m_sweepIndex = 0;
    int m_passPause = 40;
    int m_gameLoopDepth = 0;
    QEventLoop *m_gameLoop = nullptr;
    QTimer m_passTimer;
    Start m_pendingStart = Start::None;
    bool m_refusedScreen = false;
    bool m_activatedOnce = false;
    bool m_returnedFromOutside = false;
    bool m_libraryLoadQueued = false;
    bool m_resourcesReleased = false;
    bool m_painting = false;
};
