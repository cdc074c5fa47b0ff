#pragma once
// What start-up's resource manager (ZuResourceManager, startup) is to the
// modules below it: the loads of templates, instances, text assets,
// textures and atlases by name, and the clean-ups of its preload groups,
// pools and atlases. Without a player nothing loads (each load answers none)
// and a clean-up does nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pf {
class Asset;
class SceneObject;
class Template;
class Texture;
class Texture2D;
} // namespace pf
namespace pf::ui {
class Atlas;
} // namespace pf::ui

namespace dw {

class CoreResources {
public:
    virtual ~CoreResources() = default;
    // --- the scene change's clean-up (ZuGameManager), in this order ---
    virtual void ClearAllPreload() = 0;
    virtual void ClearAsyncList() = 0;
    virtual void ClearPool() = 0;
    virtual void ClearAtlas() = 0;
    // The preloads a closing screen leaves behind (ZuUIScene): those of the
    // kinds Live2D and Texture.
    virtual void ClearScreenPreloads() = 0;
    // --- loads; each answers none for a missing template or asset ---
    // Load of a text asset by its file name (no preload group, registered as
    // preloaded): the asset's bytes as stored (ZuXml, the sound banks).
    virtual std::optional<std::vector<std::uint8_t>> LoadTextAsset(const std::string& fileName) = 0;
    // LoadInstantiate: a new instance from the object pool.
    virtual pf::SceneObject* LoadInstantiate(const std::string& templateName) = 0;
    // LoadGlobalInstantiate: named after its template, kept in the global
    // instances.
    virtual pf::SceneObject* LoadGlobalInstantiate(const std::string& templateName) = 0;
    // LoadTemplate(name, None).
    virtual pf::Template* LoadTemplate(const std::string& templateName) = 0;
    // Load(fileName, None, true).
    virtual pf::Asset* LoadAsset(const std::string& fileName) = 0;
    // --- the rig templates (SkinRenderer) ---
    // LoadTemplate(name, Live2D): kept in the Live2D preload group.
    virtual pf::Template* LoadLive2DTemplate(const std::string& templateName) = 0;
    // ClearPreload(Live2D), which every renderer's cache release shares.
    virtual void ClearLive2DPreload() = 0;
    // --- pictures (the goods, the tables' pictures, the screens) ---
    // The asset registry holds an asset of exactly that name (callers append
    // ".png").
    virtual bool IsExistResource(const std::string& name) = 0;
    // The texture of the name without its extension plus ".png", the
    // placeholder "rainbow.png" when it is missing, none for an empty name or
    // an asset that is no texture; kept in the preload list when asked.
    virtual pf::Texture* LoadTexture(const std::string& name, bool setPreload) = 0;
    // The same when it is a 2D texture.
    virtual pf::Texture2D* LoadTexture2D(const std::string& name, bool setPreload) = 0;
    // LoadAtlas: the atlas of a ZuE_ATLAS_TYPE value name (an unrecognised
    // name gives Common's, "None" none), or none when it does not load.
    virtual pf::ui::Atlas* LoadAtlas(const std::string& atlasName) = 0;
};

} // namespace dw
