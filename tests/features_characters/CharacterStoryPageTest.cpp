// The story page of the character detail screen without a server: the
// episode table, the lock by the D_GROWTH signature level, and a tapped
// episode's confirmation, fades and story start through the lobby's story
// role (a double).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ModelRecords.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Story.h"
#include "lobby/LobbyStories.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "tests/features_characters/CharacterDetailFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using namespace detailtest;
using Story = ZuUIL_CharacterDetail_Part_Data_Story;
using Item = ZuUIL_CharacterDetail_Story_Item;
using CharacterClass = Duskwarden::Model::ZuE_CharacterClass;
using Duskwarden::Model::CharacterSignature;

// Zividu (1): five episodes, two of level 2; Rurad (2): one episode with a
// trust level that is not a number; an element naming no class; Zahir (3)
// has no entry.
const char* const kStoryTable = R"(<CharacterStoryData>
  <Zividu>
    <Episode Level="1" TrustLevel="0"/>
    <Episode Level="2" TrustLevel="3"/>
    <Episode Level="2" TrustLevel="4"/>
    <Episode Level="3"/>
    <Episode Level="4" TrustLevel="9"/>
  </Zividu>
  <Nobody><Episode Level="1" TrustLevel="0"/></Nobody>
  <Rurad><Episode Level="7" TrustLevel="high"/></Rurad>
</CharacterStoryData>)";

// Runs the callback inside the call, so a fade and what follows it need no frames. The steps list
// is also written by the story double, which gives one common order of fades and story.
// std::to_string writes the duration with six decimals, so half a second reads "0.500000".
class FadeDouble : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::IFadeScreen {
public:
    void FadeIn(float, float duration, Callback next) override {
        steps.push_back("in " + std::to_string(duration));
        if (next) next();
    }
    void FadeOut(float, float duration, Callback next) override {
        steps.push_back("out " + std::to_string(duration));
        if (next) next();
    }
    std::vector<std::string> steps;
};

// One object plays the lobby's global UI and the matching UI it hands out, so a test sets waiting
// and reads blocked in one place.
class MatchingDouble : public pf::ScriptBehaviour,
                       public dw::IUIGlobal,
                       public dw::ILobbyGlobalUI,
                       public dw::IMatchingUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return this; }
    // Counts only the calls that ask for the message while a match is being waited for; a plain
    // question with show false leaves the counter alone.
    bool IsWaiting(bool show) override {
        if (waiting && show) ++blocked;
        return waiting;
    }
    void CancelMatch() override {}
    bool waiting = false;
    int blocked = 0;
};

