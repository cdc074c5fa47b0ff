/*
 * Asks the server for the start configuration, applies it and settles which content address the
 * rest of the start-up uses. Control runs as a chain of callbacks: _Execute requests "/init",
 * OnInitReply retries, switches server or calls ApplyResult, which starts either the old-account
 * check or the update offer. These branches meet in SetCDNPath, which ends the step through
 * FinishCDN, directly or from the Ping routine. initResult is the shared state: it must be filled
 * before ApplyResult and stay in place until the step ends. Callbacks reach the step through a
 * pf::Ref and do nothing for it once it is gone.
 */
#include "startup/ZuUIS_Step_VersionCheck.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUITypes.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ZuEnum.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/TransferAccountApi.h"
#include "net/api/UserApi.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Ping.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Json.h"
#include "platform/lib/Format.h"
#include "platform/lib/TcpClient.h"
#include "platform/ui/Slider.h"
#include "startup/AuthTokenAcquirer.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuMobtechManager.h"
#include "startup/ZuUIS_MobTechLoginBox.h"
#include "startup/ZuUIS_StartSceneUI.h"
#include "startup/ZuUIS_TransferAccount.h"

// The member names listed here double as the names looked up in the "/init" reply, so renaming a
// member also changes which reply field fills it.
PF_JSON_FIELDS(ZuUIS_Step_VersionCheck::InitResult, assetDownloadUrlChn, assetDownloadUrlBase, assetDownloadUrlAws,
               latestAssetBundles, updateRecommended, serverCheck, serverCheckMessage, fallbackUri, isSelectedAWS,
               isChinaLocation, hideContents, hideUnpack, hideProgress, hideDownload, showTransferContents,
               hideLabyrinth, exceptionAreaList, retryRequestPopup, url);

std::function<std::shared_ptr<AuthTokenAcquirer>(Duskwarden::Model::AuthProvider)>
    dw::VersionCheckSeams::createAcquirer = [](Duskwarden::Model::AuthProvider provider) {
        return AuthTokenAcquirer::Create(provider);
    };

// Moves the IPv4 list out and appends the IPv6 one, so the first entry is an IPv4 address whenever
// the host has one. SetCDNPath pings just that first entry, which makes this order matter. With
// two IPv4 and one IPv6 address, the result has three entries and the IPv6 one is last.
std::function<std::vector<std::string>(const std::string&)> dw::VersionCheckSeams::resolveHost =
    [](const std::string& host) {
        pf::ResolvedAddresses found = pf::ResolveHost(host);
        std::vector<std::string> all = std::move(found.ipv4);
        all.insert(all.end(), found.ipv6.begin(), found.ipv6.end());
        return all;
    };

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// The doubled backslash puts a backslash and the letter n into the text, not a line break. The
// text is handed to ShowMessageFromGameText in that form, so keep both characters when editing it.
constexpr const char* kUpdateOffer = "새로운 버전이 있습니다.\\n업데이트 하시겠습니까?";
constexpr const char* kRetryOrQuit = "업데이트 정보 요청에 실패했습니다.\\n다시 시도하시겠습니까?";
constexpr const char* kNotice = "알림";
constexpr const char* kRelogin = "오류가 발생하여, 재로그인이 필요합니다.";
constexpr float kOldAuthRetryDelay = 1.0f;
// The loading overlay over an old-account look-up closes itself after this.
constexpr float kLoadingCloseTime = 10.0f;

using AuthProvider = Duskwarden::Model::AuthProvider;

bool IsMobtech(AuthProvider provider) {
    return provider == AuthProvider::MOBTECH_QQ || provider == AuthProvider::MOBTECH_SMS;
}

// The name is also a storage format: OnOldAuth saves it as the MobTech login type, and later reads
// turn it back into an enumerator with ZuEnum::Convert. Renaming an enumerator would leave stored
// names unmatched.
std::string ProviderName(AuthProvider provider) { return PfEnumTable(provider).ToString(provider); }

// May be null, so each caller tests it and picks its own way on: the update offer and the re-login
// question fall through to the content server, while the retry question has nothing to continue
// with and logs an error.
dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

