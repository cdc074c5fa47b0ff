// The corpse popup. Against the development server's battle peer
// (content/battle/scenarios/corpse-*.json): a search that finds a corpse
// opens it with the first twelve items, a take sends the tapped item's code,
// a take refused for a full inventory can be retried, and a close without a
// take leaves the corpse once, of its kind. On its own: where the take and
// remember buttons open, a tap on an empty slot, the name line and a refusal
// while the popup fades in.
#include "battle/panels/Ingame_Corpse.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "battle/session/BattleSessionRegistration.h"
#include "core/app/GameSceneTypes.h"
#include "platform/engine/SceneManager.h"
#include "platform/lib/WallClock.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/Ingame.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/base/ButtonProperty.h"

namespace {

using Duskwarden::Model::FieldItem;

// The item table the development server serves.
std::string ItemTable() {
    // Opened as binary so that the text reaches the parser byte for byte on every platform.
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/item.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The battle scene's part the popup needs: a session with room in the bag,
// the item table, and the popup's template under the main camera.
struct CorpseScene {
    // The table and the session have to be in place before the popup is built, and the popup is
    // fetched last because it exists only once its template is built. The fixtures assert that it
    // was found.
    void Build() {
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(ItemTable())));
        session = Ingame::InitScenario();
        session->game->mode = 20;
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        session->player->currentFieldType = 5;
        // Room in the bag makes a tap offer the take button; the test of a full bag sets this to 0
        // to get the remember button instead.
        session->player->inventory->capacity = 6;
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/Ingame_Corpse"), camera);
        corpse = Ingame_Corpse::inst();
    }
    void Clear() {
        // The check lets Clear() run even when setting up stopped before a session existed.
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_item(nullptr);
    }
    // The index is not range-checked: it has to lie from 0 to MAX_INVEN_FORM - 1, so 0 to 11 for
    // the twelve slots.
    CorpseInvenItem& Slot(int index) const { return *corpse->InvenItem[static_cast<std::size_t>(index)]; }
    // Calls the popup's handler with the slot's own button, from which the handler tells which
    // slot was tapped.
    void Tap(int index) const { corpse->OnClickHaveItem(*Slot(index).GetComponent<ButtonProperty>()); }
    // Slots that show an item.
    int Filled() const {
        int count = 0;
        for (int i = 0; i < Ingame_Corpse::MAX_INVEN_FORM; ++i) count += Slot(i).IsEmpty() ? 0 : 1;
        return count;
    }
    std::string Title() const { return corpse->Title->Text(); }
    bool Shown(const pf::Ref<pf::SceneObject>& object) const { return object->ActiveSelf(); }

    Ingame* session = nullptr;
    Ingame_Corpse* corpse = nullptr;
};

// Makes items with codes counted from 1 and two alternating item numbers: index 0 gives "c1" with
// 31007, index 1 gives "c2" with 32001. The peer's scenarios pad their codes, as in "c03".
std::vector<FieldItem> Items(int count) {
    std::vector<FieldItem> items;
    for (int i = 0; i < count; ++i) {
        FieldItem item;
        item.fieldItemCode = "c" + std::to_string(i + 1);
        item.item = i % 2 ? 32001 : 31007;
        item.quantity = 1;
        items.push_back(item);
    }
    return items;
}

