// The local player's item skills: the class each skill id gets, the two
// timers counted on the frame clock with the server asked when either runs
// out (both in one frame: two requests), replies with and without a state,
// replies that outlive the context, the end of the countdown at Deactivate,
// the player context's searches of its item-skill, status-effect and skill
// lists (first match, contexts without a row, misses) and the remembered
// items of a refreshed record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/ItemSkillContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/FieldCharacter.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Json.h"
#include "core/log/ZuFirebase.h"
#include "tests/battle/SkillFinishFixture.h"
#include "tests/support/EmptyScene.h"

namespace {

using namespace Duskwarden::Model;

// Each id has a row in the table that SetUp loads; ids such as 4242 and 9999 are used further down
// because they have none.
constexpr int Gps = 5029, GpsTeam = 11003, Plain = 5001;

// Parses the server's short keys. A timer key that is left out gives a timer of 0, which the tests
// use to run one timer without the other.
SkillStatus SkillStatusOf(const std::string& json) { return pf::FromJson<SkillStatus>(json); }

// The finish requests go to the battle facade, against the battle peer.
class ItemSkillContextTest : public dwtest::SkillFinishFixture {
protected:
    void SetUp() override {
        SkillFinishFixture::SetUp();
        // The view captures this fixture, so TearDown has to take it away before the fixture is
        // destroyed; a later log line would otherwise write into a dead vector.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
        });
        RegisterBattleSession();
        IngameProgress::Instance();
        // The skill table must be set before any context is made, because a context gets its row
        // when it is created. Row 10008 serves the status-effect test and row 1001 the
        // character-skill test.
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(R"({"skillData":[
            {"rid":5029,"sid":5029,"stp":2,"shd":2},{"rid":11003,"sid":11003,"stp":2,"shd":2},
            {"rid":5001,"sid":5001,"stp":2,"shd":2},{"rid":10008,"sid":10008,"stp":4},
            {"rid":1001,"sid":1001,"stp":2,"shd":1}]})")));
        // Remaining times count only while a battle socket measures the round
        // trip; this one measures none.
        dwtest::BattleSession().battleSocketLatency = []() -> std::optional<float> { return 0.0f; };
        // The hub's three events become short texts such as "on 5001", so one list shows both what
        // was announced and in which order.
        hub.OnItemSkillActivated.Subscribe([this](ItemSkillContext& c) { Note("on", c); });
        hub.OnItemSkillUpdated.Subscribe([this](ItemSkillContext& c) { Note("updated", c); });
        hub.OnItemSkillDeactivated.Subscribe([this](ItemSkillContext& c) { Note("off", c); });
    }
    // The line view, the session double and the tables outlive a single test, so they are put back
    // by hand before the base fixture is taken down.
    void TearDown() override {
        ZuFirebase::SetLineView({});
        dwtest::BattleSession() = {};
        GameDB::Clear();
        SkillFinishFixture::TearDown();
    }

    void Note(const char* what, const ItemSkillContext& c) {
        events.push_back(std::string(what) + " " + std::to_string(c.skillId));
    }
    // The pointer belongs to the player's list and is good only until RemoveItemSkillContext drops
    // the context. Adding also announces "on", which is why many tests call Events() right
    // afterwards to discard it.
    ItemSkillContext* Give(const std::string& json) {
        player.AddItemSkillContext(SkillStatusOf(json));
        return player.itemSkillContextList.back().get();
    }
    // One frame (the engine caps a frame at a third of a second), and the
    // skills the peer was asked about in it, once their replies are applied.
    std::vector<int> Frame(float dt) {
        engine.Step(dt);
        std::vector<int> asked = Asked();
        // Asked() returns every request so far, so the ones already reported are cut from the
        // front. With one request seen and a history of 5001, 5001, the result is the second 5001
        // alone and seen becomes 2. The min keeps the erase within the vector.
        asked.erase(asked.begin(), asked.begin() + static_cast<long>(std::min(seen, asked.size())));
        seen += asked.size();
        return asked;
    }
    // Taking the list also empties it, so each expectation covers just the events since the last
    // call.
    std::vector<std::string> Events() { return std::exchange(events, {}); }

    std::vector<std::string> warnings;
    // The hub is declared before the player, which holds on to it: members are built in this order
    // and destroyed in reverse, so the hub is there for the player's whole life.
    IngameEventManager hub;
    PlayerContext player{hub};
    std::size_t seen = 0; // finish requests already reported by Frame
    std::vector<std::string> events;
};

