#pragma once

#include "board.h"
#include "deal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace jadeleaf {

class GameView;

struct Selection
{
    bool made = false;
    int tile = 0;
    int face = 0;
    int layer = 0;
};

// What the move analysis remembers between game-loop passes.
struct AnalysisState
{
    std::array<int, 2> HintPair{};
    int MoveFound = 0; // set number of the hint pair
    bool MoveAnnounced = false;
    std::array<int, 4> SureBetTiles{};
    int SureBetSet = 0;
    bool SureBetShown = false;
    int SureBetSearched = 0;
    int CheckPasses = 0;
};

// The player's options the rules consult.
struct GameOptions
{
    bool Assistance = true;
    bool InfoDisplay = true;
    int AutoPlayPause = 125; // milliseconds
};

// One game table: the deal, the board, the selection, the move analysis and the listing.
// Everything a game needs except the window, which it reaches through GameView.
class Game
{
public:
    explicit Game(GameView &view);
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    DeckArray Deck{};
    Random random;
    Board board;
    Selection FirstSelection;
    Selection SecondSelection;
    AnalysisState analysis;
    GameOptions options;
    std::vector<std::string> listing;

    bool GameRunning = false;
    bool GameLive = false;
    bool AutoPlayActive = false;
    bool GameInterrupted = false;
    bool ReplayRequested = false;
    bool CheckupPending = false;

    void ClearBoard();
    // Deals a new deck, or keeps the last one while ReplayRequested is set. Always succeeds.
    bool ShuffleDeck();
    void BuildLayout();
    // A new table: clear, seed, shuffle, build; nothing removed yet.
    void Deal(std::uint32_t seed);

    // The lowest set with two free tiles, and its two lowest free tiles in HintPair; 0 if none.
    int FindFreePair();
    // A set whose four tiles are all free, highlighted; 0 if none.
    int FindSureBet();
    void UpdateSureBet();
    void CheckMoves();
    void AutoPlayStep();

    int ResultPercent() const { return board.Score * 100 / TileCount; }

    // The listing of a player's game: its header, then the checkup, then the result lines.
    void StartListing(int gameNumber);
    void FinishListing(int gameNumber);

private:
    void selectTile(Selection &selection, int tile);
    int findFreePairReporting();

    GameView &m_view;
};

// The lines the listing gets from the first move check: which sets are fully visible
// and which fully hidden on the board as dealt.
std::vector<std::string> CheckupLines(const Board &board);

// "game_07.log": the file a game's listing is saved to.
std::string ListingFileName(int gameNumber);

} // namespace jadeleaf
