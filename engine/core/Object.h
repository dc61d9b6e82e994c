#pragma once
// Every scene object and component is an Object with an id (slot index +
// generation). Anything kept across frames is kept as a Ref<T>, which reads as
// null once its object has been destroyed, so it can never dangle. Reaching
// through a handle whose object is gone (-> or *) is a fault: debug and sanitizer
// builds stop there naming the type, a release build logs it once per type.
#include <cstdint>
#include <string_view>
#include <typeinfo>

namespace hh {

struct ObjectId {
    uint32_t index = 0;  // 0 = null
    uint32_t generation = 0;
    constexpr bool IsNull() const { return index == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

    /// The live object with this id, or null when it has been destroyed.
    static Object* Find(ObjectId id);
    /// Number of live objects (tests and leak checks).
    static int LiveCount();

private:
    ObjectId id_;
};

namespace detail {
/// True when a programmer's fault stops the program (debug and sanitizer builds).
bool FaultsStop();
/// A programmer's fault: stops debug and sanitizer builds with the message, is logged
/// as an error in a release build (which goes on).
void Fault(std::string_view who, std::string_view message);
/// A handle to a T was reached through while it held no live object (logged once per type).
void ReportDeadRef(const std::type_info& type);
}  // namespace detail

/// A non-owning handle that reads as null after its target is destroyed. Test it
/// (if, get) where the object may be gone; -> and * are for handles that must hold.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}

    T* get() const { return id_.IsNull() ? nullptr : static_cast<T*>(Object::Find(id_)); }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsValid() const { return get() != nullptr; }
    ObjectId Id() const { return id_; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* Checked() const {
        T* target = get();
        if (!target) detail::ReportDeadRef(typeid(T));
        return target;
    }
    ObjectId id_;
};

}  // namespace hh
