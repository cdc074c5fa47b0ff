// The cast skills with one whole-screen template: which class the factory
// gives, the plain standalone's start and end, the consecration's states by
// the item kind and the special end the field skill panel left, and the
// weapon evolution's states by its target, with its refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/panels/FieldSkillPanel.h"
#include "battle/presentation/skills/CastSkillEffect.h"
#include "battle/presentation/skills/StandaloneCastSkillEffects.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "platform/engine/PlayerPrefs.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tests/battle/SkillEffectFixture.h"

namespace {

using Duskwarden::Model::Skill;
using Duskwarden::Model::TopItemType;

// Checks cast effects that drive a single animator from one template, choosing the animator state
// by name from the skill and from what the field skill panel holds. SetUp provides the skill rows
// and a panel; each test then registers its templates, creates the effect, adds the panel's
// parameters and only then starts it. PlayStart takes in the choice and PlayEnd uses what the last
// accepted start kept, so the order of these calls decides which state is seen. The remaining
// checks cover missing rows, missing templates and refused parameters, mostly through the log.
constexpr int kTransmog = 2034, kConsecration = 2033, kCadmus = 2030;

class SkillEffectStandaloneCastTest : public skillfxtest::SkillEffectFixture {
protected:
    void SetUp() override {
        SkillDB::Model model;
        // 1001 is the contrast case: it has a row like the others but gets none of the standalone
        // classes from the factory. The rows have to exist before an effect is initialized, since
        // Initialize logs an error and loads nothing without one.
        for (int id : {kTransmog, kConsecration, kCadmus, 1001}) {
            SkillData row;
            row.id = row.skillId = id;
            row.skillLogNotiType = Duskwarden::Model::SkillLogNotiType::Cast_Effect;
            model.skillData.push_back(row);
        }
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(model)));
        panel = pf::SceneObject::Create("FieldSkillPanel")->AddComponent<FieldSkillPanel>();
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_skill(nullptr);
        pf::PlayerPrefs::Reset();
    }

    // Creates and initializes the effect in one go. Initialize is where the template is loaded, so
    // a test has to register its templates and any replacement skill table before calling this.
    template <class T>
    std::unique_ptr<T> Made(int skillId) {
        auto made = std::make_unique<T>(*parent, skillId);
        made->Initialize();
        return made;
    }
    // Searches all logged texts for a fragment, whereas the tests that compare log.Errors() demand
    // the exact list of errors.
    bool Warned(const std::string& part) const {
        for (const std::string& line : log.Texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    FieldSkillPanel* panel = nullptr;
};

TEST_F(SkillEffectStandaloneCastTest, TheFactoryGivesTheSkillsWithAPresentationTheirOwnClass) {
    struct Case {
        int skillId;
        bool standalone, consecration, cadmus;
    };
    // The consecration and the evolution count as standalone too, because their classes derive
    // from it. 1001 still gets an object, only of none of these three classes.
    for (const Case c : {Case{kTransmog, true, false, false}, Case{kConsecration, true, true, false},
                         Case{kCadmus, true, false, true}, Case{1001, false, false, false}}) {
        SCOPED_TRACE(c.skillId);
        const auto made = CastSkillEffectObjectFactory::Create(*parent, c.skillId);
        EXPECT_EQ(made->skillId(), c.skillId);
        EXPECT_EQ(dynamic_cast<StandaloneCastSkillEffectObejct*>(made.get()) != nullptr, c.standalone);
        EXPECT_EQ(dynamic_cast<Consecration_StandaloneCastSkillEffectObject*>(made.get()) != nullptr,
                  c.consecration);
        EXPECT_EQ(dynamic_cast<CallOfCadmus_StandaloneCastSkillEffectObject*>(made.get()) != nullptr, c.cadmus);
    }
}

TEST_F(SkillEffectStandaloneCastTest, ThePlayersOwnSkillsGetTheirObjectsWhenTheCastEffectsStart) {
    pf::PlayerPrefs::Reset();
    Ingame* session = Ingame::InitScenario();
    // The contexts have to be in the player's list before the CastSkillEffect component is added,
    // because its objects are already counted right after that.
    for (int id : {kTransmog, kConsecration, kCadmus})
        session->player->characterSkillContextList.push_back(
            std::make_unique<CharacterSkillContext>(*GameDB::skill()->Find(id), *session->player));
    // Only 2030 gets a template here. The other two skills still receive their objects, so the
    // count of 3 does not depend on templates being found.
    AddRootEffect("skill_2030", {"ItemCode_790011_start"});
    auto* effects = pf::SceneObject::Create("CastSkillEffect")->AddComponent<CastSkillEffect>();
    EXPECT_EQ(effects->Count(), 3u);
    EXPECT_NE(dynamic_cast<Consecration_StandaloneCastSkillEffectObject*>(effects->Find(kConsecration)), nullptr);
    auto* cadmus = dynamic_cast<CallOfCadmus_StandaloneCastSkillEffectObject*>(effects->Find(kCadmus));
    ASSERT_NE(cadmus, nullptr);
    panel->AddOptionParam(std::string("790011"));
    // Goes through the component by skill id, which shows that the object found above is the one
    // the component plays and that it reads a parameter added after its creation.
    effects->PlayStart(kCadmus);
    EXPECT_TRUE(InState(cadmus->animator(), "ItemCode_790011_start"));
}

TEST_F(SkillEffectStandaloneCastTest, TheStandaloneLoadsOneTemplateAndPlaysItsStartAndEnd) {
    AddRootEffect("skill_2034");
    AddEffect("skill_2034_start"); // the three parts are not its concern
    const auto effect = Made<StandaloneCastSkillEffectObejct>(kTransmog);
    ASSERT_NE(effect->standaloneEffect(), nullptr);
    EXPECT_EQ(effect->standaloneEffect()->parent(), parent->transform());
    EXPECT_FALSE(effect->Shown());
    // The part template registered above exists and is still not loaded, so the standalone leaves
    // the separate start part unused.
    EXPECT_FALSE(effect->start().Loaded());

    effect->PlayStart();
    EXPECT_TRUE(effect->Shown());
    EXPECT_TRUE(InState(effect->animator(), "start"));
    effect->PlayEnd();
    EXPECT_TRUE(InState(effect->animator(), "end"));
    Frames(12); // the end's 0.5 s runs into the state that hides it
    EXPECT_FALSE(effect->Shown());
    effect->PlayEnd();
    EXPECT_FALSE(InState(effect->animator(), "end")) << "a hidden effect plays no end";
    EXPECT_FALSE(Warned("standaloneEffect is Null"));
}

TEST_F(SkillEffectStandaloneCastTest, WithoutItsRowOrItsTemplateTheStandaloneLogsAndPlaysNothing) {
    // Replaces the table from SetUp with an empty one. The template is registered all the same, so
    // the missing effect can come only from the missing row.
    GameDB::set_skill(std::make_shared<SkillDB>(SkillDB::Model{}));
    AddRootEffect("skill_2034");
    const auto unknown = Made<StandaloneCastSkillEffectObejct>(kTransmog);
    EXPECT_TRUE(Warned("skillData is Null"));
    EXPECT_EQ(unknown->standaloneEffect(), nullptr);

    log.Clear();
    unknown->PlayStart();
    unknown->PlayEnd();
    unknown->Stop();
    unknown->ForceStop();
    // One error for each of the four calls. The log was cleared after creation, so the message
    // about the missing row is not among them.
    EXPECT_EQ(log.Errors(), std::vector<std::string>(4, "standaloneEffect is Null"));
}

TEST_F(SkillEffectStandaloneCastTest, TheConsecrationPlaysTheStatesOfTheChosenItemKind) {
    AddRootEffect("skill_2033", {"Idle", "Skill_13533_start", "Skill_13534_start", "Skill_13533_end",
                                 "Skill_13534_end", "Skill_Special_end"});
    struct Case {
        TopItemType kind;
        bool special;
        const char* start; // "idle": no state of its own
        const char* end;
    };
    // The kind picks the start and the normal end, and the special flag replaces only the end.
    // WEAPON with the flag starts with Skill_13534_start and ends with Skill_Special_end.
    // HEALTH_FOOD has no states of its own, so it stays in idle until the flag gives it the
    // special end.
    for (const Case c : {Case{TopItemType::PROTECTOR, false, "Skill_13533_start", "Skill_13533_end"},
                         Case{TopItemType::WEAPON, false, "Skill_13534_start", "Skill_13534_end"},
                         Case{TopItemType::HEALTH_FOOD, false, "idle", "idle"},
                         Case{TopItemType::WEAPON, true, "Skill_13534_start", "Skill_Special_end"},
                         Case{TopItemType::HEALTH_FOOD, true, "idle", "Skill_Special_end"}}) {
        // Ten times the kind plus the flag gives each pair its own number: the last digit is 1 for
        // a special end and 0 otherwise.
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.special);
        const auto effect = Made<Consecration_StandaloneCastSkillEffectObject>(kConsecration);
        // The panel is kept through all the cases while the effect is made anew, so the start has
        // to pick up the values just added and not those of an earlier case.
        panel->AddOptionParam(Skill::CONSECRATION, static_cast<int>(c.kind));
        panel->AddOptionParam(Skill::CONSECRATION, c.special);
        effect->PlayStart();
        EXPECT_EQ(effect->bindTopItemType(), c.kind);
        EXPECT_TRUE(effect->Shown()) << "shown for every kind";
        EXPECT_TRUE(InState(effect->animator(), c.start));
        effect->PlayEnd();
        EXPECT_TRUE(InState(effect->animator(), c.end));
        effect->Stop();
        EXPECT_FALSE(effect->Shown());
    }
}

