// The Help menu's windows: the about box's copy of the address, the quick information's text,
// the calendar, where each opens, and the view after the window closes.

#include "app/taboutbox.h"
#include "app/tcalendarform.h"
#include "app/tinfoform.h"
#include "support/program.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

namespace {

// A Qt Test suite for the Help menu's three dialogs, each test working on a fresh Program that
// init creates and cleanup destroys. The helpers map the names "about", "info" and "calendar",
// used in the data rows, to the dialog and to the menu action that opens it. Tests that open a
// window through its action watch it through program->onDialog, which is handed the dialog and
// records what it saw. The about box tests follow the copy cycle: the clipboard gets the address,
// the line turns to a red confirmation, and a two-second one-shot timer brings back the blue
// underlined address.
const QString Address = QStringLiteral("https://www.example.org/orvanel-studio");
const QString Copied = QStringLiteral("URL copied to Clipboard");
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// The about box memo's expected lines, compared after splitting its plain text on '\n'; the
// trailing blanks in some lines are part of the expected text and must stay.
const QStringList AboutNotes = {
    "This version is meant for use on Windows XP. Some of the",
    "components may change their size when running this game",
    "under a virtual desktop size that is smaller than 1600x1200.",
    "",
    "In case some of the tiles look a bit colorless, as on accurate ",
    "Notebook displays, then an alternate tile set can be selected",
    "under Game | Preferences.",
    "",
    "New in this version: a dialog now tells you when no move is left.",
    "",
    "Jadeleaf is now availble in seven different languages. ",
    "Demos and studies are handled at our Studio extension, while",
    "a Participation Corner is maintained on our Studio main page.",
    "",
    "Contact: orvanel-studio@example.org, www.example.org/orvanel-studio",
};

// The quick information memo's expected blocks, one per line; continuationLinesStartUnderTheText
// addresses sections by block number (0, 6, 10, 17, 23), so adding or removing a line here shifts
// those rows.
const QStringList QuickInformation = {
    " Overview:  MahJong is an ancient Chinese game that is traditionally played by",
    "four players who have to observe hundreds of sophisticated rules.",
    "What we offer here, is the solitaire tile-removal version of MahJong,",
    "which is also played online abroad, for instance at the tables of the",
    "Cloudharbour Tile Club at https://www.example.org/cloudharbour",
    "",
    "The rules:  As you know, spiritual beings prefer to follow the original roar that ",
    "has started this Universe and so, in Jadeleaf, there is only one",
    "rule left - see, if you can win. At least , try to reach a high percentage.",
    "",
    "Actual play: The aim is to remove the tiles from the deck by selecting free pairs",
    "of tiles that either show the same face or belong to the same suit, as",
    "in the case of Seasons and Flowers. In Jadeleaf, you can also",
    "select Automatic Play to see how the tile removal works. Besides of",
    "that, the entire set of tiles is observable by means of an Info button.",
    "In some versions, a Support button has been added for more comfort.",
    "",
    "Free tiles:   A tile is considered to be free when there is no tile on top of it and at",
    "least one of the long sides of the tile is free. That means it can have",
    "neighbors on one side, but not on two, to be selectable. A special rou-",
    "tine always checks the deck for valid moves.  The game ends when ",
    "either the deck has been cleared or all remaining tiles are blocked. ",
    "",
    "Feedback:   Your ideas and studies are welcome in the Participation Corner",
    "on our Studio main page: https://www.example.org/orvanel-studio/corner",
};

// What the about box's address line shows: its text and the look of its first letter.
struct LineLook
{
    QString text;
    // The foreground of the first letter only, not of the whole line.
    QColor colour;
    bool underlined = false;
};

// A cursor at position 0 reports the format of the character before it, which does not exist yet,
// so lookOf steps one character forward first; on an empty line the move fails and the block's
// format is read instead.
LineLook lookOf(const QTextEdit &line)
{
    QTextCursor cursor(line.document());
    cursor.movePosition(QTextCursor::NextCharacter); // the format of the first letter
    const QTextCharFormat format = cursor.charFormat();
    return {line.toPlainText(), format.foreground().color(), format.fontUnderline()};
}

// A QTextDocument always has at least one block, so an empty document yields one empty string
// rather than an empty list.
QStringList blockTexts(const QTextDocument &document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts;
}

// The x at which the memo draws the letter at `position` of the document.
int xAt(const QTextEdit &memo, int position)
{
    // cursorRect gives the cursor's rectangle in viewport coordinates, so the result depends on
    // the memo's current layout and is only meaningful once the memo has been shown.
    QTextCursor cursor(memo.document());
    cursor.setPosition(position);
    return memo.cursorRect(cursor).x();
}

} // namespace

