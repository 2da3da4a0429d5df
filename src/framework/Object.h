#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace framework {

// Base of every object that can travel in a Variant. Each live instance is kept in a registry
// so that the debug census can count objects by class.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = default;
    virtual ~Object();

    // The class name the object reports in diagnostics.
    virtual QString ClassName() const { return QStringLiteral("Object"); }

    // Calls visit for every live object, in no particular order.
    static void ForEachLiveObject(const std::function<void(const Object&)>& visit);
    static std::size_t LiveObjectCount();
};

using ObjectPtr = std::shared_ptr<Object>;

} // namespace framework
