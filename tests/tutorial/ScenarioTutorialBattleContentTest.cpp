// The scenario files of the scripted battles as shipped: "Tutorial_1" (the
// first battle) and "Education" (the training) parse, name only methods the
// scenario groups give, and use only texts the text database holds; the
// first battle's opening lessons play on the battle HUD: the player taps the
// introductions and the tutorial's pointer as they come up, whose passed taps
// reach the HUD's controls beneath it through the scene's UI camera.
#include "tests/tutorial/ScenarioTutorialBattleFixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/session/skills/SearchManager.h"
#include "data/model/ActionResults.h"
#include "data/model/Inventory.h"
#include "data/tables/ScenarioDB.h"
#include "platform/engine/Input.h"
#include "platform/lib/Xml.h"
#include "platform/ui/Sprite.h"
#include "tests/support/ContentFiles.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiCamera.h"
#include "tutorial/scenario/tutorial/Cursor.h"
#include "tutorial/scenario/tutorial/CursorUI.h"
#include "tutorial/scenario/tutorial/HudControlMethods.h"
#include "tutorial/scenario/tutorial/Introduce.h"
#include "tutorial/scenario/tutorial/IntroduceUI.h"

using namespace Duskwarden::Model;
namespace TutorialHud = Scenario::ScenarioMethods::Tutorial::TutorialHud;

