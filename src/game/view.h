#pragma once

#include <string_view>

// What the engine needs from the world around it. The main window implements these;
// tools and tests use the silent or recording versions.
namespace jadeleaf {

enum class FaultIcon { Information, Stop };

// Board consistency faults: shown to the player, then play goes on.
class FaultReporter
{
public:
    virtual ~FaultReporter() = default;
    virtual void reportFault(std::string_view caption, std::string_view text, FaultIcon icon) = 0;
};

// Every effect a game has on the window.
class GameView : public FaultReporter
{
public:
    virtual void setStatusText(int panel, std::string_view text) = 0;
    virtual void setMessageLine(std::string_view text) = 0;
    virtual void setScoreText(std::string_view text) = 0;
    // The one-shot timer that puts the standard prompt back on the message line.
    virtual void armMessageTimer(int milliseconds) = 0;
    virtual void stopMessageTimer() = 0;
    virtual bool messageTimerActive() const = 0;
    // Modal "no move left" dialog; returns when the player has closed it.
    virtual void showEndDialog() = 0;
    virtual void listingChanged() = 0;
    // Draw whatever the repaint flags ask for.
    virtual void formPaint() = 0;
    // The automatic player's pause between its steps.
    virtual void pause(int milliseconds) = 0;
};

// Where the next game number is kept between runs.
class GameNumberStore
{
public:
    virtual ~GameNumberStore() = default;
    virtual void writeGameNumber(int gameNumber) = 0;
};

// A view for headless play: tools, benchmarks and tests that only look at the board.
class SilentView : public GameView
{
public:
    void reportFault(std::string_view, std::string_view, FaultIcon) override {}
    void setStatusText(int, std::string_view) override {}
    void setMessageLine(std::string_view) override {}
    void setScoreText(std::string_view) override {}
    void armMessageTimer(int) override {}
    void stopMessageTimer() override {}
    bool messageTimerActive() const override { return false; }
    void showEndDialog() override {}
    void listingChanged() override {}
    void formPaint() override {}
    void pause(int) override {}
};

} // namespace jadeleaf
