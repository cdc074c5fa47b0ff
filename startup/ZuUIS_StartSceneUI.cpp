#include "startup/ZuUIS_StartSceneUI.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/player/ZuPluginLogManager.h"
#include "net/api/NetBattleSocket.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/api/BattleApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/RequestDelegateError.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/ZuUIS_MobTechLoginBox.h"
#include "core/app/CoreBattleSession.h"
#include "core/app/CoreTutorial.h"

namespace {

constexpr float kStartFadeInDelay = 0.5f;
constexpr float kStartFadeInTime = 1.0f;
constexpr float kEndFadeOutDelay = 0.3f;
constexpr float kEndFadeOutTime = 1.5f;
constexpr float kRunningGameDelay = 0.3f;

// The start scene's fade overlay (ZuUIG_FadeInOut, or a stand-in with the
// same two fades).
dw::IFadeScreen* StartFadeScreen() { return ZuUIManager::Instance().p_s_fadeInOut<dw::IFadeScreen>(); }

void Hide(dw::IFadeScreen* fade) {
    if (auto* component = dynamic_cast<pf::Component*>(fade)) component->gameObject()->SetActive(false);
}

} // namespace

// --- creation and start ---

void ZuUIS_StartSceneUI::_OnCreate() {
    WillNotPlayFade();
    WillNotPlayNotch();
    pf::SceneObject* root = gameObject();
    ZuObjectFinder::FindComponent<pf::ui::Label>(root, kStateLabel, _lblState, false);
    _accessTerms = ZuObjectFinder::FindChild(root, kAccessTerms);
    _mobtechLogin_SelectBox = ZuObjectFinder::FindChild(root, kSelectBox);
    _mobtechLogin_InputSMSBox = ZuObjectFinder::FindChild(root, kInputSMSBox);
    if (pf::ui::Slider* pro = ZuObjectFinder::FindComponent<pf::ui::Slider>(root, kProgressBar, _pro, false)) {
        ZuObjectFinder::FindComponent<pf::ui::Label>(pro->gameObject(), kProgressLabel, _lblProgess, false);
        ZuObjectFinder::FindComponent<pf::ui::Label>(pro->gameObject(), kDownMessageLabel, _lblDownMessage, false);
    }

    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetStartSceneUI(this, this);
    ui.displayNotchValue = ZuUserConfig::Instance().GetNotch();
    LocalizationDB::StartTextLoad(_startGameText.Get());

    if (!_mobtechObj) {
        // The SMS sign-in's plug-in object is a built-in resource; a build
        // without it has no SMS sign-in and the steps see none.
        if (auto* plugin = pf::Resources::Load<pf::Template>(kMobtechResource))
            _mobtechObj = pf::Instantiate(plugin);
        else
            ZuLogger::LogWarning(std::string("[ZuUIS_StartSceneUI._OnCreate] no built-in resource ") + kMobtechResource);
    }
}

ZuUIS_MobTechLoginBox_SelectBox* ZuUIS_StartSceneUI::CurrentSelectBox() {
    ZuUIS_StartSceneUI* screen = ZuUIManager::Instance().p_startUI<ZuUIS_StartSceneUI>();
    return screen ? screen->p_mobtechLogin_SelectBox() : nullptr;
}

ZuUIS_MobTechLoginBox_InputSMSBox* ZuUIS_StartSceneUI::CurrentInputSMSBox() {
    ZuUIS_StartSceneUI* screen = ZuUIManager::Instance().p_startUI<ZuUIS_StartSceneUI>();
    return screen ? screen->p_mobtechLogin_InputSMSBox() : nullptr;
}

void ZuUIS_StartSceneUI::Start() {
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.set_p_goUIRoot(pf::SceneObject::Find("UI_Root"));
    ui.CreateSceneUI();
    ui.RefreshUIAnchor(gameObject(), false);

    // Decided: the Android activity is not kept in ApiConstants. Nothing in
    // this client reads it there (the Java calls ask the bridge for the
    // activity themselves), and the slot is an untyped pointer that would
    // outlive the bridge's object it pointed at.

    if (dw::IFadeScreen* fade = StartFadeScreen()) {
        fade->FadeIn(kStartFadeInDelay, kStartFadeInTime, nullptr);
        Hide(fade);
    }
    GameStart();
}

