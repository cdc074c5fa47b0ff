#pragma once
// The lobby banners' client table, "BannerTypeData.xml" of the bundles. Its
// definitions are read by the banner screens; the start-up loads it.
#include <string>

#include "core/app/ZuSingleton.h"

class ZuBannerConfig : public ZuSingleton<ZuBannerConfig> {
public:
    static constexpr const char* kFileName = "BannerTypeData.xml";

    // Loads the table once: a second call after a successful load reads
    // nothing, a failed load (logged by the reader) is tried again next time.
    void LoadData();
    bool p_isLoaded() const { return loaded_; }

private:
    friend class ZuSingleton<ZuBannerConfig>;
    ZuBannerConfig() = default;
    bool loaded_ = false;
};
