// The facade's area moves, searches, prison-camp check and rests against the
// development server's battle peer, and the reply helpers and the search
// result queue every action shares. The session, the HUD, the item popup,
// the remembered items, the effect layer, the area transition, the crafting
// navigator and the team players view are real, and what the facade changes
// in the session is read from its hub; what it still reaches through slots is
// recorded.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/panels/NavigatorTreeEntries.h"
#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamViews.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/skills/ButtonCoolDownControl.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/ZuGameManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/lib/Format.h"
#include "tests/battle/BackGroundScene.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/battle/IngameClientFixture.h"
#include "tests/battle/ItemPopupFixture.h"
#include "tests/battle/TeamHudFixture.h"
#include "tests/support/BattleSessionDouble.h"

namespace {

using Duskwarden::Model::ActionResult;
using Duskwarden::Model::BattleSearchResultType;
using Duskwarden::Model::CastingType;
using Duskwarden::Model::SearchResult;
using Steps = std::vector<std::string>;
using nlohmann::json;

// Calls the facade as the battle screen would and compares three records with exact lists: the
// methods the peer received, the steps noted from hub events and watched objects, and the
// action-log lines. A test with a server side loads its scenario and connects through Play, calls
// the facade, then steps frames until the reply has taken effect. The session double answers from
// area and mode, so a test changes those members before the call; area also follows the player's
// own area through the hub. Some effects come with the call and others with the reply, and tests
// clear steps in between to tell them apart.
constexpr int PrisonCamp = 23;

// Tells when its object comes on screen.
struct FieldActionsShownWatch : pf::Behaviour {
    // Assigned after the component is added, so it may still be empty when OnEnable first runs.
    std::function<void()> shown;
    void OnEnable() override {
        if (shown) shown();
    }
};

class FieldActionsTest : public dwtest::IngameClientFixture {
protected:
    void SetUp() override {
        IngameClientFixture::SetUp();
        // The double is shared beyond this fixture, and the functions set below capture this
        // fixture. The copy lets TearDown put the earlier ones back before the captured members
        // are gone.
        savedIngame = dwtest::BattleSession();
        facade = client->gameObject()->AddComponent<Ingame_Socket>();
        engine.Step(0.016f); // started: the search queue exists

        auto& ingame = dwtest::BattleSession();
        ingame.sessionExists = [] { return true; };
        ingame.currentFieldType = [this] { return area; };
        ingame.playMode = [this] { return mode; };
        ingame.myNickname = [] { return std::string("me"); };

        // The session's hub, whose field effects and animation the facade
        // drives, and which tells what the player takes of the replies.
        session = Ingame::InitScenario();
        IngameEventManager& hub = *session->eventManager;
        hub.OnFieldEffectForceDeactivated.Subscribe(this, [this] { Note("fieldEffectsOff"); });
        hub.OnAnimationSetTrigger.Subscribe(this, [this](const std::string& trigger) { Note("trigger " + trigger); });
        PlayerContext* player = session->player.get();
        // Copies the player's new area into the member the double answers from, so after a move
        // the facade and the player agree on where the player is.
        hub.OnFieldUpdate.Subscribe(this, [this, player] {
            area = player->currentFieldType;
            Note(pf::Format("area {0}", area));
        });
        // The health status is raised at the end of each character update.
        held = player->fieldCharacter.get();
        // The event also comes for updates that keep the same character record. Comparing the
        // pointer with the last one seen notes "me" just when the record was replaced; a record
        // without a nickname is noted as "me " with nothing after the blank.
        hub.OnUpdateHealthStatus.Subscribe(this, [this, player](Duskwarden::Model::HealthStatus) {
            if (player->fieldCharacter.get() == held) return;
            held = player->fieldCharacter.get();
            Note("me " + held->userNickname);
        });
        hub.OnEquipmentsUpdated.Subscribe(this, [this](const Duskwarden::Model::Equipments&) { Note("equipments"); });
        hub.OnUpdateCharacterLevelAndExp.Subscribe(
            this, [this](int level, float, bool) { Note(pf::Format("ability {0}", level)); });
        hub.OnUpdateBattleAbility.Subscribe(
            this, [this](float o, float d) { Note(pf::Format("battleAbility {0} {1}", o, d)); });

        // The main HUD and the battle UI manager with its hacking bar, which
        // the facade reads and changes.
        hudRoot = pf::SceneObject::Create("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*hudRoot);
        hud = hudRoot->GetComponent<Ingame_Basic>();
        // The search touch area and the start item button the moves switch.
        HudPart("UIB_ChangeStartItem")->SetActive(true);
        IngameUIManager::BuildTemplate(*pf::SceneObject::Create("IngameUIManager"));
        // The casting bar, whose running action the moves and rests end.
        pf::SceneObject* overlay = pf::SceneObject::Create("CastingUI");
        CastingUI::BuildTemplate(*overlay);
        casting = overlay->AddComponent<CastingUI>();
        // The effect layer, whose exhaustion notes "exhaust" as it shows.
        effects = fxtest::BuildEffectLayer();
        effects->Exhaust->AddComponent<FieldActionsShownWatch>()->shown = [this] { Note("exhaust"); };
        // The item popup, whose craft list previews what a search found, and
        // the remembered items; the sample item table names what they show.
        dwtest::LoadItemTable([](ItemDB::Model&) {});
        pf::SceneObject* popupRoot = pf::SceneObject::Create("Ingame_ItemPopup");
        Ingame_ItemPopup::BuildTemplate(*popupRoot);
        popup = popupRoot->GetComponent<Ingame_ItemPopup>();
        Ingame_RememberBox::BuildTemplate(*pf::SceneObject::Create("Ingame_RememberBox"));
        box = Ingame_RememberBox::inst();

        hub.OnActionLog.Subscribe(this, [this](AllLogType type, const std::string& text, const std::string&) {
            if (type == AllLogType::LOG) log.push_back(text);
        });
        // The touch area behind the popups, shown as an open popup leaves it.
        collider = pf::SceneObject::CreateUI("MainCollider")->AddComponent<Ingame_MainCollider>();
        collider->SetActiveMainCollider(true);
        // The search sequence, whose walk a trap or an ambush interrupts (the
        // area picture blurs for it) and which the failed searches end: it
        // stands searching until a cancel sets it back to ready.
        // It starts on the player's area, which it takes as the one shown.
        session->player->currentFieldType = area;
        background = dwtest::BuildAreaPicture();
        engine.Step(0.016f);
        // Building the scene can raise events and enable watched objects. Dropping those notes
        // lets a test compare steps with an exact list that starts at its own action.
        steps.clear();
        search = pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
        search->currentSequence = SearchManager::SequenceSearch::Searching;
    }
    // The session goes first, while the double still answers and the client still exists. The item
    // table, the game mode and the localization are global, so a value left here would reach the
    // next test; the base fixture is taken down last.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_item(nullptr);
        dwtest::BattleSession() = savedIngame;
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        LocalizationDB::ResetForTests();
        IngameClientFixture::TearDown();
    }

