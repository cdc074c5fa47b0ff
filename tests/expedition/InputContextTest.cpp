// The desktop input contexts on the expedition scene: keys go in through the
// engine's input driver, the scene's late pass walks the current context,
// and what it posts is read off the bus.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "core/input/OvikInput.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "tests/support/SearchSceneFixture.h"

namespace dwtest {
namespace {

using Duskwarden::Input::OvikInputManager;
using Duskwarden::PvE::ZuE_PVE_BATTLE_STATE;
using Duskwarden::PvE::ZuE_PVE_COMMAND_STATE;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvECommandController;
using Ctx = ZuE_PVE_COMMAND_STATE;
using Code = OvikActionCode;

// Action 84 + i is bound to the letter key 'a' + i.
pf::KeyCode KeyOf(Code code) {
    // The offset from PVE_COMMAND picks the letter: the first code gives 'a', the one two places
    // later 'c'. This yields letters only while the range has no more than 26 codes.
    return static_cast<pf::KeyCode>('a' + (static_cast<int>(code) - static_cast<int>(Code::PVE_COMMAND)));
}

// Drives the command controller with real key presses and reads its effects as messages. SetUp
// binds one letter to each action, adds inboxes that collect into posted, and puts a command
// controller into the run. A test then picks a context with ResetState, clears posted, calls Press
// and filters the result by sender. The search state matters as well, because some bindings act
// only in Ready2Action, where SetUp leaves it.
class InputContextTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        // Covers every code from the first to the last of the range, so any action a test presses
        // has a key of its own.
        for (int c = static_cast<int>(Code::PVE_COMMAND); c <= static_cast<int>(Code::PVE_PREPARATION_START); ++c)
            OvikInputManager::SetInput(static_cast<Code>(c), {pf::KeyCodeName(KeyOf(static_cast<Code>(c)))});
        for (SearchObj id : {SearchObj::PREPARATION_UI, SearchObj::EXPEDITION_BAG_POPUP, SearchObj::BATTLE_CARD_UI,
                             SearchObj::BATTLE_CONTROLLER}) {
            // Each inbox stands in for one receiver and puts what is addressed to it into posted.
            // The scene gets a raw pointer, so the inboxes vector has to keep the object alive
            // while it is registered.
            inboxes.push_back(std::make_unique<SearchInbox>(id, posted));
            ZuPvEScene::AddReceiver(inboxes.back().get());
        }
        run->ChangeState_Search("Ready2Action");
        run->p_commandController = Duskwarden::PvE::ZuPvECommandController::Create();
        // The run owns the controller and this pointer only borrows it, so it is good for as long
        // as the run keeps that controller.
        commands = dynamic_cast<ZuPvECommandController*>(run->p_commandController.get());
        ASSERT_NE(commands, nullptr);
        // Messages caused by the setup itself are let through and thrown away, so a test starts
        // with an empty list.
        Settle();
        posted.clear();
    }
    void TearDown() override {
        // The bindings are static and would otherwise carry over into later tests.
        OvikInputManager::Clear();
        SearchSceneFixture::TearDown();
    }

    // The key of the action goes down in the next frame; that frame's late
    // pass walks the context, the one after delivers what it posted.
    void Press(Code code) {
        pf::Input::Driver().TapKey(KeyOf(code));
        Frame();
        Frame();
    }
    std::vector<ZuEventMessage> From(std::int32_t sender) const {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : posted)
            if (m.senderId == sender) out.push_back(m);
        return out;
    }
    // What a context posts for a key comes from COMMAND_STATE, while the controller's own
    // questions come from COMMAND_CONTROLLER. Keeping them apart lets a test say that no key
    // acted, even if the controller asked something.
    std::vector<ZuEventMessage> FromContexts() const {
        return From(static_cast<std::int32_t>(SearchObj::COMMAND_STATE));
    }
    // The state machine's own idea of where it is. Tests compare it with p_curState, as the two
    // are kept separately and must agree.
    std::string MachineKey() const { return commands->CurrentStateKey(); }

    ZuPvECommandController* commands = nullptr;
};

