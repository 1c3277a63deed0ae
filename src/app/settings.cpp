/*
 * Loads the program's settings from the native per-user QSettings store, with defaults taken from
 * the screen size, and writes groups of them back as they change. load first checks each store
 * file without opening it; if one cannot be read, the defaults are used and m_unusable blocks
 * every later write. Otherwise a store with no keys counts as a first start and gets every default
 * written. After loading, deriveValues works out the tile library name and the two pauses. Read
 * and write failures go through reportOnce, which passes only the first one of the run to
 * m_report.
 */
#include "settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

// Every read and write opens the store afresh under these names; storeFiles builds its file paths
// from the same names, so both must change together.
QSettings openStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Projects"),
                     QStringLiteral("Jadeleaf_3.2_en"));
}

// A value that is missing or not a whole number takes its default; the others stay as read.
int readInt(const QSettings &store, const char *name, int fallback)
{
    // A missing key gives an invalid QVariant, which takes the fallback.
    const QVariant value = store.value(QLatin1String(name));
    if (!value.isValid())
        return fallback;
    bool ok = false;
    // Converted through a string, so that a number too large for 32 bits is refused, not cut.
    const qlonglong number = value.toString().trimmed().toLongLong(&ok);
    // For example "3000000000" parses as a long long but exceeds the int range, and "abc" or "1.5"
    // fail toLongLong; both give the fallback.
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(number);
}

bool readBool(const QSettings &store, const char *name, bool fallback)
{
    // Any nonzero whole number reads as true, so "2" or "-1" are true; text that is no whole
    // number takes the fallback.
    return readInt(store, name, fallback ? 1 : 0) != 0;
}

QString readString(const QSettings &store, const char *name)
{
    const QVariant value = store.value(QLatin1String(name));
    // An unquoted comma makes the file format read a list.
    QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(',')
                                                            : value.toString();
    // Anything from an embedded NUL character onward is dropped.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

// Stored positions and sizes are kept within what a screen can show, so that no sum of them
// overflows; a value outside is used as its nearest bound, and the store keeps what it holds.
constexpr int LargestCoordinate = 32767;

int readCoordinate(const QSettings &store, const char *name, int fallback, int lowest)
{
    // The fallback is clamped as well; lowest is -32767 for positions and 0 for sizes, so a stored
    // width of 50000 reads as 32767.
    return std::clamp(readInt(store, name, fallback), lowest, LargestCoordinate);
}

// What keeps a file of the store from being read, or an empty text. A pipe or a device
// would block the reading, and replacing one would lose it.
QString readProblem(const QString &path)
{
    const QFileInfo file(path);
    // A dangling symbolic link does not exist yet is kept for the checks below, which report it as
    // not a regular file.
    if (!file.exists() && !file.isSymLink())
        return {};
    if (file.isDir())
        return QStringLiteral("a folder of that name is in the way");
    if (!file.isFile())
        return QStringLiteral("it is not a regular file");
    if (!file.isReadable())
        return QStringLiteral("the file is not readable");
    return {};
}

// The files the store reads, its own and the one of its organisation, found without opening
// them: opening the store reads them at once.
QStringList storeFiles()
{
#ifdef Q_OS_WIN
    return {}; // the registry
#else
    // A throw-away QSettings under its own names yields the platform's folder for user settings;
    // its file lies in a folder named after its organisation, so cdUp reaches the common root
    // holding the Projects files.
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("Jadeleaf.store.probe"), QStringLiteral("probe"));
    QDir root = QFileInfo(probe.fileName()).dir();
    root.cdUp();
    return {root.filePath(QStringLiteral("Projects/Jadeleaf_3.2_en.conf")),
            root.filePath(QStringLiteral("Projects.conf"))};
#endif
}

// Picks a likely reason for a failed write from the file and its folder, checked in this order;
// when none applies, the last text is a general guess.
QString writeProblem(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (const QString problem = readProblem(path); !problem.isEmpty())
        return problem;
    if (file.exists() && !file.isWritable())
        return QStringLiteral("the file is read-only");
    if (folder.exists() && !folder.isDir())
        return QStringLiteral("a file is in the way of its folder");
    if (folder.exists() && !folder.isWritable())
        return QStringLiteral("its folder is read-only");
    return QStringLiteral("the disk may be full, or the file is locked");
}

} // namespace