    void Note(const std::string& step) { steps.push_back(step); }
    // The move button's cooldown; 0 when none runs.
    float MoveCoolDown() const {
        // The control may be absent, and its duration counts just while a cooldown runs, so both
        // are checked before reading it.
        const ButtonCoolDownControl* button = hud->p_moveButtonCoolDown();
        return button && button->IsDuration() ? button->p_duration() : 0.f;
    }
    static bool HackingOpened() { return IngameUIManager::Instance()->IsHackingOpened(); }
    bool Has(const std::string& step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }
    // The casting bar runs an action of that kind.
    void Cast(CastingType type) const { casting->ShowUI(type, 10.f, {}, nullptr); }
    bool Casting() const { return casting->GetRestStatus(false); }
    bool ColliderClosed() const { return !collider->gameObject()->ActiveSelf(); }
    // The HUD's object of that name.
    pf::SceneObject* HudPart(const std::string& name) const {
        // Inactive parts are searched too, because the tests look up parts that a move has just
        // switched off.
        for (pf::Transform* part : hudRoot->GetComponentsInChildren<pf::Transform>(true))
            if (part->gameObject()->Name() == name) return part->gameObject();
        ADD_FAILURE() << "no HUD part " << name;
        // ADD_FAILURE marks the test failed without leaving the function, so the root is returned
        // to give callers an object they can dereference.
        return hudRoot;
    }

    void Play(const json& scenario) {
        peer.Load(scenario);
        // A fatal assertion leaves just this helper. The calling test runs on after a failed
        // connection, already marked as failed.
        ASSERT_TRUE(Connect());
    }
    // The methods the peer received, pings left out.
    Steps Sent() const {
        Steps methods = peer.RequestMethods();
        // Pings depend on timing and would make an exact list of methods fail at random.
        std::erase(methods, std::string("ping"));
        return methods;
    }
    // No request arrives within a short while.
    bool NothingSent() {
        // Ten frames of 0.016 s let the client send what it has queued; then the peer gets up to
        // 150 ms of real time to see it. The wait succeeds when something arrived, hence the
        // negation.
        for (int i = 0; i < 10; ++i) engine.Step(0.016f);
        return !peer.WaitFor([](const json& l) { return !l["received"].empty(); }, std::chrono::milliseconds(150));
    }
    bool StepUntilSteps(const std::string& step) {
        return StepUntil([&] { return Has(step); });
    }
    bool SearchCancelled() const { return search->currentSequence == SearchManager::SequenceSearch::None; }
    // The area transition under way to that area.
    static bool Transition(int field) {
        // There may be no transition at all, which counts as not under way.
        const MoveMapEffect* transition = MoveMapEffect::Live();
        return transition && transition->IsRunningMoveEffect() && transition->FieldType() == field;
    }
    // The crafting navigator aimed at a knife of whetstones, its material
    // row hidden again: a redraw of its list shows the row and notes
    // "navigator".
    void AimNavigator() {
        pf::SceneObject* root = pf::SceneObject::Create("Ingame_TreeNavigator");
        Ingame_TreeNavigator::BuildTemplate(*root);
        NavigatorTreeEntries* list = root->GetComponent<Ingame_TreeNavigator>()->listPanel->materialList.Get();
        NavigatorTreeRecipe recipe;
        recipe.targetItem = dwtest::kKnife;
        NaviTreeItem line;
        line.item = &GameDB::item()->Find(dwtest::kWhetstone);
        line.treeGrade = 1;
        line.highTreeItemCode = dwtest::kKnife;
        recipe.materials = std::vector<NaviTreeItem>{line};
        list->gameObject()->SetActive(true); // the player opened the list
        list->UpdateMaterials(recipe);
        ASSERT_FALSE(list->entrties.empty());
        pf::SceneObject* row = list->entrties.front()->gameObject();
        // Hidden before the watch is added, so the note can come from nothing but a later redraw
        // that shows the row again.
        row->SetActive(false);
        row->AddComponent<FieldActionsShownWatch>()->shown = [this] { Note("navigator"); };
    }

