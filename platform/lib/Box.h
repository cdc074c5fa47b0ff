#pragma once
// pf::Box: what a C# `object` slot holds (event parameters, SetData payloads).
//
// A box is empty (null), holds a copy of a value, or shares a class object
// held by std::shared_ptr. Copies of a box share what it holds; a boxed value
// never changes.
//
// Decided:
// - Type tests follow the runtime's `is`. A value matches its own type only;
//   an object matches its class and every public base of its dynamic class,
//   also when it was boxed through a base pointer.
// - A boxed enum does NOT pass an int test (Is<int>() is false), and a boxed
//   int does not pass an enum test, as in the runtime. Unbox<T>() follows the
//   runtime's unboxing instead: an enum and an integer of the same size and
//   signedness unbox as each other; anything else must be the exact type.
// - Equality (operator==) is the runtime's Equals: objects by identity (the
//   same object, whichever base it was boxed through), values by type and
//   value (a NaN equals a NaN, as Double.Equals says). Values of types
//   without == are equal only to the very same box.
// - Text boxes hold std::string (a const char* is copied into one). Lists and
//   records whose identity matters must be boxed by shared_ptr.
// - TypeName() gives the runtime-style full name for logs: "System.Int32",
//   "System.String", "Duskwarden.Model.Foo" ("::" shown as "."), "null".
#include "platform/lib/Exceptions.h"

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace pf {

PF_DECLARE_EXCEPTION(InvalidCastException, SystemException, "System.InvalidCastException");

namespace detail {
// The address of the `target` base inside an object of class `dynamicType`
// at `object`, or null when the class does not have that public base.
const void* UpcastTo(const std::type_info& dynamicType, const void* object, const std::type_info& target);
std::string RuntimeTypeName(const std::type_info& type);

template <class T>
constexpr int IntegerKind() {
    if constexpr (std::is_enum_v<T>) return IntegerKind<std::underlying_type_t<T>>();
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        return static_cast<int>(sizeof(T)) * 2 + (std::is_signed_v<T> ? 1 : 0);
    else return 0;
}

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
} // namespace detail

class Box;

template <class T>
concept BoxableValue = !std::is_same_v<std::decay_t<T>, Box> && !std::is_same_v<std::decay_t<T>, std::nullptr_t> &&
                       !detail::IsSharedPtr<std::decay_t<T>>::value && !std::is_pointer_v<std::decay_t<T>> &&
                       !std::is_array_v<std::remove_reference_t<T>> && std::copy_constructible<std::decay_t<T>>;

class Box {
public:
    Box() = default;
    Box(std::nullptr_t) {}
    Box(const char* text);
    Box(std::string_view text);

    template <BoxableValue T>
    Box(T&& value) : holder_(std::make_shared<const ValueHolder<std::decay_t<T>>>(std::forward<T>(value))) {}

    template <class T>
    Box(std::shared_ptr<T> object) {
        static_assert(std::is_class_v<T>, "only class objects are boxed by reference; box other values by copy");
        if (object) holder_ = std::make_shared<const ObjectHolder<T>>(std::move(object));
    }

    bool IsNull() const { return !holder_; }
    explicit operator bool() const { return holder_ != nullptr; }
    bool IsObject() const { return holder_ && holder_->IsObject(); }
    bool IsValue() const { return holder_ && !holder_->IsObject(); }

    template <class T>
    bool Is() const {
        static_assert(!detail::IsSharedPtr<std::remove_cv_t<T>>::value, "test for the class, not the pointer");
        using U = std::remove_cv_t<T>;
        if (!holder_) return false;
        if (holder_->IsObject()) {
            if constexpr (std::is_class_v<U>) return detail::UpcastTo(holder_->Type(), holder_->Address(), typeid(U));
            else return false;
        }
        return holder_->Type() == typeid(U);
    }

    // The boxed value when it is exactly a T, else null.
    template <class T>
    const T* TryValue() const {
        if (!holder_ || holder_->IsObject() || holder_->Type() != typeid(T)) return nullptr;
        return static_cast<const T*>(holder_->Address());
    }

    // The boxed object as a T when it is one, else null.
    template <class T>
    std::shared_ptr<T> TryObject() const {
        static_assert(std::is_class_v<T>);
        if (!holder_ || !holder_->IsObject()) return nullptr;
        const void* base = detail::UpcastTo(holder_->Type(), holder_->Address(), typeid(std::remove_cv_t<T>));
        if (!base) return nullptr;
        return std::shared_ptr<T>(holder_->Owner(), static_cast<T*>(const_cast<void*>(base)));
    }

    // (T)obj for a value: a null box is pf::NullReferenceException, another
    // type pf::InvalidCastException.
    template <class T>
    T Unbox() const {
        if (!holder_) throw NullReferenceException("Object reference not set to an instance of an object.");
        if (const T* exact = TryValue<T>()) return *exact;
        if constexpr (detail::IntegerKind<T>() != 0) {
            if (!holder_->IsObject() && holder_->IntegerKind() == detail::IntegerKind<T>()) {
                T out;
                std::memcpy(&out, holder_->Address(), sizeof(T));
                return out;
            }
        }
        ThrowCast(typeid(T));
    }

    // (T)obj for an object: null stays null, another type is pf::InvalidCastException.
    template <class T>
    std::shared_ptr<T> CastObject() const {
        if (!holder_) return nullptr;
        if (auto object = TryObject<T>()) return object;
        ThrowCast(typeid(T));
    }

    // The dynamic type held; typeid(void) for null.
    const std::type_info& Type() const { return holder_ ? holder_->Type() : typeid(void); }
    std::string TypeName() const;

    friend bool operator==(const Box& a, const Box& b);
    static bool ReferenceEquals(const Box& a, const Box& b);

private:
    struct Holder {
        virtual ~Holder() = default;
        virtual bool IsObject() const = 0;
        virtual const std::type_info& Type() const = 0;
        // The value, or the start of the whole object (its most derived class).
        virtual const void* Address() const = 0;
        virtual std::shared_ptr<void> Owner() const { return nullptr; }
        virtual int IntegerKind() const { return 0; }
        virtual bool ValueEquals(const Holder& other) const = 0;
    };

    template <class T>
    struct ValueHolder final : Holder {
        template <class V>
        explicit ValueHolder(V&& v) : value(std::forward<V>(v)) {}
        bool IsObject() const override { return false; }
        const std::type_info& Type() const override { return typeid(T); }
        const void* Address() const override { return &value; }
        int IntegerKind() const override { return detail::IntegerKind<T>(); }
        bool ValueEquals(const Holder& other) const override {
            if (other.IsObject() || other.Type() != typeid(T)) return false;
            const T& b = static_cast<const ValueHolder&>(other).value;
            if constexpr (std::is_floating_point_v<T>) return value == b || (std::isnan(value) && std::isnan(b));
            else if constexpr (std::equality_comparable<T>) return static_cast<bool>(value == b);
            else return this == &other;
        }
        T value;
    };

    template <class T>
    struct ObjectHolder final : Holder {
        explicit ObjectHolder(std::shared_ptr<T> p) : object(std::move(p)) {}
        bool IsObject() const override { return true; }
        const std::type_info& Type() const override {
            if constexpr (std::is_polymorphic_v<T>) return typeid(*object);
            else return typeid(T);
        }
        const void* Address() const override {
            if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(object.get());
            else return object.get();
        }
        std::shared_ptr<void> Owner() const override {
            return std::const_pointer_cast<std::remove_cv_t<T>>(object);
        }
        bool ValueEquals(const Holder&) const override { return false; }
        std::shared_ptr<T> object;
    };

    [[noreturn]] void ThrowCast(const std::type_info& target) const;

    std::shared_ptr<const Holder> holder_;
};

} // namespace pf
