#pragma once
// Assets and where they come from.
//
// Ownership: every asset (texture, material, sprite, template, bundle ...) is
// owned by the asset store; code keeps pf::Ref handles to it. Create assets
// with NewAsset<T>(...) or a type's Create(...). Destroy()/DestroyImmediate()
// end an asset as any object; its memory goes at the next AssetLoader::Pump().
//
// Built-in resources ("Resources"): entries by path, registered in code (an
// instance, or a factory run on first load) or found in a content folder on
// disk, whose files map to their path without extension: ".txt", ".bytes",
// ".json", ".xml" become TextAssets, ".png"/".jpg"/".jpeg" Texture2D,
// ".ttf"/".otf" Fonts; other files, ".meta" files and hidden names are
// skipped. Templates are registered in code (RegisterTemplate).
//
// Decided:
// - Paths compare without ASCII case, as game code expects; "\" is not a
//   separator. Several entries may share a path (a.png and a.txt both give
//   "a"); Load<T> takes the first, in registration order, of kind T.
// - The type check is exact: Load<TextAsset>("a") never hands out a
//   Texture2D. Only the abstract kinds Object, Asset and Texture accept any
//   entry that is one of them.
// - A miss (no entry, or none of that kind, or a file that no longer reads)
//   gives none and logs a warning naming the path and the kind.
// - LoadAll walks a folder and its sub-folders in registration order (a
//   content folder registers its files sorted by name, folders after the
//   files that sit beside them); "" is every entry.
// - An entry loaded once hands out the same object until that object is
//   destroyed or unloaded; the next load then makes a new one from the source.
//   An instance registered in code is held by the registry and never reloaded.
// - UnloadUnusedAssets (an AsyncOperation finishing on the next pump) destroys
//   every asset that no pf::Ref holds, except those marked DontUnload (the
//   built-in textures and shaders, bundles). A raw pointer does not keep an
//   asset: hold a Ref. Assets referring to others (a material's textures, a
//   sprite's texture) hold Refs, so the whole chain goes once its head goes.
// - UnloadAsset destroys one asset loaded from an entry so the next load
//   reads it afresh; templates, bundles and code-registered instances are
//   refused with an error log: it takes single assets, not whole objects.
// - Asynchronous loads (LoadAsync, bundle loads) finish in AssetLoader::Pump,
//   which the engine runs once a frame: never inside the call that starts
//   them, at the earliest on the next frame. SetLoadFrames(n) stretches every
//   load over n pumps, progress rising by 1/n a pump, so tests can watch it.
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Object.h"
#include "platform/lib/Event.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace pf {

class Texture;

class Asset : public Object {
public:
    // Kept by UnloadUnusedAssets even when no handle holds it.
    bool DontUnload() const { return dontUnload_; }
    void SetDontUnload(bool keep) { dontUnload_ = keep; }

protected:
    Asset() = default;
    explicit Asset(std::string name) : Object(std::move(name)) {}
    void DestroyNow() override;
    // Drops pixel buffers, handles to other assets and the like; runs once,
    // when the asset is destroyed.
    virtual void ReleaseData() {}

private:
    bool dontUnload_ = false;
};

class AssetStore {
public:
    // Takes ownership; returns the asset.
    static Asset* Adopt(std::unique_ptr<Asset> asset);
    static std::size_t Count();
    static bool Owns(const Asset* asset);
    // Frees the memory of destroyed assets (the pump does it each frame).
    static void ReleaseDestroyed();
    // Destroys every asset nothing holds (see the header note); returns how many.
    static std::size_t UnloadUnused();
    // Destroys and frees everything (tests).
    static void Clear();
};

