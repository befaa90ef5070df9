#pragma once

#include <QString>

// One calculation parameter of a task, read from its nine-string sets form.
struct RunhubCalItem
{
    QString task;
    QString group;
    QString group2;
    QString name;
    QString name2;
    QString objectName;
    bool multi = false;
    QString unit;
    QString symbol;
};
