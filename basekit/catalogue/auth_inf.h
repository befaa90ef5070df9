#pragma once

#include "basekit_export.h"
#include "vdata.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One catalogue item: a model with its names, kind, group, inner modes and the
// sets forms of the parameters of each inner mode and of its results. The _tr
// members are the translated twins of the raw texts.
class BASEKIT_EXPORT AUTH_INF
{
public:
    AUTH_INF();

    QStringList inner_mode_keylist_of(QString mode) const;
    bool inner_mode_contains(QString mode, QString key) const;
    bool inner_mode_contains(QString key) const;
    QStringList parameter_belonglist(QString parameterName) const;

    void load_ini(QString path);
    void save_ini(QString path) const;

    QString to_code(QString context, QString variable) const;
    QString to_code() const;

    int number;
    QString name;
    QString name_tr;
    QString description;
    QString icon;
    QString type;
    QString type_tr;
    QString group;
    QString group_tr;
    bool exclusive_group;
    QStringList lib_name;
    int inner_mode_count;
    QStringList inner_mode_description;
    QStringList inner_mode_nameList;
    QStringList inner_mode_nameList_tr;
    QVector<QVector<QStringList>> inner_mode_parameterList;
    QString trObjectName;
    QString codeFunctionName;
    QVector<QStringList> output_results;
    VData extraKey;
};

// The type name that generated item source text declares its variable with.
using BasekitItem = AUTH_INF;
