#pragma once
// The fixed names of the content.
#include <string_view>

#include "core/app/ZuSingleton.h"

class ZuDataName : public ZuSingleton<ZuDataName> {
public:
    // Decided: the bundle extension of this client's bundles; appended to
    // bundle names that lack it.
    static constexpr std::string_view BUNDLE_TYPE = ".assetbundle";
    static constexpr std::string_view BUNDLE_LIST_NAME = "BUNDLELIST.ASSETBUNDLE";
    static constexpr std::string_view ASSET_LIST_NAME = "OBJECTLIST.ASSETBUNDLE";
    static constexpr std::string_view ASSETBUNDLE_FOLDER_NAME = "UploadFiles";
    static constexpr std::string_view ASSETBUNDLE_CDN_NAME = "UploadFiles";
    // The bundle list, in the content folder.
    static constexpr std::string_view ASSETBUNDLE_LIST_NAME = "BundleList.txt";
    static constexpr std::string_view EXPORT_FOLDER_NAME = "Export";
    // The built-in asset list among the built-in resources.
    static constexpr std::string_view INTERNAL_ASSET_LIST_NAME = "InternalAssetList";
};
