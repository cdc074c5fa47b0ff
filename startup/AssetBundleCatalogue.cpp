/*
 * Keeps the record of the asset bundles held on the device and works out which ones must be
 * fetched again. IsUpdateRequired compares a latest list with the catalogue, deletes stale files
 * and returns the bundles to fetch; Add records a bundle once its file is on disk. A separate
 * index maps file names to bundle names and can keep an unlisted bundle from deletion. Both are
 * loaded from PlayerPrefs on first use and then live in memory, so a change lasts only if Save
 * follows it.
 */
#include "startup/AssetBundleCatalogue.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/config/OvikFileHandler.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/PlayerPrefs.h"
#include "startup/ZuDataName.h"

namespace Duskwarden::Model {

namespace {

namespace fs = std::filesystem;

// Keeps the joined path inside the bundle folder: a separator in the name could lead to another
// folder, and an absolute name would replace the folder altogether. Dots are refused only as the
// whole name, so "a..b" passes.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// A sound is not counted here even when it is localized; the clean-up and the localized list both
// rely on that split.
bool IsLocalizedNonSound(const AssetBundle& b) { return b.isLocalizedResource && !b.isSound; }

// Changes ASCII letters only, whatever the locale, so the bytes of multi-byte characters stay as
// they are.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::unique_ptr<AssetBundles>& CatalogueSlot() {
    static std::unique_ptr<AssetBundles> slot;
    return slot;
}
std::unique_ptr<AssetBundleIndexer>& IndexerSlot() {
    static std::unique_ptr<AssetBundleIndexer> slot;
    return slot;
}

} // namespace

// ---- AssetBundle --------------------------------------------------------------

std::string AssetBundle::AssetBundlePath() {
    return (fs::path(OvikFileHandler::GetWritablePath()) / "assetbundles").string();
}

// A localized, non-common bundle "ui" in "ko" at version 3 becomes "ui_ko_Android_3" plus the
// bundle suffix. The version is part of the name, so changing an entry's version also changes
// which file it points to.
std::string AssetBundle::GetFileName() const {
    std::string out = name + "_";
    if (isLocalizedResource) out += language + "_";
    out += GetOSType(true);
    out += "_" + std::to_string(version);
    out += ZuDataName::BUNDLE_TYPE;
    return out;
}

// Returns an empty path for a name that is not plain, which callers must test for. A missing file
// is no error: the existence check only feeds the log, and its error_code form does not throw.
std::string AssetBundle::GetFullPath() const {
    const std::string fileName = GetFileName();
    if (!IsPlainFileName(fileName)) {
        ZuLogger::LogError("[AssetBundle.GetFullPath] not a file name : " + fileName);
        return {};
    }
    const std::string path = (fs::path(AssetBundlePath()) / fileName).string();
    std::error_code ec;
    ZuLogger::DebugHighlight((fs::exists(path, ec) ? "[파일존재 O] " : "[파일존재 X] ") + fileName);
    return path;
}

bool AssetBundle::IsFileExists() const {
    try {
        const std::string path = GetFullPath();
        // A directory of that name does not count. This form of is_regular_file can throw, which
        // the handler below turns into false.
        const bool exists = !path.empty() && fs::is_regular_file(path);
        ZuLogger::Log("[FileExistCheck] path " + path + ", exist " + (exists ? "True" : "False"));
        return exists;
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        return false;
    }
}

std::string AssetBundle::GetOSType(bool isFileName) const {
    if (isFileName) return isCommon ? "Common" : "Android";
    return isCommon ? "COMMON" : "ANDROID";
}

// The PlayerPrefs key of the saved version number, such as "ui_ko". It leaves the version out, so
// successive versions share one key.
std::string AssetBundle::GetSaveName() const { return isLocalizedResource ? name + "_" + language : name; }

bool AssetBundle::Delete() const {
    try {
        if (!IsFileExists()) return false;
        // The saved number goes before the file. If the removal then throws, the bundle has no
        // saved version and will be fetched again. The catalogue entry itself is not touched here.
        pf::PlayerPrefs::DeleteKey(GetSaveName());
        fs::remove(GetFullPath());
        ZuLogger::Log("<color=#FF0000>[AssetBundle deleted]</color> : " + GetFileName());
        return true;
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        return false;
    }
}

