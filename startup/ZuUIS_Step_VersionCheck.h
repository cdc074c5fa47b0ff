#pragma once
// The version check: GET "/init" for the client's start configuration, with
// five growing delayed retries (1, 4, 7, 10, 13 s, each waited three times by
// DelayActionRoutine) before the player is asked to retry or quit, and one
// switch to the server's fallback address. A reply sets the player's feature
// switches and outside links, offers an update when one is recommended, and
// chooses the content server: the China address for the location "CN", the
// cloud address when a ping to its host answers within 10 ms, else the base
// address. End is called once, by SetCDNPath or by the ping routine.
//
// Decided:
// - fallbackUri replaces the REST root only when it is an https address or
//   has the scheme of the current root (a loopback development server runs
//   on http): an unsigned reply must not move the session to a plain-text or
//   non-web address. A refused fallback is logged and the reply is treated as
//   a normal one.
// - A reply without assetDownloadUrlBase (missing fields, an empty results
//   object) is logged as such and retried like a failed "/init": there is no
//   content server to continue with. Every other missing field keeps its
//   default.
// - CheckTransferAccount keeps its rule as stated: the check is due only
//   while "TransferAccountSaveDay" is 0 (0 is always smaller than today's
//   day), so a stored day turns it off for good. The lobby owns that
//   preference and callers rely on the rule; it is not changed here.
// - Host resolution goes through dw::VersionCheckSeams::resolveHost, the
//   platform's blocking resolver unless a test replaces it.
//
// The old-account check (when "/init" allows it and CheckTransferAccount
// says it is due): "/isGuest" for the stored account; a guest goes on to the
// content server. Others are looked up by "/oldAuthCheck/login" (stored
// account) or, after a MobTech QQ or SMS sign-in, by "/oldAuthCheck"; an old
// identity found opens the account-transfer screen, and leaving it chooses
// the content server. Failures of the look-ups skip the transfer.
//
// Decided:
// - Without a stored encrypted user number "/isGuest" is not asked: an empty
//   number names no account, and the server can only refuse it with "log in
//   again", whose error action would restart the sign-in in the middle of
//   the start-up. A device without an account goes the way of a player who
//   is not a guest (the MobTech sign-in), as the check means it to.
// - The transfer screen's exit action chooses the content server once: the
//   step ends exactly once, however often the screen runs it.
// - A token error also closes the provider choice box: the check is over
//   and the content server is chosen; left open the box would stay over the
//   rest of the start-up.
// - A token answer without an error but also without a token counts as the
//   token without a provider (the re-login box): there is nothing to sign in
//   with.
// - The SMS access token goes to the encrypted preference store only and is
//   never logged.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "startup/AssetBundleCatalogue.h"
#include "startup/ZuUIS_StepBase.h"

namespace Tolvane::Http {
class HttpRequest;
}
class ZuUIS_TransferAccount;
class AuthTokenAcquirer;
namespace pf::kits {
class LoginToken;
}
struct Mobtech_SMS_Info;
struct OldAuthCheckResult;

namespace dw {
struct VersionCheckSeams {
    // The host's addresses (IPv4 first, then IPv6); throws on failure.
    static std::function<std::vector<std::string>(const std::string& host)> resolveHost;
    // The token acquirer of the old-account sign-in (AuthTokenAcquirer::Create
    // unless a test replaces it).
    static std::function<std::shared_ptr<AuthTokenAcquirer>(Duskwarden::Model::AuthProvider)> createAcquirer;
};
} // namespace dw

class ZuUIS_Step_VersionCheck : public ZuUIS_StepBase {
public:
    struct InitResult {
        std::string assetDownloadUrlChn;
        std::string assetDownloadUrlBase;
        std::string assetDownloadUrlAws;
        std::vector<Duskwarden::Model::AssetBundle> latestAssetBundles;
        bool updateRecommended = false;
        bool serverCheck = false;
        std::string serverCheckMessage;
        std::string fallbackUri;
        bool isSelectedAWS = false;
        bool isChinaLocation = false;
        bool hideContents = false;
        bool hideUnpack = false;
        bool hideProgress = false;
        bool hideDownload = false;
        bool showTransferContents = false;
        bool hideLabyrinth = false;
        std::vector<std::string> exceptionAreaList;
        bool retryRequestPopup = false;
        std::map<std::string, std::string> url;

        void SetChinaLocation(bool value) { isChinaLocation = value; }
        void SetSelectedAWS(bool value) { isSelectedAWS = value; }
        bool IsSelectedAWS() const { return isSelectedAWS; }
        // Chn when isChinaLocation, else Aws when isSelectedAWS, else Base.
        const std::string& GetAssetDownloadUrlBase() const;
    };

    // Round trips at most this long choose the cloud address.
    static constexpr int kFastPingMs = 10;
    static constexpr float kPingPollSeconds = 0.05f;
    static constexpr float kPingLimitSeconds = 2.0f;

    static constexpr const char* kTransferChild = "UIS_TransferAccountPopup";

    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::VersionCheck; }
    // Closes the account-transfer screen when there is one (the key is then
    // taken).
    bool _OnBack() override;
    // The account-transfer screen on the child "UIS_TransferAccountPopup",
    // found at creation (and looked for again while there is none).
    ZuUIS_TransferAccount* p_transAccount();

    void RequestInitApi();
    virtual std::shared_ptr<Tolvane::Http::HttpRequest> InitApiRequest();
    void SetCDNPath();
    bool CheckTransferAccount(const std::vector<std::string>& exceptionAreaList);
    void TransferAccountRequest();
    // POST "/isGuest" for the number; an error runs the step again after the
    // 1 s delayed call and does not call back.
    void IsGuestPlayer(const std::string& EncryptedUserNum, std::function<void(bool isGuest)> callback);
    void BeginMobtechLogin();
    void SelectProvider(Duskwarden::Model::AuthProvider provider);
    void MobtechQQLogin();
    void MobtechSMSLogin();
    void InputSMSLonginInfo(const std::optional<Mobtech_SMS_Info>& info);
    void PlatformLogin();
    void RequsetOldAuth(std::shared_ptr<Tolvane::Http::HttpRequest> request);

    bool isUnderFallback = false;
    std::int32_t maxReTryCount = 5;
    std::int32_t reTryInitCount = 0;
    float plusDelayValue = 3.0f;
    std::unique_ptr<InitResult> initResult;

protected:
    void _OnCreate() override;
    void _Execute() override;

private:
    pf::Ref<ZuUIS_TransferAccount> _transAccount;

    // The reply of "/init": result is empty on an error.
    void OnInitReply(bool failed, std::unique_ptr<InitResult> result);
    void RetryInit();
    void ApplyResult();
    void ContinueAfterTransferCheck();
    void FinishCDN();
    void OnOldAuth(const OldAuthCheckResult& result);
    void OnPlatformToken(const std::string& error, Duskwarden::Model::AuthProvider provider,
                         std::shared_ptr<const pf::kits::LoginToken> token);
    void ShowRelogin();
    bool AcceptFallback(const std::string& uri) const;
    pf::Routine Ping(std::string address);
};
