/*
 * Exercises the preferences dialog through a Program fixture built from a settings text: the
 * activation handler, the check boxes, the typed fields and OK. Each test checks what the dialog
 * shows, what the game takes on and what lands in the native settings store. After OK a one-shot
 * timer turns the dialog to another page and sets the next pause. The tests fire that timer
 * directly, so the resulting page can be checked at once.
 */
#include "app/tprefdlg1.h"
#include "support/program.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Reads the key straight from the native user-scope store, so a test sees what OK actually wrote
// rather than the in-memory values. A missing key gives an invalid QVariant whose toInt() is 0,
// which is why unstored sizes compare as 0.
QVariant stored(const char *key)
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Projects", "Jadeleaf_3.2_en")
        .value(key);
}

// The one-shot timer after OK, fired at once instead of waited for.
void fireTimer(TPrefDlg1 &dialog)
{
    // OK must have started the timer. A failing check here returns only from this helper, but the
    // test is already marked failed.
    QVERIFY(dialog.timer1()->isActive());
    // Emitting the signal synchronously runs the page-turning handler before the caller's next
    // check, without waiting out the interval.
    QVERIFY(QMetaObject::invokeMethod(dialog.timer1(), "timeout"));
}

QColor fieldColour(const QLineEdit *field)
{
    // The Base role is the field's background. The tests expect yellow for a refused value and
    // white otherwise.
    return field->palette().color(QPalette::Base);
}

// The player types into a field: the text counts as edited, as it does from the keyboard.
void type(QLineEdit *field, const QString &text)
{
    // setText alone leaves the field marked unmodified, so the next line is needed for the dialog
    // to treat the text as an edit.
    field->setText(text);
    field->setModified(true);
}