// --- the queue ---

ZuUIS_StepBase* ZuUIS_StartSceneUI::FindStep(const char* childName) {
    pf::Ref<ZuUIS_StepBase> slot;
    return ZuObjectFinder::FindComponent<ZuUIS_StepBase>(gameObject(), childName, slot, false);
}

template <class Names>
void ZuUIS_StartSceneUI::FillQueue(const Names& childNames) {
    _curStep.Reset();
    _stepQueue.clear();
    for (const auto& entry : childNames) {
        if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, StepChild>)
            _stepQueue.emplace_back(FindStep(entry.childName));
        else
            _stepQueue.emplace_back(FindStep(entry));
    }
}

void ZuUIS_StartSceneUI::GameStart() {
    if (ZuNetworkManager::Instance().isSigninSession) {
        RestoreSession();
        return;
    }
    FillQueue(kFullQueue);
    ChangeGameVersion();
    NextStep(E_STEP_TYPE::None);
}

void ZuUIS_StartSceneUI::RestoreSession() {
    FillQueue(kSignedInQueue);
    NextStep(E_STEP_TYPE::None);
}

void ZuUIS_StartSceneUI::ChangeGameVersion() {
    ZuUIManager::Instance().SetUILabel(gameObject(), kGameVersionLabel,
                                       pf::Format("Version {0}.{1}", ApiConstants::GetServerCode(),
                                                  ApiConstants::AppClientVersion),
                                       false);
}

void ZuUIS_StartSceneUI::NextStep(E_STEP_TYPE eEndType) {
    if (ZuUIS_StepBase* current = _curStep.Get(); current && eEndType != current->GetStepType()) return;

    if (!_stepQueue.empty()) {
        ChangeStateUI("");
        _curStep = _stepQueue.front();
        _stepQueue.pop_front();
        if (ZuUIS_StepBase* step = _curStep.Get()) step->Execute(this);
        return;
    }
    // The last step stays current: a late second report from it fades out
    // again, which only replays the fade.
    if (dw::IFadeScreen* fade = StartFadeScreen()) {
        pf::Ref<ZuUIS_StartSceneUI> self(this);
        fade->FadeOut(kEndFadeOutDelay, kEndFadeOutTime, [self] {
            if (ZuUIS_StartSceneUI* screen = self.Get()) screen->FinishStartScene();
        });
    } else {
        ZuLogger::LogError("[ZuUIS_StartSceneUI.NextStep] no fade screen in the start scene");
        FinishStartScene();
    }
}

void ZuUIS_StartSceneUI::ChangeStateUI(const std::string& lblState) {
    if (pf::ui::Label* label = _lblState.Get()) label->SetText(lblState);
}

bool ZuUIS_StartSceneUI::_OnBack() {
    ZuUIS_StepBase* current = _curStep.Get();
    return current && current->_OnBack();
}

// --- leaving the start scene ---

void ZuUIS_StartSceneUI::FinishStartScene() {
    ZuLogger::Log("StartScene Complete!!! Change LobbyScene");
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const std::shared_ptr<Duskwarden::Model::User>* user = player ? &player->p_user() : nullptr;
    const bool isNewAccount = !user || !*user || (*user)->nickname.empty();
    SetUserNaviSetting(isNewAccount);

    // Decided: the start scene's overlays are let go before the scene
    // change, and the screen after it only while it still exists. A scene
    // change asked for between frames completes inside the call and unloads
    // this screen with its scene.
    ZuUIManager& ui = ZuUIManager::Instance();
    pf::Destroy(dynamic_cast<pf::Component*>(ui.p_s_loading<dw::IUIGlobal>()));
    pf::Destroy(dynamic_cast<pf::Component*>(ui.p_s_messageBox<dw::IUIGlobal>()));
    pf::Destroy(dynamic_cast<pf::Component*>(ui.p_s_fadeInOut<dw::IUIGlobal>()));
    const pf::Ref<ZuUIS_StartSceneUI> self(this);

    if (isNewAccount) {
        ZuUserConfig::Instance().SetOldUser(false);
        if (player) player->isNewUser = true;
        ZuPluginLogManager::Instance().TrackEvent(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE::Launch);
        const bool google = player && player->p_userIdentity() &&
                            player->p_userIdentity()->authProvider == Duskwarden::Model::AuthProvider::GOOGLE;
        using Event = EventLogger::NewUserEventType;
        EventLogger::Instance().NewUserEvent(google ? Event::GoogleLoginSuccess : Event::GoogleLoginFailed);
        EventLogger::Instance().NewUserEvent(Event::TutorialBegin);
        LoadTutorial();
    } else {
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
    }
    if (self) pf::Destroy(self.Get());
}