class CharacterStoryPageTest : public ::testing::Test, protected DetailWorld {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        // Set before DetailWorld::SetUp and before the screen is opened, so the lines written
        // while the table loads are caught. The view gets a string_view, so the text is copied.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        DetailWorld::SetUp();
        // The loader is wrapped, not replaced: it answers for the story table and passes other
        // names to the one in place after DetailWorld::SetUp. It has to be installed before Open,
        // when the screen needs its tables.
        auto previous = dwtest::CoreRoles().Resources().loadTextAsset;
        dwtest::CoreRoles().Resources().loadTextAsset =
            [previous](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name == Story::TABLE_NAME) return std::vector<std::uint8_t>(kStoryTable, kStoryTable + std::strlen(kStoryTable));
            return previous(name);
        };
        fade = pf::SceneObject::Create("UIG_FadeInOut")->AddComponent<FadeDouble>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_FadeInOut, fade);
        matching = pf::SceneObject::Create("UIG_LobbyGlobalUI")->AddComponent<MatchingDouble>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, matching);
        stories = &dwtest::Play<dw::LobbyStories, dwtest::StoriesDouble>();
        // The end callback is kept, not called, so a started story goes on until the test calls
        // ended(). That lets a test look at the state in between.
        stories->startCharacterDetailStory = [this](std::int32_t c, std::int32_t level, std::function<void()> onEnd) {
            started.push_back(std::to_string(c) + "/" + std::to_string(level));
            fade->steps.push_back("story");
            ended = std::move(onEnd);
        };
        ZuPlayerInfo::Create().p_signatureManager = std::make_shared<ZuSignatureManager>();
        Characters({Record(1, CharacterPurchaseType::PURCHASED, 100101), Record(2, CharacterPurchaseType::PURCHASED, 100201),
                    Record(3, CharacterPurchaseType::PURCHASED, 100301)});
        Enter(1);
        screen = Open();
        ASSERT_NE(screen, nullptr);
        page = screen->p_partData_Story();
        ASSERT_NE(page, nullptr);
        Frame();
    }
    // The role, the clock and the log echo are global and outlive the fixture, so they are put
    // back here. The line view captures this fixture; left in place, it would make later log lines
    // write to a destroyed object.
    void TearDown() override {
        dw::SetRole<dw::LobbyStories>(static_cast<dw::LobbyStories*>(nullptr));
        DetailWorld::TearDown();
        ZuPlayerInfo::Clear();
        ZuFirebase::SetLineView({});
        pf::Application::Reset();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }
    void Frame() { engine.Step(1.f / 60.f); }
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // Puts one signature of the given level into the cache. The tests call this before ShowFor,
    // which then fills the page with the locks for that level.
    static void Trust(int characterClass, int level) {
        ZuSignatureManager::Current()->UpdateCharacterSignature(characterClass,
                                                                {CharacterSignature::Make(characterClass, 1, 401, level)});
    }
    // Selects the class and shows the story page.
    void ShowFor(int characterClass) {
        screen->SetSelectedCharacterClassData(characterClass);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Data_Story);
        page->_ChangePart();
        Frame();
    }
    std::vector<Item*> Items() const {
        std::vector<Item*> out;
        // Looks at the active items and drops those without an episode, so entries that carry no
        // data do not count. The tests rely on the order, which follows the table.
        for (Item* item : page->p_scrollView()->gameObject()->GetComponentsInChildren<Item>(false))
            if (item->p_storyData()) out.push_back(item);
        return out;
    }

    pf::Engine engine;
    ZuUIL_CharacterDetail* screen = nullptr;
    Story* page = nullptr;
    FadeDouble* fade = nullptr;
    MatchingDouble* matching = nullptr;
    dwtest::StoriesDouble* stories = nullptr;
    std::vector<std::string> started;
    std::function<void()> ended;
    std::vector<std::string> lines;
};

TEST_F(CharacterStoryPageTest, TheTableKeepsEveryReadableRowInFileOrderAndLogsTheBadOnes) {
    const auto& table = page->p_dicStoryData();
    ASSERT_EQ(table.size(), 2u) << "the element naming no class is skipped";
    const auto& zividu = table.at(CharacterClass::Zividu);
    std::vector<std::pair<int, int>> rows;
    for (const auto& row : zividu) rows.emplace_back(row.p_level(), row.p_trustLevel());
    // The row without a TrustLevel reads as 0, and the two rows of level 2 both stay: the level is
    // no unique key.
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{1, 0}, {2, 3}, {2, 4}, {3, 0}, {4, 9}}));
    ASSERT_EQ(table.at(CharacterClass::Rurad).size(), 1u);
    EXPECT_EQ(table.at(CharacterClass::Rurad)[0].p_level(), 7);
    // "high" is not a number, so the row is kept with its level 7 and a trust level of 0, and the
    // failure is logged.
    EXPECT_EQ(table.at(CharacterClass::Rurad)[0].p_trustLevel(), 0);
    EXPECT_TRUE(Logged("[ZuUIL_CharacterDetail_Part_Data_Voice.GameDBLoad] Failed to convert type : Nobody"));
    EXPECT_TRUE(Logged("[DataLoad] ZuUIL_CharacterDetail_Part_Data_Story - DataLoad Failed !!! -  TrustLevel"));
}

TEST_F(CharacterStoryPageTest, ACharacterWithoutEpisodesShowsOnlyTheEmptyLabel) {
    ShowFor(3);
    EXPECT_TRUE(page->p_lblEmptyData()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Items().empty());
    ShowFor(1);
    EXPECT_FALSE(page->p_lblEmptyData()->gameObject()->ActiveSelf());
    EXPECT_EQ(Items().size(), 5u);
}

