// Painting the table: a full repaint of all five layers into the deck, and the copy of the
// deck to the window's canvas that a system repaint amounts to.
//   cmake --build build --target bench_display && build/bench/bench_display

#include "display/painter.h"
#include "display/tileset.h"
#include "game/game.h"
#include "game/view.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace jadeleaf;

namespace {

// One silent view and one tile set serve both benchmarks; main loads the tiles before any
// benchmark runs, so painters built here find them ready.
SilentView view;
TileSet tiles;

bool loadTiles()
{
    // Loading stops at the first failure: the library, then the frame, the diagonal and each face
    // from 1 to FaceCount inclusive.
    if (!tiles.library.load("jl_res21en.dll", JADELEAF_OUTPUT_DIR) || !tiles.loadFrame() ||
        !tiles.loadDiagonal())
        return false;
    for (int face = 1; face <= FaceCount; ++face)
        if (!tiles.loadFace(face))
            return false;
    return true;
}

void BM_FullDeckRepaint(benchmark::State &state)
{
    Game game(view);
    game.Deal(1);
    TablePainter painter(tiles, view);
    for (auto _ : state) {
        // Setting the repaint state again on every pass keeps each pass a full repaint of the
        // deck, not just whatever is left marked after the previous pass.
        game.board.Repaint.ClearDeck = true;
        game.board.MarkLayersForRepaint(1);
        painter.drawDeck(game.board, game.board.Repaint);
        // Reading the deck's pixels through DoNotOptimize keeps the painting from being treated as
        // unused work.
        benchmark::DoNotOptimize(painter.DeckBitmap.constBits());
    }
}
BENCHMARK(BM_FullDeckRepaint)->Unit(benchmark::kMicrosecond);

void BM_DeckCopyToCanvas(benchmark::State &state)
{
    TablePainter painter(tiles, view);
    // The canvas is filled once; each pass then draws the deck over it at the deck origin.
    QImage canvas(1279, 940, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (auto _ : state) {
        // The painter is opened and ended inside the loop, so each pass also pays for starting and
        // finishing a QPainter.
        QPainter onCanvas(&canvas);
        onCanvas.drawImage(DeckOriginX, DeckOriginY, painter.DeckBitmap);
        onCanvas.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_DeckCopyToCanvas)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform must be set before the application object exists, so the benchmark
    // runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!loadTiles()) {
        std::fprintf(stderr, "cannot load the tile library from %s\n", JADELEAF_OUTPUT_DIR);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
