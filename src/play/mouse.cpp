// Selecting and removing tiles with the mouse.

#include "gamesession.h"

#include <QRect>

namespace jadeleaf {

// The top-most uncovered tile under the point; where two overlap, the higher number wins.
int GameSession::HitTest(QPoint point) const
{
    // Tiles are checked from the highest number down, so the first hit is the one that wins where
    // tiles overlap.
    for (int t = TileCount; t >= 1; --t) {
        // Tiles that are not visible are skipped, so they cannot be clicked even if their
        // rectangle covers the point.
        if (!game.board.IsVisible(t))
            continue;
        const TileRecord &r = game.board.tile(t);
        // Left and top edges belong to the rectangle, right and bottom edges do not.
        if (QRect(r.X + DeckOriginX, r.Y + DeckOriginY, TileStepX, TileStepY).contains(point))
            return t;
    }
    // Tile numbers start at 1, so 0 means the point lies on no tile, and every caller returns
    // early on it.
    return 0;
}

// Stores the tile with its face and layer in the given selection, marks it drawn as selected, and
// repaints its layer at once.
void GameSession::select(Selection &selection, int tile)
{
    const TileRecord &r = game.board.tile(tile);
    selection = {true, tile, r.Face, r.Layer};
    game.board.setDrawState(tile, DrawSelected);
    game.board.setDrawable(tile);
    game.board.MarkLayersForRepaint(r.Layer);
    m_view.formPaint();
}

void GameSession::FormMouseDown(Qt::MouseButton button, QPoint point)
{
    // Whatever the press changes, the loop looks at it at its next pass.
    revealCoveredTiles(false);
    // The press wakes the loop even when the code below returns early.
    wake();
    flags.MousePressed = true;
    if (game.AutoPlayActive) {
        // Automatic play ends at its next pass; a finished one clears its table.
        game.GameInterrupted = true;
        // The message line holds for three seconds before the standard prompt returns.
        restartMessageTimer(3000);
        checkClearingClick();
        return;
    }
    // The first click in any other view only returns to the table and does nothing else.
    if (flags.ViewMode != TableView) {
        flags.ViewMode = TableView;
        game.board.Repaint.RepaintTable = true;
        if (game.GameRunning) {
            m_view.showSupportButton(true);
            m_view.showMessagePanels(true);
            game.board.Repaint.CopyDeck = true;
        }
        m_view.refreshSidePicture();
        m_view.formPaint();
        return;
    }
    if (Timer2.isActive())
        restartMessageTimer(20); // a pending message gives way to the prompt almost at once
    if (game.GameRunning) {
        m_view.showMessagePanels(true);
        game.board.Repaint.CopyDeck = true;
        // Once the player has touched the table during a game, automatic play stays disabled.
        flags.AutoPlayEnabled = false; // once the player has touched the table
    }
    m_view.refreshSidePicture();
    m_view.formPaint();
    if (!game.GameRunning || button != Qt::LeftButton)
        return;

    const bool info = game.options.InfoDisplay;
    // Messages appear only when info display is on. When arm is true, Timer2 later puts the
    // standard prompt back, while a message without it stays until something else replaces it.
    const auto say = [&](const char *text, bool arm) {
        if (!info)
            return;
        setMessage(QString::fromLatin1(text));
        if (arm)
            Timer2.start();
    };
    Selection &first = game.FirstSelection;
    if (!first.made) {
        const int t = HitTest(point);
        if (t == 0)
            return;
        if (!game.board.IsFree(t))
            return say("The selected tile is not free. Try another.", true);
        select(first, t);
        return say("First selection made. Now, find a free match to that tile.", false);
    }
    // While a matched pair is selected, further presses are ignored until the release removes the
    // pair.
    if (game.SecondSelection.made)
        return; // the release removes the pair

    const int t = HitTest(point);
    if (t == 0)
        return;
    if (!game.board.IsFree(t))
        return say("The selected tile is not free. Try another.", true);
    // Undoes the selected drawing of the first tile but does not clear the selection itself, so
    // each caller resets it separately.
    const auto release = [&] {
        game.board.setDrawState(first.tile, DrawNormal);
        game.board.setDrawable(first.tile);
        game.board.MarkLayersForRepaint(game.board.tile(first.tile).Layer);
    };
    if (t == first.tile) {
        release();
        m_view.formPaint();
        first = {};
        say("First selection discarded by selecting the same tile again.", true);
    } else if (game.board.TilesMatch(first.tile, t)) {
        select(game.SecondSelection, t);
        say("Second selection made and tiles are a perfect match.", true);
    } else if (info) {
        say("Second selection made, but tiles do not match.", true);
        release();
        first = {};
        m_view.formPaint();
    }
}

void GameSession::FormMouseUp(Qt::MouseButton button, QPoint point)
{
    wake();
    if (game.AutoPlayActive || !game.GameRunning)
        return m_view.arrowCursor();
    Selection &first = game.FirstSelection;
    Selection &second = game.SecondSelection;
    // A right click with no selection shows the tile's neighbours, as long as info display is on.
    if (!first.made && button == Qt::RightButton) {
        const int t = HitTest(point);
        if (t == 0)
            return m_view.arrowCursor();
        if (game.options.InfoDisplay) {
            const TileRecord &r = game.board.tile(t);
            setMessage(QString::asprintf(
                "Neighbours of tile %d:  On the left: %d, %d.  On the Right: %d, %d", t,
                r.LeftNeighbour[0], r.LeftNeighbour[1], r.RightNeighbour[0], r.RightNeighbour[1]));
            // Sets the neighbour message to stay for six seconds before the prompt comes back.
            Timer2.setInterval(6000);
            Timer2.start();
        }
        return;
    }
    // Releasing the left or right button removes the pair once both selections are made, then
    // updates the count and score panels.
    if (first.made && second.made && (button == Qt::LeftButton || button == Qt::RightButton)) {
        game.board.RemovePair(first.tile, second.tile);
        m_view.setStatusText(
            0, QString::asprintf(" Number of tiles still present: %d", game.board.TilesPresent));
        m_view.setScoreText(QString::asprintf(" %3d", game.board.Score));
        // The analysis counters are reset after each removal.
        game.analysis.SureBetSearched = 0;
        game.analysis.CheckPasses = 0;
        first.made = false;
        second.made = false;
        m_view.formPaint();
    }
    m_view.arrowCursor();
}

} // namespace jadeleaf