TEST_F(InputContextTest, AllThirteenContextsAreKeyedByTheirNames) {
    for (std::int32_t v = 0; v <= 12; ++v) {
        const Ctx ctx = static_cast<Ctx>(v);
        const std::string name = PfEnumTable(ctx).ToString(ctx);
        // The machine finds its states by the enum's name, so a context whose key differs from
        // that name could not be entered.
        ASSERT_NE(commands->Find(name), nullptr) << name;
        commands->ResetState(ctx);
        EXPECT_EQ(MachineKey(), name);
    }
    // Pinned as text because the loop takes both sides from the enum table and would not notice a
    // renamed entry.
    EXPECT_EQ(PfEnumTable(Ctx::Item_Multiple).ToString(Ctx::Item_Multiple), "Item_Multiple");
}

TEST_F(InputContextTest, ItemCraftAndTwoReturnsGoBackOneLevelThenAskThePreparationScreen) {
    commands->ResetState(Ctx::Search);
    commands->ChangeState(Ctx::Item);
    commands->ChangeState(Ctx::Craft);
    // Only one previous context is remembered. Entering Craft replaced Search with Item, so the
    // return leads to Item and leaves None behind, and the next return has nowhere to go.
    commands->ReturnState();
    EXPECT_EQ(commands->p_curState(), Ctx::Item) << "one level back, not to the context before Item";
    EXPECT_EQ(commands->p_prevState(), Ctx::None);
    EXPECT_EQ(MachineKey(), "Item");

    posted.clear();
    commands->ReturnState(); // nothing to return to: reset
    // The question is on the bus only after the call; this frame delivers it to the inbox.
    Frame();
    const auto asked = From(static_cast<std::int32_t>(SearchObj::COMMAND_CONTROLLER));
    ASSERT_EQ(asked.size(), 1u) << "the search screen is not up, so the preparation screen is asked";
    EXPECT_EQ(asked[0].eventId, static_cast<std::int32_t>(SearchId::PREPARATION_IS_ACTIVE));
    EXPECT_EQ(asked[0].receiverId, static_cast<std::int32_t>(SearchObj::PREPARATION_UI));
    EXPECT_EQ(commands->p_curState(), Ctx::Item) << "unchanged until the preparation screen answers";

    struct Answer {
        bool active;
        Ctx context;
    };
    // The second answer follows without a new question and is taken too: true leads to
    // Preparation, then false to Expedition. Both leave no previous context, so a later return
    // asks again.
    for (const Answer& answer : {Answer{true, Ctx::Preparation}, Answer{false, Ctx::Expedition}}) {
        ZuPvEScene::RegistEvent(SearchId::PREPARATION_IS_ACTIVE, SearchObj::PREPARATION_UI,
                                SearchObj::COMMAND_CONTROLLER, {pf::Box(answer.active)});
        Frame();
        EXPECT_EQ(commands->p_curState(), answer.context) << answer.active;
        EXPECT_EQ(commands->p_prevState(), Ctx::None);
    }
}

// The key hints are the desktop's: a phone's controller asks the screen root
// for nothing and builds none.
TEST_F(InputContextTest, ANewControllerAsksTheScreenRootForItsObjectOnADesktopAndBuildsTheHintsOnTheAnswer) {
    const struct {
        pf::RuntimePlatform platform;
        bool asks;
    } cases[] = {{pf::RuntimePlatform::WindowsPlayer, true},
                 {pf::RuntimePlatform::LinuxPlayer, true},
                 {pf::RuntimePlatform::Android, false},
                 {pf::RuntimePlatform::IPhonePlayer, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(pf::RuntimePlatformName(c.platform));
        // Set before the new controller initialises, since that is when it decides whether to ask.
        pf::Application::SetPlatform(c.platform);
        posted.clear();
        ZuPvECommandController fresh;
        fresh.Initialize();
        Frame();
        const auto asked = From(static_cast<std::int32_t>(SearchObj::COMMAND_CONTROLLER));
        if (!c.asks) {
            EXPECT_TRUE(asked.empty());
            // The phone cases end here: without a question there is no answer to play and no
            // overlay to expect.
            continue;
        }
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].eventId, static_cast<std::int32_t>(SearchId::REQUEST_ROOT_OBJECT));
        EXPECT_EQ(asked[0].receiverId, static_cast<std::int32_t>(SearchObj::SCENE_UI));

        // The test answers in the screen root's place with a bare object, which is enough for the
        // overlay to be built on.
        ZuPvEScene::RegistEvent(SearchId::REQUEST_ROOT_OBJECT, SearchObj::SCENE_UI, SearchObj::COMMAND_CONTROLLER,
                                {pf::Box(pf::Ref<pf::SceneObject>(pf::SceneObject::Create("UI Root")))});
        Frame();
        EXPECT_NE(fresh.p_commandOverlay(), nullptr);
    }
    // The platform is set through a static call and would stay at the loop's last entry, so it is
    // put to a fixed value at the end.
    pf::Application::SetPlatform(pf::RuntimePlatform::Android);
}

