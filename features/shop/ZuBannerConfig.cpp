#include "features/shop/ZuBannerConfig.h"

#include "core/text/ZuXml.h"

void ZuBannerConfig::LoadData() {
    if (loaded_) return;
    ZuXml xml;
    loaded_ = xml.Load(kFileName, true);
}
