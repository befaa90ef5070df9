#include "basekithost.h"

#include <QFile>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

bool BasekitHost::startsWithDriveLetter(const QString &path)
{
    const QString head = path.left(2);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (head == QString(QChar(letter)) + QLatin1Char(':'))
            return true;
    }
    return false;
}

int BasekitHost::parseProcessorCount(const QString &output)
{
    QString words = output;
    words.replace(QLatin1Char('\r'), QLatin1Char(' '));
    words.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QStringList parts = words.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        const int count = part.toInt();
        if (count > 0)
            return count;
    }
    return 0;
}

int BasekitHost::logicalProcessorCount()
{
#ifdef Q_OS_WIN
    return static_cast<int>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
#else
    // The lines of /proc/cpuinfo that mention "processor", as a shell pipeline would count them.
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (!cpuinfo.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // /proc files report size 0, so read to the end instead of asking for the size.
    const QList<QByteArray> lines = cpuinfo.readAll().split('\n');
    int count = 0;
    for (const QByteArray &line : lines) {
        if (line.contains("processor"))
            ++count;
    }
    return count;
#endif
}