    static std::shared_ptr<SearchResult> Result(BattleSearchResultType type) {
        auto r = std::make_shared<SearchResult>();
        r->searchResultType = type;
        return r;
    }
    // An exchange between the local player ("me") and "foe".
    static Duskwarden::Model::FightInfo Exchange(bool meAttacks) {
        Duskwarden::Model::FightUnitInfo me, foe;
        // The same name the double gives as the local player's nickname; who strikes first is told
        // by comparing names.
        me.nickname = "me";
        foe.nickname = "foe";
        Duskwarden::Model::FightInfo fight;
        fight.attackerInfo = meAttacks ? me : foe;
        fight.defenderInfo = meAttacks ? foe : me;
        fight.fightAttackType = Duskwarden::Model::FightAttackType::Normal;
        return fight;
    }

    // The popup previewed a found item: its craft list holds what the item makes.
    bool Previewed() const { return !popup->p_resultList().empty(); }
    int Remembered() const {
        int shown = 0;
        // Counts the slots that hold an item, whatever their position, so gaps do not matter.
        for (int i = 0; i < Ingame_RememberBox::SLOT_MAX_COUNT; ++i) shown += box->p_box(i).fieldItem ? 1 : 0;
        return shown;
    }

    Ingame_Socket* facade = nullptr;
    Ingame* session = nullptr;
    const Duskwarden::Model::FieldCharacter* held = nullptr;
    SearchManager* search = nullptr;
    BackGroundMapEffect* background = nullptr;
    EffectManager* effects = nullptr;
    Ingame_ItemPopup* popup = nullptr;
    Ingame_RememberBox* box = nullptr;
    dwtest::BattleSessionDouble savedIngame;
    int area = 7;
    int mode = 20; // a solo mode
    Ingame_Basic* hud = nullptr;
    CastingUI* casting = nullptr;
    Ingame_MainCollider* collider = nullptr;
    pf::SceneObject* hudRoot = nullptr;
    Steps steps;
    Steps log;
};

// --- area moves ---

TEST_F(FieldActionsTest, AMoveToNoAreaOrToTheCurrentOneSendsNothing) {
    Play(json::object());
    dwtest::Lines lines;
    facade->StartMoveMap(0);
    // Area 0 is refused with an error line and leaves the touch area open, while a move to the
    // area the player is already in closes it without a request. The one NothingSent below covers
    // both calls.
    EXPECT_TRUE(std::any_of(lines.Errors().begin(), lines.Errors().end(),
                            [](const std::string& l) { return l.find("StartMoveMap") != std::string::npos; }));
    EXPECT_FALSE(ColliderClosed());
    facade->StartMoveMap(area);
    EXPECT_TRUE(ColliderClosed());
    EXPECT_TRUE(NothingSent());
    EXPECT_FALSE(facade->GetMovingMap());
}

TEST_F(FieldActionsTest, ASecondMoveWhileOneIsUnderWaySendsNothingYetEndsTheRunningRest) {
    Play(json::object());
    // Set by hand to stand for a move whose reply has not come yet.
    facade->SetMovingMap(true);
    Cast(CastingType::HP_CURE);
    facade->StartMoveMap(5);
    ASSERT_TRUE(peer.WaitForRequests(1));
    // One request is expected and has arrived. The extra frames give a wrongly sent shiftField
    // time to show up before the list is compared.
    for (int i = 0; i < 10; ++i) engine.Step(0.016f);
    EXPECT_EQ(Sent(), Steps{"suspendRest"});
    // Turning the field effects off belongs to a move that really starts, so its absence shows the
    // second move stopped before that.
    EXPECT_FALSE(Has("fieldEffectsOff"));
}

TEST_F(FieldActionsTest, AFailedMoveKeepsTheAreaAndRestoresTheFlagAndTheSearchTouchArea) {
    Play({{"methods", {{"shiftField", {{"cod", 4024}}}}}});
    // The rest popup, open: the move's reply closes it.
    pf::SceneObject* restRoot = pf::SceneObject::Create("Ingame_Rest");
    Ingame_Rest::BuildTemplate(*restRoot);
    Ingame_Rest* rest = restRoot->GetComponent<Ingame_Rest>();
    rest->openPopup();
    ASSERT_TRUE(rest->IsOpened());
    facade->StartMoveMap(5);
    // Checked before any frame is stepped: the flag, the effects and the hidden touch area come
    // with the call, not with the reply.
    EXPECT_TRUE(facade->GetMovingMap());
    EXPECT_EQ(steps, (Steps{"fieldEffectsOff"}));
    EXPECT_FALSE(HudPart("SearchCollider")->ActiveSelf()) << "no search while moving";
    // From here on only the reply can add a step. The list staying empty shows that a refused move
    // changes neither the area nor the character.
    steps.clear();
    ASSERT_TRUE(StepUntil([&] { return HudPart("SearchCollider")->ActiveSelf(); }));
    EXPECT_TRUE(HudPart("SearchCollider")->ActiveSelf()) << "the search touch area is back";
    EXPECT_TRUE(steps.empty());
    // The wait ends on the touch area, which may come back while the popup is still fading, so
    // either state is accepted.
    EXPECT_TRUE(rest->IsFading() || !rest->IsOpened()) << "the rest popup closes";
    EXPECT_FALSE(facade->GetMovingMap());
    EXPECT_EQ(area, 7);
    EXPECT_EQ(log, Steps{"이동할수 있는곳이 아냐"});
}

TEST_F(FieldActionsTest, AMoveOutOfThePrisonCampTakesTheRequestedAreaAndKeepsTheFlagForTheTransition) {
    // Changes just what the double answers. The player's own currentFieldType is still the 7 given
    // in SetUp until the reply sets it to 5.
    area = PrisonCamp;
    // 2^32 + 95: the countdown keeps the low 32 bits.
    Play(
        {{"methods",
          {{"shiftField",
            {{"expectPrm", {{"typeCode", 5}}},
             {"rst", {{"restrictRemainSec", 4294967391LL}, {"shiftFieldCoolTime", 4.5}, {"me", {{"unn", "me"}}}}}}}}}});
    // One item is remembered beforehand, so that a count of 0 after the move shows the box was
    // emptied.
    box->SetRememberBox({dwtest::Field(dwtest::kWhetstone, "fi-r")});
    AimNavigator();
    facade->StartMoveMap(5);
    ASSERT_TRUE(StepUntil([&] { return MoveCoolDown() > 0; }));
    EXPECT_FLOAT_EQ(MoveCoolDown(), 4.5f);
    EXPECT_FALSE(HudPart("SearchCollider")->ActiveSelf());
    EXPECT_FALSE(HudPart("UIB_ChangeStartItem")->ActiveSelf()) << "the start item is kept out of the camp";
    // The first step comes with the call. The reply then sets the area before the character, and
    // redraws the navigator last. The two zeros are there because the reply's "me" carries a name
    // but no offence or defence.
    EXPECT_EQ(steps, (Steps{"fieldEffectsOff", "area 5", "battleAbility 0 0", "me me", "navigator"}));
    EXPECT_TRUE(Transition(5)) << "the screen changes area";
    EXPECT_EQ(Remembered(), 0) << "the items remembered belong to the area left";
    EXPECT_EQ(facade->p_fieldRestrictRemainSec(), 95);
    // Unlike after a refused move, the flag stays up once the reply is applied, so a further move
    // is held back while the screen changes.
    EXPECT_TRUE(facade->GetMovingMap());
    // The peer notes a request whose parameters differ from "expectPrm"; none noted means the
    // request asked for area 5.
    EXPECT_TRUE(peer.Log()["mismatches"].empty());
}

TEST_F(FieldActionsTest, NoCoolDownWithoutOneAndTeamMatesInTheNewAreaAreMarkedInTeamModes) {
    mode = 40; // TEAM
    // The team players view, which shows Fen, a mate in area 9.
    auto team = std::make_unique<TeamGameContext>(*session->eventManager);
    team->mode = mode;
    team->teamPlayers.Set("Fen", dwtest::TeamMate("Fen", 60.f, 9));
    // The raw pointer is taken before the ownership moves, since the move leaves team empty. The
    // player therefore never points at the context that the next line replaces.
    session->player->game = team.get();
    session->game = std::move(team);
    PanelAllTeamPlayers::BuildTemplate(*pf::SceneObject::Create("PanelAllTeamPlayers"));
    engine.Step(0.016f);
    ASSERT_NE(PanelAllTeamPlayers::Built("FieldActionsTest"), nullptr);
    const auto fenMarked = [] {
        // Fen is the one mate set, so the first entry of the view is his.
        const TeamPlayerViewEntry& fen = *PanelAllTeamPlayers::inst()->GetView()->ViewEntries()[0].Get();
        const std::string text =
            fen.transform()->Find("FieldName")->gameObject()->GetComponent<pf::ui::Label>()->Text();
        // A prefix test: the mark is a colour tag in front of the area's name, so the name itself
        // need not be known.
        return text.rfind("[00DD13FF]", 0) == 0;
    };
    // Fen stands in area 9 and the player in 7, so he must start unmarked or the wait below would
    // prove nothing.
    ASSERT_FALSE(fenMarked());
    Play({{"methods", {{"shiftField", {{"rst", {{"shiftFieldCoolTime", 0}}}}}}}});
    facade->StartMoveMap(9);
    ASSERT_TRUE(StepUntil(fenMarked)) << "the mate in the new area is marked";
    // A cooldown of 0 in the reply starts none, where 4.5 in the test above starts one.
    EXPECT_EQ(MoveCoolDown(), 0.f);
    EXPECT_TRUE(HudPart("UIB_ChangeStartItem")->ActiveSelf()) << "not in the prison camp";
}

TEST_F(FieldActionsTest, AMoveWhileHackingCancelsTheHackingFirst) {
    Play(json::object());
    IngameUIManager::Instance()->ShowHackingUI({});
    ASSERT_TRUE(HackingOpened());
    facade->StartMoveMap(5);
    ASSERT_TRUE(peer.WaitForRequests(2));
    // The order matters here: the hacking is called off before the move is requested, not after
    // its reply.
    EXPECT_EQ(Sent(), (Steps{"cancelHacking", "shiftField"}));
    EXPECT_FALSE(IngameUIManager::Instance()->IsHackingRunning()) << "the hacking is cancelled";
}

// --- searches ---

TEST_F(FieldActionsTest, ASearchReplyIsQueuedForTheSequence) {
    Play({{"methods",
           {{"search", {{"rst", {{"searchResultType", 7}, {"itemList", {{{"itm", dwtest::kWhetstone}}}}}}}}}}});
    facade->StartSearch();
    ASSERT_TRUE(StepUntil([&] { return Previewed(); }));
    // Takes the result out of the queue, which is why the second call further down finds none.
    const auto result = facade->GetSearchResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->searchResultType, BattleSearchResultType::FIND_FIELD_ITEM);
    // The reply carries no time, so a value above 0 shows the result was stamped when it was
    // received.
    EXPECT_GT(result->receiveTime, 0.0f);
    EXPECT_EQ(facade->GetSearchResult(), nullptr) << "an empty queue answers none";
}

