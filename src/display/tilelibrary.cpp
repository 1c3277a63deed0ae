/*
 * Finds a tile library module by name in a short list of absolute folders, checks the file before
 * the system loader sees it, loads it and resolves its single entry point, `jl_resource`.
 * `bitmap()` then asks that entry point for a picture's bytes and decodes them as a BMP. `load()`
 * first drops whatever was loaded before. Every failed load leaves `m_resource` null, so
 * `isLoaded()` is false, and leaves an errno value in `m_errorCode`.
 */
#include "tilelibrary.h"

#include "display/moduleformat.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cerrno>

// Where the installed program keeps its tile libraries, relative to its own folder.
#ifndef JADELEAF_INSTALLED_LIBRARY_DIR
#define JADELEAF_INSTALLED_LIBRARY_DIR "../lib/jadeleaf"
#endif

namespace jadeleaf {

namespace {

Q_LOGGING_CATEGORY(lcTiles, "jadeleaf.tiles", QtWarningMsg)

// No picture of a tile set comes near this; a larger claim is a broken library.
constexpr unsigned long LargestPicture = 16ul * 1024 * 1024;

} // namespace

// An empty or relative directory gives no folders at all, so `load()` then finds nothing and
// reports ENOENT. With the default relative folder, "/opt/app/bin" gives "/opt/app/bin" and, after
// `cleanPath`, "/opt/app/lib/jadeleaf".
QStringList TileLibrary::searchFolders(const QString &programDirectory)
{
    if (programDirectory.isEmpty() || QDir::isRelativePath(programDirectory))
        return {};
    const QDir program(programDirectory);
    return {
        QDir::cleanPath(program.absolutePath()),
        QDir::cleanPath(program.absoluteFilePath(QStringLiteral(JADELEAF_INSTALLED_LIBRARY_DIR)))};
}

bool TileLibrary::load(const QString &fileName, const QString &programDirectory)
{
    // The old module goes before the search starts, so a failed load never leaves an earlier
    // library resolvable. The cleared path stays empty when no folder holds the name.
    unload();
    m_filePath.clear();
    const QStringList folders = searchFolders(programDirectory);
    // The first folder holding a regular file wins, so the program's own folder is preferred over
    // the installed library folder.
    for (const QString &folder : folders) {
        const QFileInfo file(QDir(folder).filePath(fileName));
        if (file.isFile()) {
            m_filePath = file.absoluteFilePath();
            break;
        }
    }
    if (m_filePath.isEmpty()) {
        qCInfo(lcTiles).noquote() << fileName << "is in none of" << folders.join(", ");
        m_errorCode = ENOENT;
        return false;
    }
    // A damaged module could crash the system's loader: it gets there only when whole.
    if (const QString problem = moduleFileProblem(m_filePath); !problem.isEmpty()) {
        qCInfo(lcTiles).noquote() << m_filePath << problem;
        m_errorCode = ENOEXEC;
        return false;
    }
    m_library.setFileName(m_filePath);
    if (!m_library.load()) {
        qCInfo(lcTiles).noquote() << m_library.errorString();
        // A readable file that the loader still refused is reported as a bad executable format; an
        // unreadable one is reported as a permission error.
        m_errorCode = QFileInfo(m_filePath).isReadable() ? ENOEXEC : EACCES;
        return false;
    }
    m_resource = reinterpret_cast<Resource>(m_library.resolve("jl_resource"));
    if (!m_resource) {
        // The module is unloaded again here, so a module without the entry point is never kept
        // loaded.
        m_library.unload();
        qCInfo(lcTiles).noquote() << m_filePath << "has no jl_resource";
        m_errorCode = ENOSYS; // a module, but no tile library
        return false;
    }
    // The pointer is cleared before unloading, so nothing keeps an address into a module that is
    // gone.
    if (!isModuleCode(reinterpret_cast<const void *>(m_resource))) {
        m_resource = nullptr;
        m_library.unload();
        qCInfo(lcTiles).noquote() << m_filePath << "has a jl_resource that is no code";
        m_errorCode = ENOEXEC;
        return false;
    }
    qCInfo(lcTiles).noquote() << "loaded" << m_filePath;
    m_errorCode = 0;
    return true;
}

void TileLibrary::unload()
{
    // `m_resource` is non-null only while the module is loaded, because every failure after a
    // successful `m_library.load()` unloads it. That is why this test stands for "loaded".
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
    // The size is bounded before the cast, and 16 MiB fits in an int, so `static_cast<int>` cannot
    // overflow. A null pointer or a zero size gives a null image.
    if (!bytes || size == 0 || size > LargestPicture)
        return {};
    return QImage::fromData(bytes, static_cast<int>(size), "BMP");
}

} // namespace jadeleaf