using Ids = std::vector<int>;
using Texts = std::vector<std::string>;

TEST_F(ItemSkillContextTest, TheGpsIdsGetTheGpsClassEveryOtherIdThePlainOne) {
    // The null row stands for a skill the table doesn't know; the factory must still return a
    // plain context for it.
    const struct {
        const SkillData* row;
        bool gps;
    } cases[] = {{GameDB::skill()->Find(Gps), true},
                 {GameDB::skill()->Find(GpsTeam), true},
                 {GameDB::skill()->Find(Plain), false},
                 {nullptr, false}};
    for (const auto& c : cases) {
        std::unique_ptr<ItemSkillContext> context = ItemSkillContextFactory::Create(c.row, hub);
        EXPECT_EQ(dynamic_cast<ItemSkillContext_GPS*>(context.get()) != nullptr, c.gps)
            << (c.row ? c.row->skillId : 0);
        EXPECT_FALSE(context->disposable());
    }
}

TEST_F(ItemSkillContextTest, TheServersStateIsTakenWholeAndAnnounced) {
    // The numbers all differ, so two fields read from each other's key would show up.
    ItemSkillContext* skill = Give(R"({"ski":5001,"stc":2,"stm":3,"rdu":4,"idr":6,"rco":7,"ict":9})");
    EXPECT_EQ(std::make_tuple(skill->stackCount, skill->maxStackCount), std::make_tuple(2, 3));
    EXPECT_FLOAT_EQ(skill->duration, 4);
    EXPECT_FLOAT_EQ(skill->initialDuration, 6);
    EXPECT_FLOAT_EQ(skill->cooltime, 7);
    EXPECT_FLOAT_EQ(skill->initialCooltime, 9);
    // The second state names no timers, and the running duration of 4 falls to 0: an update
    // replaces the whole state and merges nothing. The maximum of 0 is taken too, although the
    // stack count of 1 lies above it.
    skill->Update(SkillStatusOf(R"({"ski":5001,"stc":1,"stm":0})"));
    EXPECT_EQ(std::make_tuple(skill->stackCount, skill->maxStackCount), std::make_tuple(1, 0));
    EXPECT_EQ(skill->duration, 0.0f);
    EXPECT_EQ(Events(), (Texts{"on 5001", "updated 5001"}));
}

// Every item skill counts the same way, the GPS ones too.
TEST_F(ItemSkillContextTest, BothTimersEndingInOneFrameAskTwiceForTheSameSkill) {
    Answer({NoState()});
    for (int id : {Plain, Gps, GpsTeam}) {
        const std::string json = R"({"ski":)" + std::to_string(id) + R"(,"rdu":0.5,"rco":0.5})";
        ItemSkillContext* skill = Give(json);
        // The first frame takes 0.25 from 0.5 and asks nothing. The second would bring both timers
        // to -0.05; they stop at 0 and each sends its own request, so the same id is listed twice
        // and the two are not joined into one.
        EXPECT_EQ(Frame(0.25f), Ids{}) << id;
        EXPECT_FLOAT_EQ(skill->duration, 0.25f);
        EXPECT_EQ(Frame(0.3f), (Ids{id, id})) << id;
        EXPECT_EQ(skill->duration, 0.0f);
        EXPECT_EQ(skill->cooltime, 0.0f);
        EXPECT_EQ(Frame(0.3f), Ids{}) << id << ": a timer at 0 asks no more";
        // The context is removed before the next id, so no earlier skill is still counting in the
        // next round.
        player.RemoveItemSkillContext(id);
    }
}