// ---- AssetBundles -------------------------------------------------------------

AssetBundles& AssetBundles::Instance() {
    auto& slot = CatalogueSlot();
    if (slot) return *slot;
    if (pf::PlayerPrefs::HasKey(AssetBundlesKeyName)) {
        try {
            auto loaded = std::make_unique<AssetBundles>(
                pf::FromJson<AssetBundles>(pf::PlayerPrefs::GetString(AssetBundlesKeyName)));
            auto& list = loaded->assetBundles;
            const auto before = list.size();
            // Entries whose files have vanished are dropped at load, and the list is written back
            // only if its size changed.
            std::erase_if(list, [](const AssetBundle& b) { return !b.IsFileExists(); });
            slot = std::move(loaded);
            if (list.size() != before) slot->Save();
        } catch (const std::exception& e) {
            ZuLogger::LogError(std::string("[AssetBundles.Instance] stored catalogue refused - ") + e.what());
            // A catalogue that cannot be read is replaced by an empty one below. The reset also
            // covers a throw from Save, when the slot has already been filled.
            slot.reset();
        }
    }
    if (!slot) slot = std::make_unique<AssetBundles>();
    return *slot;
}

void AssetBundles::ResetForTests() { CatalogueSlot().reset(); }

void AssetBundles::Save() const {
    ZuLogger::Log("<color=#86E57F>[SAVE ASSET BUNDLES]</color>");
    pf::PlayerPrefs::SetString(AssetBundlesKeyName, pf::ToJson(*this));
}

const AssetBundle* AssetBundles::FindAssetBundle(const AssetBundle& bundle) const {
    // The flags of the bundle asked for, not those of the entry, decide whether the language must
    // match too. The pointer returned leads into the vector, so adding or erasing entries makes it
    // invalid.
    const bool byLanguage = bundle.isLocalizedResource || bundle.isSound;
    for (const AssetBundle& entry : assetBundles) {
        if (entry.name != bundle.name) continue;
        if (byLanguage && entry.language != bundle.language) continue;
        return &entry;
    }
    if (bundle.isLocalizedResource)
        ZuLogger::DebugHighlight("[FindAssetBundle] bundle data does not exsit  = (name : " + bundle.name +
                                 " / languague = " + bundle.language + ")");
    return nullptr;
}

// The cast is allowed because this method is not const, so the entry belongs to a list that may be
// changed.
AssetBundle* AssetBundles::Find(const AssetBundle& bundle) { return const_cast<AssetBundle*>(FindAssetBundle(bundle)); }

int AssetBundles::GetAssetBundleVersion(const AssetBundle& bundle) const {
    const std::string saveName = bundle.GetSaveName();
    const int saved = pf::PlayerPrefs::HasKey(saveName) ? pf::PlayerPrefs::GetInt(saveName, -1) : -1;
    const AssetBundle* entry = FindAssetBundle(bundle);
    const int fileVersion = entry ? entry->version : -1;
    ZuLogger::Log("[AssetName] <color=#00FF00>" + saveName + "</color> || <color=#00FF7F>SavedVer :: " +
                  std::to_string(saved) + "</color> || <color=#FF8040>FileVer :: " + std::to_string(fileVersion) +
                  "</color> ");
    // The lower number wins, so both records must agree before a bundle counts as current. Saved 5
    // with entry 4 gives 4, and either one missing gives -1. Add does not raise the saved number,
    // so it alone does not make a new version current.
    return std::min(saved, fileVersion);
}

