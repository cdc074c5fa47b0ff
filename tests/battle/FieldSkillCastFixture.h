#pragma once
// The battle facade's field skills against the development server's battle
// peer, with the sample scenario "field-skills": a small skill table, a
// session whose player has skill contexts that answer as the test sets them,
// the battle UI manager with its skill casting bar, the main HUD, and the
// slots the replies reach recorded.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/PanelSkillCasting.h"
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

        // The battle UI manager, whose skill casting bar runs the casts; the
        // bar keeps the cast's skill id while its effects have a listener,
        // as the presentation's cast effects are.
        IngameUIManager::BuildTemplate(*pf::SceneObject::Create("IngameUIManager"));
        Bar().OnPlayEffectStart.Subscribe(this, [](int) {});
        // The main HUD, whose inventory type a reply without an inventory locks.
        Ingame_Basic::BuildTemplate(*pf::SceneObject::Create("Ingame_Basic"));
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_skill(nullptr);
        LocalizationDB::localData.clear();
        FacadeActionFixture::TearDown();
    }

    const SkillData* Row(int id) const { return GameDB::skill()->Find(id); }
    static PanelSkillCasting& Bar() { return *IngameUIManager::Instance()->panelSkillCasting(); }
    // The skill casting bar runs a cast.
    static bool CastRunning() { return Bar().p_isEnable(); }
    // Lets the running cast complete: frames up to its last tick, which the
    // test gives the bar itself, so no reply to what its end sends can come
    // in the same frame before the test looks.
    void RunOutCast() {
        PanelSkillCasting& bar = Bar();
        for (int frame = 0; frame < 100 && CastRunning() && bar.p_progressValue() + 0.2f < bar.p_duration(); ++frame)
            engine.Step(0.1f);
        bar.Progress(bar.p_duration());
        EXPECT_FALSE(CastRunning()) << "the cast never completed";
    }
    // The action-log lines but the skill's own line ("used ..."), which the
    // skill action logger writes beside the reply's lines.
    std::vector<std::string> FacadeLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : actionLog)
            if (line.rfind("used ", 0) != 0) lines.push_back(line);
        return lines;
    }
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
};

} // namespace dwtest
