#include "listingfile.h"

#include <QSaveFile>

QString writeListingFile(const QString &path, const std::vector<std::string> &lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    for (const std::string &line : lines) {
        file.write(line.data(), static_cast<qint64>(line.size()));
        file.write("\r\n", 2);
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
