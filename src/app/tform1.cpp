#include "tform1.h"

#include "app/cursor.h"
#include "app/messagebox.h"
#include "app/pictures.h"
#include "display/look.h"
#include "ui_tform1.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolButton>

using namespace jadeleaf;

namespace {

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A stored placement is used only if the window would show on some screen at a usable size.
bool placementUsable(const QRect &placement)
{
    constexpr int Largest = 16384;
    constexpr int Visible = 32; // pixels of the window that must lie on a screen each way
    if (placement.width() < 1 || placement.height() < 1 || placement.width() > Largest ||
        placement.height() > Largest)
        return false;
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen *screen) {
        const QRect overlap = screen->availableGeometry().intersected(placement);
        return overlap.width() >= Visible && overlap.height() >= Visible;
    });
}

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), ui(new Ui::TForm1)
{
    ui->setupUi(this);
    libraryDirectory = QCoreApplication::applicationDirPath();
    setWindowIcon(pictures::programIcon());
    LoadSettings();

    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 10));
    ui->Table->installEventFilter(this);
    // The panels are drawn in the button face colour over the painted table.
    ui->Panel1->setAutoFillBackground(true);
    ui->Panel2->setAutoFillBackground(true);

    ui->Label1->setFont(pixelFont(QStringLiteral("Arial"), 12));
    ui->StaticText1->setFont(pixelFont(QStringLiteral("Arial"), 12));
    ui->StaticText2->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    for (QLabel *label : {ui->Label1, ui->StaticText1}) {
        QPalette black = label->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(black);
    }
    QPalette score = ui->StaticText2->palette();
    score.setColor(QPalette::Window, ScoreBackground);
    score.setColor(QPalette::WindowText, QColor(0, 255, 0));
    ui->StaticText2->setPalette(score);
    ui->Memo2->setFont(pixelFont(QStringLiteral("Courier New"), 13));

    ui->ViewBtn1->setIcon(pictures::informationGlyph());
    ui->ViewBtn2->setIcon(pictures::supportGlyph());
    for (QWidget *button : {ui->ViewBtn1, ui->ViewBtn2})
        button->setFixedSize(ViewButtonSize);

    // Panels of fixed widths that a narrow window clips rather than squeezes: they stand in a
    // strip of their own, which asks for no width.
    const QFont statusFont = pixelFont(QStringLiteral("Arial"), 12);
    ui->StatusBar1->setFont(statusFont);
    auto *strip = new QWidget(ui->StatusBar1);
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    constexpr std::array<int, 3> PanelWidths = {300, 245, 235};
    constexpr int PanelGap = 2;
    const int panelHeight = QFontMetrics(statusFont).height() + 4;
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(strip);
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[i]->setGeometry(left, 0, PanelWidths[i], panelHeight);
        left += PanelWidths[i] + PanelGap;
    }
    strip->setFixedHeight(panelHeight);
    ui->StatusBar1->addWidget(strip, 1);

    for (QWidget *hidden : {static_cast<QWidget *>(ui->Memo2), static_cast<QWidget *>(ui->Panel2),
                            static_cast<QWidget *>(ui->Label1), static_cast<QWidget *>(ui->Panel1)})
        hidden->hide();
    UpdateGeometry();
    if (width() < TableWidth)
        resize(TableWidth, height());

    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TForm1::ApplicationIdle);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    m_returnedFromOutside = true;
            });

    game.GameRunning = false;
    flags.DealPresent = false;
    flags.PrefsChanged = false;

    Timer1.setInterval(1000);
    Timer2.setInterval(3000);
    Timer2.setSingleShot(true);
    Timer3.setInterval(300);
    Timer3.setSingleShot(true);

    for (QMenu *menu : {ui->Game1, ui->View1, ui->Help1})
        menu->menuAction()->setEnabled(false);
    statusPanel(0)->setText(QStringLiteral(" Dir: ") + settings.StartDirectory);

    const std::pair<QAction *, void (TForm1::*)()> commands[] = {
        {ui->NewGame1, &TForm1::NewGame1Click},
        {ui->FinishGame1, &TForm1::FinishGame1Click},
        {ui->ReplayGame1, &TForm1::ReplayGame1Click},
        {ui->AutoPlay1, &TForm1::AutoPlay1Click},
        {ui->GamePref1, &TForm1::GamePref1Click},
        {ui->GameExit1, &TForm1::GameExit1Click},
        {ui->TileMode, &TForm1::TileModeClick},
        {ui->DimensionMode, &TForm1::DimensionModeClick},
        {ui->HelpAbout1, &TForm1::HelpAbout1Click},
        {ui->QuickInfo1, &TForm1::QuickInfo1Click},
        {ui->ShowDate1, &TForm1::ShowDate1Click},
    };
    for (const auto &[action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
    connect(ui->ViewBtn1, &QToolButton::clicked, this, &TForm1::ViewBtn1Click);
    connect(ui->ViewBtn2, &QToolButton::clicked, this, &TForm1::ViewBtn2Click);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(&Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
    m_passTimer.setSingleShot(true);
    connect(&m_passTimer, &QTimer::timeout, this, &TForm1::gamePass);
}

TForm1::~TForm1()
{
    delete ui;
}

void TForm1::LoadSettings()
{
    settings.setFailureReport(
        [this](const QString &title, const QString &text) { reportSettingsFailure(title, text); });
    const QScreen *screen = QGuiApplication::primaryScreen();
    settings.load(screen ? screen->geometry().size() : QSize(1024, 768),
                  QDir::toNativeSeparators(QDir::currentPath()));
    game.options.Assistance = settings.values.Assistance;
    game.options.InfoDisplay = settings.values.InfoDisplay;
    game.options.AutoPlayPause = settings.AutoPlayPause;
    applyPlacement();
}

void TForm1::applyPlacement()
{
    SettingsValues &v = settings.values;
    if (v.FormState == 0)
        return;
    QRect placement(v.FormLeft, v.FormTop, v.FormWidth, v.FormHeight);
    if (!placementUsable(placement)) {
        const QSize screen = settings.ScreenSize;
        placement =
            QRect(1, 1, screen.width() - 1, screen.height() - (settings.ScreenClass == 2 ? 29 : 1));
    }
    // A window saved maximised comes back as a normal window with those bounds.
    move(placement.topLeft());
    resize(placement.size());
}

void TForm1::SaveWindowPlacement()
{
    SettingsValues &v = settings.values;
    if (!isMinimized()) {
        v.FormTop = pos().y();
        v.FormLeft = pos().x();
        v.FormWidth = width();
        v.FormHeight = height();
        v.FormState = isMaximized() ? 2 : windowState() == Qt::WindowNoState ? 1 : 0;
    }
    settings.writeWindowPlacement();
}

void TForm1::reportSettingsFailure(const QString &title, const QString &text)
{
    showMessage(this, {title, text, QMessageBox::Warning, QMessageBox::Ok});
}

QSize TForm1::clientSize() const
{
    const int statusBar = ui->StatusBar1->isVisible() ? ui->StatusBar1->height() : 0;
    return {ui->Table->width(), ui->Table->height() + statusBar};
}

QPoint TForm1::clientOrigin() const
{
    return ui->Table->mapToGlobal(QPoint(0, 0));
}

void TForm1::UpdateGeometry()
{
    const QRect outer = frameGeometry();
    statusPanel(1)->setText(
        QString::asprintf(" Size of main window: %d x %d pixels", outer.width(), outer.height()));

    const int statusBar = ui->StatusBar1->isVisible() ? ui->StatusBar1->height() : 0;
    if (geometry.update(clientSize(), statusBar, settings.values.SideWindowWidthSetting,
                        settings.values.SideWindowHeightSetting))
        game.board.Repaint.RepaintWindow = true;

    const ControlPlacement place = placeControls(ui->Label1->height(), ui->StaticText1->width());
    ui->Panel1->setGeometry(place.Panel1);
    ui->ViewBtn1->setGeometry(place.ViewBtn1);
    ui->ViewBtn2->setGeometry(place.ViewBtn2);
    // A hand-edited side-window size must not ask for an absurd widget.
    const QRect side = geometry.sideWindow();
    ui->Memo2->setGeometry(side.left(), side.top(), std::clamp(side.width(), 0, 16384),
                           std::clamp(side.height(), 0, 16384));
    ui->Label1->setGeometry(place.Label1);
    ui->Panel2->setGeometry(place.Panel2);
    ui->StaticText1->setGeometry(place.StaticText1);
    ui->StaticText2->setGeometry(place.StaticText2);

    const int score = game.board.Score;
    ui->StaticText2->setText(QString::asprintf(score != 0 ? " %3d" : " %03d", score));
}

void TForm1::FormPaint()
{
    if (m_resourcesReleased || m_painting)
        return; // the program is ending, or a fault's message box came in between
    m_painting = true;
    QImage &image = ui->Table->canvas();
    RepaintFlags &repaint = game.board.Repaint;
    {
        QPainter canvas(&image);
        const QRect tablePart(0, 0, TableWidth, geometry.TableHeight);
        const auto tableFrame = [&] {
            if (!flags.StartupPending && flags.ViewMode == TableView)
                drawOutline(canvas, {SideGap, SideGap},
                            {TableWidth - SideGap, geometry.TableHeight - SideGap}, FrameColour);
        };
        if (!game.GameRunning) {
            if (repaint.RepaintWindow) {
                canvas.fillRect(image.rect(), TableColour);
                repaint.RepaintWindow = false;
                tableFrame();
            } else if (repaint.RepaintTable) {
                canvas.fillRect(tablePart, TableColour);
                repaint.RepaintTable = false;
                tableFrame();
            }
        } else {
            painter.drawDeck(game.board, repaint);
            if (repaint.RepaintWindow) {
                canvas.fillRect(image.rect(), TableColour);
                repaint.RepaintWindow = false;
            }
            if (repaint.RepaintTable) {
                canvas.fillRect(tablePart, TableColour);
                repaint.RepaintTable = false;
            }
            if (repaint.CopyDeck) {
                canvas.drawImage(DeckOriginX, DeckOriginY, painter.DeckBitmap);
                repaint.CopyDeck = false;
            }
        }
        // A start-up picture that failed once is not tried again on every repaint.
        if (flags.StartupPending && tileSet.library.isLoaded() && !tileSet.LibraryFailed)
            painter.drawStartupScreen(canvas);
    }
    ui->Table->update();
    m_painting = false;
    painter.reportFaults();
}

void TForm1::repaintAfterResize()
{
    if (flags.ViewMode != TableView)
        game.board.Repaint.RepaintTable = true;
    else
        game.board.Repaint.CopyDeck = true;
    FormPaint();
    flags.ResizePending = false;
}

void TForm1::PendingRepaint()
{
    if (flags.ResizePending)
        repaintAfterResize();
    if (flags.PrefsChanged) {
        FormPaint();
        flags.PrefsChanged = false;
    }
}

void TForm1::ApplicationIdle()
{
    // Loading shows message boxes and waits, so it runs from the event loop, not from here.
    if (!tileSet.library.isLoaded() && !tileSet.LibraryFailed && !m_libraryLoadQueued) {
        m_libraryLoadQueued = true;
        QTimer::singleShot(0, this, &TForm1::loadTileLibrary);
    }
    // A game loop keeps the menus and repaints itself on every pass.
    if (m_gameLoop)
        return;
    refreshMenus();
    if (!flags.StartupPending)
        PendingRepaint();
}

void TForm1::refreshMenus()
{
    ui->TileMode->setEnabled(flags.SetOfTilesEnabled);
    ui->ViewBtn1->setEnabled(flags.SetOfTilesEnabled);
    ui->DimensionMode->setEnabled(flags.DimensionsEnabled);
    ui->FinishGame1->setEnabled(flags.FinishEnabled);
    ui->ReplayGame1->setEnabled(flags.ReplayEnabled);
    ui->AutoPlay1->setEnabled(flags.AutoPlayEnabled);
}

void TForm1::loadTileLibrary()
{
    const QString directory = QDir::toNativeSeparators(QDir::currentPath());
    const QString name = settings.TileLibraryName;
    if (!tileSet.library.load(name, libraryDirectory)) {
        const int code = tileSet.library.errorCode();
        showMessage(this, {QStringLiteral("DLL Load Error"),
                           QStringLiteral("Unable to load %1").arg(name), QMessageBox::Critical,
                           QMessageBox::Ok});
        showMessage(this, {name, QString::asprintf("Error code: %xH / %d", code, code),
                           QMessageBox::Information, QMessageBox::Ok});
        tileSet.LibraryFailed = true;
        if (!directory.isEmpty())
            showMessage(this, {QStringLiteral("Current Directory"), directory, QMessageBox::NoIcon,
                               QMessageBox::Ok});
        return;
    }
    statusPanel(1)->setText(QStringLiteral(" Library used: ") + name);
    if (flags.StartupPending) {
        ui->Label1->setText(QStringLiteral("Loading MahJong tiles from Dynamic Link Library."));
        ui->Panel1->show();
        ui->Label1->show();
        FormPaint();
        LoadTileSet();
    }
    flags.SetOfTilesEnabled = !flags.StartupPending;
    flags.DimensionsEnabled = !flags.StartupPending;
    flags.AutoPlayEnabled = !flags.StartupPending;
}

void TForm1::LoadTileSet()
{
    if (!tileSet.library.isLoaded() || tileSet.LibraryFailed)
        return;
    const auto fault = [this](const char *title, const QString &text) {
        showMessage(this,
                    {QString::fromLatin1(title), text, QMessageBox::Critical, QMessageBox::Ok});
        tileSet.LibraryFailed = true;
    };
    if (!tileSet.FrameReady && !tileSet.loadFrame()) {
        fault(" Resource Loading", QStringLiteral("Error condition reported: Frame Bitmap."));
        return;
    }
    if (tileSet.FrameReady && !tileSet.DiagonalReady && !tileSet.loadDiagonal())
        fault(" Diagonal Resource Loading",
              QStringLiteral("Error condition reported: Tile number 45"));

    for (int face = 1; face <= FaceCount; ++face) {
        if (tileSet.loadFace(face)) {
            ui->Label1->setText(
                QString::asprintf("Loading Resource Bitmap of Tile number: %2d", face));
            processEventsFor(settings.TileLoadPause);
        } else {
            fault(" Resource Loading",
                  QString::asprintf("Error condition reported: Face number %d", face));
        }
        if (tileSet.LibraryFailed || m_resourcesReleased)
            return;
    }
    Timer2.setInterval(400);
    Timer2.start();
}

void TForm1::processEventsFor(int milliseconds)
{
    // The window keeps painting and can be moved or closed while the tiles load.
    QCoreApplication::processEvents();
    QEventLoop wait;
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    wait.exec();
    QCoreApplication::processEvents();
}

void TForm1::releaseResources()
{
    m_resourcesReleased = true;
    painter.DeckBitmap = QImage();
    tileSet.FrameBitmap = QImage();
    tileSet.DiagonalBitmap = QImage();
    tileSet.ImageList1.fill(QImage());
    tileSet.library.unload();
}

void TForm1::ApplicationHint(const QString &hint)
{
    statusPanel(0)->setText(hint);
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        ApplicationHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        // The window's activation among the program's own windows, not a return from
        // another program, which leaves the view as it was.
        if (!m_activatedOnce || !m_returnedFromOutside)
            FormActivate();
        m_activatedOnce = true;
        m_returnedFromOutside = false;
    }
    return handled;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Table) {
        switch (event->type()) {
        case QEvent::Resize:
            FormResize();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: { // the second press of a quick pair
            const auto *mouse = static_cast<QMouseEvent *>(event);
            FormMouseDown(mouse->button(), mouse->position().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            FormMouseUp(mouse->button(), mouse->position().toPoint());
            return true;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm1::FormShow()
{
    ui->ViewBtn1->hide();
    ui->ViewBtn2->hide();
    UpdateGeometry();
    if (!flags.StartupPending) {
        for (QWidget *hidden :
             {static_cast<QWidget *>(ui->Memo2), static_cast<QWidget *>(ui->Panel2),
              static_cast<QWidget *>(ui->Label1), static_cast<QWidget *>(ui->Panel1)})
            hidden->hide();
        game.board.Repaint.RepaintWindow = true;
        game.board.Repaint.RepaintTable = true;
        FormPaint();
    }
    arrowCursor();
}

void TForm1::FormResize()
{
    UpdateGeometry();
    if (!flags.StartupPending)
        flags.ResizePending = true;
}

void TForm1::FormActivate()
{
    if (settings.ScreenClass == 0) {
        if (m_refusedScreen)
            return; // the message box itself hands the activation back
        m_refusedScreen = true;
        showMessage(this, {QStringLiteral(" ZozOdud Ovedo Vavazuv"),
                           QStringLiteral("This program requires a screen resolution of \nat "
                                          "least 800 x 600, or 1024 x 768 pixels."),
                           QMessageBox::NoIcon, QMessageBox::Ok});
        close();
        return;
    }

    ui->Memo2->hide();
    restoreView(false);
    if (!flags.StartupPending)
        ui->StatusBar1->setFocus();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    bool closing = true;
    if (game.GameRunning) {
        closing =
            confirm(this, QStringLiteral(" Closing Event"), QStringLiteral("Quit game and exit?"));
        if (closing) {
            game.GameRunning = false;
            flags.DealPresent = false;
            game.GameInterrupted = true;
            StopGame();
        }
    }
    SaveWindowPlacement();
    if (!closing) {
        event->ignore();
        return;
    }
    event->accept();
    // The preferences window may still be open; the program ends with its main window.
    QCoreApplication::quit();
}

void TForm1::GameExit1Click()
{
    if (game.AutoPlayActive) {
        showMessage(this, {QStringLiteral("Jadeleaf AutoPlay"),
                           QStringLiteral("Clear deck first, by a mouse click. Thanks."),
                           QMessageBox::Critical, QMessageBox::Ok});
        return;
    }
    if (game.GameRunning) {
        if (!confirm(this, QStringLiteral(" Closing Event"), QStringLiteral("Quit game and exit?")))
            return;
        game.GameRunning = false;
        flags.DealPresent = false;
        StopGame();
    }
    SaveWindowPlacement();
    Timer1.stop();
    // The stopped game's end processing runs after this; it finds nothing left to draw with.
    releaseResources();
    close();
}

void TForm1::reportFault(std::string_view caption, std::string_view text, FaultIcon icon)
{
    showMessage(this, {fromView(caption), fromView(text),
                       icon == FaultIcon::Stop ? QMessageBox::Critical : QMessageBox::Information,
                       QMessageBox::Ok});
}

void TForm1::setStatusText(int panel, std::string_view text)
{
    statusPanel(panel)->setText(fromView(text));
}

void TForm1::setMessageLine(std::string_view text)
{
    ui->Label1->setText(fromView(text));
}

void TForm1::setScoreText(std::string_view text)
{
    ui->StaticText2->setText(fromView(text));
}

void TForm1::armMessageTimer(int milliseconds)
{
    Timer2.setInterval(milliseconds);
    Timer2.start();
}

void TForm1::stopMessageTimer()
{
    Timer2.stop();
}

bool TForm1::messageTimerActive() const
{
    return Timer2.isActive();
}

void TForm1::listingChanged()
{
    QStringList lines;
    for (const std::string &line : game.listing)
        lines.append(QString::fromStdString(line));
    ui->Memo2->setPlainText(lines.join('\n'));
}

void TForm1::pause(int milliseconds)
{
    // The window keeps painting; clicks wait for the game loop's next pass.
    QEventLoop wait;
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}
