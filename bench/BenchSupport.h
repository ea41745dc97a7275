#pragma once
// What the timing programs share: their arguments, their files, their heap
// and the median of their rounds.

#include <QByteArray>
#include <QFile>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

/// "[-n ROUNDS] FILE...": the rounds asked for (0 when not told) and the files.
struct BenchArguments {
    int rounds = 0;
    std::vector<const char *> files;

    BenchArguments(int argc, char **argv)
    {
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
                rounds = std::atoi(argv[++i]);
            else
                files.push_back(argv[i]);
        }
    }
};

/// The bytes of a file named on the command line; nothing, after a word on
/// standard error, when it cannot be read.
inline std::optional<QByteArray> benchFile(const char *program, const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s: cannot read\n", program, path);
        return std::nullopt;
    }
    return file.readAll();
}

/// Every reader runs in a steady heap, as in a program that keeps running:
/// otherwise glibc gives the pages of every large free back to the system
/// and the next round pays page faults (on this virtual machine, up to half
/// of a small document's time).
inline void steadyHeap()
{
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
#endif
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
