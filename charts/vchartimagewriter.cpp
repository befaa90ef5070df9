/*
 * Renders a widget into a white RGB32 image and writes it into a folder under a file name not yet
 * taken. The name and the format are screened first, then the folder is created if needed.
 * Candidate names name, name_1, name_2 and so on are opened with NewOnly until one is created; a
 * failed write removes the file just made.
 */
#include "vchartimagewriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QWidget>

bool VChartImageWriter::isPlainFileName(const QString &text)
{
    // Empty text, either path separator, ".." and a NUL character are all refused.
    return !text.isEmpty() && !text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\'))
           && !text.contains(QLatin1String("..")) && !text.contains(QChar(0));
}

bool VChartImageWriter::save(QWidget *widget, QString folder, QString name, QString format,
                             int quality)
{
    if (widget == nullptr || !isPlainFileName(name) || !isPlainFileName(format))
        return false;
    const QSize size = widget->size();
    if (size.isEmpty())
        return false;

    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return false;

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        widget->render(&painter);
    }

    // NewOnly makes the check for an existing file and its creation one step.
    for (int copy = 0;; ++copy) {
        const QString fileName =
            (copy == 0 ? name : name + QLatin1Char('_') + QString::number(copy)) + QLatin1Char('.')
            + format;
        QFile file(dir.filePath(fileName));
        // An existing file moves on to the next suffix; any other open failure ends the save.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            return false;
        }
        // The format text also selects the encoder, so an unknown format fails at write.
        QImageWriter writer(&file, format.toLatin1());
        writer.setQuality(quality);
        if (writer.write(image))
            return true;
        file.remove();
        return false;
    }
}
