/*
 * Owns the engine's assets, runs deferred loads and resolves resource paths, using three pieces of
 * process-wide state: the asset store, the loader's job queue and the registry of entries. A load
 * lower-cases its path, walks the entries in registration order, makes or reuses an asset through
 * Materialise and returns a raw pointer, while ownership stays with the store. Asynchronous
 * requests queue that same lookup for AssetLoader::Pump. Destruction takes two steps: DestroyNow
 * drops an asset's data and flags the store, and a later ReleaseDestroyed frees the object. The
 * state has no locks and relies on calls coming from one thread.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/AssetBundle.h"
#include "platform/engine/BundleCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Font.h"
#include "platform/engine/Log.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"

#include <algorithm>
#include <unordered_map>

namespace pf {

// ---------------------------------------------------------------- store

namespace {

struct StoreState {
    std::vector<std::unique_ptr<Asset>> owned;
    // Holds a key for each owned asset and is rebuilt when slots move; a stale key would make Owns
    // vouch for a freed asset.
    std::unordered_map<const Asset*, std::size_t> index; // asset -> slot in owned
    // Lets ReleaseDestroyed return at once on frames where nothing was destroyed.
    bool releaseDue = false;
};

// Never destroyed: assets may still be freed by static destructors of
// other modules at exit, and a reachable store is not a leak.
StoreState& Store() {
    static StoreState* state = new StoreState();
    return *state;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Gives the form in which paths are compared: "UI/Icons/" becomes "ui/icons". Characters outside A
// to Z pass unchanged, and "/" alone becomes empty, which UnderFolder takes as the root.
std::string LowerPath(std::string_view path) {
    std::string out(path);
    for (char& c : out) c = LowerAscii(c);
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

std::string LastSegment(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

void Asset::DestroyNow() {
    Object::DestroyNow();
    ReleaseData();
    // The asset is still running its own method, so its memory is left for ReleaseDestroyed;
    // without the flag that method would return early and keep the object.
    Store().releaseDue = true;
}

Asset* AssetStore::Adopt(std::unique_ptr<Asset> asset) {
    if (!asset) throw ArgumentNullException("AssetStore::Adopt: asset");
    auto& s = Store();
    Asset* raw = asset.get();
    s.index[raw] = s.owned.size();
    s.owned.push_back(std::move(asset));
    return raw;
}

std::size_t AssetStore::Count() { return Store().owned.size(); }

bool AssetStore::Owns(const Asset* asset) { return Store().index.count(asset) != 0; }

void AssetStore::ReleaseDestroyed() {
    auto& s = Store();
    if (!s.releaseDue) return;
    // Cleared before any destructor runs, so a destroy caused by one sets it again and the next
    // call picks it up.
    s.releaseDue = false;
    // Moved out first: an asset's destructor may release others.
    std::vector<std::unique_ptr<Asset>> dead;
    std::vector<std::unique_ptr<Asset>> alive;
    alive.reserve(s.owned.size());
    for (auto& a : s.owned) (a->IsDestroyed() ? dead : alive).push_back(std::move(a));
    s.owned = std::move(alive);
    s.index.clear();
    // Survivors have shifted down, so the slots are computed anew: if slot 0 of three dies, slots
    // 1 and 2 become 0 and 1.
    for (std::size_t i = 0; i < s.owned.size(); ++i) s.index[s.owned[i].get()] = i;
    // The destructors run last, when owned and index already describe the survivors and can be
    // used again.
    dead.clear();
}

std::size_t AssetStore::UnloadUnused() {
    std::size_t total = 0;
    // Destroying a material drops its texture handles, which may leave the
    // textures unused in turn: repeat until nothing more goes.
    for (;;) {
        std::vector<Asset*> unused;
        for (auto& a : Store().owned) {
            if (a->IsDestroyed() || a->DontUnload()) continue;
            // A count of 1 means the asset's own reference to its life record is the last one. The
            // registry's weak_ptr does not add to it, so an asset that was loaded but is held by
            // no Ref goes too.
            if (a->Life().use_count() == 1) unused.push_back(a.get());
        }
        if (unused.empty()) break;
        for (Asset* a : unused) DestroyImmediate(a);
        total += unused.size();
    }
    return total;
}

void AssetStore::Clear() {
    auto& s = Store();
    // Unlike UnloadUnused, this ignores both DontUnload and the handles still held.
    std::vector<Asset*> all;
    for (auto& a : s.owned) all.push_back(a.get());
    for (Asset* a : all) DestroyImmediate(a);
    s.releaseDue = true;
    ReleaseDestroyed();
}

// ---------------------------------------------------------------- loader

namespace {

struct Job {
    std::function<void()> finish;
    std::function<void(float)> progress;
    int pumps = 0;
};

struct LoaderState {
    std::vector<Job> jobs;
    // Read on each pump and not copied into the jobs, so a change also affects loads already
    // queued.
    int loadFrames = 1;
};

LoaderState& Loader() {
    static LoaderState* state = new LoaderState();
    return *state;
}

} // namespace

void AssetLoader::Pump() {
    // Comes before the loads, so what a finish handler destroys stays in memory until the next
    // pump, unless the handler releases it itself.
    AssetStore::ReleaseDestroyed();
    auto& l = Loader();
    // Only the loads pending at the start: those started by a completion
    // handler wait for the next frame.
    std::vector<Job> current = std::move(l.jobs);
    l.jobs.clear();
    std::vector<Job> keep;
    for (std::size_t i = 0; i < current.size(); ++i) {
        Job& job = current[i];
        ++job.pumps;
        // With loadFrames at 4, the first three pumps report 0.25, 0.5 and 0.75 and the fourth
        // runs finish; at the default of 1 no progress is reported.
        if (job.pumps < l.loadFrames) {
            if (job.progress) job.progress(static_cast<float>(job.pumps) / static_cast<float>(l.loadFrames));
            keep.push_back(std::move(job));
            continue;
        }
        try {
            job.finish();
        } catch (const std::exception& e) {
            // One failing load must not take the others down with it.
            LogException(e);
        }
    }
    // Unfinished older jobs go in front of those queued during this pump, which keeps the order in
    // which loads were started.
    keep.insert(keep.end(), std::make_move_iterator(l.jobs.begin()), std::make_move_iterator(l.jobs.end()));
    l.jobs = std::move(keep);
}

void AssetLoader::Attach(Engine& engine) {
    engine.AddPhaseHook(FramePhase::Input, [] { Pump(); });
    static bool resetHooked = false;
    // The reset hook is static, so it is added once however many engines attach, while the phase
    // hook goes to each engine passed in.
    if (!resetHooked) {
        resetHooked = true;
        Engine::AddStaticResetHook([] {
            Resources::ResetForTests();
            Shader::ResetRegistry();
            Caching::SetCacheFolder({});
        });
    }
}

void AssetLoader::SetLoadFrames(int frames) { Loader().loadFrames = std::max(1, frames); }

int AssetLoader::LoadFrames() { return Loader().loadFrames; }

std::size_t AssetLoader::PendingCount() { return Loader().jobs.size(); }

void AssetLoader::Schedule(std::function<void()> finish, std::function<void(float)> progress) {
    if (!finish) throw ArgumentNullException("AssetLoader::Schedule: finish");
    Loader().jobs.push_back(Job{std::move(finish), std::move(progress), 0});
}

void AssetLoader::Clear() {
    auto& l = Loader();
    l.jobs.clear();
    l.loadFrames = 1;
}

void ResourceRequest::Finish(Asset* asset) {
    // Stored before Complete, so a completion handler already finds the asset. A failed load
    // arrives here as null and still completes.
    asset_ = Ref<Asset>(asset);
    Complete();
}

// ---------------------------------------------------------------- registry

namespace {

enum class SourceKind { Factory, Instance, File };

struct Entry {
    std::string path;  // as registered
    std::string key;   // lower-cased
    std::type_index kind = typeid(void);
    SourceKind source = SourceKind::Factory;
    std::function<Asset*()> factory;
    std::string file;
    Ref<Asset> held;                    // code-registered instance
    // Weak, so that the registry does not count as a user and UnloadUnused can still destroy the
    // asset.
    std::weak_ptr<LifeRecord> loadedLife; // what the last load handed out
    Asset* loaded = nullptr;
};

struct Registry {
    std::vector<Entry> entries;
    std::vector<std::pair<std::string, Ref<Asset>>> builtins;
    bool builtinsSeeded = false;
    Event<> lowMemory;
};

Registry& Reg() {
    static Registry* state = new Registry();
    return *state;
}

Asset* LiveLoaded(Entry& e) {
    if (e.source == SourceKind::Instance) return e.held.Get();
    auto life = e.loadedLife.lock();
    // An expired record means the object is gone; a set destroyed flag means it has ended but its
    // memory may still await the sweep. Either way the entry must load again.
    if (!life || life->destroyed) return nullptr;
    return e.loaded;
}

std::vector<std::uint8_t> ReadFile(const std::string& file) { return Files::ReadAllBytes(file); }

std::string FileExtension(std::string_view name) {
    auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return LowerPath(name.substr(dot));
}

std::string StemOf(std::string_view name) {
    auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

Asset* MakeFromFile(const Entry& e) {
    std::string name = StemOf(LastSegment(e.file));
    auto bytes = ReadFile(e.file);
    if (e.kind == std::type_index(typeid(TextAsset))) return TextAsset::Create(name, std::move(bytes));
    if (e.kind == std::type_index(typeid(Texture2D))) {
        Texture2D* tex = Texture2D::Create(2, 2, TextureFormat::RGBA32, true);
        tex->SetName(name);
        // The texture exists in the store before decoding is tried, so a failed one is destroyed
        // here and not left behind.
        if (!tex->LoadImage(bytes)) {
            DestroyImmediate(tex);
            LogError("Resources: the image file '" + e.file + "' could not be decoded");
            return nullptr;
        }
        return tex;
    }
    if (e.kind == std::type_index(typeid(Font))) {
        Font* font = Font::Create(name);
        font->SetData(std::move(bytes));
        return font;
    }
    return nullptr;
}

Asset* Materialise(Entry& e) {
    if (Asset* live = LiveLoaded(e)) return live;
    if (e.source == SourceKind::Instance) return nullptr; // destroyed by someone: gone for good
    Asset* made = nullptr;
    try {
        made = e.source == SourceKind::Factory ? e.factory() : MakeFromFile(e);
    } catch (const std::exception& ex) {
        LogError("Resources: loading '" + e.path + "' failed: " + ex.what());
        return nullptr;
    }
    // Nothing is recorded for a failure, so the next load tries the source again.
    if (!made) return nullptr;
    e.loaded = made;
    // Must change together with loaded, or LiveLoaded would judge one object by the life record of
    // another.
    e.loadedLife = made->Life();
    return made;
}

// An abstract request lets each entry through, so the asset is made first and the matcher's
// accepts then decides on its real type.
bool KindMatches(const Entry& e, const Resources::Matcher& m) {
    return m.abstractKind || e.kind == m.type;
}

bool UnderFolder(const std::string& key, const std::string& folderKey) {
    if (folderKey.empty()) return true;
    if (key == folderKey) return true;
    // The slash test keeps "ui" from matching "uix/a": at index 2, "ui/a" has a slash and "uix/a"
    // has an x.
    return key.size() > folderKey.size() && key.compare(0, folderKey.size(), folderKey) == 0 &&
           key[folderKey.size()] == '/';
}

void AddEntry(Entry e) {
    e.key = LowerPath(e.path);
    Reg().entries.push_back(std::move(e));
}

void SeedBuiltins() {
    auto& r = Reg();
    if (r.builtinsSeeded) return;
    r.builtinsSeeded = true;
    Font* arial = Font::Create("Arial", 16, true);
    arial->SetFontNames({"Arial"});
    arial->SetDontUnload(true);
    r.builtins.emplace_back("Arial.ttf", Ref<Asset>(arial));
}

} // namespace

Asset* Resources::LoadMatching(std::string_view path, const Matcher& matcher) {
    std::string key = LowerPath(path);
    for (std::size_t i = 0; i < Reg().entries.size(); ++i) {
        Entry& e = Reg().entries[i];
        if (e.key != key || !KindMatches(e, matcher)) continue;
        Asset* a = Materialise(Reg().entries[i]);
        // A failure moves on to the next entry with the same path, so a file that cannot be read
        // does not hide a later match.
        if (a && matcher.accepts(a)) return a;
    }
    LogWarning("Resources.Load: no " + matcher.kindName + " at '" + std::string(path) + "'");
    return nullptr;
}

std::vector<Asset*> Resources::LoadAllMatching(std::string_view folder, const Matcher& matcher) {
    std::string key = LowerPath(folder);
    std::vector<Asset*> out;
    // Index-based: a factory may register further entries while we walk.
    for (std::size_t i = 0; i < Reg().entries.size(); ++i) {
        if (!UnderFolder(Reg().entries[i].key, key) || !KindMatches(Reg().entries[i], matcher)) continue;
        Asset* a = Materialise(Reg().entries[i]);
        if (a && matcher.accepts(a) && std::find(out.begin(), out.end(), a) == out.end()) out.push_back(a);
    }
    return out;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsyncMatching(std::string_view path, const Matcher& matcher) {
    auto request = std::make_shared<ResourceRequest>();
    // Copied because the text behind the view may be gone when the job runs in a later pump.
    std::string p(path);
    // Both closures share ownership of the request, so it lives until the job is done even if the
    // caller drops it. The lookup is deferred too, so entries registered in the meantime are
    // found.
    AssetLoader::Schedule([request, p, matcher] { request->Finish(LoadMatching(p, matcher)); },
                          [request](float f) { request->SetProgress(f); });
    return request;
}

std::vector<std::string> Resources::PathsUnder(std::string_view prefix) {
    std::string key = LowerPath(prefix);
    std::vector<std::string> out;
    std::vector<std::string> seen;
    for (const Entry& e : Reg().entries) {
        if (!UnderFolder(e.key, key)) continue;
        if (std::find(seen.begin(), seen.end(), e.key) != seen.end()) continue;
        seen.push_back(e.key);
        out.push_back(e.path);
    }
    return out;
}

void Resources::UnloadAsset(Asset* asset) {
    if (!asset || asset->IsDestroyed()) return;
    if (dynamic_cast<Template*>(asset)) {
        LogError("UnloadAsset may only be used on individual assets and can not be used on templates ('" +
                 asset->Name() + "')");
        return;
    }
    // Such an asset could not come back: Materialise returns null once a registered instance is
    // destroyed.
    for (Entry& e : Reg().entries) {
        if (e.source == SourceKind::Instance && e.held.Get() == asset) {
            LogError("UnloadAsset: '" + asset->Name() + "' was registered in code and cannot be reloaded");
            return;
        }
    }
    if (dynamic_cast<AssetBundle*>(asset)) {
        LogError("UnloadAsset cannot be used on bundles; call Unload on the bundle ('" + asset->Name() + "')");
        return;
    }
    DestroyImmediate(asset);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto op = std::make_shared<ManualAsyncOperation>();
    AssetLoader::Schedule([op] {
        AssetStore::UnloadUnused();
        // The pump did its own release before running jobs, so without this the memory would wait
        // for another pump.
        AssetStore::ReleaseDestroyed();
        op->Complete();
    });
    return op;
}

Event<>& Resources::LowMemory() { return Reg().lowMemory; }

void Resources::RaiseLowMemory() { Reg().lowMemory.Raise(); }

void Resources::RegisterFactory(std::string path, std::type_index kind, std::function<Asset*()> factory) {
    if (!factory) throw ArgumentNullException("Resources::Register: factory for '" + path + "'");
    Entry e;
    e.path = std::move(path);
    e.kind = kind;
    e.source = SourceKind::Factory;
    e.factory = std::move(factory);
    AddEntry(std::move(e));
}

void Resources::Register(std::string path, Asset* asset) {
    if (!asset) throw ArgumentNullException("Resources::Register: asset for '" + path + "'");
    Entry e;
    e.path = std::move(path);
    // Applied to the dereferenced pointer, typeid gives the dynamic type, so an asset passed as a
    // base pointer still matches requests for its own class.
    e.kind = typeid(*asset);
    e.source = SourceKind::Instance;
    // This handle keeps the life record's count above 1, so UnloadUnused leaves the instance
    // alone.
    e.held = Ref<Asset>(asset);
    AddEntry(std::move(e));
}

void Resources::RegisterTemplate(std::string path, std::any payload) {
    std::string name = LastSegment(path);
    Register(std::move(path), Template::Create(std::move(name), std::move(payload)));
}

std::size_t Resources::AddContentFolder(const std::string& folder) {
    if (!Files::DirectoryExists(folder)) throw DirectoryNotFoundException("Resources: no content folder '" + folder + "'");
    std::size_t added = 0;
    // Files beside each other first (sorted), then each sub-folder in turn.
    std::function<void(const std::string&, const std::string&)> walk = [&](const std::string& dir,
                                                                         const std::string& prefix) {
        for (const std::string& file : Files::GetFiles(dir, "*", true)) {
            std::string name = Files::FileName(file);
            if (name.empty() || name[0] == '.') continue;
            std::string ext = FileExtension(name);
            std::type_index kind = typeid(void);
            if (ext == ".txt" || ext == ".bytes" || ext == ".json" || ext == ".xml")
                kind = typeid(TextAsset);
            else if (ext == ".png" || ext == ".jpg" || ext == ".jpeg")
                kind = typeid(Texture2D);
            else if (ext == ".ttf" || ext == ".otf")
                kind = typeid(Font);
            else
                continue;
            Entry e;
            // For "Star.png" in the sub-folder "icons", prefix is "icons/" and the path becomes
            // "icons/Star". The file's content is not read until a load asks for it.
            e.path = prefix + StemOf(name);
            e.kind = kind;
            e.source = SourceKind::File;
            e.file = file;
            AddEntry(std::move(e));
            ++added;
        }
        for (const std::string& sub : Files::GetDirectories(dir, false))
            walk(sub, prefix + Files::FileName(sub) + "/");
    };
    walk(folder, "");
    return added;
}

Asset* Resources::BuiltinMatching(std::string_view name, const Matcher& matcher) {
    SeedBuiltins();
    for (auto& [builtinName, asset] : Reg().builtins) {
        if (LowerPath(builtinName) != LowerPath(name)) continue;
        Asset* a = asset.Get();
        if (a && matcher.accepts(a)) return a;
    }
    LogError("The resource " + std::string(name) + " could not be loaded from the resource file!");
    return nullptr;
}

void Resources::RegisterBuiltin(std::string name, Asset* asset) {
    if (!asset) throw ArgumentNullException("Resources::RegisterBuiltin: asset for '" + name + "'");
    // Seeding first and then inserting at the front means the new asset is found before a seeded
    // one of the same name.
    SeedBuiltins();
    asset->SetDontUnload(true);
    Reg().builtins.insert(Reg().builtins.begin(), {std::move(name), Ref<Asset>(asset)});
}

void Resources::ResetForTests() {
    // Queued jobs go first, since their closures may hold requests and handles; the registry's
    // handles follow, and the store is emptied last.
    AssetLoader::Clear();
    auto& r = Reg();
    r.entries.clear();
    r.builtins.clear();
    r.builtinsSeeded = false;
    AssetStore::Clear();
}

} // namespace pf
