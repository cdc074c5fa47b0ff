#include "battle/session/BattleSessionRegistration.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/client/IngameClientHooks.h"
#include "battle/connection/client/IngameConnectionWatchHooks.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/notifications/NotificationPumpHooks.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "battle/session/state/TeamContexts.h"
#include "core/Hooks.h"
#include "core/app/CoreBattleSession.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/app/Roles.h"
#include "data/model/DataBattleSession.h"
#include "data/model/WorldRecords.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/popup/PopUpControl.h"

namespace {

// PlayModeExtension.IsTeamMode: TEAM 40 and TEAM_PRIVATE 41.
bool IsTeamMode(int mode) {
    using Duskwarden::Model::PlayMode;
    return mode == static_cast<int>(PlayMode::TEAM) || mode == static_cast<int>(PlayMode::TEAM_PRIVATE);
}

// The running session as the battle records read it; "no battle" while no
// session exists.
class BattleDataSession : public dw::DataBattleSession {
public:
    bool SessionExists() const override { return Ingame::inst() != nullptr; }
    int PlayerLevel() const override {
        Ingame* session = Ingame::inst();
        return session && session->player ? session->player->ability->level : 0;
    }
    Duskwarden::Model::MapType MapType() const override {
        Ingame* session = Ingame::inst();
        return session && session->game ? session->game->mapType : Duskwarden::Model::MapType::NONE;
    }
    int PlayMode() const override {
        Ingame* session = Ingame::inst();
        return session && session->game ? session->game->mode : static_cast<int>(Duskwarden::Model::PlayMode::NONE);
    }
    int RestrictionFieldStep() const override {
        Ingame* session = Ingame::inst();
        return session && session->game ? session->game->restrictionFieldStep : 0;
    }
    const Duskwarden::Model::EnemyInfomation* EnemyInfomation(const std::string& nickname) const override {
        Ingame* session = Ingame::inst();
        return session && session->game ? session->game->GetEnemyInfomation(nickname) : nullptr;
    }
    int CurrentFieldType() const override {
        Ingame* session = Ingame::inst();
        return session && session->player ? session->player->currentFieldType : 0;
    }
    std::string MyNickname() const override {
        Ingame* session = Ingame::inst();
        return session && session->player ? session->player->GetMyNickname() : std::string();
    }
    bool IsAddableTeamItem(int itemCode) const override {
        Ingame* session = Ingame::inst();
        if (!session || !session->game || !session->player) return false;
        auto* team = dynamic_cast<TeamGameContext*>(session->game.get());
        return team && team->IsAddableTeamItem(itemCode, session->player->GetUserNum());
    }
    std::optional<std::int64_t> AddProgressObserver(std::function<void(float)> observer) override {
        IngameProgress* progress = IngameProgress::Current();
        if (!progress) return std::nullopt;
        return progress->AddObserver(std::move(observer));
    }
    void RemoveProgressObserver(std::int64_t id) override {
        if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(id);
    }
    std::optional<float> BattleSocketLatency() const override {
        Ingame_Socket* socket = Ingame_Socket::instance();
        if (!socket) return std::nullopt;
        return socket->GetLatency();
    }
};

// The session as the core's scene flow, back key and nickname check reach it.
class BattleCoreSession : public dw::CoreBattleSession {
public:
    void DestroyIngameSession() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    void InitScenarioSession() override { Ingame::InitScenario(); }
    bool IsTeamMode() const override {
        Ingame* session = Ingame::inst();
        return session && session->game && ::IsTeamMode(session->game->mode);
    }
    std::optional<std::string> MyNickname() const override {
        Ingame* session = Ingame::inst();
        if (!session || !session->player) return std::nullopt;
        return session->player->GetMyNickname();
    }
};

} // namespace

