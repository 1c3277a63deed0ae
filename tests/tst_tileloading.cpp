// Loading a tile library at start-up: a good one, and every way one can be missing or broken.

#include "app/messagebox.h"
#include "app/tform1.h"
#include "display/look.h"
#include "display/tilelibrary.h"
#include "support/config_dir.h"
#include "support/event_loop.h"
#include "ui_tform1.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace jadeleaf;

namespace {

// Flattens a request to "title|text|icon" so a whole box compares as one string; any icon other
// than Critical or Information reads "none".
QString describe(const MessageRequest &request)
{
    const char *icon = request.icon == QMessageBox::Critical      ? "stop"
                       : request.icon == QMessageBox::Information ? "information"
                                                                  : "none";
    return request.title + '|' + request.text + '|' + icon;
}

QString libraries(const QString &folder)
{
    // FAKE_LIBRARIES is a path the build supplies; the literals join, so "good" gives that path
    // followed by "/good".
    return QStringLiteral(FAKE_LIBRARIES "/") + folder;
}

// Puts `what` under the standard library's name into `folder`: "module" a good tile library,
// "junk" a file that is no module, "folder" a folder; "" nothing.
bool plant(const QString &folder, const QString &what)
{
    // Always the standard library's name, whatever is planted under it.
    const QString target = QDir(folder).filePath("jl_res21en.dll");
    // The folder is made first, so even the empty case leaves an existing, empty folder.
    if (!QDir().mkpath(folder))
        return false;
    if (what == "module")
        return QFile::copy(libraries("good/jl_res21en.dll"), target);
    if (what == "junk")
        return QFile::copy(libraries("not_a_module/jl_res21en.dll"), target);
    if (what == "folder")
        return QDir().mkpath(target);
    // An empty word succeeds with nothing planted; any unknown word fails, and the callers'
    // QVERIFY catches it.
    return what.isEmpty();
}

// Restores the current folder when a test leaves.
struct CurrentFolder
{
    // The member initialiser of previous runs before this body, so the old folder is captured
    // before it is changed.
    explicit CurrentFolder(const QString &path) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(previous); }
    const QString previous = QDir::currentPath();
};

} // namespace

class TestTileLoading : public QObject
{
    Q_OBJECT

private:
    // Remade by init for each test; replacing it destroys the previous one.
    std::unique_ptr<ConfigDir> config;
    // Each box as describe flattens it, so rows of loading_data compare directly.
    QStringList messages;

    // Starts a main window that looks for its library in `folder` and waits until the load
    // has ended, one way or the other.
    std::unique_ptr<TForm1> start(const QString &folder)
    {
        auto form = std::make_unique<TForm1>();
        form->libraryDirectory = libraries(folder);
        form->settings.TileLoadPause = 1;
        form->show();
        // The load has ended when it failed or when Timer2 started, which only a complete load
        // does; if the loop gives up, null is returned and the callers' QVERIFY reports it.
        const bool ended = runEventLoopUntil(
            [&] { return form->tileSet.LibraryFailed || form->session.Timer2.isActive(); });
        return ended ? std::move(form) : nullptr;
    }