void StoreAndQuit() {
    ZuGameManager::Instance().OpenStore();
    ZuGameManager::Instance().QuitApplication();
}

// Returns a view into the argument, valid only as long as the caller's string lives. Text without
// "://" gives an empty view, and so does text that begins with it, since the part before position
// 0 is empty.
std::string_view Scheme(std::string_view uri) {
    const auto colon = uri.find("://");
    return colon == std::string_view::npos ? std::string_view{} : uri.substr(0, colon);
}

// Folds only the ASCII letters A to Z and ignores the locale, which is enough for URI schemes:
// "HTTPS" equals "https". Different lengths fail at once, so the loop can index both views with
// one counter.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Local calendar day, 1 to 31. It is never 0, which is why CheckTransferAccount can use 0 as the
// value for "no day saved".
int TodayDayOfMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

// Points the downloads and the web resources at the same address. The download manager may be
// absent; the web resource address is set even then.
void SetContentAndWebResource(const std::string& address) {
    if (auto* manager = ZuDownloadManager::Instance()) manager->SetCDNPath(address);
    ApiConstants::SetWebResourceURL(address);
}

} // namespace

const std::string& ZuUIS_Step_VersionCheck::InitResult::GetAssetDownloadUrlBase() const {
    if (isChinaLocation) return assetDownloadUrlChn;
    if (isSelectedAWS) return assetDownloadUrlAws;
    return assetDownloadUrlBase;
}

// Besides being the normal entry, this is where a failed guest query starts over. Such a rerun
// asks "/init" again but resets neither isUnderFallback nor reTryInitCount, so a fallback already
// taken stays in force and retries already used stay counted.
void ZuUIS_Step_VersionCheck::_Execute() {
    SetStateUI("Doing check version.");
    ZuLogger::Log("[InitApp] deviceModel = " + pf::SystemInfo::DeviceModel());
    RequestInitApi();
}

// Builds a new request with a freshly composed address on every call. That is what makes a
// repeated "/init" go to the fallback server once SetServerUrl has changed the root.
std::shared_ptr<Tolvane::Http::HttpRequest> ZuUIS_Step_VersionCheck::InitApiRequest() {
    return Tolvane::Http::HttpRequestFactory::Get(ApiConstants::Url("/init"));
}

void ZuUIS_Step_VersionCheck::RequestInitApi() {
    pf::Ref<ZuUIS_Step_VersionCheck> self(this);
    RequestDelegate::request<InitResult>(
        InitApiRequest(), false, [self](std::optional<RequestDelegateError> error, std::optional<InitResult> result) {
            ZuUIS_Step_VersionCheck* step = self.Get();
            if (!step) return;
            if (error) ZuLogger::LogError("[InitApp] /init failed - " + error->message);
            std::unique_ptr<InitResult> reply;
            if (result) reply = std::make_unique<InitResult>(std::move(*result));
            // A call without an error can still come back without a result, so both conditions are
            // folded into one flag and OnInitReply has a single failure case to handle.
            const bool failed = error.has_value() || !reply;
            step->OnInitReply(failed, std::move(reply));
        });
}

// An address without a scheme is refused before any comparison. Otherwise, if the current root had
// no scheme either, two empty views would compare equal and the address would be accepted.
bool ZuUIS_Step_VersionCheck::AcceptFallback(const std::string& uri) const {
    const std::string_view scheme = Scheme(uri);
    if (scheme.empty()) return false;
    return EqualsNoCase(scheme, "https") || EqualsNoCase(scheme, Scheme(ApiConstants::apiRoot));
}

