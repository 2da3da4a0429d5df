#pragma once

#include "framework/Exceptions.h"

#include <QString>

// An entry that a library loaded at run time does not export, or a library that is absent.
class FunctionNotFoundException : public framework::RuntimeException {
public:
    using RuntimeException::RuntimeException;
    QString ClassName() const override { return QStringLiteral("FunctionNotFoundException"); }
};

// The one place the GDI+ flat interface is reached: entries are looked up by name in the
// library at the moment of each call. "GdiPlus" and "gdiplus" both name libgdiplus.
namespace GdiPlusBinder {

// Whether the library exports the entry; False when the library is absent.
bool Exports(const char* library, const char* entry);
// The entry's address; FunctionNotFoundException naming entry and library when it is missing.
void* Resolve(const char* library, const char* entry);

// Calls the entry with exactly the C types given (int, float, pointers).
template <typename Result, typename... Args> Result Call(const char* entry, Args... arguments) {
    using Function = Result (*)(Args...);
    return reinterpret_cast<Function>(Resolve("GdiPlus", entry))(arguments...);
}

// Points the binder at another file (tests: a missing library); empty restores libgdiplus.
void SetLibraryFile(const QString& path);

} // namespace GdiPlusBinder
