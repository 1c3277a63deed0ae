// jadeleaf-icons: the installed program's icon files, drawn by the code that draws its window
// icon, so that the two never drift apart.
//   jadeleaf-icons FOLDER
// writes FOLDER/hicolor/NxN/apps/jadeleaf.png for the theme's usual sizes and
// FOLDER/hicolor/scalable/apps/jadeleaf.svg.

#include "app/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

namespace {

constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256};
// The scalable icon is drawn from the largest design, in a square of this side.
constexpr int ScalableSize = 256;

bool writePng(const QDir &theme, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    jadeleaf::pictures::paintProgramIcon(painter, size);
    painter.end();
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    return theme.mkpath(folder) && image.save(theme.filePath(folder + "/jadeleaf.png"), "PNG");
}

bool writeSvg(const QDir &theme)
{
    if (!theme.mkpath(QStringLiteral("scalable/apps")))
        return false;
    QSvgGenerator svg;
    svg.setFileName(theme.filePath(QStringLiteral("scalable/apps/jadeleaf.svg")));
    svg.setSize(QSize(ScalableSize, ScalableSize));
    svg.setViewBox(QRect(0, 0, ScalableSize, ScalableSize));
    svg.setTitle(QStringLiteral("Jadeleaf"));
    svg.setDescription(QStringLiteral("A jade leaf on a MahJong tile"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    jadeleaf::pictures::paintProgramIcon(painter, ScalableSize);
    return painter.end();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: jadeleaf-icons FOLDER\n");
        return 2;
    }
    const QDir theme(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("hicolor")));
    for (int size : Sizes) {
        if (!writePng(theme, size)) {
            std::fprintf(stderr, "jadeleaf-icons: cannot write the %d pixel icon\n", size);
            return 1;
        }
    }
    if (!writeSvg(theme)) {
        std::fprintf(stderr, "jadeleaf-icons: cannot write the scalable icon\n");
        return 1;
    }
    return 0;
}