TEST_F(InputContextTest, AChangeToTheCurrentContextLeavesTheMachineButRemembersItAsPrevious) {
    commands->ResetState(Ctx::Bag);
    auto before = commands->CurrentState;
    // False means the machine did not move, so the very same state object stays current. The
    // previous context is written all the same: it is now Bag, equal to the current one.
    EXPECT_FALSE(commands->ChangeState(Ctx::Bag));
    EXPECT_EQ(commands->CurrentState, before);
    EXPECT_EQ(commands->p_prevState(), Ctx::Bag);
    EXPECT_TRUE(commands->ChangeState(Ctx::Dictionary));
    EXPECT_EQ(commands->p_prevState(), Ctx::Bag);
}

// One binding per context, through the bindings' table, while the search
// rests in Ready2Action (the condition of the search's own actions).
TEST_F(InputContextTest, EachContextTurnsItsKeysIntoItsCommands) {
    ASSERT_EQ(State(), "Ready2Action");
    // The sender is part of the row because not every command goes out as COMMAND_STATE: the
    // search key's message is sent in the name of SCENE_UI, straight to SCENE.
    struct Row {
        Ctx context;
        Code action;
        SearchId event;
        SearchObj sender;
        SearchObj receiver;
    };
    const SearchObj cs = SearchObj::COMMAND_STATE;
    const std::vector<Row> rows{
        {Ctx::Expedition, Code::PVE_EXPEDITION_BAG, SearchId::EXPEDITION_BAG_OPEN_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Expedition, Code::PVE_EXPEDITION_MENU, SearchId::EXPEDITION_MENU_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Expedition, Code::PVE_ITEM_DICTIONARY, SearchId::SEARCH_DICTIONARY_OPEN_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Bag, Code::PVE_EXPEDITION_BAG, SearchId::BAG_CLOSE_COMMAND, cs, SearchObj::EXPEDITION_BAG_POPUP},
        {Ctx::Preparation, Code::PVE_SELECT_FIRST, SearchId::SEARCH_SELECT_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Preparation, Code::PVE_PREPARATION_AREA_DETAIL, SearchId::PREPARATION_AREA_DETAIL_OPEN_COMMAND, cs,
         SearchObj::PREPARATION_UI},
        {Ctx::Preparation, Code::PVE_PREPARATION_START, SearchId::PREPARATION_START_COMMAND, cs,
         SearchObj::PREPARATION_UI},
        {Ctx::AreaDetail, Code::PVE_PREPARATION_AREA_DETAIL, SearchId::AREA_DETAIL_CLOSE_COMMAND, cs,
         SearchObj::PREPARATION_UI},
        {Ctx::Search, Code::PVE_SELECT_SECOND, SearchId::SEARCH_SELECT_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Search, Code::PVE_SEARCH, SearchId::SEARCH_CHANGE_STATE_SEARCHING, SearchObj::SCENE_UI,
         SearchObj::SCENE},
        {Ctx::Search, Code::PVE_STANCE, SearchId::SEARCH_STANCE_UI_OPEN_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::SelectTarget, Code::PVE_SELECT_THIRD, SearchId::SELECT_TARGET_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Item, Code::PVE_ITEM_USE, SearchId::ITEM_APPLY_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Item, Code::PVE_ITEM_DROP, SearchId::ITEM_DROP_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Item, Code::PVE_ITEM_MOVE, SearchId::ITEM_MOVE_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Item, Code::PVE_ITEM_OPEN_CRAFT, SearchId::ITEM_OPEN_CRAFT_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Item_Multiple, Code::PVE_ITEM_SELECT_THIRD, SearchId::ITEM_SELECT_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Item_Multiple, Code::PVE_ITEM_DROP, SearchId::ITEM_DROP_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Dictionary, Code::PVE_ITEM_DICTIONARY, SearchId::DICTIONARY_CLOSE_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Stance, Code::PVE_STANCE, SearchId::STANCE_UI_CLOSE_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Stance, Code::PVE_STANCE_NORMAL, SearchId::SEARCH_STANCE_NORMAL_COMMAND, cs, SearchObj::SCENE_UI},
        {Ctx::Stance, Code::PVE_STANCE_SPEED, SearchId::SEARCH_STANCE_SPEED_COMMAND, cs, SearchObj::SCENE_UI},
    };
    for (const Row& row : rows) {
        const std::string what = PfEnumTable(row.context).ToString(row.context) + " / " +
                                 PfEnumTable(row.action).ToString(row.action);
        commands->ResetState(row.context);
        posted.clear();
        // Two frames without a key, one for the context to be walked and one for delivery. They
        // show that merely resting in the context sends nothing, so what comes later is due to the
        // key.
        Frame();
        Frame();
        EXPECT_TRUE(From(static_cast<std::int32_t>(row.sender)).empty()) << what << ": nothing without a key";
        posted.clear();
        Press(row.action);
        std::vector<ZuEventMessage> sent;
        // One press may cause further messages from the same sender, so only the row's own event
        // is counted, and it must come exactly once.
        for (const ZuEventMessage& m : From(static_cast<std::int32_t>(row.sender)))
            if (m.eventId == static_cast<std::int32_t>(row.event)) sent.push_back(m);
        ASSERT_EQ(sent.size(), 1u) << what;
        EXPECT_EQ(sent[0].receiverId, static_cast<std::int32_t>(row.receiver)) << what;
        if (row.event == SearchId::SEARCH_SELECT_COMMAND || row.event == SearchId::SELECT_TARGET_COMMAND) {
            const auto unit = sent[0].param.at(0).TryObject<ZuPvECharacter>();
            ASSERT_NE(unit, nullptr) << what;
            // The table holds only the first, second and third select actions, so anything that is
            // neither first nor second is index 2.
            const std::size_t index = row.action == Code::PVE_SELECT_FIRST    ? 0
                                      : row.action == Code::PVE_SELECT_SECOND ? 1
                                                                              : 2;
            EXPECT_EQ(unit, run->myTeam->GetCharacters().at(index)) << what;
        }
        if (row.event == SearchId::ITEM_SELECT_COMMAND) {
            const auto* index = sent[0].param.at(0).TryValue<std::int32_t>();
            ASSERT_NE(index, nullptr);
            // Indexes start at 0, so the third item is 2.
            EXPECT_EQ(*index, 2);
        }
        // A search step started by the row must not leak into the next row.
        if (State() != "Ready2Action") {
            // The search key really starts a search, and the rows after it need Ready2Action
            // again, or their keys would be ignored.
            run->ChangeState_Search("Ready2Action");
            Settle();
        }
    }
}

