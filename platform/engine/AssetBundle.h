#pragma once
// Asset bundles: zip files holding assets by name.
//
// Format: a zip whose entry "bundle.json" lists the assets:
//   {"name": "lobbybg", "assets": [{"name": "LobbyBG_01.png", "type": "Texture2D",
//                                   "file": "textures/LobbyBG_01.png"}, ...]}
// "name" (optional) is the bundle's own name; each asset has a name, a type
// and the zip entry holding its data. Types: "TextAsset" (bytes as stored),
// "Texture2D" and "Sprite" (PNG or JPEG; the sprite covers the whole picture,
// pivot centred, 100 pixels per unit), "Font" (bytes kept), "Template" (a
// template named after the asset, its Data() the entry's bytes, its payload
// made by the template factory when one is set). Unknown types are listed
// but load as none with an error log.
//
// Decided:
// - Names match without ASCII case, by the listed name, its last "/" segment,
//   or that segment without its extension ("LobbyBG_01.png", "lobbybg_01").
//   LoadAsset<T> takes the first listed asset of kind T with a matching name;
//   the kind check is exact, as in Resources.
// - An asset loaded twice is the same object until it is destroyed or the
//   bundle unloads it. Unload(true) destroys what the bundle handed out;
//   Unload(false) leaves those objects alive. Either way the bundle is gone.
// - Opening a bundle that is already loaded (same bundle name, or without one
//   the same file, or the same bytes) gives none and logs an error: a
//   second copy of a loaded bundle is refused.
// - A missing file, bytes that are not a zip, a missing or malformed
//   "bundle.json", a listed file missing from the zip or a crc mismatch (crc
//   0: no check; otherwise the CRC-32 of the whole bundle) give none and an
//   error log naming the path and the fault. Damaged entry data found later
//   makes that one load give none, with an error log.
// - Bundles are never unloaded by UnloadUnusedAssets.
// - A bundle opened from bytes holds every entry inflated while it is loaded,
//   so its entries may inflate to MaxMemoryBundleBytes in all; each entry is
//   also held to its declared size and to ZipStreamReader::MaxEntryBytes, and
//   the reading stops at the first byte past a cap (none and an error log).
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Resources.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace pf {

class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
public:
    AssetBundle* assetBundle() const;

private:
    friend class AssetBundle;
    void Finish(AssetBundle* bundle);
    Ref<AssetBundle> bundle_;
};

class AssetBundleRequest : public AsyncOperation {
public:
    Asset* asset() const { return asset_.Get(); }
    template <class T>
    T* GetAsset() const { return dynamic_cast<T*>(asset_.Get()); }
    const std::vector<Asset*>& allAssets() const { return all_; }

private:
    friend class AssetBundle;
    void Finish(Asset* asset, std::vector<Asset*> all);
    Ref<Asset> asset_;
    std::vector<Asset*> all_;
};

class AssetBundle : public Asset {
public:
    static constexpr const char* kManifestEntry = "bundle.json";
    // Far above any real bundle, low enough that a small hostile download
    // cannot take the process's memory.
    static inline std::uint64_t MaxMemoryBundleBytes = std::uint64_t{512} << 20;

    static AssetBundle* LoadFromFile(const std::string& path, std::uint32_t crc = 0);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::string path, std::uint32_t crc = 0);
    static AssetBundle* LoadFromMemory(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes,
                                                                         std::uint32_t crc = 0);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    // Makes the payload of templates read from bundles (the template layer sets it).
    using TemplateFactory = std::function<std::any(const std::string& name, const std::vector<std::uint8_t>& data)>;
    static void SetTemplateFactory(TemplateFactory factory);

    // Asset types beyond the built-in ones, for assets the engine does not
    // know (a subsystem's script, say): a manifest entry of `type` is made by
    // the factory from its name (the file name without extension) and bytes,
    // and must come out exactly of kind `kind` (else the load gives none with
    // an error log). Registering a type again replaces its factory; the
    // built-in types are refused with an error log. Bundles opened before
    // the registration list such entries as unknown. An entry whose size, as
    // the zip's directory declares it, is over `maxBytes` is not read: the
    // load gives none with an error log naming the asset and the cap.
    using AssetFactory = std::function<Asset*(const std::string& name, std::vector<std::uint8_t> bytes)>;
    static constexpr std::uint64_t kNoByteCap = ~std::uint64_t{0};
    static void RegisterAssetType(std::string type, std::type_index kind, AssetFactory factory,
                                  std::uint64_t maxBytes = kNoByteCap);
    template <class T>
    static void RegisterAssetType(std::string type, AssetFactory factory, std::uint64_t maxBytes = kNoByteCap) {
        RegisterAssetType(std::move(type), typeid(T), std::move(factory), maxBytes);
    }

    // Why these bytes would not open as a bundle ("" when they would); touches
    // no engine state, so a download worker may call it before caching.
    static std::string CheckBytes(std::span<const std::uint8_t> bytes);
    // The same for a bundle file, read as LoadFromFile reads it, every entry's
    // data included.
    static std::string CheckFile(const std::string& path);

    ~AssetBundle() override;

    // The bundle's own name, else the file's name, else "memory".
    const std::string& BundleName() const { return bundleName_; }
    bool Contains(std::string_view name) const;
    std::vector<std::string> GetAllAssetNames() const;

    template <class T>
    T* LoadAsset(std::string_view name) {
        return static_cast<T*>(LoadMatching(name, Resources::Matcher::Of<T>()));
    }
    Asset* LoadAsset(std::string_view name) { return LoadAsset<Asset>(name); }
    template <class T>
    std::vector<T*> LoadAllAssets() {
        std::vector<T*> out;
        for (Asset* a : LoadAllMatching(Resources::Matcher::Of<T>())) out.push_back(static_cast<T*>(a));
        return out;
    }
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name) {
        return LoadAsyncMatching(std::string(name), Resources::Matcher::Of<T>());
    }

    void Unload(bool unloadAllLoadedObjects);

    struct Impl;
    explicit AssetBundle(std::unique_ptr<Impl> impl);

protected:
    void DestroyNow() override;

private:
    static AssetBundle* Open(std::unique_ptr<Impl> impl, const std::string& where);
    Asset* LoadMatching(std::string_view name, const Resources::Matcher& matcher);
    std::vector<Asset*> LoadAllMatching(const Resources::Matcher& matcher);
    std::shared_ptr<AssetBundleRequest> LoadAsyncMatching(std::string name, const Resources::Matcher& matcher);
    Asset* LoadEntry(std::size_t index);
    void Close(bool unloadAllLoadedObjects);

    std::unique_ptr<Impl> impl_;
    std::string bundleName_;
};

} // namespace pf
