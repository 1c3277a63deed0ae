// jadeleaf-cli as a player runs it: its outputs, and its answer to bad arguments.

#include "game/game.h"
#include "game/view.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace jadeleaf;

namespace {

struct Run
{
    int status = -1;
    QStringList out;
    QStringList err;
};

Run runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(JADELEAF_CLI_PATH), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    const auto lines = [](const QByteArray &bytes) {
        QStringList list = QString::fromUtf8(bytes).split('\n');
        if (!list.isEmpty() && list.back().isEmpty())
            list.removeLast(); // the final line end
        return list;
    };
    run.out = lines(process.readAllStandardOutput());
    run.err = lines(process.readAllStandardError());
    return run;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void deal()
    {
        const Run run = runCli({"deal", "1"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.size(), 2);
        QCOMPARE(run.out[0], QString("Deck Identifier: 23.07.25.23"));
        const QStringList faces = run.out[1].split(' ');
        QCOMPARE(faces.size(), 144);
        QCOMPARE(faces.mid(0, 12), QString("23 7 25 23 10 10 32 34 11 33 15 6").split(' '));
        QCOMPARE(faces.mid(140), QString("6 23 4 16").split(' '));
        QVERIFY(run.err.isEmpty());
    }

    void autoplay_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QStringList>("firstPairs");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("lines");
        QTest::newRow("seed 1") << "1" << QStringList{"12 132", "91 103", "84 90"}
                                << "pairs removed: 45, tiles left: 54" << 46;
        QTest::newRow("seed 0") << "0" << QStringList{} << "pairs removed: 34, tiles left: 76"
                                << 35;
    }
    void autoplay()
    {
        QFETCH(QStringList, firstPairs);
        QFETCH(QString, seed);
        const Run run = runCli({"autoplay", seed});
        QCOMPARE(run.status, 0);
        QFETCH(int, lines);
        QCOMPARE(run.out.size(), lines);
        QCOMPARE(run.out.mid(0, firstPairs.size()), firstPairs);
        QFETCH(QString, last);
        QCOMPARE(run.out.back(), last);
    }

    void checkupMatchesTheListing()
    {
        SilentView view;
        Game game(view);
        game.Deal(1);
        QStringList expected;
        for (const std::string &line : CheckupLines(game.board))
            expected.append(QString::fromStdString(line));
        const Run run = runCli({"checkup", "1"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, expected);
    }

    void largestSeedIsAccepted() { QCOMPARE(runCli({"deal", "4294967295"}).status, 0); }

    void bench()
    {
        const Run run = runCli({"bench", "25"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.size(), 1);
        static const QRegularExpression line(
            R"(^autoplay: 25 deals in \d+\.\d{3} s \(\d+ deals/s\)$)");
        QVERIFY2(line.match(run.out[0]).hasMatch(), qPrintable(run.out[0]));
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("nothing") << QStringList{} << "no command given";
        QTest::newRow("unknown command") << QStringList{"play", "1"} << "unknown command 'play'";
        QTest::newRow("missing seed") << QStringList{"deal"} << "deal needs a SEED";
        QTest::newRow("negative") << QStringList{"autoplay", "-1"} << "SEED '-1' is negative";
        QTest::newRow("just above the range")
            << QStringList{"deal", "4294967296"} << "SEED '4294967296' is above 4294967295";
        QTest::newRow("far above the range") << QStringList{"deal", "99999999999999999999"}
                                             << "SEED '99999999999999999999' is above 4294967295";
        QTest::newRow("letters") << QStringList{"checkup", "abc"} << "SEED 'abc' is not a number";
        QTest::newRow("trailing letters")
            << QStringList{"deal", "12a"} << "SEED '12a' is not a number";
        QTest::newRow("plus sign") << QStringList{"deal", "+5"} << "SEED '+5' is not a number";
        QTest::newRow("empty") << QStringList{"deal", ""} << "SEED '' is not a number";
        QTest::newRow("lone minus") << QStringList{"deal", "-"} << "SEED '-' is not a number";
        QTest::newRow("extra argument")
            << QStringList{"deal", "1", "2"} << "unexpected extra argument '2'";
        QTest::newRow("zero deals") << QStringList{"bench", "0"} << "DEALS must be at least 1";
        QTest::newRow("bad deals")
            << QStringList{"bench", "many"} << "DEALS 'many' is not a number";
        QTest::newRow("bench extra")
            << QStringList{"bench", "5", "6"} << "unexpected extra argument '6'";
    }
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        const Run run = runCli(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.size(), 2);
        QFETCH(QString, problem);
        QCOMPARE(run.err[0], "jadeleaf-cli: " + problem);
        QVERIFY(run.err[1].startsWith("usage: jadeleaf-cli deal SEED"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