void RegisterBattleSession() {
    pf::TypeRegistry::Register<Ingame>("Ingame");
    // The scene change's clean-up, the first tutorial's session, the back key's team mode.
    dw::SetRole<dw::CoreBattleSession>(std::make_unique<BattleCoreSession>());

    // --- DataBattleSession: what the battle records read of the session ---
    pf::TypeRegistry::Register<IngameProgress>("IngameProgress");
    dw::SetRole<dw::DataBattleSession>(std::make_unique<BattleDataSession>());

    // --- Battle panels: the panel base's fade ends by name, the main collider's taps ---
    RegisterIngamePanelBase();
    pf::TypeRegistry::Register<Ingame_MainCollider, pf::ScriptBehaviour>("Ingame_MainCollider")
        .Method("OnClickCloseCollider", &Ingame_MainCollider::OnClickCloseCollider)
        .Method("OnClickAutoCloseCollider", &Ingame_MainCollider::OnClickAutoCloseCollider)
        .Method("Close", &Ingame_MainCollider::Close)
        .Method("CloseAllPopupPanel", &Ingame_MainCollider::CloseAllPopupPanel)
        .Method("CloseAllPanel", &Ingame_MainCollider::CloseAllPanel);

    // --- IngameClient and IngameRequestFailed: what refused and failed battle requests reach of the session ---
    // A request refused while the socket is closed and a failed reply's line go to one action log.
    const auto actionLog = [](const std::string& text) {
        if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text);
    };
    dw::IngameClientHooks::Get().sessionActionLog = actionLog;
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
    dw::NotificationPumpHooks::Get().enqueueHeld = [](HeldNotification held) {
        NotificationsQueueMananger::Instance()->EnqueueNoti(std::move(held));
    };
    failed.hasHeldNotifications = [] {
        NotificationsQueueMananger* queue = NotificationsQueueMananger::Live();
        return queue && queue->IsRemainQue();
    };
    failed.executeNotification = [] { NotificationsQueueMananger::Instance()->ExecuteNotification(); };

    // --- Ingame_Socket and its solo receiver: what the notices change in the session ---
    auto& socket = dw::IngameSocketHooks::Get();
    const auto game = []() -> GameContext* {
        Ingame* session = Ingame::inst();
        return session ? session->game.get() : nullptr;
    };
    const auto player = []() -> PlayerContext* {
        Ingame* session = Ingame::inst();
        return session ? session->player.get() : nullptr;
    };
    socket.initSession = [](std::shared_ptr<Duskwarden::Model::MyInfoData> data) { Ingame::Init(std::move(data)); };
    socket.hasGameContext = [game] { return game() != nullptr; };
    socket.hasPlayerContext = [player] { return player() != nullptr; };
    socket.setNight = [game](bool night) {
        if (GameContext* g = game()) g->SetNight(night);
    };
    socket.setFieldInfo = [game](const Duskwarden::Model::RestrictFieldInfo& info) {
        if (GameContext* g = game())
            g->SetFieldInfo(&info.restrictedFieldTypes, &info.willRestrictFieldTypes, &info.remainRestrictionCounts,
                            info.restrictionFieldStep);
    };
    socket.isOpenLab = [game] { return game() && game()->IsOpenLab(); };
    socket.setIsOpenLab = [game](bool open) {
        if (GameContext* g = game()) g->SetIsOpenLab(open);
    };
    socket.reopenFieldStep = [game] { return game() ? game()->GetReopenFieldStep() : 0; };
    socket.setEnemyDie = [game](const std::string& nickname) {
        if (GameContext* g = game()) g->SetEnemyDie(nickname);
    };
    socket.aliveCount = [game] { return game() ? game()->GetAliveCount() : 0; };
    socket.knownEnemyCount = [game] {
        return game() ? static_cast<int>(game()->allEnemyInfomation().enemyInfos().size()) : 0;
    };
    socket.updateCharacterAbility = [player](const Duskwarden::Model::CharacterAbility& ability) {
        if (PlayerContext* p = player()) p->UpdateCharacterAbility(std::make_shared<Duskwarden::Model::CharacterAbility>(ability));
    };
    socket.updateFamiliarity = [player](int weaponType, float value) {
        if (PlayerContext* p = player()) p->UpdateFamiliarity(static_cast<PlayerContext::WeaponType>(weaponType), value);
    };
    socket.isMuteUser = [player](const std::string& nickname) { return player() && player()->IsMuteUser(nickname); };
    socket.sendNotiMsg = [](const std::string& label) {
        if (Ingame* session = Ingame::inst()) session->eventManager->SendNotiMsg(label);
    };

    // --- IngameConnectionWatch: what the reconnect reaches of the session and the popup kit ---
    auto& watch = dw::IngameConnectionWatchHooks::Get();
    watch.battleSessionExists = [] { return Ingame::inst() != nullptr; };
    watch.errorPopup = [](const std::string& title, const std::string& message, std::function<void()> onConfirm) {
        if (PopUpControl* popup = PopUpControl::inst()) {
            popup->Error(title, message, std::move(onConfirm));
            return;
        }
        // Without a popup nobody could confirm: the attempt runs.
        ZuLogger::LogError("[IngameClient.Reconnect] no popup to ask: the attempt runs at once");
        if (onConfirm) onConfirm();
    };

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