TEST_F(ItemSkillContextTest, EachTimerAsksOnTheFrameItRunsOutLandingOnZeroIncluded) {
    Answer({NoState()});
    // In the first case 0.5 less two frames of 0.25 is exactly 0 in binary floating point, so it
    // tests the boundary itself. In the third the cooldown still has 2.45 left, so only one
    // request goes out. The last shows that the request belongs to the step from above 0 down to
    // 0: a timer that starts at 0 or below never asks.
    const struct {
        const char* status;
        float first, second;
        Ids atSecond;
    } cases[] = {
        {R"({"ski":5001,"rdu":0.5})", 0.25f, 0.25f, {Plain}}, // exactly on 0
        {R"({"ski":5001,"rco":0.5})", 0.25f, 0.3f, {Plain}},  // past 0
        {R"({"ski":5001,"rdu":0.5,"rco":3})", 0.25f, 0.3f, {Plain}},
        {R"({"ski":5001,"rdu":0,"rco":-2})", 0.25f, 0.25f, {}}, // starts at 0 or less: no count
    };
    for (const auto& c : cases) {
        Give(c.status);
        EXPECT_EQ(Frame(c.first), Ids{}) << c.status;
        EXPECT_EQ(Frame(c.second), c.atSecond) << c.status;
        player.RemoveItemSkillContext(Plain);
    }
}

TEST_F(ItemSkillContextTest, AReplyWithAStateIsTakenOneWithoutIsIgnored) {
    // The three replies are used in order, one for each time the timer runs out below: no state, a
    // refusal, then a new state.
    Answer({NoState(), Refused(), NewState(R"({"ski":5001,"stc":2,"stm":2,"rco":5})")});
    ItemSkillContext* skill = Give(R"({"ski":5001,"stc":1,"rdu":0.1})");
    Events();
    ASSERT_EQ(Frame(0.2f), Ids{Plain});
    EXPECT_EQ(skill->duration, 0.0f) << "a reply without a state keeps the zeroed timer";
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Frame(0.1f), Ids{}) << "a timer at 0 asks no more";

    // A timer at 0 stays there, so the test has to give a new state to make it run out again. That
    // update announces itself, and the next line discards the event so that just the reply's
    // effect is checked.
    skill->Update(SkillStatusOf(R"({"ski":5001,"stc":1,"rdu":0.1})"));
    Events();
    ASSERT_EQ(Frame(0.2f), Ids{Plain});
    EXPECT_EQ(skill->duration, 0.0f) << "a failed request keeps the zeroed timer";
    EXPECT_TRUE(Events().empty());

    skill->Update(SkillStatusOf(R"({"ski":5001,"stc":1,"rdu":0.1})"));
    Events();
    ASSERT_EQ(Frame(0.2f), Ids{Plain});
    EXPECT_EQ(skill->stackCount, 2);
    // The cooldown is still the full 5 because the reply is applied after the frame has been
    // counted; the next frame takes 0.25 off and leaves 4.75.
    EXPECT_FLOAT_EQ(skill->cooltime, 5);
    EXPECT_EQ(Events(), Texts{"updated 5001"});
    Frame(0.25f);
    EXPECT_FLOAT_EQ(skill->cooltime, 4.75f) << "the server's cooldown counts on";
}

TEST_F(ItemSkillContextTest, AReplyAfterTheContextIsGoneIsDropped) {
    Answer({Later(NewState(R"({"ski":5001,"rdu":5})"))});
    Give(R"({"ski":5001,"rdu":0.1})");
    // The engine is stepped directly because Frame would also call Asked(), which lets the waiting
    // reply in before the context is removed.
    engine.Step(0.2f); // asks; the reply is still on its way
    ASSERT_EQ(client->PendingRequests().size(), 1u);
    player.RemoveItemSkillContext(Plain);
    Events();
    // This call delivers the held reply. The context that asked has been destroyed by now, so the
    // reply's handler must find that out before it touches it; an "updated" event here would mean
    // that it did not.
    EXPECT_EQ(Asked(), Ids{Plain});
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(player.IsExistItemSkill(Plain)) << "a late reply makes no context";
}

