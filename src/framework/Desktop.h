#pragma once

#include <QString>

namespace framework {

// Hands addresses and files to the desktop, which opens them with their default handlers.
// Nothing goes through a shell command line.
class Desktop {
public:
    // Opens an address (http, https, mailto, ...). Answers whether the desktop accepted it.
    static bool ShowURL(const QString& address);
    // Opens a file or folder with the application the system assigns to it.
    static bool Launch(const QString& path);
};

} // namespace framework
