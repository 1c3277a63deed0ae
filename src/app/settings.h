#pragma once

#include "game/view.h"

#include <QSize>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <utility>

class QSettings;

// The seventeen per-user settings, by their value names.
struct SettingsValues
{
    bool TimeDisplay = true;
    bool InfoDisplay = true;
    bool ShowMessages = true;
    bool Assistance = true;
    int FormTop = 1;
    int FormLeft = 1;
    int FormWidth = 0;  // screen width - 1 until read
    int FormHeight = 0; // screen height - 1 (- 29 on large screens) until read
    int FormState = 1;  // 0 no placement, 1 normal, 2 maximised
    int GameNumber = 1;
    bool ShowPicture = false;
    int SideWindowWidthSetting = 0; // 0: the full width available
    int SideWindowHeightSetting = 0;
    QString SWBmpPath;
    int Delay1Slider = 5;
    int Delay2Slider = 5;
    int DLL_Selector = 1;
};

// The settings store: read once at start-up, each change written at once.
// A store that cannot be written is reported once per run; the values in memory stay in force.
class Settings : public jadeleaf::GameNumberStore
{
public:
    using FailureReport = std::function<void(const QString &title, const QString &text)>;

    Settings() = default;
    void setFailureReport(FailureReport report) { m_report = std::move(report); }

    // Reads the values, or writes the defaults when there are none yet, then derives the rest.
    void load(QSize screen, const QString &currentDirectory);

    SettingsValues values;

    // Derived at start-up.
    bool FirstStart = false; // no settings were stored yet
    int ScreenClass = 2;     // 2: at least 1024 wide, 1: at least 800, 0: narrower
    QSize ScreenSize;
    QString TileLibraryName;
    int TileLoadUnit = 12;
    int AutoPlayUnit = 25;
    int TileLoadPause = 60;
    int AutoPlayPause = 125;
    QString StartDirectory;

    // Recomputes the two pauses after a slider setting changed.
    void derivePauses();

    void writeWindowPlacement();
    void writeGameNumber(int gameNumber) override;
    void writeShowMessages();
    void writeDisplayOptions();
    void writePicturePath();
    void writeSideWindowWidth();
    void writeSideWindowHeight();
    void writeDelay1Slider();
    void writeDelay2Slider();


private:
    using Entry = std::pair<const char *, QVariant>;
    void deriveValues();
    void write(std::initializer_list<Entry> entries);
    void writeAll();
    void reportOnce(const QString &title, const QString &text);

    FailureReport m_report;
    bool m_failureReported = false;
    bool m_unusable = false; // the store's files cannot be read: it is left as it is
};