template <class T, class... A>
T* NewAsset(A&&... args) {
    static_assert(std::is_base_of_v<Asset, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    AssetStore::Adopt(std::move(owned));
    return raw;
}

class ResourceRequest : public AsyncOperation {
public:
    Asset* asset() const { return asset_.Get(); }
    template <class T>
    T* GetAsset() const { return dynamic_cast<T*>(asset_.Get()); }

private:
    friend class Resources;
    void Finish(Asset* asset);
    Ref<Asset> asset_;
};

class Engine;

class AssetLoader {
public:
    // Runs Pump in the engine's Input phase (after the main-thread queue is
    // drained) and, on first use, makes the engine's test reset also reset
    // the asset state (Resources::ResetForTests, cache and request settings).
    static void Attach(Engine& engine);

    // Once a frame, from the engine: frees destroyed assets, then advances
    // and finishes the asynchronous loads that were pending when it began.
    static void Pump();
    static void SetLoadFrames(int frames); // at least 1; default 1
    static int LoadFrames();
    static std::size_t PendingCount();

    // For loaders: `finish` runs on the pump that completes the load;
    // `progress` (optional) on the pumps before it with the fraction done.
    static void Schedule(std::function<void()> finish, std::function<void(float)> progress = {});
    static void Clear();
};

class Resources {
public:
    template <class T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(LoadMatching(path, Matcher::Of<T>()));
    }
    static Asset* Load(std::string_view path) { return Load<Asset>(path); }

    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (Asset* a : LoadAllMatching(folder, Matcher::Of<T>())) out.push_back(static_cast<T*>(a));
        return out;
    }

    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsyncMatching(path, Matcher::Of<T>());
    }

    // Registered paths under the prefix ("" for all), in registration order,
    // each once, as registered.
    static std::vector<std::string> PathsUnder(std::string_view prefix);

    static void UnloadAsset(Asset* asset);
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    // Raised by the platform (or a test) when the device runs low on memory.
    static Event<>& LowMemory();
    static void RaiseLowMemory();

    // --- registration ---
    // A factory run on the first load and again after its asset was unloaded.
    template <class K>
    static void Register(std::string path, std::function<K*()> factory) {
        static_assert(std::is_base_of_v<Asset, K>);
        RegisterFactory(std::move(path), typeid(K), [f = std::move(factory)]() -> Asset* { return f(); });
    }
    // An existing asset, held by the registry.
    static void Register(std::string path, Asset* asset);
    // A template named after the path's last segment, holding the payload.
    static void RegisterTemplate(std::string path, std::any payload);
    // Registers the folder's files (recursively); returns how many entries it added.
    // A missing folder is pf::DirectoryNotFoundException.
    static std::size_t AddContentFolder(const std::string& folder);

    // The engine's built-in resources by file name ("Arial.ttf").
    template <class T>
    static T* GetBuiltinResource(std::string_view name) {
        return static_cast<T*>(BuiltinMatching(name, Matcher::Of<T>()));
    }
    static void RegisterBuiltin(std::string name, Asset* asset);

    // Forgets every entry, pending load and asset (tests).
    static void ResetForTests();

    // How Load<T> tests an entry's kind; public only for the templates above.
    struct Matcher {
        std::type_index type = typeid(void);
        bool abstractKind = false;
        bool (*accepts)(const Asset*) = nullptr;
        std::string kindName;

        template <class T>
        static Matcher Of() {
            static_assert(std::is_base_of_v<Object, T>);
            Matcher m;
            m.type = typeid(T);
            m.abstractKind = std::is_same_v<T, Object> || std::is_same_v<T, Asset> || std::is_same_v<T, Texture>;
            m.accepts = [](const Asset* a) { return dynamic_cast<const T*>(a) != nullptr; };
            m.kindName = ShortTypeName(typeid(T));
            return m;
        }
    };

private:
    static Asset* LoadMatching(std::string_view path, const Matcher& matcher);
    static std::vector<Asset*> LoadAllMatching(std::string_view folder, const Matcher& matcher);
    static std::shared_ptr<ResourceRequest> LoadAsyncMatching(std::string_view path, const Matcher& matcher);
    static Asset* BuiltinMatching(std::string_view name, const Matcher& matcher);
    static void RegisterFactory(std::string path, std::type_index kind, std::function<Asset*()> factory);
};

} // namespace pf