TEST_F(InputContextTest, AnActionBoundNowhereInTheContextPostsNothing) {
    struct Row {
        Ctx context;
        Code action;
    };
    // Some of these keys work elsewhere: the dictionary key acts in Expedition but not in Bag, and
    // the item select keys act in Item_Multiple but not in Item. The rows show that a binding does
    // not leak from one context into another.
    for (const Row& row : {Row{Ctx::None, Code::PVE_SELECT_FIRST}, Row{Ctx::Expedition, Code::PVE_COMMAND},
                           Row{Ctx::Bag, Code::PVE_ITEM_DICTIONARY}, Row{Ctx::Item, Code::PVE_ITEM_SELECT_FIRST}}) {
        commands->ResetState(row.context);
        posted.clear();
        Press(row.action);
        EXPECT_TRUE(FromContexts().empty()) << PfEnumTable(row.action).ToString(row.action);
    }
}

TEST_F(InputContextTest, TheSearchsActionsWaitForReady2ActionAndTheMapsUnitActionsWaitForItsEnd) {
    struct Row {
        Ctx context;
        Code action;
        bool inReady2Action;
        bool posts;
    };
    // The select key appears on both sides of the rule. In Search it does nothing outside
    // Ready2Action; in Expedition it is the other way round, silent in Ready2Action and active in
    // WaitForAction.
    const std::vector<Row> rows{
        {Ctx::Search, Code::PVE_SELECT_FIRST, false, false},    {Ctx::Search, Code::PVE_ITEM_DICTIONARY, false, false},
        {Ctx::Search, Code::PVE_STANCE, false, false},          {Ctx::Search, Code::PVE_SEARCH, false, false},
        {Ctx::Stance, Code::PVE_STANCE_SPEED, false, false},    {Ctx::Search, Code::PVE_ITEM_DICTIONARY, true, true},
        {Ctx::Expedition, Code::PVE_SELECT_FIRST, true, false}, {Ctx::Expedition, Code::PVE_SELECT_FIRST, false, true},
    };
    for (const Row& row : rows) {
        run->ChangeState_Search(row.inReady2Action ? "Ready2Action" : "WaitForAction");
        commands->ResetState(row.context);
        Settle();
        // Changing the search state can post messages of its own, so they are settled and dropped
        // before the key goes down.
        posted.clear();
        pf::Input::Driver().TapKey(KeyOf(row.action));
        Frame();
        Frame();
        // Both senders count, because the search key's message bears SCENE_UI and would be missed
        // among the contexts' messages alone.
        const bool sent = !FromContexts().empty() ||
                          !From(static_cast<std::int32_t>(SearchObj::SCENE_UI)).empty();
        EXPECT_EQ(sent, row.posts) << PfEnumTable(row.context).ToString(row.context) << " / "
                                   << PfEnumTable(row.action).ToString(row.action) << " ready "
                                   << row.inReady2Action;
    }
}

