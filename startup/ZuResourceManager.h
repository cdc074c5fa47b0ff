#pragma once
// The resource manager, in the least form the scene flow and the UI managers
// need: its preload tables, pending asynchronous loads, object pools and
// preloaded atlases with the functions that clear them, and loading by name
// over the engine's resources and templates. Bundles, pools that recycle
// instances and asynchronous loads come with the start-up and content
// subsystem.
//
// - Load(fileName, group, flag): none for an empty name; the engine's asset
//   of the name without its extension (".png"/".jpg" a 2D texture, ".mat" a
//   material, ".prefab" a template, ".bytes"/".txt"/".xml"/".json" a text
//   asset, any other or none: any kind), else the first loaded bundle's asset
//   of that file name; registered as preloaded in the group when the flag is
//   set; a miss logs "Resource is null - " and the name.
// - LoadTemplate(name, kind): the name without its extension plus ".prefab"
//   through Load (flag set), when it is a template.
// - LoadInstantiate(name): a new instance of the template (engine-named,
//   "<name>(Clone)"); none for a missing template.
// - LoadGlobalInstantiate(name): a new instance named after the template,
//   kept in p_globalInstances; none for a missing template.
// - IsExistResource(name): the engine's resources or a loaded bundle hold an
//   asset of exactly that file name.
// - LoadTexture(name, setPreload): the texture of the name without its
//   extension plus ".png" through Load (in the Texture group when asked),
//   else the placeholder "rainbow.png"; none for an empty name or an asset
//   that is no texture. LoadTexture2D: the same when it is a 2D texture.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "platform/engine/Object.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class Asset;
class SceneObject;
class Template;
class Texture;
class Texture2D;
} // namespace pf

PF_ENUM(PreloadType, int, (None, 0), (Live2D, 2), (Texture, 3));

class ZuResourceManager : public ZuSingleton<ZuResourceManager> {
public:
    // The engine's template extension.
    static constexpr std::string_view TemplateExtension = ".prefab";

    // Empties every preload table; logs "All clear preload".
    void ClearAllPrelad();
    // Drops the pending asynchronous loads.
    void ClearAsyncList();
    // Clears every object pool; logs "Clear pool".
    void ClearPool();
    // Forgets the preloaded atlases; logs "Clear atlas".
    void ClearAtlas();
    // Drops the preloaded assets of one kind.
    void ClearPreload(PreloadType kind);

    pf::Asset* Load(std::string_view fileName, PreloadType group, bool flag);
    pf::Template* LoadTemplate(std::string_view name, PreloadType kind);
    pf::SceneObject* LoadInstantiate(std::string_view templateName);
    pf::SceneObject* LoadGlobalInstantiate(std::string_view templateName);
    bool IsExistResource(std::string_view name) const;
    pf::Texture* LoadTexture(std::string_view name, bool setPreload);
    pf::Texture2D* LoadTexture2D(std::string_view name, bool setPreload);

    std::map<PreloadType, std::vector<std::string>>& p_preloads() { return preloads_; }
    std::vector<std::string>& p_asyncList() { return asyncList_; }
    std::map<std::string, std::vector<std::string>>& p_pools() { return pools_; }
    std::vector<std::string>& p_atlases() { return atlases_; }
    std::vector<pf::Ref<pf::SceneObject>>& p_globalInstances() { return globalInstances_; }

private:
    friend class ZuSingleton<ZuResourceManager>;
    ZuResourceManager() = default;

    std::map<PreloadType, std::vector<std::string>> preloads_;
    std::vector<std::string> asyncList_;
    std::map<std::string, std::vector<std::string>> pools_;
    std::vector<std::string> atlases_;
    std::vector<pf::Ref<pf::SceneObject>> globalInstances_;
};