// Decides between switching server, retrying and applying the reply. A null res stands for
// "nothing usable", whether the request failed or the reply lacks its base address, and leads to
// RetryInit. Past that test initResult is non-null with a non-empty base address, which
// ApplyResult and SetCDNPath rely on without checking.
void ZuUIS_Step_VersionCheck::OnInitReply(bool failed, std::unique_ptr<InitResult> result) {
    if (result) initResult = std::move(result);
    InitResult* res = failed ? nullptr : initResult.get();
    // isUnderFallback limits this to one switch: a fallback server that names a further fallback,
    // or itself, is not followed, so two servers cannot send the client back and forth. The new
    // request goes out at once and does not use up one of the retries.
    if (res && !isUnderFallback && !res->fallbackUri.empty()) {
        if (AcceptFallback(res->fallbackUri)) {
            ZuLogger::Log("[InitApp] fallback server = " + res->fallbackUri);
            ApiConstants::SetServerUrl(res->fallbackUri);
            isUnderFallback = true;
            RequestInitApi();
            return;
        }
        ZuLogger::LogError("[InitApp] fallback address refused (neither https nor the current scheme): " +
                           res->fallbackUri);
    }
    if (res && res->assetDownloadUrlBase.empty()) {
        ZuLogger::LogError("[InitApp] /init reply without assetDownloadUrlBase: no content server, asking again");
        res = nullptr;
    }
    if (!res) {
        RetryInit();
        return;
    }
    ApplyResult();
}

// Waits longer after each failure, then leaves the decision to the player. The count is read
// before it is raised, so the first wait has no growth in it: with plusDelayValue 3, count 0 gives
// 3 * 0 + 1 = 1 and count 2 gives 3 * 2 + 1 = 7. When the count reaches maxReTryCount, no further
// request is scheduled.
void ZuUIS_Step_VersionCheck::RetryInit() {
    SetStateUI("Doing Retry check version.");
    pf::Ref<ZuUIS_Step_VersionCheck> self(this);
    if (reTryInitCount < maxReTryCount) {
        const float delay = plusDelayValue * static_cast<float>(reTryInitCount) + 1.0f;
        ++reTryInitCount;
        ZuLogger::Log("[InitApp] DelayCall : reTryDelay = " + pf::Format("{0}", delay));
        DelayCall(
            [self] {
                if (auto* step = self.Get()) step->RequestInitApi();
            },
            delay);
        return;
    }
    // Reset before asking, so a player who chooses to retry gets the full series of delayed
    // attempts again, starting with the shortest wait.
    reTryInitCount = 0;
    dw::IMessageBox* box = MessageBox();
    if (!box) {
        ZuLogger::LogError("[InitApp] no message box to ask for a retry");
        return;
    }
    box->ShowMessageFromGameText(kRetryOrQuit, kNotice, BoxType::ERROR_YES_NO, [self](Confirm answer) {
        // Any answer other than ERROR_OK quits. This test needs no living step, so it comes before
        // the reference is resolved.
        if (answer != Confirm::ERROR_OK) {
            ZuGameManager::Instance().QuitApplication();
            return;
        }
        if (auto* step = self.Get()) step->RequestInitApi();
    });
}

// Copies the switches into the player and game managers first, because the screen code below reads
// them back from the player. The step then moves on to exactly one of the transfer check or the
// update offer.
void ZuUIS_Step_VersionCheck::ApplyResult() {
    const InitResult& res = *initResult;
    ZuLogger::Log("<======================= China CDN Path: " + res.assetDownloadUrlChn);
    ZuLogger::Log("<======================= Base CDN Path : " + res.assetDownloadUrlBase);
    ZuLogger::Log("<======================= AWS CDN Path : " + res.assetDownloadUrlAws);
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    player.IsHideContents = res.hideContents;
    player.IsHideUnpack = res.hideUnpack;
    player.IsHideProgress = res.hideProgress;
    player.IsHideDownload = res.hideDownload;
    player.IsHideLabyrinth = res.hideLabyrinth;
    player.IsRetryRequestPopup = res.retryRequestPopup;
    ZuGameManager::Instance().SetURLData(res.url);
    if (ZuUIS_StartSceneUI* screen = p_scene()) {
        // The bar and the "ProgressMessage" child get opposite states, so the screen shows one or
        // the other: with hideProgress true the bar goes off and the message comes on.
        if (pf::ui::Slider* bar = screen->p_pro()) bar->gameObject()->SetActive(!player.IsHideProgress);
        if (pf::SceneObject* message = ZuObjectFinder::FindChild(screen->gameObject(), "ProgressMessage"))
            message->SetActive(player.IsHideProgress);
    }
    // The switch from the server is tested first, so with showTransferContents false the stored
    // preferences are not consulted at all.
    if (res.showTransferContents && CheckTransferAccount(res.exceptionAreaList)) {
        TransferAccountRequest();
        return;
    }
    ContinueAfterTransferCheck();
}