// Each test slot runs between init and cleanup, so no program state, timer or dialog position
// carries over from one test to the next.
class TestHelpWindows : public QObject
{
    Q_OBJECT

private:
    // Owns the application under test; calendarShowsTodayAndTurnsMonths also resets and recreates
    // it inside the test.
    std::unique_ptr<Program> program;

    // These dereference the windows without a check, so Program must have created all three before
    // any test calls them.
    TAboutBox &aboutBox() { return *program->windows->AboutBox; }
    TInfoForm &infoForm() { return *program->windows->InfoForm; }
    TCalendarForm &calendarForm() { return *program->windows->CalendarForm; }

    // Any name other than "about" or "info", a misspelt one included, yields the calendar.
    QDialog &dialog(const QString &name)
    {
        if (name == "about")
            return aboutBox();
        if (name == "info")
            return infoForm();
        return calendarForm();
    }

    // Returns false if the window is not exposed before the wait times out, which is why callers
    // wrap it in QVERIFY.
    bool shown(QWidget &window)
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Follows the same rule as dialog: any other name yields ShowDate1.
    QAction *command(const QString &name)
    {
        const Ui::TForm1 &ui = program->ui();
        return name == "about" ? ui.HelpAbout1 : name == "info" ? ui.QuickInfo1 : ui.ShowDate1;
    }

private slots:
    void init() { program = std::make_unique<Program>(); }
    // The program goes first, then the override cursor stack is emptied one level per restore
    // call, so cursors pushed by afterTheWindowCloses or by the program cannot leak into the next
    // test.
    void cleanup()
    {
        program.reset();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // The captions keep their leading blank, since they are compared as stored.
    void captionsAndSizes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("about box") << "about"
                                   << " About this game... " << QSize(410, 428);
        QTest::newRow("quick information") << "info"
                                           << " Quick Information" << QSize(500, 431);
        QTest::newRow("calendar") << "calendar"
                                  << " A calendar, for your convenience" << QSize(306, 209);
    }
    // A size that is both the minimum and the maximum leaves the dialog unable to be resized.
    void captionsAndSizes()
    {
        QFETCH(QString, window);
        QDialog &box = dialog(window);
        QVERIFY(shown(box));
        QFETCH(QString, caption);
        QCOMPARE(box.windowTitle(), caption);
        QFETCH(QSize, size);
        QCOMPARE(box.size(), size);
        // A fixed dialog: only the close box.
        QCOMPARE(box.minimumSize(), size);
        QCOMPARE(box.maximumSize(), size);
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void aboutBoxTexts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("product") << "ProductName"
                                 << "Jadeleaf - Orvanel Edition";
        QTest::newRow("version") << "Version"
                                 << "Version 3.2 XP,   Release number 1";
        QTest::newRow("created by") << "Label1"
                                    << "Created for enjoyment and study by ";
        QTest::newRow("studio") << "Label2"
                                << "Orvanel Studio";
        QTest::newRow("copy button") << "Button1"
                                     << "Copy URL to Clipboard";
        QTest::newRow("OK") << "BitBtn1"
                            << "OK";
    }
    // The control is looked up by object name and read through its "text" property, so labels and
    // buttons are checked the same way; a control without that property yields an empty string and
    // fails the comparison.
    void aboutBoxTexts()
    {
        QFETCH(QString, control);
        const QObject *widget = aboutBox().findChild<QObject *>(control);
        QVERIFY(widget);
        QFETCH(QString, text);
        QCOMPARE(widget->property("text").toString(), text);
    }

    void aboutBoxNotesAndAddress()
    {
        TAboutBox &box = aboutBox();
        QCOMPARE(box.memo1()->toPlainText().split('\n'), AboutNotes);
        QVERIFY(box.memo1()->isReadOnly());

        // The address line must be blue, underlined and centred before anything is copied.
        const LineLook line = lookOf(*box.richEdit1());
        QCOMPARE(line.text, Address);
        QCOMPARE(line.colour, Blue);
        QVERIFY(line.underlined);
        QCOMPARE(box.richEdit1()->alignment(), Qt::AlignCenter);
    }

