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

// Base of every object that can travel in a Variant. Each live instance is kept in a registry
// so that the debug census can count objects by class.
// An object held by std::shared_ptr can reach its own pointer through SharedFromThis; classes
// deriving from Object must not add a second std::enable_shared_from_this base.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    // The class name the object reports in diagnostics.
    virtual QString ClassName() const { return QStringLiteral("Object"); }

    // The object's number: unique for the run, in order of creation.
    std::uint64_t ObjectID() const { return _objectID; }
    // How many shared_ptr hold the object (0 when none does).
    long ReferenceCount() const { return weak_from_this().use_count(); }
    // Declares the fields that hold objects; classes that hold objects override it.
    virtual void DeclareReferences(ReferenceVisitor&) const {}

    // This object as a shared_ptr of class T; null when no shared_ptr holds it.
    template <typename T> std::shared_ptr<T> SharedFromThis() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }
    template <typename T> std::shared_ptr<const T> SharedFromThis() const {
        return std::dynamic_pointer_cast<const T>(weak_from_this().lock());
    }

    // Calls visit for every live object, in no particular order.
    static void ForEachLiveObject(const std::function<void(const Object&)>& visit);
    static std::size_t LiveObjectCount();

private:
    std::uint64_t _objectID;
};

using ObjectPtr = std::shared_ptr<Object>;

} // namespace framework
