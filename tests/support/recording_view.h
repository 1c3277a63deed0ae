/*
 * Stands in for the game's window in analysis tests. Every GameView call becomes one line in
 * calls. The message timer is only a flag that arm and stop set, so messageTimerActive answers as
 * the real timer would.
 */
#pragma once

#include "game/view.h"

#include <QString>
#include <QStringList>

// Remembers every effect a game has on the window, in order, as short readable lines.
class RecordingView : public jadeleaf::GameView
{
public:
    QStringList calls;
    bool timerActive = false;

    // Copies the lines, then clears them, so a test sees only the effects since its last take.
    QStringList take()
    {
        QStringList taken = calls;
        calls.clear();
        return taken;
    }

    void reportFault(std::string_view caption, std::string_view text,
                     jadeleaf::FaultIcon icon) override
    {
        // The icon is written only as stop or info: any icon other than Stop appears as info.
        add(QStringLiteral("fault[%1|%2]: %3")
                .arg(str(caption), icon == jadeleaf::FaultIcon::Stop ? "stop" : "info", str(text)));
    }
    void setStatusText(int panel, std::string_view text) override
    {
        add(QStringLiteral("status%1: %2").arg(panel).arg(str(text)));
    }
    void setMessageLine(std::string_view text) override { add("message: " + str(text)); }
    void setScoreText(std::string_view text) override { add("score: " + str(text)); }
    void armMessageTimer(int ms) override
    {
        timerActive = true;
        add(QStringLiteral("arm: %1").arg(ms));
    }
    void stopMessageTimer() override
    {
        timerActive = false;
        add("stop timer");
    }
    bool messageTimerActive() const override { return timerActive; }
    void showEndDialog() override { add("end dialog"); }
    void listingChanged() override { add("listing"); }
    void formPaint() override { add("paint"); }
    // Pauses are recorded with their length but never wait.
    void pause(int ms) override { add(QStringLiteral("pause: %1").arg(ms)); }

private:
    static QString str(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    void add(const QString &line) { calls.append(line); }
};
