#pragma once
// Component types by name: explicit registration from one start-up place,
// no static-initialisation tricks.
//
//     TypeRegistry::Register<Door, ScriptBehaviour>("Duskwarden.World.Door")
//         .Interface("IInteractable")
//         .Requires<Collider2D>()
//         .DisallowMultiple()
//         .Method("Open", &Door::Open);
//
// - The full name is dotted namespaces, "+" before a nested class
//   ("Ns.Outer+Inner"); the short name is what follows the last "." or "+".
//   Lookups accept either. Two types may share a short name: the first
//   registered answers the short lookup; full names are unique.
// - Registering the same C++ type again replaces its record (start-up code
//   may run twice in tests); another C++ type under a taken full name is
//   ArgumentException.
// - The base named in Register gives inheritance of interfaces and named
//   methods (derived wins); it need not be registered itself.
// - Interfaces are listed in declaration order, own first, then the base's.
// - Types with a default constructor can be added by name; types with a copy
//   constructor can be cloned. Registering a behaviour type also records
//   which per-frame calls it overrides, for the frame's walks (Component.h).
// - Registration is for start-up, on the main thread; lookups do not lock.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MethodTable.h"

namespace pf {

class TypeInfo {
public:
    const std::string& Name() const { return name_; }
    const std::string& FullName() const { return fullName_; }
    const std::type_info& CppType() const { return *type_; }
    // The registered record of the base, or null.
    const TypeInfo* Base() const;
    // Own interfaces first, then inherited ones, without repeats.
    std::vector<std::string> Interfaces() const;
    // This type, a base or an interface has this short or full name.
    bool IsA(std::string_view name) const;

    bool CanCreate() const { return static_cast<bool>(create_); }
    std::unique_ptr<Component> Create() const;
    bool CanCopy() const { return static_cast<bool>(copy_); }
    std::unique_ptr<Component> Copy(const Component& source) const;

    bool DisallowsMultiple() const;
    struct Requirement {
        const std::type_info* type;
        std::function<std::unique_ptr<Component>()> create;
        std::function<bool(const Component&)> isSatisfiedBy;
    };
    // Own requirements then inherited ones.
    std::vector<const Requirement*> Requirements() const;

