// The navigator's target list against the development server's "/navpreset":
// a signed-in player without groups in the player's state has the list ask
// the server once; a failing answer is logged and the list goes on with the
// dictionary.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorTargetList.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "core/log/ZuFirebase.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "net/http/HttpRequestFactory.h"
#include "net/http/HttpRequestStates.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/battle/NavigatorTargetListFixture.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RestSessionTest.h"
#include "ui/base/ZuUIButton.h"

namespace {

using namespace navtest;

// Runs the target list against real HTTP answers, stepping frames until they arrive. Control tells
// the server what to answer next, OpenList then builds and shows a new panel, and the tests wait
// with StepUntil for the list to change. Control has to come first, because the list sends its
// request when it is shown. Log lines above plain Log level are gathered in a member, so a test
// can check how a failure was reported.
class NavigatorPresetsServerTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        LoadTargetListTables();
        Ingame* session = Ingame::InitScenario();
        session->game->mode = 20;
        session->game->mapType = Duskwarden::Model::MapType::TARSEL;
        Duskwarden::Model::FieldItem knife = Stack(kPocketKnife);
        // The slot is the knife's own itemTypeCode, which makes it the worn weapon. The failing
        // cases depend on it: they expect the dictionary to open on the blades.
        session->player->equipments->equips[GameDB::item()->Find(kPocketKnife).itemTypeCode] = knife;
        SignInFreshUser();
        // The view captures this fixture, so TearDown has to take it away again. The text comes as
        // a string_view and is copied into a string to outlast the call.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level != dw::LogLevel::Log) logged.emplace_back(level, std::string(text));
        });
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        // SetUp may have stopped before the session existed, so it is destroyed only when there is
        // one.
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // Waits until the request has ended, so the server has its orders before the list asks. A
    // failed ASSERT here leaves only this helper; the calling test runs on.
    void Control(const std::string& path, const std::string& body = "{}") {
        auto request = Tolvane::Http::HttpRequestFactory::Post(server->url(path), pf::Box(pf::JsonValue::Parse(body)));
        ASSERT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
    }
    // A list shown for the first time; it asks for the groups then.
    NavigatorTargetList* OpenList() {
        // Gives null when the panel could not be built, which is why the callers check the result
        // before using it.
        Ingame_TreeNavigator* navigator = BuildNavigator();
        if (!navigator) return nullptr;
        navigator->OnOpenSelectPanel();
        engine.Step(0.016f);
        return navigator->targetSelectList.Get();
    }
    // Lines of that level beyond the missing texts of the sample tables.
    std::vector<std::string> LoggedAt(dw::LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& [at, text] : logged)
            if (at == level && !text.starts_with("[LocalizationDB]")) lines.push_back(text);
        return lines;
    }
    // Kept in order of arrival, so back() of a filtered copy is the latest line of that level.
    std::vector<std::pair<dw::LogLevel, std::string>> logged;
};

TEST_F(NavigatorPresetsServerTest, TheServersGroupsFillThePresetTabAndStayOnTheList) {
    Control("/_dev/navpreset/navigatorSample");
    NavigatorTargetList* list = OpenList();
    ASSERT_NE(list, nullptr);
    // The reply needs several frames; three groups is the whole sample, so the checks below see a
    // filled tab.
    ASSERT_TRUE(StepUntil([&] { return list->presetGroups.size() == 3; }));
    EXPECT_TRUE(list->presetPage->ActiveSelf());
    ASSERT_NE(list->presetItems[0].GetItem(), nullptr);
    EXPECT_EQ(list->presetItems[0].GetItem()->code, kStormCleaver);
    EXPECT_EQ(list->presetItems[5].GetItem()->code, kFireBomb);
    EXPECT_EQ(list->groupNames[1]->Text(), "Traps");
    EXPECT_FALSE(ZuPlayerInfo::Get().p_presetGroups.has_value()) << "the player's state is not written";
}

TEST_F(NavigatorPresetsServerTest, AFailingListIsLoggedAndTheDictionaryServes) {
    // The first two answers cannot be used at all and count as errors; the third can be read but
    // lacks its groups, which is only a warning.
    const struct {
        const char* as;
        dw::LogLevel level;
    } cases[] = {
        {"status", dw::LogLevel::Error}, {"badJson", dw::LogLevel::Error}, {"withoutGroups", dw::LogLevel::Warning}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.as);
        // Without this, a line from the case before could satisfy the check, as two cases share
        // the Error level.
        logged.clear();
        // The pieces join to a JSON body such as {"as": "status"}.
        Control("/_dev/navpreset/failNext", std::string(R"({"as": ")") + c.as + "\"}");
        NavigatorTargetList* list = OpenList();
        ASSERT_NE(list, nullptr);
        // The dictionary page turning active is the sign that the failing answer has been handled;
        // the log is read only after that.
        ASSERT_TRUE(StepUntil([&] { return list->dictionaryPage->ActiveSelf(); }));
        const std::vector<std::string> lines = LoggedAt(c.level);
        EXPECT_FALSE(lines.empty());
        if (c.level == dw::LogLevel::Warning) {
            EXPECT_EQ(lines.back(), "[NavigatorTargetList] the preset reply has no groups");
        }
        EXPECT_FALSE(list->presetPage->ActiveSelf());
        EXPECT_TRUE(list->presetGroups.empty());
        EXPECT_FALSE(list->dictionaryButton->IsGrayScale());
        EXPECT_EQ(list->targetItemList, GameDB::item()->FindItemsByTypes(Duskwarden::Model::MapType::TARSEL,
                                                                         Duskwarden::Model::ItemType::NONE,
                                                                         Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE))
            << "the worn knife's filter lists the blades";
        EXPECT_NE(list->items[0].GetItem(), nullptr);
        // Each case builds its own panel, so the old one goes with its parent object and a frame
        // passes before the next is made.
        pf::Destroy(list->transform()->parent()->gameObject());
        engine.Step(0.016f);
    }
}

} // namespace
