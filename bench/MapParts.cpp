// Every benchmark program starts as the program does, with the map layers' parts installed.
#include "app/App.h"

namespace {
const bool kInstalled = [] {
    App::InstallMapParts();
    return true;
}();
} // namespace
