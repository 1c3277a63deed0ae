#include "listingfile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>

QString writeListingFile(const QString &path, const std::vector<std::string> &lines)
{
    // Never through a link: it could lead anywhere, to another player's file too.
    if (QFileInfo(path).isSymLink())
        return QStringLiteral("the file is a symbolic link; neither it nor what it points to "
                              "was changed");
    QByteArray text;
    for (const std::string &line : lines) {
        text.append(line.data(), static_cast<qsizetype>(line.size()));
        text.append("\r\n");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Every byte must reach the disk before the old listing is replaced; on a full disk the
    // buffered write succeeds and only the flush fails.
    if (file.write(text) != text.size() || !file.flush()) {
        const QString problem = file.errorString();
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
