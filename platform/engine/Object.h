#pragma once
// The base of everything the engine can destroy (scene objects, components,
// assets), weak handles to it, and the destroy calls.
//
// Liveness lives in a small shared record so a handle can outlive the object:
// - Destroy() marks the object "dying" and leaves it in place until the
//   end-of-frame pass; handles still read as set meanwhile (game code may
//   destroy an object and go on using it in the same frame), but finders
//   and hierarchy walks skip dying objects.
// - After the pass (or DestroyImmediate) the record reads destroyed and
//   every handle reads as none. operator-> on such a handle throws
//   pf::NullReferenceException naming the type, as .NET throws its
//   NullReferenceException for a member access through null.
// - Memory of scene objects and components destroyed while a lifecycle call
//   is on the stack is released only when the outermost call returns, so a
//   component may destroy its own object, or the root above it, safely.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/lib/Exceptions.h"

namespace pf {

class Engine;

struct LifeRecord {
    bool destroyed = false; // handles read none
    bool dying = false;     // Destroy() called, waiting for the end-of-frame pass
    // Bumped each time a routine host is deactivated or destroyed: routines
    // and delayed calls started under an older value end without callbacks.
    std::uint32_t routineEpoch = 0;
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the process, never reused; positive and increasing.
    int InstanceId() const { return instanceId_; }
    // The registered short class name, else the demangled C++ name without
    // its namespace; for logs and type-name lookups.
    std::string TypeName() const;

    bool IsDestroyed() const { return life_->destroyed; }
    // Destroy() was called and the object waits for the end-of-frame pass.
    bool IsDying() const { return life_->dying || life_->destroyed; }
    const std::shared_ptr<LifeRecord>& Life() const { return life_; }

protected:
    Object();
    explicit Object(std::string name);

    // Runs once when the object is destroyed, at once or in the end-of-frame
    // pass. Scene objects and components tear down here; assets may free
    // their data. Overrides call the base, which marks every handle dead.
    virtual void DestroyNow();

private:
    friend void DestroyImmediate(Object*);
    friend class Engine;
    std::shared_ptr<LifeRecord> life_;
    std::string name_;
    int instanceId_;
};

// "Set and not destroyed": the truth test the game code relies on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), life_(object ? object->Life() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.Raw()), life_(other.LifeOf()) {}

    // Null once destroyed.
    T* Get() const { return IsSet() ? ptr_ : nullptr; }
    explicit operator bool() const { return IsSet(); }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // The pointer even after destruction: for identity only, never to use.
    T* Raw() const { return ptr_; }
    const std::shared_ptr<LifeRecord>& LifeOf() const { return life_; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // A destroyed object compares equal to none, and two handles that both
    // read none are equal: game code tests "handle == nullptr" to ask
    // whether the object is still alive.
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsSet(); }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        bool as = a.IsSet(), bs = static_cast<bool>(b);
        if (!as || !bs) return as == bs;
        return static_cast<const void*>(a.ptr_) == static_cast<const void*>(b.Raw());
    }
    friend bool operator==(const Ref& a, const T* b) { return a == Ref(const_cast<T*>(b)); }

private:
    bool IsSet() const { return ptr_ && life_ && !life_->destroyed; }
    T* Checked() const;

    T* ptr_ = nullptr;
    std::shared_ptr<LifeRecord> life_;
};

template <class T>
bool IsValid(const Ref<T>& ref) {
    return static_cast<bool>(ref);
}
// For raw pointers the test can only be "not null and not destroyed" while
// the memory is known to be alive; prefer a Ref where the object may die.
inline bool IsValid(const Object* object) { return object && !object->IsDestroyed(); }

namespace detail {
[[noreturn]] void ThrowDestroyedAccess(const char* mangledTypeName, bool wasSet);
}

template <class T>
T* Ref<T>::Checked() const {
    if (!IsSet()) detail::ThrowDestroyedAccess(typeid(T).name(), ptr_ != nullptr);
    return ptr_;
}

// Destroy at the end of the frame, or after delaySeconds of scaled time; at
// once when the engine is not playing. Null or already destroyed: nothing.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Destroy now, running the disable and destroy calls before returning.
void DestroyImmediate(Object* object);
// Deferred while the application is playing, immediate otherwise.
void DestroyOrImmediate(Object* object);

template <class T>
void Destroy(const Ref<T>& ref, float delaySeconds = 0.0f) {
    Destroy(static_cast<Object*>(ref.Get()), delaySeconds);
}
template <class T>
void DestroyImmediate(const Ref<T>& ref) {
    DestroyImmediate(static_cast<Object*>(ref.Get()));
}

// Demangled C++ name of a type without its qualifiers ("pf::Outer::Inner"
// gives "Inner"): the short class name logs and type-name lookups use.
std::string ShortTypeName(const std::type_info& type);

} // namespace pf
