#pragma once

#include <QMetaMethod>
#include <QMetaObject>
#include <QStringList>

// Signatures of the signals, slots and invokables a class declares itself, in
// declaration order; inherited ones are left out.
inline QStringList ownMethodSignatures(const QMetaObject &meta)
{
    QStringList signatures;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        signatures << QString::fromLatin1(meta.method(i).methodSignature());
    return signatures;
}
