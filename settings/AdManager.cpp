#include "settings/AdManager.h"

#include "platform/kits/Ads.h"
#include "platform/kits/Kits.h"

void AdManager::Init() {
    pf::kits::Ads& ads = pf::kits::Kits::Adverts();
    if (!ads.IsSupported() || ads.IsInitialized()) return;
    ads.Initialize(gameId, testMode);
}
