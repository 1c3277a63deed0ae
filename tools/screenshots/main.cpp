// jadeleaf-screenshots: the README's and the metainfo's pictures, taken from the program's own
// windows on a real display (tools/screenshots.sh gives it one under Xvfb):
//   jadeleaf-screenshots FOLDER [SEED]
// writes FOLDER/screenshot-game.png, a game in progress (pairs removed, a tile selected, the
// listing shown), and FOLDER/screenshot-results.png, the results dialog after Finish game.
// The settings and the listing go to temporary folders, never to the player's.

#include "app/application.h"
#include "app/messagebox.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "game/deal.h"
#include "game/playout.h"
#include "game/view.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace jadeleaf;

namespace {

// An afternoon in December; any second's deal serves.
constexpr std::uint32_t DefaultSeed = 1797170700;
constexpr std::size_t FewestPairs = 12;

// Runs the event loop until `done` holds; false after `milliseconds` without it.
template <typename Condition> bool waitUntil(Condition done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

void pause(int milliseconds)
{
    waitUntil([] { return false; }, milliseconds);
}

// The player's click, through the table widget as the window system delivers it.
void click(QWidget &table, QPoint point)
{
    const QPointF local(point);
    const QPointF global(table.mapToGlobal(point));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&table, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&table, &release);
}

// Where a press hits a tile: the middle of its hit rectangle.
QPoint centre(const Game &game, int tile)
{
    const TileRecord &r = game.board.tile(tile);
    return {r.X + DeckOriginX + TileStepX / 2, r.Y + DeckOriginY + TileStepY / 2};
}

// The screen where `area` lies, window frames included, as the window system shows it.
bool save(const QRect &area, const QString &path)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (picture.isNull() || !picture.save(path, "PNG")) {
        std::fprintf(stderr, "jadeleaf-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

int fail(const char *problem)
{
    std::fprintf(stderr, "jadeleaf-screenshots: %s\n", problem);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    JadeleafApplication app(argc, argv);
    if (argc < 2 || argc > 3)
        return fail("usage: jadeleaf-screenshots FOLDER [SEED]");
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const std::uint32_t seed =
        argc == 3 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : DefaultSeed;

    QTemporaryDir settingsFolder;
    QTemporaryDir startFolder;
    if (!output.exists() || !settingsFolder.isValid() || !startFolder.isValid())
        return fail("no output folder, or no temporary folders");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    {
        // A window with room for the table and the listing beside it.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Projects",
                        "Jadeleaf_3.2_en");
        store.setValue("Form Left", 40);
        store.setValue("Form Top", 40);
        store.setValue("Form Width", 1000);
        store.setValue("Form Height", 600);
        store.setValue("Form State", 1); // a normal window
    }

    Windows windows;
    TForm1 &form = *windows.Form1;
    GameSession &session = form.session;
    form.settings.StartDirectory = startFolder.path();
    form.applySettings();
    // The deal of `seed`; the clock runs from the first game on.
    QElapsedTimer playing;
    const QDateTime dealt = QDateTime::fromSecsSinceEpoch(seed);
    session.now = [&] { return dealt.addMSecs(playing.isValid() ? playing.elapsed() : 0); };

    windows.showAtStartUp();
    const auto playable = [&] {
        return !session.flags.StartupPending && session.gameLoopDepth() > 0 &&
               session.game.GameRunning;
    };
    if (!waitUntil(playable, 60000))
        return fail("the first game did not start (are the tile libraries built?)");
    playing.start();

    SilentView silent;
    Game probe(silent);
    probe.Deal(seed);
    if (DeckIdentifier(probe.Deck) != DeckIdentifier(session.game.Deck))
        return fail("the game dealt another deck than the seed's");
    std::vector<std::pair<int, int>> pairs;
    PlayOut(probe, [&](int first, int second) { pairs.emplace_back(first, second); });
    if (pairs.size() <= FewestPairs)
        return fail("the seed's deal has too few moves; choose another");

    QWidget *table = form.findChild<QWidget *>(QStringLiteral("Table"));
    if (!table)
        return fail("the main window has no table");
    // Pairs as the automatic player takes them, until the table shows a sure bet's stripes.
    std::size_t removed = 0;
    while (removed < pairs.size() - 1 &&
           (removed < FewestPairs || !session.game.analysis.SureBetShown)) {
        click(*table, centre(session.game, pairs[removed].first));
        pause(60);
        click(*table, centre(session.game, pairs[removed].second));
        pause(150);
        ++removed;
    }
    click(*table, centre(session.game, pairs[removed].first));
    form.ViewBtn2Click();
    pause(1500);
    if (!save(form.frameGeometry(), output.filePath("screenshot-game.png")))
        return 1;

    // Finish game: yes to its question, and the results dialog photographed over the table.
    setMessageHandler([](const MessageRequest &) { return QMessageBox::Yes; });
    bool taken = false;
    bool saved = false;
    setDialogHandler([&](QDialog &dialog) {
        dialog.show();
        pause(1000);
        if (!taken)
            saved = save(form.frameGeometry().united(dialog.frameGeometry()),
                         output.filePath("screenshot-results.png"));
        taken = true;
        dialog.hide();
        return int(QDialog::Accepted);
    });
    session.FinishGame1Click();
    waitUntil([&] { return taken && session.gameLoopDepth() == 0; }, 60000);
    setDialogHandler({});
    setMessageHandler({});
    if (!taken)
        return fail("the results dialog did not open");
    return saved ? 0 : 1;
}
