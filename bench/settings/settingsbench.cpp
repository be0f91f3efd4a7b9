// Times the start-up reads of a settings file: the first read (which reads and parses the file),
// the reads that follow, and one write; prints the peak memory of the process.
#include "settings/inifile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <sys/resource.h>

using kdo::IniFile;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: settingsbench INI-FILE\n";
        return 2;
    }
    QTextStream out(stdout);
    IniFile ini(QString::fromLocal8Bit(argv[1]));

    QElapsedTimer clock;
    clock.start();
    const int width = ini.readInteger(QStringLiteral("Video"), QStringLiteral("width"), 320);
    const qint64 first = clock.nsecsElapsed();

    clock.restart();
    int found = 0;
    for (int i = 0; i < 1000; ++i)
        found += ini.readString(QStringLiteral("Video"), QStringLiteral("key%1").arg(i), QString()).isEmpty() ? 0 : 1;
    const qint64 more = clock.nsecsElapsed();

    const std::optional<IniFile::Unreadable> unreadable = ini.unreadable();
    out << "first read (read + parse): " << first / 1e6 << " ms, [Video] width = " << width
        << (unreadable ? " (unreadable: defaults)" : "") << "\n"
        << "1000 further reads: " << more / 1e6 << " ms (" << found << " found)\n";

    if (!unreadable) {
        clock.restart();
        ini.writeInteger(QStringLiteral("Video"), QStringLiteral("height"), 240);
        out << "one write: " << clock.nsecsElapsed() / 1e6 << " ms\n";
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out << "peak RSS: " << usage.ru_maxrss / 1024 << " MB\n";
    return 0;
}
