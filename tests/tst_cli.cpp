// jadeleaf-cli as a player runs it: its outputs, and its answer to bad arguments.

#include "game/game.h"
#include "game/view.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace jadeleaf;

namespace {

// The status stays -1 when the process does not finish normally, so a hang or a crash fails on the
// status comparison.
struct Run
{
    int status = -1;
    QStringList out;
    QStringList err;
};

// The program path comes from JADELEAF_CLI_PATH at build time. Each call waits up to 60 s for the
// process.
Run runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(JADELEAF_CLI_PATH), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    // Output is split on '\n'. The empty item after the final line end is dropped so the counts
    // equal the printed lines. Empty output then gives an empty list, which the badArguments check
    // on stdout relies on.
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

// Each slot starts the program afresh and reads only its exit code and its two output streams.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void deal()
    {
        const Run run = runCli({"deal", "1"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.size(), 2);
        // The four fields of the identifier equal the first four faces on the next line: 23, 7, 25
        // and 23.
        QCOMPARE(run.out[0], QString("Deck Identifier: 23.07.25.23"));
        const QStringList faces = run.out[1].split(' ');
        QCOMPARE(faces.size(), 144);
        QCOMPARE(faces.mid(0, 12), QString("23 7 25 23 10 10 32 34 11 33 15 6").split(' '));
        QCOMPARE(faces.mid(140), QString("6 23 4 16").split(' '));
        QVERIFY(run.err.isEmpty());
    }

    // The output has one line per removed pair plus a closing summary. Seed 1 removes 45 pairs,
    // giving 46 lines and leaving 144 - 90 = 54 tiles. Seed 0 removes 34 pairs, giving 35 lines
    // and leaving 76 tiles.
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

    // The expected lines come from CheckupLines run in this process on the same deal, so the
    // program and the engine must print the same listing.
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

    // 4294967295 is the largest 32-bit unsigned value, the upper bound named in the seed errors.
    void largestSeedIsAccepted() { QCOMPARE(runCli({"deal", "4294967295"}).status, 0); }

    // The single line must carry three decimals of seconds and a whole rate.
    void bench()
    {
        const Run run = runCli({"bench", "25"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.size(), 1);
        static const QRegularExpression line(
            R"(^autoplay: 25 deals in \d+\.\d{3} s \(\d+ deals/s\)$)");
        QVERIFY2(line.match(run.out[0]).hasMatch(), qPrintable(run.out[0]));
    }

    // The winning line replays through the engine; its form is the autoplay command's.
    void solve()
    {
        const Run run = runCli({"solve", "1"});
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        // The 74 lines are the verdict, 72 pairs that together clear all 144 tiles, and the node
        // count.
        QCOMPARE(run.out.size(), 74);
        QCOMPARE(run.out.first(), QString("winnable: yes"));
        static const QRegularExpression nodes(R"(^nodes: \d+$)");
        QVERIFY2(nodes.match(run.out.last()).hasMatch(), qPrintable(run.out.last()));
        SilentView view;
        Game game(view);
        game.Deal(1);
        // Pairs are removed in order, so each pair must be free and matching on the board the
        // earlier pairs left behind.
        for (const QString &line : run.out.mid(1, 72)) {
            const QStringList pair = line.split(' ');
            QCOMPARE(pair.size(), 2);
            const int first = pair[0].toInt();
            const int second = pair[1].toInt();
            QVERIFY2(first < second && game.board.IsFree(first) && game.board.IsFree(second) &&
                         game.board.TilesMatch(first, second),
                     qPrintable(line));
            game.board.RemovePair(first, second);
        }
        QCOMPARE(game.board.TilesPresent, 0);

        // A limit of one node stops the search before any verdict, and the program reports
        // unknown.
        const Run stopped = runCli({"solve", "24", "--nodes", "1"});
        QCOMPARE(stopped.status, 0);
        QCOMPARE(stopped.out, QStringList({"winnable: unknown", "nodes: 1"}));
    }

    // The same answers on one thread as on several, and the deals that are not won listed.
    void survey()
    {
        // The same 50 seeds from 30 are surveyed on one thread and on three, with the same node
        // limit.
        const Run one =
            runCli({"survey", "30", "50", "--threads", "1", "--nodes", "3000", "--list"});
        const Run three =
            runCli({"survey", "30", "50", "--threads", "3", "--nodes", "3000", "--list"});
        QCOMPARE(one.status, 0);
        QCOMPARE(three.status, 0);
        QVERIFY(one.out.size() >= 3);
        static const QRegularExpression counts(
            R"(^deals: 50, winnable: (\d+), not winnable: (\d+), unknown: (\d+)$)");
        const QRegularExpressionMatch match = counts.match(one.out[0]);
        QVERIFY2(match.hasMatch(), qPrintable(one.out[0]));
        static const QRegularExpression speed(
            R"(^\d+ deals per second, \d+ per thread on 1 threads, in \d+\.\d{3} s$)");
        QVERIFY2(speed.match(one.out[1]).hasMatch(), qPrintable(one.out[1]));
        QVERIFY(one.out[2].startsWith("nodes per deal: median "));
        const QStringList listed = one.out.mid(3);
        // One line is listed for each deal that is not winnable or is unknown, so the count is 50
        // minus the winnable count captured from the first line.
        QCOMPARE(listed.size(), 50 - match.captured(1).toInt());
        QVERIFY(listed.contains("not winnable: 35"));
        // Only the speed line may differ between thread counts. The counts, node figures and
        // listed deals must agree.
        QCOMPARE(three.out[0], one.out[0]);
        QCOMPARE(three.out.mid(2), one.out.mid(2));
        QVERIFY(three.out[1].contains(" on 3 threads, "));
        QVERIFY(one.err.isEmpty()); // no progress line off a terminal
    }

    // Every bad call ends with status 2, writes nothing to stdout, and prints two lines on stderr:
    // the problem behind the program name, then the usage. Twenty digits count as above the range,
    // not as a non-number. A plus sign, an empty seed and a lone minus are not numbers. A survey
    // from 4294967295 with a count of 2 would need seed 4294967296.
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
        QTest::newRow("solve extra")
            << QStringList{"solve", "1", "2"} << "unexpected extra argument '2'";
        QTest::newRow("unknown option")
            << QStringList{"solve", "1", "--fast"} << "unknown option '--fast'";
        QTest::newRow("option without number")
            << QStringList{"solve", "1", "--nodes"} << "--nodes needs a number";
        QTest::newRow("zero nodes")
            << QStringList{"solve", "1", "--nodes", "0"} << "nodes must be at least 1";
        // --threads is accepted by survey but reported as unknown on solve.
        QTest::newRow("threads on solve")
            << QStringList{"solve", "1", "--threads", "2"} << "unknown option '--threads'";
        QTest::newRow("survey without count")
            << QStringList{"survey", "1"} << "survey needs FIRST and COUNT";
        QTest::newRow("zero count")
            << QStringList{"survey", "1", "0"} << "COUNT must be at least 1";
        QTest::newRow("past the last seed") << QStringList{"survey", "4294967295", "2"}
                                            << "the last seed would lie above 4294967295";
        QTest::newRow("zero threads")
            << QStringList{"survey", "1", "5", "--threads", "0"} << "threads must be at least 1";
        QTest::newRow("bad seconds")
            << QStringList{"survey", "1", "5", "--seconds", "x"} << "seconds 'x' is not a number";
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
        // The usage line always begins with the deal form.
        QVERIFY(run.err[1].startsWith("usage: jadeleaf-cli deal SEED"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
