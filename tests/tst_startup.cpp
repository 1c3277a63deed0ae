// Start-up on one screen size: CTest runs this suite once per screen (640 x 480, 800 x 600,
// 1280 x 1024), each with its own offscreen screen configuration.

#include "app/messagebox.h"
#include "app/tform1.h"
#include "app/tprefdlg1.h"
#include "app/windows.h"
#include "support/config_dir.h"
#include "ui_tform1.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace jadeleaf;

// Checks a first start on whatever screen the offscreen platform gives this run; every message box
// is captured instead of shown.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Read once in initTestCase; every expected size and screen class below is derived from it.
    QSize screen;
    // Each message request raised by the current test, in order; init empties it before each test.
    QList<MessageRequest> messages;

private slots:
    void initTestCase()
    {
        screen = QGuiApplication::primaryScreen()->geometry().size();
        // The runner may name the size it configured as width x height; when the variable is unset
        // the check passes and the suite still runs.
        const QByteArray expected = qgetenv("JADELEAF_EXPECTED_SCREEN");
        // For an 800 x 600 screen the variable must read "800x600".
        QVERIFY2(expected.isEmpty() || expected == QByteArray::number(screen.width()) + 'x' +
                                                       QByteArray::number(screen.height()),
                 "the offscreen screen configuration was not applied");
        // Answers each box Ok at once, so no modal dialog blocks the test and the boxes can be
        // counted and compared.
        setMessageHandler([this](const MessageRequest &request) {
            messages.append(request);
            return QMessageBox::Ok;
        });
    }

    void init() { messages.clear(); }

    void firstStart()
    {
        ConfigDir config;
        Windows windows;
        TForm1 &form = *windows.Form1;
        const Ui::TForm1 &ui = form.form();

        QCOMPARE(form.windowTitle(), QString(" Jadeleaf - Orvanel Edition, V3.2 XP"));
        for (const QMenu *menu : {ui.Game1, ui.View1, ui.Help1})
            QVERIFY(!menu->menuAction()->isEnabled());
        QCOMPARE(form.statusPanel(0)->text(),
                 " Dir: " + QDir::toNativeSeparators(QDir::currentPath()));
        QVERIFY(ui.Panel1->isHidden());
        QVERIFY(ui.Memo2->isHidden());
        QVERIFY(!form.session.Timer1.isActive() && !form.session.Timer2.isActive() &&
                !form.Timer3.isActive());

        // Screen class 2 from 1024 pixels wide, 1 from 800 and 0 below: 1280 gives 2, 800 gives 1,
        // 640 gives 0.
        const int large = screen.width() >= 1024;
        QCOMPARE(form.settings.ScreenClass, large ? 2 : screen.width() >= 800 ? 1 : 0);
        const QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "Projects",
                               "Jadeleaf_3.2_en");
        // A first start writes exactly 17 keys into the stored settings.
        QCOMPARE(stored.allKeys().size(), 17);
        // One pixel narrower than the screen; large screens also lose 29 pixels of height, so 1280
        // x 1024 stores 1279 x 995.
        QCOMPARE(stored.value("Form Width").toInt(), screen.width() - 1);
        QCOMPARE(stored.value("Form Height").toInt(), screen.height() - (large ? 29 : 1));

        windows.showAtStartUp();
        // Below 800 wide the program refuses to start: one box, then the window hides.
        if (screen.width() < 800) {
            QTRY_COMPARE(messages.size(), 1);
            QCOMPARE(messages[0].title, QString(" ZozOdud Ovedo Vavazuv"));
            QCOMPARE(messages[0].text, QString("This program requires a screen resolution of \n"
                                               "at least 800 x 600, or 1024 x 768 pixels."));
            QCOMPARE(messages[0].icon, QMessageBox::NoIcon);
            QTRY_VERIFY(!form.isVisible());
            // On the way out the width it stores is the frame width the window actually had.
            QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Projects",
                               "Jadeleaf_3.2_en")
                         .value("Form Width")
                         .toInt(),
                     form.frameGeometry().width());
            // Nothing loads behind the refusal: no tile library, and so no box about one.
            QTest::qWait(100);
            QCOMPARE(messages.size(), 1);
            // Neither loaded nor marked failed, so no load was even attempted.
            QVERIFY(!form.tileSet.library.isLoaded() && !form.tileSet.LibraryFailed);
            return;
        }

        // On a supported screen the preferences dialog opens too, yet the main window keeps the
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(windows.PrefDlg1->isVisible());
        QCOMPARE(QGuiApplication::focusWindow(), form.windowHandle()); // in front
        // The placement is the outer rectangle, frame included, and lies on the screen.
        QTRY_COMPARE(form.frameGeometry(),
                     QRect(1, 1, screen.width() - 1, screen.height() - (large ? 29 : 1)));
        // The whole frame must fit inside the screen's available area.
        QVERIFY(
            QGuiApplication::primaryScreen()->availableGeometry().contains(form.frameGeometry()));
        QVERIFY(messages.isEmpty());

        // Closing hides the window; nothing keeps it on screen.
        form.close();
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
