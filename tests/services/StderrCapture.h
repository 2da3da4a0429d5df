/*
 * Points the stderr descriptor itself at a temporary file, so writes that bypass stdio are caught
 * too. The first Text ends the capture; later calls read the same bytes again.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <unistd.h>

// Captures what the process writes to stderr while it lives.
class StderrCapture {
public:
    StderrCapture() : _file(std::tmpfile()) {
        std::fflush(stderr);
        _saved = dup(fileno(stderr));
        dup2(fileno(_file), fileno(stderr));
    }
    ~StderrCapture() { Restore(); }
    QString Text() {
        Restore();
        std::rewind(_file);
        QByteArray bytes;
        char buffer[512];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, _file))
            bytes.append(buffer, qsizetype(n));
        return QString::fromUtf8(bytes);
    }

private:
    void Restore() {
        if (_saved < 0)
            return;
        // Text still buffered has to reach the file before the descriptor turns back.
        std::fflush(stderr);
        dup2(_saved, fileno(stderr));
        close(_saved);
        _saved = -1;
    }
    std::FILE* _file;
    int _saved = -1;
};
