/*
 * Carries out, on the running game, the effects the request failure handler asks for through
 * IngameFailureEffects. Questions read the session, the panels and the managers; actions close
 * panels, show messages, change scene or end the connection. Nothing is cached: each call looks
 * its target up again, so a panel or session that comes or goes between two calls is handled.
 * Where a looked-up target is missing, a question answers false or 0 and an action is mostly
 * skipped. Panel access goes through one dispatcher, and a few effects go through the hook slots.
 */
#include "battle/facade/IngameFailureEffects.h"

#include <memory>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/facade/IngameRequestFailed.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/matching/BattleMatchingStrip.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/FieldSkillPanel.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_StartingSetPanel.h"
#include "battle/panels/ZuUIB_SupplyDrone.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "core/app/EngineReset.h"
#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ModelEnums.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/DataBattleSession.h"
#include "data/player/ZuPlayerInfo.h"
#include "ui/popup/PopUpControl.h"

// The slots belong to the engine instance, so whatever filled them has to do so again after a
// static reset.
dw::IngameRequestFailedHooks& dw::IngameRequestFailedHooks::Get() {
    return dw::ResetWithEngineInstance<IngameRequestFailedHooks>();
}

namespace {

dw::IngameRequestFailedHooks& H() { return dw::IngameRequestFailedHooks::Get(); }

using dw::Call;
// An empty slot answers false, and its arguments are then not forwarded.
template <class F, class... A>
bool Ask(const F& slot, A&&... args) {
    return slot && slot(std::forward<A>(args)...);
}

// Runs `call` on the panel of that kind when the scene has one.
template <class F>
void WithFailurePanel(IngameFailureEffects::Panel panel, F&& call) {
    using Panel = IngameFailureEffects::Panel;
    // The callback is compiled against each of these panel types, so a generic lambda passed here
    // may use only members that all five have, such as IsOpened. A sixth kind needs its own case;
    // without one the callback does not run.
    switch (panel) {
    case Panel::ItemPopup:
        if (Ingame_ItemPopup* shown = Ingame_ItemPopup::inst()) call(*shown);
        break;
    case Panel::MakeItem:
        if (Ingame_MakeItem* shown = Ingame_MakeItem::inst()) call(*shown);
        break;
    case Panel::Corpse:
        if (Ingame_Corpse* shown = Ingame_Corpse::inst()) call(*shown);
        break;
    case Panel::CharInfo:
        if (Ingame_CharInfo* shown = Ingame_CharInfo::inst()) call(*shown);
        break;
    case Panel::Rest:
        if (Ingame_Rest* shown = Ingame_Rest::inst()) call(*shown);
        break;
    }
}

// Has no data members, so one shared object can serve every caller.
class LiveEffects final : public IngameFailureEffects {
public:
    bool IsLoadedScene(ZuE_GAMESCENE_TYPE scene) override { return ZuGameManager::Instance().IsLoadedScene(scene); }
    bool IsPlayEnd() override { return ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND; }
    bool IsTeamMode() override {
        using Duskwarden::Model::PlayMode;
        // Checked before the mode is read: without a session there is no mode to compare, and the
        // answer is false.
        if (!dw::RunningBattle::Session()) return false;
        const int mode = dw::RunningBattle::PlayMode();
        return mode == static_cast<int>(PlayMode::TEAM) || mode == static_cast<int>(PlayMode::TEAM_PRIVATE);
    }
    bool IsBattlePlaying() override {
        BattleManager* fight = BattleManager::Live();
        return fight && fight->IsBattle();
    }
    bool IsPanelOpen(Panel panel) override {
        // Stays false when the scene lacks the panel, because the callback is then never run. A
        // missing panel and a closed one therefore look the same to the caller.
        bool open = false;
        WithFailurePanel(panel, [&](auto& shown) { open = shown.IsOpened(); });
        return open;
    }
    bool IsFieldSkillPanelActive(int skillId) override {
        FieldSkillPanel* panel = FieldSkillPanel::inst();
        return panel && panel->IsActive(static_cast<Duskwarden::Model::Skill>(skillId));
    }
    int SearchSequence() override {
        SearchManager* search = SearchManager::Instance();
        // 0 stands for a missing search manager, so a caller cannot tell it from a sequence whose
        // value is 0.
        return search ? static_cast<int>(search->currentSequence) : 0;
    }
    bool HasHeldNotifications() override {
        // Live() may give none, which counts as nothing held.
        NotificationsQueueMananger* queue = NotificationsQueueMananger::Live();
        return queue && queue->IsRemainQue();
    }
    bool IsMatchingWaiting() override {
        const auto* strip = dw::RoleOf<dw::BattleMatchingStrip>();
        return strip && strip->Waiting();
    }
    bool IsReadyRoomProgress() override { return Ask(H().isReadyRoomProgress); }
    // The flag the server last gave for the player (the matching reply's).
    bool IsChatRestricted() override {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        return player && player->p_IsChatRestricted;
    }

