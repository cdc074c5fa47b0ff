/*
 * Gives the program one static access point for its platform services: a getter returns a plain
 * reference to a kit, and where a setter exists it takes a shared_ptr to the replacement. The
 * class holds no instance state, so a change of kit is seen program-wide. A returned reference
 * does not own its kit, so fetch it again at each use instead of keeping it across a setter call
 * or ResetToDefaults.
 */
#pragma once
// Where the app installs the real kits and tests install doubles. Every
// slot starts with its "not available here" default; the engine's
// static-reset hook puts the defaults back between tests.
#include <memory>

namespace pf::kits {

// Forward declarations are enough for references and shared_ptr parameters, which keeps the kit
// headers out of every includer. Code that calls a method on a kit must include that kit's own
// header.
class TokenAcquirerFactory;
class TapTapLogin;
class AntiAddiction;
class CrashReport;
class Analytics;
class SupportDesk;
class Social;
class IpGeolocation;
class DesktopStore;
class StorePrices;
class Ads;
class WebViewFactory;
class MobTechShare;
class MobTechSms;
class GameCenter;
class PublisherLibrary;
class ExpansionDownloader;
class Pictures;

class Kits {
public:
    Kits() = delete;
    static TokenAcquirerFactory& Login();
    static void SetLogin(std::shared_ptr<TokenAcquirerFactory> kit);
    static TapTapLogin& TapLogin();
    static void SetTapLogin(std::shared_ptr<TapTapLogin> kit);
    static AntiAddiction& PlayTime();
    static void SetPlayTime(std::shared_ptr<AntiAddiction> kit);
    static CrashReport& Crash();
    static Analytics& Tracking();
    static SupportDesk& Support();
    static Social& SocialKit();
    static IpGeolocation& Geolocation();
    static void SetGeolocation(std::shared_ptr<IpGeolocation> kit);
    static DesktopStore& Store();
    static void SetStore(std::shared_ptr<DesktopStore> kit);
    static StorePrices& Prices();
    static Ads& Adverts();
    static void SetAdverts(std::shared_ptr<Ads> kit);
    static WebViewFactory& Web();
    static void SetWeb(std::shared_ptr<WebViewFactory> kit);
    static MobTechShare& Share();
    static void SetShare(std::shared_ptr<MobTechShare> kit);
    static MobTechSms& Sms();
    static void SetSms(std::shared_ptr<MobTechSms> kit);
    static GameCenter& GameService();
    static void SetGameService(std::shared_ptr<GameCenter> kit);
    static PublisherLibrary& Publisher();
    static void SetPublisher(std::shared_ptr<PublisherLibrary> kit);
    static ExpansionDownloader& Expansion();
    static void SetExpansion(std::shared_ptr<ExpansionDownloader> kit);
    static Pictures& PictureServices();
    static void SetPictureServices(std::shared_ptr<Pictures> kit);
    static void ResetToDefaults();
};

} // namespace pf::kits
