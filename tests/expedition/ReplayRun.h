#pragma once
// A battle replayed from a fixed input script: the sample content's unit,
// card and skill rows loaded through the game's own table loaders, the real
// battle controller, card maker, skill engine and computer team on the
// expedition scene's bus, frame by frame on the manual clock with the
// engine's one generator seeded at the start of the battle. The player's side
// follows its script (card plays by hand position and target, merges, turn
// ends); a stand-in for the card screen answers the requests the real screen
// would. Shared by the replay tests and the replay benchmark, so it needs
// only the engine and the expedition modules (no test framework).
//
// The result holds nothing that depends on the compiler or the library:
// integers, texts built from integers, and HP as the float the battle
// computed (compared by value, never printed for comparison).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/tables/ZuPvEItemSkillDB.h"
#include "expedition/session/tables/ZuPvESkillDetailDB.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Box.h"
#include "platform/lib/Random.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest::replay {

using namespace Duskwarden::PvE;

// ---- the input script ----

enum class ReplayAct { Play, Merge, EndTurn };

// One input of the player's side. Play: the hand card at position `a`
// (0-based, in hand order) on the unit in slot `b` of the enemy team (of the
// own team with `own`). Merge: the hand cards at positions `a` and `b`, as the
// card screen sends a card dropped on another. EndTurn: the turn's end button.
struct ReplayInput {
    ReplayAct act = ReplayAct::EndTurn;
    std::int32_t a = 0;
    std::int32_t b = 0;
    bool own = false;
};
inline ReplayInput Play(std::int32_t position, std::int32_t target = 0) {
    return {ReplayAct::Play, position, target, false};
}
inline ReplayInput PlayOwn(std::int32_t position, std::int32_t target = 0) {
    return {ReplayAct::Play, position, target, true};
}
inline ReplayInput Merge(std::int32_t first, std::int32_t second) { return {ReplayAct::Merge, first, second, false}; }
inline ReplayInput EndTurn() { return {ReplayAct::EndTurn}; }

// A unit of a team: its class at its grade, from the sample unit table, at
// that experience (0: level 1).
struct ReplayUnit {
    std::int32_t unitClass = 0;
    std::int32_t unitGrade = 201;
    float exp = 0;
};

struct ReplayRow {
    const char* name = "";
    std::uint64_t seed = 1;
    std::vector<ReplayUnit> users;
    std::vector<ReplayUnit> enemies;
    bool enemyAttacks = false; // an ambush: the computer's side opens
    std::vector<ReplayInput> script;
    // The battle is cut after this turn when it has not ended (a battle in
    // which no card deals damage would otherwise never end).
    std::int32_t maxTurns = 24;
};

// ---- the result ----

struct ReplayUnitEnd {
    std::int32_t unitClass = 0;
    float hp = 0;
    // "id:stacks/turns" of every effect the unit holds, in its list order.
    std::vector<std::string> effects;
    bool operator==(const ReplayUnitEnd&) const = default;
};

struct ReplayResult {
    // "user", "enemy", or "none" when cut at the turn limit.
    std::string winner;
    std::int32_t turns = 0;
    std::vector<ReplayUnitEnd> users;
    std::vector<ReplayUnitEnd> enemies;
    std::int32_t kills = 0;         // the run's kill count over every kind and grade
    std::int32_t cardsPlayed = 0;   // plays the controller took (BATTLE_STATE changes to CardAction)
    std::int32_t merges = 0;        // the player's merges the card screen was asked to show
    std::int32_t inputsSkipped = 0; // script inputs naming a hand position or unit that was not there
    bool rewardAnswered = false;    // the run holds the server's reward answer
    // Every event the screens' ids received, in order, as "eventId" numbers:
    // two runs of a row must agree on it; it is not part of the recorded
    // expectation because screens' wording may change without the battle
    // changing.
    std::vector<std::int32_t> screenEvents;
    std::int32_t frames = 0;
};

// ---- the content ----

inline std::string ReplayContentFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game data tables a battle reads, decoded from the sample content by
// their own loader entries, and the client tables of the bundles served to
// the asset hook and loaded. The hook stays installed (the scene reads the
// constants again when it starts).
inline void LoadReplayContent() {
    static const char* const kTables[] = {"expTable",        "expeditionUnit",    "expeditionCard",
                                          "expeditionSkill", "expeditionMastery", "expeditionEnemyGroup"};
    for (const dw::GameDBTable& entry : GameDB::ServerTables())
        for (const char* key : kTables)
            if (entry.key == key) entry.Decode(ReplayContentFile("content/metaData/" + entry.key + ".json"))();
    dwtest::CoreRoles().Resources().loadTextAsset =
        [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "PvEGlobalConstantData.xml" && name != "PvESkillDetailData.xml" && name != "PvEItemSkillData.xml")
            return std::nullopt;
        const std::string text = ReplayContentFile("content/bundles/lobby_common/tables/" + name);
        if (text.empty()) return std::nullopt;
        return std::vector<std::uint8_t>(text.begin(), text.end());
    };
    ZuPvEGlobalConstantDB::Instance().Load();
    ZuPvESkillDetailDB::Instance().Load();
    ZuPvEItemSkillDB::Instance().Load();
}