TEST_F(FieldActionsTest, EitherFailedSearchCancelsTheSequence) {
    // The item search does too: its walk would otherwise wait for ever.
    for (const bool itemSearch : {false, true}) {
        SCOPED_TRACE(itemSearch ? "item search" : "area search");
        Play({{"methods", {{"search", {{"cod", 4112}}}}}});
        steps.clear();
        log.clear();
        // The previous round left the sequence cancelled. Without this the wait would be over
        // before the second search had failed.
        search->currentSequence = SearchManager::SequenceSearch::Searching;
        if (itemSearch) {
            Duskwarden::Model::FieldItem item;
            item.item = 301;
            item.fieldItemCode = "77";
            facade->StartItemSearch(item);
        } else {
            facade->StartSearch();
        }
        ASSERT_TRUE(StepUntil([&] { return SearchCancelled(); }));
        EXPECT_EQ(log, Steps{"탐색할 수 없어"});
    }
    const auto received = peer.Requests();
    ASSERT_FALSE(received.empty());
    // The item search runs in the second round, so it is the last request. The item code travels
    // as a number and the field item code as the string it was given.
    EXPECT_EQ(received.back()["prm"], (json{{"itemCode", 301}, {"fieldItemCode", "77"}}));
}

TEST_F(FieldActionsTest, ASearchReplyWithoutAReadableRecordEndsTheSearchWithALogLine) {
    // Each of these is a successful answer whose content cannot be used. They must end like a
    // failure, since the sequence would otherwise go on waiting for a result.
    const json replies[] = {
        json::object(),                         // no "rst" at all
        {{"rst", "not a record"}},              // does not decode
        {{"rst", {{"searchResultType", "x"}}}}, // a kind that is not a number
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.dump());
        Play({{"methods", {{"search", reply}}}});
        steps.clear();
        search->currentSequence = SearchManager::SequenceSearch::Searching;
        dwtest::Lines lines;
        facade->StartSearch();
        ASSERT_TRUE(StepUntil([&] { return SearchCancelled(); }));
        // Nothing half-read may be left in the queue for the sequence to pick up.
        EXPECT_TRUE(facade->SearchResultList()->empty());
        EXPECT_TRUE(std::any_of(lines.Texts().begin(), lines.Texts().end(), [](const std::string& l) {
            return l.find("[Ingame_Socket.Debug] ErrorCode: 200") != std::string::npos;
        }));
    }
}

