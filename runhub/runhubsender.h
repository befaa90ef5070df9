#pragma once

#include "runhub_export.h"

#include <QObject>
#include <QString>

// Hands a text to a slot through a direct connection.
class RUNHUB_EXPORT RunhubSender : public QObject
{
    Q_OBJECT

public:
    explicit RunhubSender(QObject *parent);

signals:
    void send(QString a);
};
