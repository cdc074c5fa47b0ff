// The spectator root: one root with its hub and model, what a start record
// changes, the way out that leaves no per-frame driver or poller behind, and
// the battle connection's slots the spectator fills at registration.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/session/IngameProgress.h"
#include "core/Hooks.h"
#include "data/model/MatchSideRecords.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorLogProcess.h"
#include "features/spectator/core/SpectatorQueueManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::MyInfoData;
using Duskwarden::Model::PlayerInformation;
using Duskwarden::Model::PlayMode;

// Only the number, nickname and field are filled. The field defaults to 0, since the checks here
// go by user number and nickname.
PlayerInformation RootPlayer(std::int64_t userNum, std::string nick, std::int32_t field = 0) {
    PlayerInformation p;
    p.userNum = userNum;
    p.userNickname = std::move(nick);
    p.currentFieldType = field;
    return p;
}

// The mode is stored as its integer because the record's field is one. The checks read it back as
// PlayMode, so TEAM has to survive the trip through the number.
MyInfoData RootRecord(PlayMode mode, std::vector<PlayerInformation> players) {
    MyInfoData record;
    record.mode = static_cast<std::int32_t>(mode);
    record.isObserverMode = true;
    record.observerPlayers = std::move(players);
    return record;
}

// Each test starts with the feature registered but no root. The test itself decides whether Init,
// Update or a slot makes it.
class SpectatorRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterFeaturesSpectator();
    }
    // This also runs when an ASSERT ended the test early, so a root can't leak into the next test.
    // The frame after Destroy matches the tests below, which also step once before they look for
    // leftovers.
    void TearDown() override {
        Spectator::Destroy();
        pf::Engine::Current()->Step(0.1f);
    }
    void Frame() { pf::Engine::Current()->Step(0.1f); }

    // The numbers come in the order of the model's list, so the expected vectors check order as
    // well as membership. There must be a root, because inst() is dereferenced without a check.
    std::vector<std::int64_t> Players() const {
        std::vector<std::int64_t> out;
        for (const PlayerInformation* p : Spectator::inst()->context().playerList()) out.push_back(p->userNum);
        return out;
    }
    std::int64_t Followed() const { return Spectator::inst()->context().currentUserNum(); }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so it covers
    // both.
    dw::test::CapturedLog log; // holds the engine
    // The hub calls this object through a pointer and a member function, so it must outlive the
    // subscription. As a member it lasts until TearDown has destroyed the root.
    struct Counter {
        int calls = 0;
        void Count() { ++calls; }
    } counter;
    // This is another name for counter.calls, so assigning 0 to it resets the counter. It must be
    // declared after counter, which it is bound to.
    int& updates = counter.calls;
};

TEST_F(SpectatorRootTest, InitTwiceKeepsTheFirstRootWithItsHubAndModel) {
    EXPECT_EQ(Spectator::inst(), nullptr);
    Spectator::Init();
    Spectator* first = Spectator::inst();
    ASSERT_NE(first, nullptr);
    // Addresses are kept rather than values, so the comparisons after the second Init are about
    // identity.
    SpectateEventManager* hub = &first->eventManager();
    SpectatorContext* context = &first->context();
    EXPECT_EQ(&context->eventManager(), hub) << "the model is bound to the root's hub";
    // Subscribing before the second Init makes the count telling: one UpdateAll gives 1 on the
    // same hub and would give 0 on a new one.
    hub->OnUpdate.Add(&counter, &Counter::Count);

    Spectator::Init();
    EXPECT_EQ(Spectator::inst(), first);
    EXPECT_EQ(&Spectator::inst()->eventManager(), hub);
    EXPECT_EQ(&Spectator::inst()->context(), context);
    EXPECT_EQ(first->sceneType, SpectatorSceneType::None);
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_EQ(updates, 1) << "the subscription survived";
}

TEST_F(SpectatorRootTest, EachStartRecordSetsModeAndEntryAndRefillsTheModel) {
    Spectator::Update(RootRecord(PlayMode::TEAM, {RootPlayer(11, "a", 3), RootPlayer(12, "b", 5)}), false);
    ASSERT_NE(Spectator::inst(), nullptr) << "Update makes the root when it is missing";
    // The first Update makes the root, so the counter can only be attached afterwards, and that
    // call's own notifications are not counted.
    Spectator::inst()->eventManager().OnUpdate.Add(&counter, &Counter::Count);
    EXPECT_EQ(Spectator::inst()->playMode(), PlayMode::TEAM);
    EXPECT_FALSE(Spectator::inst()->fromTitle());
    EXPECT_EQ(Players(), (std::vector<std::int64_t>{11, 12}));
    EXPECT_EQ(Followed(), 11) << "the record's first player";

    struct Case {
        const char* what;
        std::vector<PlayerInformation> players;
        std::vector<std::int64_t> known;
        std::int64_t followed;
        int updates; // once, and once more for a change of the followed player
    };
    // The cases run in order and each builds on the model the one before left. The second starts
    // from 11 and 12 and lists 12 and 13: 12 is known and keeps its old record, 13 is appended,
    // and the target moves from 11 to 12. That move is the second OnUpdate.
    const Case cases[] = {
        {"an empty list keeps players and target", {}, {11, 12}, 11, 1},
        {"a repeated player keeps its first record; the first listed is followed again",
         {RootPlayer(12, "renamed"), RootPlayer(13, "c")}, {11, 12, 13}, 12, 2},
    };
    // The flag goes false, true, false over the three records, so a value left from the record
    // before would fail the check.
    bool fromTitle = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fromTitle = !fromTitle;
        updates = 0;
        // Clearing the log for each case means that the warning searched for after the loop can
        // only come from the last one.
        log.Clear();
        Spectator::Update(RootRecord(PlayMode::RANK, c.players), fromTitle);
        EXPECT_EQ(Spectator::inst()->playMode(), PlayMode::RANK);
        EXPECT_EQ(Spectator::inst()->fromTitle(), fromTitle);
        EXPECT_EQ(Players(), c.known);
        EXPECT_EQ(Followed(), c.followed);
        EXPECT_EQ(updates, c.updates) << "OnUpdate is raised either way";
    }
    // Player 12 is followed now and still has the nickname of the first record, not "renamed".
    EXPECT_EQ(Spectator::inst()->context().current()->userNickname, "b");
    bool warned = false;
    for (const std::string& line : log.Texts())
        warned |= line.find("<userNum 12> player is already exist") != std::string::npos;
    EXPECT_TRUE(warned) << "the repeated player is logged";
}