    // The where column is used only for the line rows; the button row ignores it.
    void copyShowsTheConfirmationForTwoSeconds_data()
    {
        QTest::addColumn<bool>("onTheButton");
        QTest::addColumn<QPointF>("where"); // on the line, as fractions of its size
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("the button") << true << QPointF() << Qt::LeftButton;
        QTest::newRow("the middle of the line") << false << QPointF(0.5, 0.5) << Qt::LeftButton;
        QTest::newRow("the line's left end, beside the text")
            << false << QPointF(0.01, 0.5) << Qt::LeftButton;
        QTest::newRow("the line's bottom right corner")
            << false << QPointF(0.99, 0.9) << Qt::LeftButton;
        QTest::newRow("the line, right button") << false << QPointF(0.5, 0.5) << Qt::RightButton;
    }
    void copyShowsTheConfirmationForTwoSeconds()
    {
        TAboutBox &box = aboutBox();
        QVERIFY(shown(box));
        // Putting other text on the clipboard first shows that the click itself performed the
        // copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));

        QFETCH(bool, onTheButton);
        QFETCH(QPointF, where);
        QFETCH(Qt::MouseButton, button);
        if (onTheButton) {
            QTest::mouseClick(box.button1(), button);
        } else {
            // Mouse events of a QTextEdit arrive at its viewport, so the clicks go there.
            QWidget *line = box.richEdit1()->viewport();
            // Fractions become pixels by truncation: on a 400 by 30 viewport, (0.5, 0.5) gives
            // (200, 15) and (0.99, 0.9) gives (396, 27).
            const QPoint point(int(where.x() * line->width()), int(where.y() * line->height()));
            QTest::mousePress(line, button, {}, point);
            QTest::mouseRelease(line, button, {}, point);
        }

        QCOMPARE(QGuiApplication::clipboard()->text(), Address);
        const LineLook confirmation = lookOf(*box.richEdit1());
        QCOMPARE(confirmation.text, Copied);
        QCOMPARE(confirmation.colour, Red);
        QVERIFY(!confirmation.underlined);
        QVERIFY(box.confirmationShown());
        // Two seconds on a one-shot timer, then the address comes back.
        QTimer *timer = box.timer1();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        QVERIFY(timer->isSingleShot());
        // The timeout signal is emitted at once instead of waiting two seconds; emitting it does
        // not stop a running timer, so the next check shows that the box's own handler stops it.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QVERIFY(!timer->isActive());

        const LineLook back = lookOf(*box.richEdit1());
        QCOMPARE(back.text, Address);
        QCOMPARE(back.colour, Blue);
        QVERIFY(back.underlined);
        QCOMPARE(box.richEdit1()->alignment(), Qt::AlignCenter);
        QVERIFY(!box.confirmationShown());
        // Putting the address back on the line leaves the clipboard untouched.
        QCOMPARE(QGuiApplication::clipboard()->text(), Address);
    }

    void aSecondCopyStartsTheTwoSecondsAgain()
    {
        TAboutBox &box = aboutBox();
        QVERIFY(shown(box));
        QTest::mouseClick(box.button1(), Qt::LeftButton);
        // After 300 ms about 1700 ms remain; the second click must restart the timer to about 2000
        // ms, hence the greater-than comparison.
        QTest::qWait(300);
        const int before = box.timer1()->remainingTime();

        QGuiApplication::clipboard()->setText(QStringLiteral("pasted over"));
        QTest::mouseClick(box.button1(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), Address);
        QCOMPARE(box.richEdit1()->toPlainText(), Copied);
        QVERIFY(box.timer1()->remainingTime() > before); // the two seconds start again
        QVERIFY(QMetaObject::invokeMethod(box.timer1(), "timeout"));
        QCOMPARE(box.richEdit1()->toPlainText(), Address);
    }

    // OK hides the box while the timer still runs; the late timeout must still restore the
    // address, so the box does not reopen showing the confirmation.
    void closingTheBoxWithinTheTwoSecondsStillRestoresTheAddress()
    {
        TAboutBox &box = aboutBox();
        QVERIFY(shown(box));
        QTest::mouseClick(box.button1(), Qt::LeftButton);
        QTest::mouseClick(box.bitBtn1(), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.richEdit1()->toPlainText(), Copied);
        QVERIFY(box.timer1()->isActive());

        QVERIFY(QMetaObject::invokeMethod(box.timer1(), "timeout"));
        QCOMPARE(box.richEdit1()->toPlainText(), Address);
        QCOMPARE(lookOf(*box.richEdit1()).colour, Blue);
        QVERIFY(!box.confirmationShown());
    }

