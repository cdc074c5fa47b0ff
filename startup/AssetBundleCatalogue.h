#pragma once
// The local catalogue of downloaded bundle files: which bundles (by name,
// language and version) lie as files under the writable folder's
// "assetbundles", which of a server's latest list need fetching, and which
// local files no longer belong to it. Catalogue and index are JSON texts in
// the plain preferences ("AssetBundles", "AssetBundleIndexes"); each bundle's
// last saved version is an int preference under its save name.
//
// AssetBundle is also the element of the init reply's latestAssetBundles.
// The client's bundle download does not go through the catalogue; it is kept
// for that reply and for tools that inspect what lies on the device.
//
// Decided:
// - A catalogue or index preference that does not decode is logged and an
//   empty one is started: a damaged preference must not stop the start-up.
// - Names coming from the server are file names, never paths: GetFullPath
//   refuses (empty path, no file) a file name that holds a path separator,
//   so a bundle record cannot make Delete remove a file outside the bundle
//   folder.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/lib/Json.h"

// The bundle groups (AssetBundleName) are declared with the data model's
// small enumerations (data/records/ModelSmallEnums.h).

namespace Duskwarden::Model {

class AssetBundle {
public:
    // Decided: the announcer voice set a bundle record names when the server
    // gives none.
    static constexpr const char* kDefaultAnnounceName = "Announcer_Default";

    std::string name;
    int version = 0;
    std::string language;
    std::string announceName = kDefaultAnnounceName;
    bool ignoreIndexing = false;
    bool isLocalizedResource = false;
    bool isSound = false;
    bool isCommon = false;

    float DownloadProgress = 0.0f;

    // The writable folder combined with "assetbundles".
    static std::string AssetBundlePath();

    // name "_" [language "_"] ("Common" | "Android") "_" version, then the
    // bundle extension.
    std::string GetFileName() const;
    std::string FileName() const { return GetFileName(); }
    // AssetBundlePath combined with the file name; empty for a name that is
    // not a plain file name (see Decided).
    std::string GetFullPath() const;
    std::string FullPath() const { return GetFullPath(); }
    bool IsFileExists() const;
    // "Common"/"Android" for a file name, "COMMON"/"ANDROID" otherwise.
    std::string GetOSType(bool isFileName) const;
    // name "_" language for a localized bundle, else name.
    std::string GetSaveName() const;
    // Deletes the file and the saved version; false when there was no file.
    bool Delete() const;
};

class AssetBundles {
public:
    static constexpr const char* AssetBundlesKeyName = "AssetBundles";

    AssetBundles() = default;
    explicit AssetBundles(std::vector<AssetBundle> list) : assetBundles(std::move(list)) {}

    // Made on first use from the preference, dropping entries whose file is
    // gone (saved when any was dropped).
    static AssetBundles& Instance();
    // Forgets the instance (tests, or after the preferences were replaced).
    static void ResetForTests();

    void Save() const;
    std::vector<AssetBundle>& GetAssetBundles() { return assetBundles; }
    void DeleteUntrackedFiles(const std::vector<AssetBundle>& latest);
    // The bundles of latest to fetch, in latest order; stale local files of
    // them are deleted.
    std::vector<AssetBundle> IsUpdateRequired(const std::vector<AssetBundle>& latest);
    // The smaller of the saved version and the catalogued one (-1 for none).
    int GetAssetBundleVersion(const AssetBundle& bundle) const;
    const AssetBundle* FindAssetBundle(const AssetBundle& bundle) const;
    void Add(const AssetBundle& bundle);
    void Delete();
    int DeleteAllAssetBundles();
    std::optional<std::vector<AssetBundle>> GetLocalizedAssets() const;
    std::optional<std::vector<AssetBundle>> GetSoundAssets() const;
    void RemoveLocalizedAssets();

    std::vector<AssetBundle> assetBundles;

private:
    AssetBundle* Find(const AssetBundle& bundle);
};

class AssetBundleIndexer {
public:
    static constexpr const char* AssetBundleIndexesKeyName = "AssetBundleIndexes";

    static AssetBundleIndexer& Instance();
    static void ResetForTests();

    // Adds nothing: the index is filled by tools, not by the client.
    void AddIndexes(const AssetBundle&) {}
    void Save() const;
    void RemoveIndex(const std::string& fileName);
    void RemoveIndexes(const std::vector<std::string>& fileNames);
    void RemoveIndexes(const AssetBundle& bundle);
    std::optional<std::string> GetBundleName(const std::string& fileName) const;
    // Looks the lower-cased file name up.
    bool TryGetBundleName(const std::string& fileName, std::string& bundleName) const;
    bool IsLocalTackingBundle(const std::string& bundleName) const;
    std::string ToString() const;

    std::map<std::string, std::string> indexMap;
};

PF_JSON_FIELDS(AssetBundle, name, version, language, announceName, ignoreIndexing, isLocalizedResource, isSound,
               isCommon);
PF_JSON_FIELDS(AssetBundles, assetBundles);

} // namespace Duskwarden::Model
