#pragma once

#include <QImage>
#include <QLibrary>
#include <QString>
#include <QStringList>

namespace jadeleaf {

// A tile library: a loadable module that hands out pictures 1 to 45 as BMP files through
//   extern "C" const unsigned char *jl_resource(int number, unsigned long *size);
class TileLibrary
{
public:
    TileLibrary() = default;
    TileLibrary(const TileLibrary &) = delete;
    TileLibrary &operator=(const TileLibrary &) = delete;
    ~TileLibrary() { unload(); }

    // Loads the file from the first of searchFolders() that holds it, by absolute path only:
    // the system's library search is never asked, because an empty entry in LD_LIBRARY_PATH
    // turns it to the current folder, where listings are written and anybody may drop a file.
    bool load(const QString &fileName, const QString &programDirectory);
    void unload();
    bool isLoaded() const { return m_resource != nullptr; }

    // The program's own folder, then the folder where the installed program keeps its tile
    // libraries, fixed at build time relative to the program. None for a folder given
    // relatively, which would mean the current one.
    static QStringList searchFolders(const QString &programDirectory);

    // The system's error number (errno values) of the last failed load.
    int errorCode() const { return m_errorCode; }
    // The file last loaded or tried; empty when no folder held the name.
    QString filePath() const { return m_filePath; }

    // Picture `number`, or a null image when the library lacks it or its bytes are no BMP.
    QImage bitmap(int number) const;

private:
    using Resource = const unsigned char *(*)(int number, unsigned long *size);

    QLibrary m_library;
    Resource m_resource = nullptr;
    int m_errorCode = 0;
    QString m_filePath;
};

} // namespace jadeleaf