TEST_F(SkillEffectStandaloneCastTest, TheEvolutionPlaysTheStatesOfItsTargetAndRefusesBadParameters) {
    AddRootEffect("skill_2030", {"ItemCode_0_end", "ItemCode_790011_start", "ItemCode_790011_end"});
    const auto effect = Made<CallOfCadmus_StandaloneCastSkillEffectObject>(kCadmus);
    const std::string prefix = "[CallOfCadmus_StandaloneEffectObject.PlayStart] ";

    effect->PlayStart(); // the cast began without a choice in the panel
    EXPECT_EQ(log.Errors(), std::vector<std::string>{prefix + "optionParams is Null or Count Zero or Max Count Over"});
    EXPECT_FALSE(effect->Shown());
    // The end state's name is built from the stored item code, which is still 0 after the refused
    // start, hence ItemCode_0_end. Unlike the start, the end is not refused here.
    effect->PlayEnd();
    EXPECT_TRUE(InState(effect->animator(), "ItemCode_0_end")) << "no target started yet";

    panel->AddOptionParam(std::string("790011"));
    effect->PlayStart();
    EXPECT_EQ(effect->evolutionItemCode(), 790011);
    EXPECT_TRUE(effect->Shown());
    EXPECT_TRUE(InState(effect->animator(), "ItemCode_790011_start"));
    effect->PlayEnd();
    // Lets the end state run for a few frames so that its time is above zero. The last part of the
    // test needs that time, because a replayed end has the same state name and can be told from a
    // continuing one only by its smaller time.
    Frames(4);
    ASSERT_TRUE(InState(effect->animator(), "ItemCode_790011_end"));
    const float played = StateTime(effect->animator());

    struct Case {
        std::vector<std::string> params;
        const char* message;
    };
    // Each case breaks one rule: "12x" is a single value but not a number, and the other case has
    // two valid numbers where one is allowed.
    for (const Case& c : {Case{{"12x"}, "optionParams value is Wrong"},
                          Case{{"790012", "790013"}, "optionParams is Null or Count Zero or Max Count Over"}}) {
        SCOPED_TRACE(c.message);
        log.Clear();
        // Single parameters add up in the panel. With 790011 still there, adding "12x" would make
        // two values and bring the count message instead of the one about a wrong value.
        pf::DestroyImmediate(panel->gameObject()); // the panel's parameters go with it
        panel = pf::SceneObject::Create("FieldSkillPanel")->AddComponent<FieldSkillPanel>();
        for (const std::string& p : c.params) panel->AddOptionParam(p);
        effect->PlayStart();
        EXPECT_EQ(log.Errors(), std::vector<std::string>{prefix + c.message});
        // A refused start leaves the stored target alone, so the end that follows still plays the
        // state of 790011.
        EXPECT_EQ(effect->evolutionItemCode(), 790011);
    }
    effect->PlayEnd();
    EXPECT_TRUE(InState(effect->animator(), "ItemCode_790011_end"));
    EXPECT_LT(StateTime(effect->animator()), played) << "the previous target's end plays again";

    effect->Stop();
    EXPECT_FALSE(effect->Shown());
}

} // namespace
