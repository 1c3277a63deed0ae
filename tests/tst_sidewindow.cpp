// The side window and the two information pages: what the pages show, the picture beside the
// table, the listing window, and the view put back when the window is activated.

#include "display/look.h"
#include "display/pages.h"
#include "support/program.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPlainTextEdit>
#include <QTest>
#include <sys/stat.h>

using namespace jadeleaf;

namespace {

// Where page 1 shows the image of `face`, from its group's label and the face's place in it.
QPoint tileSpot(int face)
{
    // One group of faces on page 1: the first face number in it and where its label is drawn.
    struct Group
    {
        int first;
        QPoint label;
    };
    // Ordered by descending first face, so the loop stops at the group holding face. Face 6 falls
    // to the group from 1 and sits at (24, 72) + (5 * 60, 22) = (324, 94). Face 1 gives (24, 94),
    // where setOfTilesCounts expects the first tile image.
    static const Group groups[] = {{39, {324, 400}}, {35, {24, 400}}, {32, {324, 318}},
                                   {28, {24, 318}},  {19, {24, 236}}, {10, {24, 154}},
                                   {1, {24, 72}}};
    for (const Group &group : groups)
        if (face >= group.first)
            return group.label + QPoint((face - group.first) * 60, 22);
    // Faces below 1 get a null point, which no count text is drawn at.
    return {};
}

// The two numbers beside a face: the active count in white and the visible one in green.
QPair<QString, QString> countsOf(const Page &page, int face)
{
    // The white count is drawn 41 right and 31 down from the tile image, and the green one 41
    // right and 1 down. Matching the colour as well as the place keeps other texts at those points
    // out. If a match repeats, the last one wins.
    const QPoint at = tileSpot(face);
    QPair<QString, QString> counts;
    for (const PageText &text : page.texts) {
        if (text.at == at + QPoint(41, 31) && text.colour == Qt::white)
            counts.first = text.text;
        if (text.at == at + QPoint(41, 1) && text.colour == PageGreen)
            counts.second = text.text;
    }
    return counts;
}

// Returns the first text at exactly this point, and an empty string when none is there.
QString textAt(const Page &page, QPoint at)
{
    for (const PageText &text : page.texts)
        if (text.at == at)
            return text.text;
    return {};
}

// A picture file of one colour.
void writePicture(const QString &path, QColor colour, QSize size, const char *format = "PNG")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // QVERIFY in a helper returns only from the helper; the failure is still recorded against the
    // running test.
    QVERIFY(image.save(path, format));
}

// A bitmap header that claims 60000 x 60000 pixels and holds none of them.
QByteArray hugeBitmap()
{
    QByteArray bytes(54, '\0');
    // Writes value little-endian into size bytes from offset at; for example, 60000 (0xEA60)
    // becomes the bytes 60 EA 00 00.
    const auto put = [&](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xff);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, 54, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 60000, 4);
    put(22, 60000, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return bytes;
}

} // namespace

class TestSideWindow : public QObject
{
    Q_OBJECT

private slots:
    void setOfTilesCounts_data()
    {
        QTest::addColumn<bool>("game");
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("visible");
        // Without a board every face shows its full set, four of a suit and one of a season or
        // flower, and 0 visible.
        QTest::newRow("no game, a suit") << false << 6 << "4"
                                         << "0";
        QTest::newRow("no game, a season") << false << 36 << "1"
                                           << "0";
        QTest::newRow("no game, a flower") << false << 42 << "1"
                                           << "0";
        // Seed 1: circle 6 on tiles 12, 132 and 141 free, the fourth hidden; two removed.
        QTest::newRow("two circle 6 removed") << true << 6 << "2"
                                              << "1";
        QTest::newRow("an untouched face") << true << 9 << "4"
                                           << "4";
    }
    // Seed 1 is dealt and the pair removed in every row, but the board reaches the page only in
    // the game rows.
    void setOfTilesCounts()
    {
        QFETCH(bool, game);
        QFETCH(int, face);
        SilentView view;
        Game played(view);
        played.Deal(1);
        played.board.RemovePair(12, 132);
        // The page origin 24, 16 is the same point where pagesInTheWindow looks for the green
        // title.
        const Page page = SetOfTilesPage(24, 16, game ? &played.board : nullptr);
        QFETCH(QString, active);
        QFETCH(QString, visible);
        QCOMPARE(countsOf(page, face), qMakePair(active, visible));
        QCOMPARE(int(page.tiles.size()), FaceCount);
        QCOMPARE(page.tiles[0].at, QPoint(24, 94));
        QCOMPARE(textAt(page, {24, 42}), "Shows the various MahJong suits in detail.");
        QCOMPARE(textAt(page, {324, 400}), "Flowers");
        QCOMPARE(textAt(page, {24, 482}),
                 "Green numbers show visible tiles, white numbers show active tiles.");
    }

