// Loads a tile library as the program does, in a process of its own, so that a test can choose
// the environment the dynamic loader reads at start (LD_LIBRARY_PATH) and the current folder.
//   tile_library_probe NAME PROGRAM_FOLDER
// Prints the error number and the file tried; exit status 0 when the library loaded.

#include "display/tilelibrary.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tile_library_probe NAME PROGRAM_FOLDER\n");
        return 2;
    }
    jadeleaf::TileLibrary library;
    const bool loaded =
        library.load(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    std::printf("%d %s\n", library.errorCode(), qPrintable(library.filePath()));
    return loaded ? 0 : 1;
}
