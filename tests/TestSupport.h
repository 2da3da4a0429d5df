#pragma once

#include <QByteArray>
#include <QString>
#include <csignal>
#include <string>
#include <sys/resource.h>

// Shared helpers of the test programs.
namespace testsupport {

// Path of a file under tests/fixtures.
QString FixturePath(const QString& name);
// Path inside the build folder, where tests leave pictures to look at.
QString BuildPath(const QString& name);

// Compares text line by line with the file `name` under tests/fixtures; with the environment
// variable writeVariable set to 1, writes that file from text instead.
void ExpectTextFixture(const QString& name, const QString& text, const char* writeVariable);

// What a strict XML 1.0 parser (xmllint) finds wrong with the bytes: characters XML does not
// allow, as themselves or as character references, included; no limit on depth or size. Empty
// when they are well-formed.
std::string XmlErrors(const QByteArray& bytes);

// While it lives, a file-size limit stands in for a full disk: a write past it fails part way
// through, as one on a disk that fills up does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_previous);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, _previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    void (*_handler)(int) = nullptr;
};

} // namespace testsupport
