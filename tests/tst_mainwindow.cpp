// The main window without a game: geometry, placement, hints, closing, and errors in handlers.

#include "app/application.h"
#include "app/messagebox.h"
#include "app/placement.h"
#include "app/tform1.h"
#include "support/config_dir.h"
#include "ui_tform1.h"

#include <QLabel>
#include <QStatusTipEvent>
#include <QTest>
#include <memory>
#include <stdexcept>

using namespace jadeleaf;

namespace {

// Opens the same settings the program reads and writes, so a test can read back what the window
// saved.
QSettings stored()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Projects", "Jadeleaf_3.2_en");
}

// Sizes the window so that its client area (table and status bar) has the given size.
void setClientSize(TForm1 &form, QSize client)
{
    // The window grows by the difference between the wanted and the current client size. For
    // example, a 600 x 500 window with a 580 x 480 client, asked for 800 x 600, is resized to 820
    // x 620. QTRY waits because the resize may take effect later.
    form.resize(form.size() + client - form.clientSize());
    QTRY_COMPARE(form.clientSize(), client);
}

// Throws from its handler on a User event, so a test can see what the application does with an
// exception raised while an event is handled.
class Thrower : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("The tile fell off the table.");
        // Every other event goes to QObject's own handler.
        return QObject::event(event);
    }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Recreated in init, so each test starts with fresh settings.
    std::unique_ptr<ConfigDir> config;
    // Every message request the window made, in order; the handler records it instead of showing a
    // box.
    QList<MessageRequest> messages;
    // The reply returned for every request; init resets it to Ok.
    QMessageBox::StandardButton answer = QMessageBox::Ok;

    // Returns null when the window is not exposed in time; callers check with QVERIFY.
    std::unique_ptr<TForm1> shownWindow()
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            return nullptr;
        return form;
    }

