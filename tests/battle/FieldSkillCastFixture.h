#pragma once
// The battle facade's field skills against the development server's battle
// peer, with the sample scenario "field-skills": a small skill table, a
// session whose player has skill contexts that answer as the test sets them,
// the casting bar held by the test, and the slots the replies reach recorded.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "tests/battle/FacadeActionFixture.h"

namespace dwtest {

// A skill context of the player that says of itself what the test sets, and
// counts its activations.
class ScriptedSkillContext : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckBlockCondition() override { return blocked; }
    Duskwarden::Model::VarietyLocation GetVarietyLocation() override { return varietyLocation; }
    bool IsSpecialSound() override { return specialSound; }
    bool IsResultUsePanel() override { return resultUsePanel; }
    void OnActivate() override { ++activations; }

    bool resultUsePanel = false;
    bool blocked = false;
    bool specialSound = false;
    Duskwarden::Model::VarietyLocation varietyLocation = Duskwarden::Model::VarietyLocation::None;
    int activations = 0;
};

class FieldSkillCastFixture : public FacadeActionFixture {
protected:
    using SkillType = Duskwarden::Model::SkillType;

    // GameContext.IngameStatus values.
    static constexpr int Idle = 1, Battle = 3, FieldCasting = 4, WaitingResponse = 5;

    // One cast the casting bar was asked for.
    struct Cast {
        int skillId = 0;
        float seconds = 0;
        bool delayedEnd = false;
        std::function<void()> onEnd;
    };

    void SetUp() override {
        FacadeActionFixture::SetUp();
        SkillDB::Model model;
        const auto add = [&model](int id, SkillType type, int castingTime,
                                  Duskwarden::Model::SkillHolder holder = Duskwarden::Model::SkillHolder::CHARACTER) {
            SkillData row;
            row.id = row.skillId = id;
            row.skillType = type;
            row.holder = holder;
            row.castingTime = castingTime;
            model.skillData.push_back(row);
        };
        add(PeaceMaker, SkillType::FIELD, 0);
        add(CastField, SkillType::FIELD, 3);
        add(Potential, SkillType::FIELD, 0, Duskwarden::Model::SkillHolder::POTENTIAL);
        add(Passive, SkillType::PASSIVE, 0);
        add(Combat, SkillType::COMBAT, 0);
        add(HauteCouture, SkillType::FIELD, 0);
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(model)));
        session = StartSession();
        SetStatus(Idle);
        for (int id : {PeaceMaker, CastField, Potential}) Context(id);

        actions.uiManagerShowCastingUI = [this](int skillId, float seconds, const std::string&, const std::string&,
                                                std::function<void()> onEnd, bool delayedEnd) {
            casts.push_back({skillId, seconds, delayedEnd, std::move(onEnd)});
        };
        // The main HUD, whose inventory type a reply without an inventory locks.
        Ingame_Basic::BuildTemplate(*pf::SceneObject::Create("Ingame_Basic"));
        actions.castingGetRestStatus = [](bool) { return false; };
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_skill(nullptr);
        LocalizationDB::localData.clear();
        FacadeActionFixture::TearDown();
    }

    const SkillData* Row(int id) const { return GameDB::skill()->Find(id); }
    // The player's context of that skill, made when it has none.
    ScriptedSkillContext& Context(int id) {
        if (auto* found = dynamic_cast<ScriptedSkillContext*>(session->player->FindSkillContext(id))) return *found;
        SkillData row;
        if (const SkillData* known = Row(id)) row = *known;
        row.id = row.skillId = id;
        auto context = std::make_unique<ScriptedSkillContext>(row, *session->player);
        ScriptedSkillContext& made = *context;
        session->player->characterSkillContextList.push_back(std::move(context));
        return made;
    }
    void DropContext(int id) {
        std::erase_if(session->player->characterSkillContextList,
                      [id](const auto& context) { return context->GetSkillId() == id; });
    }
    // The "field-skills" scenario, changed by `edit` before the peer plays it.
    void PlayFieldSkills(const std::function<void(nlohmann::json&)>& edit = {}) {
        nlohmann::json scenario = Scenario("field-skills");
        if (edit) edit(scenario);
        Play(scenario);
    }
    std::vector<std::string> Methods() const { return peer.RequestMethods(); }
    // The session's game status, which the facade reads and sets.
    int Status() const { return static_cast<int>(session->game->gameStatus); }
    void SetStatus(int value) const { session->game->gameStatus = static_cast<GameContext::IngameStatus>(value); }

    static constexpr int PeaceMaker = 2001; // a field skill without casting time, named PEACEMAKER
    static constexpr int CastField = 2002;  // a field skill cast for 3 s
    static constexpr int Potential = 4001;
    static constexpr int Passive = 1001;
    static constexpr int Combat = 3001;
    static constexpr int HauteCouture = 2022;

    Ingame* session = nullptr;
    std::vector<Cast> casts;
};

} // namespace dwtest