TEST_F(FieldActionsTest, AResultOfAnUnknownKindIsQueuedForTheSequenceToLogAndDrop) {
    Play({{"methods", {{"search", {{"rst", {{"searchResultType", 42}}}}}}}});
    facade->StartSearch();
    // The number is kept as it came, even with no enumerator for it; decoding refuses a kind that
    // is no number, not one that is unknown.
    ASSERT_TRUE(StepUntil([&] { return !facade->SearchResultList()->empty(); }));
    EXPECT_FALSE(Previewed()) << "nothing found, nothing to preview";
    const auto result = facade->GetSearchResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(static_cast<int>(result->searchResultType), 42);
    // As a leftover it is settled as nothing.
    facade->SearchResultList()->push_back(result);
    facade->EnqueueSearchResult(Result(BattleSearchResultType::NONE));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(facade->SearchResultList()->size(), 1u);
}

TEST_F(FieldActionsTest, ASearchOnAClosedSocketCancelsAndLogsTheMissingReply) {
    dwtest::Lines lines;
    facade->StartSearch(); // never connected
    // No frame is stepped in between: without a connection the search is cancelled within the call
    // itself.
    EXPECT_TRUE(SearchCancelled());
    EXPECT_NE(std::find(lines.Errors().begin(), lines.Errors().end(), "[Error] StartSearch :  response is null"),
              lines.Errors().end());
}

