#include "framework/Object.h"

#include <unordered_set>

namespace framework {

namespace {
// The program touches objects from the GUI thread only, so the registry needs no lock.
std::unordered_set<const Object*>& Registry() {
    static std::unordered_set<const Object*> registry;
    return registry;
}
bool censusOn = false;
std::uint64_t NextObjectID() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

Object::Object() : _objectID(NextObjectID()) {
    if (censusOn)
        EnterCensus();
}

Object::Object(const Object&) : _objectID(NextObjectID()) {
    if (censusOn)
        EnterCensus();
}

Object::~Object() {
    if (_objectID & kInCensus)
        Registry().erase(this);
}

void Object::EnterCensus() {
    Registry().insert(this);
    _objectID |= kInCensus;
}

void Object::SetCensusOn(bool on) {
    censusOn = on;
}

bool Object::IsCensusOn() {
    return censusOn;
}

void Object::ForEachLiveObject(const std::function<void(const Object&)>& visit) {
    // Copy first: a visitor may create or destroy objects.
    const std::vector<const Object*> live(Registry().begin(), Registry().end());
    for (const Object* object : live)
        if (Registry().count(object))
            visit(*object);
}

std::size_t Object::LiveObjectCount() {
    return Registry().size();
}

} // namespace framework