void Settings::load(QSize screen, const QString &currentDirectory)
{
    ScreenSize = screen;
    // Class 2 is for screens at least 1024 wide, 1 for 800 to 1023, 0 below; a 1280 x 1024 screen
    // gives class 2 and a default form of 1279 x 995.
    ScreenClass = screen.width() >= 1024 ? 2 : screen.width() >= 800 ? 1 : 0;
    StartDirectory = currentDirectory;

    SettingsValues defaults;
    defaults.FormWidth = screen.width() - 1;
    defaults.FormHeight = screen.height() - (ScreenClass == 2 ? 29 : 1);

    // Checked before openStore, because opening the store reads these files at once; one bad file
    // makes the whole store unused for this run.
    for (const QString &file : storeFiles()) {
        if (const QString problem = readProblem(file); !problem.isEmpty()) {
            values = defaults;
            m_unusable = true;
            reportOnce(QStringLiteral(" Settings Store"),
                       QStringLiteral("Unable to read the settings from\n%1\n(%2).\n\nThe "
                                      "program starts with the default settings and changes "
                                      "nothing in that file.")
                           .arg(QDir::toNativeSeparators(file), problem));
            // The derived values still follow from the defaults, so the program runs as on a
            // normal start.
            deriveValues();
            return;
        }
    }
    const QSettings store = openStore();
    // writeAll then stores every default, so the next start reads a full set of keys.
    if (store.status() == QSettings::AccessError || store.allKeys().isEmpty()) {
        values = defaults;
        FirstStart = true;
        writeAll();
    } else {
        SettingsValues &v = values;
        const SettingsValues &d = defaults;
        v.TimeDisplay = readBool(store, "TimeDisplay", d.TimeDisplay);
        v.InfoDisplay = readBool(store, "InfoDisplay", d.InfoDisplay);
        v.ShowMessages = readBool(store, "Show Messages", d.ShowMessages);
        v.Assistance = readBool(store, "Assistance", d.Assistance);
        v.FormTop = readCoordinate(store, "Form Top", d.FormTop, -LargestCoordinate);
        v.FormLeft = readCoordinate(store, "Form Left", d.FormLeft, -LargestCoordinate);
        v.FormWidth = readCoordinate(store, "Form Width", d.FormWidth, 0);
        v.FormHeight = readCoordinate(store, "Form Height", d.FormHeight, 0);
        // Form State, Game Number, the sliders and DLL_Selector are taken unclamped; the sliders
        // are bounded only where derivePauses uses them.
        v.FormState = readInt(store, "Form State", d.FormState);
        v.GameNumber = readInt(store, "Game Number", d.GameNumber);
        v.ShowPicture = readBool(store, "ShowPicture", d.ShowPicture);
        v.SideWindowWidthSetting =
            readCoordinate(store, "SideWindow Width", d.SideWindowWidthSetting, 0);
        v.SideWindowHeightSetting =
            readCoordinate(store, "SideWindow Height", d.SideWindowHeightSetting, 0);
        // A missing key gives an empty path here, since readString takes no default.
        v.SWBmpPath = readString(store, "SWBmpPath");
        v.Delay1Slider = readInt(store, "Delay1 Slider", d.Delay1Slider);
        v.Delay2Slider = readInt(store, "Delay2 Slider", d.Delay2Slider);
        v.DLL_Selector = readInt(store, "DLL_Selector", d.DLL_Selector);
    }

    deriveValues();
}

void Settings::deriveValues()
{
    // Only a DLL_Selector of exactly 2 selects the second library; every other value selects the
    // first.
    TileLibraryName = values.DLL_Selector == 2 ? QStringLiteral("jl_res22en.dll")
                                               : QStringLiteral("jl_res21en.dll");
    TileLoadUnit = ScreenClass == 2 ? 12 : 6;
    AutoPlayUnit = ScreenClass == 2 ? 25 : 16;
    derivePauses();
}