// Deletes files but leaves their entries in the list being walked. A plain or sound bundle
// survives if its name is in the latest list or in the index. A localized one needs name and
// language listed, and the index does not help it: with only "ui" in "en" listed, the "ko" file
// goes.
void AssetBundles::DeleteUntrackedFiles(const std::vector<AssetBundle>& latest) {
    const AssetBundleIndexer& indexer = AssetBundleIndexer::Instance();
    for (const AssetBundle& entry : assetBundles) {
        if (!IsLocalizedNonSound(entry)) {
            const bool listed = std::any_of(latest.begin(), latest.end(),
                                            [&](const AssetBundle& b) { return b.name == entry.name; });
            const bool tracked = indexer.IsLocalTackingBundle(entry.name);
            if (!listed && !tracked) {
                ZuLogger::Log("[AssetBundle] Delete: Untracked asset " + entry.name + " has founded.");
                entry.Delete();
            }
        } else {
            const bool listed = std::any_of(latest.begin(), latest.end(), [&](const AssetBundle& b) {
                return b.name == entry.name && b.language == entry.language;
            });
            if (!listed) {
                ZuLogger::Log("[AssetBundle] Delete: Untracked  localized asset " + entry.name + " has founded.");
                entry.Delete();
            }
        }
    }
}

std::vector<AssetBundle> AssetBundles::IsUpdateRequired(const std::vector<AssetBundle>& latest) {
    DeleteUntrackedFiles(latest);
    std::vector<AssetBundle> out;
    for (const AssetBundle& bundle : latest) {
        // Any difference asks for a fetch, not just a higher number: with 5 held and 4 listed,
        // version 4 is fetched.
        if (GetAssetBundleVersion(bundle) == bundle.version) continue;
        if (const AssetBundle* held = FindAssetBundle(bundle)) {
            ZuLogger::Log("[AssetBundle] Replace: " + bundle.GetSaveName() + "-" + std::to_string(held->version));
            // The held entry still carries the old version, so this removes the old file. The
            // entry stays until Add moves it to the new version; changing the version earlier
            // would lose the old file's name.
            held->Delete();
        }
        ZuLogger::Log("[AssetBundle] Update: " + bundle.GetSaveName() + " ");
        out.push_back(bundle);
    }
    return out;
}

void AssetBundles::Add(const AssetBundle& bundle) {
    // The file must already be on disk under its versioned name, so the catalogue does not list a
    // bundle that has not arrived.
    if (!bundle.IsFileExists()) {
        ZuLogger::Log("<color=#FF0000>AssetBundle not exists</color> : " + bundle.GetFileName());
        return;
    }
    if (AssetBundle* held = Find(bundle)) {
        if (held->version == bundle.version) return;
        // Only the version is taken over; the entry's other fields stay as they were. An equal
        // version has returned above without a Save.
        held->version = bundle.version;
    } else {
        const auto same = [&](const AssetBundle& e) {
            return e.name == bundle.name && (!bundle.isSound || e.language == bundle.language);
        };
        if (std::any_of(assetBundles.begin(), assetBundles.end(), same)) {
            ZuLogger::LogError((bundle.isSound ? "[AssetBundle.Add Sound] already exsit bunle: "
                                               : "[AssetBundle.Add] already exsit bunle: ") +
                               bundle.name);
            std::erase_if(assetBundles, same);
        }
        assetBundles.push_back(bundle);
    }
    // Called for its side effect: the first call loads the index, or creates and stores an empty
    // one.
    AssetBundleIndexer::Instance();
    ZuLogger::Log("<color=#FF0000>AssetBundle added</color> : " + bundle.GetFileName());
    Save();
}

void AssetBundles::Delete() {
    // The files go first, because their names are built from the entries that this call then
    // clears.
    DeleteAllAssetBundles();
    pf::PlayerPrefs::DeleteKey(AssetBundlesKeyName);
}

int AssetBundles::DeleteAllAssetBundles() {
    const int count = static_cast<int>(assetBundles.size());
    for (const AssetBundle& entry : assetBundles) entry.Delete();
    assetBundles.clear();
    // Counts the entries dropped, including those whose file was already gone or could not be
    // removed.
    return count;
}