// The battle session and panels as the app registers them, in a battle scene
// whose socket object holds the client and the facade, connected to the
// peer on loopback.
class CorpseLootingTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        // The load needs a frame to take effect; Build() then creates its objects in the battle
        // scene and not in the empty one.
        engine.Step(0.016f);
        dwtest::AnswerPingsAtOnce();
        // Both registrations come before Build(), which starts a session and builds the popup.
        RegisterBattleSession();
        RegisterBattlePanels();
        scene.Build();
        ASSERT_NE(scene.corpse, nullptr);
        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
        client->gameObject()->AddComponent<Ingame_Socket>();
        searcher = pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
    }
    void TearDown() override {
        scene.Clear();
        // The echo switch is global and SetUp() turned it off, so it is turned back on for the
        // tests that follow.
        pf::SetLogEcho(true);
    }
    // Loads the scenario first and then connects, so the peer can answer from the first request
    // on. A timeout ends only this helper, not the test that called it.
    void Play(const std::string& scenario) {
        peer.LoadSample(scenario);
        bool called = false;
        client->Connect(peer.Address(), [&] { called = true; });
        ASSERT_TRUE(StepUntil([&] { return called; }));
    }
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5.0) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    std::vector<nlohmann::json> Received() const { return peer.Requests(); }
    // A search against the peer until its corpse is shown, fully.
    bool SearchFindsTheCorpse() {
        searcher->Search();
        // Waits for full opacity as well as for the opening, because a refusal that arrives during
        // the fade changes nothing on screen and a test waiting for its title would time out.
        return StepUntil([&] { return scene.corpse->IsOpened() && scene.corpse->getAlpha() == 1.f; });
    }
    std::vector<nlohmann::json> Sent(const std::string& method) const {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& request : Received())
            if (request.value("mtd", "") == method) found.push_back(request);
        return found;
    }
    // Steps a few frames so that anything a close sends has gone out.
    void Settle() {
        // The condition is never met, so this steps for the full 0.3 seconds. Checks that
        // something was not sent need it, as they would otherwise pass before a late request
        // arrives.
        StepUntil([] { return false; }, 0.3);
    }

    // left names the request that must go out exactly once, other the one for the other kind of
    // corpse, which must not go out at all.
    void LeaveWithoutATake(const char* scenario, const char* left, const char* other);

    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    pf::ManualWallClock clock{pf::WallClock::SystemUtcNowTicks()};
    IngameClient* client = nullptr;
    CorpseScene scene;
    SearchManager* searcher = nullptr;
};

TEST_F(CorpseLootingTest, AFoundSurvivorsCorpseShowsTwelveItemsAndATakeRefusedForAFullBagCanBeRetried) {
    Play("corpse-enemy");
    ASSERT_TRUE(SearchFindsTheCorpse());
    EXPECT_EQ(scene.Filled(), Ingame_Corpse::MAX_INVEN_FORM) << "thirteen items, the first twelve shown";
    // The last slot, index 11, holds the twelfth item, so the thirteenth is the one dropped.
    EXPECT_EQ(scene.Slot(11).GetItemInfo().fieldItemCode, "c12");
    EXPECT_EQ(scene.corpse->EnemySkin, 10100);

    scene.Tap(2);
    EXPECT_TRUE(scene.Shown(scene.corpse->buttonGet));
    scene.corpse->GetSelectedItem();
    ASSERT_TRUE(StepUntil([&] { return scene.Title() == "[FF0000]인벤토리가 가득 찼어[-]"; }))
        << "the refusal (4008) shakes the popup";
    // The flag has to be cleared by the refusal; left set, it would mark the corpse as taken
    // although nothing was.
    EXPECT_FALSE(scene.corpse->isGetItem);
    EXPECT_EQ(scene.corpse->EnemySkin, 10100) << "the corpse is the popup's again";

    // A different slot from the first try, so the second request proves that it follows the new
    // selection: slot 2 sent "c03", slot 4 sends "c05".
    scene.Tap(4);
    scene.corpse->GetSelectedItem();
    ASSERT_TRUE(StepUntil([&] { return scene.Filled() == 0; })) << "the take's reply empties the popup";
    const auto takes = Sent("takeEnemyItem");
    ASSERT_EQ(takes.size(), 2u);
    EXPECT_EQ(takes[0]["prm"]["fieldItemCode"], "c03");
    EXPECT_EQ(takes[1]["prm"]["fieldItemCode"], "c05");

    scene.corpse->close();
    // The next check is for a request that must be absent, so time has to pass first.
    Settle();
    EXPECT_TRUE(Sent("abandonDeadEnemy").empty()) << "taken, not left";
}

