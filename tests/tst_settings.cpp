// The per-user settings: first start, stored values, bad values and a store that cannot be written.

#include "app/settings.h"
#include "game/deal.h"
#include "support/config_dir.h"

#include <QSettings>
#include <QTest>

namespace {

struct Reported
{
    QStringList messages;
    Settings::FailureReport report()
    {
        return [this](const QString &title, const QString &text) {
            messages.append(title + '|' + text);
        };
    }
};

QSettings stored()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Projects", "Jadeleaf_3.2_en");
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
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
    void firstStartWritesEveryDefault()
    {
        QFETCH(QSize, screen);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, screenClass);
        ConfigDir config;
        Reported reported;
        Settings settings;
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
        QCOMPARE(file.allKeys().size(), 17);
        for (const auto &[name, value] : expected) {
            QVERIFY2(file.contains(name), qPrintable(name));
            QCOMPARE(file.value(name).toString(), value.toString());
        }
        QCOMPARE(settings.values.FormWidth, width);
        QCOMPARE(settings.StartDirectory, QString("/games"));
    }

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
        ConfigDir config;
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

    void garbageStartsWithDefaults()
    {
        ConfigDir config;
        static const char garbage[] = "\x00\x01\xff[[[=\n\x89PNG\r\n\x1a\n====\n[General\nForm Top";
        config.write(QByteArray(garbage, sizeof garbage - 1));
        Reported reported;
        Settings settings;
        settings.setFailureReport(reported.report());
        settings.load({1024, 768}, {});
        QCOMPARE(settings.values.FormTop, 1);
        QCOMPARE(settings.values.FormWidth, 1023);
        QCOMPARE(settings.values.GameNumber, 1);
        jadeleaf::AdvanceGameNumber(settings.values.GameNumber, settings);
        QCOMPARE(stored().value("Game Number").toInt(), 2);
        QVERIFY(reported.messages.isEmpty());
    }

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
        if (obstacle == "folder") {
            QDir(config.dir.path()).mkpath("Projects/Jadeleaf_3.2_en.conf");
        } else {
            config.write(before);
            if (!config.makeReadOnly())
                QSKIP("this file system cannot make a file read-only for root");
        }

        Reported reported;
        Settings settings;
        settings.setFailureReport(reported.report());
        settings.load({1280, 1024}, {});
        jadeleaf::AdvanceGameNumber(settings.values.GameNumber, settings);
        settings.writeWindowPlacement();
        settings.writeShowMessages();

        QCOMPARE(reported.messages.size(), 1);
        QVERIFY2(reported.messages[0].contains(QDir::toNativeSeparators(config.file())),
                 qPrintable(reported.messages[0]));
        QFETCH(QString, reason);
        QVERIFY2(reported.messages[0].contains(reason), qPrintable(reported.messages[0]));
        if (obstacle == "read-only") {
            QCOMPARE(settings.values.GameNumber, 5);
            QCOMPARE(config.contents(), before);
        }
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
