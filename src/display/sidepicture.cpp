#include "sidepicture.h"

#include <QFileInfo>
#include <QImageReader>

namespace jadeleaf {

QString SidePicture::load(const QString &path)
{
    const QFileInfo file(path);
    QString problem;
    if (path.isEmpty())
        problem = QStringLiteral("no picture file is chosen");
    else if (!file.exists())
        problem = QStringLiteral("the file does not exist");
    else if (!file.isFile()) // a folder, a pipe or a device would not give a picture
        problem = QStringLiteral("it is not a regular file");
    else if (!file.isReadable())
        problem = QStringLiteral("the file cannot be read");
    if (!problem.isEmpty()) {
        forget();
        return problem;
    }
    if (!m_image.isNull() && path == m_path && file.size() == m_size &&
        file.lastModified() == m_modified)
        return {};

    // The reader keeps its limit on the memory a picture may take, so a huge one is refused.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    ++m_decodes;
    if (image.isNull()) {
        forget();
        return reader.errorString();
    }
    m_path = path;
    m_size = file.size();
    m_modified = file.lastModified();
    m_image = std::move(image);
    return {};
}

void SidePicture::forget()
{
    m_path.clear();
    m_size = -1;
    m_modified = {};
    m_image = {};
}

} // namespace jadeleaf