    void dimensions_data()
    {
        QTest::addColumn<int>("screenClass");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("sideWidth");
        QTest::addColumn<QString>("screenLine");
        QTest::addColumn<bool>("frame");
        QTest::newRow("800 screen")
            << 1 << QSize(799, 560) << 220 << "Entire Screen:   800 x 600" << true;
        QTest::newRow("just the table and the gap")
            << 2 << QSize(579, 600) << 0 << "Entire Screen:  1280 x 1024" << false;
    }
    // Fills Dimensions by hand: the table height is the client height less 19, and the side
    // window's height is 25 less again. For the 800 row, client height 560 gives a 541 table and a
    // 516 side window, framed at (575, 21, 220, 516).
    void dimensions()
    {
        QFETCH(int, screenClass);
        QFETCH(QSize, client);
        QFETCH(int, sideWidth);
        Dimensions d;
        d.screenClass = screenClass;
        d.screen = screenClass == 1 ? QSize(800, 600) : QSize(1280, 1024);
        d.client = client;
        d.tableHeight = client.height() - 19;
        d.sideWindowMaxWidth = sideWidth;
        d.sideWindowMaxHeight = d.tableHeight - 25;
        d.sideWindowWidth = sideWidth;
        d.sideWindowHeight = d.sideWindowMaxHeight;
        d.windowStatus = "normal";
        const Page page = DimensionsPage(24, 16, d);
        QFETCH(QString, screenLine);
        QCOMPARE(textAt(page, {24, 125}), screenLine);
        QCOMPARE(
            textAt(page, {24, 164}),
            QStringLiteral("Client Window:   %1 x %2").arg(client.width()).arg(client.height()));
        // The table width stays 575 whatever the client width; the 799 and 579 rows both show it.
        QCOMPARE(textAt(page, {24, 203}),
                 QStringLiteral("MahJong Table:   575 x %1").arg(d.tableHeight));
        QCOMPARE(textAt(page, {24, 229}), "MahJong Deck:    531 x 380");
        QCOMPARE(textAt(page, {24, 333}), "MahJong Tile:     37 x  47");
        QCOMPARE(textAt(page, {24, 416}), "normal");
        QCOMPARE(textAt(page, {72, 473}), "remembered when closing the Jadeleaf application.");
        QFETCH(bool, frame);
        // The row with no side width expects no frame at all.
        QCOMPARE(page.frame.has_value(), frame);
        if (frame)
            QCOMPARE(*page.frame, QRect(575, 21, sideWidth, d.sideWindowHeight));
    }

