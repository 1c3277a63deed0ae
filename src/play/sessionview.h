#pragma once

#include "game/view.h"

#include <QString>
#include <string>
#include <vector>

// What a game session needs from whatever shows it: the main window, or a recording view in
// the tests. Everything a game does to the screen goes through here.
namespace jadeleaf {

enum ViewModes { TableView = 0, TileSetView = 1, DimensionsView = 2 };

// The commands whose menu items and buttons follow the game.
enum class Command { NewGame, FinishGame, ReplayGame, AutoPlay, SetOfTiles, Dimensions };

enum class MessageIcon { None, Information, Warning, Stop };

class SessionView : public FaultReporter
{
public:
    virtual void setStatusText(int panel, const QString &text) = 0;
    virtual void setMessageLine(const QString &text) = 0;
    virtual QString messageLine() const = 0;
    virtual void setScoreText(const QString &text) = 0;
    // The message line and the score box, shown and hidden together.
    virtual void showMessagePanels(bool shown) = 0;
    // The "i" and "S" buttons on the table.
    virtual void showInformationButton(bool shown) = 0;
    virtual void showSupportButton(bool shown) = 0;
    virtual void hideSideText() = 0;
    virtual void enableCommand(Command command, bool enabled) = 0;
    // The Game, View and Help menus, enabled when the start-up is over.
    virtual void enableMenus() = 0;
    virtual void listingChanged(const std::vector<std::string> &listing) = 0;

    // Draws what the board's repaint flags ask for.
    virtual void formPaint() = 0;
    virtual void refreshSidePicture() = 0;

    virtual void hourglassCursor() = 0;
    virtual void arrowCursor() = 0;

    // Modal boxes and dialogs: each returns when the player has closed it.
    virtual bool confirm(const QString &title, const QString &text) = 0;
    virtual void showMessage(const QString &title, const QString &text, MessageIcon icon) = 0;
    virtual void showEndDialog() = 0;
    virtual void showResults(int percent, int tipIndex) = 0;
    // A modal box or dialog is open: the game waits for it.
    virtual bool modalOpen() const = 0;

    // The tile images are loaded and nothing failed: the first game may start.
    virtual bool tilesReady() const = 0;
};

} // namespace jadeleaf