// Closes the corpse the scenario's search finds without a take, twice, and
// counts what left it.
void CorpseLootingTest::LeaveWithoutATake(const char* scenario, const char* left, const char* other) {
    Play(scenario);
    ASSERT_TRUE(SearchFindsTheCorpse());
    scene.corpse->close();
    // The first leave has to reach the peer before closing again, so that the later calls meet a
    // corpse already left.
    ASSERT_TRUE(StepUntil([&] { return Sent(left).size() == 1; }));
    scene.corpse->close();
    // Called directly as well, so the guard against leaving twice is tested in the method itself
    // and not only by way of close().
    scene.corpse->AbandonCorpse();
    Settle();
    EXPECT_EQ(Sent(left).size(), 1u) << "left once";
    EXPECT_TRUE(Sent(other).empty());
}

TEST_F(CorpseLootingTest, ASurvivorsCorpseClosedWithoutATakeIsLeftOnce) {
    LeaveWithoutATake("corpse-enemy", "abandonDeadEnemy", "abandonDeadMonster");
}

TEST_F(CorpseLootingTest, AWildAnimalsCorpseClosedWithoutATakeIsLeftOnce) {
    LeaveWithoutATake("corpse-monster", "abandonDeadMonster", "abandonDeadEnemy");
    // A result of 0 means that the line starts with this text, the wording used when there is no
    // killer.
    EXPECT_EQ(scene.corpse->CorpseName->Text().find("삶을 포기한"), 0u) << "killed by nobody";
}

// A take refused because the item is gone closes nothing on its own; the
// popup closed afterwards still leaves the corpse, once.
TEST_F(CorpseLootingTest, ACorpseWhoseTakeWasRefusedIsLeftWhenClosed) {
    Play("corpse-gone");
    ASSERT_TRUE(SearchFindsTheCorpse());
    scene.Tap(0);
    scene.corpse->GetSelectedItem();
    // This refusal is recognised by the monster's type being back in the popup, which shows that
    // the corpse is held again and can still be left.
    ASSERT_TRUE(StepUntil([&] { return scene.corpse->MonsterType == 7; })) << "the refusal (4017) gives the corpse back";
    EXPECT_FALSE(scene.corpse->isGetItem);
    scene.corpse->close();
    ASSERT_TRUE(StepUntil([&] { return Sent("abandonDeadMonster").size() == 1; }));
    Settle();
    // One request shows that the refused take is not repeated by itself or by the close.
    EXPECT_EQ(Sent("takeMonsterItem").size(), 1u);
    EXPECT_EQ(Sent("abandonDeadMonster").size(), 1u) << "left once";
}

// Works on the popup alone, without client or peer, so what a take does is judged by the popup's
// own fields. The corpse is a player's, with all twelve slots filled.
class CorpsePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterCorpse();
        scene.Build();
        ASSERT_NE(scene.corpse, nullptr);
        scene.corpse->SetupCorpsePlayer(10100);
        const auto items = Items(12);
        scene.corpse->SetupCorpseItems(&items);
    }
    void TearDown() override { scene.Clear(); }

    dw::test::CapturedLog log;
    // Borrowed and not owned: an engine has to be current already when the fixture is constructed.
    pf::Engine& engine = *pf::Engine::Current();
    CorpseScene scene;
};

TEST_F(CorpsePanelTest, TheTakeButtonOpensBelowTheFirstNineSlotsAndAboveTheLastThree) {
    // The first and last slot on each side of the change: 8 is the last to open below, 9 the first
    // to open above.
    for (const int index : {0, 8, 9, 11}) {
        SCOPED_TRACE(index);
        scene.Tap(index);
        const float slotY = scene.Slot(index).transform()->LocalPosition().y;
        // Slot 8 expects its own y minus 100, slot 9 its own y plus 100. The last slots open
        // upwards.
        const float offset = index < Ingame_Corpse::REVERSE_START_INDEX ? -100.f : 100.f;
        EXPECT_FLOAT_EQ(scene.corpse->buttonGet->transform()->LocalPosition().y, slotY + offset);
        EXPECT_FALSE(scene.Shown(scene.corpse->buttonMemory));
        EXPECT_EQ(scene.corpse->GetSelectedIndex(), index);
        EXPECT_FLOAT_EQ(scene.Slot(index).transform()->LocalScale().x, 1.2f) << "focused";
    }
}

