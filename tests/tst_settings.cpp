// The per-user settings: first start, stored values, bad values and a store that cannot be written.

#include "app/placement.h"
#include "app/settings.h"
#include "display/geometry.h"
#include "game/deal.h"
#include "support/config_dir.h"

#include <QSettings>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Collects every failure the Settings object reports, each as its title and text joined by '|', so
// a test can count the reports and search their wording.
struct Reported
{
    QStringList messages;
    // The callback captures this, so the Reported must outlive the Settings that holds it. Each
    // test declares reported before settings, and locals are destroyed in reverse order, so the
    // Settings goes first.
    Settings::FailureReport report()
    {
        return [this](const QString &title, const QString &text) {
            messages.append(title + '|' + text);
        };
    }
};

// Reads the store through a QSettings of its own with the same organisation and application names.
// A test therefore sees what actually reached the store, not the in-memory values.
QSettings stored()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Projects", "Jadeleaf_3.2_en");
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Expected first-start form size and screen class per screen. 1280 x 1024 and 1024 x 768 give
    // one pixel less in width and 29 less in height (1279 x 995). 800 x 600 and 640 x 480 lose one
    // pixel in each dimension. Widths of 1024 and more expect class 2, 800 expects 1 and 640
    // expects 0.
    void firstStartWritesEveryDefault_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("screenClass");
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1279 << 995 << 2;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 1023 << 739 << 2;
        QTest::newRow("800 x 600") << QSize(800, 600) << 799 << 599 << 1;
        QTest::newRow("640 x 480") << QSize(640, 480) << 639 << 479 << 0;
    }
    // With an empty store, load must raise no report, leave exactly the 17 keys below at their
    // defaults, and keep the start directory it was given.
    void firstStartWritesEveryDefault()
    {
        QFETCH(QSize, screen);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, screenClass);
        ConfigDir config;
        Reported reported;
        Settings settings;
        // The callback is installed before load, so a failed write of the defaults during load
        // would show up in the isEmpty check.
        settings.setFailureReport(reported.report());
        settings.load(screen, "/games");
        QCOMPARE(settings.ScreenClass, screenClass);
        QVERIFY(reported.messages.isEmpty());

        const QSettings file = stored();
        const QList<std::pair<QString, QVariant>> expected = {
            {"TimeDisplay", 1},       {"InfoDisplay", 1},       {"Show Messages", 1},
            {"Assistance", 1},        {"ShowPicture", 0},       {"SideWindow Width", 0},
            {"SideWindow Height", 0}, {"Delay1 Slider", 5},     {"Delay2 Slider", 5},
            {"DLL_Selector", 1},      {"Game Number", 1},       {"Form Top", 1},
            {"Form Left", 1},         {"Form Width", width},    {"Form Height", height},
            {"Form State", 1},        {"SWBmpPath", QString()},
        };
        // Counting all keys pins the set: an extra or misspelt key fails here even when every
        // expected key is present.
        QCOMPARE(file.allKeys().size(), 17);
        for (const auto &[name, value] : expected) {
            QVERIFY2(file.contains(name), qPrintable(name));
            // Both sides are compared as strings, so an int default of 1 matches a stored "1", and
            // the empty QString default matches an empty SWBmpPath.
            QCOMPARE(file.value(name).toString(), value.toString());
        }
        QCOMPARE(settings.values.FormWidth, width);
        QCOMPARE(settings.StartDirectory, QString("/games"));
    }

    // Each row is a raw INI file; QSettings writes a space in a key as %20, so "Delay1%20Slider"
    // is the "Delay1 Slider" key. DLL_Selector 2 expects jl_res22en.dll, while 3 or a missing
    // selector expect jl_res21en.dll. With default sliders the two pauses are 60 and 125 on a 1280
    // screen, but 30 and 80 on an 800 screen. Delay1 at 10 gives 120, and Delay2 at 1 gives 16.
    void derivedValues_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("library");
        QTest::addColumn<int>("tileLoadPause");
        QTest::addColumn<int>("autoPlayPause");
        QTest::newRow("defaults on a large screen")
            << QSize(1280, 1024) << QByteArray("[General]\nTimeDisplay=1\n") << "jl_res21en.dll"
            << 60 << 125;
        QTest::newRow("defaults on an 800 screen")
            << QSize(800, 600) << QByteArray("[General]\nTimeDisplay=1\n") << "jl_res21en.dll" << 30
            << 80;
        QTest::newRow("notebook set, slowest load")
            << QSize(1024, 768) << QByteArray("[General]\nDLL_Selector=2\nDelay1%20Slider=10\n")
            << "jl_res22en.dll" << 120 << 125;
        QTest::newRow("other selector, fastest play")
            << QSize(800, 600) << QByteArray("[General]\nDLL_Selector=3\nDelay2%20Slider=1\n")
            << "jl_res21en.dll" << 30 << 16;
        // This row expects the same 120 that slider 10 gives in the notebook row, and 25 for
        // Delay2 at -7, so the raw numbers are not used as they stand.
        QTest::newRow("hand-edited huge sliders are held to the range")
            << QSize(1280, 1024)
            << QByteArray("[General]\nDelay1%20Slider=1000000\nDelay2%20Slider=-7\n")
            << "jl_res21en.dll" << 120 << 25;
    }
    void derivedValues()
    {
        QFETCH(QSize, screen);
        QFETCH(QByteArray, file);
        ConfigDir config;
        config.write(file);
        Settings settings;
        settings.load(screen, {});
        QFETCH(QString, library);
        QCOMPARE(settings.TileLibraryName, library);
        QFETCH(int, tileLoadPause);
        QCOMPARE(settings.TileLoadPause, tileLoadPause);
        QFETCH(int, autoPlayPause);
        QCOMPARE(settings.AutoPlayPause, autoPlayPause);
        QCOMPARE(config.contents(), file); // reading writes nothing
    }

    // Each bad value takes its default on its own; good values stay as read.
    void badValuesTakeTheirDefaults()
    {
        // One file mixes good and bad values. "12abc" must not be read as 12, 99999999999 does not
        // fit an int, Form Width is empty and Form Height is absent, so all four fall back to 1, 1
        // and the 1279 x 995 screen defaults.
        ConfigDir config;
        // SWBmpPath holds an unquoted comma, which the QSettings INI reader splits into a string
        // list; the path must still come back as one string.
        config.write("[General]\n"
                     "TimeDisplay=0\n"
                     "InfoDisplay=yes\n"
                     "Form%20Top=12abc\n"
                     "Form%20Left=99999999999\n"
                     "Form%20Width=\n"
                     "Game%20Number=25\n"
                     "SWBmpPath=/pictures/a,b.bmp\n"
                     "Delay1%20Slider=7\n");
        Settings settings;
        settings.load({1280, 1024}, {});
        const SettingsValues &v = settings.values;
        // TimeDisplay 0 stays as read, while InfoDisplay "yes" must end at true, its default.
        QCOMPARE(v.TimeDisplay, false);
        QCOMPARE(v.InfoDisplay, true);
        QCOMPARE(v.FormTop, 1);
        QCOMPARE(v.FormLeft, 1);
        QCOMPARE(v.FormWidth, 1279);
        QCOMPARE(v.FormHeight, 995); // missing
        QCOMPARE(v.GameNumber, 25);  // kept as read, for one game
        QCOMPARE(v.SWBmpPath, QString("/pictures/a,b.bmp"));
        QCOMPARE(v.Delay1Slider, 7);
        QCOMPARE(v.DLL_Selector, 1);
    }

    // A file that is not INI at all must load as if empty, without a report, and the store must
    // still take a later write.
    void garbageStartsWithDefaults()
    {
        ConfigDir config;
        static const char garbage[] = "\x00\x01\xff[[[=\n\x89PNG\r\n\x1a\n====\n[General\nForm Top";
        // sizeof counts the terminating zero, hence the minus one. The pointer-and-size
        // constructor keeps the embedded zero bytes, where a C-string constructor would stop at
        // the first one.
        config.write(QByteArray(garbage, sizeof garbage - 1));
        Reported reported;
        Settings settings;
        settings.setFailureReport(reported.report());
        settings.load({1024, 768}, {});
        QCOMPARE(settings.values.FormTop, 1);
        QCOMPARE(settings.values.FormWidth, 1023);
        QCOMPARE(settings.values.GameNumber, 1);
        // Advancing from game number 1 must store 2 at once, as read back through a fresh
        // QSettings.
        jadeleaf::AdvanceGameNumber(settings.values.GameNumber, settings);
        QCOMPARE(stored().value("Game Number").toInt(), 2);
        QVERIFY(reported.messages.isEmpty());
    }

    // Values written by one Settings are read by a new one. The placement comes back as set, the
    // negative left of -3 and state 2 included, while advancing from game number 19 is expected to
    // leave 1.
    void gameNumberAndPlacementRoundTrip()
    {
        ConfigDir config;
        Settings first;
        first.load({1280, 1024}, {});
        first.values.GameNumber = 19;
        jadeleaf::AdvanceGameNumber(first.values.GameNumber, first);
        first.values.FormTop = 40;
        first.values.FormLeft = -3;
        first.values.FormWidth = 900;
        first.values.FormHeight = 650;
        first.values.FormState = 2;
        first.writeWindowPlacement();

        Settings second;
        second.load({1280, 1024}, {});
        QCOMPARE(second.values.GameNumber, 1);
        QCOMPARE(second.values.FormTop, 40);
        QCOMPARE(second.values.FormLeft, -3);
        QCOMPARE(second.values.FormWidth, 900);
        QCOMPARE(second.values.FormHeight, 650);
        QCOMPARE(second.values.FormState, 2);
    }

    // The failure is reported once per run, names the file and why; memory keeps the change
    // and the file on disk stays whole.
    void unwritableStore_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file") << "read-only"
                                        << "the file is read-only";
        QTest::newRow("folder in the way") << "folder"
                                           << "a folder of that name is in the way";
    }
    void unwritableStore()
    {
        QFETCH(QString, obstacle);
        ConfigDir config;
        const QByteArray before("[General]\nGame%20Number=4\nTimeDisplay=1\n");
        // A directory sits at the settings file's own path, so the store cannot be written as a
        // file.
        if (obstacle == "folder") {
            QDir(config.dir.path()).mkpath("Projects/Jadeleaf_3.2_en.conf");
        } else {
            // The read-only row first writes known bytes, with game number 4, so the file can be
            // compared byte for byte afterwards.
            config.write(before);
            if (!config.makeReadOnly())
                QSKIP("this file system cannot make a file read-only for root");
        }

        Reported reported;
        Settings settings;
        settings.setFailureReport(reported.report());
        settings.load({1280, 1024}, {});
        // Three writes in a row, none of which can reach the store; the report must come once, not
        // once per write.
        jadeleaf::AdvanceGameNumber(settings.values.GameNumber, settings);
        settings.writeWindowPlacement();
        settings.writeShowMessages();

        QCOMPARE(reported.messages.size(), 1);
        QVERIFY2(reported.messages[0].contains(QDir::toNativeSeparators(config.file())),
                 qPrintable(reported.messages[0]));
        QFETCH(QString, reason);
        QVERIFY2(reported.messages[0].contains(reason), qPrintable(reported.messages[0]));
        // Only the read-only row had a value to read. Game number 4 is advanced to 5 in memory,
        // while the file keeps its original bytes.
        if (obstacle == "read-only") {
            QCOMPARE(settings.values.GameNumber, 5);
            QCOMPARE(config.contents(), before);
        }
    }

    // A settings file that is no plain file, or cannot be read: the defaults, one report that
    // says why, and the file left exactly as it is. A pipe must not block the start.
    void storeThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("file"); // relative to the settings folder
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the settings file is a pipe") << "Projects/Jadeleaf_3.2_en.conf"
                                                     << "pipe"
                                                     << "it is not a regular file";
        QTest::newRow("the organisation's file is a pipe") << "Projects.conf"
                                                           << "pipe"
                                                           << "it is not a regular file";
        QTest::newRow("the settings file cannot be read") << "Projects/Jadeleaf_3.2_en.conf"
                                                          << "unreadable"
                                                          << "the file is not readable";
    }
    // The pipe rows put a named pipe at either the settings file or the organisation's file. The
    // unreadable row writes a file and leaves it with owner write permission only.
    void storeThatCannotBeRead()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Root ignores missing read permission, so for root the unreadable row could never fail to
        // read.
        if (kind == "unreadable" && geteuid() == 0)
            QSKIP("root reads every file");
        ConfigDir config;
        const QString path = QDir(config.dir.path()).filePath(file);
        // The path may lie inside the Projects folder, which must exist before mkfifo or write can
        // create it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (kind == "pipe") {
            // mkfifo returns 0 on success. A blocking open of this pipe for reading would wait for
            // a writer that never comes.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            config.write("[General]\nGame%20Number=4\n");
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        Reported reported;
        Settings settings;
        settings.setFailureReport(reported.report());
        settings.load({1280, 1024}, {});
        // These are the defaults, game number 1 and the 1279 width of a 1280 screen, not the 4
        // stored in the unreadable file.
        QCOMPARE(settings.values.GameNumber, 1);
        QCOMPARE(settings.values.FormWidth, 1279);
        jadeleaf::AdvanceGameNumber(settings.values.GameNumber, settings);
        settings.writeWindowPlacement();
        QCOMPARE(reported.messages.size(), 1);
        QVERIFY2(reported.messages[0].contains(QDir::toNativeSeparators(path)) &&
                     reported.messages[0].contains(reason),
                 qPrintable(reported.messages[0]));
        const QFileInfo after(path);
        QCOMPARE(after.isFile(), kind == "unreadable"); // the pipe is still a pipe
        // The settings file exists afterwards only in rows that made it. With the organisation's
        // file as a pipe, neither load nor the two writes create it.
        QCOMPARE(QFileInfo::exists(config.file()), file.startsWith("Projects/"));
    }

    // Positions and sizes far beyond any screen are used at their bounds, so that no sum of
    // them overflows; the store keeps what the player wrote.
    void extremeValuesAreBounded_data()
    {
        // Worked cases: every 2147483647 is used as 32767, and -2147483648 becomes -32767 for top
        // and left and 0 for sizes. The small negative sizes -5 and -1 also become 0.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QRect>("placement");
        QTest::addColumn<QSize>("sideWindow");
        QTest::newRow("largest")
            << QByteArray("Form%20Top=2147483647\nForm%20Left=2147483647\nForm%20Width="
                          "2147483647\nForm%20Height=2147483647\nSideWindow%20Width=2147483647"
                          "\nSideWindow%20Height=2147483647\n")
            << QRect(32767, 32767, 32767, 32767) << QSize(32767, 32767);
        QTest::newRow("smallest")
            << QByteArray("Form%20Top=-2147483648\nForm%20Left=-2147483648\nForm%20Width="
                          "-2147483648\nForm%20Height=-5\nSideWindow%20Width=-2147483648\n"
                          "SideWindow%20Height=-1\n")
            << QRect(-32767, -32767, 0, 0) << QSize(0, 0);
    }
    void extremeValuesAreBounded()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QRect, placement);
        QFETCH(QSize, sideWindow);
        ConfigDir config;
        config.write("[General]\n" + stored);
        Settings settings;
        settings.load({1280, 1024}, {});
        const SettingsValues &v = settings.values;
        QCOMPARE(QRect(v.FormLeft, v.FormTop, v.FormWidth, v.FormHeight), placement);
        QCOMPARE(QSize(v.SideWindowWidthSetting, v.SideWindowHeightSetting), sideWindow);
        QCOMPARE(config.contents(), "[General]\n" + stored);
    }

    // Thousands of damaged settings files, read and then used to place the window and lay out
    // the table: in the sanitizer build any overflow or bad access stops the test.
    void damagedFiles()
    {
        // A complete file with every key at its 1280 x 1024 default; each round damages a fresh
        // copy of it.
        const QByteArray whole = "[General]\nTimeDisplay=1\nInfoDisplay=1\nShow%20Messages=1\n"
                                 "Assistance=1\nForm%20Top=1\nForm%20Left=1\nForm%20Width=1279\n"
                                 "Form%20Height=995\nForm%20State=1\nGame%20Number=1\n"
                                 "ShowPicture=0\nSideWindow%20Width=0\nSideWindow%20Height=0\n"
                                 "SWBmpPath=\nDelay1%20Slider=5\nDelay2%20Slider=5\n"
                                 "DLL_Selector=1\n";
        // Replacement values: the 32-bit and 16-bit edges and one past them, other number
        // notations, padded and comma text, an empty value, and the QSettings @-prefixed forms.
        static const char *const Values[] = {
            "2147483647", "-2147483648", "2147483648", "-1",  "0",          "99999999999999999999",
            "1e9",        "0x7fffffff",  "",           "\"",  "@Invalid()", "@ByteArray(\\0\\0)",
            "\x01\xff",   "-0",          " 42 ",       "1,2", "32768",      "-32768"};
        // Many of them make the store write its defaults: in memory where there is a place.
        ConfigDir config(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm")
                             : QString());
        // A fixed seed makes every run produce the same 3000 files, so a failing round can be
        // repeated.
        std::uint32_t state = 20261213;
        // A linear congruential step that drops the low 8 bits, whose short periods would repeat
        // quickly. The result runs from 0 to range - 1, so range must be positive.
        const auto next = [&](std::uint32_t range) {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) % range;
        };
        for (int round = 0; round < 3000; ++round) {
            QList<QByteArray> lines = whole.split('\n');
            for (int change = 0, changes = 1 + next(4); change < changes; ++change) {
                // Index 0 is the [General] line, so damage starts at 1. The empty piece after the
                // last newline can also be chosen.
                const int line = 1 + next(lines.size() - 1);
                QByteArray &text = lines[line];
                switch (next(5)) {
                case 0: // another value
                    // Keeps the key and '=' and appends a listed value. On a line with no '=',
                    // indexOf gives -1, left(0) is empty, and the whole line becomes the value.
                    text = text.left(text.indexOf('=') + 1) + Values[next(std::size(Values))];
                    break;
                case 1: // the line gone
                    text.clear();
                    break;
                case 2: // a byte changed
                    // An empty line is skipped, since next(0) would take a remainder by zero.
                    if (!text.isEmpty())
                        text[next(text.size())] = char(next(256));
                    break;
                case 3: // the line twice
                    lines.insert(line, text);
                    break;
                default: // cut short
                    // The size + 1 range lets the cut keep the whole line as well as none of it.
                    text.truncate(next(text.size() + 1));
                    break;
                }
            }
            const QByteArray text = lines.join('\n');
            // Three files in four are written whole; otherwise the joined text is cut at a random
            // byte.
            config.write(next(4) ? text : text.left(next(text.size()))); // sometimes cut short

            Settings settings;
            settings.load({1280, 1024}, {});
            const SettingsValues &v = settings.values;
            const QRect outer(v.FormLeft, v.FormTop, v.FormWidth, v.FormHeight);
            // The client area is worked out and checked against the screen only for a placement
            // that placementUsable accepts.
            if (jadeleaf::placementUsable(outer, {QRect(0, 0, 1280, 1024)}))
                jadeleaf::insideArea(jadeleaf::clientGeometry(outer, {4, 30, 4, 4}),
                                     QRect(0, 0, 1280, 1024));
            jadeleaf::TableGeometry geometry;
            geometry.update(outer.size(), 19, v.SideWindowWidthSetting, v.SideWindowHeightSetting);
            const QRect side = geometry.sideWindow();
            // Adding the table width to a positive side width must not wrap to a negative sum. A
            // side width of zero or less passes as it is.
            QVERIFY(side.width() + jadeleaf::TableWidth > 0 || side.width() <= 0);
            // Both pauses must stay positive, whatever the sliders hold.
            QVERIFY(settings.TileLoadPause > 0 && settings.AutoPlayPause > 0);
        }
    }
};

// No widgets are needed, so the test runs with a GUI-less application.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
