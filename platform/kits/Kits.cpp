/*
 * Holds the current kit for each service in one process-wide set of slots and hands out references
 * to them. A getter fills an empty slot with its default, a setter replaces the slot's kit, and a
 * reset empties the slots so that later getters build fresh defaults. The first access also ties
 * that reset to the engine's static reset. A returned reference lasts only until its slot is
 * replaced or reset, unless someone else shares ownership of the kit.
 */
#include "platform/kits/Kits.h"

#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/kits/Ads.h"
#include "platform/kits/CrashReport.h"
#include "platform/kits/DesktopStore.h"
#include "platform/kits/GameCenter.h"
#include "platform/kits/IpGeolocation.h"
#include "platform/kits/LoginToken.h"
#include "platform/kits/MobTech.h"
#include "platform/kits/Pictures.h"
#include "platform/kits/PublisherKits.h"
#include "platform/kits/TapTap.h"
#include "platform/kits/WebView.h"

namespace pf::kits {

namespace {
// A null slot means "not asked for yet", not "unavailable". Shared ownership lets a test keep its
// double and inspect it after installing it.
struct Slots {
    std::shared_ptr<TokenAcquirerFactory> login;
    std::shared_ptr<TapTapLogin> tapLogin;
    std::shared_ptr<AntiAddiction> playTime;
    std::shared_ptr<CrashReport> crash;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<SupportDesk> support;
    std::shared_ptr<Social> social;
    std::shared_ptr<IpGeolocation> geolocation;
    std::shared_ptr<DesktopStore> store;
    std::shared_ptr<StorePrices> prices;
    std::shared_ptr<Ads> ads;
    std::shared_ptr<WebViewFactory> web;
    std::shared_ptr<MobTechShare> share;
    std::shared_ptr<MobTechSms> sms;
    std::shared_ptr<GameCenter> gameCenter;
    std::shared_ptr<PublisherLibrary> publisher;
    std::shared_ptr<ExpansionDownloader> expansion;
    std::shared_ptr<Pictures> pictures;
};

Slots& Get() {
    static Slots slots;
    static std::once_flag hook;
    // Registered once, on the first use of any kit. ResetToDefaults comes back through Get, so the
    // hook has to run after this call_once has returned, not inside it.
    std::call_once(hook, [] { Engine::AddStaticResetHook([] { Kits::ResetToDefaults(); }); });
    return slots;
}

template <class T, class Default>
T& Ensure(std::shared_ptr<T>& slot) {
    // Built once and then kept, so what a kit records, such as tracked events, survives from one
    // call to the next until a reset.
    if (!slot) slot = std::make_shared<Default>();
    return *slot;
}

// A null kit means the default, built here at once rather than on the next getter call. The
// previous kit is destroyed here if the slot was its last owner.
template <class T, class Default>
void Install(std::shared_ptr<T>& slot, std::shared_ptr<T> kit) {
    slot = kit ? std::move(kit) : std::make_shared<Default>();
}
} // namespace

TokenAcquirerFactory& Kits::Login() { return Ensure<TokenAcquirerFactory, UnavailableTokenAcquirerFactory>(Get().login); }
void Kits::SetLogin(std::shared_ptr<TokenAcquirerFactory> kit) {
    Install<TokenAcquirerFactory, UnavailableTokenAcquirerFactory>(Get().login, std::move(kit));
}
TapTapLogin& Kits::TapLogin() { return Ensure<TapTapLogin, UnavailableTapTapLogin>(Get().tapLogin); }
void Kits::SetTapLogin(std::shared_ptr<TapTapLogin> kit) {
    Install<TapTapLogin, UnavailableTapTapLogin>(Get().tapLogin, std::move(kit));
}
AntiAddiction& Kits::PlayTime() { return Ensure<AntiAddiction, UnavailableAntiAddiction>(Get().playTime); }
void Kits::SetPlayTime(std::shared_ptr<AntiAddiction> kit) {
    Install<AntiAddiction, UnavailableAntiAddiction>(Get().playTime, std::move(kit));
}
// Interface and default are the same class here, as this kit has no setter. A reset destroys the
// report, whose destructor unsubscribes it from the log; the next one starts empty and needs its
// own Start().
CrashReport& Kits::Crash() { return Ensure<CrashReport, CrashReport>(Get().crash); }
Analytics& Kits::Tracking() { return Ensure<Analytics, Analytics>(Get().analytics); }
SupportDesk& Kits::Support() { return Ensure<SupportDesk, SupportDesk>(Get().support); }
Social& Kits::SocialKit() { return Ensure<Social, Social>(Get().social); }
IpGeolocation& Kits::Geolocation() { return Ensure<IpGeolocation, UnavailableIpGeolocation>(Get().geolocation); }
void Kits::SetGeolocation(std::shared_ptr<IpGeolocation> kit) { Install<IpGeolocation, UnavailableIpGeolocation>(Get().geolocation, std::move(kit)); }
DesktopStore& Kits::Store() { return Ensure<DesktopStore, UnavailableDesktopStore>(Get().store); }
void Kits::SetStore(std::shared_ptr<DesktopStore> kit) { Install<DesktopStore, UnavailableDesktopStore>(Get().store, std::move(kit)); }
Ads& Kits::Adverts() { return Ensure<Ads, UnavailableAds>(Get().ads); }
// Replacing a ScriptedAds that nobody else holds destroys it, and its pending frame callbacks then
// find their token expired and do nothing.
void Kits::SetAdverts(std::shared_ptr<Ads> kit) { Install<Ads, UnavailableAds>(Get().ads, std::move(kit)); }
WebViewFactory& Kits::Web() { return Ensure<WebViewFactory, UnavailableWebViewFactory>(Get().web); }
void Kits::SetWeb(std::shared_ptr<WebViewFactory> kit) { Install<WebViewFactory, UnavailableWebViewFactory>(Get().web, std::move(kit)); }
MobTechShare& Kits::Share() { return Ensure<MobTechShare, UnavailableMobTechShare>(Get().share); }
void Kits::SetShare(std::shared_ptr<MobTechShare> kit) { Install<MobTechShare, UnavailableMobTechShare>(Get().share, std::move(kit)); }
MobTechSms& Kits::Sms() { return Ensure<MobTechSms, UnavailableMobTechSms>(Get().sms); }
void Kits::SetSms(std::shared_ptr<MobTechSms> kit) { Install<MobTechSms, UnavailableMobTechSms>(Get().sms, std::move(kit)); }
StorePrices& Kits::Prices() { return Ensure<StorePrices, StorePrices>(Get().prices); }

GameCenter& Kits::GameService() { return Ensure<GameCenter, UnavailableGameCenter>(Get().gameCenter); }
// An answer still pending from a replaced ScriptedGameCenter arrives all the same, because its
// callback holds copies and not the object.
void Kits::SetGameService(std::shared_ptr<GameCenter> kit) {
    Install<GameCenter, UnavailableGameCenter>(Get().gameCenter, std::move(kit));
}
PublisherLibrary& Kits::Publisher() { return Ensure<PublisherLibrary, UnavailablePublisherLibrary>(Get().publisher); }
void Kits::SetPublisher(std::shared_ptr<PublisherLibrary> kit) {
    Install<PublisherLibrary, UnavailablePublisherLibrary>(Get().publisher, std::move(kit));
}
ExpansionDownloader& Kits::Expansion() {
    return Ensure<ExpansionDownloader, UnavailableExpansionDownloader>(Get().expansion);
}
void Kits::SetExpansion(std::shared_ptr<ExpansionDownloader> kit) {
    Install<ExpansionDownloader, UnavailableExpansionDownloader>(Get().expansion, std::move(kit));
}

Pictures& Kits::PictureServices() { return Ensure<Pictures, UnavailablePictures>(Get().pictures); }
void Kits::SetPictureServices(std::shared_ptr<Pictures> kit) {
    Install<Pictures, UnavailablePictures>(Get().pictures, std::move(kit));
}

// Drops the slots' ownership without building anything. A double installed before the reset has to
// be installed again, and references taken earlier must be fetched anew.
void Kits::ResetToDefaults() { Get() = Slots{}; }

} // namespace pf::kits