TEST_F(SpectatorRootTest, DestroyLeavesNoRootNoPerFrameDriverAndNoPoller) {
    Spectator::Init();
    // The objects are obtained through Instance() here but looked up through Current() later.
    // Current() can answer null, which is what the checks after Destroy need.
    ASSERT_NE(IngameProgress::Instance(), nullptr);
    ASSERT_NE(SpectatorLogProcess::Instance(), nullptr);
    // If the scene load had already removed the poller, its absence after Destroy would prove
    // nothing about Destroy.
    pf::SceneManager::LoadScene(0);
    Frame();
    ASSERT_NE(SpectatorLogProcess::Current(), nullptr) << "the poller outlives a scene load";

    // The second round calls Destroy when the root is already gone, and the same checks must hold
    // again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Spectator::Destroy();
        Frame();
        EXPECT_EQ(Spectator::inst(), nullptr);
        EXPECT_EQ(IngameProgress::Current(), nullptr);
        EXPECT_EQ(SpectatorLogProcess::Current(), nullptr);
    }
}

TEST_F(SpectatorRootTest, TheBattleConnectionsSlotsReachTheRoot) {
    const auto& actions = dw::IngameActionHooks::Get();
    const auto& socket = dw::IngameSocketHooks::Get();
    // The slots are called directly below, so an empty one has to end the test here.
    ASSERT_TRUE(actions.spectatorUpdate && socket.spectatorPlayMode && socket.spectatorLogProcessReadyGame &&
                dw::CoreHooks::Get().destroySpectator);

    EXPECT_EQ(socket.spectatorPlayMode(), std::nullopt) << "no root: no mode";
    actions.spectatorUpdate(nullptr, false);
    EXPECT_EQ(Spectator::inst(), nullptr) << "a missing record changes nothing";
    // The count covers everything since the fixture was built, so registration and the mode query
    // must not log errors either.
    EXPECT_EQ(log.Errors().size(), 1u);

    auto record = std::make_shared<MyInfoData>(RootRecord(PlayMode::NORMAL, {RootPlayer(21, "x")}));
    actions.spectatorUpdate(record, true);
    ASSERT_NE(Spectator::inst(), nullptr);
    EXPECT_TRUE(Spectator::inst()->fromTitle());
    // The slot hands the mode over as an optional int, hence the cast of the expected value.
    EXPECT_EQ(socket.spectatorPlayMode(), std::optional<int>(static_cast<int>(PlayMode::NORMAL)));

    // "readyGame" may come before the spectator scene: it makes the poller.
    EXPECT_EQ(SpectatorLogProcess::Current(), nullptr);
    socket.spectatorLogProcessReadyGame();
    ASSERT_NE(SpectatorLogProcess::Current(), nullptr);
    // Ready and started are separate states: the slot sets the first and leaves the second false.
    EXPECT_TRUE(SpectatorLogProcess::Current()->IsReadyGame());
    EXPECT_FALSE(SpectatorLogProcess::Current()->IsStart());

    // Destroying through the slot must take the poller along with the root, even though the poller
    // was made by a different slot.
    dw::CoreHooks::Get().destroySpectator();
    Frame();
    EXPECT_EQ(Spectator::inst(), nullptr);
    EXPECT_EQ(SpectatorLogProcess::Current(), nullptr);
}

} // namespace

namespace {

TEST_F(SpectatorRootTest, ThePollersQueueKeepsRepliesInOrderAndTheStartOfEachReply) {
    SpectatorQueueManager& queue = SpectatorLogProcess::Instance()->queueManager();
    // emplace_back() returns the new element, so its time is set in place and the other fields
    // keep their defaults.
    auto actions = [](std::initializer_list<std::int64_t> times) {
        std::vector<Duskwarden::Model::BattleActionSet> list;
        for (const std::int64_t t : times) list.emplace_back().time = t;
        return list;
    };
    // The flag is the reply's start state and the last number its clock. The clock follows the
    // latest reply, from -1500 through 250 to 400, while the queued actions add up across replies.
    queue.Enqueue(actions({100, 200}), false, -1500.0);
    EXPECT_FALSE(queue.startProgress());
    queue.Enqueue({}, true, 250.0); // an empty reply still moves the clock and the start
    queue.Enqueue(actions({300}), false, 400.0);
    EXPECT_FALSE(queue.startProgress()) << "each reply sets the clock's start flag again";
    EXPECT_DOUBLE_EQ(queue.playTime(), 400.0);
    EXPECT_EQ(queue.queuedTimes(), (std::vector<std::int64_t>{100, 200, 300}));
}

} // namespace