TEST_F(CharacterStoryPageTest, AnEpisodeOpensAtItsTrustLevelAndNotBelow) {
    struct Case {
        const char* what;
        int signatureLevel; // -1: no signature in the cache
        std::vector<bool> open;
    };
    const Case cases[] = {
        {"no signature counts as level 0", -1, {true, false, false, true, false}},
        {"one below a trust level", 2, {true, false, false, true, false}},
        {"at a trust level", 3, {true, true, false, true, false}},
        {"past all but the last", 8, {true, true, true, true, false}},
    };
    // The five episodes need 0, 3, 4, 0 and 9. Level 2 opens the first and fourth, level 3 adds
    // the second since equal is enough, and level 8 leaves just the last one locked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The signature of the previous case would otherwise stay in the cache and unlock episodes
        // in this one.
        ZuSignatureManager::Current()->ClearCaching();
        if (c.signatureLevel >= 0) Trust(1, c.signatureLevel);
        ShowFor(1);
        std::vector<bool> open;
        for (Item* item : Items()) {
            open.push_back(item->p_isOpen());
            EXPECT_EQ(ZuObjectFinder::FindChild(item->gameObject(), "Disible")->ActiveSelf(), !item->p_isOpen());
        }
        EXPECT_EQ(open, c.open);
    }
}

TEST_F(CharacterStoryPageTest, TheItemNamesTheEpisodeAndItsLock) {
    LocalizationDB::localData["SIGNATURE_DATA_NOVEL_TITLE_{0}"] = "Episode {0}";
    LocalizationDB::localData["SIGNATURE_DATA_NOVEL_TYPE_01"] = "Novel";
    LocalizationDB::localData["SIGNATURE_DATA_LOCK_LABEL_01"] = "Trust {0}";
    ShowFor(1);
    // Item 1 is the first episode of level 2 and needs trust level 3, which is where the numbers
    // in the title and in the lock text come from.
    Item* second = Items().at(1);
    auto text = [&](const char* child) {
        return ZuObjectFinder::FindChild(second->gameObject(), child)->GetComponent<pf::ui::Label>()->Text();
    };
    EXPECT_EQ(text("Label_StoryContents"), "Episode 2");
    EXPECT_EQ(text("Label_StoryTitle"), "Novel");
    EXPECT_EQ(text("Label_Disible"), "Trust 3");
}

TEST_F(CharacterStoryPageTest, ALockedOrCancelledEpisodeStartsNothing) {
    ShowFor(1);
    // Nothing is in the signature cache, so the level is 0 and the second episode, which needs 3,
    // stays locked: the tap does not even ask.
    Items().at(1)->OnClick_Btn_Play();
    EXPECT_TRUE(box->shown.empty()) << "locked";
    Items().at(0)->OnClick_Btn_Play();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    EXPECT_TRUE(fade->steps.empty());
    EXPECT_TRUE(started.empty());
}

TEST_F(CharacterStoryPageTest, AConfirmedEpisodePlaysBehindFadesAndAnotherWaitsForItsEnd) {
    LocalizationDB::localData["SIGNATURE_DATA_NOVEL_TITLE_{0}"] = "Episode {0}";
    LocalizationDB::localData["SB_APS_1"] = "Play {0}?";
    Trust(1, 4);
    ShowFor(1);
    Items().at(2)->OnClick_Btn_Play();
    ASSERT_EQ(box->shown.size(), 1u);
    // Two texts are nested here: the level goes into the title, and the title goes into the
    // question.
    EXPECT_EQ(box->shown[0].message, "Play Episode 2?");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // Class 1, level 2. The fade double finishes at once, so the story has started by the time
    // AnswerLast returns.
    EXPECT_EQ(started, (std::vector<std::string>{"1/2"}));
    EXPECT_EQ(fade->steps, (std::vector<std::string>{"out 0.500000", "story"}));
    // ended() has not been called yet, so the story counts as running and the tap is dropped
    // before a second box appears.
    Items().at(0)->OnClick_Btn_Play();
    EXPECT_EQ(box->shown.size(), 1u) << "one episode at a time";
    ASSERT_TRUE(ended);
    ended();
    EXPECT_EQ(fade->steps.back(), "in 0.500000");
    Items().at(0)->OnClick_Btn_Play();
    EXPECT_EQ(box->shown.size(), 2u) << "after the end another can start";
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
}

TEST_F(CharacterStoryPageTest, WhileMatchmakingRunsATapOnlyShowsTheBlockingMessage) {
    matching->waiting = true;
    ShowFor(1);
    Items().at(0)->OnClick_Btn_Play();
    // One tap has to ask IsWaiting with show set exactly once; asking twice would show the message
    // twice.
    EXPECT_EQ(matching->blocked, 1);
    EXPECT_TRUE(box->shown.empty());
    EXPECT_TRUE(started.empty());
}

} // namespace
