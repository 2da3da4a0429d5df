#include "services/syscalls/HwAvailableMemory.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <sys/resource.h>

namespace {

using Amount = std::optional<std::int64_t>;

QByteArray ReadSystemFile(const QString& path) {
    QFile file(path);
    // The files of /proc and /sys report no size: read until the end.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Amount Number(const QByteArray& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? Amount(value) : std::nullopt;
}

// The value of "name: <n> kB" in a /proc file, in bytes.
Amount KilobyteField(const QByteArray& text, const QByteArray& name) {
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(name + ':'))
            continue;
        const QList<QByteArray> parts = line.mid(name.size() + 1).simplified().split(' ');
        const Amount kilobytes = Number(parts.value(0));
        return kilobytes ? Amount(*kilobytes * 1024) : std::nullopt;
    }
    return std::nullopt;
}

Amount Least(Amount a, Amount b) {
    if (!a)
        return b;
    if (!b)
        return a;
    return std::min(*a, *b);
}

// The room under the limit of a control group and of every group above it: a group's limit
// holds for everything below it.
Amount RoomUpFrom(const QString& base, QString group, const QString& limitFile, const QString& usageFile) {
    Amount room;
    while (true) {
        if (group.endsWith(QLatin1Char('/')))
            group.chop(1);
        const QString folder = base + group;
        room = Least(room, HwAvailableMemory::FromGroupLimit(ReadSystemFile(folder + limitFile),
                                                             ReadSystemFile(folder + usageFile)));
        if (group.isEmpty())
            return room;
        group.truncate(group.lastIndexOf(QLatin1Char('/')));
    }
}

// The room under the limits of the process's control groups: in the unified hierarchy (mounted
// on its own or beside the older one) and under the memory controller of the older one.
Amount GroupRoom() {
    Amount room;
    for (const QByteArray& line : ReadSystemFile(QStringLiteral("/proc/self/cgroup")).split('\n')) {
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() < 3)
            continue;
        const QString group = QString::fromUtf8(parts.mid(2).join(':')).trimmed();
        if (parts[0] == "0" && parts[1].isEmpty()) {
            for (const QString& base :
                 {QStringLiteral("/sys/fs/cgroup"), QStringLiteral("/sys/fs/cgroup/unified")})
                room = Least(room, RoomUpFrom(base, group, QStringLiteral("/memory.max"),
                                              QStringLiteral("/memory.current")));
        } else if (parts[1].split(',').contains("memory")) {
            room = Least(room, RoomUpFrom(QStringLiteral("/sys/fs/cgroup/memory"), group,
                                          QStringLiteral("/memory.limit_in_bytes"),
                                          QStringLiteral("/memory.usage_in_bytes")));
        }
    }
    return room;
}

// The room under a resource limit, given the use that it counts.
Amount LimitRoom(int resource, Amount used) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || !used)
        return std::nullopt;
    return std::max<std::int64_t>(0, std::int64_t(limit.rlim_cur) - *used);
}

} // namespace

namespace HwAvailableMemory {

Amount FromMeminfo(const QByteArray& meminfo) {
    return KilobyteField(meminfo, "MemAvailable");
}

Amount FromGroupLimit(const QByteArray& limit, const QByteArray& usage) {
    const Amount most = Number(limit);
    const Amount used = Number(usage);
    if (!most || !used)
        return std::nullopt;
    return std::max<std::int64_t>(0, *most - *used);
}

Amount FromStatus(const QByteArray& status, const QByteArray& field) {
    return KilobyteField(status, field);
}

Amount Bytes() {
    const QByteArray status = ReadSystemFile(QStringLiteral("/proc/self/status"));
    Amount room = FromMeminfo(ReadSystemFile(QStringLiteral("/proc/meminfo")));
    room = Least(room, GroupRoom());
    room = Least(room, LimitRoom(RLIMIT_AS, FromStatus(status, "VmSize")));
    return Least(room, LimitRoom(RLIMIT_DATA, FromStatus(status, "VmData")));
}

} // namespace HwAvailableMemory