// ---- the battle ----

// Stands on the screens' receiver ids: notes every event, and answers the
// card screen's part (a new hand laid out, a merge shown) at once.
class ReplayScreens : public Duskwarden::Event::IEventReceiver {
public:
    ReplayScreens(ZuE_OBJECT_ID id, ReplayResult& result) : id_(id), result_(result) { ZuPvEScene::AddReceiver(this); }
    ~ReplayScreens() override { ZuPvEScene::RemoveReceiver(this); }
    ReplayScreens(const ReplayScreens&) = delete;
    ReplayScreens& operator=(const ReplayScreens&) = delete;

    std::int32_t objId() const override { return static_cast<std::int32_t>(id_); }
    void OnEvent(Duskwarden::Event::ZuEventMessage message) override {
        using E = ZuE_EVENT_MESSAGE_ID;
        result_.screenEvents.push_back(message.eventId);
        ++heard;
        const auto id = static_cast<E>(message.eventId);
        if (id == E::BATTLE_BATTLE_UI_CHANGE_STATE && !message.param.empty())
            if (const ZuE_PVE_BATTLE_STATE* state = message.param[0].TryValue<ZuE_PVE_BATTLE_STATE>())
                if (*state == ZuE_PVE_BATTLE_STATE::CardAction) ++result_.cardsPlayed;
        if (id_ != ZuE_OBJECT_ID::BATTLE_CARD_UI) return;
        if (id == E::BATTLE_CARD_UI_CREATE_CARD && !message.param.empty()) {
            if (const auto* cards = message.param[0].TryValue<ZuPvEBattleController::CardList>())
                ZuPvEScene::RegistEvent(E::BATTLE_CONTROLLER_COMPLETE_CREATE_CARD, ZuE_OBJECT_ID::BATTLE_CARD_UI,
                                        ZuE_OBJECT_ID::BATTLE_CONTROLLER, {pf::Box(*cards)});
        } else if (id == E::BATTLE_CARD_UI_CARD_SYNTHESIS) {
            ++result_.merges;
            ZuPvEScene::RegistEvent(E::BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS, ZuE_OBJECT_ID::BATTLE_CARD_UI,
                                    ZuE_OBJECT_ID::BATTLE_CONTROLLER);
        }
    }
    std::int32_t heard = 0;

private:
    ZuE_OBJECT_ID id_;
    ReplayResult& result_;
};

// Plays one row on the loaded expedition scene; `frame` steps the engine one
// fixed frame of the manual clock. The run manager must exist.
class ReplayBattle {
public:
    static constexpr float kFrame = 0.02f;
    // Frames without any screen event after which the player's side acts.
    static constexpr std::int32_t kQuietFrames = 3;
    static constexpr std::int32_t kFrameLimit = 60000;

    explicit ReplayBattle(std::function<void()> frame) : frame_(std::move(frame)) {}

    ReplayResult Run(const ReplayRow& row) {
        ReplayResult result;
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        if (!run) return result;
        run->ClearKillCount();
        std::vector<std::unique_ptr<ReplayScreens>> screens;
        for (const ZuE_OBJECT_ID id :
             {ZuE_OBJECT_ID::BATTLE_BATTLE_UI, ZuE_OBJECT_ID::BATTLE_CARD_UI, ZuE_OBJECT_ID::BATTLE_ENEMY_UI,
              ZuE_OBJECT_ID::SCENE_UI, ZuE_OBJECT_ID::GAME_RESULT_UI_MESSAGE_WIN,
              ZuE_OBJECT_ID::GAME_RESULT_UI_MESSAGE_LOSE})
            screens.push_back(std::make_unique<ReplayScreens>(id, result));

        // One controller for every battle, as the run keeps one: cleared after
        // each battle the way the run clears it.
        if (!controller_) {
            controller_ = std::make_shared<ZuPvEBattleController>();
            controller_->Initialize();
        }
        const std::shared_ptr<ZuPvEBattleController> controller = controller_;
        run->p_battleController = controller;
        const auto user = MakeTeam(row.users, true);
        const auto enemy = MakeTeam(row.enemies, false);
        pf::EngineRandom::InitState(row.seed);
        controller->SetBattleTeam(user, enemy, row.enemyAttacks);

        std::size_t next = 0;
        std::int32_t quiet = 0;
        std::int32_t heardBefore = 0;
        for (; result.frames < kFrameLimit; ++result.frames) {
            if (controller->p_curBattleStateType() == ZuE_PVE_BATTLE_STATE::End) break;
            const auto& data = controller->p_battleData();
            if (data->p_curTurnCount() > row.maxTurns) break;
            std::int32_t heard = 0;
            for (const auto& s : screens) heard += s->heard;
            quiet = heard == heardBefore ? quiet + 1 : 0;
            heardBefore = heard;
            if (quiet >= kQuietFrames && data->IsUserTurn() &&
                controller->p_curBattleStateType() == ZuE_PVE_BATTLE_STATE::UseCardOrItem) {
                Act(next < row.script.size() ? row.script[next] : EndTurn(), *data, *user, *enemy, result);
                ++next;
                quiet = 0;
            }
            frame_();
        }

        const bool ended = controller->p_curBattleStateType() == ZuE_PVE_BATTLE_STATE::End;
        const auto users = user->GetCharacters();
        const bool userStands = std::any_of(users.begin(), users.end(),
                                            [](const auto& unit) { return unit && unit->p_isAlive(); });
        result.winner = !ended ? "none" : userStands ? "user" : "enemy";
        result.turns = controller->p_battleData()->p_curTurnCount();
        result.users = Ends(*user);
        result.enemies = Ends(*enemy);
        for (const auto& [kind, grades] : run->p_killCountDic)
            for (const auto& [grade, count] : grades) result.kills += count;
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_INITIALIZE, ZuE_OBJECT_ID::BATTLE_BATTLE_UI,
                                ZuE_OBJECT_ID::BATTLE_CONTROLLER);
        frame_();
        return result;
    }

    static std::string EffectText(const ZuPvESkillEffectBase& effect) {
        return std::to_string(effect.p_id()) + ":" + std::to_string(effect.p_stackCount()) + "/" +
               std::to_string(effect.p_turnCount());
    }

