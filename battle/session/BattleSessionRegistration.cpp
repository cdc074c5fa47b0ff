#include "battle/session/BattleSessionRegistration.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/hud/BattleKeyControl.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "battle/session/state/TeamContexts.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "data/model/IngameHooks.h"
#include "data/model/WorldRecords.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/popup/PopUpControl.h"

namespace {

// PlayModeExtension.IsTeamMode: TEAM 40 and TEAM_PRIVATE 41.
bool IsTeamMode(int mode) {
    using Duskwarden::Model::PlayMode;
    return mode == static_cast<int>(PlayMode::TEAM) || mode == static_cast<int>(PlayMode::TEAM_PRIVATE);
}

} // namespace

void RegisterBattleSession() {
    pf::TypeRegistry::Register<Ingame>("Ingame");
    // --- What the tutorial and the settings are to the battle screens ---
    dw::ExpectRole<dw::BattleTutorial>("dw::BattleTutorial");
    dw::ExpectRole<dw::BattleKeyControl>("dw::BattleKeyControl");
    dw::CoreHooks::Get().destroyIngameSession = [] {
        if (Ingame::inst()) Ingame::Destroy();
    };

    // --- ZuUIS_StartSceneUI: the first tutorial's session ---
    dw::CoreHooks::Get().initScenarioSession = [] { Ingame::InitScenario(); };

    // --- BackKeyControl ---
    dw::CoreHooks::Get().battleTeamMode = [] {
        Ingame* session = Ingame::inst();
        return session && session->game && IsTeamMode(session->game->mode);
    };

    // --- IngameHooks: what the battle records read of the session ---
    pf::TypeRegistry::Register<IngameProgress>("IngameProgress");
    using Duskwarden::Model::MapType;
    auto& ingame = dw::IngameHooks::Get();
    ingame.sessionExists = [] { return Ingame::inst() != nullptr; };
    ingame.playerLevel = [] {
        Ingame* session = Ingame::inst();
        return session && session->player ? session->player->ability->level : 0;
    };
    ingame.mapType = [] {
        Ingame* session = Ingame::inst();
        return session && session->game ? session->game->mapType : MapType::NONE;
    };
    ingame.playMode = [] {
        Ingame* session = Ingame::inst();
        return session && session->game ? session->game->mode : static_cast<int>(Duskwarden::Model::PlayMode::NONE);
    };
    ingame.restrictionFieldStep = [] {
        Ingame* session = Ingame::inst();
        return session && session->game ? session->game->restrictionFieldStep : 0;
    };
    ingame.enemyInfomation = [](const std::string& nickname) -> const Duskwarden::Model::EnemyInfomation* {
        Ingame* session = Ingame::inst();
        return session && session->game ? session->game->GetEnemyInfomation(nickname) : nullptr;
    };
    ingame.currentFieldType = [] {
        Ingame* session = Ingame::inst();
        return session && session->player ? session->player->currentFieldType : 0;
    };
    ingame.myNickname = [] {
        Ingame* session = Ingame::inst();
        return session && session->player ? session->player->GetMyNickname() : std::string();
    };
    ingame.isAddableTeamItem = [](int itemCode) {
        Ingame* session = Ingame::inst();
        if (!session || !session->game || !session->player) return false;
        auto* team = dynamic_cast<TeamGameContext*>(session->game.get());
        return team && team->IsAddableTeamItem(itemCode, session->player->GetUserNum());
    };
    ingame.addProgressObserver = [](std::function<void(float)> observer) -> std::optional<std::int64_t> {
        IngameProgress* progress = IngameProgress::Current();
        if (!progress) return std::nullopt;
        return progress->AddObserver(std::move(observer));
    };
    ingame.removeProgressObserver = [](std::int64_t id) {
        if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(id);
    };
    ingame.battleSocketLatency = []() -> std::optional<float> {
        Ingame_Socket* socket = Ingame_Socket::instance();
        if (!socket) return std::nullopt;
        return socket->GetLatency();
    };

    // --- Battle panels: the panel base's fade ends by name, the main collider's taps ---
    RegisterIngamePanelBase();
    pf::TypeRegistry::Register<Ingame_MainCollider, pf::ScriptBehaviour>("Ingame_MainCollider")
        .Method("OnClickCloseCollider", &Ingame_MainCollider::OnClickCloseCollider)
        .Method("OnClickAutoCloseCollider", &Ingame_MainCollider::OnClickAutoCloseCollider)
        .Method("Close", &Ingame_MainCollider::Close)
        .Method("CloseAllPopupPanel", &Ingame_MainCollider::CloseAllPopupPanel)
        .Method("CloseAllPanel", &Ingame_MainCollider::CloseAllPanel);

    // --- IngameRequestFailed: what failed battle requests reach of the session ---
    const auto actionLog = [](const std::string& text) {
        if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text);
    };
    auto& failed = dw::IngameRequestFailedHooks::Get();
    failed.makeActionLog = actionLog;
    failed.animationUpdate = [](const std::string& clip) {
        if (Ingame* session = Ingame::inst()) session->eventManager->AnimationUpdate(clip);
    };
    failed.closeMainCollider = [] {
        if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->Close();
    };
    failed.errorPopup = [](const std::string& title, const std::string& message) {
        if (PopUpControl* popup = PopUpControl::inst()) popup->Error(title, message, {});
    };

    // --- NotificationsQueueMananger: the held "Dead" and "Win" ---
    pf::TypeRegistry::Register<NotificationsQueueMananger>("NotificationsQueueMananger");
    failed.hasHeldNotifications = [] {
        NotificationsQueueMananger* queue = NotificationsQueueMananger::Live();
        return queue && queue->IsRemainQue();
    };
    failed.executeNotification = [] { NotificationsQueueMananger::Instance()->ExecuteNotification(); };


    RegisterHudPanel();
    RegisterHudStatusAndCasting();
    RegisterHudCommands();
    RegisterFieldActions();
    RegisterCombatAndItems();
    RegisterRoomsAndRejoin();
    RegisterMatching();
    RegisterFieldSkills();
    RegisterSkillNotices();
    RegisterStatusIcons();
    RegisterSkillButtonsAndHacking();
    RegisterTeamAndObserver();
    RegisterChatAndMessages();
    RegisterSessionPanels();
    RegisterSmallHudParts();
    RegisterUIManager();
    RegisterInventoryWheel();
}
