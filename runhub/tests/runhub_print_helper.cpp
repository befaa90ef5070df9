// Child process of the console tests: prints one result value, or reports
// which meta-type names one constructor registers.
//   print <key> <path> <value|-> [file size limit]
//   print-without-context <key> <path>
//   types <runhub|function|console>

#include "auth_set.h"
#include "runhub.h"
#include "runhubconsole.h"
#include "runhubfunction.h"
#include "runhubtestsupport.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

const QString task = QStringLiteral("Weigh");

QVector<AUTH_INF> printCatalogue()
{
    // One input, "load", and two outputs: "mass", which is single valued and printable, and
    // "curve", which is multi and refused by print.
    AUTH_INF item = calculationItem(QStringLiteral("Balance"), task, {setsForm("load", "g", "g")});
    item.output_results = {setsForm("mass", "g", "g", "false", "weight"),
                           setsForm("curve", "g", "g", "true")};
    return {item};
}

void limitFileSize(long bytes)
{
    // Writing past the limit then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Both the soft and the hard limit are set, so the process cannot raise the limit again.
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

int print(const QStringList &args)
{
    // The context writes its files into a folder of its own.
    QTemporaryDir contextFolder;
    // The context is built inside the temporary folder, then the caller's folder is restored, so a
    // relative output path resolves as the caller expects.
    const QString caller = QDir::currentPath();
    QDir::setCurrent(contextFolder.path());
    AUTH_SET context(QStringLiteral("Sizoria"), QStringLiteral("1.2.1"), QStringLiteral("L384R"),
                     printCatalogue());
    QDir::setCurrent(caller);

    Runhub hub(&context);
    RunhubFunction function;
    function.getTaskName(task);
    RunhubConsole console(&function, &hub);
    hub.connectedWith(&function);
    VData result{{QStringLiteral("Result/curve"), QStringList{"1", "2"}}};
    // "-" leaves the key without a value in the result.
    if (args.at(4) != QLatin1String("-"))
        result.append({QStringLiteral("Result/") + args.at(2), args.at(4).toDouble()});
    // Hands over the result as if the function had finished. getResult accepts it only when the
    // task matches the registered name, so exit code 0 shows that the match held.
    console.getResult(task, true, result);
    // The limit is set after setup, so only print's own writes are affected.
    if (args.size() > 5)
        limitFileSize(args.at(5).toLong());
    console.print(args.at(2), args.at(3));
    return console.done ? 0 : 1;
}

int printWithoutContext(const QStringList &args)
{
    // Without a context, isPrintable is false, so print writes nothing to stdout or to the file.
    Runhub hub(static_cast<AUTH_SET *>(nullptr));
    RunhubFunction function;
    function.getTaskName(task);
    RunhubConsole console(&function, &hub);
    console.print(args.at(2), args.at(3));
    return 0;
}

int types(const QString &which)
{
    const auto report = [] {
        // Prints one digit per name, 1 when that name is known. Printing before and after the
        // constructor shows what it registers: from an unregistered start, a console gives "000
        // 111 ".
        std::printf("%d%d%d ", QMetaType::type("VData") != QMetaType::UnknownType,
                    QMetaType::type("VDataItem") != QMetaType::UnknownType,
                    QMetaType::type("VData&") != QMetaType::UnknownType);
    };
    report();
    if (which == QLatin1String("runhub")) {
        Runhub hub(static_cast<AUTH_SET *>(nullptr));
    } else if (which == QLatin1String("function")) {
        RunhubFunction function;
    } else {
        RunhubConsole console;
    }
    report();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 5 && args.at(1) == QLatin1String("print"))
        return print(args);
    if (args.size() >= 4 && args.at(1) == QLatin1String("print-without-context"))
        return printWithoutContext(args);
    if (args.size() >= 3 && args.at(1) == QLatin1String("types"))
        return types(args.at(2));
    // An unknown mode or too few arguments exits with 2.
    return 2;
}
