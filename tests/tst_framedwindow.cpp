// The main window on a screen with a window manager, which gives it a frame: the frame is part
// of the stored placement, and the whole window lies on the screen at the first start.
// Run through with_window_manager.sh; on any other platform the suite skips.

#include "app/messagebox.h"
#include "app/tform1.h"
#include "support/config_dir.h"
#include "ui_tform1.h"

#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace jadeleaf;

namespace {

QRect storedPlacement()
{
    const QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "Projects",
                           "Jadeleaf_3.2_en");
    return {stored.value("Form Left").toInt(), stored.value("Form Top").toInt(),
            stored.value("Form Width").toInt(), stored.value("Form Height").toInt()};
}

} // namespace

class TestFramedWindow : public QObject
{
    Q_OBJECT

private:
    // A main window on the screen, once the window manager has framed it.
    static std::unique_ptr<TForm1> framedWindow()
    {
        auto form = std::make_unique<TForm1>();
        form->libraryDirectory = QStringLiteral(FAKE_LIBRARIES "/good");
        form->settings.TileLoadPause = 0;
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()) ||
            !QTest::qWaitFor([&] { return !form->windowHandle()->frameMargins().isNull(); }))
            return nullptr;
        QTest::qWait(200); // the window manager's answer to the placement made after framing
        return form;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a window manager: run through with_window_manager.sh");
        setMessageHandler([](const MessageRequest &) { return QMessageBox::Ok; });
    }

    void firstStartLiesOnTheScreen()
    {
        ConfigDir config;
        auto form = framedWindow();
        QVERIFY(form);
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize size = screen->geometry().size();
        const int height = size.height() - (size.width() >= 1024 ? 29 : 1);
        QTRY_COMPARE(form->frameGeometry(), QRect(1, 1, size.width() - 1, height));
        QVERIFY(screen->availableGeometry().contains(form->frameGeometry()));
        const QStatusBar *bar = form->form().StatusBar1;
        const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        QVERIFY2(screen->geometry().contains(barOnScreen),
                 qPrintable(QStringLiteral("status bar at %1,%2 %3x%4")
                                .arg(barOnScreen.x())
                                .arg(barOnScreen.y())
                                .arg(barOnScreen.width())
                                .arg(barOnScreen.height())));
        QCOMPARE(form->statusPanel(1)->text(),
                 QStringLiteral(" Size of main window: %1 x %2 pixels")
                     .arg(size.width() - 1)
                     .arg(height));
    }

    // Saved and read again, the placement gives the same window, frame and all.
    void placementRoundTrip()
    {
        ConfigDir config;
        config.write("[General]\nForm%20Top=40\nForm%20Left=60\nForm%20Width=700\n"
                     "Form%20Height=560\nForm%20State=1\n");
        auto first = framedWindow();
        QVERIFY(first);
        QTRY_COMPARE(first->frameGeometry(), QRect(60, 40, 700, 560));
        first->SaveWindowPlacement();
        QCOMPARE(storedPlacement(), QRect(60, 40, 700, 560));
        first.reset();

        auto second = framedWindow();
        QVERIFY(second);
        QTRY_COMPARE(second->frameGeometry(), QRect(60, 40, 700, 560));
    }
};

QTEST_MAIN(TestFramedWindow)
#include "tst_framedwindow.moc"
