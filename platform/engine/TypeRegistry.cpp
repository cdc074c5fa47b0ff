/*
 * Holds a process-wide table of type records, reachable by C++ type, full name or short name.
 * Insert makes or resets a record and returns it for the caller to fill in; the TypeInfo queries
 * then combine a record with those of its bases. A base is kept as a type_info and looked up at
 * each step, so it may be registered after the derived type, and a walk simply ends at a base that
 * is not registered.
 */
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <deque>

#include "platform/engine/Component.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

// The deque owns the records; the three maps only point into it and must be kept in step with each
// other.
struct Registry {
    // A deque keeps records at fixed addresses while more are added.
    std::deque<TypeInfo> records;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::string, TypeInfo*> byFullName;
    std::unordered_map<std::string, TypeInfo*> byShortName;
};

// Created on first use, so registrations run by static initialisers work whatever order they come
// in.
Registry& Reg() {
    static Registry registry;
    return registry;
}

std::string ShortOf(const std::string& fullName) {
    // "Game.Panel+Row" gives "Row"; a name with neither separator is returned whole.
    std::size_t cut = fullName.find_last_of(".+");
    return cut == std::string::npos ? fullName : fullName.substr(cut + 1);
}

} // namespace

const TypeInfo* TypeInfo::Base() const { return baseType_ ? TypeRegistry::Find(*baseType_) : nullptr; }

// Lists the type's own interfaces first, then those of its bases, and keeps the first of any
// repeated name.
std::vector<std::string> TypeInfo::Interfaces() const {
    std::vector<std::string> out;
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const auto& name : t->interfaces_)
            if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    return out;
}

// Compares registered names only, not C++ inheritance. An interface stored as "Game.IHit" matches
// both that and "IHit".
bool TypeInfo::IsA(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        if (t->name_ == name || t->fullName_ == name) return true;
        for (const auto& i : t->interfaces_)
            if (i == name || ShortOf(i) == name) return true;
    }
    return false;
}

std::unique_ptr<Component> TypeInfo::Create() const {
    if (!create_) throw NotSupportedException("The type '" + fullName_ + "' cannot be created by name");
    return create_();
}

// The source has to be of the type this record describes, as the copier is handed it unchecked.
std::unique_ptr<Component> TypeInfo::Copy(const Component& source) const {
    if (!copy_) throw NotSupportedException("The type '" + fullName_ + "' cannot be copied");
    return copy_(source);
}

// The restriction is inherited: one base that sets it is enough.
bool TypeInfo::DisallowsMultiple() const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t->disallowMultiple_) return true;
    return false;
}

// Nearest type first, repeats kept. The pointers lead into the records themselves and do not
// survive re-registration or Clear.
std::vector<const TypeInfo::Requirement*> TypeInfo::Requirements() const {
    std::vector<const Requirement*> out;
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const auto& r : t->requires_) out.push_back(&r);
    return out;
}

// The search starts at the type itself, so its method hides one of the same name in a base.
const NamedMethod* TypeInfo::FindMethod(std::string_view name) const {
    const std::string key(name);
    for (const TypeInfo* t = this; t; t = t->Base()) {
        auto it = t->methods_.find(key);
        if (it != t->methods_.end()) return &it->second;
    }
    return nullptr;
}

const NamedRoutine* TypeInfo::FindRoutine(std::string_view name) const {
    const std::string key(name);
    for (const TypeInfo* t = this; t; t = t->Base()) {
        auto it = t->routines_.find(key);
        if (it != t->routines_.end()) return &it->second;
    }
    return nullptr;
}

std::vector<std::string> TypeInfo::MethodNames() const {
    std::vector<std::string> out;
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const auto& [name, m] : t->methods_)
            if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    // Sorting makes the result independent of how the names are spread over the base chain.
    std::sort(out.begin(), out.end());
    return out;
}

TypeInfo& TypeRegistry::Insert(const std::type_info& type, const std::type_info* base, std::string fullName) {
    if (fullName.empty()) throw ArgumentException("TypeRegistry::Register: the full type name is empty");
    if (base && *base == type) throw ArgumentException("TypeRegistry::Register: '" + fullName + "' names itself as its base");
    Registry& r = Reg();
    auto taken = r.byFullName.find(fullName);
    // The same C++ type may register again under its name; only a different type holding it is
    // refused. All checks precede any change to the maps.
    if (taken != r.byFullName.end() && *taken->second->type_ != type)
        throw ArgumentException("TypeRegistry::Register: the type name '" + fullName + "' is already registered");

    TypeInfo* info;
    auto existing = r.byType.find(std::type_index(type));
    if (existing != r.byType.end()) {
        // Reusing the record keeps TypeInfo pointers held elsewhere valid, though its contents
        // start afresh.
        info = existing->second;
        // The old names must leave the maps before the record is blanked, since they are read from
        // it.
        r.byFullName.erase(info->fullName_);
        auto s = r.byShortName.find(info->name_);
        // The short name may belong to another type, whose entry has to stay.
        if (s != r.byShortName.end() && s->second == info) r.byShortName.erase(s);
        *info = TypeInfo();
    } else {
        info = &r.records.emplace_back();
        r.byType[std::type_index(type)] = info;
    }
    info->type_ = &type;
    info->baseType_ = base;
    info->fullName_ = std::move(fullName);
    info->name_ = ShortOf(info->fullName_);
    r.byFullName[info->fullName_] = info;
    // The first type to claim a short name keeps it: after "A.Foo" and "B.Foo", "Foo" finds A.Foo
    // and the other needs its full name.
    r.byShortName.try_emplace(info->name_, info);
    return *info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& r = Reg();
    const std::string key(name);
    // Full names win, so a type registered simply as "Foo" is found ahead of "A.Foo".
    if (auto it = r.byFullName.find(key); it != r.byFullName.end()) return it->second;
    if (auto it = r.byShortName.find(key); it != r.byShortName.end()) return it->second;
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    Registry& r = Reg();
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
}

// For a polymorphic object typeid gives the most derived type, so an unregistered subclass yields
// null and not its base's record.
const TypeInfo* TypeRegistry::FindFor(const Object& object) { return Find(typeid(object)); }

// The short name becomes free but is not passed to another type sharing it; that type gets it only
// by registering again. Types derived from the forgotten one lose it from their base walks.
bool TypeRegistry::Forget(std::string_view fullName) {
    Registry& r = Reg();
    auto it = r.byFullName.find(std::string(fullName));
    if (it == r.byFullName.end()) return false;
    TypeInfo* info = it->second;
    r.byFullName.erase(it);
    if (auto s = r.byShortName.find(info->name_); s != r.byShortName.end() && s->second == info) r.byShortName.erase(s);
    if (auto t = r.byType.find(std::type_index(*info->type_)); t != r.byType.end() && t->second == info) r.byType.erase(t);
    // The record stays in the list (nothing points at it any more), so
    // pointers to other records keep their address.
    return true;
}

void TypeRegistry::Clear() {
    Registry& r = Reg();
    r.byType.clear();
    r.byFullName.clear();
    r.byShortName.clear();
    // Destroys the records, so unlike Forget this invalidates every TypeInfo pointer handed out
    // earlier.
    r.records.clear();
}

} // namespace pf
