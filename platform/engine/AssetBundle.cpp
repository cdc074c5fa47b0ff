/*
 * Opens zip archives whose manifest lists named assets, from a path or from bytes, and builds
 * those assets on demand. Opening fills an Impl, parses the manifest, gives the Impl an identity
 * and passes it to Open, which refuses a second live bundle with that identity. Loading matches a
 * name against keys prepared at parse time, filters by kind, and goes through LoadEntry, which
 * returns the living object or decodes the entry anew. Process-wide tables hold the open bundles,
 * the extra asset types and the template factory. Failures to open or decode are logged and
 * returned as null, while the Check functions return the message instead.
 */
#include "platform/engine/AssetBundle.h"

#include "platform/engine/Font.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Crc32.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Zip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

namespace pf {

namespace {

// Cuts at the last dot only: "icon.ui.png" gives "icon.ui", and ".config" stays whole because its
// only dot comes first. Pass a bare file name, since a dot in a folder name would be taken as the
// cut in "v1.2/icon".
std::string Stem(std::string_view name) {
    auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

struct ExtraType {
    std::type_index kind;
    AssetBundle::AssetFactory factory;
    std::uint64_t maxBytes = AssetBundle::kNoByteCap;
};

std::map<std::string, ExtraType, std::less<>>& ExtraTypes() {
    // Allocated once and never freed, so the table can still be used while other static objects
    // are being destroyed at exit. The factory and the list of bundles below are kept the same
    // way.
    static auto* types = new std::map<std::string, ExtraType, std::less<>>();
    return *types;
}

std::type_index BuiltinKindOf(const std::string& type) {
    if (type == "TextAsset") return typeid(TextAsset);
    if (type == "Texture2D") return typeid(Texture2D);
    if (type == "Sprite") return typeid(Sprite);
    if (type == "Font") return typeid(Font);
    if (type == "Template") return typeid(Template);
    // The type_index of void stands for "no such type" throughout this code; KindOf and LoadEntry
    // test for it.
    return typeid(void);
}

std::type_index KindOf(const std::string& type) {
    const std::type_index builtin = BuiltinKindOf(type);
    if (builtin != std::type_index(typeid(void))) return builtin;
    const auto extra = ExtraTypes().find(type);
    return extra == ExtraTypes().end() ? builtin : extra->second.kind;
}

AssetBundle::TemplateFactory& Factory() {
    static AssetBundle::TemplateFactory* factory = new AssetBundle::TemplateFactory();
    return *factory;
}

std::vector<Ref<AssetBundle>>& Loaded() {
    static std::vector<Ref<AssetBundle>>* loaded = new std::vector<Ref<AssetBundle>>();
    // Each call first drops the references whose bundle is gone, so destroyed bundles need no
    // explicit removal. It also means that a loop over the result must not call this function
    // again, directly or through another method, because the erase can invalidate its iterators.
    std::erase_if(*loaded, [](const Ref<AssetBundle>& b) { return !b; });
    return *loaded;
}

// A bundle failed to open: the caller gets none and a log line, never a throw.
class BundleOpenError : public InvalidDataException {
public:
    using InvalidDataException::InvalidDataException;
};

} // namespace

// Contents come from one of two places: the archive when it is set, otherwise the memory table.
// Has, SizeOf and Read hide the difference, so one of the two must be filled before ParseManifest
// runs.
struct AssetBundle::Impl {
    struct Item {
        std::string name, type, file;
        std::string key, segmentKey, stemKey;
        std::type_index kind = typeid(void);
        std::weak_ptr<LifeRecord> life;
        // Not an owner, and it may dangle once the asset is destroyed. Read it through Live, which
        // consults the life record first.
        Asset* loaded = nullptr;
    };
    std::vector<Item> items;
    std::string bundleName; // from the manifest, may be empty
    std::string identity;
    std::string where;      // path or "memory", for messages
    std::unique_ptr<ZipArchive> archive;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> memory;
    bool closed = false;