// The offer is optional: without a message box, or when the player declines, the start-up carries
// on to the content server. Accepting opens the store and quits, so the step is deliberately not
// continued in that case.
void ZuUIS_Step_VersionCheck::ContinueAfterTransferCheck() {
    if (!initResult->updateRecommended) {
        SetCDNPath();
        return;
    }
    dw::IMessageBox* box = MessageBox();
    if (!box) {
        SetCDNPath();
        return;
    }
    pf::Ref<ZuUIS_Step_VersionCheck> self(this);
    box->ShowMessageFromGameText(kUpdateOffer, kNotice, BoxType::ERROR_YES_NO, [self](Confirm answer) {
        if (answer == Confirm::ERROR_OK) {
            StoreAndQuit();
            return;
        }
        if (auto* step = self.Get()) step->SetCDNPath();
    });
}

// The tests run from the strongest exemption down: an existing authorisation, then the player's
// area, then the saved day. The area must equal ApiConstants::locationCode exactly, including
// case, and one match in the list is enough. An empty list exempts nobody.
bool ZuUIS_Step_VersionCheck::CheckTransferAccount(const std::vector<std::string>& exceptionAreaList) {
    ZuUserConfig& config = ZuUserConfig::Instance();
    if (config.GetExistTransferAccountAuth()) {
        ZuLogger::Log("=========> CheckTransferAccount Step 1 : the transfer is already authorised");
        return false;
    }
    for (const std::string& area : exceptionAreaList) {
        if (area == ApiConstants::locationCode) {
            ZuLogger::Log("=========> CheckTransferAccount Step 2 : exception area " + area);
            return false;
        }
    }
    const std::int32_t saved = config.GetTransferAccountSaveDay();
    if (saved == 0 && saved < TodayDayOfMonth()) {
        ZuLogger::Log("=========> CheckTransferAccount Step 3 : due");
        return true;
    }
    ZuLogger::Log("=========> CheckTransferAccount Step 4 : saved day " + std::to_string(saved));
    return false;
}

// --- the old-account check ---

void ZuUIS_Step_VersionCheck::TransferAccountRequest() {
    const std::string encryptedUserNum = ZuUserConfig::Instance().GetEncryptedUserNum();
    pf::Ref<ZuUIS_Step_VersionCheck> self(this);
    // Shared continuation of the guest question, called from the "/isGuest" reply or directly when
    // there is no stored number. It captures the number by value because it may run long after
    // this method has returned.
    auto checked = [self, encryptedUserNum](bool isGuest) {
        ZuUIS_Step_VersionCheck* step = self.Get();
        if (!step) return;
        ZuLogger::Log(std::string("=========> TransAccount Step 1 isGuest: ") + (isGuest ? "True" : "False"));
        if (isGuest) {
            step->SetCDNPath();
            return;
        }
        ZuNetworkManager& network = ZuNetworkManager::Instance();
        // Drops an acquirer left by an earlier sign-in, so the look-up starts without one;
        // PlatformLogin sets a new one if a sign-in becomes necessary.
        network.set_p_tokenAcquirer(nullptr);
        const std::string loginType = ZuUserConfig::Instance().GetMobtechLoginType();
        if (!loginType.empty()) {
            const AuthProvider provider = ZuEnum::Convert<AuthProvider>(loginType);
            // The stored provider is put in place before the session header is rebuilt. A stored
            // name that is not one of the two MobTech providers leaves the current provider
            // unchanged.
            if (IsMobtech(provider)) network.set_p_mobteckProvider(provider);
            ApiRequestHandler::InitSessionHeader(0, std::nullopt);
        }
        // No stored number means there is no account to look up yet. MobTech is initialised first
        // and the sign-in begins only after the delayed call; the old-account request then follows
        // from OnPlatformToken.
        if (encryptedUserNum.empty()) {
            ZuMobtechManager::Instance().Initialize();
            step->DelayCall(
                [self] {
                    if (auto* again = self.Get()) again->BeginMobtechLogin();
                },
                kOldAuthRetryDelay);
            return;
        }
        step->RequsetOldAuth(TransferAccountApi::oldAuthCheckLogin(encryptedUserNum));
    };
    if (encryptedUserNum.empty()) {
        checked(false);
        return;
    }
    IsGuestPlayer(encryptedUserNum, std::move(checked));
}

