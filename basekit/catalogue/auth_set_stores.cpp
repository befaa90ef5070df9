/*
 * Keeps several ordered stores of named values: the settings store, the calculation store, a
 * temporary store and a store of named data sets, each a list of key and value pairs. Lookups act
 * on the first entry of a key, missing keys read as a default value, and writes replace that first
 * entry or append a new one. setValueInSet also writes the settings store to the configuration
 * file, while getCalculationVData copies attribute and unit values from a given set into the
 * calculation store. save and load move a data list to and from an INI file in UTF-8.
 */
#include "auth_set.h"

#include "basekitspecialfile.h"
#include "vinisettings.h"

#include <QSettings>

namespace {

// The stores are ordered lists of named entries; lookups act on the first entry of a name.
template <typename T> int indexOfKey(const QVector<QPair<QString, T>> &list, const QString &key)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).first == key)
            return i;
    }
    return -1;
}

template <typename T> T valueOf(const QVector<QPair<QString, T>> &list, const QString &key)
{
    const int i = indexOfKey(list, key);
    // A missing key gives a default-constructed value, such as an invalid QVariant or an empty
    // VData.
    return i < 0 ? T() : list.at(i).second;
}

template <typename T>
void updateOrAppend(QVector<QPair<QString, T>> &list, const QString &key, const T &value)
{
    const int i = indexOfKey(list, key);
    if (i < 0)
        list.append(qMakePair(key, value));
    else
        list[i].second = value;
}

// The value of the first entry with the key, else of the list's first entry; nullptr when empty.
template <typename T> T *valuePointer(QVector<QPair<QString, T>> &list, const QString &key)
{
    if (list.isEmpty())
        return nullptr;
    const int i = indexOfKey(list, key);
    return &list[i < 0 ? 0 : i].second;
}

} // namespace

QVariant AUTH_SET::value_set(QString key) const
{
    return valueOf(value_set_store, key);
}

QVariant AUTH_SET::value_cal(QString key) const
{
    return valueOf(value_cal_store, key);
}

QVariant AUTH_SET::value_temp(QString key) const
{
    return valueOf(m_tempStore, key);
}

VData AUTH_SET::value_group(QString name) const
{
    return valueOf(m_groupStore, name);
}

QVariant AUTH_SET::value_group_at(QString name, QString key) const
{
    // Looks up the named data set first, then the key inside it; either miss gives an invalid
    // QVariant.
    return valueOf(value_group(name), key);
}

QVariant *AUTH_SET::value_set_p(QString key)
{
    return valuePointer(value_set_store, key);
}

QVariant *AUTH_SET::value_cal_p(QString key)
{
    return valuePointer(value_cal_store, key);
}

VData *AUTH_SET::value_group_p(QString name)
{
    return valuePointer(m_groupStore, name);
}

QVariant *AUTH_SET::value_group_at_p(QString name, QString key)
{
    // The group pointer itself falls back to the first data set when the name is missing, so the
    // key is then looked up in that set.
    VData *list = value_group_p(name);
    return list ? valuePointer(*list, key) : nullptr;
}

void AUTH_SET::set_temp(QString key, QVariant value)
{
    updateOrAppend(m_tempStore, key, value);
}

void AUTH_SET::delete_temp(QString key)
{
    // Only the first entry with the key is removed.
    const int i = indexOfKey(m_tempStore, key);
    if (i >= 0)
        m_tempStore.remove(i);
}

void AUTH_SET::setDefaultSettings(QString name, VData list)
{
    updateOrAppend(m_groupStore, name, list);
}

void AUTH_SET::setValueInSet(QString key, QVariant value)
{
    // Loading first creates the file when its folder exists; without the folder the value
    // stays in memory only.
    VIniSettings settings(filepath_config());
    updateOrAppend(value_set_store, key, value);
    if (settings.filepath().isEmpty())
        return;
    settings.setValue(value_set_store, true);
    settings.saveLocal();
}

void AUTH_SET::getCalculationVData(VData set)
{
    // Nothing is copied unless the set has an "Attribute" group.
    VIniSettings settings(set);
    if (!settings.allGroups().contains(QStringLiteral("Attribute")))
        return;
    const QStringList keys = settings.allKeys(QStringLiteral("Attribute"));
    for (const QString &key : keys) {
        // Only the text after the last "/" is kept, so the name is the same whether allKeys
        // returns "x" or "Attribute/x"; for name "x" both "Attribute/x" and "Unit/x" are copied,
        // and a missing unit value is stored as an invalid QVariant.
        const QString name = key.mid(key.lastIndexOf(QLatin1Char('/')) + 1);
        for (const QString &group : {QStringLiteral("Attribute/"), QStringLiteral("Unit/")})
            updateOrAppend(value_cal_store, group + name, valueOf(set, group + name));
    }
}

bool AUTH_SET::save(QString path, VData *list)
{
    // A null list or a path that basekitIsSpecialFile reports is refused before any file is
    // opened.
    if (!list || basekitIsSpecialFile(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("utf-8");
    for (const VDataItem &pair : qAsConst(*list))
        settings.setValue(pair.first, pair.second);
    // sync writes the file now, so the returned status reflects the write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool AUTH_SET::load(QString path, VData *list)
{
    if (!list || basekitIsSpecialFile(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("utf-8");
    // Keys already in the list are updated in place and new ones appended; the list is not cleared
    // first.
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        updateOrAppend(*list, key, settings.value(key, QVariant()));
    return settings.status() == QSettings::NoError;
}