    // The pages in the window: page 1 follows the game on every repaint, page 2 outlines the
    // side window and empties two status panels.
    void pagesInTheWindow()
    {
        // Runs a whole Program, starts a game and opens page 1, then reads the table's canvas
        // directly.
        Program program;
        QVERIFY(program.readyToPlay());
        TForm1 &form = program.form();
        const QImage &canvas = program.ui().Table->canvas();
        program.session().NewGame1Click();
        QVERIFY(runEventLoopUntil([&] { return program.running(); }));
        form.TileModeClick();
        // The title in its green, the table colour around it.
        const QRect title(24, 16, 260, 14);
        // Any PageGreen pixel inside the title box is enough; both loops stop at the first one.
        bool green = false;
        for (int x = title.left(); x < title.right() && !green; ++x)
            for (int y = title.top(); y < title.bottom() && !green; ++y)
                green = canvas.pixelColor(x, y) == PageGreen;
        QVERIFY(green);
        QVERIFY(program.ui().Panel1->isHidden());
        QVERIFY(program.ui().ViewBtn2->isHidden());

        // Circle 6's numbers change with a removal; circle 7's do not.
        const auto numbers = [&](int face) {
            return canvas.copy(QRect(tileSpot(face) + QPoint(41, 0), QSize(16, 48)));
        };
        const QImage six = numbers(6), seven = numbers(7);
        // Removing the circle 6 pair changes that face's counts only; FormPaint redraws page 1
        // from the board as it now stands.
        program.game().board.RemovePair(12, 132);
        form.FormPaint();
        QVERIFY(numbers(6) != six);
        QCOMPARE(numbers(7), seven);

        // The click at x 5 must leave the page for the table view without starting a selection.
        program.click(QPoint(5, 300)); // back to the table, selecting nothing
        QCOMPARE(program.session().flags.ViewMode, int(TableView));
        QVERIFY(!program.game().FirstSelection.made);
        program.ui().FinishGame1->trigger();
        QVERIFY(program.untilOver());

        // After the game is over, the dimensions page draws the frame corner at (575, 21), the
        // same corner the dimensions test expects, with table colour just inside it.
        form.DimensionModeClick();
        QCOMPARE(canvas.pixelColor(575, 21), FrameColour);
        QCOMPARE(canvas.pixelColor(576, 22), TableColour);
        QVERIFY(form.statusPanel(1)->text().isEmpty());
        QVERIFY(form.statusPanel(2)->text().isEmpty());
    }

    // The picture shows 300 ms after a refresh, is decoded once per version of its file, and a
    // file that cannot be shown is told once and switches the picture off.
    void picture()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("side.png");
        writePicture(path, Qt::red, {40, 30});
        // The store handed to Program turns the picture on and points it at the red file.
        Program program(1, "ShowPicture=1\nSWBmpPath=" + path.toUtf8() + "\n");
        QVERIFY(program.readyToPlay());
        TForm1 &form = program.form();
        form.PictureFileOk = true;
        form.settings.values.ShowPicture = true;
        const QImage &canvas = program.ui().Table->canvas();
        const QPoint middle = form.geometry.sideWindow().center();

        // A refresh only arms Timer3 for 300 ms; until it fires, the side window keeps the table
        // colour.
        form.RefreshSidePicture();
        QVERIFY(form.PictureTimerPending && form.Timer3.isActive());
        QCOMPARE(form.Timer3.interval(), 300);
        QCOMPARE(canvas.pixelColor(middle), TableColour);
        // The timer handler is called directly instead of waiting for the timer.
        form.Timer3Timer();
        QCOMPARE(canvas.pixelColor(middle), QColor(Qt::red));
        QCOMPARE(form.PictureBitmap.decodes(), 1);

        // After a system repaint and another refresh, the picture is still red and the decode
        // count stays at 1.
        program.ui().Table->repaint(); // a system repaint draws the canvas, not the file
        form.RefreshSidePicture();     // an unchanged file is not decoded again
        form.Timer3Timer();
        QCOMPARE(canvas.pixelColor(middle), QColor(Qt::red));
        QCOMPARE(form.PictureBitmap.decodes(), 1);

        // A blue 50 x 30 file replaces the red one, and the next refresh decodes it, for two
        // decodes in all.
        writePicture(path, Qt::blue, {50, 30}); // another picture: shown at the next refresh
        form.RefreshSidePicture();
        form.Timer3Timer();
        QCOMPARE(canvas.pixelColor(middle), QColor(Qt::blue));
        QCOMPARE(form.PictureBitmap.decodes(), 2);

