/*
 * Stands in for the window in session tests. Each SessionView call becomes a short text line
 * appended to calls, in call order, and the session's questions get answers the test sets
 * beforehand. confirm marks itself modal while whileAsking runs, so code called from there sees
 * modalOpen return true. tilesLoaded decides what tilesReady reports. RecordingGameNumbers keeps
 * every game number written, in order.
 */
#pragma once

#include "game/view.h"
#include "play/sessionview.h"

#include <QString>
#include <QStringList>
#include <functional>

// Shows a game session as short readable lines, in order, and answers its questions: a
// session under test without any window.
class RecordingSessionView : public jadeleaf::SessionView
{
public:
    // Every recorded line in call order; take hands them back and leaves the list empty.
    QStringList calls;
    // The last text given to setMessageLine, so messageLine reads back what was set, as a real
    // message line would.
    QString message;
    // Whether the player answers Yes; runs while the question is open, as the player reads it.
    bool answerYes = true;
    std::function<void()> whileAsking;
    // True only while confirm is running, and modalOpen reports exactly this.
    bool modal = false;
    // Set to false to make tilesReady report that the images are not loaded.
    bool tilesLoaded = true;

    QStringList take() { return std::exchange(calls, {}); }
    // The calls whose line starts with `prefix`.
    QStringList only(const QString &prefix) const
    {
        QStringList matching;
        for (const QString &call : calls)
            if (call.startsWith(prefix))
                matching.append(call);
        return matching;
    }

    void reportFault(std::string_view caption, std::string_view text, jadeleaf::FaultIcon) override
    {
        add("fault: " + str(caption) + '|' + str(text));
    }
    void setStatusText(int panel, const QString &text) override
    {
        add(QStringLiteral("status%1: %2").arg(panel).arg(text));
    }
    void setMessageLine(const QString &text) override
    {
        message = text;
        add("message: " + text);
    }
    QString messageLine() const override { return message; }
    void setScoreText(const QString &text) override { add("score: " + text); }
    void showMessagePanels(bool shown) override { add(shown ? "panels shown" : "panels hidden"); }
    void showInformationButton(bool shown) override { add(shown ? "i shown" : "i hidden"); }
    void showSupportButton(bool shown) override { add(shown ? "S shown" : "S hidden"); }
    void hideSideText() override { add("side text hidden"); }
    void enableCommand(jadeleaf::Command command, bool enabled) override
    {
        // Indexed by the enum's value, so the names follow the order of Command: NewGame (0) gives
        // New, and Dimensions (5) gives Sizes.
        static const char *const Names[] = {"New", "Finish", "Replay", "Auto", "Tiles", "Sizes"};
        add(QStringLiteral("%1 %2").arg(enabled ? "enable" : "disable", Names[int(command)]));
    }
    void enableMenus() override { add("menus enabled"); }
    void listingChanged(const std::vector<std::string> &listing) override
    {
        // Only the number of lines is recorded, such as "listing: 25 lines", not their text.
        add(QStringLiteral("listing: %1 lines").arg(listing.size()));
    }
    void formPaint() override { add("paint"); }
    void refreshSidePicture() override { add("side picture"); }
    void hourglassCursor() override { add("hourglass"); }
    void arrowCursor() override { add("arrow"); }
    bool confirm(const QString &title, const QString &text) override
    {
        add("ask: " + title + '|' + text);
        // modal is raised around whileAsking so that code run there sees an open box, then lowered
        // before the answer returns.
        modal = true;
        if (whileAsking)
            whileAsking();
        modal = false;
        return answerYes;
    }
    void showMessage(const QString &title, const QString &text, jadeleaf::MessageIcon) override
    {
        add("box: " + title + '|' + text);
    }
    void showEndDialog() override { add("end dialog"); }
    void showResults(int percent, int tipIndex) override
    {
        add(QStringLiteral("results: %1 percent, tip %2").arg(percent).arg(tipIndex));
    }
    bool modalOpen() const override { return modal; }
    bool tilesReady() const override { return tilesLoaded; }

private:
    static QString str(std::string_view text)
    {
        // A string_view need not end in a null, so its size is passed explicitly.
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    void add(const QString &line) { calls.append(line); }
};

// Where the game numbers would be stored: remembered in order.
class RecordingGameNumbers : public jadeleaf::GameNumberStore
{
public:
    QList<int> written;
    // Appended in the order written, with duplicates kept.
    void writeGameNumber(int gameNumber) override { written.append(gameNumber); }
};
