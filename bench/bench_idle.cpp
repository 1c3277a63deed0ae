// How often the program wakes while it waits for the player, and what automatic play costs in
// processor time per pair, beside a minimal Qt window. Run on a real screen, e.g. through
//   bench/idle.sh
// bench_idle waiting|after-automatic|minimal SECONDS   wake-ups per second while nothing happens
// bench_idle automatic                                  processor time per automatically removed
// pair

#include "app/messagebox.h"
#include "app/tform1.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

bool runUntil(const std::function<bool()> &done, int milliseconds)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done() || clock.elapsed() > milliseconds)
            loop.quit();
    });
    poll.start(50);
    loop.exec();
    return done();
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long voluntarySwitches()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLong();
    return -1;
}

// Wake-ups of the event loop over `seconds` of doing nothing, counted by the loop itself.
void measureWakeUps(const char *what, int seconds)
{
    int wakeUps = 0;
    const auto connection = QObject::connect(QAbstractEventDispatcher::instance(),
                                             &QAbstractEventDispatcher::awake, [&] { ++wakeUps; });
    const long switchesBefore = voluntarySwitches();
    const double processorBefore = processorSeconds();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    std::printf("%-40s %6.2f wake-ups/s  %6.2f switches/s  %6.3f ms processor/s\n", what,
                double(wakeUps) / seconds, double(voluntarySwitches() - switchesBefore) / seconds,
                (processorSeconds() - processorBefore) * 1000.0 / seconds);
}

std::unique_ptr<TForm1> startedWindow()
{
    jadeleaf::setMessageHandler([](const jadeleaf::MessageRequest &) { return QMessageBox::Yes; });
    jadeleaf::setDialogHandler([](QDialog &) { return int(QDialog::Accepted); });
    auto form = std::make_unique<TForm1>();
    form->libraryDirectory = QStringLiteral(JADELEAF_OUTPUT_DIR);
    form->settings.TileLoadPause = 0;
    form->show();
    if (!runUntil([&] { return form->session.gameLoopDepth() > 0; }, 30000)) {
        std::fprintf(stderr, "bench_idle: the first game did not start\n");
        return nullptr;
    }
    return form;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 30;

    if (mode == "minimal") {
        QWidget window;
        window.resize(800, 600);
        window.show();
        runUntil([] { return false; }, 1000);
        measureWakeUps("a minimal Qt window", seconds);
        return 0;
    }

    auto form = startedWindow();
    if (!form)
        return 1;
    jadeleaf::GameSession &session = form->session;
    if (mode == "waiting") {
        runUntil([] { return false; }, 8000); // past the first game's start
        measureWakeUps("a game waiting for a click", seconds);
        return 0;
    }

    // Automatic play at the fastest pace on a deal that is played out to the end (seed 7).
    jadeleaf::Game &game = session.game;
    const QDateTime seven = QDateTime::fromSecsSinceEpoch(7);
    session.now = [&] { return seven; };
    game.options.AutoPlayPause = form->settings.AutoPlayUnit * 1;
    session.NewGame1Click();
    runUntil([&] { return game.GameRunning && session.gameLoopDepth() > 0; }, 5000);
    const double processorBefore = processorSeconds();
    QElapsedTimer clock;
    clock.start();
    session.AutoPlay1Click();
    if (!runUntil([&] { return session.waitingForClick(); }, 120000)) {
        std::fprintf(stderr, "bench_idle: automatic play did not end\n");
        return 1;
    }
    const int pairs = game.board.Score / 2;
    const double processor = processorSeconds() - processorBefore;
    if (mode == "automatic") {
        std::printf("%-40s %6.3f ms processor per pair  (%d pairs in %.1f s, pause %d ms)\n",
                    "automatic play, fastest pace", processor * 1000.0 / pairs, pairs,
                    double(clock.elapsed()) / 1000.0, game.options.AutoPlayPause);
        return 0;
    }
    measureWakeUps("a finished automatic game", seconds);
    return 0;
}
