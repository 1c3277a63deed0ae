#include "tilelibrary.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace jadeleaf {

namespace {

// No picture of a tile set comes near this; a larger claim is a broken library.
constexpr unsigned long LargestPicture = 16ul * 1024 * 1024;

} // namespace

bool TileLibrary::load(const QString &fileName, const QString &programDirectory)
{
    unload();
    const QFileInfo beside(QDir(programDirectory).filePath(fileName));
    // A bare name reaches only the system's search, which does not include the current folder.
    m_library.setFileName(beside.exists() ? beside.absoluteFilePath() : fileName);
    if (!m_library.load()) {
        if (beside.exists())
            m_errorCode = beside.isReadable() ? ENOEXEC : EACCES;
        else
            m_errorCode =
                m_library.errorString().contains(QLatin1String("No such file")) ? ENOENT : ENOEXEC;
        return false;
    }
    m_resource = reinterpret_cast<Resource>(m_library.resolve("jl_resource"));
    if (!m_resource) {
        m_library.unload();
        m_errorCode = ENOSYS; // a module, but no tile library
        return false;
    }
    m_errorCode = 0;
    return true;
}

void TileLibrary::unload()
{
    if (m_resource)
        m_library.unload();
    m_resource = nullptr;
}

QImage TileLibrary::bitmap(int number) const
{
    if (!m_resource)
        return {};
    unsigned long size = 0;
    const unsigned char *bytes = m_resource(number, &size);
    if (!bytes || size == 0 || size > LargestPicture)
        return {};
    return QImage::fromData(bytes, static_cast<int>(size), "BMP");
}

} // namespace jadeleaf