TEST_F(ItemSkillContextTest, AfterTheMatchEndedNothingIsSentAndTheTimerStaysAtZero) {
    Answer({NoState()});
    // The match state stops just the request: the countdown itself goes on and still brings the
    // timer from 0.1 to 0.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    ItemSkillContext* skill = Give(R"({"ski":5001,"rdu":0.1})");
    EXPECT_EQ(Frame(0.2f), Ids{});
    EXPECT_EQ(skill->duration, 0.0f);
}

TEST_F(ItemSkillContextTest, ADeactivatedContextCountsNoMore) {
    ItemSkillContext* skill = Give(R"({"ski":5001,"rdu":1,"rco":1})");
    // Deactivate is called on the context directly, so it stays in the player's list and the
    // pointer remains good. Its timers keep their value of 1 and are not set to 0.
    skill->Deactivate();
    EXPECT_EQ(Frame(0.25f), Ids{});
    EXPECT_FLOAT_EQ(skill->duration, 1);
    EXPECT_EQ(Events(), (Texts{"on 5001", "off 5001"}));
}

TEST_F(ItemSkillContextTest, ASkillWithoutARowHasNoNameOrIcon) {
    // No row exists for 4242, so data is null and the name and icon must fall back to empty texts
    // without reading it.
    ItemSkillContext* skill = Give(R"({"ski":4242})");
    EXPECT_EQ(skill->data, nullptr);
    EXPECT_EQ(skill->GetSkillName(), "");
    EXPECT_EQ(skill->GetSkillIcon(), "");
    EXPECT_TRUE(player.IsExistItemSkill(4242)) << "found by the status's id";
}

// ---- the player context's searches ----