        // Overwriting the file with text makes the very next refresh fail. It raises one message,
        // switches the picture off and puts the table colour back, without waiting for the timer.
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("This is no picture at all.\n");
        broken.close();
        form.RefreshSidePicture();
        QCOMPARE(program.messages.size(), 1);
        QVERIFY2(program.messages[0].startsWith(" Load Error|Unable to load side window Bitmap."),
                 qPrintable(program.messages[0]));
        QVERIFY(!form.settings.values.ShowPicture);
        QCOMPARE(canvas.pixelColor(middle), TableColour);
        // Activating the window after the message box must not raise the message again.
        form.FormActivate(); // the box closed and the window was activated again
        QCOMPARE(program.messages.size(), 1);
    }

    void pictureFilesThatCannotBeShown_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "the file does not exist";
        QTest::newRow("a folder") << "folder"
                                  << "it is not a regular file";
        QTest::newRow("a pipe") << "pipe"
                                << "it is not a regular file";
        QTest::newRow("a huge bitmap") << "huge"
                                       << "";
    }
    // Each kind leaves path in a state SidePicture cannot show. A non-empty problem means failure,
    // and its wording is checked only where the row gives one.
    void pictureFilesThatCannotBeShown()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath("side.bmp");
        if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "huge") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(hugeBitmap());
        }
        // In the missing row nothing is created at path.
        SidePicture picture;
        const QString problem = picture.load(path);
        QVERIFY(!problem.isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(problem, reason);
        // After a failed load no image is kept.
        QVERIFY(picture.image().isNull());
    }

    void supportButton_data()
    {
        QTest::addColumn<int>("screenClass");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1280 wide: the listing beside the table") << 2 << true;
        QTest::newRow("800 wide: no room") << 1 << false;
    }
    void supportButton()
    {
        QFETCH(int, screenClass);
        QFETCH(bool, shown);
        Program program;
        QVERIFY(program.readyToPlay());
        // ScreenClass is changed after the program is ready, and decides whether the listing fits
        // beside the table.
        program.form().settings.ScreenClass = screenClass;
        program.session().NewGame1Click();
        QVERIFY(runEventLoopUntil([&] { return program.running(); }));
        const QPlainTextEdit *memo = program.ui().Memo2;
        // ViewBtn2Click toggles the listing; in the class 2 row a second click hides it again.
        program.form().ViewBtn2Click();
        QCOMPARE(memo->isVisible(), shown);
        if (shown) {
            QVERIFY(memo->toPlainText().contains("Deck Identifier: 23.07.25.23"));
            program.form().ViewBtn2Click();
            QVERIFY(memo->isHidden());
        } else {
            // On class 1 the click shows no listing and raises exactly one message, with its title
            // and text joined by '|'.
            QCOMPARE(program.messages,
                     QStringList{" Jadeleaf Runtime Support |Not enough room in side window for "
                                 "string display."});
        }
    }

    // Activation puts the view back: the memo hidden, and the panels as the game needs them.
    void restoreOnActivation_data()
    {
        QTest::addColumn<bool>("game");
        QTest::newRow("a game on the table") << true;
        QTest::newRow("no game") << false;
    }
    void restoreOnActivation()
    {
        QFETCH(bool, game);
        Program program;
        QVERIFY(program.readyToPlay());
        if (game) {
            program.session().NewGame1Click();
            QVERIFY(runEventLoopUntil([&] { return program.running(); }));
        }
        // Shows the listing and sets Panel1 to the opposite of what is expected, so the checks
        // prove that activation itself restores them.
        program.form().ViewBtn2Click();
        program.ui().Panel1->setVisible(!game);
        program.form().FormActivate();
        QVERIFY(program.ui().Memo2->isHidden());
        QCOMPARE(program.ui().Panel1->isVisible(), game);
        QCOMPARE(program.ui().Panel2->isVisible(), game);
        QCOMPARE(program.ui().ViewBtn2->isVisible(), game);
    }
};

// QTEST_MAIN builds a full QApplication, which the form and its widgets need.
QTEST_MAIN(TestSideWindow)
#include "tst_sidewindow.moc"