// The callback runs at most once, and only for a usable answer while the step still exists. It is
// moved into the reply handler, which then owns it until the request is finished.
void ZuUIS_Step_VersionCheck::IsGuestPlayer(const std::string& EncryptedUserNum, std::function<void(bool)> callback) {
    pf::Ref<ZuUIS_Step_VersionCheck> self(this);
    RequestDelegate::request<UserApi::IsGuestResult>(
        UserApi::IsGuest(EncryptedUserNum), false,
        [self, callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                               std::optional<UserApi::IsGuestResult> result) {
            ZuUIS_Step_VersionCheck* step = self.Get();
            if (!step) return;
            if (error || !result) {
                ZuLogger::LogWarning("=========> TransAccount Step 1 Error!!! - " +
                                     (error ? error->message : std::string("no reply")));
                step->DelayCall(
                    [self] {
                        if (auto* again = self.Get()) again->_Execute();
                    },
                    kOldAuthRetryDelay);
                return;
            }
            callback(result->isGuest);
        });
}

// Both look-ups, by stored account and by fresh token, pass through here and so share one overlay
// and one failure path, which goes on to the content server.
void ZuUIS_Step_VersionCheck::RequsetOldAuth(std::shared_ptr<Tolvane::Http::HttpRequest> request) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(true, kLoadingCloseTime);
    pf::Ref<ZuUIS_Step_VersionCheck> self(this);
    RequestDelegate::request<OldAuthCheckResult>(
        std::move(request), false,
        [self](std::optional<RequestDelegateError> error, std::optional<OldAuthCheckResult> result) {
            // The overlay is hidden before the step is checked: it belongs to the UI manager, not
            // to the step, and must go away even if the step no longer exists.
            if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(false, 0.0f);
            ZuUIS_Step_VersionCheck* step = self.Get();
            if (!step) return;
            if (error || !result) {
                ZuLogger::LogWarning("=========> TransAccount Step 2 Error!!! - " +
                                     (error ? error->message : std::string("no reply")));
                step->SetCDNPath();
                return;
            }
            step->OnOldAuth(*result);
        });
}

// The provider in the reply carries the verdict: GUEST means that no old account was found. For
// any other value the sign-in details are saved first, and only then is the transfer screen
// opened, so they are kept whatever the player does there.
void ZuUIS_Step_VersionCheck::OnOldAuth(const OldAuthCheckResult& result) {
    const AuthProvider returned = result.userIdentity.authProvider;
    if (returned == AuthProvider::GUEST) {
        ZuLogger::Log("=========> TransAccount Step 2 : no old account");
        SetCDNPath();
        return;
    }
    ZuNetworkManager& network = ZuNetworkManager::Instance();
    ZuUserConfig& config = ZuUserConfig::Instance();
    config.SaveMobtechLoginType(ProviderName(network.GetAuthProvider()));
    if (returned == AuthProvider::MOBTECH_SMS) {
        ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
        // Zone and phone come from what was entered, the token from the server's reply.
        // MobtechSMSLogin needs all three to be non-empty before it skips the input box on a later
        // run.
        if (const std::optional<Mobtech_SMS_Info>& info = mobtech.p_inputSMSInfo()) {
            config.SaveMobtechSMS_Zone(info->_zone_number);
            config.SaveMobtechSMS_Phone(info->_phone_number);
            config.SaveMobtechSMS_Token(result.userIdentity.accessToken);
        }
        // Releases the answer callback that MobtechSMSLogin registered, since the SMS sign-in has
        // done its work.
        mobtech.actionSMSCall = nullptr;
    }
    ApiRequestHandler::InitSessionHeader(0, std::nullopt);
    ZuLogger::Log("=========> TransAccount Step 2 : old account " + std::to_string(result.userIdentity.userNum) +
                  " (" + ProviderName(returned) + ")");
    ZuUIS_TransferAccount* screen = p_transAccount();
    if (!screen) {
        SetCDNPath();
        return;
    }
    pf::Ref<ZuUIS_Step_VersionCheck> self(this);
    // The flag lives on the heap because a std::function may be copied: all copies of the exit
    // action then see the same value. A bool captured by value would give each copy its own flag,
    // and the content server could be chosen twice.
    auto left = std::make_shared<bool>(false);
    screen->SetNoticeTransferInfo(result, [self, left] {
        if (*left) return;
        *left = true;
        if (auto* step = self.Get()) step->SetCDNPath();
    });
}