TEST_F(FieldActionsTest, ATrapOrAFirstStrikingEnemyFirstInQueueInterruptsWithoutPreview) {
    auto trap = Result(BattleSearchResultType::TRAP);
    auto ambush = Result(BattleSearchResultType::ENCOUNTER_ENEMY);
    // Both fights hold one exchange each way and differ in which comes first, so the first entry
    // decides who struck first. The foe's blow first makes an ambush; the player's blow first is
    // shown by the sequence like any find.
    ambush->fightInfoList = {Exchange(false), Exchange(true)};
    auto fairFight = Result(BattleSearchResultType::ENCOUNTER_ENEMY);
    fairFight->fightInfoList = {Exchange(true), Exchange(false)};
    fairFight->itemList = {dwtest::Field(dwtest::kWhetstone, "fi-w")};
    using Status = GameContext::IngameStatus;
    // The fair fight is the one result with an item and stands last, so the popup's craft list is
    // still empty while the two interrupting cases are checked.
    struct Case {
        const char* name;
        std::shared_ptr<SearchResult> result;
        Steps expected;
        Status status; // an ambush starts the fight's status
    } cases[] = {
        {"trap", trap, {"interrupt"}, Status::Searching},
        {"enemy strikes first", ambush, {"interrupt"}, Status::Battle},
        {"player strikes first", fairFight, {}, Status::Searching},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        search->currentSequence = SearchManager::SequenceSearch::Searching;
        session->game->gameStatus = Status::Searching;
        // The result of the previous case is still queued. It has to go, because a result
        // interrupts here as the first in the queue.
        facade->RemoveSearchResult();
        facade->EnqueueSearchResult(c.result);
        // An interruption is read from the area picture, which it puts into its battle sequence.
        // Taking the blur off again keeps the next case from seeing this one's.
        if (background->currentSequence == BackGroundMapEffect::SequenceBG::Battle) {
            Note("interrupt");
            background->SetBlurEffect(false);
        }
        EXPECT_EQ(steps, c.expected);
        EXPECT_EQ(search->GetSequence() == SearchManager::SequenceSearch::Interrupt, !c.expected.empty());
        EXPECT_EQ(Previewed(), c.expected.empty()) << "only a result the sequence shows is previewed";
        // Both interruptions stop the walk, but a trap leaves the status at Searching and just the
        // ambush changes it to Battle.
        EXPECT_EQ(session->game->gameStatus, c.status);
        EXPECT_EQ(facade->SearchResultList()->size(), 1u);
    }
}

TEST_F(FieldActionsTest, ANewResultSettlesTheOlderOnesFirstThenIsQueuedAlone) {
    Play(json::object());
    auto trap = Result(BattleSearchResultType::TRAP);
    trap->damage = 12.5f;
    trap->trap.emplace();
    auto corpse = Result(BattleSearchResultType::FIND_DEAD_ENEMY);
    auto animal = Result(BattleSearchResultType::FIND_DEAD_MONSTER);
    auto exp = Result(BattleSearchResultType::EXP_ACQUISITION);
    auto clue = Result(BattleSearchResultType::FIND_CLUE); // dropped without effect
    auto* queue = facade->SearchResultList();
    // Pushed straight into the queue, because EnqueueSearchResult would settle each one as the
    // next arrived.
    for (const auto& r : {trap, corpse, animal, exp, clue}) queue->push_back(r);

    auto found = Result(BattleSearchResultType::FIND_FIELD_ITEM);
    found->itemList = {dwtest::Field(dwtest::kWhetstone, "fi-w")};
    found->me.emplace();
    found->me->CharacterOffence = 30;
    found->me->CharacterDefence = 12;
    found->me->characterAbility.emplace();
    found->me->characterAbility->level = 4;
    facade->EnqueueSearchResult(found);

    // Five leftovers give two lines, the trap with its 12.5 damage and the experience. The two
    // bodies are given up by requests instead, and the clue leaves no trace.
    EXPECT_EQ(log, (Steps{"[트랩] 에 의해 12.5의 피해를 입었습니다", "[C9C9C9][FFFFFF]경험치[-]를 획득했습니다"}));
    // These come from the new result's "me": level 4, offence 30, defence 12. No "me" step
    // follows, so a search result updates the abilities without replacing the player's character
    // record.
    EXPECT_EQ(steps, (Steps{"ability 4", "battleAbility 30 12"}));
    EXPECT_TRUE(Previewed());
    ASSERT_EQ(queue->size(), 1u);
    EXPECT_EQ(queue->front(), found);
    ASSERT_TRUE(peer.WaitForRequests(2));
    // The requests leave in the order the bodies were queued.
    EXPECT_EQ(Sent(), (Steps{"abandonDeadEnemy", "abandonDeadMonster"}));
}

TEST_F(FieldActionsTest, WithoutTheHudLeftoverTrapAndExperienceWriteNoLine) {
    // Destroyed at once, because no frame is stepped before the results are settled.
    pf::DestroyImmediate(hud->gameObject());
    facade->SearchResultList()->push_back(Result(BattleSearchResultType::TRAP));
    facade->SearchResultList()->push_back(Result(BattleSearchResultType::EXP_ACQUISITION));
    // A NONE result has no effect of its own; it is enqueued to make the facade settle the two
    // before it, which write lines when the HUD exists.
    facade->EnqueueSearchResult(Result(BattleSearchResultType::NONE));
    EXPECT_TRUE(log.empty());
}