QString pictureFile(const QTemporaryDir &folder)
{
    // An 8 by 6 red BMP inside the temporary folder gives the picture path a file that loads. It
    // lasts only while the caller keeps the folder alive.
    const QString path = folder.filePath("side.bmp");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(path, "BMP");
    return path;
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    // Every activation shows page 0 and sets the boxes from the settings; a box's handler runs
    // only when its state changes, so a later activation acts only on what changed outside.
    void activation()
    {
        // The folder must outlive the checks below, since destroying it deletes the picture.
        QTemporaryDir folder;
        const QString picture = pictureFile(folder);
        Program program(1, "TimeDisplay=0\nAssistance=0\nShowPicture=1\nDLL_Selector=2\n"
                           "SWBmpPath=" +
                               picture.toUtf8() + "\n");
        TForm1 &form = program.form();
        TPrefDlg1 &dialog = *program.windows->PrefDlg1;
        // Starting on page 2 lets the check below prove that activation goes back to page 0.
        dialog.pageControl1()->setCurrentIndex(2);

        dialog.OnPrefAct(); // as at start-up, before the table is shown
        QVERIFY(program.readyToPlay());
        QCOMPARE(dialog.pageControl1()->currentIndex(), 0);
        // The settings text gives ShowPicture=1 for box 2, Assistance=0 for box 4 and
        // DLL_Selector=2 for box 5. Box 3 is checked because InfoDisplay is not in the text, while
        // InfoDisplay=0 clears it in the next test.
        QCOMPARE(dialog.checkBox1()->isChecked(), false);
        QCOMPARE(dialog.checkBox2()->isChecked(), true);
        QCOMPARE(dialog.checkBox3()->isChecked(), true);
        QCOMPARE(dialog.checkBox4()->isChecked(), false);
        QCOMPARE(dialog.checkBox5()->isChecked(), true);
        QVERIFY(form.PictureFileOk);     // the picture's handler ran and found the file
        QVERIFY(!dialog.LibraryChanged); // the stored tile set is no change
        QCOMPARE(dialog.statusText(), QString(" Current setting of display options."));
        QVERIFY2(program.messages.isEmpty(), qPrintable(program.messages.join('\n')));

        // The file goes; the box keeps its state, so its handler does not run to notice.
        QFile::remove(picture);
        dialog.OnPrefAct();
        QVERIFY(program.messages.isEmpty());
        QVERIFY(form.settings.values.ShowPicture);

        // Switched off outside the dialog: the box follows; switched on again, it checks.
        form.settings.values.ShowPicture = false;
        // The box changes state here, so its handler runs and the box follows the cleared option.
        dialog.OnPrefAct();
        QVERIFY(!dialog.checkBox2()->isChecked());
        form.settings.values.ShowPicture = true;
        // Turning the option back on changes the box, so the handler runs and finds the file gone.
        // It shows the error, unchecks the box and clears both ShowPicture and PictureFileOk.
        dialog.OnPrefAct();
        QCOMPARE(program.messages,
                 QStringList(" Bitmap Load Error|Selection needs correct bitmap path name. See "
                             "Bitmap Path Info page."));
        QVERIFY(!dialog.checkBox2()->isChecked());
        QVERIFY(!form.settings.values.ShowPicture && !form.PictureFileOk);
        QCOMPARE(stored("ShowPicture").toInt(), 1); // nothing stored without OK
    }

    // A real activation of the window runs the same steps, and so does the start-up: the boxes
    // show the stored options before the main window comes in front.
    void windowActivation()
    {
        Program program(1, "InfoDisplay=0\n");
        program.windows->showAtStartUp();
        TPrefDlg1 &dialog = *program.windows->PrefDlg1;
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.checkBox3()->isChecked() && dialog.checkBox1()->isChecked());
        // After start-up the main form, not the dialog, ends up active.
        QVERIFY(QTest::qWaitForWindowActive(&program.form()));

        // A page other than 0 and an option changed behind the dialog make the effect of the real
        // activation visible.
        dialog.pageControl1()->setCurrentIndex(3);
        program.form().settings.values.InfoDisplay = true;
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Activation arrives through the event loop, so the page is polled rather than read once.
        QTRY_COMPARE(dialog.pageControl1()->currentIndex(), 0);
        QVERIFY(dialog.checkBox3()->isChecked());
    }

    // The first page's boxes act on the running game at once; OK stores them.
    void displayOptions()
    {
        Program program;
        QVERIFY(program.readyToPlay());
        TPrefDlg1 &dialog = *program.windows->PrefDlg1;
        dialog.OnPrefAct();
        // Each box acts on the running game as soon as it changes, yet the store still holds the
        // old value until OK.
        dialog.checkBox4()->setChecked(false);
        dialog.checkBox3()->setChecked(false);
        QVERIFY(!program.game().options.Assistance);
        QVERIFY(!program.game().options.InfoDisplay);
        QCOMPARE(stored("Assistance").toInt(), 1);

        // Checked and unchecked again: still a change to tell about.
        dialog.checkBox5()->setChecked(true);
        dialog.checkBox5()->setChecked(false);
        dialog.OnBtn1Click();
        QCOMPARE(program.messages, QStringList(" DLL Selection|Selected DLL will be loaded at the "
                                               "next start of this application."));
        QCOMPARE(dialog.statusText(), QString(" Display Options recorded in Registry."));
        // A 2000 ms pause follows OK whenever something was stored.
        QCOMPARE(dialog.timer1()->interval(), 2000);
        QVERIFY(program.session().flags.PrefsChanged);
        QCOMPARE(stored("Assistance").toInt(), 0);
        QCOMPARE(stored("InfoDisplay").toInt(), 0);
        QCOMPARE(stored("DLL_Selector").toInt(), 1);
        fireTimer(dialog);
        // The timer turns from page 0 to page 1 and sets the next pause to 500.
        QCOMPARE(dialog.pageControl1()->currentIndex(), 1);
        QCOMPARE(dialog.NextInterval, 500);

        // Unchanged: stored again, no box, the same pause.
        program.messages.clear();
        dialog.pageControl1()->setCurrentIndex(0);
        dialog.OnBtn1Click();
        QVERIFY(program.messages.isEmpty());
        QCOMPARE(dialog.timer1()->interval(), 2000);
    }

    // OK on the Window Size page, by what the fields hold.
    void sideWindowSize_data()
    {
        QTest::addColumn<QString>("width");  // empty: not edited
        QTest::addColumn<QString>("height"); // empty: not edited
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("turns");
        QTest::addColumn<int>("storedWidth");
        QTest::addColumn<int>("storedHeight");

        // Every refused value shows this one status text, whatever made it invalid.
        const QString refused = " Valid Range is from 0 to Limit.";
        // With no field edited nothing is stored, and the shorter 1000 ms pause still turns the
        // page.
        QTest::newRow("unchanged") << ""
                                   << ""
                                   << " Values left unchanged" << 1000 << true << 0 << 0;
        // Parsing takes leading digits and stops at the first letter, so "150abc" stores 150.
        QTest::newRow("digits, then letters")
            << "150abc"
            << ""
            << " Modified Width stored in Registry." << 2000 << true << 150 << 0;
        QTest::newRow("blanks and a sign")
            << "  +120"
            << ""
            << " Modified Width stored in Registry." << 2000 << true << 120 << 0;
        // A refused width stores nothing and keeps the dialog on page 2.
        QTest::newRow("negative") << "-5"
                                  << "" << refused << 2000 << false << 0 << 0;
        // An emptied field counts as 0 and is accepted.
        QTest::newRow("emptied") << " "
                                 << ""
                                 << " Modified Width stored in Registry." << 2000 << true << 0 << 0;
        QTest::newRow("above the limit") << "99999"
                                         << "" << refused << 2000 << false << 0 << 0;
        // A value too long for an int is refused like one above the limit.
        QTest::newRow("more digits than a number holds")
            << "99999999999999999999999"
            << "" << refused << 2000 << false << 0 << 0;
        QTest::newRow("both: the height speaks last")
            << "100"
            << "80"
            << " Modified Height stored in Registry" << 2000 << true << 100 << 80;
        // The height's status replaces the width's. A refused height still shows that status and
        // lets the page turn; only a refused width keeps page 2.
        QTest::newRow("a good width, a refused height")
            << "100"
            << "x-1"
            << " Modified Height stored in Registry" << 2000 << true << 100 << 0;
        QTest::newRow("a refused width, a good height")
            << "-1"
            << "80"
            << " Modified Height stored in Registry" << 2000 << false << 0 << 80;
    }
    void sideWindowSize()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        Program program;
        QVERIFY(program.readyToPlay());
        TPrefDlg1 &dialog = *program.windows->PrefDlg1;
        dialog.OnPrefAct();
        dialog.pageControl1()->setCurrentIndex(2);
        const QSize limit(program.form().geometry.SideWindowMaxWidth,
                          program.form().geometry.SideWindowMaxHeight);
        // The rows depend on this range: 100, 120 and 150 must pass and 99999 must be refused.
        QVERIFY(limit.width() > 150 && limit.width() < 99999);
        QCOMPARE(dialog.label6()->text(), QString("Limit = %1").arg(limit.width()));
        QCOMPARE(dialog.label7()->text(), QString("Limit = %1").arg(limit.height()));
        QCOMPARE(dialog.statusText(), QString(" Current adjustment and limits shown."));
        if (!width.isEmpty())
            type(dialog.edit2(), width == " " ? QString() : width);
        if (!height.isEmpty())
            type(dialog.edit3(), height);

        dialog.OnBtn1Click();
        QTEST(dialog.statusText(), "status");
        QTEST(dialog.timer1()->interval(), "interval");
        QFETCH(int, storedWidth);
        QFETCH(int, storedHeight);
        QCOMPARE(stored("SideWindow Width").toInt(), storedWidth);
        QCOMPARE(stored("SideWindow Height").toInt(), storedHeight);
        QCOMPARE(program.form().settings.values.SideWindowWidthSetting, storedWidth);
        // A width counts as refused when it was edited, is not the emptying marker, and stored 0.
        // For example, "-5" stores 0 and shows yellow, while "150abc" stores 150 and stays white.
        const bool widthRefused = !width.isEmpty() && storedWidth == 0 && width != " ";
        QCOMPARE(fieldColour(dialog.edit2()), QColor(widthRefused ? Qt::yellow : Qt::white));
        if (widthRefused)
            QCOMPARE(dialog.edit2()->selectedText(), width);
        fireTimer(dialog);
        QFETCH(bool, turns);
        // An accepted or unedited width turns to page 3; a refused one stays on page 2.
        QCOMPARE(dialog.pageControl1()->currentIndex(), turns ? 3 : 2);
    }

    // A refused width corrected: stored, and the page turns; the game's side window follows.
    void correctedWidth()
    {
        Program program;
        QVERIFY(program.readyToPlay());
        TForm1 &form = program.form();
        TPrefDlg1 &dialog = *program.windows->PrefDlg1;
        dialog.OnPrefAct();
        dialog.pageControl1()->setCurrentIndex(2);
        type(dialog.edit2(), "100000");
        dialog.OnBtn1Click();
        // 100000 lies above the limit, so the field turns yellow and nothing is stored.
        QCOMPARE(fieldColour(dialog.edit2()), QColor(Qt::yellow));
        type(dialog.edit2(), "200");
        dialog.OnBtn1Click();
        // An accepted value clears the yellow again.
        QCOMPARE(fieldColour(dialog.edit2()), QColor(Qt::white));
        QCOMPARE(stored("SideWindow Width").toInt(), 200);
        fireTimer(dialog);
        QCOMPARE(dialog.pageControl1()->currentIndex(), 3);
        // The side window resizes through the event loop, so the test waits for it.
        QVERIFY(runEventLoopUntil([&] { return form.geometry.sideWindow().width() == 200; }));
        // Unlike the display options, storing a size leaves PrefsChanged unset.
        QVERIFY(!program.session().flags.PrefsChanged);
    }

    // A stored width above the window's limit shows yellow on entering the page.
    void storedWidthAboveLimit()
    {
        Program program(1, "SideWindow Width=30000\n");
        QVERIFY(program.readyToPlay());
        TPrefDlg1 &dialog = *program.windows->PrefDlg1;
        dialog.OnPrefAct();
        dialog.pageControl1()->setCurrentIndex(2);
        QCOMPARE(fieldColour(dialog.edit2()), QColor(Qt::yellow));
        QCOMPARE(fieldColour(dialog.edit3()), QColor(Qt::white));
        // The stored text is shown as it is, not clipped to the limit.
        QCOMPARE(dialog.edit2()->text(), QString("30000"));
    }

    // The sliders: unchanged, or moved, with the pauses that follow.
    void timeDelays()
    {
        Program program(1, "Delay1 Slider=57\n");
        QVERIFY(program.readyToPlay());
        TForm1 &form = program.form();
        TPrefDlg1 &dialog = *program.windows->PrefDlg1;
        dialog.OnPrefAct();
        dialog.pageControl1()->setCurrentIndex(3);
        QCOMPARE(dialog.statusText(), QString(" Adjust sliders as necessary."));
        QCOMPARE(dialog.trackBar1()->value(), 10); // a hand-edited value stays on the slider

        dialog.OnBtn1Click(); // the slider's position differs from the stored value: stored
        QCOMPARE(dialog.statusText(), QString(" New delay value recorded in Registry"));
        QCOMPARE(stored("Delay1 Slider").toInt(), 10);
        // The tile-load pause is the slider position times its unit, here 10 units.
        QCOMPARE(form.settings.TileLoadPause, 10 * form.settings.TileLoadUnit);
        fireTimer(dialog);

        dialog.pageControl1()->setCurrentIndex(3);
        dialog.OnBtn1Click();
        QCOMPARE(dialog.statusText(), QString(" Values left unchanged"));
        // Nothing changed gives the 1000 ms pause, and the timer then turns from page 3 back to
        // page 0.
        QCOMPARE(dialog.timer1()->interval(), 1000);
        fireTimer(dialog);
        QCOMPARE(dialog.pageControl1()->currentIndex(), 0);

        dialog.pageControl1()->setCurrentIndex(3);
        dialog.trackBar2()->setValue(1);
        dialog.OnBtn1Click();
        QCOMPARE(dialog.statusText(), QString(" New delay value recorded in Registry"));
        QCOMPARE(dialog.timer1()->interval(), 2000);
        QCOMPARE(stored("Delay2 Slider").toInt(), 1);
        // Slider position 1 gives a pause of exactly one unit, passed on to the game as well.
        QCOMPARE(form.settings.AutoPlayPause, form.settings.AutoPlayUnit);
        QCOMPARE(program.game().options.AutoPlayPause, form.settings.AutoPlayUnit);
    }

    // The picture path: not edited, edited to a file that does not open, to one that does.
    void picturePath()
    {
        QTemporaryDir folder;
        const QString picture = pictureFile(folder);
        Program program(1, "SWBmpPath=/nowhere/old.bmp\nShowPicture=0\n");
        QVERIFY(program.readyToPlay());
        TForm1 &form = program.form();
        TPrefDlg1 &dialog = *program.windows->PrefDlg1;
        // Focus changes take effect only in an active window, so the dialog is shown and awaited.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.pageControl1()->setCurrentIndex(1);
        QCOMPARE(dialog.edit1()->text(), QString("/nowhere/old.bmp"));
        QVERIFY(dialog.label4()->text().startsWith(" Picture Width = "));

        // Giving the path field focus and then moving it to the button triggers the check done on
        // leaving the field.
        const auto leaveField = [&] {
            dialog.edit1()->setFocus(Qt::TabFocusReason);
            dialog.button1()->setFocus(Qt::TabFocusReason);
        };
        leaveField();
        QCOMPARE(dialog.statusText(), QString(" No modification recorded."));
        // Leaving an unedited field stores nothing and sets a 1600 ms pause.
        QCOMPARE(dialog.NextInterval, 1600);

        // A folder path and a missing file both fail to load as a picture.
        for (const QString &bad : {folder.path(), folder.filePath("missing.bmp")}) {
            dialog.edit1()->setFocus(Qt::TabFocusReason);
            type(dialog.edit1(), bad);
            dialog.button1()->setFocus(Qt::TabFocusReason);
            QCOMPARE(program.messages.takeLast(),
                     QString(" Bitmap Load Error|Unable to load Bitmap from that path."));
            QCOMPARE(dialog.statusText(),
                     QString("Bitmap path name invalid. Selection checkbox cleared."));
            // A path that fails is never stored, so the old path stays.
            QCOMPARE(form.settings.values.SWBmpPath, QString("/nowhere/old.bmp"));
            QVERIFY(!form.PictureFileOk);
        }

        dialog.edit1()->setFocus(Qt::TabFocusReason);
        type(dialog.edit1(), picture);
        dialog.button1()->setFocus(Qt::TabFocusReason);
        QCOMPARE(dialog.statusText(), QString(" Modified path name stored in Registry"));
        // A stored path sets the longer 2000 ms pause.
        QCOMPARE(dialog.NextInterval, 2000);
        QCOMPARE(stored("SWBmpPath").toString(), picture);
        QVERIFY(form.PictureFileOk);
        // OK on page 1 turns to page 2 once the timer fires.
        dialog.OnBtn1Click();
        fireTimer(dialog);
        QCOMPARE(dialog.pageControl1()->currentIndex(), 2);
    }

    // A tile set chosen in the dialog is the one loaded at the next start.
    void tileSetAtNextStart_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QString>("library");
        QTest::newRow("standard") << QByteArray("DLL_Selector=1\n") << "jl_res21en.dll";
        QTest::newRow("accurate displays") << QByteArray("DLL_Selector=2\n") << "jl_res22en.dll";
    }
    void tileSetAtNextStart()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QString, library);
        // DLL_Selector picks the tile library that start-up loads: 1 picks the standard set and 2
        // the accurate displays.
        Program program(1, setting);
        // Unlike readyToPlay in the other tests, this runs the full start-up, so the library is
        // actually loaded.
        QVERIFY(program.startUp());
        QCOMPARE(program.status(1), " Library used: " + library);
        QVERIFY(program.form().tileSet.library.isLoaded());
    }
};

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
