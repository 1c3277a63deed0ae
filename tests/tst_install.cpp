// The installed program as a player gets it: `cmake --install` into a staging folder (DESTDIR),
// then the installed files, the programs started from another folder, and the desktop files
// checked by the desktop's own validators.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one child process; when finished is false the program hung or crashed, and status and
// output are only what could be read after killing it.
struct Run
{
    // True only when the program ended by itself within Patience and with a normal exit.
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

// Bounds only a hang: every program here answers in seconds.
constexpr int Patience = 120000;

// Starts the program with the given environment in the given folder and waits up to Patience. The
// defaults, the system environment and the temporary folder, keep results from depending on the
// test's own working folder. Standard output and standard error are read separately after the end,
// so they are never interleaved.
Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
        const QString &folder = QDir::tempPath())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run result;
    // A crash still ends the wait with success but gives CrashExit, so a crash counts as
    // unfinished just as a hang does.
    result.finished =
        process.waitForFinished(Patience) && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished)
        process.kill();
    // After a kill this second wait reaps the process, so the exit code and the remaining output
    // come from an ended process. After a normal end it returns at once.
    process.waitForFinished();
    result.status = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// Text up to the first newline: the whole text when there is none, and empty for empty text.
QString firstLine(const QString &text)
{
    return text.section('\n', 0, 0);
}

} // namespace