// A remembered login type skips the choice box. If the remembered provider is not a MobTech one,
// there is no sign-in to run here and the check is given up in favour of the content server.
void ZuUIS_Step_VersionCheck::BeginMobtechLogin() {
    const std::string stored = ZuUserConfig::Instance().GetMobtechLoginType();
    if (stored.empty()) {
        ZuUIS_MobTechLoginBox_SelectBox* box = ZuUIS_StartSceneUI::CurrentSelectBox();
        if (!box) {
            ZuLogger::LogError("=========> TransAccount: the start screen has no provider choice box");
            SetCDNPath();
            return;
        }
        pf::Ref<ZuUIS_Step_VersionCheck> self(this);
        box->Show([self](AuthProvider provider) {
            if (auto* step = self.Get()) step->SelectProvider(provider);
        });
        return;
    }
    const AuthProvider provider = ZuEnum::Convert<AuthProvider>(stored);
    if (IsMobtech(provider)) SelectProvider(provider);
    else SetCDNPath();
}

// The provider is stored on the network manager before either login starts, because PlatformLogin
// takes no argument and reads it back through GetAuthProvider.
void ZuUIS_Step_VersionCheck::SelectProvider(AuthProvider provider) {
    if (!IsMobtech(provider)) {
        SetCDNPath();
        return;
    }
    ZuNetworkManager::Instance().set_p_mobteckProvider(provider);
    if (provider == AuthProvider::MOBTECH_QQ) MobtechQQLogin();
    else MobtechSMSLogin();
}

void ZuUIS_Step_VersionCheck::MobtechQQLogin() { PlatformLogin(); }

// With zone, phone and token all stored, the player is not asked again and the stored values go
// through the same InputSMSLonginInfo as typed ones. If even one is empty, the input box is shown
// instead.
void ZuUIS_Step_VersionCheck::MobtechSMSLogin() {
    ZuUserConfig& config = ZuUserConfig::Instance();
    const std::string zone = config.GetMobtechSMS_Zone();
    const std::string phone = config.GetMobtechSMS_Phone();
    const std::string token = config.GetMobtechSMS_Token();
    ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
    if (!zone.empty() && !phone.empty() && !token.empty()) {
        mobtech.InputSMSInfo(zone, phone, token);
        InputSMSLonginInfo(mobtech.p_inputSMSInfo());
        return;
    }
    pf::Ref<ZuUIS_Step_VersionCheck> self(this);
    auto answer = [self](const std::optional<Mobtech_SMS_Info>& info) {
        if (auto* step = self.Get()) step->InputSMSLonginInfo(info);
    };
    // The same answer handler is registered with the manager and given to the box. Both copies
    // hold only a reference to the step, so neither calls into it after it has been destroyed.
    mobtech.actionSMSCall = answer;
    if (ZuUIS_MobTechLoginBox_InputSMSBox* box = ZuUIS_StartSceneUI::CurrentInputSMSBox()) box->Show(answer);
    else ZuLogger::LogError("=========> TransAccount: the start screen has no SMS box");
}