TEST_F(InputContextTest, AUnitActionPastTheLastUnitPasses) {
    // Two units remain, at indexes 0 and 1, so the third select action points past the end of the
    // list.
    run->myTeam->RemoveCharacter(ZuPvETeam::CharacterID::THIRD);
    ASSERT_EQ(run->myTeam->GetCharacters().size(), 2u);
    for (Ctx ctx : {Ctx::Preparation, Ctx::SelectTarget}) {
        commands->ResetState(ctx);
        posted.clear();
        Press(Code::PVE_SELECT_THIRD);
        EXPECT_TRUE(FromContexts().empty()) << PfEnumTable(ctx).ToString(ctx);
        // The control for the silence above: the same context answers a key whose unit exists, so
        // it was the missing unit that stopped the other one. That one posted nothing, hence
        // exactly one message in all.
        Press(Code::PVE_SELECT_SECOND);
        EXPECT_EQ(FromContexts().size(), 1u) << PfEnumTable(ctx).ToString(ctx) << ": the second one is there";
    }
}

// Adds a battle to the run and starts in the Battle context. Choosing switches between the state
// that waits for a card or item and one that plays a card, the condition on which the battle's
// keys depend.
class InputBattleContextTest : public InputContextTest {
protected:
    void SetUp() override {
        InputContextTest::SetUp();
        auto controller = std::make_shared<ZuPvEBattleController>();
        // The raw pointer stays good after the local one is gone, because the run shares ownership
        // of the controller.
        battle = controller.get();
        run->p_battleController = controller;
        commands->ResetState(Ctx::Battle);
    }
    void Choosing(bool choosing) {
        battle->p_battleData()->SetStateData(choosing ? ZuE_PVE_BATTLE_STATE::UseCardOrItem
                                                      : ZuE_PVE_BATTLE_STATE::CardAction,
                                             {});
    }
    std::vector<ZuEventMessage> Sent(SearchId id) const {
        std::vector<ZuEventMessage> out;
        // Narrowed to what the contexts sent, so a message with the same event from the battle
        // itself is not counted.
        for (const ZuEventMessage& m : FromContexts())
            if (m.eventId == static_cast<std::int32_t>(id)) out.push_back(m);
        return out;
    }
    ZuPvEBattleController* battle = nullptr;
};

TEST_F(InputBattleContextTest, TheTurnEndIsNotSwallowedWhileAMergePlays) {
    Choosing(true);
    // The battle still waits for a choice while a card action plays. That stops the swap but must
    // not stop the end of the turn.
    battle->SetPlayCardAction(true);
    // Both keys go down in the same frame and stay down. The refused swap must not end the walk
    // through the bindings, or the turn end would be lost with it.
    pf::Input::Driver().PressKey(KeyOf(Code::PVE_CHANGE_SLOT));
    pf::Input::Driver().PressKey(KeyOf(Code::PVE_END_TURN));
    Frame();
    Frame();
    EXPECT_TRUE(Sent(SearchId::BATTLE_CARD_UI_SWAP_COMMAND).empty()) << "no swap during a card action";
    const auto ends = Sent(SearchId::BATTLE_CONTROLLER_TURN_END);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].receiverId, static_cast<std::int32_t>(SearchObj::BATTLE_CONTROLLER));
    // The message says whose turn ends, boxed as a TeamID; for the player's key that is BLUE.
    const auto* team = ends[0].param.at(0).TryValue<ZuPvETeam::TeamID>();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(*team, ZuPvETeam::TeamID::BLUE);

    // Both keys still held: neither went down again, so nothing more is sent.
    posted.clear();
    Frame();
    Frame();
    EXPECT_TRUE(FromContexts().empty());
    // The input driver is shared, so keys still held would reach the next test. The frame
    // afterwards lets the release take effect.
    pf::Input::Driver().ReleaseKey(KeyOf(Code::PVE_CHANGE_SLOT));
    pf::Input::Driver().ReleaseKey(KeyOf(Code::PVE_END_TURN));
    Frame();
}