    int composedFaces(const TForm1 &form)
    {
        // Counts the faces that hold an image; a failure part way keeps the faces composed before
        // it.
        const auto &images = form.tileSet.ImageList1;
        return int(std::count_if(images.begin(), images.end(),
                                 [](const QImage &image) { return !image.isNull(); }));
    }

private slots:
    void initTestCase()
    {
        setMessageHandler([this](const MessageRequest &request) {
            messages.append(describe(request));
            return QMessageBox::Ok;
        });
        // Modules cut short: a test library at half its length, and a real tile set at its
        // first 200,000 bytes, whose pictures then lie beyond the end.
        const auto cutShort = [](const QString &from, const QString &folder, qint64 length) {
            // A negative length copies half the module; the result is true only when both files
            // open and at least one byte is written.
            QFile module(from);
            QDir().mkpath(libraries(folder));
            QFile cut(libraries(folder) + "/jl_res21en.dll");
            return module.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly) &&
                   cut.write(module.read(length < 0 ? module.size() / 2 : length)) > 0;
        };
        // Half of the good test library, as the folder "cut_short".
        QVERIFY(cutShort(libraries("good") + "/jl_res21en.dll", "cut_short", -1));
        // The real tile set's first 200,000 bytes, as "real_cut_short".
        QVERIFY(cutShort(QStringLiteral(REAL_LIBRARY), "real_cut_short", 200000));
    }

    void init()
    {
        config = std::make_unique<ConfigDir>();
        messages.clear();
    }

    void loading_data()
    {
        // Taken when the data is built; the third box of a failed load shows it in native form.
        const QString directory = QDir::toNativeSeparators(QDir::currentPath());
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("composed");
        // A good library raises no box and composes all 42 faces.
        QTest::newRow("good library") << "good" << QStringList{} << 42;
        // The three boxes, in order, of a library the loader rejects; only the error code differs
        // from case to case.
        const auto unloadable = [&](const char *code) {
            return QStringList{
                "DLL Load Error|Unable to load jl_res21en.dll|stop",
                QStringLiteral("jl_res21en.dll|Error code: %1|information").arg(code),
                "Current Directory|" + directory + "|none"};
        };
        QTest::newRow("no library") << "none" << unloadable("2H / 2") << 0;
        QTest::newRow("not a module") << "not_a_module" << unloadable("8H / 8") << 0;
        QTest::newRow("a module cut short") << "cut_short" << unloadable("8H / 8") << 0;
        QTest::newRow("a tile set cut short") << "real_cut_short" << unloadable("8H / 8") << 0;
        QTest::newRow("an entry that is data") << "data_entry" << unloadable("8H / 8") << 0;
        // The module loads but lacks the entry, and reports a code of its own.
        QTest::newRow("module without the entry") << "no_entry" << unloadable("26H / 38") << 0;
        QTest::newRow("no frame")
            << "no_frame"
            << QStringList{" Resource Loading|Error condition reported: Frame Bitmap.|stop"} << 0;
        // The faces composed before the failing picture stay: one here, six when face 7 is
        // missing, two when face 3 is broken.
        QTest::newRow("no diagonal picture: face 1 is still composed")
            << "no_diagonal"
            << QStringList{" Diagonal Resource Loading|Error condition reported: Tile number "
                           "45|stop"}
            << 1;
        QTest::newRow("face 7 missing")
            << "no_face7"
            << QStringList{" Resource Loading|Error condition reported: Face number 7|stop"} << 6;
        QTest::newRow("face 3 not a BMP")
            << "broken_face3"
            << QStringList{" Resource Loading|Error condition reported: Face number 3|stop"} << 2;
        QTest::newRow("no start-up picture")
            << "no_startup"
            << QStringList{" Picture Load Cycle|Error condition reported: Startup Bitmap.|stop"}
            << 0;
    }
    void loading()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, expected);
        QFETCH(int, composed);
        auto form = start(folder);
        QVERIFY2(form, "the load did not end");
        // Exactly these boxes, in this order, and no others.
        QCOMPARE(messages, expected);
        QCOMPARE(composedFaces(*form), composed);

        const bool good = expected.isEmpty();
        QCOMPARE(form->tileSet.LibraryFailed, !good);
        QCOMPARE(form->session.Timer2.isActive(), good); // only a complete load ends the start-up
        if (good)
            QCOMPARE(form->session.Timer2.interval(), 400);
        // Either way the start-up stays pending and the Game menu stays disabled.
        QVERIFY(form->session.flags.StartupPending);
        QVERIFY(!form->form().Game1->menuAction()->isEnabled());
        // For the good library value(0) is empty, so its panel is checked as well.
        if (!expected.value(0).startsWith("DLL Load Error")) // the library itself loaded
            QCOMPARE(form->statusPanel(1)->text(), QString(" Library used: jl_res21en.dll"));

        // One attempt per run, even after a failure.
        runEventLoopUntil([] { return false; }, 50);
        // Fifty more milliseconds of events bring no new box, so a failed load is not retried.
        QCOMPARE(messages, expected);
    }

    void progressAndStartupPicture()
    {
        auto form = start("good");
        QVERIFY(form);
        // The progress label is left at the last face loaded, 42.
        QCOMPARE(form->form().Label1->text(),
                 QString("Loading Resource Bitmap of Tile number: 42"));
        QVERIFY(form->form().Panel1->isVisible());
        // The start-up picture stands centred on the deck.
        const QImage &canvas = form->form().Table->canvas();
        const QPoint centre = DeckRect.center();
        // The start-up picture of the test library fills the deck's centre in this colour.
        QCOMPARE(canvas.pixelColor(centre), QColor(200, 50, 50));
        // Inside the deck's edge the deck colour shows, and nearer the corner the frame colour.
        QCOMPARE(canvas.pixelColor(DeckRect.topLeft() + QPoint(10, 10)), DeckColour);
        QCOMPARE(canvas.pixelColor(DeckRect.topLeft() + QPoint(2, 2)), FrameColour);
    }

    void notebookSetBySetting()
    {
        // Selector 2 switches the load to the other library, jl_res22en.dll, with no box.
        config->write("[General]\nDLL_Selector=2\n");
        auto form = start("good");
        QVERIFY(form);
        QVERIFY(messages.isEmpty());
        QCOMPARE(form->statusPanel(1)->text(), QString(" Library used: jl_res22en.dll"));
    }

    // A library dropped into the current folder is never loaded.
    void neverFromTheCurrentDirectory()
    {
        // The current folder holds a good library while the program's folder holds none.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(libraries("good"));
        auto form = start("none");
        // Restored before the checks, since a failing check leaves the test at once.
        QDir::setCurrent(previous);
        QVERIFY(form);
        QVERIFY(form->tileSet.LibraryFailed);
        // The second box carries code 2, the same code as when no library is found at all.
        QCOMPARE(messages.value(1), QString("jl_res21en.dll|Error code: 2H / 2|information"));
    }

    // The program's folder first, then the installed library folder beside it; the first that
    // holds the name decides. A good library always waits in the current folder, unused.
    void lookup_data()
    {
        QTest::addColumn<QString>("beside");    // in the program's folder
        QTest::addColumn<QString>("installed"); // in the installed library folder
        QTest::addColumn<bool>("relative");     // the program's folder given relatively
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("tried"); // "beside", "installed" or none
        // Each row plants something beside the program and in the installed folder, then says
        // which path the load settles on.
        QTest::newRow("beside the program") << "module"
                                            << "" << false << 0 << "beside";
        QTest::newRow("installed") << ""
                                   << "module" << false << 0 << "installed";
        QTest::newRow("the program's folder first") << "module"
                                                    << "junk" << false << 0 << "beside";
        // Code 8 from the file beside the program ends the search; the good installed one is never
        // reached.
        QTest::newRow("a broken file beside the program is reported, not passed over")
            << "junk"
            << "module" << false << 8 << "beside";
        // A folder under the library's name is passed over, and the installed library loads.
        QTest::newRow("a folder of that name is no library")
            << "folder"
            << "module" << false << 0 << "installed";
        QTest::newRow("nowhere") << ""
                                 << "" << false << 2 << "";
        // From the current folder "../bin" would name the program's folder, which holds a module,
        // yet the result is code 2 and no path.
        QTest::newRow("a relative program folder is never resolved against the current one")
            << "module"
            << "module" << true << 2 << "";
    }
    void lookup()
    {
        QFETCH(QString, beside);
        QFETCH(QString, installed);
        QFETCH(bool, relative);
        QFETCH(int, code);
        QFETCH(QString, tried);
        QTemporaryDir root;
        const QString program = root.filePath("bin");
        // Exactly two folders come back: the program's own, then an absolute installed folder
        // distinct from it.
        const QStringList folders = TileLibrary::searchFolders(program);
        QCOMPARE(folders.size(), 2);
        QCOMPARE(folders[0], program);
        QVERIFY(folders[1] != program && QDir::isAbsolutePath(folders[1]));
        QVERIFY(plant(program, beside));
        QVERIFY(plant(folders[1], installed));
        // A good library in the current folder, which each row expects to go unused.
        QVERIFY(plant(root.filePath("current"), "module"));
        // Restores the previous current folder when the test leaves, even through a failed check.
        CurrentFolder current(root.filePath("current"));

        TileLibrary library;
        const bool loaded = library.load("jl_res21en.dll", relative ? "../bin" : program);
        QCOMPARE(loaded, code == 0);
        QCOMPARE(library.errorCode(), code);
        // The path the library reports: the file beside the program, the installed one, or empty
        // when nothing was found.
        const QString expected = tried == "beside" ? QDir(program).filePath("jl_res21en.dll")
                                 : tried == "installed"
                                     ? QDir(folders[1]).filePath("jl_res21en.dll")
                                     : QString();
        QCOMPARE(library.filePath(), expected);
        if (loaded)
            QVERIFY(!library.bitmap(43).isNull());
    }

    // The dynamic loader reads LD_LIBRARY_PATH once, when a process starts, and takes an empty
    // entry for the current folder; so each case runs in a process of its own.
    void loaderPathLeadsNowhere_data()
    {
        QTest::addColumn<QString>("path"); // LD_LIBRARY_PATH
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("code");
        QTest::newRow("a lone separator") << ":"
                                          << "none" << 2;
        QTest::newRow("an empty first entry") << ":/nonexistent"
                                              << "none" << 2;
        QTest::newRow("an empty last entry") << "/nonexistent:"
                                             << "none" << 2;
        QTest::newRow("an empty middle entry") << "/nonexistent::/nonexistent2"
                                               << "none" << 2;
        QTest::newRow("the current folder by name") << "."
                                                    << "none" << 2;
        QTest::newRow("a library beside the program still loads") << ":"
                                                                  << "good" << 0;
    }
    void loaderPathLeadsNowhere()
    {
        QFETCH(QString, path);
        QFETCH(QString, program);
        QFETCH(int, code);
        // A good module waits in the probe's working directory; no loader path may reach it.
        QTemporaryDir current;
        QVERIFY(plant(current.path(), "module"));
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_LIBRARY_PATH", path);
        probe.setProcessEnvironment(environment);
        probe.setWorkingDirectory(current.path());
        // TILE_LIBRARY_PROBE is a program the build supplies; it is given the library's name and
        // the folder to look in.
        probe.start(QStringLiteral(TILE_LIBRARY_PROBE), {"jl_res21en.dll", libraries(program)});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
        // The probe prints the error code as its first word and exits 0 on success, 1 otherwise.
        QCOMPARE(output.section(' ', 0, 0), QString::number(code));
        QCOMPARE(probe.exitCode(), code == 0 ? 0 : 1);
        // The output never names the current folder, so the module planted there was never tried.
        QVERIFY2(!output.contains(current.path()), qPrintable(output));
    }
};

QTEST_MAIN(TestTileLoading)
#include "tst_tileloading.moc"