// An absent or incomplete answer restarts the choice instead of failing the check: with no login
// type stored, the player is back at the provider box and can pick the other way to sign in.
void ZuUIS_Step_VersionCheck::InputSMSLonginInfo(const std::optional<Mobtech_SMS_Info>& info) {
    if (!info || info->_zone_number.empty() || info->_phone_number.empty() || info->_auth_number.empty()) {
        BeginMobtechLogin();
        return;
    }
    PlatformLogin();
}

// Both MobTech logins end up here once the provider is set. Having no acquirer for it is reported
// through OnPlatformToken as an error text, so it is handled like a failed token request.
void ZuUIS_Step_VersionCheck::PlatformLogin() {
    ZuNetworkManager& network = ZuNetworkManager::Instance();
    std::shared_ptr<AuthTokenAcquirer> acquirer = dw::VersionCheckSeams::createAcquirer(network.GetAuthProvider());
    network.set_p_tokenAcquirer(acquirer);
    if (!acquirer) {
        OnPlatformToken("no token acquirer for " + ProviderName(network.GetAuthProvider()), AuthProvider::NONE, nullptr);
        return;
    }
    pf::Ref<ZuUIS_Step_VersionCheck> self(this);
    acquirer->FetchToken([self](const std::string& error, pf::kits::AuthProvider provider, pf::kits::TokenPtr token) {
        // The two AuthProvider enums are bridged by number, not by name. Their enumerators must
        // therefore keep the same values, or the wrong provider would be sent to the old-account
        // look-up.
        if (auto* step = self.Get())
            step->OnPlatformToken(error, static_cast<AuthProvider>(static_cast<int>(provider)), std::move(token));
    });
}

// Three outcomes, tested in this order: an error text gives up the transfer, a missing provider or
// token asks for a new sign-in, and a complete answer goes to the look-up. The error comes first
// because PlatformLogin reports a missing acquirer with both an error and NONE, which must not
// open the re-login box.
void ZuUIS_Step_VersionCheck::OnPlatformToken(const std::string& error, AuthProvider provider,
                                              std::shared_ptr<const pf::kits::LoginToken> token) {
    if (!error.empty()) {
        ZuLogger::LogWarning("=========> TransAccount Step 3-2  Error!!! - " + error);
        if (ZuUIS_MobTechLoginBox_SelectBox* box = ZuUIS_StartSceneUI::CurrentSelectBox()) box->Close();
        SetCDNPath();
        return;
    }
    if (provider == AuthProvider::NONE || !token) {
        ShowRelogin();
        return;
    }
    if (ZuUIS_MobTechLoginBox_SelectBox* box = ZuUIS_StartSceneUI::CurrentSelectBox()) box->Close();
    RequsetOldAuth(TransferAccountApi::oldAuthCheck(static_cast<std::int32_t>(provider), token));
}

// Confirming repeats PlatformLogin rather than the provider choice, so the provider already set on
// the network manager is used again. MobTech is initialised anew and the delayed call comes before
// the attempt.
void ZuUIS_Step_VersionCheck::ShowRelogin() {
    dw::IMessageBox* box = MessageBox();
    if (!box) {
        ZuLogger::LogError("=========> TransAccount: no message box to ask for a new sign-in");
        SetCDNPath();
        return;
    }
    pf::Ref<ZuUIS_Step_VersionCheck> self(this);
    box->ShowMessageFromGameText(kRelogin, kNotice, BoxType::ERROR_YES_NO, [self](Confirm answer) {
        if (answer != Confirm::ERROR_OK) {
            ZuGameManager::Instance().QuitApplication();
            return;
        }
        ZuUIS_Step_VersionCheck* step = self.Get();
        if (!step) return;
        ZuMobtechManager::Instance().Initialize();
        step->DelayCall(
            [self] {
                if (auto* again = self.Get()) again->PlatformLogin();
            },
            kOldAuthRetryDelay);
    });
}