    // Offsets are taken from the main window's client origin. On the large screen the quick
    // information's place depends on the main window's outer height: 614 gives y 8 and 615 gives y
    // 27. On the small screen it stays at y 8.
    void windowsOpenAtTheirPlaces_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("mainWindowHeight");
        QTest::addColumn<QPoint>("offset"); // from the client origin
        QTest::newRow("about, small screen") << 800 << "about" << 560 << QPoint(30, 29);
        QTest::newRow("about, large screen") << 1280 << "about" << 900 << QPoint(30, 29);
        QTest::newRow("calendar, small screen") << 800 << "calendar" << 560 << QPoint(30, 29);
        QTest::newRow("calendar, large screen") << 1280 << "calendar" << 900 << QPoint(30, 29);
        QTest::newRow("quick information, small screen, high window")
            << 800 << "info" << 700 << QPoint(36, 8);
        QTest::newRow("quick information, large screen, 614 high")
            << 1280 << "info" << 614 << QPoint(36, 8);
        QTest::newRow("quick information, large screen, 615 high")
            << 1280 << "info" << 615 << QPoint(36, 27);
        QTest::newRow("quick information, large screen, 900 high")
            << 1280 << "info" << 900 << QPoint(36, 27);
    }
    void windowsOpenAtTheirPlaces()
    {
        QFETCH(int, screenWidth);
        // Each row applies to one primary screen width, so on any machine only the 800 or the 1280
        // rows run.
        if (QGuiApplication::primaryScreen()->geometry().width() != screenWidth)
            QSKIP("A case for another screen.");
        QVERIFY(program->readyToPlay());
        TForm1 &form = program->form();
        // A known starting place, so that the measured offsets do not depend on where the window
        // happened to open.
        form.move(40, 30);
        // The window's height is its outer height, frame included, as its placement is.
        QFETCH(int, mainWindowHeight);
        // The frame is the outer height minus the client height; with a 30-pixel frame, a target
        // of 560 means resizing the client to 530.
        const int frame = form.frameGeometry().height() - form.height();
        form.resize(760, mainWindowHeight - frame);
        // The window system applies the resize later, so the comparison is retried until it holds
        // or times out.
        QTRY_COMPARE(form.frameGeometry().height(), mainWindowHeight);

        QStringList opened;
        QPoint place;
        // The hook records the class name and the offset of every dialog it receives; comparing
        // with a one-element list then proves exactly one dialog opened.
        program->onDialog = [&](QDialog &dialog) {
            opened.append(dialog.metaObject()->className());
            place = dialog.pos() - form.clientOrigin();
        };
        QFETCH(QString, window);
        command(window)->trigger();

        const QString expected = window == "about"  ? "TAboutBox"
                                 : window == "info" ? "TInfoForm"
                                                    : "TCalendarForm";
        QCOMPARE(opened, QStringList{expected});
        QFETCH(QPoint, offset);
        QCOMPARE(place, offset);
    }

    // The box must open at (32, 29) from the client origin and, after being dragged away and the
    // main window moved, come back to that same offset when activated again, with OK holding the
    // focus.
    void aboutBoxReturnsToItsPlaceWhenActivated()
    {
        QVERIFY(program->readyToPlay());
        TForm1 &form = program->form();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        TAboutBox &box = aboutBox();

        QList<QPoint> places; // from the client origin of the moment
        bool focusOnOk = false;
        // Any early return leaves places short of two entries, so a failed wait shows up in the
        // final comparison rather than here.
        program->onDialog = [&](QDialog &) {
            box.show();
            if (!QTest::qWaitForWindowActive(&box))
                return;
            // The window system tells the moves a little later: the place once it is the
            // expected one, or wherever the box stands after waiting for it.
            const auto place = [&] {
                // The result of the wait is ignored on purpose; if the expected place never comes,
                // the actual position is still returned so the comparison reports where the box
                // stood.
                static_cast<void>(QTest::qWaitFor(
                    [&] { return box.pos() - form.clientOrigin() == QPoint(32, 29); }));
                return box.pos() - form.clientOrigin();
            };
            places.append(place());
            focusOnOk = box.bitBtn1()->hasFocus();

            // Dragged elsewhere, the main window moved meanwhile, then back to the box.
            box.move(form.clientOrigin() + QPoint(300, 200));
            form.activateWindow();
            if (!QTest::qWaitForWindowActive(&form))
                return;
            // Moving the main window changes its client origin, which the second measurement uses.
            const QPoint moved = form.pos() + QPoint(25, 15);
            form.move(moved);
            if (!QTest::qWaitFor([&] { return form.pos() == moved; }))
                return;
            box.activateWindow();
            if (!QTest::qWaitForWindowActive(&box))
                return;
            places.append(place());
            box.hide();
        };
        program->ui().HelpAbout1->trigger();

        QCOMPARE(places, (QList<QPoint>{{32, 29}, {32, 29}}));
        QVERIFY(focusOnOk);
    }

    // Without wrapping, each block is exactly one visual line, which the continuation test relies
    // on.
    void quickInformationKeepsEveryLineExact()
    {
        const QTextEdit &memo = *infoForm().memo1();
        QCOMPARE(blockTexts(*memo.document()), QuickInformation);
        QVERIFY(memo.isReadOnly());
        QCOMPARE(memo.lineWrapMode(), QTextEdit::NoWrap);
    }

    // Each row names a section's first block in QuickInformation, its heading with the blanks that
    // follow it, and how many lines continue it; for Overview, block 0 is followed by four
    // continuation lines and block 5 is blank.
    void continuationLinesStartUnderTheText_data()
    {
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<QString>("heading"); // with the blanks before the text
        QTest::addColumn<int>("continuationLines");
        QTest::newRow("Overview") << 0 << " Overview:  " << 4;
        QTest::newRow("The rules") << 6 << "The rules:  " << 2;
        QTest::newRow("Actual play") << 10 << "Actual play: " << 5;
        QTest::newRow("Free tiles") << 17 << "Free tiles:   " << 4;
        QTest::newRow("Feedback") << 23 << "Feedback:   " << 1;
    }
    void continuationLinesStartUnderTheText()
    {
        TInfoForm &info = infoForm();
        QVERIFY(shown(info));
        const QTextEdit &memo = *info.memo1();
        const QTextDocument &document = *memo.document();
        QFETCH(int, firstLine);
        QFETCH(QString, heading);
        const QTextBlock first = document.findBlockByNumber(firstLine);
        QVERIFY(first.text().startsWith(heading));

        // The x of the first letter after the heading; every continuation line must start at
        // exactly this pixel.
        const int textX = xAt(memo, first.position() + int(heading.size()));
        QVERIFY(textX > xAt(memo, first.position())); // the heading stands before the text
        QFETCH(int, continuationLines);
        QTextBlock line = first.next();
        for (int i = 0; i < continuationLines; ++i, line = line.next()) {
            QVERIFY(!line.text().isEmpty());
            QVERIFY(!line.text().startsWith(' '));
            QCOMPARE(xAt(memo, line.position()), textX);
        }
        // After the loop, line is the block after the last continuation line: a blank separator,
        // or past the end for Feedback, whose one continuation line is the last block.
        QVERIFY(line.text().isEmpty() || !line.isValid()); // the section ends here
    }

    void textsFitWithoutScrolling_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("about box notes") << "about";
        QTest::newRow("quick information") << "info";
    }
    void textsFitWithoutScrolling()
    {
        QFETCH(QString, window);
        QVERIFY(shown(dialog(window)));
        // The conditional needs one common type for both branches, hence the cast to
        // QAbstractScrollArea.
        QAbstractScrollArea *text = window == "about"
                                        ? static_cast<QAbstractScrollArea *>(aboutBox().memo1())
                                        : infoForm().memo1();
        // A scroll bar maximum of 0 means the content fits in that direction.
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(text->verticalScrollBar()->maximum(), 0);
    }

    void calendarShowsTodayAndTurnsMonths()
    {
        // The program is rebuilt between two readings of the date, so a run that crosses midnight
        // still passes: the selected date must equal one of the two.
        const QDate before = QDate::currentDate();
        program.reset();
        program = std::make_unique<Program>();
        const QDate after = QDate::currentDate();
        TCalendarForm &calendar = calendarForm();
        QVERIFY(shown(calendar));
        QCalendarWidget &month = *calendar.monthCalendar1();
        const QDate selected = month.selectedDate();
        QVERIFY(selected == before || selected == after);
        QCOMPARE(QDate(month.yearShown(), month.monthShown(), 1),
                 QDate(selected.year(), selected.month(), 1));

        // These object names belong to QCalendarWidget's internal navigation widgets.
        auto *next = month.findChild<QToolButton *>("qt_calendar_nextmonth");
        auto *previous = month.findChild<QToolButton *>("qt_calendar_prevmonth");
        QVERIFY(next && previous);
        QVERIFY(!next->icon().isNull() && !previous->icon().isNull());
        // Next, then previous twice, gives a net change of one month back: March goes to April,
        // back to March, then to February; the selected date stays as it was.
        const QDate first(month.yearShown(), month.monthShown(), 1);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(QDate(month.yearShown(), month.monthShown(), 1), first.addMonths(1));
        QTest::mouseClick(previous, Qt::LeftButton);
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(QDate(month.yearShown(), month.monthShown(), 1), first.addMonths(-1));
        QCOMPARE(month.selectedDate(), selected);
    }

    void calendarTitleIsNavy()
    {
        TCalendarForm &calendar = calendarForm();
        QVERIFY(shown(calendar));
        auto *bar = calendar.monthCalendar1()->findChild<QWidget *>("qt_calendar_navigationbar");
        QVERIFY(bar);
        // The three sampled pixels are the top-left corner, the top middle and the bottom-right
        // corner inset by two, points that lie outside the arrows and the month and year.
        const QImage title = bar->grab().toImage();
        // Beside the arrows and the month and year, which stand on the bar's own colour.
        for (const QPoint point : {QPoint(1, 1), QPoint(title.width() / 2, 1),
                                   QPoint(title.width() - 2, title.height() - 2)})
            QCOMPARE(title.pixelColor(point), QColor(0, 0, 128));
        auto *monthButton = bar->findChild<QToolButton *>("qt_calendar_monthbutton");
        QVERIFY(monthButton);
        QCOMPARE(monthButton->text(), monthButton->locale().standaloneMonthName(
                                          calendar.monthCalendar1()->monthShown()));
        auto *year = bar->findChild<QSpinBox *>("qt_calendar_yearedit");
        QVERIFY(year);
        // The year is shown without spin buttons.
        QCOMPARE(year->buttonSymbols(), QAbstractSpinBox::NoButtons);
    }

    // sideTextHidden and arrowCursor give, for each window and game phase, whether the side text
    // ends up hidden and whether the wait cursor has been removed after the window closes.
    void afterTheWindowCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<bool>("sideTextHidden");
        QTest::addColumn<bool>("arrowCursor");
        QTest::newRow("about box, no game") << "about"
                                            << "no game" << false << false;
        QTest::newRow("quick information, no game") << "info"
                                                    << "no game" << true << true;
        QTest::newRow("calendar, no game") << "calendar"
                                           << "no game" << true << true;
        QTest::newRow("quick information, start-up") << "info"
                                                     << "start-up" << false << true;
        QTest::newRow("calendar, start-up") << "calendar"
                                            << "start-up" << false << true;
        QTest::newRow("quick information, game") << "info"
                                                 << "game" << false << true;
        QTest::newRow("calendar, game") << "calendar"
                                        << "game" << false << true;
    }
    void afterTheWindowCloses()
    {
        QVERIFY(program->readyToPlay());
        QFETCH(QString, phase);
        // Start-up is simulated by setting the flag directly; the game phase starts a new game and
        // waits until it runs.
        if (phase == "start-up")
            program->session().flags.StartupPending = true;
        if (phase == "game") {
            program->ui().NewGame1->trigger();
            QVERIFY(runEventLoopUntil([this] { return program->running(); }));
        }
        // The side text is shown and a wait cursor is pushed before the window opens, so the
        // checks show what closing the window changed.
        QPlainTextEdit *sideText = program->ui().Memo2;
        sideText->show();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);

        QFETCH(QString, window);
        command(window)->trigger();

        QFETCH(bool, sideTextHidden);
        QCOMPARE(sideText->isHidden(), sideTextHidden);
        QFETCH(bool, arrowCursor);
        // No override cursor means the wait cursor pushed above has been removed; the about box
        // rows expect it to remain.
        QCOMPARE(QGuiApplication::overrideCursor() == nullptr, arrowCursor);
    }
};

// QTEST_MAIN creates the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
