#pragma once

#include "basekit_export.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// One named, unit-bearing input or result of a calculation. Its sets form is
// exactly nine strings: group, name, object name, "true"/"false", unit,
// second unit, symbol, second name, second group; the value is not part of it.
class BASEKIT_EXPORT VParameter
{
public:
    VParameter();
    VParameter(QVariant value, QPair<QString, QString> name, QPair<QString, QString> unit,
               QString symbol, QPair<QString, QString> group, QString objectName, bool multi);
    VParameter(double value, QString name, QString unit, QString symbol);
    explicit VParameter(QStringList setsForm);

    QPair<QString, QString> name() const;
    QPair<QString, QString> unit() const;
    QString symbol() const;
    QPair<QString, QString> group() const;
    QString parameterObjectName() const;
    QVariant value() const;
    bool isMulti() const;

    void set(QVariant value, QPair<QString, QString> name, QPair<QString, QString> unit,
             QString symbol, QPair<QString, QString> group, QString objectName, bool multi);
    void set(QVariant value);
    void set(QStringList setsForm);
    void set(VParameter other);
    void clear();

    QStringList toSetsForm() const;
    bool isName(QString text) const;
    bool isEqual(VParameter *other) const;

private:
    QString m_name;
    QString m_secondName;
    QString m_unit;
    QString m_secondUnit;
    QString m_symbol;
    QString m_group;
    QString m_secondGroup;
    bool m_multi = false;
    QString m_objectName;
    QVariant m_value;
};
