// A stand-in for libgdiplus that counts the calls it gets, so that tests can see what the
// wrapper calls around a shutdown without finalising the real library in the test process.
#include <cstdint>

namespace {
int created = 0;
int deleted = 0;
int shutdowns = 0;
} // namespace

extern "C" {

int GdiplusStartup(std::uintptr_t* token, const void*, void*) {
    *token = 42;
    return 0;
}

void GdiplusShutdown(std::uintptr_t) {
    ++shutdowns;
}

int GdipCreateMatrix(void** matrix) {
    static int storage;
    *matrix = &storage;
    ++created;
    return 0;
}

int GdipDeleteMatrix(void*) {
    ++deleted;
    return 0;
}

int FakeCount(int which) {
    return which == 0 ? created : which == 1 ? deleted : shutdowns;
}
}
