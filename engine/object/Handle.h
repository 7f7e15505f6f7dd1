#pragma once
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

// Type-erased part of a handle. While an Instantiate is copying a tree, every handle constructed by the
// copy registers itself so that handles into the copied tree can be pointed at the new objects.
class HandleBase {
  public:
    HandleBase() = default;
    HandleBase(Object* obj) : ptr(obj), id(obj ? obj->GetInstanceID() : ObjectId{}) {}
    HandleBase(const HandleBase& o);
    HandleBase(HandleBase&& o) noexcept : HandleBase(static_cast<const HandleBase&>(o)) {}
    HandleBase& operator=(const HandleBase& o) {
        ptr = o.ptr;
        id = o.id;
        return *this;
    }
    HandleBase& operator=(HandleBase&& o) noexcept { return *this = static_cast<const HandleBase&>(o); }
    ~HandleBase();

    Object* GetObject() const { return ptr && Object::IsAlive(id) ? ptr : nullptr; }
    ObjectId GetId() const { return id; }
    void Reset() {
        ptr = nullptr;
        id = {};
    }

  protected:
    friend class CloneContext;
    Object* ptr = nullptr;
    ObjectId id;
};

// The way to keep a reference to an object you do not own: it yields null once the object is destroyed
// (after the end-of-frame flush; until then it still resolves).
template <class T>
class Handle : public HandleBase {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* obj) : HandleBase(ToObject(obj)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : HandleBase(o) {}

    T* Get() const {
        Object* o = GetObject();
        return o ? FromObject(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return GetObject() != nullptr; }
    bool operator==(const Handle& o) const { return id == o.id; }
    bool operator==(const T* o) const { return Get() == o; }

  private:
    static Object* ToObject(T* obj) {
        if constexpr (std::is_base_of_v<Object, T>)
            return obj;
        else
            return dynamic_cast<Object*>(obj);
    }
    static T* FromObject(Object* o) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(o);
        else
            return dynamic_cast<T*>(o);
    }
};

template <class T>
Handle<T> MakeHandle(T* obj) {
    return Handle<T>(obj);
}

}  // namespace engine
