// The battle event hub: handlers run in subscription order, a handler
// subscribed twice runs twice and one removal leaves one, removal and
// addition while an event is raised, owners that end drop their handlers,
// the handler types the events share, and raises without handlers. Plus the
// action-log values.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "data/model/CharacterAbility.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/CapturedLog.h"

namespace {

using dw::battle::IngameEvent;

// An owner is only an address here: a plain int on the stack ties two subscriptions together.
// Owned and ownerless handlers share one list, so the order of the Subscribe calls alone sets the
// order of the runs.
TEST(IngameEventTest, HandlersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    IngameEvent<int> event;
    std::vector<std::string> calls;
    auto first = [&](int v) { calls.push_back("first " + std::to_string(v)); };
    int owner = 0;
    event.Subscribe(first);
    event.Subscribe(&owner, [&](int v) { calls.push_back("owned " + std::to_string(v)); });
    event.Subscribe(&owner, [&](int v) { calls.push_back("owned again " + std::to_string(v)); });
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "owned 7", "owned again 7"}));

    calls.clear();
    event.Unsubscribe(&owner); // the latest of the owner's two goes
    event.Raise(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 8", "owned 8"}));
    // Three subscriptions less the one removed. The owner's earlier handler stays, so one
    // Unsubscribe by owner does not clear everything the owner subscribed.
    EXPECT_EQ(event.Count(), 2u);
}

TEST(IngameEventTest, ATokenRemovesOnlyItsOwnSubscription) {
    IngameEvent<> event;
    int runs = 0;
    // The handlers add 1 and 10, so the sum tells which of them ran: 10 is the second alone, 11
    // would mean the removal failed, 1 that the wrong one went.
    const auto a = event.Subscribe([&] { ++runs; });
    event.Subscribe([&] { runs += 10; });
    event.Unsubscribe(a);
    event.Unsubscribe(a);      // a second time does nothing
    event.Unsubscribe(999999); // nor does a token never given
    event.Raise();
    EXPECT_EQ(runs, 10);
}

TEST(IngameEventTest, AHandlerRemovedDuringARaiseStillRunsInThatRaise) {
    IngameEvent<> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers because they capture these by reference. A token exists only
    // once Subscribe has returned, so a handler that captured it by value would hold the 0 set
    // here.
    dw::battle::SubscriptionToken self = 0, later = 0;
    event.Subscribe([&] { calls.push_back("a"); });
    self = event.Subscribe([&] {
        calls.push_back("removes itself and the next");
        // The next line still reads captures of this running handler, so the raise has to keep the
        // function alive after its subscription is gone.
        event.Unsubscribe(self);
        event.Unsubscribe(later);
    });
    later = event.Subscribe([&] { calls.push_back("removed before its turn"); });
    event.Subscribe([&] { calls.push_back("d"); });

    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "removes itself and the next", "removed before its turn", "d"}))
        << "the raise keeps the list it began with";
    calls.clear();
    // The second raise starts from the changed list: four handlers less the two removed leaves the
    // first and the last.
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "d"}));
}

// A subscriber as the HUD parts are: a bound method.
struct Listener {
    // Borrowed from the test and used without a null check, so it must be set before OnSkill runs.
    // The tests fill the struct by braces, which ties them to the order of these two fields.
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void OnSkill(int skillId) { calls->push_back(name + " " + std::to_string(skillId)); }
};

TEST(IngameEventTest, AMethodSubscribedTwiceRunsTwiceAndOneRemovalTakesOne) {
    IngameEventManager hub;
    std::vector<std::string> calls;
    Listener icon{&calls, "icon"}, other{&calls, "other"};
    // Has to be a reference: handlers added to a copy would not be reached by the hub's own raise
    // below.
    auto& event = hub.OnStatusEffectDeactivated;
    event.Add(&icon, &Listener::OnSkill);
    event.Add(&other, &Listener::OnSkill);
    event.Add(&icon, &Listener::OnSkill);
    hub.StatusEffectDeactivated(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"icon 7", "other 7", "icon 7"}));

    calls.clear();
    // No token is kept for a bound method, so the entry is found by comparing object and method.
    // Of icon, other, icon the third goes; taking the first match instead would give "other 8",
    // "icon 8".
    event.Remove(&icon, &Listener::OnSkill); // a fresh binding of the same object and method
    hub.StatusEffectDeactivated(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"icon 8", "other 8"})) << "the last equal entry went";
}