private slots:
    void initTestCase()
    {
        // Installed once for all tests; the lambda reads answer at call time, so a test may set
        // the reply just before it acts.
        setMessageHandler([this](const MessageRequest &request) {
            messages.append(request);
            return answer;
        });
    }

    void init()
    {
        config = std::make_unique<ConfigDir>();
        messages.clear();
        answer = QMessageBox::Ok;
    }

    void controlsStayWhereTheyBelong_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("sideWindowWidth");
        // The side window width is the client width minus 579: 800 gives 221, 1200 gives 621, 579
        // gives 0, and 560 gives -19, so it goes negative when the client is narrower.
        QTest::newRow("800 wide") << QSize(800, 600) << 221;
        QTest::newRow("just the table and the gap") << QSize(579, 500) << 0;
        QTest::newRow("narrower than the table") << QSize(560, 480) << -19;
        QTest::newRow("large") << QSize(1200, 900) << 621;
    }
    void controlsStayWhereTheyBelong()
    {
        QFETCH(QSize, client);
        auto form = shownWindow();
        QVERIFY(form);
        setClientSize(*form, client);
        const Ui::TForm1 &ui = form->form();
        const int statusBar = ui.StatusBar1->height();

        QFETCH(int, sideWindowWidth);
        QCOMPARE(form->geometry.SideWindowWidth, sideWindowWidth);
        // The table fills the client height above the status bar, and the side window is 25 pixels
        // shorter than the table.
        QCOMPARE(form->geometry.TableHeight, client.height() - statusBar);
        QCOMPARE(form->geometry.SideWindowHeight, client.height() - statusBar - 25);
        // These controls keep fixed positions whatever the client size.
        QCOMPARE(ui.Panel1->geometry(), QRect(46, 422, 396, 28));
        QCOMPARE(ui.Label1->geometry(), QRect(8, 6, 380, ui.Label1->height()));
        QCOMPARE(ui.Panel2->geometry(), QRect(450, 422, 78, 28));
        QCOMPARE(ui.StaticText2->geometry(), QRect(47, 5, 25, 16));
        QCOMPARE(ui.ViewBtn1->geometry(), QRect(513, 37, 24, 22));
        QCOMPARE(ui.ViewBtn2->geometry(), QRect(513, 61, 24, 22));
        QCOMPARE(ui.Memo2->pos(), QPoint(575, 21));
        QCOMPARE(DeckRect, QRect(QPoint(22, 21), QPoint(552, 400)));
        const QRect outer = form->frameGeometry();
        // The panel reports the outer size of the window, frame included.
        QCOMPARE(form->statusPanel(1)->text(),
                 QString::asprintf(" Size of main window: %d x %d pixels", outer.width(),
                                   outer.height()));
    }

    void repaintOnlyWhenTheClientSizeChanges()
    {
        auto form = shownWindow();
        QVERIFY(form);
        setClientSize(*form, {800, 600});
        // A reference, so the test can clear the flag and then watch it.
        RepaintFlags &repaint = form->session.game.board.Repaint;
        repaint.RepaintWindow = false;
        // Recomputing with the same client size must leave the flag clear; growing the height by
        // 40 must set it.
        form->UpdateGeometry();
        QVERIFY(!repaint.RepaintWindow);
        setClientSize(*form, {800, 640});
        QVERIFY(repaint.RepaintWindow);
    }

    void scoreBoxText_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        // The box is four characters wide and right-aligned; a score of 0 shows as three zeros.
        QTest::newRow("empty") << 0 << " 000";
        QTest::newRow("eight") << 8 << "   8";
        QTest::newRow("full") << 144 << " 144";
    }
    void scoreBoxText()
    {
        QFETCH(int, score);
        TForm1 form;
        form.session.game.board.Score = score;
        form.UpdateGeometry();
        QFETCH(QString, text);
        QCOMPARE(form.form().StaticText2->text(), text + "");
    }

    void statusBarPanels()
    {
        TForm1 form;
        QCOMPARE(form.statusPanel(0)->width(), 300);
        QCOMPARE(form.statusPanel(1)->width(), 245);
        QCOMPARE(form.statusPanel(2)->width(), 235);
    }

    void hintsGoToTheFirstPanel()
    {
        auto form = shownWindow();
        QVERIFY(form);
        const Ui::TForm1 &ui = form->form();
        // The button's own status tip is sent as hovering over it would send it, and it must land
        // in panel 0.
        QStatusTipEvent overButton(ui.ViewBtn2->statusTip());
        QApplication::sendEvent(ui.ViewBtn2, &overButton);
        QCOMPARE(form->statusPanel(0)->text(), QString("Support button"));
        // The menu action is given its menu as the widget to carry the tip, as when the menu is
        // open.
        ui.NewGame1->showStatusText(ui.MainMenu1); // as the open menu does
        QCOMPARE(form->statusPanel(0)->text(), QString("Start a new game"));
    }

    void storedPlacement_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QRect>("expected");
        // Used for stored rectangles that are off every screen or of an absurd size.
        const QRect fallback(1, 1, 1279, 995);
        QTest::newRow("normal") << QByteArray("Form%20Top=50\nForm%20Left=100\nForm%20Width=900\n"
                                              "Form%20Height=700\nForm%20State=1\n")
                                << QRect(100, 50, 900, 700);
        QTest::newRow("saved maximised comes back normal")
            << QByteArray("Form%20Top=0\nForm%20Left=0\nForm%20Width=1280\n"
                          "Form%20Height=1000\nForm%20State=2\n")
            << QRect(0, 0, 1280, 1000);
        QTest::newRow("narrow window is widened to the table")
            << QByteArray("Form%20Top=10\nForm%20Left=10\nForm%20Width=300\n"
                          "Form%20Height=500\nForm%20State=1\n")
            << QRect(10, 10, 575, 500);
        QTest::newRow("wholly off the screen")
            << QByteArray("Form%20Top=5000\nForm%20Left=-9000\nForm%20Width=900\n"
                          "Form%20Height=700\nForm%20State=1\n")
            << fallback;
        QTest::newRow("absurd size")
            << QByteArray("Form%20Top=0\nForm%20Left=0\nForm%20Width=1000000\n"
                          "Form%20Height=700\nForm%20State=1\n")
            << fallback;
    }
    void storedPlacement()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QRect, expected);
        // Written before the window is built, because the constructor reads the placement.
        config->write("[General]\n" + stored);
        TForm1 form;
        QCOMPARE(QRect(form.pos(), form.size()), expected);

        // Once framed, the frame is part of the placement: the window's outer rectangle.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(form.frameGeometry(), expected);
        // Saving stores the outer rectangle with state 1, even for the row stored as maximised.
        form.SaveWindowPlacement();
        const QSettings saved = ::stored();
        QCOMPARE(QRect(saved.value("Form Left").toInt(), saved.value("Form Top").toInt(),
                       saved.value("Form Width").toInt(), saved.value("Form Height").toInt()),
                 form.frameGeometry());
        QCOMPARE(saved.value("Form State").toInt(), 1);
    }

    // The placement is the outer rectangle: with a frame of 4 pixels and a 30-pixel caption the
    // window's own area is that much smaller, and a first start keeps the frame on the screen.
    void placementWithAFrame_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("area"); // the screen's free area
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QRect>("firstStart");
        const QMargins frame(4, 30, 4, 4);
        QTest::newRow("800 x 600: fits exactly") << QRect(1, 1, 799, 599) << QRect(0, 0, 800, 600)
                                                 << QRect(5, 31, 791, 565) << QRect(1, 1, 799, 599);
        QTest::newRow("a panel takes the top 24 pixels")
            << QRect(1, 1, 1279, 995) << QRect(0, 24, 1280, 1000) << QRect(5, 31, 1271, 961)
            << QRect(1, 24, 1279, 995);
        QTest::newRow("taller than the free area")
            << QRect(1, 1, 1023, 767) << QRect(0, 30, 1024, 700) << QRect(5, 31, 1015, 733)
            << QRect(1, 30, 1023, 700);
    }
    void placementWithAFrame()
    {
        QFETCH(QRect, outer);
        QFETCH(QRect, area);
        QFETCH(QRect, client);
        QFETCH(QRect, firstStart);
        QCOMPARE(clientGeometry(outer, QMargins(4, 30, 4, 4)), client);
        QCOMPARE(insideArea(outer, area), firstStart);
        // The first-start rectangle must lie wholly inside the free area.
        QVERIFY(area.contains(insideArea(outer, area)));
    }

    void placementUsableOnSomeScreen_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<bool>("usable");
        QTest::newRow("on the screen") << QRect(100, 50, 900, 700) << true;
        // Placed at -860, -660, the window shows a 40 x 40 corner on the screen and counts as
        // usable; at -890 only a 10-pixel strip shows and it does not.
        QTest::newRow("mostly off, a corner on") << QRect(-860, -660, 900, 700) << true;
        QTest::newRow("a sliver on") << QRect(-890, 100, 900, 700) << false;
        QTest::newRow("wholly off") << QRect(5000, 100, 900, 700) << false;
        QTest::newRow("no size") << QRect(100, 100, 0, 700) << false;
        QTest::newRow("absurdly large") << QRect(0, 0, 1000000, 700) << false;
    }
    void placementUsableOnSomeScreen()
    {
        QFETCH(QRect, outer);
        QFETCH(bool, usable);
        QCOMPARE(placementUsable(outer, {QRect(0, 0, 1280, 1024)}), usable);
    }

    void noStoredPlacementKeepsTheDesignSize()
    {
        // State 0 means no stored placement, so the stored width of 900 is ignored.
        config->write("[General]\nForm%20State=0\nForm%20Width=900\n");
        TForm1 form;
        QCOMPARE(form.width(), 575); // the design width, widened to the table
    }

    void minimisedWindowKeepsTheLastPlacement()
    {
        config->write("[General]\nForm%20Top=50\nForm%20Left=100\nForm%20Width=900\n"
                      "Form%20Height=700\nForm%20State=1\n");
        auto form = shownWindow();
        QVERIFY(form);
        // Saving while minimised must keep the normal placement and state 1, not the minimised
        // one.
        form->showMinimized();
        QTRY_VERIFY(form->isMinimized());
        form->SaveWindowPlacement();
        QCOMPARE(stored().value("Form Width").toInt(), 900);
        QCOMPARE(stored().value("Form State").toInt(), 1);
    }

    void closing_data()
    {
        QTest::addColumn<bool>("gameRunning");
        QTest::addColumn<QMessageBox::StandardButton>("reply");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("questions");
        // The question is asked only while a game runs; with no game the window closes without
        // asking.
        QTest::newRow("no game") << false << QMessageBox::Ok << true << 0;
        QTest::newRow("game, quit") << true << QMessageBox::Yes << true << 1;
        QTest::newRow("game, stay") << true << QMessageBox::No << false << 1;
    }
    void closing()
    {
        QFETCH(bool, gameRunning);
        QFETCH(bool, closes);
        QFETCH(int, questions);
        QFETCH(QMessageBox::StandardButton, reply);
        answer = reply;
        auto form = shownWindow();
        QVERIFY(form);
        form->session.game.GameRunning = gameRunning;
        // A known position before closing shows that closing saves the current placement.
        form->move(120, 80);
        QTRY_COMPARE(form->pos(), QPoint(120, 80));

        // close() goes through the window's close handling; with a game running, a No reply keeps
        // the window open.
        form->close();
        QCOMPARE(form->isVisible(), !closes);
        QCOMPARE(messages.size(), questions);
        if (questions) {
            QCOMPARE(messages[0].title, QString(" Closing Event"));
            QCOMPARE(messages[0].text, QString("Quit game and exit?"));
            QCOMPARE(messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(messages[0].icon, QMessageBox::NoIcon);
        }
        // GameRunning is cleared, and GameInterrupted set, only when a running game is closed.
        QCOMPARE(form->session.game.GameRunning, gameRunning && !closes);
        QCOMPARE(form->session.game.GameInterrupted, gameRunning && closes);
        // The placement is saved whatever the answer.
        QCOMPARE(stored().value("Form Left").toInt(), 120);
        QCOMPARE(stored().value("Form Top").toInt(), 80);
    }

    void exitCommand_data()
    {
        QTest::addColumn<bool>("autoPlay");
        QTest::addColumn<QMessageBox::StandardButton>("reply");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("message");
        // During automatic play Exit is refused with an error and no question; the other rows ask
        // the same question as closing does.
        QTest::newRow("automatic play is not left")
            << true << QMessageBox::Ok << false << "Clear deck first, by a mouse click. Thanks.";
        QTest::newRow("game, quit") << false << QMessageBox::Yes << true << "Quit game and exit?";
        QTest::newRow("game, stay") << false << QMessageBox::No << false << "Quit game and exit?";
    }
    void exitCommand()
    {
        QFETCH(bool, autoPlay);
        QFETCH(bool, closes);
        QFETCH(QString, message);
        QFETCH(QMessageBox::StandardButton, reply);
        answer = reply;
        auto form = shownWindow();
        QVERIFY(form);
        form->session.game.GameRunning = true;
        form->session.game.AutoPlayActive = autoPlay;
        // Triggers the menu action as choosing it from the menu would.
        form->form().GameExit1->trigger();

        QCOMPARE(form->isVisible(), !closes);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, message);
        if (autoPlay) {
            QCOMPARE(messages[0].title, QString("Jadeleaf AutoPlay"));
            QCOMPARE(messages[0].icon, QMessageBox::Critical);
            QVERIFY(form->session.game.GameRunning);
        }
        // A game ended by Exit keeps its end processing.
        QVERIFY(!form->session.game.GameInterrupted);
    }

    void errorInAHandlerIsReportedAndTheProgramGoesOn()
    {
        Thrower thrower;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        // Delivers the posted event at once, so the checks below see its result.
        QCoreApplication::sendPostedEvents(&thrower);
        // The exception's text comes back as a Critical message instead of ending the program.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QString("The tile fell off the table."));
        QCOMPARE(messages[0].icon, QMessageBox::Critical);

        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&thrower);
        // A second exception is reported as well, so event handling continues after the first.
        QCOMPARE(messages.size(), 2);
    }
};

int main(int argc, char **argv)
{
    // The program's own application object replaces QTEST_MAIN, so the window and the handlers run
    // under it.
    JadeleafApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
