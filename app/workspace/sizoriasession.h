#pragma once

#include "auth_inf.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class AUTH_SET;
class QTranslator;
class Runhub;
class TeshMainWindow;

// Everything that lives for the whole run of the program, made by the start-up
// steps after the application object: working folder, product identity and
// catalogue, application context, framework, program translation and main
// window, bound, fed from the command line, run once and shown. Members are
// destroyed window first, catalogue last.
class SizoriaSession
{
public:
    // `arguments` are those after the program's name; the application object
    // must exist. The event loop is not entered.
    static std::unique_ptr<SizoriaSession> start(QStringList arguments, QString applicationFolder);
    ~SizoriaSession();

    SizoriaSession(const SizoriaSession &) = delete;
    SizoriaSession &operator=(const SizoriaSession &) = delete;

    AUTH_SET *context() const;
    Runhub *runhub() const;
    TeshMainWindow *window() const;

private:
    SizoriaSession() = default;

    QVector<AUTH_INF> items;
    std::unique_ptr<AUTH_SET> authSet;
    std::unique_ptr<Runhub> framework;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<TeshMainWindow> mainWindow;
};
