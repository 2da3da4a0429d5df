#include "gdiplus/GdiPlusBinder.h"

#include <QByteArray>
#include <dlfcn.h>

namespace {

const char* const kDefaultLibrary = "libgdiplus.so.0";
QByteArray libraryFile = kDefaultLibrary;

// The loaded library stays loaded: objects made through it live on in the caller's hands.
// Entries are still looked up anew at every call.
void* Library() {
    static QByteArray loadedFile;
    static void* loaded = nullptr;
    if (!loaded || loadedFile != libraryFile) {
        loaded = dlopen(libraryFile.constData(), RTLD_NOW | RTLD_LOCAL);
        loadedFile = libraryFile;
    }
    return loaded;
}

} // namespace

namespace GdiPlusBinder {

void SetLibraryFile(const QString& path) {
    libraryFile = path.isEmpty() ? QByteArray(kDefaultLibrary) : path.toLocal8Bit();
}

bool Exports(const char*, const char* entry) {
    void* library = Library();
    return library && dlsym(library, entry);
}

void* Resolve(const char* library, const char* entry) {
    void* handle = Library();
    void* function = handle ? dlsym(handle, entry) : nullptr;
    if (!function)
        throw FunctionNotFoundException(
            QStringLiteral("Function not found: %1 in %2").arg(QLatin1String(entry), QLatin1String(library)));
    return function;
}

} // namespace GdiPlusBinder
