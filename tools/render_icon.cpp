// render_icon.cpp: draws one SVG application icon as PNG files at fixed sizes for the hicolor
// icon theme, at build time, for the menus and docks that do not load SVG icons themselves.
//   gigwright-render-icon SVG OUT_DIR NAME SIZE...
// writes OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png for each SIZE. It needs no display: the picture is
// painted into an image, never a window.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString& what) {
    std::fprintf(stderr, "gigwright-render-icon: %s\n", qPrintable(what));
    return 1;
}

// True when every pixel is fully transparent: the SVG drew nothing at this size.
bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        return fail(QStringLiteral("usage: gigwright-render-icon SVG OUT_DIR NAME SIZE..."));
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString out_dir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);

    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return fail(QStringLiteral("cannot read %1 as SVG").arg(svg));
    }
    for (int i = 4; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&number);
        if (!number || size < 1 || size > 1024) {
            return fail(QStringLiteral("not an icon size: %1").arg(QString::fromLatin1(argv[i])));
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        if (blank(image)) {
            return fail(QStringLiteral("%1 draws nothing at %2 pixels").arg(svg).arg(size));
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out_dir).arg(size);
        if (!QDir().mkpath(dir)) {
            return fail(QStringLiteral("cannot make %1").arg(dir));
        }
        const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
        if (!image.save(file, "PNG")) {
            return fail(QStringLiteral("cannot write %1").arg(file));
        }
    }
    return 0;
}