    void Log(const std::string& line) override { ZuLogger::Debug(line); }
    void PlayFx(int soundFxType) override {
        ZuSoundManager::Instance().PlayFx(static_cast<ZuE_SOUND_FX_TYPE>(soundFxType));
    }
    std::string Text(const std::string& key) override { return LocalizationDB::Dynamic(key); }
    void ActionLog(const std::string& text) override { IngameRequestFailed::MakeActionLog(text); }
    void Vibrate(Panel panel, const std::string& text) override {
        WithFailurePanel(panel, [&](auto& shown) { shown.Vibration(text); });
    }
    void ClosePanel(Panel panel) override {
        WithFailurePanel(panel, [](auto& shown) {
            // Only an open panel is closed, so the caller may ask for this without checking first.
            if (shown.IsOpened()) shown.close();
        });
    }
    // Both widgets the failure handler closes; one not made yet has nothing to close.
    void CloseWidget(Widget widget) override {
        ZuBattleUIService* service = ZuBattleUIService::inst();
        if (!service) return;
        if (widget == Widget::SupplyDrone) {
            // Closed through the service by type, while the starting set panel has to be found as
            // an active widget first and is then closed by itself.
            service->CloseUI<ZuUIB_SupplyDrone>();
        } else if (ZuUIB_StartingSetPanel* panel = nullptr; service->TryGetIsActiveUI(panel)) {
            panel->Close();
        }
    }
    void ForceEndBattle() override {
        if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
    }
    void AnimationUpdate(const std::string& name) override {
        // The hub is reached through the session, so the animation name goes nowhere while no
        // session exists.
        if (Ingame* session = Ingame::inst()) session->eventManager->AnimationUpdate(name);
    }
    void SetActiveAction(bool active) override {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetActiveAction(active);
    }
    void CloseMainCollider() override {
        if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->Close();
    }
    void CancelSearch() override {
        if (SearchManager* search = SearchManager::Instance()) search->CancelSearch();
    }
    void ShowMessage(const std::string& message, const std::string& title, BoxType type,
                     std::function<void()> onOk) override {
        dw::IMessageBox* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
        // Without a message box the text goes to the error log and onOk is never called, so a
        // follow-up step placed in onOk does not happen.
        if (!box) {
            ZuLogger::LogError("[IngameRequestFailed] no message box for: " + message);
            return;
        }
        // The enum value crosses as a plain number, so BoxType and ZuE_MESSAGE_BOX_TYPE must keep
        // the same numbering.
        box->ShowMessage(message, title, static_cast<ZuE_MESSAGE_BOX_TYPE>(static_cast<int>(type)),
                         [onOk = std::move(onOk)](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                             // The confirm type is ignored: onOk runs whichever button the box
                             // reports. It may be empty, hence the test.
                             if (onOk) onOk();
                         });
    }
    void ErrorPopup(const std::string& message) override {
        if (PopUpControl* popup = PopUpControl::inst()) popup->Error("", message, {});
    }
    void ChangeScene(ZuE_GAMESCENE_TYPE scene) override { ZuGameManager::Instance().ChangeScene(scene); }
    // Switches the screen inside the UI manager; ChangeScene above goes through the game manager
    // instead.
    void ChangeToLobbyScreen() override { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None); }
    void RestartStartScene() override {
        if (auto* start = ZuUIManager::Instance().p_startUI<dw::IStartScreen>()) start->GameStart();
    }
    void CloseSocket() override {
        // Passes a delay of 0.1 to the socket's destruction, rather than 0.
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->DestroySocket(0.1f);
    }
    void ClearSecretRoomKey() override { ZuNetworkManager::Instance().secretRoomKey.clear(); }
    void CancelMatch() override {
        if (auto* strip = dw::RoleOf<dw::BattleMatchingStrip>()) strip->CancelMatch();
    }
    // An empty slot means there is no big popup to close.
    void CloseBigPopup() override { Call(H().closeBigPopup); }
    void LogMatchingSocketError(const std::string& reason) override {
        EventLogger::Instance().LogMatchingSocketError(reason);
    }
    void GetGameResult(std::function<void()> onResult) override {
        Ingame_Socket* socket = Ingame_Socket::instance();
        // Without a socket no request is sent and onResult is never called, so the caller must not
        // count on it running.
        if (!socket) return;
        // The result record is dropped here; onResult only learns that the reply has come.
        socket->GetGameResult([onResult = std::move(onResult)](std::shared_ptr<Duskwarden::Model::BattleResult>) {
            if (onResult) onResult();
        });
    }
    void GameLose() override {
        if (GameOverEffect* defeat = GameOverEffect::inst()) defeat->GameLose();
    }
    // Uses Instance() and not Live(), unlike the question above, and does not test for none.
    void ExecuteNotification() override { NotificationsQueueMananger::Instance()->ExecuteNotification(); }
    void ReJoinRoom(bool isChatRestricted) override {
        // The first argument is fixed to true; only the chat restriction comes from the caller.
        if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->ReJoinRoom(true, isChatRestricted);
    }
};

} // namespace

// The object is made on the first call and lives until the program ends, so the reference may be
// kept. Unlike the hook slots, it is not renewed by an engine static reset.
IngameFailureEffects& DefaultEffects() {
    static LiveEffects effects;
    return effects;
}
