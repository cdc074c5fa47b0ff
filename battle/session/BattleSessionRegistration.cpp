/*
 * Connects the battle session to the rest of the program. RegisterBattleSession registers types by
 * name, installs two adapter objects as roles and then runs the registration of the battle's
 * parts. The adapters keep no state: their queries look up the current Ingame, IngameProgress or
 * Ingame_Socket afresh, so they can be installed before a battle exists and give a fallback value
 * while there is none.
 */
#include "battle/session/BattleSessionRegistration.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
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
#include "core/app/CoreBattleSession.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/app/Roles.h"
#include "data/model/DataBattleSession.h"
#include "data/model/WorldRecords.h"
#include "platform/engine/TypeRegistry.h"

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
    // Says only that a session exists; its player and game can still be null, which is why the
    // queries below test them separately.
    bool SessionExists() const override { return Ingame::inst() != nullptr; }
    int PlayerLevel() const override {
        Ingame* session = Ingame::inst();
        // The tests run left to right, so player is read only once the session is known to exist.
        return session && session->player ? session->player->ability->level : 0;
    }
    Duskwarden::Model::MapType MapType() const override {
        Ingame* session = Ingame::inst();
        return session && session->game ? session->game->mapType : Duskwarden::Model::MapType::NONE;
    }
    int PlayMode() const override {
        Ingame* session = Ingame::inst();
        // The mode travels as a plain int, so the fallback is the NONE enumerator cast to match.
        return session && session->game ? session->game->mode : static_cast<int>(Duskwarden::Model::PlayMode::NONE);
    }
    int RestrictionFieldStep() const override {
        Ingame* session = Ingame::inst();
        return session && session->game ? session->game->restrictionFieldStep : 0;
    }
    const Duskwarden::Model::EnemyInfomation* EnemyInfomation(const std::string& nickname) const override {
        Ingame* session = Ingame::inst();
        // Without a game the answer is null, so a caller has to test the pointer before use.
        return session && session->game ? session->game->GetEnemyInfomation(nickname) : nullptr;
    }
    int CurrentFieldType() const override {
        Ingame* session = Ingame::inst();
        return session && session->player ? session->player->currentFieldType : 0;
    }
    std::string MyNickname() const override {
        Ingame* session = Ingame::inst();
        // An empty name covers a missing session or player here, whereas
        // BattleCoreSession::MyNickname returns nullopt for the same case.
        return session && session->player ? session->player->GetMyNickname() : std::string();
    }
    bool IsAddableTeamItem(int itemCode) const override {
        Ingame* session = Ingame::inst();
        if (!session || !session->game || !session->player) return false;
        // The cast doubles as the mode test: a game that is not a TeamGameContext gives null, and
        // the answer is false.
        auto* team = dynamic_cast<TeamGameContext*>(session->game.get());
        return team && team->IsAddableTeamItem(itemCode, session->player->GetUserNum());
    }
    std::optional<std::int64_t> AddProgressObserver(std::function<void(float)> observer) override {
        IngameProgress* progress = IngameProgress::Current();
        // No observer was added, so there is no id to remove later; nullopt tells the caller so.
        if (!progress) return std::nullopt;
        return progress->AddObserver(std::move(observer));
    }
    void RemoveProgressObserver(std::int64_t id) override {
        // Once the progress object is gone there is nothing left to remove from, and a late call
        // does nothing.
        if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(id);
    }
    std::optional<float> BattleSocketLatency() const override {
        Ingame_Socket* socket = Ingame_Socket::instance();
        // Keeps a missing socket apart from a measured latency of 0.
        if (!socket) return std::nullopt;
        return socket->GetLatency();
    }
};

// The session as the core's scene flow, back key and nickname check reach it.
class BattleCoreSession : public dw::CoreBattleSession {
public:
    void DestroyIngameSession() override {
        // Without a session Destroy is not called, so the clean-up may be asked for when no battle
        // was running.
        if (Ingame::inst()) Ingame::Destroy();
    }
    void InitScenarioSession() override { Ingame::InitScenario(); }
    bool IsTeamMode() const override {
        Ingame* session = Ingame::inst();
        // The leading :: is needed: inside the class the plain name finds the member, which takes
        // no argument and hides the free function. With mode 41 the result is true, without a game
        // false.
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
    // --- What the tutorial and the settings are to the battle screens ---
    dw::ExpectRole<dw::BattleTutorial>("dw::BattleTutorial");
    dw::ExpectRole<dw::BattleKeyControl>("dw::BattleKeyControl");
    // The scene change's clean-up, the first tutorial's session, the back key's team mode.
    dw::SetRole<dw::CoreBattleSession>(std::make_unique<BattleCoreSession>());

    // --- DataBattleSession: what the battle records read of the session ---
    pf::TypeRegistry::Register<IngameProgress>("IngameProgress");
    dw::SetRole<dw::DataBattleSession>(std::make_unique<BattleDataSession>());

    // --- Battle panels: the panel base's fade ends by name, the main collider's taps ---
    RegisterIngamePanelBase();
    // The strings are the registered names; renaming a C++ method does not change them.
    pf::TypeRegistry::Register<Ingame_MainCollider, pf::ScriptBehaviour>("Ingame_MainCollider")
        .Method("OnClickCloseCollider", &Ingame_MainCollider::OnClickCloseCollider)
        .Method("OnClickAutoCloseCollider", &Ingame_MainCollider::OnClickAutoCloseCollider)
        .Method("Close", &Ingame_MainCollider::Close)
        .Method("CloseAllPopupPanel", &Ingame_MainCollider::CloseAllPopupPanel)
        .Method("CloseAllPanel", &Ingame_MainCollider::CloseAllPanel);

    // --- NotificationsQueueMananger: the held "Dead" and "Win" ---
    pf::TypeRegistry::Register<NotificationsQueueMananger>("NotificationsQueueMananger");


    RegisterHudPanel();
    RegisterHudStatusAndCasting();
    RegisterHudCommands();
    RegisterFieldActions();
    RegisterCombatAndItems();
    RegisterMatching();
    RegisterStatusIcons();
    RegisterSkillButtonsAndHacking();
    RegisterSessionPanels();
    RegisterSmallHudParts();
    RegisterUIManager();
    RegisterInventoryWheel();
}
