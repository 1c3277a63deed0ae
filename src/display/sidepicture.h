#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

namespace jadeleaf {

// The picture the side window shows, from a file the player chose. The file is looked at on
// every refresh, but decoded again only when it changed: another path, size or time.
class SidePicture
{
public:
    // Empty when the picture is ready, else why the file cannot be shown.
    QString load(const QString &path);
    const QImage &image() const { return m_image; }
    // Files decoded so far.
    int decodes() const { return m_decodes; }

private:
    void forget();

    QString m_path;
    qint64 m_size = -1;
    QDateTime m_modified;
    QImage m_image;
    int m_decodes = 0;
};

} // namespace jadeleaf