private:
    using Team = std::shared_ptr<ZuPvETeam>;

    static Team MakeTeam(const std::vector<ReplayUnit>& units, bool isUser) {
        auto team = std::make_shared<ZuPvETeam>();
        team->SetTeam(isUser);
        const ExpeditionUnitDB* table = GameDB::expeditionUnit();
        for (const ReplayUnit& unit : units)
            if (const ExpeditionUnitData* row = table ? table->Find(unit.unitClass, unit.unitGrade) : nullptr)
                team->AddCharacter(std::make_shared<ZuPvECharacter>(*row, unit.exp));
        return team;
    }

    static std::vector<ReplayUnitEnd> Ends(const ZuPvETeam& team) {
        std::vector<ReplayUnitEnd> out;
        for (const auto& unit : team.GetCharacters()) {
            if (!unit) continue;
            ReplayUnitEnd end{static_cast<std::int32_t>(unit->p_Class), unit->p_CurHP(), {}};
            for (const auto& effect : unit->p_listEffect())
                if (effect) end.effects.push_back(EffectText(*effect));
            out.push_back(std::move(end));
        }
        return out;
    }

    static void Act(const ReplayInput& input, const ZuPvEBattleData& data, const ZuPvETeam& user,
                    const ZuPvETeam& enemy, ReplayResult& result) {
        using E = ZuE_EVENT_MESSAGE_ID;
        using O = ZuE_OBJECT_ID;
        const auto& hand = data.p_listCard();
        const auto card = [&hand](std::int32_t position) {
            return position >= 0 && static_cast<std::size_t>(position) < hand.size() ? hand[position] : nullptr;
        };
        switch (input.act) {
        case ReplayAct::EndTurn:
            ZuPvEScene::RegistEvent(E::BATTLE_CONTROLLER_TURN_END, O::BATTLE_BATTLE_UI, O::BATTLE_CONTROLLER,
                                    {pf::Box(user.p_TeamID)});
            return;
        case ReplayAct::Play: {
            const auto played = card(input.a);
            const auto side = (input.own ? user : enemy).GetCharacters();
            const auto target = input.b >= 0 && static_cast<std::size_t>(input.b) < side.size() ? side[input.b]
                                                                                                : nullptr;
            if (!played || !target) {
                ++result.inputsSkipped;
                return;
            }
            ZuPvEScene::RegistEvent(E::BATTLE_CONTROLLER_USE_CARD, O::BATTLE_CARD_UI, O::BATTLE_CONTROLLER,
                                    {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(played, target))});
            return;
        }
        case ReplayAct::Merge: {
            const auto first = card(input.a);
            const auto second = card(input.b);
            if (!first || !second || input.a == input.b) {
                ++result.inputsSkipped;
                return;
            }
            ZuPvEScene::RegistEvent(E::BATTLE_CONTROLLER_CARD_SYNTHESIS_2, O::BATTLE_CARD_UI, O::BATTLE_CONTROLLER,
                                    {pf::Box(ZuPvEBattleController::CardList{first, second})});
            return;
        }
        }
    }

    std::function<void()> frame_;
    std::shared_ptr<ZuPvEBattleController> controller_;
};

} // namespace dwtest::replay
