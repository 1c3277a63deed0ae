// Selecting and removing tiles with the mouse.

#include "app/cursor.h"
#include "app/tform1.h"
#include "ui_tform1.h"

#include <QGuiApplication>

using namespace jadeleaf;

namespace {} // namespace

// The top-most uncovered tile under the point; where two overlap, the higher number wins.
int TForm1::HitTest(QPoint point) const
{
    for (int t = TileCount; t >= 1; --t) {
        if (!game.board.IsVisible(t))
            continue;
        const TileRecord &r = game.board.tile(t);
        // Left and top edges belong to the rectangle, right and bottom edges do not.
        if (QRect(r.X + DeckOriginX, r.Y + DeckOriginY, TileStepX, TileStepY).contains(point))
            return t;
    }
    return 0;
}

void TForm1::select(Selection &selection, int tile)
{
    const TileRecord &r = game.board.tile(tile);
    selection = {true, tile, r.Face, r.Layer};
    game.board.setDrawState(tile, DrawSelected);
    game.board.setDrawable(tile);
    game.board.MarkLayersForRepaint(r.Layer);
    FormPaint();
}

void TForm1::FormMouseDown(Qt::MouseButton button, QPoint point)
{
    flags.MousePressed = true;
    if (game.AutoPlayActive) {
        game.GameInterrupted = true;
        Timer2.stop();
        Timer2.setInterval(3000);
        Timer2.start();
        return;
    }
    if (flags.ViewMode != TableView) {
        flags.ViewMode = TableView;
        game.board.Repaint.RepaintTable = true;
        if (game.GameRunning) {
            ui->ViewBtn2->show();
            showMessagePanels(true);
            game.board.Repaint.CopyDeck = true;
        }
        FormPaint();
        return;
    }
    if (Timer2.isActive()) {
        Timer2.setInterval(20); // a pending message gives way to the prompt almost at once
        Timer2.start();
    }
    if (game.GameRunning) {
        showMessagePanels(true);
        game.board.Repaint.CopyDeck = true;
        flags.AutoPlayEnabled = false; // once the player has touched the table
    }
    FormPaint();
    if (!game.GameRunning || button != Qt::LeftButton)
        return;

    const bool info = game.options.InfoDisplay;
    const auto notFree = [&] {
        if (info) {
            setMessage(QStringLiteral("The selected tile is not free. Try another."));
            Timer2.start();
        }
    };
    Selection &first = game.FirstSelection;
    if (!first.made) {
        const int t = HitTest(point);
        if (t == 0)
            return;
        if (!game.board.IsFree(t))
            return notFree();
        select(first, t);
        if (info)
            setMessage(
                QStringLiteral("First selection made. Now, find a free match to that tile."));
        return;
    }
    if (game.SecondSelection.made)
        return; // the release removes the pair

    const int t = HitTest(point);
    if (t == 0)
        return;
    if (!game.board.IsFree(t))
        return notFree();
    const auto release = [&] {
        game.board.setDrawState(first.tile, DrawNormal);
        game.board.setDrawable(first.tile);
        game.board.MarkLayersForRepaint(game.board.tile(first.tile).Layer);
    };
    if (t == first.tile) {
        release();
        FormPaint();
        first = {};
        if (info) {
            setMessage(
                QStringLiteral("First selection discarded by selecting the same tile again."));
            Timer2.start();
        }
    } else if (game.board.TilesMatch(first.tile, t)) {
        select(game.SecondSelection, t);
        if (info) {
            setMessage(QStringLiteral("Second selection made and tiles are a perfect match."));
            Timer2.start();
        }
    } else if (info) {
        setMessage(QStringLiteral("Second selection made, but tiles do not match."));
        Timer2.start();
        release();
        first = {};
        FormPaint();
    }
}

void TForm1::FormMouseUp(Qt::MouseButton button, QPoint point)
{
    if (game.AutoPlayActive || !game.GameRunning)
        return arrowCursor();
    Selection &first = game.FirstSelection;
    Selection &second = game.SecondSelection;
    if (!first.made && button == Qt::RightButton) {
        const int t = HitTest(point);
        if (t == 0)
            return arrowCursor();
        if (game.options.InfoDisplay) {
            const TileRecord &r = game.board.tile(t);
            setMessage(QString::asprintf(
                "Neighbours of tile %d:  On the left: %d, %d.  On the Right: %d, %d", t,
                r.LeftNeighbour[0], r.LeftNeighbour[1], r.RightNeighbour[0], r.RightNeighbour[1]));
            Timer2.setInterval(6000);
            Timer2.start();
        }
        return;
    }
    if (first.made && second.made && (button == Qt::LeftButton || button == Qt::RightButton)) {
        game.board.RemovePair(first.tile, second.tile);
        statusPanel(0)->setText(
            QString::asprintf(" Number of tiles still present: %d", game.board.TilesPresent));
        ui->StaticText2->setText(QString::asprintf(" %3d", game.board.Score));
        game.analysis.SureBetSearched = 0;
        game.analysis.CheckPasses = 0;
        first.made = false;
        second.made = false;
        FormPaint();
    }
    arrowCursor();
}