TEST_F(InputBattleContextTest, TheBattlesKeysActOnlyWhileTheBattleWaitsForACard) {
    struct Row {
        Code action;
        SearchId event;
        bool choosing;
        bool posts;
    };
    // Swap and select are tried in both states. The turn end appears only with the battle busy, as
    // the test before this one covers it while a choice is open.
    for (const Row& row : {Row{Code::PVE_CHANGE_SLOT, SearchId::BATTLE_CARD_UI_SWAP_COMMAND, true, true},
                           Row{Code::PVE_CHANGE_SLOT, SearchId::BATTLE_CARD_UI_SWAP_COMMAND, false, false},
                           Row{Code::PVE_END_TURN, SearchId::BATTLE_CONTROLLER_TURN_END, false, false},
                           Row{Code::PVE_SELECT_FIRST, SearchId::SEARCH_SELECT_COMMAND, true, true},
                           Row{Code::PVE_SELECT_FIRST, SearchId::SEARCH_SELECT_COMMAND, false, false}}) {
        Choosing(row.choosing);
        posted.clear();
        Press(row.action);
        EXPECT_EQ(Sent(row.event).size(), row.posts ? 1u : 0u)
            << PfEnumTable(row.action).ToString(row.action) << " choosing " << row.choosing;
    }
}

TEST_F(InputContextTest, TheCraftKeysPassWhileNoCraftPopupIsShown) {
    commands->ResetState(Ctx::Craft);
    // Makes sure that the missing popup is the reason for the silence. The keys below are craft
    // keys and have nothing to act on without it.
    ASSERT_EQ(Duskwarden::PvE::ZuUIP_SceneUI::p_craftPopup(), nullptr);
    for (Code code : {Code::PVE_ITEM_SELECT_FIRST, Code::PVE_ITEM_SELECT_FORTH, Code::PVE_CRAFT}) Press(code);
    EXPECT_TRUE(FromContexts().empty());
    EXPECT_EQ(MachineKey(), "Craft") << "the context stays";
}

} // namespace
} // namespace dwtest

// --- a stale answer of the preparation screen ---
namespace dwtest {
namespace {

// The preparation screen's answer comes a frame after the question; the
// search may have begun meanwhile (its start can follow the screen's opening
// within the same frame): an answer about a screen since closed must not
// take the search's keys away.
TEST_F(InputContextTest, AnAnswerOfThePreparationScreenAfterTheContextMovedIsDropped) {
    // The lambdas capture nothing, so they convert to the plain function pointer; the controller
    // has to come in as an argument.
    struct Row {
        const char* what;
        void (*move)(ZuPvECommandController&);
        Ctx after;
    };
    const Row rows[] = {
        {"a change", [](ZuPvECommandController& c) { c.ChangeState(Ctx::Search); }, Ctx::Search},
        {"a return",
         [](ZuPvECommandController& c) {
             // This ends in Search, the same context in which the question was asked, and the
             // answer is dropped all the same. Comparing the context before and after would not
             // notice; what counts is that it moved at all.
             c.ChangeState(Ctx::Item);
             c.ReturnState();
         },
         Ctx::Search},
        {"nothing", [](ZuPvECommandController&) {}, Ctx::Expedition},
    };
    for (const Row& row : rows) {
        // Begins every row from Search, so that a context left by the row before cannot decide the
        // outcome.
        commands->ResetState(Ctx::Search);
        commands->ResetState(); // the search screen is not up: asks
        // The question is delivered before the context moves, so the answer below belongs to a
        // question asked earlier.
        Frame();
        row.move(*commands);
        ZuPvEScene::RegistEvent(SearchId::PREPARATION_IS_ACTIVE, SearchObj::PREPARATION_UI,
                                SearchObj::COMMAND_CONTROLLER, {pf::Box(false)});
        Frame();
        // Only the row in which nothing moved takes the answer: false means the preparation screen
        // is not up, which leads to Expedition. The other two stay in Search and keep its keys.
        EXPECT_EQ(commands->p_curState(), row.after) << row.what;
    }
}

} // namespace
} // namespace dwtest
