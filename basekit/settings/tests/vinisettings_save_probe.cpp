// Loads the settings file argv[1], then sets key argv[2] to argv[3] and saves
// while files may grow to 16 bytes only.

#include "vinisettings.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    VIniSettings settings(QString::fromLocal8Bit(argv[1]));

    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{16, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0)
        return 3;

    settings.setValue(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    settings.saveLocal();
    return 0;
}
