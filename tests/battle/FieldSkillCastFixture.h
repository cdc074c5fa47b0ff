#pragma once
// The battle facade's field skills against the development server's battle
// peer, with the sample scenario "field-skills": a small skill table, the
// game status, the skill contexts' answers and the casting bar held by the
// test, and the slots the replies reach recorded.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "tests/battle/FacadeActionFixture.h"

namespace dwtest {

class FieldSkillCastFixture : public FacadeActionFixture {
protected:
    using Facts = dw::IngameActionHooks::FieldSkillContextFacts;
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
        contexts[PeaceMaker] = Facts{};
        contexts[CastField] = Facts{};
        contexts[Potential] = Facts{};

        actions.gameContextGameStatus = [this] { return status; };
        actions.gameContextSetGameStatus = [this](int value) { status = value; };
        actions.playerFieldSkillContext = [this](int skillId) -> std::optional<Facts> {
            const auto found = contexts.find(skillId);
            if (found == contexts.end()) return std::nullopt;
            return found->second;
        };
        actions.uiManagerShowCastingUI = [this](int skillId, float seconds, const std::string&, const std::string&,
                                                std::function<void()> onEnd, bool delayedEnd) {
            casts.push_back({skillId, seconds, delayedEnd, std::move(onEnd)});
        };
        actions.hudLockChangeInventoryTypeForSetItem = [this] { ++inventoryLocked; };
        actions.castingGetRestStatus = [](bool) { return false; };
    }
    void TearDown() override {
        GameDB::set_skill(nullptr);
        LocalizationDB::localData.clear();
        FacadeActionFixture::TearDown();
    }

    const SkillData* Row(int id) const { return GameDB::skill()->Find(id); }
    // The "field-skills" scenario, changed by `edit` before the peer plays it.
    void PlayFieldSkills(const std::function<void(nlohmann::json&)>& edit = {}) {
        nlohmann::json scenario = Scenario("field-skills");
        if (edit) edit(scenario);
        Play(scenario);
    }
    std::vector<std::string> Methods() const { return peer.RequestMethods(); }

    static constexpr int PeaceMaker = 2001; // a field skill without casting time, named PEACEMAKER
    static constexpr int CastField = 2002;  // a field skill cast for 3 s
    static constexpr int Potential = 4001;
    static constexpr int Passive = 1001;
    static constexpr int Combat = 3001;
    static constexpr int HauteCouture = 2022;

    int status = Idle;
    std::map<int, Facts> contexts; // the player's skill contexts
    std::vector<Cast> casts;
    int inventoryLocked = 0;
};

} // namespace dwtest