    bool Has(const std::string& file) const { return archive ? archive->Contains(file) : memory.count(file) != 0; }
    // The entry's size before any of it is read: the directory's figure, to
    // which the reading holds it.
    std::uint64_t SizeOf(const std::string& file) const {
        if (!archive) {
            auto it = memory.find(file);
            return it == memory.end() ? 0 : it->second.size();
        }
        for (const ZipEntryInfo& entry : archive->Entries())
            if (entry.name == file) return entry.uncompressedSize;
        return 0;
    }
    std::vector<std::uint8_t> Read(const std::string& file) const {
        if (archive) return archive->Read(file);
        auto it = memory.find(file);
        if (it == memory.end()) throw FileNotFoundException("bundle entry '" + file + "' is missing");
        // Returns a copy, so LoadEntry can move the bytes into an asset while the table keeps its
        // own for loading the entry again after that asset is destroyed.
        return it->second;
    }

    Asset* Live(Item& item) const {
        auto life = item.life.lock();
        return (life && !life->destroyed) ? item.loaded : nullptr;
    }

    // Throws at the first defect and may leave some items already added, so callers discard the
    // whole Impl on failure.
    void ParseManifest() {
        if (!Has(AssetBundle::kManifestEntry)) throw BundleOpenError("no " + std::string(kManifestEntry) + " entry");
        auto bytes = Read(AssetBundle::kManifestEntry);
        // With exceptions turned off, bad JSON yields a discarded value, which lets the next check
        // report it under the manifest's name.
        nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (doc.is_discarded()) throw BundleOpenError(std::string(kManifestEntry) + " is not valid JSON");
        if (!doc.is_object()) throw BundleOpenError(std::string(kManifestEntry) + " must hold an object");
        if (doc.contains("name")) {
            if (!doc["name"].is_string()) throw BundleOpenError("\"name\" must be text");
            bundleName = doc["name"].get<std::string>();
        }
        if (!doc.contains("assets") || !doc["assets"].is_array())
            throw BundleOpenError(std::string(kManifestEntry) + " needs an \"assets\" list");
        std::size_t index = 0;
        for (const auto& a : doc["assets"]) {
            auto field = [&](const char* key) -> std::string {
                // Missing, non-text and empty values are refused alike. The message gives the
                // position counted from 0, because the asset's name may be the very field that is
                // missing.
                if (!a.is_object() || !a.contains(key) || !a[key].is_string() || a[key].get<std::string>().empty())
                    throw BundleOpenError("asset " + std::to_string(index) + " needs a text \"" + key + "\"");
                return a[key].get<std::string>();
            };
            Item item;
            item.name = field("name");
            item.type = field("type");
            item.file = field("file");
            if (!Has(item.file))
                throw BundleOpenError("asset '" + item.name + "' names the missing entry '" + item.file + "'");
            // Three lower-case keys let a caller ask by full name, file name or bare stem:
            // "UI/Star.png" answers to "ui/star.png", "star.png" and "star". Queries must be
            // lowered by the same function to match.
            item.key = ToLowerAscii(item.name);
            item.segmentKey = ToLowerAscii(Files::FileName(item.name));
            item.stemKey = ToLowerAscii(Stem(Files::FileName(item.name)));
            // Resolved once, at opening, so extra types have to be registered before the bundle is
            // opened. An unknown type does not stop the bundle from opening; the error comes when
            // that asset is loaded.
            item.kind = KindOf(item.type);
            items.push_back(std::move(item));
            ++index;
        }
    }
};

// ---------------------------------------------------------------- requests

AssetBundle* AssetBundleCreateRequest::assetBundle() const { return bundle_.Get(); }

void AssetBundleCreateRequest::Finish(AssetBundle* bundle) {
    // The result is stored before Complete, so it is in place when the request counts as done. A
    // failed load passes null and still completes.
    bundle_ = Ref<AssetBundle>(bundle);
    Complete();
}

void AssetBundleRequest::Finish(Asset* asset, std::vector<Asset*> all) {
    asset_ = Ref<Asset>(asset);
    all_ = std::move(all);
    Complete();
}

// ---------------------------------------------------------------- opening

AssetBundle::AssetBundle(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    // Without a name in the manifest, the bundle takes the file name of its path, or "memory" when
    // there is no archive.
    bundleName_ = !impl_->bundleName.empty() ? impl_->bundleName
                  : impl_->archive           ? Files::FileName(impl_->where)
                                             : std::string("memory");
    SetName(bundleName_);
    SetDontUnload(true);
}

// Defaulted here, where Impl is complete, because unique_ptr needs the whole type to delete it.
AssetBundle::~AssetBundle() = default;

AssetBundle* AssetBundle::Open(std::unique_ptr<Impl> impl, const std::string& where) {
    for (const auto& b : Loaded()) {
        // Needs the identity set beforehand. A closed bundle has an empty identity and so never
        // matches, since each new one starts with "name:", "file:" or "bytes:". On a match the new
        // Impl is destroyed on return, along with its archive.
        if (b->impl_ && b->impl_->identity == impl->identity) {
            LogError("The AssetBundle '" + where +
                     "' can't be loaded because another AssetBundle with the same files is already loaded.");
            return nullptr;
        }
    }
    AssetBundle* bundle = NewAsset<AssetBundle>(std::move(impl));
    Loaded().push_back(Ref<AssetBundle>(bundle));
    return bundle;
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& path, std::uint32_t crc) {
    auto impl = std::make_unique<Impl>();
    impl->where = path;
    try {
        if (!Files::Exists(path)) throw BundleOpenError("the file does not exist");
        // A crc of 0 means "do not check". Any other value is compared with the checksum of the
        // whole file, which costs a full read before the archive is opened.
        if (crc != 0) {
            auto bytes = Files::ReadAllBytes(path);
            std::uint32_t actual = Crc32::Compute(bytes);
            if (actual != crc)
                throw BundleOpenError("CRC mismatch (expected " + std::to_string(crc) + ", got " +
                                      std::to_string(actual) + ")");
        }
        impl->archive = std::make_unique<ZipArchive>(path);
        impl->ParseManifest();
    } catch (const std::exception& e) {
        LogError("Unable to open the AssetBundle '" + path + "': " + e.what());
        return nullptr;
    }
    if (!impl->bundleName.empty()) {
        // The manifest's name wins over the path, so two different files that carry the same
        // bundle name cannot be open together.
        impl->identity = "name:" + impl->bundleName;
    } else {
        // Resolving links and ".." makes two spellings of one path give one identity. If resolving
        // fails, the path is used as given; free accepts the null.
        char* real = ::realpath(path.c_str(), nullptr);
        impl->identity = "file:" + std::string(real ? real : path.c_str());
        std::free(real);
    }
    return Open(std::move(impl), path);
}

namespace {

// Reads every entry of an in-memory zip into the bundle's table; without
// keepData only the manifest's bytes are kept (the others are listed empty),
// for a check that needs the names alone. The zip reader holds each entry to
// its declared size as it inflates; the sum is held here, before a byte past
// it is stored.
void ReadZipBytes(AssetBundle::Impl& impl, std::span<const std::uint8_t> bytes, bool keepData = true) {
    std::string current;
    std::vector<std::uint8_t> data;
    bool keep = true;
    std::uint64_t total = 0;
    ZipStreamReader reader(ZipStreamReader::Handler{
        [&](const ZipEntryInfo& info) {
            current = info.name;
            keep = keepData || current == AssetBundle::kManifestEntry;
            data.clear();
        },
        [&](const ZipEntryInfo&, std::span<const std::uint8_t> chunk) {
            // The total never exceeds the limit, so this subtraction cannot wrap, whereas adding
            // first could overflow. If the limit were 100 with 90 counted, a chunk of 10 would
            // pass and one of 11 throw. Chunks that are not kept count too, so a check applies the
            // same limit as a load.
            if (chunk.size() > AssetBundle::MaxMemoryBundleBytes - total)
                throw BundleOpenError("the entries inflate to more than the limit of " +
                                      std::to_string(AssetBundle::MaxMemoryBundleBytes) +
                                      " bytes for a bundle in memory");
            total += chunk.size();
            if (keep) data.insert(data.end(), chunk.begin(), chunk.end());
        },
        [&](const ZipEntryInfo& info) {
            // Directories get no entry, so a manifest cannot name one as a file. If an entry name
            // occurs twice, the later one replaces the earlier.
            if (!info.isDirectory) impl.memory[current] = std::move(data);
            data = {};
        }});
    reader.Feed(bytes);
    reader.Finish();
}

} // namespace

// Returns an empty string when the bundle would parse, otherwise the reason, without logging.
// Neither the assets' contents nor a clash with an open bundle is examined.
std::string AssetBundle::CheckBytes(std::span<const std::uint8_t> bytes) {
    Impl impl;
    try {
        ReadZipBytes(impl, bytes, false);
        impl.ParseManifest();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

std::string AssetBundle::CheckFile(const std::string& path) {
    Impl impl;
    try {
        impl.archive = std::make_unique<ZipArchive>(path);
        impl.ParseManifest();
        // Reads every file entry and drops the bytes, so an entry that cannot be read is reported
        // here rather than at its first load. Nothing is decoded into an asset.
        for (const ZipEntryInfo& e : impl.archive->Entries())
            if (!e.isDirectory) impl.archive->Read(e.name);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

AssetBundle* AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    auto impl = std::make_unique<Impl>();
    impl->where = "memory";
    // Computed even when no check is asked for, because a bundle without a name is identified by
    // this checksum and its length, as in "bytes:123:4096".
    std::uint32_t actual = Crc32::Compute(bytes);
    try {
        if (crc != 0 && actual != crc)
            throw BundleOpenError("CRC mismatch (expected " + std::to_string(crc) + ", got " + std::to_string(actual) +
                                  ")");
        // Inflates into the Impl's own table, so the caller's bytes are not needed after this
        // function returns.
        ReadZipBytes(*impl, bytes);
        impl->ParseManifest();
    } catch (const std::exception& e) {
        LogError(std::string("Unable to open an AssetBundle from memory: ") + e.what());
        return nullptr;
    }
    impl->identity = !impl->bundleName.empty() ? "name:" + impl->bundleName
                                               : "bytes:" + std::to_string(actual) + ":" + std::to_string(bytes.size());
    return Open(std::move(impl), "memory");
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::string path, std::uint32_t crc) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // The callbacks share ownership of the request, so it lives until they are gone even if the
    // caller drops it.
    AssetLoader::Schedule([request, path = std::move(path), crc] { request->Finish(LoadFromFile(path, crc)); },
                          [request](float f) { request->SetProgress(f); });
    return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes,
                                                                           std::uint32_t crc) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // The bytes were taken by value and are moved into the callback, so they stay alive until the
    // load runs.
    AssetLoader::Schedule([request, bytes = std::move(bytes), crc] { request->Finish(LoadFromMemory(bytes, crc)); },
                          [request](float f) { request->SetProgress(f); });
    return request;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> out;
    for (const auto& b : Loaded()) out.push_back(b.Get());
    return out;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Walks a copied list of pointers, because each Unload destroys a bundle and the shared list
    // drops such entries whenever it is next asked for.
    for (AssetBundle* b : GetAllLoadedAssetBundles()) b->Unload(unloadAllObjects);
}

void AssetBundle::SetTemplateFactory(TemplateFactory factory) { Factory() = std::move(factory); }

void AssetBundle::RegisterAssetType(std::string type, std::type_index kind, AssetFactory factory,
                                    std::uint64_t maxBytes) {
    // Built-in names cannot be replaced. Registering an extra type again does replace it: bundles
    // already open then use the new factory and cap, but keep the kind they resolved when opened.
    if (BuiltinKindOf(type) != std::type_index(typeid(void)) || !factory) {
        LogError("AssetBundle.RegisterAssetType: '" + type + "' is a built-in type or has no factory");
        return;
    }
    ExtraTypes().insert_or_assign(std::move(type), ExtraType{kind, std::move(factory), maxBytes});
}

// ---------------------------------------------------------------- contents

bool AssetBundle::Contains(std::string_view name) const {
    if (!impl_ || impl_->closed) return false;
    // Compares names only. An asset of an unknown type, or one whose data cannot be decoded, still
    // counts as contained.
    std::string q = ToLowerAscii(name);
    for (const auto& item : impl_->items)
        if (item.key == q || item.segmentKey == q || item.stemKey == q) return true;
    return false;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    if (!impl_ || impl_->closed) return out;
    for (const auto& item : impl_->items) out.push_back(item.name);
    return out;
}

// Returns the living asset if there is one, otherwise reads, decodes and remembers it. Failures
// are not remembered, so the next request tries again. The index must be within the items.
Asset* AssetBundle::LoadEntry(std::size_t index) {
    Impl::Item& item = impl_->items[index];
    if (Asset* live = impl_->Live(item)) return live;
    if (item.kind == std::type_index(typeid(void))) {
        LogError("AssetBundle '" + bundleName_ + "': asset '" + item.name + "' has the unknown type '" + item.type +
                 "'");
        return nullptr;
    }
    if (const auto extra = ExtraTypes().find(item.type); extra != ExtraTypes().end()) {
        // Only registered types have a cap. The size is looked up before the read, so an oversized
        // entry is turned away without being brought into memory; a size equal to the cap still
        // passes.
        const std::uint64_t size = impl_->SizeOf(item.file);
        if (size > extra->second.maxBytes) {
            LogError("AssetBundle '" + bundleName_ + "': asset '" + item.name + "' is " + std::to_string(size) +
                     " bytes, more than the " + std::to_string(extra->second.maxBytes) + " a '" + item.type +
                     "' may hold: it is not read");
            return nullptr;
        }
    }
    std::string assetName = Stem(Files::FileName(item.name));
    Asset* made = nullptr;
    try {
        std::vector<std::uint8_t> bytes = impl_->Read(item.file);
        if (item.kind == std::type_index(typeid(TextAsset))) {
            made = TextAsset::Create(assetName, std::move(bytes));
        } else if (item.kind == std::type_index(typeid(Texture2D)) || item.kind == std::type_index(typeid(Sprite))) {
            Texture2D* tex = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
            tex->SetName(assetName);
            if (!tex->LoadImage(bytes)) {
                // The texture has to exist before the image can be decoded into it, so a failed
                // decode must destroy it here: nothing else has a record of it yet.
                DestroyImmediate(tex);
                throw InvalidDataException("the entry '" + item.file + "' is not a PNG or JPEG image");
            }
            if (item.kind == std::type_index(typeid(Sprite))) {
                made = Sprite::CreateWhole(tex);
                if (made) made->SetName(assetName);
            } else {
                made = tex;
            }
        } else if (item.kind == std::type_index(typeid(Font))) {
            Font* font = Font::Create(assetName);
            font->SetData(std::move(bytes));
            made = font;
        } else if (item.kind == std::type_index(typeid(Template))) {
            std::any payload;
            // The factory reads the bytes before the next line moves them into the template, so
            // these two steps cannot be swapped. With no factory set, the payload stays empty.
            if (Factory()) payload = Factory()(assetName, bytes);
            made = Template::Create(assetName, std::move(payload), std::move(bytes));
        } else if (const auto extra = ExtraTypes().find(item.type); extra != ExtraTypes().end()) {
            made = extra->second.factory(assetName, std::move(bytes));
            // Compares the exact dynamic type, so an object of a derived class is refused as well.
            // The item's kind decides which requests may find it, and a different type would break
            // that filter. The type name is taken before the object is destroyed, since typeid
            // needs it alive.
            if (made && std::type_index(typeid(*made)) != item.kind) {
                const std::string made_type = ShortTypeName(typeid(*made));
                DestroyImmediate(made);
                throw InvalidDataException("the factory of '" + item.type + "' made a " + made_type);
            }
        }
    } catch (const std::exception& e) {
        LogError("AssetBundle '" + bundleName_ + "': loading '" + item.name + "' failed: " + e.what());
        return nullptr;
    }
    if (!made) return nullptr;
    // The pointer and the life record are set together, and only on success, because Live trusts
    // the pointer on the record's word.
    item.loaded = made;
    item.life = made->Life();
    return made;
}

Asset* AssetBundle::LoadMatching(std::string_view name, const Resources::Matcher& matcher) {
    if (!impl_ || impl_->closed || IsDestroyed()) {
        LogError("AssetBundle.LoadAsset: the bundle was unloaded");
        return nullptr;
    }
    std::string q = ToLowerAscii(name);
    for (std::size_t i = 0; i < impl_->items.size(); ++i) {
        const Impl::Item& item = impl_->items[i];
        if (item.key != q && item.segmentKey != q && item.stemKey != q) continue;
        // A concrete request skips other kinds without reading them: asking for the TextAsset
        // "star" passes over a texture "star.png". An abstract kind cannot be judged from the
        // manifest, so the candidate is loaded and then asked; one that is refused stays loaded,
        // and the search goes on in manifest order.
        if (!matcher.abstractKind && item.kind != matcher.type) continue;
        Asset* a = LoadEntry(i);
        if (a && matcher.accepts(a)) return a;
    }
    LogWarning("AssetBundle '" + bundleName_ + "' holds no " + matcher.kindName + " named '" + std::string(name) + "'");
    return nullptr;
}

std::vector<Asset*> AssetBundle::LoadAllMatching(const Resources::Matcher& matcher) {
    std::vector<Asset*> out;
    // An unloaded bundle gives an empty list without a log line, unlike LoadMatching.
    if (!impl_ || impl_->closed) return out;
    for (std::size_t i = 0; i < impl_->items.size(); ++i) {
        if (!matcher.abstractKind && impl_->items[i].kind != matcher.type) continue;
        Asset* a = LoadEntry(i);
        if (a && matcher.accepts(a)) out.push_back(a);
    }
    return out;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAsyncMatching(std::string name,
                                                                   const Resources::Matcher& matcher) {
    auto request = std::make_shared<AssetBundleRequest>();
    Ref<AssetBundle> self(this);
    AssetLoader::Schedule(
        [request, self, name = std::move(name), matcher] {
            // The bundle may be destroyed before this runs, so it is held through a Ref and
            // tested. The request completes in either case, with a null asset and an empty list
            // when nothing was loaded.
            Asset* a = self ? self->LoadMatching(name, matcher) : nullptr;
            request->Finish(a, a ? std::vector<Asset*>{a} : std::vector<Asset*>{});
        },
        [request](float f) { request->SetProgress(f); });
    return request;
}

void AssetBundle::Close(bool unloadAllLoadedObjects) {
    if (!impl_ || impl_->closed) return;
    // Set before anything is destroyed, so a load or a second Close reached from a destructor
    // finds the bundle already shut. It also makes the first call decide: a later Close with
    // another argument does nothing.
    impl_->closed = true;
    if (unloadAllLoadedObjects) {
        for (auto& item : impl_->items)
            if (Asset* a = impl_->Live(item)) DestroyImmediate(a);
    }
    // Assets that were spared keep working on the data they were given, but no entry can be read
    // from here on. Clearing the identity lets the same files be opened again at once.
    impl_->archive.reset();
    impl_->memory.clear();
    impl_->identity.clear();
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Closing first applies the caller's choice about the loaded objects, because DestroyNow would
    // close with false and spare them. The bundle pointer must not be used after this call.
    Close(unloadAllLoadedObjects);
    DestroyImmediate(this);
}

void AssetBundle::DestroyNow() {
    // Covers a bundle destroyed without Unload: its storage is released and its loaded assets
    // stay. After Unload this finds the bundle closed and changes nothing.
    Close(false);
    Asset::DestroyNow();
}

} // namespace pf
