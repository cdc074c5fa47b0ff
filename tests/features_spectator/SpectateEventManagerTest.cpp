// The spectator's event hub: subscribers called at once in subscription
// order, twice when added twice and until removed as often, the clock
// label's single handler, and the area event that needs a followed player.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/model/PlayerSkillContext.h"
#include "features/spectator/model/SpectatorContext.h"
#include "platform/lib/DateTime.h"

namespace {

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::MyInfoData;
using Duskwarden::Model::PlayerInformation;

// A view as the spectator's views subscribe: every call noted "name what".
struct HubView {
    // Leads every note, so calls to several views can be told apart in the one log they share.
    std::string name;
    // Points into the fixture and has to be set before the first call, as every handler writes
    // through it unchecked; View() fills it in.
    std::vector<std::string>* log = nullptr;
    void Update() { log->push_back(name + " update"); }
    void Log(const BattleActionSet& action) {
        log->push_back(name + " log " + std::to_string(static_cast<int>(action.battleActionType)));
    }
    void Field(std::int32_t field) { log->push_back(name + " field " + std::to_string(field)); }
    // The cast cuts fractions, which lets the tests compare whole milliseconds: 1500.0 is noted as
    // "clock 1500".
    void Clock(double ms) { log->push_back(name + " clock " + std::to_string(static_cast<int>(ms))); }
    void Skill(std::int64_t user, PlayerSkillContext& skill) {
        log->push_back(name + " skill " + std::to_string(user) + "/" + std::to_string(skill.skillId));
    }
    void SkillGone(std::int64_t user, std::int32_t skillId) {
        log->push_back(name + " gone " + std::to_string(user) + "/" + std::to_string(skillId));
    }
};

// Makes the smallest record with somebody to follow: one observed player with the given number and
// area. Updating the context with it follows that player, since it is the record's first.
MyInfoData HubRecordFollowing(std::int64_t userNum, std::int32_t field) {
    MyInfoData record;
    PlayerInformation player;
    player.userNum = userNum;
    player.currentFieldType = field;
    record.observerPlayers.push_back(player);
    return record;
}

// The context is built on the hub, so the hub is declared first: members are constructed in
// declaration order and destroyed in reverse, which keeps the hub alive for as long as the context
// refers to it.
class SpectateEventManagerTest : public ::testing::Test {
protected:
    HubView View(std::string name) { return HubView{std::move(name), &log}; }
    // Returns the notes and leaves the log empty, so each check sees just the calls made since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    SpectateEventManager hub;
    SpectatorContext context{hub};
    std::vector<std::string> log;
};

using Calls = std::vector<std::string>;

// Each member with the subscribe, unsubscribe and raise of one view, and
// what that view notes for one raise.
struct HubMember {
    const char* member;
    // The events differ in their arguments, so each is wrapped in functions of one common shape; a
    // single test body can then run the same steps on all of them.
    std::function<void(SpectateEventManager&, HubView&)> add;
    std::function<void(SpectateEventManager&, HubView&)> remove;
    std::function<void(SpectateEventManager&)> raise;
    const char* noted;
};

// The action and the skill are static because the raise functions run after this function has
// returned. Static locals also need no capture, so the lambdas can name them directly.
std::vector<HubMember> HubMembers() {
    static BattleActionSet searchAction = [] {
        BattleActionSet a;
        a.battleActionType = BattleActionType::SEARCH;
        return a;
    }();
    static PlayerSkillContext skill = [] {
        PlayerSkillContext s;
        s.skillId = 31;
        return s;
    }();
    // The expected notes depend on the test's setup: the view must be named "v", and the area 7
    // comes from the followed player's record, since UpdateFiled takes no area itself. The 11 in
    // the log note is the number behind SEARCH.
    return {
        {"OnUpdate", [](auto& h, HubView& v) { h.OnUpdate.Add(&v, &HubView::Update); },
         [](auto& h, HubView& v) { h.OnUpdate.Remove(&v, &HubView::Update); }, [](auto& h) { h.UpdateAll(); },
         "v update"},
        {"OnReceiveLog", [](auto& h, HubView& v) { h.OnReceiveLog.Add(&v, &HubView::Log); },
         [](auto& h, HubView& v) { h.OnReceiveLog.Remove(&v, &HubView::Log); },
         [](auto& h) { h.ReceiveLog(searchAction); }, "v log 11"},
        {"OnFieldUpdate", [](auto& h, HubView& v) { h.OnFieldUpdate.Add(&v, &HubView::Field); },
         [](auto& h, HubView& v) { h.OnFieldUpdate.Remove(&v, &HubView::Field); }, [](auto& h) { h.UpdateFiled(); },
         "v field 7"},
        {"OnUpdateServerTime", [](auto& h, HubView& v) { h.OnUpdateServerTime.Add(&v, &HubView::Clock); },
         [](auto& h, HubView& v) { h.OnUpdateServerTime.Remove(&v, &HubView::Clock); },
         [](auto& h) { h.UpdateServerTime(1500.0); }, "v clock 1500"},
        {"OnUpdatePlayerSkillStatus",
         [](auto& h, HubView& v) { h.OnUpdatePlayerSkillStatus.Add(&v, &HubView::Skill); },
         [](auto& h, HubView& v) { h.OnUpdatePlayerSkillStatus.Remove(&v, &HubView::Skill); },
         [](auto& h) { h.UpdatePlayerSkillStatus(900, skill); }, "v skill 900/31"},
        {"OnRemovePlayerSkillStatus",
         [](auto& h, HubView& v) { h.OnRemovePlayerSkillStatus.Add(&v, &HubView::SkillGone); },
         [](auto& h, HubView& v) { h.OnRemovePlayerSkillStatus.Remove(&v, &HubView::SkillGone); },
         [](auto& h) { h.RemovePlayerSkillStatus(900, 31); }, "v gone 900/31"},
    };
}

TEST_F(SpectateEventManagerTest, ASubscriberAddedTwiceIsCalledTwiceAndMustBeRemovedTwice) {
    context.Update(HubRecordFollowing(900, 7));
    Take(); // the start record's own OnUpdate
    for (const HubMember& m : HubMembers()) {
        SCOPED_TRACE(m.member);
        // A new view per event. Both its subscriptions are gone by the end of the round, so the
        // hub keeps no pointer to a view that has left scope.
        HubView v = View("v");
        m.raise(hub);
        EXPECT_TRUE(Take().empty()) << "no subscriber: nothing";

        m.add(hub, v);
        // The same object and method again: the hub keeps both entries instead of merging them,
        // hence two equal notes per raise.
        m.add(hub, v);
        m.raise(hub);
        EXPECT_EQ(Take(), (Calls{m.noted, m.noted}));

        m.remove(hub, v);
        m.raise(hub);
        EXPECT_EQ(Take(), (Calls{m.noted})) << "one removal takes one subscription";

        m.remove(hub, v);
        // A view may therefore unsubscribe once too often without an error and without disturbing
        // the hub.
        m.remove(hub, v); // not there any more: changes nothing
        m.raise(hub);
        EXPECT_TRUE(Take().empty());
    }
}

TEST_F(SpectateEventManagerTest, SubscribersAreCalledInTheOrderTheySubscribed) {
    HubView a = View("a"), b = View("b"), c = View("c");
    hub.OnUpdate.Add(&b, &HubView::Update);
    hub.OnUpdate.Add(&a, &HubView::Update);
    hub.OnUpdate.Add(&c, &HubView::Update);
    // Takes out the middle one of three; the two that remain keep their places relative to each
    // other.
    hub.OnUpdate.Remove(&a, &HubView::Update);
    hub.UpdateAll();
    EXPECT_EQ(Take(), (Calls{"b update", "c update"}));
}

TEST_F(SpectateEventManagerTest, TheClockLabelIsOneHandlerThatAnAssignmentReplaces) {
    std::vector<pf::DateTime> first, second;
    HubView effect = View("effect");
    // Listens on the separate server-time event throughout, to show that the label's handler and
    // the ordinary subscribers do not affect each other.
    hub.OnUpdateServerTime.Add(&effect, &HubView::Clock);

    hub.OnUpdateTime = [&](pf::DateTime t) { first.push_back(t); };
    // 61250 ms reach the handler as a date-time 1 minute and 1.25 seconds after the minimum value,
    // not as a number.
    hub.UpdateTime(61250.0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], pf::DateTime::MinValue + pf::TimeSpan::FromMilliseconds(61250))
        << "the zero date-time plus the play clock";