TEST_F(CorpsePanelTest, AFullBagOffersTheRememberButtonWithItsArrow) {
    // With no capacity the bag counts as full whatever it holds. One slot is then tapped on each
    // side of the change of direction.
    scene.session->player->inventory->capacity = 0;
    for (const int index : {3, 10}) {
        SCOPED_TRACE(index);
        scene.Tap(index);
        const float slotY = scene.Slot(index).transform()->LocalPosition().y;
        const bool below = index < Ingame_Corpse::REVERSE_START_INDEX;
        EXPECT_TRUE(scene.Shown(scene.corpse->buttonMemory));
        EXPECT_FALSE(scene.Shown(scene.corpse->buttonGet));
        EXPECT_TRUE(scene.Shown(scene.corpse->buttonArrowEffect));
        // The remember button follows the same rule as the take button but sits further off, at
        // 150 instead of 100.
        EXPECT_FLOAT_EQ(scene.corpse->buttonMemory->transform()->LocalPosition().y,
                        slotY + (below ? -150.f : 150.f));
    }
}

TEST_F(CorpsePanelTest, ATapOnAnEmptySlotChangesNothingAndATakeWithoutASelectionSendsNothing) {
    const auto few = Items(2);
    scene.corpse->SetupCorpseItems(&few);
    scene.Tap(1);
    // Two items fill slots 0 and 1, so slot 5 is empty and the selection has to stay on 1.
    scene.Tap(5);
    EXPECT_EQ(scene.corpse->GetSelectedIndex(), 1);
    // Clears the selection but not the corpse, so the take that follows has nothing to send and
    // the skin must still be 10100.
    scene.corpse->InitCorpseUI();
    scene.corpse->GetSelectedItem();
    EXPECT_FALSE(scene.corpse->isGetItem);
    EXPECT_EQ(scene.corpse->EnemySkin, 10100);
}

TEST_F(CorpsePanelTest, TheNameLineNamesTheKillerOrAPlayerWhoGaveUpAndEscapesNicknames) {
    std::vector<LocalizationDataRawData> texts;
    // Each key serves as its own text, so the expected lines can be read from the patterns: {0} is
    // the dead player and {1} the killer.
    for (const char* key : {"삶을 포기한 {0}의 시체", "{1}(이)가 죽인 {0}의 시체"})
        texts.push_back({key, std::vector<std::string>(16, key)});
    LocalizationDB::localData.clear();
    LocalizationDB::LoadDB(SupportLanguage::Korean, texts);
    struct Case {
        std::string name, killer, line;
    };
    // An empty killer picks the first pattern, a named one the second. In the third case the
    // nickname's "[" becomes "[[]", so the label shows the bracket instead of reading a colour
    // code.
    for (const Case& c : {Case{"Moss", "", "삶을 포기한 Moss의 시체"},
                          Case{"Moss", "Wren", "Wren가 죽인 Moss의 시체"},
                          Case{"[FF0000]Moss", "Wren", "Wren가 죽인 [[]FF0000]Moss의 시체"}}) {
        scene.corpse->SetupCorpseName(c.name, c.killer);
        EXPECT_EQ(scene.corpse->CorpseName->Text(), c.line);
    }
    // The texts are static, so they are cleared again for the tests that follow.
    LocalizationDB::localData.clear();
}

TEST_F(CorpsePanelTest, ARefusalWhileThePopupFadesInChangesNothingOnScreen) {
    scene.corpse->openPopup();
    // Makes sure that the fade is still running; at full opacity the next check would test
    // something else.
    ASSERT_LT(scene.corpse->getAlpha(), 1.f);
    scene.corpse->Vibration("인벤토리가 가득 찼어");
    EXPECT_EQ(scene.Title(), "시체를 찾았다");
    // Thirty steps of 0.02 make 0.6 seconds of engine time, enough for the fade to finish.
    for (int i = 0; i < 30; ++i) engine.Step(0.02f);
    ASSERT_EQ(scene.corpse->getAlpha(), 1.f);
    // The same call as before, now at full opacity: the title changes to the message wrapped in a
    // red colour code.
    scene.corpse->Vibration("인벤토리가 가득 찼어");
    EXPECT_EQ(scene.Title(), "[FF0000]인벤토리가 가득 찼어[-]");
}

} // namespace
