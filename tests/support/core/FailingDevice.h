#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>

/// A device that takes `room` bytes and then fails every write, as a full disk does.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

    /// What the device took before it failed.
    const QByteArray &written() const { return m_written; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_room <= 0)
            return -1;
        const qint64 taken = std::min(size, m_room);
        m_written.append(data, taken);
        m_room -= taken;
        return taken;
    }

private:
    qint64 m_room;
    QByteArray m_written;
};
