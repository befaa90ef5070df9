/*
 * Checks the meta-object table of each hub class. A class's own signals and slots must appear in
 * declaration order with exact signatures, and each class must derive directly from QObject.
 * Renaming, reordering or retyping a signal or slot, or changing a base class, fails the test.
 */
#include "runhub.h"
#include "runhubconsole.h"
#include "runhubfunction.h"
#include "runhubobject.h"
#include "runhubsender.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaObject>

namespace {

struct MetaCase
{
    const QMetaObject *metaObject;
    // "s" for a signal, "l" for a slot, then the signature.
    QStringList methods;
};

QStringList ownMethods(const QMetaObject &meta)
{
    QStringList methods;
    // Starting at methodOffset skips QObject's methods, so only the class's own are listed.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // Any other kind of method is marked "?" and therefore never matches an expected entry.
        const QString kind = method.methodType() == QMetaMethod::Signal ? "s"
                             : method.methodType() == QMetaMethod::Slot ? "l"
                                                                        : "?";
        methods.append(kind + ' ' + QString::fromLatin1(method.methodSignature()));
    }
    return methods;
}

TEST(RunhubMetaObject, TablesListTheirSignalsAndSlotsInOrder)
{
    const QVector<MetaCase> cases = {
        {&Runhub::staticMetaObject,
         {"s finished(QString,bool)", "s finished()", "s started(QString)", "s activate(QString)",
          "l translate(int)", "l autoTranslate()", "l run(QString)",
          "l record(QString,bool,VData)"}},
        {&RunhubFunction::staticMetaObject,
         {"s toClear()", "s parametersPrepared()", "s toStarted()",
          "s finished(QString,bool,VData)", "s finished()", "s progress(int,int)", "l clear()",
          "l getTaskName(QString)", "l receiveTaskName(QString)", "l getParameters(VData)"}},
        {&RunhubConsole::staticMetaObject,
         {"s toAcquire()", "s toAcquireProgress(int,int)", "s toSendData(VData)", "l clear()",
          "l getResult(QString,bool,VData)", "l getProgress(int,int)", "l start()",
          "l print(QString,QString)"}},
        {&RunhubObject::staticMetaObject, {"l start(VData)"}},
        {&RunhubSender::staticMetaObject, {"s send(QString)"}},
    };
    for (const MetaCase &c : cases) {
        SCOPED_TRACE(c.metaObject->className());
        // The lists are compared as a whole, so an added method fails the test as well.
        EXPECT_EQ(ownMethods(*c.metaObject), c.methods);
        EXPECT_EQ(c.metaObject->superClass(), &QObject::staticMetaObject);
    }
}

} // namespace
