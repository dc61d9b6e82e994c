#pragma once
// Every scene object and component is an Object with an id (slot index +
// generation). Anything kept across frames is kept as a Ref<T>, which reads as
// null once its object has been destroyed, so it can never dangle.
#include <cstdint>

namespace hh {

struct ObjectId {
    uint32_t index = 0;       // 0 = null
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

/// A non-owning handle that reads as null after its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}

    T* get() const { return id_.IsNull() ? nullptr : static_cast<T*>(Object::Find(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsValid() const { return get() != nullptr; }
    ObjectId Id() const { return id_; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* o) const { return get() == o; }

private:
    ObjectId id_;
};

}  // namespace hh
