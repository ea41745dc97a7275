#pragma once

#include <QString>

#include <optional>

/// What tells one version of a file from another: the device and inode it is
/// at, its size and modification time. Taken before a file is read, it tells
/// before the file is replaced whether another program changed or replaced it.
class FileStamp {
public:
    /// The stamp of the file `path` names, links followed; nothing when there is no such file.
    static std::optional<FileStamp> of(const QString &path);

    bool operator==(const FileStamp &) const = default;

private:
    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
    long long m_size = 0;
    long long m_seconds = 0;
    long long m_nanoseconds = 0;
};