TEST_F(FieldActionsTest, RemovingTheQueueLogsEachResultByPosition) {
    for (auto type : {BattleSearchResultType::TRAP, BattleSearchResultType::NONE, BattleSearchResultType::FIND_CLUE})
        facade->SearchResultList()->push_back(Result(type));
    dwtest::Lines lines;
    facade->RemoveSearchResult();
    EXPECT_TRUE(facade->SearchResultList()->empty());
    Steps warnings;
    for (const auto& l : lines.Texts())
        if (l.rfind("Clear remaining", 0) == 0) warnings.push_back(l);
    // The numbers are the positions before the clearing began, 0 to 2, so they do not restart as
    // entries are removed.
    EXPECT_EQ(warnings,
              (Steps{"Clear remaining searchResults[0] type = TRAP", "Clear remaining searchResults[1] type = NONE",
                     "Clear remaining searchResults[2] type = FIND_CLUE"}));
}

// --- the prison camp and rests ---

TEST_F(FieldActionsTest, TheNoMoveCheckCallsBackWithTheCountOnlyOnSuccess) {
    // The array answers successive calls in turn: first a count of 2, then a failure.
    Play({{"methods", {{"checkNoMove", json::array({{{"rst", {{"remainCount", 2}}}}, {{"cod", 4027}}})}}}});
    std::vector<int> counts;
    facade->SendCheckNoMove([&](int n) { counts.push_back(n); });
    ASSERT_TRUE(StepUntil([&] { return !counts.empty(); }));
    facade->SendCheckNoMove([&](int n) { counts.push_back(n); });
    ASSERT_TRUE(peer.WaitForRequests(2));
    // A callback that must not come cannot be waited for, so twenty frames give the failed reply
    // time to be applied before the counts are compared.
    for (int i = 0; i < 20; ++i) engine.Step(0.016f);
    EXPECT_EQ(counts, std::vector<int>{2});
}

TEST_F(FieldActionsTest, WhileCastingRestInformationAndARestSendNothingAndNeverCallBack) {
    Play(json::object());
    // Loading bullets is not a rest, yet it holds both calls back: a running cast of another kind
    // is enough.
    Cast(CastingType::BULLET_LOAD);
    int calls = 0;
    facade->GetRestInfomation([&](auto) { ++calls; });
    facade->StartRest(3, [&] { ++calls; });
    EXPECT_TRUE(NothingSent());
    EXPECT_EQ(calls, 0);
}

TEST_F(FieldActionsTest, RestInformationAndTheRestStartCallBackOnSuccess) {
    Play({{"methods",
           {{"restInfo", {{"rst", {{"healthTic", 5}, {"cureTime", 10.5}, {"restType", 3}}}}},
            {"beginRest", {{"expectPrm", {{"restTypeCode", 4}}}, {"rst", json::object()}}}}}});
    std::shared_ptr<Duskwarden::Model::RestResult> info;
    bool started = false;
    facade->GetRestInfomation([&](auto r) { info = std::move(r); });
    // Sent without waiting for the first reply, so each callback has to be matched to its own
    // request.
    facade->StartRest(4, [&] { started = true; });
    ASSERT_TRUE(StepUntil([&] { return info && started; }));
    EXPECT_FLOAT_EQ(info->healthTic, 5);
    EXPECT_FLOAT_EQ(info->cureTime, 10.5f);
    // The rest type was checked by the peer: 4 was expected and 4 was sent.
    EXPECT_TRUE(peer.Log()["mismatches"].empty());
}

// A cast that ends on the client closes the bar, whose close tells the
// server once more; a potential with time left also tells of its end.
TEST_F(FieldActionsTest, HowEachCastEnds) {
    struct Case {
        // Here sent lists what this case adds, and endsOnClient tells whether the bar closes
        // without any reply.
        CastingType type;
        bool endCast; // EndCast rather than EndRest
        Steps sent;
        bool endsOnClient;
    } cases[] = {
        {CastingType::DURATION_POTENTIAL, false, {"potentialDeactivate", "suspendRest"}, true},
        {CastingType::HP_CURE, false, {"suspendRest"}, false},
        {CastingType::BULLET_LOAD, false, {"suspendRest"}, true},
        {CastingType::ARROW_LOAD, true, {}, false},
        {CastingType::ST_CURE, true, {"suspendRest"}, false},
    };
    // The peer keeps silent on both methods, so no reply can end the bar and whatever closes it
    // was done by the client.
    Play({{"methods", {{"suspendRest", {{"silent", true}}}, {"potentialDeactivate", {{"silent", true}}}}}});
    // The peer's list grows over the whole test, so the expected one is added up too: 2, 3, 4, 4
    // and 5 requests after the five cases.
    Steps sent;
    for (const auto& c : cases) {
        SCOPED_TRACE(pf::Format("{0} {1}", c.type, c.endCast ? "EndCast" : "EndRest"));
        Cast(c.type);
        if (c.endCast)
            facade->EndCast();
        else
            facade->EndRest();
        EXPECT_EQ(!Casting(), c.endsOnClient);
        sent.insert(sent.end(), c.sent.begin(), c.sent.end());
        // For the arrow case, which adds nothing, this returns at once; a stray request of its own
        // would show in the list of the case after it.
        ASSERT_TRUE(peer.WaitForRequests(sent.size()));
        EXPECT_EQ(Sent(), sent);
    }
    // Nothing follows the last case, so these frames do the same for a late request of its own.
    for (int i = 0; i < 10; ++i) engine.Step(0.016f);
    EXPECT_EQ(Sent(), sent);
}