    // Own or inherited (nearest class wins).
    const NamedMethod* FindMethod(std::string_view name) const;
    std::vector<std::string> MethodNames() const;
    // Routine methods, kept apart from plain ones (MethodTable.h).
    const NamedRoutine* FindRoutine(std::string_view name) const;

private:
    friend class TypeRegistry;
    template <class T> friend class TypeBuilder;
    std::string name_, fullName_;
    const std::type_info* type_ = nullptr;
    const std::type_info* baseType_ = nullptr;
    std::vector<std::string> interfaces_;
    std::vector<Requirement> requires_;
    std::unordered_map<std::string, NamedMethod> methods_;
    std::unordered_map<std::string, NamedRoutine> routines_;
    std::function<std::unique_ptr<Component>()> create_;
    std::function<std::unique_ptr<Component>(const Component&)> copy_;
    bool disallowMultiple_ = false;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    TypeBuilder& Interface(std::string name) {
        info_->interfaces_.push_back(std::move(name));
        return *this;
    }
    TypeBuilder& DisallowMultiple() {
        info_->disallowMultiple_ = true;
        return *this;
    }
    template <class U>
    TypeBuilder& Requires() {
        static_assert(std::is_base_of_v<Component, U>);
        detail::NoteTickPhasesOf<U>();
        TypeInfo::Requirement r;
        r.type = &typeid(U);
        if constexpr (std::is_default_constructible_v<U> && !std::is_abstract_v<U>)
            r.create = [] { return std::unique_ptr<Component>(new U()); };
        r.isSatisfiedBy = [](const Component& c) { return dynamic_cast<const U*>(&c) != nullptr; };
        info_->requires_.push_back(std::move(r));
        return *this;
    }

    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)()) {
        return Add<C>(std::move(name), MessageArgKind::None,
                      [fn](C& c, const MessageArg&) { (c.*fn)(); });
    }
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)(int)) {
        return Add<C>(std::move(name), MessageArgKind::Int,
                      [fn](C& c, const MessageArg& a) { (c.*fn)(std::get<int>(a)); });
    }
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)(float)) {
        return Add<C>(std::move(name), MessageArgKind::Float,
                      [fn](C& c, const MessageArg& a) { (c.*fn)(std::get<float>(a)); });
    }
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)(const std::string&)) {
        return Add<C>(std::move(name), MessageArgKind::String,
                      [fn](C& c, const MessageArg& a) { (c.*fn)(std::get<std::string>(a)); });
    }
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)(std::string)) {
        return Add<C>(std::move(name), MessageArgKind::String,
                      [fn](C& c, const MessageArg& a) { (c.*fn)(std::get<std::string>(a)); });
    }
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)(Object*)) {
        return Add<C>(std::move(name), MessageArgKind::Object,
                      [fn](C& c, const MessageArg& a) { (c.*fn)(std::get<Object*>(a)); });
    }
    // Routine methods (the return type needs Routine.h where registered).
    template <class C>
    TypeBuilder& Method(std::string name, Routine (C::*fn)()) {
        return AddRoutine<C>(std::move(name), MessageArgKind::None,
                             [fn](C& c, const MessageArg&) { return (c.*fn)(); });
    }
    template <class C>
    TypeBuilder& Method(std::string name, Routine (C::*fn)(int)) {
        return AddRoutine<C>(std::move(name), MessageArgKind::Int,
                             [fn](C& c, const MessageArg& a) { return (c.*fn)(std::get<int>(a)); });
    }
    template <class C>
    TypeBuilder& Method(std::string name, Routine (C::*fn)(float)) {
        return AddRoutine<C>(std::move(name), MessageArgKind::Float,
                             [fn](C& c, const MessageArg& a) { return (c.*fn)(std::get<float>(a)); });
    }
    template <class C>
    TypeBuilder& Method(std::string name, Routine (C::*fn)(std::string)) {
        return AddRoutine<C>(std::move(name), MessageArgKind::String,
                             [fn](C& c, const MessageArg& a) { return (c.*fn)(std::get<std::string>(a)); });
    }
    // Routines that keep a reference parameter would dangle once the caller's
    // argument is gone: only by-value strings are taken.
    template <class C>
    TypeBuilder& Method(std::string name, Routine (C::*fn)(Object*)) {
        return AddRoutine<C>(std::move(name), MessageArgKind::Object,
                             [fn](C& c, const MessageArg& a) { return (c.*fn)(std::get<Object*>(a)); });
    }
    // Any other callable: fn(T&, const MessageArg&) with the declared kind.
    TypeBuilder& MethodWith(std::string name, MessageArgKind parameter,
                            std::function<void(T&, const MessageArg&)> fn) {
        return Add<T>(std::move(name), parameter, std::move(fn));
    }

    const TypeInfo& Info() const { return *info_; }

private:
    template <class C, class F>
    TypeBuilder& Add(std::string name, MessageArgKind kind, F fn) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the class or a base");
        NamedMethod m;
        m.parameter = kind;
        m.call = [fn = std::move(fn)](Component& c, const MessageArg& a) { fn(static_cast<T&>(c), a); };
        info_->methods_[std::move(name)] = std::move(m);
        return *this;
    }
    template <class C, class F>
    TypeBuilder& AddRoutine(std::string name, MessageArgKind kind, F fn) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the class or a base");
        NamedRoutine m;
        m.parameter = kind;
        m.make = [fn = std::move(fn)](Component& c, const MessageArg& a) { return fn(static_cast<T&>(c), a); };
        info_->routines_[std::move(name)] = std::move(m);
        return *this;
    }
    TypeInfo* info_;
};

class TypeRegistry {
public:
    TypeRegistry() = delete;

    template <class T, class Base = void>
    static TypeBuilder<T> Register(std::string fullName) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        TypeInfo& info = Insert(typeid(T), std::is_void_v<Base> ? nullptr : &typeid(Base), std::move(fullName));
        // Added by name or cloned, a T is walked only in the phases it overrides.
        detail::NoteTickPhasesOf<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create_ = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
            info.copy_ = [](const Component& c) {
                return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
            };
        return TypeBuilder<T>(info);
    }

    // By short or full name; null when unknown.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    // The record of the object's dynamic type, or null.
    static const TypeInfo* FindFor(const Object& object);
    // Forgets every registration (tests).
    static void Clear();
    // Forgets the registration under this full name, so a test can register
    // a stand-in class under a name the game's registration already took;
    // false when the name was not registered.
    static bool Forget(std::string_view fullName);

private:
    static TypeInfo& Insert(const std::type_info& type, const std::type_info* base, std::string fullName);
};

} // namespace pf
