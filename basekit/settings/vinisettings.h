#pragma once

#include "basekit_export.h"
#include "vdata.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// An INI file mirrored into an ordered key/value list. Only setPath and
// saveLocal touch the file; every other operation works on the list.
//
// A path that exists but is no regular file (a device, a FIFO, a socket, a folder) is never
// opened or written: it loads as an empty file. A leading byte-order mark and comment lines
// that start with "#" and hold no "=" are read past, and a save drops them, as QSettings keeps
// no comments; a file whose keys QSettings cannot read is never written. Qt 5's INI writer
// drops characters outside the Basic Multilingual Plane from saved values.
class BASEKIT_EXPORT VIniSettings
{
public:
    VIniSettings();
    explicit VIniSettings(QString path);
    VIniSettings(QString path, bool quickSave);
    explicit VIniSettings(VData list);
    VIniSettings(QString path, VData list);
    VIniSettings(QString path, bool quickSave, VData list);

    void setPath(QString path);
    void saveLocal(QString path) const;
    void saveLocal() const;

    QString filepath() const;
    VData data() const;
    QStringList allKeys() const;
    QStringList allKeys(QString group) const;
    QStringList allKeys(VData *list) const;
    QStringList allGroups() const;
    bool contains(QString key) const;
    bool contains(QStringList keys) const;
    QVariant value(QString key) const;
    QVariant value(QString key, VData *list) const;
    QString styleSheetFormat() const;

    void setValue(QString key, QVariant value);
    void setValue(QString key, QVariant value, VData *list);
    void setValue(VData *target, VData *source);
    void setValue(VData list, bool replace);
    bool remove(QString key);
    bool remove(QStringList keys);
    bool removeGroup(QString group);
    void setQuickSaveMode(bool on);

private:
    void rebuildKeys();

    QString m_filePath;
    QStringList m_keys;
    VData m_data;
    bool m_quickSave = false;
};
