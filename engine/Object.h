#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Engine {

class Object;

// Shared by an object and every weak handle to it; cleared when the object is destroyed.
struct ObjectToken {
    Object* target = nullptr;
};

// Base of scene objects and components: an identity that weak handles can follow.
class Object {
public:
    Object();
    // A copy is a new object with a new identity (clones remap handles that pointed into the cloned tree).
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Made on the first ask: most objects are never followed by a handle, and each token is an allocation.
    const std::shared_ptr<ObjectToken>& Token() const;
    bool HasToken() const { return token_ != nullptr; }
    // Unique for the life of the process; usable as a map key where an identity hash is needed.
    uint64_t InstanceId() const { return id_; }

protected:
    // Makes every handle read null from now on.
    void Invalidate();

private:
    mutable std::shared_ptr<ObjectToken> token_;
    uint64_t id_;
};

// Type-erased part of Ref<T>; handles copied while a tree is being cloned register here so that the clone can
// point them at the copies.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) : token_(object ? object->Token() : nullptr) {}
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other) = default;
    RefBase& operator=(RefBase&& other) noexcept = default;
    ~RefBase();

    Object* object() const { return token_ ? token_->target : nullptr; }
    // True when this handle was given an object, whether or not it still lives.
    bool assigned() const { return token_ != nullptr; }
    void reset() { token_.reset(); }

protected:
    std::shared_ptr<ObjectToken> token_;
    friend class CloneScope;
};

// A weak handle to a scene object or component: reads null once the object is destroyed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

template <class T>
Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

// While alive, records the handles copied on this thread and which objects were copied to which, so that
// Finish() can point the copied handles at the copies. Used by Instantiate.
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    void MapObject(const Object* original, const Object* copy);
    // Retargets every handle copied during the scope whose object was copied too.
    void Finish();

    static CloneScope* Active();
    void Track(RefBase* ref);
    void Untrack(RefBase* ref);

private:
    struct State;
    std::unique_ptr<State> state_;
    CloneScope* previous_;
};

}  // namespace Engine