namespace {

// The keys of the text database.
std::set<std::string> TextKeys() {
    std::set<std::string> keys;
    std::istringstream lines(dwtest::ReadBundleFile("gametext/GameText.strings.bytes"));
    for (std::string line; std::getline(lines, line);)
        if (const auto bar = line.find("┃"); bar != std::string::npos) keys.insert(line.substr(0, bar));
    return keys;
}

// Every method element of the contents, the children of the flow methods included.
void Collect(const pf::XmlNode& parent, std::vector<pf::XmlNode>& out) {
    for (const pf::XmlNode& child : parent.ChildNodes()) {
        if (child.NodeType() != pf::XmlNodeType::Element) continue;
        out.push_back(child);
        Collect(child, out);
    }
}

class ScenarioTutorialBattleContentTest : public dwtest::ScenarioTutorialBattleFixture {
protected:
    // Steps frame by frame; on the way the player taps what the tutorial asks
    // for: an introduction that is up (its tap counts once it has been up a
    // second) and the pointer while its click step waits.
    bool StepUntil(const std::function<bool()>& done, int capFrames = 80) {
        for (int i = 0; i < capFrames && !done(); ++i) {
            TapWhatTheTutorialAsks();
            Frames(1);
        }
        return done();
    }
    void TapWhatTheTutorialAsks() {
        using Scenario::ScenarioMethods::Tutorial::Cursor;
        using Scenario::ScenarioMethods::Tutorial::Introduce;
        if (Scenario::IntroduceUI* intro = Introduce::Screen())
            if (!intro->Finished() && intro->panel && intro->panel->Alpha() > 0.f) {
                pf::ui::UiCamera::Notify(intro->gameObject(), pf::ui::UiEventKind::Click);
                ++introductionTaps;
            }
        if (Scenario::CursorUI* cursor = Cursor::Screen(); cursor && !cursor->ClickEnd()) {
            // A finger down in one frame and up in the next.
            pf::Input::Driver().Tap(cursor->CursorScreenPoint());
            Frames(1);
            ++cursorTaps;
        }
    }
    int introductionTaps = 0;
    int cursorTaps = 0;
    // The line waits on a contextWait whose outcome goes into this switch.
    bool WaitsOn(const std::string& key) const {
        for (int i = 0; i < manager->ContextCount(); ++i) {
            const Scenario::JobContext& context = manager->ContextAt(i);
            if (context.Active() && context.GetJobNode().Name() == "contextWait" && context.GetValue("switch") == key)
                return true;
        }
        return false;
    }
};

TEST_F(ScenarioTutorialBattleContentTest, TheScenarioFilesNameOnlyKnownMethodsAndTexts) {
    // The methods of the other scenario groups a battle scenario may use.
    const std::set<std::string> others{"cursor", "explain", "advice", "introduce", "skip",
                                       "keyControl", "introControl", "gameResult", "trackingEvent"};
    const std::set<std::string> keys = TextKeys();
    for (const auto& [file, id] : {std::pair{"Tutorial_1", "10101"}, std::pair{"Education", "10201"}}) {
        const std::shared_ptr<ScenarioInfo> info = ScenarioDB::Parse(dwtest::ReadBundleFile(std::string("scenario/") + file + ".xml"));
        ASSERT_NE(info, nullptr) << file;
        EXPECT_EQ(info->id, id) << file;
        const pf::XmlDocument document = ScenarioDB::ReadXml(info->data);
        std::vector<pf::XmlNode> elements;
        Collect(document.DocumentElement(), elements);
        ASSERT_GT(elements.size(), 20u) << file;
        EXPECT_EQ(elements.front().Name(), "methodLoader") << file << ": the group is loaded first";
        for (const pf::XmlNode& element : elements) {
            const std::string name = element.Name();
            EXPECT_TRUE(manager->IsRegistered(name) || others.contains(name)) << file << ": " << name;
            for (const char* attribute : {"text", "name", "nickname", "watchWord"}) {
                const std::string key = element.GetAttribute(attribute);
                if (key.empty() || name == "methodLoader") continue;
                EXPECT_TRUE(keys.contains(key)) << file << ": " << name << " " << attribute << "=" << key;
            }
        }
    }
}

TEST_F(ScenarioTutorialBattleContentTest, TheFirstBattleOpensTheHudLessonByLesson) {
    const std::shared_ptr<ScenarioInfo> info = ScenarioDB::Parse(dwtest::ReadBundleFile("scenario/Tutorial_1.xml"));
    ASSERT_NE(info, nullptr);
    // A fresh interpreter: the scenario loads the group itself.
    manager->Init();
    manager->BindQueue(std::make_shared<Scenario::JobQueue>(info->data));

    // The opening: the player's battle state, the locked HUD and the frozen
    // countdown; then the guide talks (two lines, each ended by a click).
    ASSERT_TRUE(StepUntil([&] { return Ingame_Basic::inst()->p_wasStartGame(); }));
    Frames(2);
    EXPECT_EQ(Player().currentFieldType, 23);
    auto* rest = TutorialHud::Find<pf::ui::Sprite>(Ingame_Basic::inst(), "FieldCommand/Button_02");
    EXPECT_TRUE(rest->IsGray());
    EXPECT_EQ(Ingame_Basic::inst()->GetTimer(), 90);

    // 1. The map: the pointer's passed tap on the move button opens it, and
    // the one on the lighthouse moves there.
    ASSERT_TRUE(StepUntil([&] { return Switch("mapOpened") == "true"; }, 200))
        << "the talk ends without a dialogue screen";
    EXPECT_TRUE(Scenario::ScenarioMethods::Tutorial::Introduce::Screen()->Finished()) << "the area's introduction";
    ASSERT_TRUE(StepUntil([&] { return Player().currentFieldType == 22; }));
    EXPECT_EQ(cursorTaps, 2) << "the pointer at the move button, then at the lighthouse";

    // 2. The water: prepared for the search in area 22; the pointer's taps
    // search and take it.
    ASSERT_TRUE(StepUntil([&] { return Switch("tookWater") == "true"; }, 200));
    const auto& found = SearchManager::inst()->searchResultProcess->searchResult;
    ASSERT_NE(found, nullptr);
    const auto& bag = Player().inventory->FieldItems;
    EXPECT_TRUE(std::any_of(bag.begin(), bag.end(), [](const FieldItem& held) { return held.item == 32004; }))
        << "the water taken";
    EXPECT_EQ(cursorTaps, 4) << "the pointer at the search, then at the popup's button";

    // 3. The animal: two fights prepared, the wound on top; the pointer's
    // tap on the search meets it.
    ASSERT_TRUE(StepUntil([&] { return Game().gameStatus == GameContext::IngameStatus::Battle; }, 200));
    EXPECT_EQ(cursorTaps, 5) << "the pointer at the search again";
    ASSERT_EQ(Game().actionResultStack.size(), 2u);
    EXPECT_EQ(Game().actionResultStack.top()->fightInfoList.size(), 2u);
    EXPECT_EQ(found->searchResultType, BattleSearchResultType::ENCOUNTER_MONSTER);
}

} // namespace
