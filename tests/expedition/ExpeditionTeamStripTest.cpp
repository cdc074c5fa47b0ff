// The map's team strip on the expedition scene's real bus: it answers only
// the target choice, and hands the choice's unit (or none, for any other
// parameter) to the team panel's target entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/team/ZuUIP_ExpeditionTeamUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/SearchSceneFixture.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuUIP_ExpeditionTeamUI;

// The strip with the target entry watched.
class WatchedTeamStrip : public ZuUIP_ExpeditionTeamUI {
public:
    // Records first and forwards second. The order matters because the pointer is moved on into
    // the base method, and recording afterwards would store an empty one. The base still runs, so
    // its log line can be checked too.
    void OnSelectTarget(std::shared_ptr<ZuPvECharacter> character) override {
        chosen.push_back(character);
        ZuUIP_ExpeditionTeamUI::OnSelectTarget(std::move(character));
    }
    std::vector<std::shared_ptr<ZuPvECharacter>> chosen;
};

class ExpeditionTeamStripTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        strip = pf::SceneObject::CreateUI("TeamStrip")->AddComponent<WatchedTeamStrip>();
        strip->Initialize();
        // Lines logged while the scene and the strip were set up are dropped, so the tests can
        // compare the whole list.
        lines.clear();
    }
    // Posts on the scene's bus and lets it settle, so the strip has handled the event by the time
    // this returns.
    void ToStrip(SearchId id, std::vector<pf::Box> param) {
        ZuPvEScene::RegistEvent(id, SearchObj::SCENE_UI, SearchObj::EXPEDITION_TEAM_UI, std::move(param));
        Settle();
    }

    WatchedTeamStrip* strip = nullptr;
};

TEST_F(ExpeditionTeamStripTest, TheTargetChoiceHandsItsUnitOnAndAnythingElsePassesNone) {
    EXPECT_EQ(strip->objId(), 1112);
    const auto unit = run->myTeam->GetCharacter(ZuPvETeam::CharacterID::SECOND);
    ASSERT_TRUE(unit);
    ToStrip(SearchId::SELECT_TARGET_COMMAND, {pf::Box(unit)});
    ASSERT_EQ(strip->chosen.size(), 1u);
    EXPECT_EQ(strip->chosen[0], unit) << "the very unit, not a copy";

    const struct {
        const char* what;
        std::vector<pf::Box> param;
    } cases[] = {{"a number", {pf::Box(1)}}, {"a text", {pf::Box(std::string("FIRST"))}}, {"nothing", {}}};
    // Each wrong parameter, a missing one included, must still reach the target entry once, with
    // null, and give one log line. A null choice is handed on and not swallowed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied in each round, so that the size of 1 below belongs to this case and not to the
        // one before.
        strip->chosen.clear();
        lines.clear();
        ToStrip(SearchId::SELECT_TARGET_COMMAND, c.param);
        ASSERT_EQ(strip->chosen.size(), 1u);
        EXPECT_EQ(strip->chosen[0], nullptr);
        EXPECT_EQ(lines, std::vector<std::string>{"ZuPvECharacter is null."});
    }
}

// A valid unit goes with each event, so the event's id is the one reason left for the strip not to
// answer.
TEST_F(ExpeditionTeamStripTest, EveryOtherEventIsLeftAlone) {
    const auto unit = run->myTeam->GetCharacter(ZuPvETeam::CharacterID::FIRST);
    for (SearchId id : {SearchId::SEARCH_UPDATE_MOVE, SearchId::EXPEDITION_OPEN_BAG_POPUP, SearchId::BAG_CLOSE_COMMAND})
        ToStrip(id, {pf::Box(unit)});
    EXPECT_TRUE(strip->chosen.empty());
    EXPECT_TRUE(lines.empty());
}

TEST_F(ExpeditionTeamStripTest, ItIsFoundByItsTypeNameAsATeamPanel) {
    // Registered before the lookup, as the type is found by its name in the registry this call
    // fills.
    RegisterExpeditionScreens();
    const pf::TypeInfo* info = pf::TypeRegistry::Find(ZuUIP_ExpeditionTeamUI::TYPE_NAME);
    ASSERT_NE(info, nullptr) << "registered by the screens' registration";
    pf::SceneObject* object = pf::SceneObject::CreateUI("Strip");
    object->AddComponent<ZuUIP_ExpeditionTeamUI>();
    // The component is fetched by name, so the cast checks that the name leads to this class and
    // not to some other component.
    EXPECT_NE(dynamic_cast<ZuUIP_ExpeditionTeamUI*>(object->GetComponent(ZuUIP_ExpeditionTeamUI::TYPE_NAME)), nullptr);
}

} // namespace
} // namespace dwtest
