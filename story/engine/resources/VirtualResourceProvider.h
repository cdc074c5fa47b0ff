/*
 * Keeps records by path and folder paths as two independent collections. Adding a resource does
 * not add its folder, and removing resources leaves the folders as they are. Both are public, so
 * they can also be changed without the methods here.
 */
#pragma once
// Resources held in memory: whatever is added answers at once. Folders are
// derived from the added folder paths as the built-in list derives them.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "story/engine/resources/IResourceProvider.h"

namespace Kestrova {

class VirtualResourceProvider : public IResourceProvider {
public:
    // Decides whether the two unload calls remove entries; off by default, so added resources
    // survive an unload.
    bool RemoveResourcesOnUnload = false;
    std::map<std::string, std::shared_ptr<Resource>> Resources;
    std::set<std::string> FolderPaths;

    void AddResource(const std::string& path, pf::Object* object);
    // Removes the entry whatever RemoveResourcesOnUnload says, unlike UnloadResource.
    void RemoveResource(const std::string& path) { Resources.erase(path); }
    void RemoveAllResources() { Resources.clear(); }
    void AddFolder(const std::string& folderPath) { FolderPaths.insert(folderPath); }
    // Erases this exact string only: with "A/B" still in the set, removing "A" leaves "A" showing
    // at the root.
    void RemoveFolder(const std::string& folderPath) { FolderPaths.erase(folderPath); }

    std::string ClassName() const override { return "VirtualResourceProvider"; }
    // Constant, as is the progress below, because no load is ever pending: tasks are complete when
    // they are returned.
    bool IsLoading() const override { return false; }
    float LoadProgress() const override { return 1.0f; }
    std::vector<std::shared_ptr<Resource>> LoadedResources() const override;
    // Accepts any type here; the real test is made against each stored object in Find and PathsOf.
    bool SupportsType(const ResourceType&) const override { return true; }
    pf::Task<std::shared_ptr<Resource>> LoadResourceAsync(const ResourceType& type, std::string path) override;
    pf::Task<std::vector<std::shared_ptr<Resource>>> LoadResourcesAsync(const ResourceType& type,
                                                                        std::string folderPath) override;
    pf::Task<std::vector<std::string>> LocateResourcesAsync(const ResourceType& type, std::string folderPath) override;
    pf::Task<std::vector<Folder>> LocateFoldersAsync(std::string folderPath) override;
    pf::Task<bool> ResourceExistsAsync(const ResourceType& type, std::string path) override;
    void UnloadResource(const std::string& path) override;
    void UnloadResources() override;
    // Looks at the path alone, so an entry with a null object counts as loaded although Find does
    // not return it.
    bool ResourceLoaded(const std::string& path) const override { return Resources.contains(path); }
    bool ResourceLoading(const std::string&) const override { return false; }
    std::shared_ptr<Resource> GetLoadedResourceOrNull(const ResourceType& type, const std::string& path) override;

private:
    std::shared_ptr<Resource> Find(const ResourceType& type, const std::string& path) const;
    std::vector<std::string> PathsOf(const ResourceType& type) const;
};

} // namespace Kestrova