    hub.OnUpdateTime = [&](pf::DateTime t) { second.push_back(t); };
    hub.UpdateTime(62000.0);
    EXPECT_EQ(first.size(), 1u) << "replaced, not combined";
    EXPECT_EQ(second.size(), 1u);

    hub.OnUpdateTime = nullptr;
    // Must return quietly with no handler set, as the label may be gone while the clock still
    // runs.
    hub.UpdateTime(63000.0);
    hub.UpdateServerTime(63000.0);
    EXPECT_EQ(second.size(), 1u) << "cleared: the label stops";
    // The log was not emptied since the start of the test, so a single note also proves that the
    // three UpdateTime calls never reached the server-time listeners.
    EXPECT_EQ(Take(), (Calls{"effect clock 63000"})) << "the clock's other listeners go on";
}

TEST_F(SpectateEventManagerTest, TheAreaEventNeedsAFollowedPlayer) {
    HubView v = View("v");
    hub.OnFieldUpdate.Add(&v, &HubView::Field);
    // The context exists but has had no record yet, so there is no player whose area could be
    // sent.
    hub.UpdateFiled();
    EXPECT_TRUE(Take().empty()) << "no player followed";

    // No context was ever built on this hub, so even the model is absent; the raise still has to
    // return without calling anyone.
    SpectateEventManager unbound;
    unbound.OnFieldUpdate.Add(&v, &HubView::Field);
    unbound.UpdateFiled();
    EXPECT_TRUE(Take().empty()) << "a hub without a model";

    // The event comes from the update itself, before UpdateFiled is called again.
    context.Update(HubRecordFollowing(900, 0));
    EXPECT_EQ(Take(), (Calls{"v field 0"})) << "following the record's first player raises it";
    // Area 0 is an ordinary value here: whether the event goes out depends on a player being
    // followed, not on the area being non-zero.
    hub.UpdateFiled();
    EXPECT_EQ(Take(), (Calls{"v field 0"})) << "area 0 of a followed player is still raised";
}

} // namespace
