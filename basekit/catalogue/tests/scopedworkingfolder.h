#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Makes a fresh temporary folder the current folder and restores the previous one on exit.
class ScopedWorkingFolder
{
public:
    ScopedWorkingFolder()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_folder.path());
    }
    ~ScopedWorkingFolder() { QDir::setCurrent(m_previous); }
    ScopedWorkingFolder(const ScopedWorkingFolder &) = delete;
    ScopedWorkingFolder &operator=(const ScopedWorkingFolder &) = delete;

    QString path() const { return QDir::currentPath(); }
    QString file(const QString &relative) const { return path() + QLatin1Char('/') + relative; }
    bool makeFolder(const QString &relative) const { return QDir(path()).mkpath(relative); }

private:
    QString m_previous;
    QTemporaryDir m_folder;
};
