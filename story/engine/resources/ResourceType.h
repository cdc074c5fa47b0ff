#pragma once
// The kind of a resource as providers see it: the C++ type behind a load,
// with what a provider needs of it without being a template (its name, the
// exact-type and is-a tests, and how the built-in resources load it).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace Kestrova {

class ResourceType {
public:
    template <class T>
    static const ResourceType& Of() {
        static const ResourceType type = Make<T>();
        return type;
    }

    std::type_index Id() const { return id_; }
    const std::string& Name() const { return name_; }
    // The object's dynamic type is this one, not a type derived from it.
    bool IsExactly(const pf::Object* object) const {
        return object != nullptr && std::type_index(typeid(*object)) == id_;
    }
    // The object is this type or derives from it.
    bool Accepts(const pf::Object* object) const { return object != nullptr && accepts_ && accepts_(object); }
    // An asynchronous load from the built-in resources; none for a type
    // the built-in resources cannot hold.
    std::shared_ptr<pf::ResourceRequest> LoadBuiltinAsync(std::string_view path) const {
        return loadBuiltin_ ? loadBuiltin_(path) : nullptr;
    }

    friend bool operator==(const ResourceType& a, const ResourceType& b) { return a.id_ == b.id_; }

private:
    ResourceType() : id_(typeid(void)) {}

    template <class T>
    static ResourceType Make() {
        ResourceType type;
        type.id_ = typeid(T);
        type.name_ = pf::ShortTypeName(typeid(T));
        if constexpr (std::is_base_of_v<pf::Object, T>) {
            type.accepts_ = [](const pf::Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
        }
        if constexpr (std::is_base_of_v<pf::Asset, T>) {
            type.loadBuiltin_ = [](std::string_view path) { return pf::Resources::LoadAsync<T>(path); };
        }
        return type;
    }

    std::type_index id_;
    std::string name_;
    bool (*accepts_)(const pf::Object*) = nullptr;
    std::shared_ptr<pf::ResourceRequest> (*loadBuiltin_)(std::string_view) = nullptr;
};

} // namespace Kestrova