void Settings::derivePauses()
{
    // The sliders run from 1 to 10; a hand-edited value outside must not stall the program.
    TileLoadPause = TileLoadUnit * std::clamp(values.Delay1Slider, 1, 10);
    // On class 2 a Delay1Slider of 4 gives 48, and a stored 0 counts as 1, giving 12.
    AutoPlayPause = AutoPlayUnit * std::clamp(values.Delay2Slider, 1, 10);
}

void Settings::writeAll()
{
    const SettingsValues &v = values;
    // Booleans go out as 0 or 1, which readBool reads back unchanged.
    write({{"TimeDisplay", int(v.TimeDisplay)},
           {"InfoDisplay", int(v.InfoDisplay)},
           {"Show Messages", int(v.ShowMessages)},
           {"Assistance", int(v.Assistance)},
           {"ShowPicture", int(v.ShowPicture)},
           {"SideWindow Width", v.SideWindowWidthSetting},
           {"SideWindow Height", v.SideWindowHeightSetting},
           {"Delay1 Slider", v.Delay1Slider},
           {"Delay2 Slider", v.Delay2Slider},
           {"DLL_Selector", v.DLL_Selector},
           {"Game Number", v.GameNumber},
           {"Form Top", v.FormTop},
           {"Form Left", v.FormLeft},
           {"Form Width", v.FormWidth},
           {"Form Height", v.FormHeight},
           {"Form State", v.FormState},
           {"SWBmpPath", v.SWBmpPath}});
}

void Settings::writeWindowPlacement()
{
    const SettingsValues &v = values;
    write({{"Form Top", v.FormTop},
           {"Form Left", v.FormLeft},
           {"Form Width", v.FormWidth},
           {"Form Height", v.FormHeight},
           {"Form State", v.FormState}});
}

void Settings::writeGameNumber(int gameNumber)
{
    // Unlike the other writers, this one also updates values; the rest store the field as already
    // set, so callers change it before calling.
    values.GameNumber = gameNumber;
    write({{"Game Number", gameNumber}});
}

void Settings::writeShowMessages()
{
    write({{"Show Messages", int(values.ShowMessages)}});
}

void Settings::writeDisplayOptions()
{
    const SettingsValues &v = values;
    write({{"TimeDisplay", int(v.TimeDisplay)},
           {"InfoDisplay", int(v.InfoDisplay)},
           {"Assistance", int(v.Assistance)},
           {"ShowPicture", int(v.ShowPicture)},
           {"DLL_Selector", v.DLL_Selector}});
}

void Settings::writePicturePath()
{
    write({{"SWBmpPath", values.SWBmpPath}});
}

void Settings::writeSideWindowWidth()
{
    write({{"SideWindow Width", values.SideWindowWidthSetting}});
}

void Settings::writeSideWindowHeight()
{
    write({{"SideWindow Height", values.SideWindowHeightSetting}});
}

void Settings::writeDelay1Slider()
{
    write({{"Delay1 Slider", values.Delay1Slider}});
}

void Settings::writeDelay2Slider()
{
    write({{"Delay2 Slider", values.Delay2Slider}});
}

void Settings::write(std::initializer_list<Entry> entries)
{
    if (m_unusable)
        return; // told at the start; what cannot be read is not replaced either
    QSettings store = openStore();
    for (const auto &[name, value] : entries)
        store.setValue(QLatin1String(name), value);
    // The store replaces its file in one step, so a failed write leaves the old file whole.
    store.sync();
    // Only an AccessError counts as failure here; any other status returns silently.
    if (store.status() != QSettings::AccessError)
        return;
    const QString file = QDir::toNativeSeparators(store.fileName());
    // With reportOnce, a write failure after an earlier read or write failure is not shown.
    reportOnce(QStringLiteral(" Settings Store"),
               QStringLiteral("Unable to save the settings to\n%1\n(%2).\n\nThe program goes on "
                              "with the settings in effect now; the next start will not see "
                              "this change.")
                   .arg(file, writeProblem(store.fileName())));
}

void Settings::reportOnce(const QString &title, const QString &text)
{
    if (m_failureReported)
        return;
    // The flag is set before and even without a callback, so a failure while m_report is empty
    // silences every later one too.
    m_failureReported = true;
    if (m_report)
        m_report(title, text);
}