void ZuUIS_StartSceneUI::SetUserNaviSetting(bool isNewAccount) {
    ZuUserConfig& config = ZuUserConfig::Instance();
    if (isNewAccount) {
        config.SetUseNewNavi(true, true);
        return;
    }
    if (config.HasKeyUseNewNavi(true)) return;
    config.SetUseNewNavi(config.HasKeyUseNewNavi(false) && config.GetUseNewNavi(false), true);
}

void ZuUIS_StartSceneUI::LoadTutorial() {
    if (auto* tutorial = dw::RoleOf<dw::CoreTutorial>()) tutorial->MarkRunning();
    if (auto* session = dw::RoleOf<dw::CoreBattleSession>()) session->InitScenarioSession();
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::PrologueTutorial);
}

// --- the rejoin of a running battle ---

void ZuUIS_StartSceneUI::StartRunningGame() { StartRoutine(RunningGameRoutine()); }

pf::Routine ZuUIS_StartSceneUI::RunningGameRoutine() {
    co_await pf::WaitForSeconds(kRunningGameDelay);
    using Result = BattleApi::BattleRunningResult;
    RequestDelegate::RequestPtr running;
    try {
        running = BattleApi::BattleRunning();
    } catch (const std::exception& error) {
        // No usable REST root: nothing to ask, and the start-up goes on.
        ZuLogger::LogException(error);
        co_return;
    }
    // Decided: the request's HTTP failures come to this callback rather than
    // to the runner's retry dialog, so one box answers every failure and its
    // answer restarts the start-up (a retry of the whole start-up).
    RequestDelegate::request<Result>(
        std::move(running), false, [](std::optional<RequestDelegateError> error, std::optional<Result> result) {
            // Whatever the answer, the start-up restarts: the start scene is
            // loaded, so the game manager runs GameStart again.
            auto restart = [](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
            };
            dw::IMessageBox* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
            if (error) {
                if (error->type == RequestDelegateError::Type::server &&
                    error->errorType == ErrorType::NO_RUNNING_BATTLE_EXISTS) {
                    EventLogger::Instance().LogBattleResume(false, PfEnumTable(error->errorType).ToString(error->errorType));
                    if (box)
                        box->ShowMessageFromGameText("게임이 이미 종료되었습니다.", "알림", ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                                                     restart);
                } else {
                    EventLogger::Instance().LogBattleResume(false, error->message);
                    if (box) box->ShowMessageFromGameText(error->message, "실패", ZuE_MESSAGE_BOX_TYPE::ERROR_OK, restart);
                }
                if (!box) ZuLogger::LogError("[ZuUIS_StartSceneUI.StartRunningGame] no message box: " + error->message);
                return;
            }
            EventLogger::Instance().LogBattleResume(true, "");
            const Result reply = result.value_or(Result{});
            auto* battle = dw::RoleOf<dw::NetBattleSocket>();
            ZuNetworkManager& network = ZuNetworkManager::Instance();
            if (reply.isStarted) {
                pf::Component* socket = network.CreateSocket<pf::Component>("Ingame_Socket_Rejoin");
                if (socket && battle) battle->StartRejoinRoom(*socket, reply.battleHost, true, reply.isChatRestricted);
                return;
            }
            const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
            if (!player || !player->p_user()) {
                // The matched room is joined under the player's number; there
                // is none before a sign-in.
                ZuLogger::LogError("[ZuUIS_StartSceneUI.StartRunningGame] no signed-in user to join the room");
                return;
            }
            pf::Component* socket = network.CreateSocket<pf::Component>("Ingame_Socket_RejoinMatched");
            if (socket && battle)
                battle->JoinMatchedRoom(*socket, true, player->p_user()->userNum, reply.roomKey, reply.battleHost,
                                        reply.battleSeatKey);
        });
}
