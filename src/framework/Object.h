#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace framework {

class Object;

// Receives the object-holding fields that an object declares, for the debug reference finder.
class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;
    // A field that holds one object (null when it holds nil).
    virtual void Field(const QString& name, const Object* value) = 0;
    // A field that holds an array of objects (nulls for nil items).
    virtual void ArrayItems(const QString& name, const std::vector<const Object*>& items) = 0;
};

// Base of every object that can travel in a Variant. While the census is on (debug mode), each
// object made is kept in a registry so that the debug census can count objects by class; outside
// it an object costs its number only.
class Object {
public:
    Object();
    Object(const Object&);
    // Assignment copies no identity: the object keeps its number.
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    // The class name the object reports in diagnostics.
    virtual QString ClassName() const { return QStringLiteral("Object"); }

    // The object's number: unique for the run, in order of creation.
    std::uint64_t ObjectID() const { return _objectID & ~kInCensus; }
    // Declares the fields that hold objects; classes that hold objects override it.
    virtual void DeclareReferences(ReferenceVisitor&) const {}

    // Turns the census on or off. Objects made while it is on are registered until they are
    // destroyed; objects made while it is off are never in it.
    static void SetCensusOn(bool on);
    static bool IsCensusOn();
    // Calls visit for every registered live object, in no particular order.
    static void ForEachLiveObject(const std::function<void(const Object&)>& visit);
    static std::size_t LiveObjectCount();

private:
    // The top bit of the number marks an object held in the census.
    static constexpr std::uint64_t kInCensus = std::uint64_t(1) << 63;
    void EnterCensus();

    std::uint64_t _objectID;
};

using ObjectPtr = std::shared_ptr<Object>;

} // namespace framework