TEST_F(FieldActionsTest, TheRestEndReplyRaisesIdleAlsoOnFailureAndEndsTheBarOnSuccess) {
    // Two answers for three requests: a failure, then a success that also serves the request sent
    // when the bar closes.
    Play({{"methods", {{"suspendRest", json::array({{{"cod", 4052}}, {{"rst", {{"me", {{"unn", "me"}}}}}}})}}}});
    Cast(CastingType::ST_CURE);
    facade->RequestEndRest();
    ASSERT_TRUE(StepUntilSteps("trigger idle"));
    // A refused end of the rest still returns the character to idle, but brings no character
    // update and writes its line.
    EXPECT_EQ(steps, Steps{"trigger idle"});
    EXPECT_EQ(log, Steps{"여기에서는 휴식할 수 없어."});
    steps.clear();
    facade->RequestEndRest();
    // The reply ends the bar, whose close tells the server once more; that
    // reply is applied too.
    ASSERT_TRUE(StepUntil([&] { return !Casting() && Sent().size() == 3 && client->PendingRequests().empty(); }));
    // The same three steps twice, once for each successful reply.
    EXPECT_EQ(steps,
              (Steps{"trigger idle", "battleAbility 0 0", "me me", "trigger idle", "battleAbility 0 0", "me me"}));
    // One for the refused call, one for the second call and one from the bar's own closing.
    EXPECT_EQ(Sent(), Steps(3, "suspendRest"));
}

// --- the shared reply helpers ---

TEST_F(FieldActionsTest, AnActionResultAppliesItsPartsInOrder) {
    // The text serves as its own key. Every column is filled with it, so the line reads the same
    // whichever language column is used.
    const std::string exhausted = "탈진하여 스태미너 대신 체력이 {0} 감소하였다.";
    LocalizationDB::localData.clear();
    LocalizationDB::LoadDB(SupportLanguage::Korean, {{exhausted, std::vector<std::string>(16, exhausted)}});
    auto result = std::make_shared<ActionResult>();
    result->exhaust = true;
    // A fraction above one half: rounding to nearest would give 13, while the line must say 12.
    result->exhaustDamage = 12.7f;
    result->me.emplace();
    result->me->userNickname = "me";
    result->me->memoryFieldItem = {dwtest::Field(dwtest::kWhetstone, "fi-a"), dwtest::Field(dwtest::kKnife, "fi-b"),
                                   dwtest::Field(dwtest::kBandage, "fi-c")};
    result->equipments.emplace();
    facade->ProcessActionResult(result);
    // The exhaustion shows before the character changes, and the equipment follows the character.
    EXPECT_EQ(steps, (Steps{"exhaust", "battleAbility 0 0", "me me", "equipments"}));
    EXPECT_EQ(Remembered(), 3);
    EXPECT_EQ(log, Steps{"탈진하여 스태미너 대신 체력이 12 감소하였다."}) << "the damage is rounded down";
}

TEST_F(FieldActionsTest, AFieldSkillReplyWithoutInventoryLocksTheInventoryType) {
    auto withBag = std::make_shared<Duskwarden::Model::UseFieldSkillResult>();
    withBag->inventory.emplace();
    facade->ProcessActionResult(withBag);
    // The kind of the result object decides. A plain result has no inventory either, but must not
    // lock the type as a field-skill result without one does.
    facade->ProcessActionResult(std::make_shared<ActionResult>()); // not a field-skill reply
    EXPECT_TRUE(hud->p_wantChangeInventoryTypeForSetItem());
    facade->ProcessActionResult(std::make_shared<Duskwarden::Model::UseFieldSkillResult>());
    EXPECT_FALSE(hud->p_wantChangeInventoryTypeForSetItem());
}

TEST_F(FieldActionsTest, AfterTheGameHasEndedRepliesKeepThePlayersCharacter) {
    // Set before the reply, as when an answer arrives after the match is over. The result holds a
    // character, yet just the equipment gets through.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    auto result = std::make_shared<ActionResult>();
    result->me.emplace();
    result->equipments.emplace();
    facade->ProcessActionResult(result);
    EXPECT_EQ(steps, Steps{"equipments"});
}

TEST_F(FieldActionsTest, ThePracticeTutorialRunsItsMasteryWarningOnEachUpdate) {
    mode = 60; // TUTORIAL
    int warnings = 0;
    facade->SetWarningWeaponMasteryCallback([&] { ++warnings; });
    // There is no character to take, but the warning runs all the same, so two calls give two
    // warnings and one set of steps.
    facade->UpdateMe(nullptr);
    auto result = std::make_shared<ActionResult>();
    result->me.emplace();
    facade->UpdateMe(Ingame_Socket::MeOf(result));
    EXPECT_EQ(warnings, 2);
    // The record was left without a nickname, hence the blank at the end of "me ".
    EXPECT_EQ(steps, (Steps{"battleAbility 0 0", "me "}));
}

} // namespace