// Every way through the step arrives here with initResult set. The China location takes its own
// address without a ping; elsewhere the cloud host is resolved and timed, and the base address
// serves whenever that cannot be done.
void ZuUIS_Step_VersionCheck::SetCDNPath() {
    const InitResult& res = *initResult;
    ZuDownloadManager* manager = ZuDownloadManager::Instance();
    if (ApiConstants::IsLocationChina()) {
        if (manager) manager->SetCDNPath(res.assetDownloadUrlChn);
        FinishCDN();
        return;
    }
    try {
        const std::string& aws = res.assetDownloadUrlAws;
        const std::string host = aws.find(".com") != std::string::npos
                                     ? LocalizationDB::ParsingString(aws, "//", ".com")
                                     : LocalizationDB::ParsingString(aws, "//", ".net");
        // Thrown so that an unusable cloud address takes the same route as a failed host
        // resolution: the handler below logs it and falls back to the base address.
        if (host.empty()) throw std::runtime_error("no .com or .net host in \"" + aws + "\"");
        const std::vector<std::string> addresses = dw::VersionCheckSeams::resolveHost(host);
        if (!addresses.empty()) {
            // Returns without FinishCDN, because the routine calls it when the ping is decided.
            // Falling through to the call at the end would finish the step twice.
            StartRoutine(Ping(addresses.front()));
            return;
        }
        if (manager) manager->SetCDNPath(res.assetDownloadUrlBase);
    } catch (const std::exception& e) {
        ZuLogger::Log(std::string("[CDN PingCheck] not found host = ") + e.what());
        SetContentAndWebResource(res.assetDownloadUrlBase);
    }
    FinishCDN();
}

// Logs the success before End, so the event is recorded while this step is still the one running.
void ZuUIS_Step_VersionCheck::FinishCDN() {
    EventLogger::Instance().LogInitSucceed();
    End();
}

// Takes the address by value: the coroutine keeps running after SetCDNPath has returned and its
// address list has been destroyed, so a reference parameter would dangle.
pf::Routine ZuUIS_Step_VersionCheck::Ping(std::string address) {
    pf::Ping ping(address);
    const double start = pf::Time::TimeAsDouble();
    std::string chosen;
    while (true) {
        // Waiting first means that even an immediate answer is seen after one poll of 0.05 s. The
        // loop yields to the engine between polls, so the screen keeps updating while the ping is
        // out.
        co_await pf::WaitForSeconds(kPingPollSeconds);
        if (ping.isDone()) {
            ZuLogger::Log("[CDN Path] ping " + address + " = " + std::to_string(ping.time()) + " ms");
            // The limit is inclusive: 10 ms still chooses the cloud address, 11 ms the base
            // address. An answer is looked for before the time limit, so one that arrives during
            // the last poll still counts.
            chosen = ping.time() <= kFastPingMs ? initResult->assetDownloadUrlAws : initResult->assetDownloadUrlBase;
            break;
        }
        if (pf::Time::TimeAsDouble() - start > kPingLimitSeconds) {
            ZuLogger::Log("[CDN Path] Timeout ping check, change the default address to UrlBase.");
            chosen = initResult->assetDownloadUrlBase;
            break;
        }
    }
    SetContentAndWebResource(chosen);
    FinishCDN();
}

// Called for its side effect alone: it looks up the transfer screen early and caches it, and the
// returned pointer is not needed here.
void ZuUIS_Step_VersionCheck::_OnCreate() { p_transAccount(); }

// Repeats the search only while the cached reference yields nothing, so callers can ask freely.
// The result may be null; OnOldAuth then skips the transfer, and _OnBack leaves the key to others.
ZuUIS_TransferAccount* ZuUIS_Step_VersionCheck::p_transAccount() {
    if (!_transAccount.Get())
        if (pf::SceneObject* child = ZuObjectFinder::FindChild(gameObject(), kTransferChild))
            _transAccount = child->GetComponent<ZuUIS_TransferAccount>();
    return _transAccount.Get();
}

bool ZuUIS_Step_VersionCheck::_OnBack() {
    ZuUIS_TransferAccount* screen = p_transAccount();
    if (!screen) return false;
    screen->OnClick_Btn_Close();
    return true;
}
