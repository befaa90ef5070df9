/*
 * Constructs the sender only; its send signal carries the text.
 */
#include "runhubsender.h"

RunhubSender::RunhubSender(QObject *parent)
    : QObject(parent)
{
}
