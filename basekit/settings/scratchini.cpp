/*
 * Writes the text into a file inside its own temporary folder and only then opens QSettings on
 * that file, so the parse always comes from disk. If the file cannot be made or fully written, no
 * QSettings exists and isValid() is false.
 */
#include "scratchini.h"

#include <QFile>

ScratchIni::ScratchIni(const QByteArray &text)
{
    if (!folder.isValid())
        return;
    const QString path = folder.filePath(QStringLiteral("scratch.ini"));
    QFile file(path);
    // A copy cut short would read as a file with fewer keys.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
        return;
    file.close();
    parsed = std::make_unique<QSettings>(path, QSettings::IniFormat);
    parsed->setIniCodec("utf-8");
}

bool ScratchIni::isValid() const
{
    return parsed != nullptr;
}

bool ScratchIni::isReadable()
{
    if (!isValid())
        return false;
    // Asking for the keys forces the parse, so status() reflects the file's content.
    parsed->allKeys();
    return parsed->status() != QSettings::FormatError;
}

QSettings &ScratchIni::settings()
{
    return *parsed;
}

QByteArray ScratchIni::text() const
{
    if (!isValid())
        return QByteArray();
    QFile file(parsed->fileName());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