// Differs from a handler merely unsubscribed during a raise, which still runs in it. An owner's
// life is checked when its handler's turn comes, since the call could otherwise reach a destroyed
// object.
TEST(IngameEventTest, AnOwnerDestroyedDuringARaiseIsSkippedInIt) {
    dw::test::CapturedLog log; // the engine, for the scene object
    IngameEvent<> event;
    std::vector<std::string> calls;
    pf::SceneObject* panel = pf::SceneObject::Create("Panel");
    event.Subscribe([&] {
        calls.push_back("destroys the panel");
        pf::DestroyImmediate(panel);
    });
    event.Subscribe(panel, [&] { calls.push_back("panel"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"destroys the panel"}));
    // The panel's entry no longer counts although nobody unsubscribed it; the ownerless handler is
    // the one left.
    EXPECT_EQ(event.Count(), 1u);
}

TEST(IngameEventTest, AHandlerAddedDuringARaiseFirstRunsOnTheNextRaise) {
    IngameEvent<> event;
    int added = 0;
    // Lets just the first raise add a handler, so `added` counts the runs of a single one.
    bool once = false;
    event.Subscribe([&] {
        if (once) return;
        once = true;
        // The inner handler outlives this call of the outer one. It may keep a reference to
        // `added` because that is a local of the test, not of the outer handler.
        event.Subscribe([&] { ++added; });
    });
    event.Raise();
    EXPECT_EQ(added, 0);
    event.Raise();
    EXPECT_EQ(added, 1);
}

TEST(IngameEventTest, HandlersOfAnOwnerThatEndedAreSkippedAndDropped) {
    dw::test::CapturedLog log; // the engine, for the scene object
    IngameEvent<> event;
    int weakRuns = 0, objectRuns = 0;
    auto owner = std::make_shared<int>(1);
    // A weak pointer leaves the owner's lifetime alone: the shared pointer above stays the only
    // strong reference, and resetting it ends the owner.
    event.Subscribe(std::weak_ptr<int>(owner), [&] { ++weakRuns; });
    pf::SceneObject* panel = pf::SceneObject::Create("Panel");
    event.Subscribe(panel, [&] { ++objectRuns; });
    event.Raise();
    EXPECT_EQ(weakRuns, 1);
    EXPECT_EQ(objectRuns, 1);

    owner.reset();
    pf::DestroyImmediate(panel);
    // Asked before the next raise, so the count itself must leave out ended owners and cannot rely
    // on a raise to clear them first.
    EXPECT_EQ(event.Count(), 0u);
    event.Raise();
    EXPECT_EQ(weakRuns, 1) << "an expired owner is never called";
    EXPECT_EQ(objectRuns, 1) << "nor a destroyed object";
}

TEST(IngameEventManagerTest, RaisesWithoutHandlersDoNothingAndStatusEffectTracesNeedAHandler) {
    dw::test::CapturedLog log;
    IngameEventManager hub;
    SkillData row;
    row.skillId = 10008;
    StatusEffectContext effect(&row, hub);

    hub.StatusEffectActivated(effect);
    hub.StatusEffectDeactivated(10008);
    hub.UpdateField();
    hub.MakeActionLog(AllLogType::LOG, "");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"OnFieldUpdate"})) << "only the field trace is unconditional";

    log.Clear();
    int seen = 0;
    hub.OnStatusEffectDeactivated.Subscribe([&](int id) { seen = id; });
    // The same call with the same id left no trace above; the handler just subscribed is what
    // makes it log.
    hub.StatusEffectDeactivated(10008);
    EXPECT_EQ(seen, 10008);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"10008"}));
}

