#pragma once

#include "app/settings.h"
#include "display/geometry.h"
#include "display/pages.h"
#include "display/painter.h"
#include "display/sidepicture.h"
#include "display/tileset.h"
#include "play/gamesession.h"
#include "play/sessionview.h"

#include <QMainWindow>
#include <QTimer>
#include <array>

class QDialog;
class QLabel;
class QPainter;
class TAboutBox;
class TCalendarForm;
class TEndDlg1;
class TInfoForm;
class TPrefDlg1;
class TResDlg1;

namespace Ui {
class TForm1;
}

// The windows the main window opens; all are created after it.
struct DialogWindows
{
    TAboutBox *AboutBox = nullptr;
    TInfoForm *InfoForm = nullptr;
    TResDlg1 *ResDlg1 = nullptr;
    TCalendarForm *CalendarForm = nullptr;
    TEndDlg1 *EndDlg1 = nullptr;
    TPrefDlg1 *PrefDlg1 = nullptr;
};

// The main window: the table, its menus and status bar. It shows the game session, forwards
// the player's input and commands to it, and keeps the settings, the placement and the tiles.
class TForm1 : public QMainWindow, public jadeleaf::SessionView
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    const Ui::TForm1 &form() const { return *ui; }
    QLabel *statusPanel(int index) const { return m_panels.at(index); }

    Settings settings;
    jadeleaf::TableGeometry geometry;
    jadeleaf::TileSet tileSet;
    jadeleaf::TablePainter painter{tileSet, *this};
    jadeleaf::GameSession session{*this, settings};
    // The program's folder: the tile libraries are looked for there, then in the installed
    // library folder beside it (TileLibrary::searchFolders).
    QString libraryDirectory;
    // The side window's picture: the file confirmed by the preferences in this run, the
    // picture drawn since the last refresh, and the 300 ms before it is drawn again.
    jadeleaf::SidePicture PictureBitmap;
    bool PictureFileOk = false;
    bool PictureShown = false;
    bool PictureTimerPending = false;
    QTimer Timer3;

    void attachWindows(const DialogWindows &windows) { m_windows = windows; }
    // The settings changed: the game follows them from now on.
    void applySettings();

    // The client area: below the menu bar, the table widget and the status bar together.
    QSize clientSize() const;
    QPoint clientOrigin() const;

    void UpdateGeometry();
    void FormPaint();
    void ApplicationIdle();
    void LoadTileSet();
    void ApplicationHint(const QString &hint);
    void FormActivate();
    void SaveWindowPlacement();
    void RefreshSidePicture();

public slots:
    void GamePref1Click();
    void GameExit1Click();
    void TileModeClick();
    void DimensionModeClick();
    void HelpAbout1Click();
    void QuickInfo1Click();
    void ShowDate1Click();
    void ViewBtn1Click();
    void ViewBtn2Click();
    void Timer3Timer();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // SessionView
    void reportFault(std::string_view caption, std::string_view text,
                     jadeleaf::FaultIcon icon) override;
    void setStatusText(int panel, const QString &text) override;
    void setMessageLine(const QString &text) override;
    QString messageLine() const override;
    void setScoreText(const QString &text) override;
    void showMessagePanels(bool shown) override;
    void showInformationButton(bool shown) override;
    void showSupportButton(bool shown) override;
    void hideSideText() override;
    void enableCommand(jadeleaf::Command command, bool enabled) override;
    void enableMenus() override;
    void listingChanged(const std::vector<std::string> &listing) override;
    void formPaint() override { FormPaint(); }
    void refreshSidePicture() override { RefreshSidePicture(); }
    void hourglassCursor() override;
    void arrowCursor() override;
    bool confirm(const QString &title, const QString &text) override;
    void showMessage(const QString &title, const QString &text,
                     jadeleaf::MessageIcon icon) override;
    void showEndDialog() override;
    void showResults(int percent, int tipIndex) override;
    bool modalOpen() const override;
    bool tilesReady() const override;

private:
    void LoadSettings();
    void applyPlacement();
    void placeWindow();
    void FormShow();
    void FormResize();
    void reportSettingsFailure(const QString &title, const QString &text);
    void loadTileLibrary();
    void loadNextFace();
    void releaseResources();
    void restoreView(bool afterSmallWindow);
    void clearSideWindow();
    void drawInformationPage(QPainter &canvas);
    jadeleaf::Dimensions dimensions() const;
    void placeAndRun(QDialog &dialog, QPoint offset);

    Ui::TForm1 *ui;
    std::array<QLabel *, 3> m_panels{};
    DialogWindows m_windows;
    // The tile images load one face per timer event, with the chosen pause in between.
    QTimer m_faceTimer;
    int m_nextFace = 0;
    QRect m_outerPlacement; // from the settings, frame included
    bool m_framed = false;
    bool m_refusedScreen = false;
    bool m_activatedOnce = false;
    bool m_returnedFromOutside = false;
    bool m_libraryLoadQueued = false;
    bool m_resourcesReleased = false;
    bool m_painting = false;
};