TEST_F(ItemSkillContextTest, AnUpdateForASkillWithoutAContextIsLoggedAndMakesNone) {
    // Lines logged during the setup are dropped first, because the whole list of warnings is
    // compared at the end.
    warnings.clear();
    player.UpdateItemSkillContext(SkillStatusOf(R"({"ski":5001,"stc":3})"));
    EXPECT_TRUE(player.itemSkillContextList.empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(warnings, Texts{"[PlayerContext] No item skill 5001 to update"});
}

TEST_F(ItemSkillContextTest, SearchesTakeTheFirstMatchAndRemovalDeactivatesOnlyIt) {
    // Adding doesn't merge equal ids: the list holds 5001, 5029, 5001, and the different stack
    // counts tell the two 5001 contexts apart.
    ItemSkillContext* first = Give(R"({"ski":5001,"stc":1})");
    Give(R"({"ski":5029})");
    Give(R"({"ski":5001,"stc":2})");
    Events();
    EXPECT_EQ(player.FindItemSkillContext(Plain), first);
    player.UpdateItemSkillContext(SkillStatusOf(R"({"ski":5001,"stc":7})"));
    EXPECT_EQ(first->stackCount, 7);
    EXPECT_EQ(player.itemSkillContextList[2]->stackCount, 2) << "only the first is updated";
    Events();

    // Removal does two things of different reach: it deactivates the first match, then erases both
    // 5001 contexts, leaving 5029 alone. The pointer first is dangling from here on and must not
    // be used again.
    player.RemoveItemSkillContext(Plain);
    EXPECT_EQ(Events(), Texts{"off 5001"}) << "one deactivation, every match leaves";
    ASSERT_EQ(player.itemSkillContextList.size(), 1u);
    EXPECT_TRUE(player.IsExistItemSkill(Gps));
    EXPECT_FALSE(player.IsExistItemSkill(Plain));
    EXPECT_EQ(Frame(0.25f), Ids{});
    player.RemoveItemSkillContext(Plain);
    EXPECT_TRUE(Events().empty()) << "nothing to remove";
}

TEST_F(ItemSkillContextTest, AStatusEffectWithoutARowIsNeverFound) {
    // The context is made by hand with a null row, yet carries an id. The searches for effects go
    // by the row, so that id alone never matches, unlike item skills, which are found by the
    // status's own id.
    auto rowless = std::make_unique<StatusEffectContext>(nullptr, hub);
    rowless->skillId = 4242;
    player.effectContextList.push_back(std::move(rowless));
    // No context for 10008 exists yet and this call makes one, so the list holds two. An item
    // skill's update behaves differently: it logs a warning and adds nothing.
    player.UpdateEffectContext(StatusEffect(10008, 1, 3, 5, true));

    EXPECT_EQ(player.FindStatusEffect(4242), nullptr);
    EXPECT_FALSE(player.ContainsStatusEffect(4242));
    EXPECT_TRUE(player.ContainsStatusEffect(10008));
    // One hit is enough: the pair matches through 10008 although 4242 is not found. An empty list
    // asks for nothing and gives false, not true.
    const std::vector<std::int32_t> rowlessOnly{4242}, both{4242, 10008}, none;
    EXPECT_FALSE(player.IsContainEffectAtLeast(&rowlessOnly));
    EXPECT_TRUE(player.IsContainEffectAtLeast(&both));
    EXPECT_FALSE(player.IsContainEffectAtLeast(&none));
    // The same question asked with a list of Skill values, which has to give the same answers as
    // the list of plain ids.
    const std::vector<Skill> noSkills, someSkills{static_cast<Skill>(10008)};
    EXPECT_FALSE(player.IsContainEffectAtLeast(&noSkills));
    EXPECT_TRUE(player.IsContainEffectAtLeast(&someSkills));

    player.RemoveEffectContext(4242);
    EXPECT_EQ(player.effectContextList.size(), 2u) << "a context without a row is not removed by id";
}

TEST_F(ItemSkillContextTest, SkillSearchesFindTheFirstAndCallOnlyOnAMatch) {
    const SkillData* row = GameDB::skill()->Find(1001);
    // Two contexts share one row, so the returned pointer shows which of them the search settled
    // on.
    player.characterSkillContextList.push_back(CharacterSkillContextFactory::Create(*row, player));
    player.characterSkillContextList.push_back(CharacterSkillContextFactory::Create(*row, player));
    int calls = 0;
    // The callback runs for the first context alone, not for both, and the miss below returns null
    // without calling it. The shared counter therefore stands at 1.
    CharacterSkillContext* found = player.FindSkillContext(1001, [&](CharacterSkillContext&) { ++calls; });
    EXPECT_EQ(found, player.characterSkillContextList.front().get());
    EXPECT_EQ(player.FindSkillContext(9999, [&](CharacterSkillContext&) { ++calls; }), nullptr);
    EXPECT_EQ(calls, 1);
    player.FindSkillContextByEverythingLocation([&](CharacterSkillContext&) { ++calls; });
    EXPECT_EQ(calls, 1) << "no skill of any location: nothing is called";
}

TEST_F(ItemSkillContextTest, ARefreshedRecordsRememberedItemsStandWhole) {
    const auto Codes = [this] {
        std::vector<std::string> out;
        for (const FieldItem& item : player.fieldCharacter->memoryFieldItem) out.push_back(item.fieldItemCode);
        return out;
    };
    // The lists grow, then lose their first item, then become empty. Appending or merging would
    // leave "7" in the third round and some items in the last, so each record's list has to
    // replace the one before.
    for (const char* mfi : {R"([{"fin":"7"}])", R"([{"fin":"7"},{"fin":"9"}])", R"([{"fin":"9"}])", "[]"}) {
        player.UpdateFieldCharacter(
            std::make_shared<FieldCharacter>(pf::FromJson<FieldCharacter>(std::string(R"({"mfi":)") + mfi + "}")));
        std::vector<std::string> expected;
        // The expected codes are parsed from the same text as the record, so the test compares the
        // items kept and their order, not how a code is converted.
        for (const FieldItem& item : pf::FromJson<std::vector<FieldItem>>(mfi)) expected.push_back(item.fieldItemCode);
        EXPECT_EQ(Codes(), expected) << mfi;
    }
}

} // namespace
