#pragma once

#include "auth_inf.h"

#include <QStringList>
#include <QVector>

// Sets form of a parameter: group, name, object name, multi, unit, second unit, symbol,
// second name, second group.
inline QStringList form(const QString &group, const QString &name, const QString &unit = "m",
                        const QString &secondGroup = QString())
{
    return {group, name, "float", "false", unit, unit, "s", name, secondGroup};
}

struct ModeSpec
{
    QString raw;
    QString translated;
    QString description;
    QVector<QStringList> parameters;
};

inline AUTH_INF makeItem(const QString &name, const QString &group, const QString &groupTr,
                         bool exclusive, const QVector<ModeSpec> &modes,
                         const QVector<QStringList> &results = {})
{
    AUTH_INF item;
    item.number = 99;
    item.name = name;
    item.name_tr = name + "_tr";
    item.description = name + " description";
    item.type = "calculation";
    item.type_tr = "calculation_tr";
    item.group = group;
    item.group_tr = groupTr;
    item.exclusive_group = exclusive;
    item.inner_mode_count = modes.size();
    item.inner_mode_description.clear();
    item.inner_mode_nameList.clear();
    item.inner_mode_nameList_tr.clear();
    item.inner_mode_parameterList.clear();
    for (const ModeSpec &mode : modes) {
        item.inner_mode_description.append(mode.description);
        item.inner_mode_nameList.append(mode.raw);
        item.inner_mode_nameList_tr.append(mode.translated);
        item.inner_mode_parameterList.append(mode.parameters);
    }
    item.output_results = results;
    return item;
}

// Item 0 (G, exclusive, modes a, b), item 1 (G, not exclusive, mode c), item 2 (H, exclusive,
// mode h) and item 3 (K, not exclusive, modes k1, k2): G has the modes a, b, c, H has h, and K
// is no exclusive group.
inline QVector<AUTH_INF> exampleCatalogue()
{
    return {
        makeItem("Alpha", "G", "Gt", true,
                 {{"a", "at", "desc a", {form("geo", "x"), form("geo", "y")}},
                  {"b", "bt", "desc b", {form("geo", "y"), form("mat", "rho", "kg/m3")}}},
                 {form("out", "d50"), form("out", "Width")}),
        makeItem("Beta", "G", "Gt", false, {{"c", "ct", "desc c", {form("mat", "rho", "g/cm3")}}},
                 {form("out", "skipped")}),
        makeItem("Gamma", "H", "Ht", true, {{"h", "ht", "desc h", {form("geo", "z", "m", "sub")}}},
                 {form("out", "d50"), form("out", "rho")}),
        makeItem("Delta", "K", "Kt", false, {{"k1", "k1t", "", {}}, {"k2", "k2t", "", {}}}),
    };
}
