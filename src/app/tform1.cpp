/*
 * Runs the main window. It loads the settings and placement, lays out the table, its panels and
 * the status bar, and passes table presses, menu commands and timers to the game session. Painting
 * goes through FormPaint, which reads the board's repaint flags, draws only what they ask for onto
 * the table's canvas image and updates just the drawn region. Loading runs in steps driven by the
 * event loop: an idle pass queues the library load, the library load loads the frame and diagonal
 * pictures, and loadNextFace loads one face per m_faceTimer pause until the session's Timer2
 * starts the first game. The session reports back through the status, message, command and dialog
 * methods at the end, and m_resourcesReleased stops painting and dialogs once the program is
 * ending.
 */
#include "tform1.h"

#include "app/cursor.h"
#include "app/messagebox.h"
#include "app/pictures.h"
#include "app/placement.h"
#include "app/taboutbox.h"
#include "app/tcalendarform.h"
#include "app/tenddlg1.h"
#include "app/tinfoform.h"
#include "app/tprefdlg1.h"
#include "app/tresdlg1.h"
#include "display/look.h"
#include "ui_tform1.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QWindow>

using namespace jadeleaf;

namespace {

// Latin-1 is read for exactly the view's length, so the view need not end in a null character.
QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), ui(new Ui::TForm1)
{
    ui->setupUi(this);
    // Kept from start-up: the tile library is loaded from the program's own directory, while the
    // messages name the current directory.
    libraryDirectory = QCoreApplication::applicationDirPath();
    setWindowIcon(pictures::programIcon());
    // Settings come first, because the placement and the start directory they give are used below.
    LoadSettings();

    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 10));
    // The filter sends the table's resizes to FormResize and its mouse presses and releases to the
    // session.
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
    // The strip's Ignored horizontal policy means the panels never make the window wider. With 300
    // + 2 + 245 + 2 + 235 = 784 pixels of panels, a narrower window simply cuts off the last
    // panel.
    auto *strip = new QWidget(ui->StatusBar1);
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    constexpr std::array<int, 3> PanelWidths = {300, 245, 235};
    constexpr int PanelGap = 2;
    // The bar is 19 pixels high, as the table's measures expect; its text still has room.
    constexpr int BarHeight = 19;
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(strip);
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[i]->setContentsMargins(2, 0, 2, 0);
        // Each panel is one pixel lower than the bar, matching the bar's one-pixel top margin set
        // below.
        m_panels[i]->setGeometry(left, 0, PanelWidths[i], BarHeight - 1);
        left += PanelWidths[i] + PanelGap;
    }
    strip->setFixedHeight(BarHeight - 1);
    ui->StatusBar1->setSizeGripEnabled(false);
    ui->StatusBar1->layout()->setContentsMargins(0, 1, 0, 0);
    ui->StatusBar1->addWidget(strip, 1);
    ui->StatusBar1->setFixedHeight(BarHeight);

    // The message line, the side listing and both panels stay hidden until start-up loading or a
    // game shows them.
    for (QWidget *hidden : {static_cast<QWidget *>(ui->Memo2), static_cast<QWidget *>(ui->Panel2),
                            static_cast<QWidget *>(ui->Label1), static_cast<QWidget *>(ui->Panel1)})
        hidden->hide();
    UpdateGeometry();
    // The window is never narrower than the table. Without a saved placement it is resized;
    // otherwise the saved outer width is raised and the window is placed again.
    if (m_outerPlacement.isNull() && width() < TableWidth) {
        resize(TableWidth, height());
    } else if (!m_outerPlacement.isNull() && m_outerPlacement.width() < TableWidth) {
        m_outerPlacement.setWidth(TableWidth);
        placeWindow();
    }

    // aboutToBlock is emitted each time the event loop runs out of events, which gives an idle
    // pass after every burst of work.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TForm1::ApplicationIdle);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                // Leaving the program is noted, so that the next WindowActivate, a return from
                // outside, does not reset the view.
                if (state != Qt::ApplicationActive)
                    m_returnedFromOutside = true;
            });

    // Three hundred milliseconds after RefreshSidePicture loads a picture, Timer3Timer lets
    // FormPaint draw it.
    Timer3.setInterval(300);
    Timer3.setSingleShot(true);
    m_faceTimer.setSingleShot(true);

    // The menus stay off until the session calls enableMenus.
    for (QMenu *menu : {ui->Game1, ui->View1, ui->Help1})
        menu->menuAction()->setEnabled(false);
    statusPanel(0)->setText(QStringLiteral(" Dir: ") + settings.StartDirectory);

    // Game commands are connected straight to the session object; the window's own commands go to
    // its slots below.
    const std::pair<QAction *, void (GameSession::*)()> sessionCommands[] = {
        {ui->NewGame1, &GameSession::NewGame1Click},
        {ui->FinishGame1, &GameSession::FinishGame1Click},
        {ui->ReplayGame1, &GameSession::ReplayGame1Click},
        {ui->AutoPlay1, &GameSession::AutoPlay1Click},
    };
    for (const auto &[action, handler] : sessionCommands)
        connect(action, &QAction::triggered, &session, handler);
    const std::pair<QAction *, void (TForm1::*)()> commands[] = {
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
    connect(&Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
    connect(&m_faceTimer, &QTimer::timeout, this, &TForm1::loadNextFace);
}

TForm1::~TForm1()
{
    delete ui;
}

void TForm1::LoadSettings()
{
    // Set before load, so that a store that cannot be written during load is already reported in a
    // message box over this window.
    settings.setFailureReport(
        [this](const QString &title, const QString &text) { reportSettingsFailure(title, text); });
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024 x 768 screen is assumed.
    settings.load(screen ? screen->geometry().size() : QSize(1024, 768),
                  QDir::toNativeSeparators(QDir::currentPath()));
    applySettings();
    applyPlacement();
}

void TForm1::applySettings()
{
    const SettingsValues &v = settings.values;
    session.setSettings({v.TimeDisplay, v.InfoDisplay, v.Assistance, settings.AutoPlayPause,
                         v.GameNumber, settings.StartDirectory});
}

void TForm1::applyPlacement()
{
    const SettingsValues &v = settings.values;
    // FormState 0 means no placement was saved, so the window keeps the size its form gives it.
    if (v.FormState == 0)
        return;
    QRect placement(v.FormLeft, v.FormTop, v.FormWidth, v.FormHeight);
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    // A saved rectangle that placementUsable rejects on the present screens falls back to almost
    // the whole screen. On a 1280 x 1024 screen of class 2 that is left 1, top 1, 1279 x 995,
    // since 29 pixels come off the height.
    if (!placementUsable(placement, screens)) {
        const QSize screen = settings.ScreenSize;
        placement =
            QRect(1, 1, screen.width() - 1, screen.height() - (settings.ScreenClass == 2 ? 29 : 1));
    }
    // On the first start, the rectangle is also kept inside the primary screen's available area.
    if (const QScreen *screen = QGuiApplication::primaryScreen(); screen && settings.FirstStart)
        placement = insideArea(placement, screen->availableGeometry());
    // A window saved maximised comes back as a normal window with those bounds.
    m_outerPlacement = placement;
    placeWindow();
}

// The placement is the outer rectangle; the frame around the window is known only once the
// window manager has framed it, so the window is placed again then.
void TForm1::placeWindow()
{
    // Before the window has a native handle no frame is known, and empty margins are used; event()
    // places the window again once the real margins exist.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    setGeometry(clientGeometry(m_outerPlacement, frame));
}

void TForm1::SaveWindowPlacement()
{
    SettingsValues &v = settings.values;
    // A minimised window keeps the values saved last, but the write still happens.
    if (!isMinimized()) {
        const QRect outer = frameGeometry();
        v.FormTop = outer.top();
        v.FormLeft = outer.left();
        v.FormWidth = outer.width();
        v.FormHeight = outer.height();
        // Maximised gives 2, normal gives 1, and any other state such as full screen gives 0,
        // which the next start treats as no placement.
        v.FormState = isMaximized() ? 2 : windowState() == Qt::WindowNoState ? 1 : 0;
    }
    settings.writeWindowPlacement();
}

void TForm1::reportSettingsFailure(const QString &title, const QString &text)
{
    jadeleaf::showMessage(this, {title, text, QMessageBox::Warning, QMessageBox::Ok});
}

QSize TForm1::clientSize() const
{
    // A hidden status bar adds no height to the client size.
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
    // A true result from geometry.update asks for the whole window to be repainted on the next
    // paint.
    if (geometry.update(clientSize(), statusBar, settings.values.SideWindowWidthSetting,
                        settings.values.SideWindowHeightSetting))
        session.game.board.Repaint.RepaintWindow = true;

    const ControlPlacement place = placeControls(ui->Label1->height(), ui->StaticText1->width());
    ui->Panel1->setGeometry(place.Panel1);
    ui->ViewBtn1->setGeometry(place.ViewBtn1);
    ui->ViewBtn2->setGeometry(place.ViewBtn2);
    // A hand-edited side-window size must not ask for an absurd widget.
    const QRect side = geometry.sideWindow();
    // Each side is held to the range 0 to 16384 pixels.
    ui->Memo2->setGeometry(side.left(), side.top(), std::clamp(side.width(), 0, 16384),
                           std::clamp(side.height(), 0, 16384));
    ui->Label1->setGeometry(place.Label1);
    ui->Panel2->setGeometry(place.Panel2);
    ui->StaticText1->setGeometry(place.StaticText1);
    ui->StaticText2->setGeometry(place.StaticText2);

    const int score = session.game.board.Score;
    // A nonzero score is right-aligned in three places after a space, so 7 becomes a space, two
    // spaces and 7. Zero is written as " 000".
    ui->StaticText2->setText(QString::asprintf(score != 0 ? " %3d" : " %03d", score));
}

void TForm1::FormPaint()
{
    if (m_resourcesReleased || m_painting)
        return; // the program is ending, or a fault's message box came in between
    m_painting = true;
    QImage &image = ui->Table->canvas();
    const Board &board = session.game.board;
    RepaintFlags &repaint = session.game.board.Repaint;
    const SessionFlags &flags = session.flags;
    // Only what was drawn goes to the screen: a pair removed redraws the deck, not the window.
    QRegion drawn;
    {
        QPainter canvas(&image);
        const QRect tablePart(0, 0, TableWidth, geometry.TableHeight);
        // Each fill paints the table colour and also adds the area to the region sent to the
        // screen.
        const auto fill = [&](const QRect &area) {
            canvas.fillRect(area, TableColour);
            drawn += area;
        };
        // The outline is drawn only on the table view, and only once start-up is over.
        const auto tableFrame = [&] {
            if (!flags.StartupPending && flags.ViewMode == TableView)
                drawOutline(canvas, {SideGap, SideGap},
                            {TableWidth - SideGap, geometry.TableHeight - SideGap}, FrameColour);
        };
        // With no game running, a whole-window repaint takes precedence over a table repaint, and
        // each flag is cleared once its part is drawn.
        if (!session.game.GameRunning) {
            if (repaint.RepaintWindow) {
                fill(image.rect());
                repaint.RepaintWindow = false;
                tableFrame();
            } else if (repaint.RepaintTable) {
                fill(tablePart);
                repaint.RepaintTable = false;
                tableFrame();
            }
        } else {
            // Asked for before any tile is drawn, the whole deck goes to the window; after
            // tiles alone were drawn, only the tiles that look different.
            bool wholeDeck = repaint.CopyDeck;
            // The deck image is drawn first, so changed holds the tiles that look different. The
            // window or table fills after it only decide whether the whole deck is copied.
            const QRegion changed = painter.drawDeck(board, repaint);
            if (repaint.RepaintWindow) {
                fill(image.rect());
                repaint.RepaintWindow = false;
                wholeDeck = true;
            }
            if (repaint.RepaintTable) {
                fill(tablePart);
                repaint.RepaintTable = false;
                wholeDeck = true;
            }
            // A page in front keeps the table behind it until the page is left.
            if (repaint.CopyDeck && flags.ViewMode == TableView) {
                // Each rectangle of the region is copied from the deck image to the canvas, moved
                // by DeckRect's top-left corner.
                const QRegion copied = wholeDeck ? QRegion(painter.DeckBitmap.rect()) : changed;
                for (const QRect &part : copied)
                    canvas.drawImage(part.topLeft() + DeckRect.topLeft(), painter.DeckBitmap, part);
                drawn += copied.translated(DeckRect.topLeft());
                repaint.CopyDeck = false;
            }
        }
        // An information page is drawn over the table part, and the whole part is marked as drawn.
        if (!flags.StartupPending && flags.ViewMode != TableView) {
            drawInformationPage(canvas);
            drawn += tablePart;
        }
        // A start-up picture that failed once is not tried again on every repaint.
        if (flags.StartupPending && tileSet.library.isLoaded() && !tileSet.LibraryFailed) {
            painter.drawStartupScreen(canvas);
            drawn += image.rect(); // the picture may be larger than the deck
        }
        const QRect side = geometry.sideWindow();
        // The side picture is drawn once per load: PictureShown stays true until Timer3Timer
        // clears it. Nothing is drawn while that timer runs or in the dimensions view.
        if (flags.ViewMode != DimensionsView && !PictureTimerPending &&
            settings.values.ShowPicture && PictureFileOk && !PictureShown &&
            !PictureBitmap.image().isNull() && side.width() > 0 && side.height() > 0) {
            canvas.setRenderHint(QPainter::SmoothPixmapTransform);
            canvas.drawImage(side, PictureBitmap.image());
            drawn += side;
            PictureShown = true;
        }
    }
    // Only the region collected above is sent to the screen.
    ui->Table->update(drawn);
    m_painting = false;
    // Faults are reported after m_painting is cleared, so a repaint asked for during their message
    // boxes can still draw.
    painter.reportFaults();
}

void TForm1::drawInformationPage(QPainter &canvas)
{
    const int viewMode = session.flags.ViewMode;
    // The message panels would cover the page, so they are hidden before it is drawn.
    showMessagePanels(false);
    drawPage(canvas, PageTitle(viewMode), tileSet);
    const bool gameRunning = session.game.GameRunning;
    if (viewMode == TileSetView) {
        ui->ViewBtn2->hide();
        // While a game runs the tile page is given the board; otherwise it gets null.
        drawPage(canvas, SetOfTilesPage(24, 16, gameRunning ? &session.game.board : nullptr),
                 tileSet);
        return;
    }
    // Every view other than the tile set draws the dimensions page, but only when no game is
    // running. The second and third status panels are cleared in both cases.
    if (!gameRunning)
        drawPage(canvas, DimensionsPage(24, 16, dimensions()), tileSet);
    statusPanel(1)->clear();
    statusPanel(2)->clear();
}

Dimensions TForm1::dimensions() const
{
    // The states are checked in this order, so a window that is both minimised and maximised
    // reports minimized.
    const QString status = isMinimized()                        ? QStringLiteral("minimized")
                           : isMaximized()                      ? QStringLiteral("maximized")
                           : windowState() == Qt::WindowNoState ? QStringLiteral("normal")
                                                                : QStringLiteral("undefined");
    return {settings.ScreenSize,      settings.ScreenClass,        geometry.client,
            geometry.TableHeight,     geometry.SideWindowMaxWidth, geometry.SideWindowMaxHeight,
            geometry.SideWindowWidth, geometry.SideWindowHeight,   status};
}

void TForm1::ApplicationIdle()
{
    if (settings.ScreenClass == 0)
        return; // the screen is refused at the first activation; nothing loads behind that

    // Loading shows message boxes and waits, so it runs from the event loop, not from here.
    if (!tileSet.library.isLoaded() && !tileSet.LibraryFailed && !m_libraryLoadQueued) {
        // The flag keeps later idle passes from queueing a second load while the first one waits.
        m_libraryLoadQueued = true;
        QTimer::singleShot(0, this, &TForm1::loadTileLibrary);
    }
    // A game loop keeps the menus and repaints itself on every pass.
    if (session.gameLoopDepth() > 0)
        return;
    // Menus are refreshed on each idle pass outside a game loop; the pending repaint waits until
    // start-up loading is over.
    session.refreshMenus();
    if (!session.flags.StartupPending)
        session.PendingRepaint();
}

void TForm1::loadTileLibrary()
{
    const QString directory = QDir::toNativeSeparators(QDir::currentPath());
    const QString name = settings.TileLibraryName;
    // On failure three boxes follow one another: the error, the library's error code in hex and
    // decimal (20 shows as 14H / 20), and the current directory when it is known. LibraryFailed
    // then stops any further loading.
    if (!tileSet.library.load(name, libraryDirectory)) {
        const int code = tileSet.library.errorCode();
        jadeleaf::showMessage(this, {QStringLiteral("DLL Load Error"),
                                     QStringLiteral("Unable to load %1").arg(name),
                                     QMessageBox::Critical, QMessageBox::Ok});
        jadeleaf::showMessage(this, {name, QString::asprintf("Error code: %xH / %d", code, code),
                                     QMessageBox::Information, QMessageBox::Ok});
        tileSet.LibraryFailed = true;
        if (!directory.isEmpty())
            jadeleaf::showMessage(this, {QStringLiteral("Current Directory"), directory,
                                         QMessageBox::NoIcon, QMessageBox::Ok});
        return;
    }
    statusPanel(1)->setText(QStringLiteral(" Library used: ") + name);
    SessionFlags &flags = session.flags;
    // During start-up, the message line is shown and painted at once, before the tile set loading
    // begins.
    if (flags.StartupPending) {
        ui->Label1->setText(QStringLiteral("Loading MahJong tiles from Dynamic Link Library."));
        ui->Panel1->show();
        ui->Label1->show();
        FormPaint();
        LoadTileSet();
    }
    // The tile set and dimensions views and auto play stay off while start-up is still pending.
    flags.SetOfTilesEnabled = !flags.StartupPending;
    flags.DimensionsEnabled = !flags.StartupPending;
    flags.AutoPlayEnabled = !flags.StartupPending;
}

void TForm1::LoadTileSet()
{
    if (!tileSet.library.isLoaded() || tileSet.LibraryFailed)
        return;
    // The Ready flags make a repeated call load the frame and the diagonal picture only once.
    if (!tileSet.FrameReady && !tileSet.loadFrame()) {
        showMessage(QStringLiteral(" Resource Loading"),
                    QStringLiteral("Error condition reported: Frame Bitmap."), MessageIcon::Stop);
        tileSet.LibraryFailed = true;
        return;
    }
    if (tileSet.FrameReady && !tileSet.DiagonalReady && !tileSet.loadDiagonal()) {
        showMessage(QStringLiteral(" Diagonal Resource Loading"),
                    QStringLiteral("Error condition reported: Tile number 45"), MessageIcon::Stop);
        tileSet.LibraryFailed = true;
    }
    m_nextFace = 1;
    loadNextFace();
}

// One face, then the pause before the next one; the window goes on painting meanwhile and
// can be moved or closed. The pause after the last face ends with the first game's timer.
void TForm1::loadNextFace()
{
    // Past the last face, loading ends by starting the session's Timer2 at 400 ms.
    if (m_nextFace > FaceCount) {
        session.Timer2.setInterval(400);
        session.Timer2.start();
        return;
    }
    // Faces are numbered from 1 to FaceCount, and m_nextFace moves on before loading, so a failed
    // face is not tried again.
    const int face = m_nextFace++;
    if (tileSet.loadFace(face)) {
        ui->Label1->setText(QString::asprintf("Loading Resource Bitmap of Tile number: %2d", face));
    } else {
        showMessage(QStringLiteral(" Resource Loading"),
                    QString::asprintf("Error condition reported: Face number %d", face),
                    MessageIcon::Stop);
        tileSet.LibraryFailed = true;
    }
    // A failure, or a release during the face's message box, ends the chain without starting
    // another timer.
    if (tileSet.LibraryFailed || m_resourcesReleased)
        return;
    // TileLoadPause sets the gap in milliseconds between two faces.
    m_faceTimer.start(settings.TileLoadPause);
}

void TForm1::releaseResources()
{
    // Set first, so that any paint or dialog reached from here on sees that the program is ending.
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
    // Status tips are written to the first status panel and not passed on to the base class.
    if (event->type() == QEvent::StatusTip) {
        ApplicationHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    const bool handled = QMainWindow::event(event);
    // The first event after the window manager has framed the window places it again with the real
    // margins; m_framed makes this happen once.
    if (!m_framed && !m_outerPlacement.isNull() && windowHandle() &&
        !windowHandle()->frameMargins().isNull()) {
        m_framed = true;
        placeWindow();
    }
    if (event->type() == QEvent::WindowActivate) {
        // The window's activation among the program's own windows, not a return from
        // another program, which leaves the view as it was.
        if (!m_activatedOnce || !m_returnedFromOutside)
            FormActivate();
        // Set after the check, so the very first activation always runs FormActivate.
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
            const QPoint at = mouse->position().toPoint();
            // The message line, the score box and the buttons are not the table.
            if (ui->Table->childAt(at))
                return true;
            session.FormMouseDown(mouse->button(), at);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint at = mouse->position().toPoint();
            if (ui->Table->childAt(at))
                return true;
            session.FormMouseUp(mouse->button(), at);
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
    // Only shows asked for by the program run FormShow; a show that comes from outside the
    // program, such as the window manager restoring the window, does not.
    if (!event->spontaneous())
        FormShow();
}

void TForm1::FormShow()
{
    ui->ViewBtn1->hide();
    ui->ViewBtn2->hide();
    // The geometry is updated before painting, so the panels and the side window stand in their
    // present places.
    UpdateGeometry();
    if (!session.flags.StartupPending) {
        for (QWidget *hidden :
             {static_cast<QWidget *>(ui->Memo2), static_cast<QWidget *>(ui->Panel2),
              static_cast<QWidget *>(ui->Label1), static_cast<QWidget *>(ui->Panel1)})
            hidden->hide();
        // Both flags are set, so this paint covers the whole window and the table.
        session.game.board.Repaint.RepaintWindow = true;
        session.game.board.Repaint.RepaintTable = true;
        FormPaint();
    } else {
        // During start-up only the side picture is loaded; the loading steps do the start-up
        // painting.
        RefreshSidePicture();
    }
    arrowCursor();
}

void TForm1::FormResize()
{
    UpdateGeometry();
    if (!session.flags.StartupPending) {
        // The session handles the resize on its next pass after wake.
        session.flags.ResizePending = true;
        session.wake();
    }
}

void TForm1::FormActivate()
{
    if (settings.ScreenClass == 0) {
        if (m_refusedScreen)
            return; // the message box itself hands the activation back
        m_refusedScreen = true;
        jadeleaf::showMessage(this,
                              {QStringLiteral(" ZozOdud Ovedo Vavazuv"),
                               QStringLiteral("This program requires a screen resolution of \nat "
                                              "least 800 x 600, or 1024 x 768 pixels."),
                               QMessageBox::NoIcon, QMessageBox::Ok});
        // The window closes after the message, which goes through closeEvent.
        close();
        return;
    }

    ui->Memo2->hide();
    // Each activation from among the program's own windows puts the table view back and repaints
    // it.
    restoreView(false);
    if (!session.flags.StartupPending)
        ui->StatusBar1->setFocus();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The placement is saved even when closing is refused, so every close attempt writes the
    // window's place.
    const bool closing = session.confirmClose();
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
    // Exit order: the placement is saved, the game timer stopped and the resources released before
    // close, so the end processing that follows has nothing to draw with.
    if (!session.confirmExit())
        return;
    SaveWindowPlacement();
    session.Timer1.stop();
    releaseResources();
    close();
    // The stopped game's end processing: it finds nothing left to draw with.
    session.finishStoppedGame();
}

void TForm1::GamePref1Click()
{
    // Not available during start-up or without a preferences window. The window is shown modeless,
    // 30, 29 from the table's corner.
    if (session.flags.StartupPending || !m_windows.PrefDlg1)
        return;
    ::arrowCursor();
    TPrefDlg1 &dialog = *m_windows.PrefDlg1;
    dialog.move(clientOrigin() + QPoint(30, 29));
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void TForm1::TileModeClick()
{
    // The tile page takes the table, and RefreshSidePicture reloads the side picture beside it.
    session.flags.ViewMode = TileSetView;
    session.game.board.Repaint.RepaintTable = true;
    RefreshSidePicture();
    FormPaint();
}

void TForm1::DimensionModeClick()
{
    session.flags.ViewMode = DimensionsView;
    // The side listing is hidden, and FormPaint draws no side picture in this view.
    ui->Memo2->hide();
    session.game.board.Repaint.RepaintTable = true;
    FormPaint();
}

void TForm1::ViewBtn1Click()
{
    SessionFlags &flags = session.flags;
    RepaintFlags &repaint = session.game.board.Repaint;
    if (flags.StartupPending)
        return;
    // The button toggles between the tile page and the table. Going back copies the whole deck
    // again and shows the panels and, outside auto play, the support button.
    if (flags.ViewMode != TileSetView) {
        showMessagePanels(false);
        flags.ViewMode = TileSetView;
        repaint.RepaintTable = true;
        repaint.CopyDeck = false;
    } else {
        flags.ViewMode = TableView;
        repaint.RepaintTable = true;
        if (!session.game.AutoPlayActive)
            ui->ViewBtn2->show();
        showMessagePanels(true);
        repaint.CopyDeck = true;
    }
    RefreshSidePicture();
    FormPaint();
    // Both tips are cleared after the first press, so the hint no longer appears.
    ui->ViewBtn1->setToolTip({});
    ui->ViewBtn1->setStatusTip({});
    ui->StatusBar1->setFocus();
}

void TForm1::ViewBtn2Click()
{
    if (!session.game.AutoPlayActive) {
        // The listing toggles. It opens only on a class-2 screen when TableWidth plus the side
        // window's width fit in the outer width; with a 300-pixel side window, the frame must be
        // at least TableWidth + 300 wide.
        if (ui->Memo2->isVisible()) {
            ui->Memo2->hide();
        } else if (settings.ScreenClass == 2 &&
                   TableWidth + geometry.SideWindowWidth <= frameGeometry().width()) {
            ui->Memo2->show();
        } else {
            jadeleaf::showMessage(
                this, {QStringLiteral(" Jadeleaf Runtime Support "),
                       QStringLiteral("Not enough room in side window for string display."),
                       QMessageBox::NoIcon, QMessageBox::Ok});
        }
    }
    ui->ViewBtn2->setToolTip({});
    ui->ViewBtn2->setStatusTip({});
    ui->StatusBar1->setFocus();
}

void TForm1::HelpAbout1Click()
{
    if (!m_windows.AboutBox)
        return;
    TAboutBox &box = *m_windows.AboutBox;
    box.hide();
    // The box goes back beside the table whenever it becomes active.
    box.setClientOrigin([this] { return clientOrigin(); });
    placeAndRun(box, {30, 29});
}

void TForm1::QuickInfo1Click()
{
    if (!m_windows.InfoForm)
        return;
    // On a class-2 screen, a frame taller than 614 pixels puts the box 27 pixels down instead of
    // 8.
    const bool lower = settings.ScreenClass == 2 && frameGeometry().height() > 614;
    placeAndRun(*m_windows.InfoForm, {36, lower ? 27 : 8});
    // After the info window closes, the table view is put back, hiding the side listing when no
    // game runs.
    restoreView(true);
}

void TForm1::ShowDate1Click()
{
    if (!m_windows.CalendarForm)
        return;
    placeAndRun(*m_windows.CalendarForm, {30, 29});
    restoreView(true);
}

// The window's own modal dialogs run their own event loop until closed; a game waits meanwhile.
void TForm1::placeAndRun(QDialog &dialog, QPoint offset)
{
    // The dialog stands at the table's client origin in screen coordinates plus the offset.
    dialog.move(clientOrigin() + offset);
    runModal(dialog);
}

// Puts the table view back after the window or a small window of its own was in front.
void TForm1::restoreView(bool afterSmallWindow)
{
    ::arrowCursor();
    if (session.flags.StartupPending)
        return;
    if (!session.game.GameRunning) {
        showMessagePanels(false);
        if (afterSmallWindow)
            ui->Memo2->hide();
    } else if (session.flags.ViewMode == TableView) {
        // In the table view of a running game, the whole deck is copied again and the panels are
        // shown.
        session.game.board.Repaint.CopyDeck = true;
        showMessagePanels(true);
        if (!session.game.AutoPlayActive)
            ui->ViewBtn2->show();
    }
    // The table part is repainted in every case once start-up is over.
    session.game.board.Repaint.RepaintTable = true;
    RefreshSidePicture();
    FormPaint();
}

// The side window's area: the picture's place and the gap around it.
void TForm1::clearSideWindow()
{
    const QRect side = geometry.sideWindow();
    // The area reaches SideGap past the picture on the right and at the bottom, so the gap is
    // cleared as well.
    const QRect area(side.topLeft(), side.size() + QSize(SideGap, SideGap));
    // A side window with no width or height paints nothing.
    if (area.width() > 0 && area.height() > 0) {
        QPainter canvas(&ui->Table->canvas());
        canvas.fillRect(area, TableColour);
        ui->Table->update(area);
    }
}

void TForm1::RefreshSidePicture()
{
    SettingsValues &v = settings.values;
    const SessionFlags &flags = session.flags;
    // New side-window sizes from the preferences reach the listing too, picture or not.
    if (flags.PrefsChanged || flags.ResizePending) {
        // Cleared before the geometry changes, so the old area is wiped before the new one is
        // worked out.
        clearSideWindow();
        UpdateGeometry();
    }
    if (v.ShowPicture && !PictureFileOk)
        v.ShowPicture = false; // only a file the preferences confirmed in this run is shown
    clearSideWindow();
    if (!v.ShowPicture)
        return;
    // load returns an empty text on success and a description of the problem otherwise.
    if (const QString problem = PictureBitmap.load(v.SWBmpPath); !problem.isEmpty()) {
        // Told once: the option goes off, as if the file had never been confirmed, so that the
        // next activation does not ask again.
        v.ShowPicture = false;
        showMessage(QStringLiteral(" Load Error"),
                    QStringLiteral("Unable to load side window Bitmap.\n\n%1\n(%2)")
                        .arg(QDir::toNativeSeparators(v.SWBmpPath), problem),
                    MessageIcon::Stop);
        return;
    }
    // During start-up the timer is not started; otherwise Timer3Timer lets the picture be drawn
    // 300 ms later.
    if (!flags.StartupPending) {
        PictureTimerPending = true;
        Timer3.start();
    }
}

void TForm1::Timer3Timer()
{
    Timer3.stop();
    PictureTimerPending = false;
    if (settings.values.ShowPicture && PictureFileOk && !PictureBitmap.image().isNull()) {
        // PictureShown is cleared so that FormPaint draws the picture once more.
        PictureShown = false;
        FormPaint();
    }
}

void TForm1::reportFault(std::string_view caption, std::string_view text, FaultIcon icon)
{
    // Stop maps to the stop icon, and any other fault icon maps to the information icon.
    showMessage(fromView(caption), fromView(text),
                icon == FaultIcon::Stop ? MessageIcon::Stop : MessageIcon::Information);
}

void TForm1::setStatusText(int panel, const QString &text)
{
    statusPanel(panel)->setText(text);
}

void TForm1::setMessageLine(const QString &text)
{
    ui->Label1->setText(text);
}

QString TForm1::messageLine() const
{
    return ui->Label1->text();
}

void TForm1::setScoreText(const QString &text)
{
    ui->StaticText2->setText(text);
}

void TForm1::showMessagePanels(bool shown)
{
    ui->Panel1->setVisible(shown);
    ui->Label1->setVisible(shown);
    ui->Panel2->setVisible(shown);
}

void TForm1::showInformationButton(bool shown)
{
    ui->ViewBtn1->setVisible(shown);
}

void TForm1::showSupportButton(bool shown)
{
    ui->ViewBtn2->setVisible(shown);
}

void TForm1::hideSideText()
{
    ui->Memo2->hide();
}

void TForm1::enableCommand(Command command, bool enabled)
{
    switch (command) {
    case Command::NewGame:
        ui->NewGame1->setEnabled(enabled);
        break;
    case Command::FinishGame:
        ui->FinishGame1->setEnabled(enabled);
        break;
    case Command::ReplayGame:
        ui->ReplayGame1->setEnabled(enabled);
        break;
    case Command::AutoPlay:
        ui->AutoPlay1->setEnabled(enabled);
        break;
    case Command::SetOfTiles:
        ui->TileMode->setEnabled(enabled);
        // The tile set command also turns on ViewBtn1, which opens the same page.
        ui->ViewBtn1->setEnabled(enabled);
        break;
    case Command::Dimensions:
        ui->DimensionMode->setEnabled(enabled);
        break;
    }
}

void TForm1::enableMenus()
{
    for (QMenu *menu : {ui->Game1, ui->View1, ui->Help1})
        menu->menuAction()->setEnabled(true);
}

void TForm1::listingChanged(const std::vector<std::string> &listing)
{
    QStringList lines;
    for (const std::string &line : listing)
        lines.append(QString::fromStdString(line));
    // The listing replaces the side listing's whole text, one line per entry.
    ui->Memo2->setPlainText(lines.join('\n'));
}

void TForm1::hourglassCursor()
{
    ::hourglassCursor();
}

void TForm1::arrowCursor()
{
    ::arrowCursor();
}

bool TForm1::confirm(const QString &title, const QString &text)
{
    return jadeleaf::confirm(this, title, text);
}

void TForm1::showMessage(const QString &title, const QString &text, MessageIcon icon)
{
    // The icon's integer value selects one of these four, in this order.
    static constexpr QMessageBox::Icon Icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                  QMessageBox::Warning, QMessageBox::Critical};
    jadeleaf::showMessage(this, {title, text, Icons[int(icon)], QMessageBox::Ok});
}

void TForm1::showEndDialog()
{
    ui->Label1->clear();
    ui->Panel1->hide();
    // The end dialog is centred on the table's width and stands 20 pixels above PanelTop. Being
    // 270 wide, its left edge is at TableWidth / 2 - 135.
    if (m_windows.EndDlg1 && !m_resourcesReleased) {
        TEndDlg1 &dialog = *m_windows.EndDlg1;
        dialog.move(clientOrigin() +
                    QPoint(TableWidth / 2 - TEndDlg1::OuterWidth / 2, PanelTop - 20));
        runModal(dialog);
    }
    // Panel1 is shown again afterwards, even when no dialog ran.
    ui->Panel1->show();
}

void TForm1::showResults(int percent, int tipIndex)
{
    if (m_resourcesReleased || !m_windows.ResDlg1)
        return; // the program is ending
    TResDlg1 &dialog = *m_windows.ResDlg1;
    // The dialog is filled with the percentage and the tip before it is placed and run.
    dialog.present(percent, settings.values.ShowMessages, tipIndex);
    placeAndRun(dialog, {30, 28});
}

bool TForm1::modalOpen() const
{
    return openModals() > 0;
}

bool TForm1::tilesReady() const
{
    // This means only that no loading step has failed so far, not that every face has been loaded.
    return !tileSet.LibraryFailed;
}
