#pragma once

#include <QImage>
#include <QLibrary>
#include <QString>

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

    // Looks for the file in `programDirectory` first, then through the system's library
    // search; never in the current directory, where anybody may drop a file.
    bool load(const QString &fileName, const QString &programDirectory);
    void unload();
    bool isLoaded() const { return m_resource != nullptr; }

    // The system's error number (errno values) of the last failed load.
    int errorCode() const { return m_errorCode; }

    // Picture `number`, or a null image when the library lacks it or its bytes are no BMP.
    QImage bitmap(int number) const;

private:
    using Resource = const unsigned char *(*)(int number, unsigned long *size);

    QLibrary m_library;
    Resource m_resource = nullptr;
    int m_errorCode = 0;
};

} // namespace jadeleaf
