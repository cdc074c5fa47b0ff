#pragma once
// The content server's two lists and what the bundle download keeps of them.
//
// Manifest "Android.txt": line 1 holds N, the number of bundles; then three
// lines per bundle: its name (with or without the bundle extension), its
// content hash (32 hex digits) and its size in bytes. Lines after the last
// bundle are ignored. Lines end with LF, CR LF or CR.
//
// Bundle list "BundleList.txt", record by record to the end: empty lines
// before a record are skipped; a line with the bundle's name (with the
// extension); a line with M; M asset paths. A path containing "Assets/"
// gives its file name (after the last "/" or "\"); a file name containing
// "FBX" is dropped; a path without "Assets/" gives nothing. A record that
// gives no file name is no entry.
//
// Decided:
// - Both lists come from the network and steer what is fetched and cached,
//   so reading them is strict and a fault is pf::FormatException naming the
//   line: a count or size that is not plain decimal digits (no sign, no
//   space) or does not fit, a hash that is not 32 hex digits or is all zero
//   (the cache's "none"), fewer lines than announced, a bundle named twice,
//   and a bundle name that is not one plain file name (the cache keys
//   bundles by their last path segment, so "a/x" and "b/x" would share one
//   entry, and a name is appended to the content address).
// - The content hash is the MD5 of the bundle file: the client checks every
//   bundle it loads against it (VerifyBundleFile), so a bundle changed on the
//   way or in the cache is never used.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Hash128.h"

// One bundle of the manifest.
struct ZuManifestEntry {
    std::string name;    // as listed
    pf::Hash128 hash;
    std::int64_t size = 0;
};

// The assets one bundle of the bundle list holds: upper case is applied when
// they are registered, the names here are as listed.
class ZuBundleAssetList {
public:
    std::string bundleName;
    std::vector<std::string> assetNames;
};

class ZuBundleList {
public:
    struct BundleInfo {
        std::string _name;    // with the bundle extension
        pf::Hash128 _version;
        std::int64_t _size = 0;
        std::string _path;    // the base address the name is appended to
        bool _isDown = false; // true: not cached in this version, to be fetched
    };

    // The manifest, one index per bundle.
    std::vector<std::string> bundleNames;
    std::vector<pf::Hash128> version;
    std::vector<std::int64_t> size;
    std::vector<std::string> path;

    std::vector<BundleInfo> _cachingList;
    std::vector<BundleInfo> _downList;
    std::vector<BundleInfo> _downStreamingList;
    std::vector<BundleInfo> _downCDNList;
};

// One bundle load waiting for (or run by) the scheduler. The load routine
// appends the extension to its name in place.
class ZuLoadQueueInfo {
public:
    ZuLoadQueueInfo(std::string name, pf::Hash128 hash, std::string path, std::int64_t size, bool isDown)
        : _name(std::move(name)), _hash(hash), _path(std::move(path)), _size(size), _isDown(isDown) {}
    std::string _name;
    pf::Hash128 _hash;
    std::string _path;
    std::int64_t _size = 0;
    bool _isDown = false;
};

namespace dw {

// The text split at LF, CR LF and CR; a last line without an end counts.
std::vector<std::string_view> SplitContentLines(std::string_view text);

// The bundle name with the bundle extension appended when it lacks it.
std::string WithBundleExtension(std::string_view name);

// The manifest's bundles in order (see the notes above).
std::vector<ZuManifestEntry> ParseBundleManifest(std::string_view text);

// The bundle list's entries in file order (see the notes above).
std::vector<ZuBundleAssetList> ParseBundleAssetList(std::string_view text);

// Why the bundle file does not match the manifest ("" when it does): a
// missing or unreadable file, another size, another MD5.
std::string VerifyBundleFile(const std::string& filePath, std::int64_t size, const pf::Hash128& hash);

} // namespace dw
