#pragma once

#include "app/messagebox.h"
#include "app/tform1.h"
#include "app/windows.h"
#include "support/config_dir.h"
#include "support/event_loop.h"
#include "support/script.h"
#include "ui_tform1.h"

#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The program started for a test: its windows, a test tile library, a chosen deal, a start
// folder of its own for the listings, message boxes answered by `answer`, and dialogs closed at
// once and remembered.
struct Program
{
    explicit Program(std::uint32_t seed = 1, const QByteArray &storedSettings = {})
    {
        if (!storedSettings.isEmpty())
            config.write("[General]\n" + storedSettings);
        jadeleaf::setMessageHandler([this](const jadeleaf::MessageRequest &request) {
            messages.append(request.title + '|' + request.text);
            if (whileAsking)
                whileAsking();
            return answer;
        });
        jadeleaf::setDialogHandler([this](QDialog &dialog) {
            dialogs.append(dialog.metaObject()->className());
            if (onDialog)
                onDialog(dialog);
            return int(QDialog::Accepted);
        });
        windows = std::make_unique<Windows>();
        form().libraryDirectory = QStringLiteral(FAKE_LIBRARIES "/good");
        form().settings.TileLoadPause = 0;
        form().session.now = [this] { return QDateTime::fromSecsSinceEpoch(seed_); };
        seed_ = seed;
        setStartDirectory(startFolder.path());
    }
    ~Program()
    {
        windows.reset();
        jadeleaf::setMessageHandler({});
        jadeleaf::setDialogHandler({});
    }

    TForm1 &form() { return *windows->Form1; }
    const Ui::TForm1 &ui() { return form().form(); }
    jadeleaf::GameSession &session() { return form().session; }
    jadeleaf::Game &game() { return form().session.game; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

    // Up to the moment the first game would start by itself.
    bool startUp()
    {
        form().show();
        if (!runEventLoopUntil(
                [this] { return session().Timer2.isActive() || form().tileSet.LibraryFailed; }))
            return false;
        return !form().tileSet.LibraryFailed;
    }
    // Up to the end of the start-up phase, ready for a test to start a game.
    bool readyToPlay()
    {
        if (!startUp())
            return false;
        leaveStartUp();
        return true;
    }
    // Lets the first game start as the timer would, without waiting for it.
    void leaveStartUp()
    {
        session().Timer2.stop();
        session().flags.StartupPending = false;
        for (QMenu *menu : {ui().Game1, ui().View1, ui().Help1})
            menu->menuAction()->setEnabled(true);
    }

    // Where a press hits a tile: the middle of its hit rectangle.
    QPoint centre(int tile)
    {
        const jadeleaf::TileRecord &r = game().board.tile(tile);
        return {r.X + jadeleaf::DeckOriginX + 16, r.Y + jadeleaf::DeckOriginY + 21};
    }
    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(ui().Table, button, {}, point);
        QTest::mouseRelease(ui().Table, button, {}, point);
    }
    void click(int tile, Qt::MouseButton button = Qt::LeftButton) { click(centre(tile), button); }
    QString message() { return ui().Label1->text(); }
    QString status(int panel) { return form().statusPanel(panel)->text(); }
    // A game in its loop, which has made its first pass: its commands are enabled.
    bool running()
    {
        return game().GameRunning && session().gameLoopDepth() > 0 && ui().FinishGame1->isEnabled();
    }
    // Runs the program until no game is on any more: no game loop, no table waiting for the
    // clearing click.
    bool untilOver(int milliseconds = 60000)
    {
        return runEventLoopUntil(
            [this] { return session().gameLoopDepth() == 0 && !session().waitingForClick(); },
            milliseconds);
    }
    // Where the listings go.
    void setStartDirectory(const QString &path)
    {
        form().settings.StartDirectory = path;
        form().applySettings();
    }

    ConfigDir config;
    QTemporaryDir startFolder;
    std::unique_ptr<Windows> windows;
    QStringList messages;
    QStringList dialogs;
    std::function<void(QDialog &)> onDialog;
    // Runs while a message box is open, as the player reads it.
    std::function<void()> whileAsking;
    QMessageBox::StandardButton answer = QMessageBox::Yes;

private:
    std::uint32_t seed_ = 1;
};
