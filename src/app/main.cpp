#include "app/application.h"
#include "app/windows.h"

#include <QCommandLineParser>
#include <cstdio>
#include <exception>

namespace {

struct Options
{
    QCommandLineOption help;
    QCommandLineOption version;
};

Options describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Jadeleaf, MahJong solitaire: clear a table of 144 tiles by removing pairs of matching "
        "free tiles.\n"
        "The program takes no arguments besides the options below and Qt's own.\n"
        "Settings: ~/.config/Projects/Jadeleaf_3.2_en.conf. Game listings: game_NN.log in the "
        "folder the program is started from."));
    return {parser.addHelpOption(), parser.addVersionOption()};
}

// --help and --version are answered before the window system is reached, so that they work
// without a display. An option not known here may be one of the window system's own.
void answerHelpAndVersion(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("jadeleaf"));
    QCoreApplication::setApplicationVersion(QStringLiteral(JADELEAF_VERSION));
    int count = argc;
    const QCoreApplication core(count, argv);
    QCommandLineParser parser;
    const Options options = describeOptions(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(options.help))
        parser.showHelp(0);
    if (parser.isSet(options.version))
        parser.showVersion();
}

// What the window system left of the arguments: only --help-all, which lists its options.
bool refuseOtherArguments(const QApplication &app)
{
    QCommandLineParser parser;
    describeOptions(parser);
    QString problem;
    if (!parser.parse(QCoreApplication::arguments()))
        problem = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        problem = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]);
    if (problem.isEmpty()) {
        parser.process(app);
        return false;
    }
    std::fprintf(stderr, "jadeleaf: %s\nTry 'jadeleaf --help'.\n", qPrintable(problem));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1)
        answerHelpAndVersion(argc, argv);
    JadeleafApplication app(argc, argv);
    // Lets the desktop match the windows to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(JADELEAF_APP_ID));
    if (argc > 1 && refuseOtherArguments(app))
        return 1;
    try {
        Windows windows;
        windows.showAtStartUp();
        app.exec();
    } catch (const std::exception &error) {
        JadeleafApplication::reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        JadeleafApplication::reportError(QString());
    }
    return 0;
}
