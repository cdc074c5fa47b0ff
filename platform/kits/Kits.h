#pragma once
// Where the app installs the real kits and tests install doubles. Every
// slot starts with its "not available here" default; the engine's
// static-reset hook puts the defaults back between tests.
#include <memory>

namespace pf::kits {

class TokenAcquirerFactory;
class TapTapLogin;
class AntiAddiction;
class CrashReport;
class Analytics;
class SupportDesk;
class Social;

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
    static void ResetToDefaults();
};

} // namespace pf::kits