// Events that carry the same announcement share a type; handler types with
// equal parameters stay apart, as delegate types do.
using Hub = IngameEventManager;
// These are checked while compiling, so merging or splitting a handler type stops the build
// instead of failing a run.
static_assert(std::is_same_v<decltype(Hub::OnStatusEffectActivated), decltype(Hub::OnStatusEffectUpdated)>);
static_assert(!std::is_same_v<decltype(Hub::OnStatusEffectActivated), decltype(Hub::OnStatusEffectTransform)>);
static_assert(std::is_same_v<decltype(Hub::OnUpdateCharacterHealth), decltype(Hub::OnUpdateCharacterStamina)>);
static_assert(!std::is_same_v<decltype(Hub::OnUpdateBattleAbility), decltype(Hub::OnUpdateCharacterOffenceAndDeffence)>);
static_assert(!std::is_same_v<decltype(Hub::OnStatusEffectDeactivated), decltype(Hub::OnDamaged)>);
static_assert(std::is_same_v<decltype(Hub::OnFieldEffectDeactivated), Hub::FieldStatusHandler::Event>);
// The three floats are the change, the current value and the maximum, in the order the health
// handler in the next test receives them.
static_assert(std::is_same_v<Hub::UpdateCharacterVitalHandler::Function, std::function<void(float, float, float)>>);

TEST(IngameEventManagerTest, EachRaiseCarriesItsArgumentsToItsOwnEvent) {
    IngameEventManager hub;
    std::vector<std::string> seen;
    // Cut to int because std::to_string writes a float with six decimals, which would turn 0 into
    // "0.000000".
    hub.OnFieldUpdateIcons.Subscribe([&](float d) { seen.push_back("icons " + std::to_string(static_cast<int>(d))); });
    hub.OnUpdateAllTeamPlayers.Subscribe([&] { seen.push_back("team players"); });
    hub.OnActionLog.Subscribe([&](AllLogType type, const std::string& message, const std::string& emoji) {
        seen.push_back(std::to_string(static_cast<int>(type)) + "|" + message + "|" + emoji);
    });
    hub.OnUpdateCharacterHealth.Subscribe([&](float delta, float current, float max) {
        seen.push_back("hp " + std::to_string(static_cast<int>(delta)) + " " + std::to_string(static_cast<int>(current)) +
                       "/" + std::to_string(static_cast<int>(max)));
    });

    hub.UpdateFieldIcons();
    hub.UpdateTamPlayerStatus();
    // The emoji argument is left out and reaches the handler as an empty string, hence "0||" with
    // nothing after the second bar.
    hub.MakeActionLog(AllLogType::LOG, "");
    hub.MakeActionLog(AllLogType::EMOJI, "", "wave");
    hub.UpdateCharacterHealth(-5, 95, 100);
    EXPECT_EQ(seen, (std::vector<std::string>{"icons 0", "team players", "0||", "1||wave", "hp -5 95/100"}));
}

TEST(ActionLogParamTest, TheEightValuesComeBackInOrderEachTime) {
    ActionLog_Param param;
    // The first, a middle and the last value are set and the rest left blank. A list that dropped
    // blanks would move "3" from index 3 to index 1.
    param.param0 = "Ash";
    param.param3 = "3";
    param.param7 = "last";
    const auto first = param.GetParams();
    EXPECT_EQ(first[0], "Ash");
    EXPECT_EQ(first[1], "");
    EXPECT_EQ(first[3], "3");
    EXPECT_EQ(first[7], "last");
    param.param0 = "Wolfram";
    // If the values were appended to those of the first call, index 0 would still read "Ash".
    EXPECT_EQ(param.GetParams()[0], "Wolfram") << "the working list is emptied each call";
}

} // namespace
