/*
 * Answers provider calls from the in-memory collections and returns tasks that are already
 * complete. Single lookups go through Find, which checks path and type together. Folder queries
 * first narrow the paths by type with PathsOf and then leave the folder matching to ResourceUtils.
 * Results come in sorted path order, because the collections are sorted.
 */
#include "story/engine/resources/VirtualResourceProvider.h"

#include "story/engine/resources/ResourceUtils.h"

namespace Kestrova {

void VirtualResourceProvider::AddResource(const std::string& path, pf::Object* object) {
    // Replaces an earlier record at the same path, though whoever holds the old one keeps it. The
    // link back to the provider is weak, so record and provider do not keep each other alive; it
    // is empty unless a shared pointer owns the provider.
    Resources[path] = std::make_shared<Resource>(path, object, weak_from_this());
}

std::vector<std::shared_ptr<Resource>> VirtualResourceProvider::LoadedResources() const {
    std::vector<std::shared_ptr<Resource>> out;
    for (const auto& [path, resource] : Resources) out.push_back(resource);
    return out;
}

std::shared_ptr<Resource> VirtualResourceProvider::Find(const ResourceType& type, const std::string& path) const {
    const auto it = Resources.find(path);
    // An object of a derived type matches as well. A null object is never accepted, so an entry
    // without an object is treated as not found.
    if (it == Resources.end() || !type.Accepts(it->second->Object.Get())) return nullptr;
    return it->second;
}

std::vector<std::string> VirtualResourceProvider::PathsOf(const ResourceType& type) const {
    std::vector<std::string> paths;
    for (const auto& [path, resource] : Resources) {
        if (type.Accepts(resource->Object.Get())) paths.push_back(path);
    }
    return paths;
}

pf::Task<std::shared_ptr<Resource>> VirtualResourceProvider::LoadResourceAsync(const ResourceType& type,
                                                                               std::string path) {
    auto found = Find(type, path);
    // A miss gives a fresh record without an object instead of a null pointer, so callers must
    // test the object. The record is not stored, and the path stays unknown to later calls.
    if (!found) found = std::make_shared<Resource>(path, nullptr, weak_from_this());
    return pf::Task<std::shared_ptr<Resource>>::FromResult(std::move(found));
}

pf::Task<std::vector<std::shared_ptr<Resource>>> VirtualResourceProvider::LoadResourcesAsync(const ResourceType& type,
                                                                                            std::string folderPath) {
    std::vector<std::shared_ptr<Resource>> out;
    for (const auto& path : ResourceUtils::LocateResourcesAtPath(PathsOf(type), folderPath)) {
        // Cannot miss: PathsOf has just applied the same type test to the same map.
        out.push_back(Find(type, path));
    }
    return pf::Task<std::vector<std::shared_ptr<Resource>>>::FromResult(std::move(out));
}

pf::Task<std::vector<std::string>> VirtualResourceProvider::LocateResourcesAsync(const ResourceType& type,
                                                                                std::string folderPath) {
    return pf::Task<std::vector<std::string>>::FromResult(
        ResourceUtils::LocateResourcesAtPath(PathsOf(type), folderPath));
}

pf::Task<std::vector<Folder>> VirtualResourceProvider::LocateFoldersAsync(std::string folderPath) {
    // A folder path stands for the folders it names, so "A/B" gives "A" at the root.
    const std::vector<std::string> paths(FolderPaths.begin(), FolderPaths.end());
    std::vector<std::string> withChildren;
    // The folder search only recognises a name that is followed by a slash, so each path gets one.
    // "A/B" becomes "A/B/" and is then found as "A/B" when asking at "A".
    for (const auto& path : paths) withChildren.push_back(path + "/");
    std::vector<Folder> out;
    for (auto& path : ResourceUtils::LocateFolderPathsAtFolder(withChildren, folderPath)) out.push_back(Folder{path});
    return pf::Task<std::vector<Folder>>::FromResult(std::move(out));
}

// False also when the path is there but its object is of another type.
pf::Task<bool> VirtualResourceProvider::ResourceExistsAsync(const ResourceType& type, std::string path) {
    return pf::Task<bool>::FromResult(Find(type, path) != nullptr);
}

void VirtualResourceProvider::UnloadResource(const std::string& path) {
    // With the flag off, unloading changes nothing and the resource can be loaded again at once.
    if (RemoveResourcesOnUnload) Resources.erase(path);
}

void VirtualResourceProvider::UnloadResources() {
    if (RemoveResourcesOnUnload) Resources.clear();
}

std::shared_ptr<Resource> VirtualResourceProvider::GetLoadedResourceOrNull(const ResourceType& type,
                                                                           const std::string& path) {
    return Find(type, path);
}

} // namespace Kestrova
