#pragma once

#include "app/settings.h"
#include "display/geometry.h"
#include "display/painter.h"
#include "display/tileset.h"
#include "game/game.h"
#include "game/view.h"

#include <QMainWindow>
#include <QTimer>
#include <array>

class QDialog;
class QLabel;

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

    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;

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
    void StopGame();

    // The end dialog is created after the main window.
    void setEndDialog(QDialog *dialog) { m_endDialog = dialog; }

public slots:
    void GameExit1Click();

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
    void LoadSettings();
    void applyPlacement();
    void FormShow();
    void FormResize();
    void reportSettingsFailure(const QString &title, const QString &text);
    void loadTileLibrary();
    void releaseResources();
    void processEventsFor(int milliseconds);

    Ui::TForm1 *ui;
    std::array<QLabel *, 3> m_panels{};
    QDialog *m_endDialog = nullptr;
    bool m_refusedScreen = false;
    bool m_libraryLoadQueued = false;
    bool m_resourcesReleased = false;
};
