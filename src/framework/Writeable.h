#pragma once

#include <QByteArray>

namespace framework {

// A sink of bytes: a file stream, a buffer in memory.
class Writeable {
public:
    virtual ~Writeable() = default;
    virtual void Write(const QByteArray& bytes) = 0;
    virtual void Flush() = 0;
    // True once a write has failed.
    virtual bool WriteError() const = 0;
};

} // namespace framework