// initTestCase installs once into the staging folder, and every other test reads the installed
// files through prefix. Qt runs initTestCase before the other slots.
class TestInstall : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed, so each run installs afresh.
    QTemporaryDir staging;
    // Empty until initTestCase sets it to the staging path followed by the install prefix.
    QDir prefix;

    QString installed(const QString &path) const { return prefix.filePath(path); }
    QString program(const QString &name) const
    {
        return installed(QStringLiteral(JADELEAF_BINDIR "/") + name);
    }
    // A folder of its own with a settings folder, away from the build and the staging folder.
    static QProcessEnvironment playerEnvironment(const QTemporaryDir &home)
    {
        // Starting from the system environment keeps PATH and the rest. The config folder inside
        // the temporary home keeps the player's real settings from being read or written, and the
        // offscreen platform needs no display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(staging.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // cmake --install puts DESTDIR in front of every destination, so nothing lands in the real
        // prefix.
        environment.insert("DESTDIR", staging.path());
        const Run install = run(QStringLiteral(CMAKE_COMMAND),
                                {"--install", QStringLiteral(BUILD_DIR)}, environment);
        // On failure the message shows both of cmake's output channels.
        QVERIFY2(install.finished && install.status == 0, qPrintable(install.out + install.err));
        // Plain concatenation, matching how DESTDIR is put in front of the prefix.
        prefix.setPath(staging.path() + QStringLiteral(INSTALL_PREFIX));
    }

    // One row per installed file. Only the two programs must carry the execute permission; the
    // libraries, the desktop entry, the metainfo and the manual pages must not.
    void files_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        const QString bin = QStringLiteral(JADELEAF_BINDIR "/");
        const QString libraries = QStringLiteral(JADELEAF_LIBRARY_DIR "/");
        const QString share = QStringLiteral(JADELEAF_DATADIR "/");
        const QString man = QStringLiteral(JADELEAF_MANDIR "/man6/");
        QTest::newRow("the program") << bin + "jadeleaf" << true;
        QTest::newRow("the command-line tool") << bin + "jadeleaf-cli" << true;
        QTest::newRow("the standard tiles") << libraries + "jl_res21en.dll" << false;
        QTest::newRow("the notebook tiles") << libraries + "jl_res22en.dll" << false;
        QTest::newRow("the desktop entry")
            << share + "applications/" JADELEAF_APP_ID ".desktop" << false;
        QTest::newRow("the metainfo")
            << share + "metainfo/" JADELEAF_APP_ID ".metainfo.xml" << false;
        QTest::newRow("the program's manual") << man + "jadeleaf.6" << false;
        QTest::newRow("the tool's manual") << man + "jadeleaf-cli.6" << false;
    }
    void files()
    {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo file(installed(path));
        // isFile fails for a missing path as well as for a folder; the message names the path
        // looked for.
        QVERIFY2(file.isFile(), qPrintable(file.filePath()));
        // The comparison fails both ways: a data file marked executable fails, and so does a
        // program that is not marked.
        QCOMPARE(file.isExecutable(), executable);
    }

    void icons_data()
    {
        QTest::addColumn<int>("size");
        // Each hicolor size has its own PNG; the size is both the folder name and the expected
        // image size.
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d pixels", size) << size;
    }
    void icons()
    {
        QFETCH(int, size);
        const QImage icon(installed(
            QStringLiteral(JADELEAF_DATADIR "/icons/hicolor/%1x%1/apps/jadeleaf.png").arg(size)));
        // A missing or unreadable file gives a null image of size 0 x 0, so it fails here before
        // any pixel is read.
        QCOMPARE(icon.size(), QSize(size, size));
        // The picture fills the middle and leaves the corners clear.
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
        // For 16 pixels the middle pixel read is (8, 8).
        QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
    }

    // The scalable icon draws as the largest picture does.
    void scalableIcon()
    {
        const QString theme = installed(QStringLiteral(JADELEAF_DATADIR "/icons/hicolor/"));
        QSvgRenderer svg(theme + "scalable/apps/jadeleaf.svg");
        QVERIFY(svg.isValid());
        // The 256-pixel PNG sets the canvas size. render() scales the SVG to the whole canvas, so
        // the two are compared pixel for pixel at that size.
        const QImage png(theme + "256x256/apps/jadeleaf.png");
        // Starting fully transparent leaves everything the SVG does not paint at alpha 0, like the
        // PNG's clear corners.
        QImage drawn(png.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        // Painting is ended before any pixel of the canvas is read.
        painter.end();
        int differing = 0;
        for (int y = 0; y < png.height(); ++y) {
            for (int x = 0; x < png.width(); ++x) {
                const QColor a = png.pixelColor(x, y);
                const QColor b = drawn.pixelColor(x, y);
                // A pixel counts as differing when its opacity differs by more than 64 of 255, or
                // when both pixels are mostly opaque (above 192) and their green values differ by
                // more than 64. Red and blue are not compared.
                if (qAbs(a.alpha() - b.alpha()) > 64 ||
                    (a.alpha() > 192 && b.alpha() > 192 && qAbs(a.green() - b.green()) > 64))
                    ++differing;
            }
        }
        // Edges may fall on neighbouring pixels; whole shapes may not be missing.
        QVERIFY2(differing < png.width() * png.height() / 50,
                 qPrintable(QString::number(differing)));
    }

    // Started from another folder, with a decoy in it and a loader path that leads there, the
    // installed program takes its tiles from the installed folder and deals its first game.
    void programReachesItsFirstGame()
    {
        QTemporaryDir home;
        // The start folder is created inside the temporary home, away from both the build and the
        // staging folder.
        QVERIFY(QDir().mkpath(home.filePath("start")));
        QFile decoy(home.filePath("start/jl_res21en.dll"));
        // The decoy has the tile library's file name but holds text; write must report bytes
        // written, so the decoy is never empty.
        QVERIFY(decoy.open(QIODevice::WriteOnly) && decoy.write("not a tile library") > 0);
        decoy.close();
        QProcessEnvironment environment = playerEnvironment(home);
        // Turns on info messages in the jadeleaf categories; the checks below read them from
        // standard error.
        environment.insert("QT_LOGGING_RULES", "jadeleaf.*.info=true");
        // The leading empty entry makes the dynamic loader search the current folder, which is the
        // start folder holding the decoy.
        environment.insert("LD_LIBRARY_PATH", ":" + environment.value("LD_LIBRARY_PATH"));

        QProcess game;
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(home.filePath("start"));
        // Standard output goes straight to the test's own output, so only standard error is
        // collected.
        game.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        // Makes waitForReadyRead wake on standard error, where the log lines arrive.
        game.setReadChannel(QProcess::StandardError);
        game.start(program("jadeleaf"), {});
        QVERIFY(game.waitForStarted());
        // The log tells what the program did; waiting for it bounds only a hang.
        QString log;
        static const QRegularExpression dealt("dealt seed \\d+: Deck Identifier: "
                                              "\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d\\d");
        // The log is kept whole, so a line split over two reads still matches. The loop stops on
        // the deal line or when nothing arrives within Patience.
        while (!dealt.match(log).hasMatch() && game.waitForReadyRead(Patience))
            log += QString::fromLocal8Bit(game.readAllStandardError());
        // Read before the kill: the program must still be running after dealing, so an exit or a
        // crash after the deal fails.
        const bool running = game.state() == QProcess::Running;
        game.kill();
        game.waitForFinished();
        QVERIFY2(running, qPrintable(log));
        QVERIFY2(dealt.match(log).hasMatch(), qPrintable(log));
        // cleanPath removes doubled separators and dot segments the concatenation may leave, so
        // the comparison is on a normalised path.
        const QString library =
            QDir::cleanPath(installed(QStringLiteral(JADELEAF_LIBRARY_DIR "/jl_res21en.dll")));
        // A "loaded" line naming the installed path shows that the tiles came from the installed
        // folder and not from the decoy.
        QVERIFY2(log.contains("loaded " + library), qPrintable(log));
    }

    // Rows that expect status 0 compare the first line of standard output. Other rows look for the
    // expected text as one whole line of standard error. "%1" stands for the program's installed
    // path.
    void commandLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLine"); // of standard output; a line of standard error
        QTest::newRow("deal 1") << "jadeleaf-cli" << QStringList{"deal", "1"} << 0
                                << "Deck Identifier: 23.07.25.23";
        QTest::newRow("tool's version")
            << "jadeleaf-cli" << QStringList{"--version"} << 0 << "jadeleaf-cli " JADELEAF_VERSION;
        QTest::newRow("tool's help")
            << "jadeleaf-cli" << QStringList{"--help"} << 0
            << "usage: jadeleaf-cli deal SEED | autoplay SEED | checkup SEED | "
               "solve SEED [--nodes N] [--seconds S] | "
               "survey FIRST COUNT [--threads N] [--nodes N] [--seconds S] [--list] | "
               "bench [DEALS]";
        // Here the tool refuses with status 2, while the program's refusals below use status 1.
        QTest::newRow("tool's help takes nothing more")
            << "jadeleaf-cli" << QStringList{"--help", "deal"} << 2
            << "jadeleaf-cli: unexpected extra argument 'deal'";
        QTest::newRow("program's version")
            << "jadeleaf" << QStringList{"--version"} << 0 << "jadeleaf " JADELEAF_VERSION;
        QTest::newRow("program's help")
            << "jadeleaf" << QStringList{"--help"} << 0 << "Usage: %1 [options]";
        QTest::newRow("program's short help")
            << "jadeleaf" << QStringList{"-h"} << 0 << "Usage: %1 [options]";
        QTest::newRow("help among the window system's options")
            << "jadeleaf" << QStringList{"-style", "fusion", "--help"} << 0
            << "Usage: %1 [options]";
        QTest::newRow("an unknown option")
            << "jadeleaf" << QStringList{"--bogus"} << 1 << "jadeleaf: Unknown option 'bogus'.";
        QTest::newRow("an argument") << "jadeleaf" << QStringList{"game_01.log"} << 1
                                     << "jadeleaf: Unexpected argument 'game_01.log'.";
    }
    // Help and version need no display; the refusals come after the window system's options.
    void commandLine()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, firstLine);
        QTemporaryDir home;
        QProcessEnvironment environment = playerEnvironment(home);
        if (status == 0) {
            // Removing the platform and display variables leaves Qt nothing to connect to, so
            // passing with status 0 shows the answer came before any display was needed.
            for (const char *display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(display);
        }
        // The program runs inside the temporary home, so nothing from the build or the test's
        // folder is nearby.
        const Run result = run(program(name), arguments, environment, home.path());
        QVERIFY(result.finished);
        QCOMPARE(result.status, status);
        if (status == 0) {
            // The namespace-level firstLine is named with :: because the fetched string of the
            // same name hides it.
            QCOMPARE(::firstLine(result.out),
                     firstLine.contains("%1") ? firstLine.arg(program(name)) : firstLine);
        } else {
            // Below whatever Qt itself has to say about the environment.
            QVERIFY2(result.err.split('\n').contains(firstLine), qPrintable(result.err));
        }
    }

    void deal1HasEveryTile()
    {
        const Run result = run(program("jadeleaf-cli"), {"deal", "1"});
        QCOMPARE(result.status, 0);
        // The second line of the deal must hold 144 space-separated fields. With fewer than two
        // lines, value(1) is empty and splits into one field, so missing output fails too.
        QCOMPARE(result.out.split('\n').value(1).split(' ').size(), 144);
    }

    // Each validator is found by name on PATH. Its options come before the installed file, which
    // is appended as the last argument.
    void validators_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        const QString share = QStringLiteral(JADELEAF_DATADIR "/");
        QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{}
                                       << share + "applications/" JADELEAF_APP_ID ".desktop";
        QTest::newRow("metainfo") << "appstreamcli" << QStringList{"validate", "--no-net"}
                                  << share + "metainfo/" JADELEAF_APP_ID ".metainfo.xml";
        // groff reads the page with the man macros, turns on all warnings (-ww), discards the
        // output (-z) and formats for UTF-8 text.
        QTest::newRow("program's manual") << "groff" << QStringList{"-man", "-ww", "-z", "-Tutf8"}
                                          << QStringLiteral(JADELEAF_MANDIR "/man6/jadeleaf.6");
        QTest::newRow("tool's manual") << "groff" << QStringList{"-man", "-ww", "-z", "-Tutf8"}
                                       << QStringLiteral(JADELEAF_MANDIR "/man6/jadeleaf-cli.6");
    }
    void validators()
    {
        QFETCH(QString, validator);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        // findExecutable searches PATH and returns empty when the validator is absent.
        const QString path = QStandardPaths::findExecutable(validator);
        QVERIFY2(!path.isEmpty(), qPrintable(validator + " is missing: run scripts/setup.sh"));
        // arguments is the copy made by QFETCH, so appending the file leaves the row's data
        // unchanged.
        const Run result = run(path, arguments << installed(file));
        QVERIFY(result.finished);
        QVERIFY2(result.status == 0, qPrintable(result.out + result.err));
        // groff tells its warnings on standard error only.
        if (validator == "groff")
            QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
