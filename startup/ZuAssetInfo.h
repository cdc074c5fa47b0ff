#pragma once
// One registered asset: its file name (upper case for bundle assets; the
// registry's key), the bundle that holds it and the bundle itself, or, for a
// built-in resource or a file found in a folder, its path.
#include <string>
#include <utility>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Object.h"

class ZuAssetInfo {
public:
    ZuAssetInfo() = default;
    // An asset of a downloaded bundle.
    ZuAssetInfo(std::string fileName, std::string bundleName, pf::AssetBundle* bundle)
        : strFileName(std::move(fileName)), strBundleName(std::move(bundleName)), asset(bundle) {}
    // A built-in resource (or a file) at a path.
    ZuAssetInfo(std::string filePath, std::string fileName)
        : strFileName(std::move(fileName)), strFilePath(std::move(filePath)) {}

    std::string strFileName;
    std::string strBundleName;
    // The bundles stay loaded for the run; the handle reads none once one
    // was unloaded all the same.
    pf::Ref<pf::AssetBundle> asset;
    std::string strFilePath;
};
