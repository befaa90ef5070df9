#pragma once

#include "auth_inf.h"
#include "scopedworkingfolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTimer>

// Fails the running test and leaves every event loop of the main thread
// when the test has not finished in time.
class Deadline
{
public:
    explicit Deadline(int milliseconds = 10000)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            ADD_FAILURE() << "deadline passed";
            QCoreApplication::exit(1);
        });
        m_timer.start(milliseconds);
    }

private:
    QTimer m_timer;
};

// A sets form: group, name, object name, multi, unit, second unit, symbol,
// second name, second group.
inline QStringList setsForm(const QString &name, const QString &unit, const QString &unit2,
                            const QString &multi = QStringLiteral("false"),
                            const QString &name2 = QString())
{
    return {QStringLiteral("geometry"), name, QStringLiteral("float"), multi, unit, unit2,
            QStringLiteral("x"), name2.isEmpty() ? name : name2, QStringLiteral("extra")};
}

// A calculation item offering one task with the given parameter forms.
inline AUTH_INF calculationItem(const QString &name, const QString &task,
                                const QVector<QStringList> &parameters)
{
    AUTH_INF item;
    item.name = name;
    item.type = QStringLiteral("calculation");
    item.group = name + QStringLiteral("-group");
    item.exclusive_group = true;
    item.inner_mode_nameList = QStringList{task};
    item.inner_mode_nameList_tr = QStringList{task + QStringLiteral("-tr")};
    item.inner_mode_description = QStringList{QString()};
    item.inner_mode_parameterList = {parameters};
    return item;
}
