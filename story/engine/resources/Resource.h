#pragma once
// What providers hand out: a loaded engine object with its path, the
// provider that made it and the holders that keep it. When the last holder
// lets go, the provider unloads it.
//
// A Resource is shared (std::shared_ptr): a provider keeps the one it loaded
// and every caller of the same path gets that same record, so holders count
// across callers. TypedResource<T> is a typed view of one.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "story/engine/resources/ResourceType.h"

namespace Kestrova {

class IResourceProvider;

class Resource {
public:
    Resource(std::string path, pf::Object* object, std::weak_ptr<IResourceProvider> provider);

    std::string Path;
    pf::Ref<pf::Object> Object;
    std::weak_ptr<IResourceProvider> Provider;

    // The object exists and has not been destroyed.
    bool IsValid() const { return pf::IsValid(Object); }

    // A holder is kept by a weak reference: a holder that dies stops
    // counting at the next Release.
    void Hold(const pf::Object& holder);
    void Hold(const std::shared_ptr<const void>& holder);
    int HoldersCount() const { return static_cast<int>(holders_.size()); }
    // Drops the holder and every holder that no longer lives; with `unload`
    // and nobody left, the provider unloads the path.
    void Release(const void* holder, bool unload = true);

    // The typed object: none when not valid; an error log and none when the
    // object is not of type `type`.
    pf::Object* ObjectAs(const ResourceType& type) const;

    // "Resource<{object type}> {path}@{provider class}".
    std::string ToString() const;

private:
    struct Holder {
        const void* key = nullptr;
        std::weak_ptr<const void> owner;
        std::shared_ptr<pf::LifeRecord> life;
        bool Lives() const;
    };
    std::vector<Holder> holders_;
};

template <class T>
class TypedResource {
public:
    TypedResource() = default;
    TypedResource(std::shared_ptr<Resource> resource) : resource_(std::move(resource)) {}

    // The record is there (a load that had no provider for the type gives none).
    explicit operator bool() const { return resource_ != nullptr; }
    bool IsValid() const { return resource_ && resource_->IsValid(); }
    T* Object() const {
        return resource_ ? static_cast<T*>(resource_->ObjectAs(ResourceType::Of<T>())) : nullptr;
    }
    const std::string& Path() const { return resource_->Path; }
    Resource* operator->() const { return resource_.get(); }
    const std::shared_ptr<Resource>& Untyped() const { return resource_; }

    // Converting a resource to its object gives none for no resource.
    operator T*() const { return Object(); }

private:
    std::shared_ptr<Resource> resource_;
};

// A folder found by a locate: its path and the name after its last "/".
struct Folder {
    std::string Path;
    std::string Name() const;
    friend bool operator==(const Folder& a, const Folder& b) { return a.Path == b.Path; }
};

} // namespace Kestrova