// Returns copies, and nullopt rather than an empty list when nothing matches.
std::optional<std::vector<AssetBundle>> AssetBundles::GetLocalizedAssets() const {
    std::vector<AssetBundle> out;
    for (const AssetBundle& e : assetBundles)
        if (IsLocalizedNonSound(e)) out.push_back(e);
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<std::vector<AssetBundle>> AssetBundles::GetSoundAssets() const {
    std::vector<AssetBundle> out;
    for (const AssetBundle& e : assetBundles)
        if (e.isSound) out.push_back(e);
    if (out.empty()) return std::nullopt;
    return out;
}

// Changes the list in memory only: the files stay, and so does the stored catalogue until the next
// Save.
void AssetBundles::RemoveLocalizedAssets() { std::erase_if(assetBundles, IsLocalizedNonSound); }

// ---- AssetBundleIndexer -------------------------------------------------------

AssetBundleIndexer& AssetBundleIndexer::Instance() {
    auto& slot = IndexerSlot();
    if (slot) return *slot;
    // The slot is filled before loading, so an index that cannot be read leaves an empty one in
    // use instead of none.
    slot = std::make_unique<AssetBundleIndexer>();
    if (pf::PlayerPrefs::HasKey(AssetBundleIndexesKeyName)) {
        ZuLogger::Debug("[AssetBundleIndexer] Load Asset Index.");
        try {
            slot->indexMap =
                pf::FromJson<std::map<std::string, std::string>>(pf::PlayerPrefs::GetString(AssetBundleIndexesKeyName));
            ZuLogger::Debug(slot->ToString());
        } catch (const std::exception& e) {
            ZuLogger::LogError(std::string("[AssetBundleIndexer] stored index refused - ") + e.what());
            slot->indexMap.clear();
        }
    } else {
        ZuLogger::Debug("[AssetBundleIndexer] Create New Asset Index.");
        slot->Save();
    }
    return *slot;
}

void AssetBundleIndexer::ResetForTests() { IndexerSlot().reset(); }

void AssetBundleIndexer::Save() const {
    ZuLogger::Log("<color=#86E57F>[SAVE ASSET BUNDLES INDEXES]</color>");
    ZuLogger::DebugHighlight(ToString());
    pf::PlayerPrefs::SetString(AssetBundleIndexesKeyName, pf::ToJson(indexMap));
}

void AssetBundleIndexer::RemoveIndex(const std::string& fileName) {
    indexMap.erase(fileName);
    Save();
}

void AssetBundleIndexer::RemoveIndexes(const std::vector<std::string>& fileNames) {
    // All the names are erased before the single Save, which spares a write for each. Unknown
    // names are ignored.
    for (const std::string& f : fileNames) indexMap.erase(f);
    Save();
}

void AssetBundleIndexer::RemoveIndexes(const AssetBundle& bundle) {
    // Matches on the bundle name, the map's value, so every file of that bundle goes: removing
    // "ui" from a→ui, b→ui, c→fx leaves only c.
    std::erase_if(indexMap, [&](const auto& entry) { return entry.second == bundle.name; });
    Save();
}

std::optional<std::string> AssetBundleIndexer::GetBundleName(const std::string& fileName) const {
    auto it = indexMap.find(fileName);
    if (it == indexMap.end()) return std::nullopt;
    return it->second;
}

bool AssetBundleIndexer::TryGetBundleName(const std::string& fileName, std::string& bundleName) const {
    // Only the name asked for is lowered, so "Bg.PNG" finds the key "bg.png" but a key stored with
    // capitals is not found. GetBundleName compares the name as given. On a miss bundleName keeps
    // its value.
    auto it = indexMap.find(Lower(fileName));
    if (it == indexMap.end()) return false;
    bundleName = it->second;
    return true;
}

// Bundle names are the values of the map, so this scans the entries instead of using a key lookup.
// DeleteUntrackedFiles calls it once for each entry that is not a localized non-sound one.
bool AssetBundleIndexer::IsLocalTackingBundle(const std::string& bundleName) const {
    const bool found = std::any_of(indexMap.begin(), indexMap.end(),
                                   [&](const auto& entry) { return entry.second == bundleName; });
    ZuLogger::DebugHighlight("로컬 트래킹 확인 : " + bundleName + " -> " + (found ? "True" : "False"));
    return found;
}

std::string AssetBundleIndexer::ToString() const {
    std::string out;
    for (const auto& [key, value] : indexMap) out += key + " : " + value + "\n";
    return out;
}

} // namespace Duskwarden::Model
