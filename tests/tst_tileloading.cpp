// Loading a tile library at start-up: a good one, and every way one can be missing or broken.

#include "app/messagebox.h"
#include "app/tform1.h"
#include "display/look.h"
#include "support/config_dir.h"
#include "support/event_loop.h"
#include "ui_tform1.h"

#include <QLabel>
#include <QTest>
#include <memory>

using namespace jadeleaf;

namespace {

QString describe(const MessageRequest &request)
{
    const char *icon = request.icon == QMessageBox::Critical      ? "stop"
                       : request.icon == QMessageBox::Information ? "information"
                                                                  : "none";
    return request.title + '|' + request.text + '|' + icon;
}

QString libraries(const QString &folder)
{
    return QStringLiteral(FAKE_LIBRARIES "/") + folder;
}

} // namespace

class TestTileLoading : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ConfigDir> config;
    QStringList messages;

    // Starts a main window that looks for its library in `folder` and waits until the load
    // has ended, one way or the other.
    std::unique_ptr<TForm1> start(const QString &folder)
    {
        auto form = std::make_unique<TForm1>();
        form->libraryDirectory = libraries(folder);
        form->settings.TileLoadPause = 1;
        form->show();
        const bool ended = runEventLoopUntil(
            [&] { return form->tileSet.LibraryFailed || form->session.Timer2.isActive(); });
        return ended ? std::move(form) : nullptr;
    }

    int composedFaces(const TForm1 &form)
    {
        const auto &images = form.tileSet.ImageList1;
        return int(std::count_if(images.begin(), images.end(),
                                 [](const QImage &image) { return !image.isNull(); }));
    }

private slots:
    void initTestCase()
    {
        setMessageHandler([this](const MessageRequest &request) {
            messages.append(describe(request));
            return QMessageBox::Ok;
        });
    }

    void init()
    {
        config = std::make_unique<ConfigDir>();
        messages.clear();
    }

    void loading_data()
    {
        const QString directory = QDir::toNativeSeparators(QDir::currentPath());
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("composed");
        QTest::newRow("good library") << "good" << QStringList{} << 42;
        const auto unloadable = [&](const char *code) {
            return QStringList{
                "DLL Load Error|Unable to load jl_res21en.dll|stop",
                QStringLiteral("jl_res21en.dll|Error code: %1|information").arg(code),
                "Current Directory|" + directory + "|none"};
        };
        QTest::newRow("no library") << "none" << unloadable("2H / 2") << 0;
        QTest::newRow("not a module") << "not_a_module" << unloadable("8H / 8") << 0;
        QTest::newRow("module without the entry") << "no_entry" << unloadable("26H / 38") << 0;
        QTest::newRow("no frame")
            << "no_frame"
            << QStringList{" Resource Loading|Error condition reported: Frame Bitmap.|stop"} << 0;
        QTest::newRow("no diagonal picture: face 1 is still composed")
            << "no_diagonal"
            << QStringList{" Diagonal Resource Loading|Error condition reported: Tile number "
                           "45|stop"}
            << 1;
        QTest::newRow("face 7 missing")
            << "no_face7"
            << QStringList{" Resource Loading|Error condition reported: Face number 7|stop"} << 6;
        QTest::newRow("face 3 not a BMP")
            << "broken_face3"
            << QStringList{" Resource Loading|Error condition reported: Face number 3|stop"} << 2;
        QTest::newRow("no start-up picture")
            << "no_startup"
            << QStringList{" Picture Load Cycle|Error condition reported: Startup Bitmap.|stop"}
            << 0;
    }
    void loading()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, expected);
        QFETCH(int, composed);
        auto form = start(folder);
        QVERIFY2(form, "the load did not end");
        QCOMPARE(messages, expected);
        QCOMPARE(composedFaces(*form), composed);

        const bool good = expected.isEmpty();
        QCOMPARE(form->tileSet.LibraryFailed, !good);
        QCOMPARE(form->session.Timer2.isActive(), good); // only a complete load ends the start-up
        if (good)
            QCOMPARE(form->session.Timer2.interval(), 400);
        QVERIFY(form->session.flags.StartupPending);
        QVERIFY(!form->form().Game1->menuAction()->isEnabled());
        if (folder != "none" && folder != "not_a_module" && folder != "no_entry")
            QCOMPARE(form->statusPanel(1)->text(), QString(" Library used: jl_res21en.dll"));

        // One attempt per run, even after a failure.
        runEventLoopUntil([] { return false; }, 50);
        QCOMPARE(messages, expected);
    }

    void progressAndStartupPicture()
    {
        auto form = start("good");
        QVERIFY(form);
        QCOMPARE(form->form().Label1->text(),
                 QString("Loading Resource Bitmap of Tile number: 42"));
        QVERIFY(form->form().Panel1->isVisible());
        // The start-up picture stands centred on the deck.
        const QImage &canvas = form->form().Table->canvas();
        const QPoint centre = DeckRect.center();
        QCOMPARE(canvas.pixelColor(centre), QColor(200, 50, 50));
        QCOMPARE(canvas.pixelColor(DeckRect.topLeft() + QPoint(10, 10)), DeckColour);
        QCOMPARE(canvas.pixelColor(DeckRect.topLeft() + QPoint(2, 2)), FrameColour);
    }

    void notebookSetBySetting()
    {
        config->write("[General]\nDLL_Selector=2\n");
        auto form = start("good");
        QVERIFY(form);
        QVERIFY(messages.isEmpty());
        QCOMPARE(form->statusPanel(1)->text(), QString(" Library used: jl_res22en.dll"));
    }

    // A library dropped into the current folder is never loaded.
    void neverFromTheCurrentDirectory()
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(libraries("good"));
        auto form = start("none");
        QDir::setCurrent(previous);
        QVERIFY(form);
        QVERIFY(form->tileSet.LibraryFailed);
        QCOMPARE(messages.value(1), QString("jl_res21en.dll|Error code: 2H / 2|information"));
    }
};

QTEST_MAIN(TestTileLoading)
#include "tst_tileloading.moc"
