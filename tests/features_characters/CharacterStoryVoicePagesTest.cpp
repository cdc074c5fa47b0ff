// The story and voice pages of the character detail screen without a
// server. Story: the episode table, the lock by the D_GROWTH signature level,
// and a tapped episode's confirmation, fades and story start through the
// lobby's story role (a double). Voice (no sound banks, so no touch or
// signature lines): the drop-down of the default voice and the character's
// voice packs, an unowned pack handing over to the purchase popup, and the
// lines' titles and locks by the C_GROWTH signature.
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
#include "tests/support/WidgetTaps.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "core/sound/ZuCharacterVoiceManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/records/OwnedGoods.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Voice.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"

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

// Records each fade with its duration and runs the follow-up within the same call, so no test has
// to step frames for a fade. The story double adds "story" to the same list, which shows whether
// the fade out came before the story began.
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

class MatchingDouble : public pf::ScriptBehaviour,
                       public dw::IUIGlobal,
                       public dw::ILobbyGlobalUI,
                       public dw::IMatchingUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return this; }
    bool IsWaiting(bool show) override {
        if (waiting && show) ++blocked;
        return waiting;
    }
    void CancelMatch() override {}
    bool waiting = false;
    int blocked = 0;
};

// Of the data tabs and the first `items` of a page's list, those a finger at
// their place does not reach: the list's window lies below the tab bars and
// takes the touches over the character's picture.
std::vector<std::string> DataControlsNoFingerReaches(pf::SceneObject* screen, const std::vector<pf::SceneObject*>& items) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    std::vector<pf::SceneObject*> controls = items;
    // The paths run from the screen's root object, and the result of Find is used without a check,
    // so a tab renamed on the screen must be renamed here too.
    for (const char* tab : {"Tab_Main/BTN_Normal", "Tab_Main/BTN_Ability", "Tab_Main/BTN_Signature", "Tab_Main/BTN_Data",
                            "Tab_Data/BTN_Data_Normal", "Tab_Data/BTN_ExperimentLog", "Tab_Data/BTN_Voice",
                            "Tab_Data/BTN_Story"})
        controls.push_back(screen->transform()->Find(tab)->gameObject());
    std::vector<std::string> missed;
    for (pf::SceneObject* control : controls) {
        // Compares objects, not names: a control counts as reached when the touch lands on that
        // very object. On a miss the text names what took the touch instead, so an empty result
        // means that each control was reached.
        pf::SceneObject* reached = dwtest::FingerReaches(control, camera);
        if (reached != control) missed.push_back(control->Name() + " reaches " + (reached ? reached->Name() : "nothing"));
    }
    return missed;
}

// Opens the screen with classes 1 to 3 owned and the story page at hand. The table and the fade,
// matching and story doubles are in place before Open, and the tests change the trust level
// through the signature manager made here. ended is empty until a story has started.
class CharacterStoryPageTest : public OfflineDetailTest {
protected:
    void SetUp() override {
        // The line view comes first, as the bad rows of the table are logged while it loads and
        // the first test looks for those lines.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        OfflineDetailTest::SetUp();
        // Keeps the loader in place after the base set-up and asks it for the other files; without
        // it the screen would lose the rest of its data.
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
        stories->startCharacterDetailStory = [this](std::int32_t c, std::int32_t level, std::function<void()> onEnd) {
            started.push_back(std::to_string(c) + "/" + std::to_string(level));
            fade->steps.push_back("story");
            // Holding the callback back keeps the story running until the test calls ended(),
            // which is how the wait between two episodes is tested.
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
    // The role and the line view go before the base class tears down: the view writes into this
    // fixture's lines, and a log line written later would otherwise reach a fixture that is gone.
    void TearDown() override {
        dw::SetRole<dw::LobbyStories>(static_cast<dw::LobbyStories*>(nullptr));
        ZuFirebase::SetLineView({});
        OfflineDetailTest::TearDown();
    }
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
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
        for (Item* item : page->p_scrollView()->gameObject()->GetComponentsInChildren<Item>(false))
            if (item->p_storyData()) out.push_back(item);
        return out;
    }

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
    // Level 2 appears twice and both rows stay, in file order. The level 3 row has no TrustLevel
    // and gets 0, which is why it is open in each case of the lock test below.
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{1, 0}, {2, 3}, {2, 4}, {3, 0}, {4, 9}}));
    ASSERT_EQ(table.at(CharacterClass::Rurad).size(), 1u);
    EXPECT_EQ(table.at(CharacterClass::Rurad)[0].p_level(), 7);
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
    // The thresholds are 0, 3, 4, 0 and 9. At level 2 the second episode stays shut, at 3 it
    // opens, and at 8 the last one is the only one still shut, as it needs 9.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one manager. Clearing it gives each case its own level, and for -1
        // leaves the cache with no signature at all.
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
    // The level is part of this key, so the title is stored for level 2 itself and needs no
    // placeholder; the lock text below still takes its number through {0}.
    LocalizationDB::localData["SIGNATURE_DATA_NOVEL_TITLE_2"] = "Episode 2";
    LocalizationDB::localData["SIGNATURE_DATA_NOVEL_TYPE_01"] = "Novel";
    LocalizationDB::localData["SIGNATURE_DATA_LOCK_LABEL_01"] = "Trust {0}";
    ShowFor(1);
    Item* second = Items().at(1);
    auto text = [&](const char* child) {
        return ZuObjectFinder::FindChild(second->gameObject(), child)->GetComponent<pf::ui::Label>()->Text();
    };
    EXPECT_EQ(text("Label_StoryContents"), "Episode 2");
    EXPECT_EQ(text("Label_StoryTitle"), "Novel");
    EXPECT_EQ(text("Label_Disible"), "Trust 3");
}

TEST_F(CharacterStoryPageTest, AFingerReachesTheTabsAndTheEpisodesInTheWindow) {
    ShowFor(1);
    const std::vector<Item*> items = Items();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(DataControlsNoFingerReaches(screen->gameObject(), {items[0]->gameObject(), items[1]->gameObject(),
                                                                 items[2]->gameObject()}),
              std::vector<std::string>{});
}

TEST_F(CharacterStoryPageTest, ALockedOrCancelledEpisodeStartsNothing) {
    ShowFor(1);
    // With no signature the level is 0 and this episode needs 3, so it is refused before the
    // question. The first episode needs 0 and gets as far as the box, where cancelling stops it.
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
    LocalizationDB::localData["SIGNATURE_DATA_NOVEL_TITLE_2"] = "Episode 2";
    LocalizationDB::localData["SB_APS_1"] = "Play {0}?";
    Trust(1, 4);
    ShowFor(1);
    // Trust level 4 is exactly what the third episode needs. The title for its level 2 then fills
    // the {0} of the question.
    Items().at(2)->OnClick_Btn_Play();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, "Play Episode 2?");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(started, (std::vector<std::string>{"1/2"}));
    // The story comes after the fade out, and no "in" is there yet: fading in is left to the end
    // callback.
    EXPECT_EQ(fade->steps, (std::vector<std::string>{"out 0.500000", "story"}));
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
    // The first episode needs trust level 0, so it is not the lock that stops this tap.
    Items().at(0)->OnClick_Btn_Play();
    EXPECT_EQ(matching->blocked, 1);
    EXPECT_TRUE(box->shown.empty());
    EXPECT_TRUE(started.empty());
}

} // namespace

namespace voicepage {

using namespace detailtest;
using VoicePage = ZuUIL_CharacterDetail_Part_Data_Voice;
using VoiceItem = ZuUIL_CharacterDetail_Voice_Item;
using Duskwarden::Model::CharacterSignature;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;

// Packs V_A (skin 100102 of class 1), V_B (skin 100202 of class 2), V_X (a
// skin of nobody).
const char* const kVoicePacks = "<CharacterVoiceTypeData>"
                                R"(<CharacterVoiceType_V_A Type="V_A" SoundName="SA" Code="100102"/>)"
                                R"(<CharacterVoiceType_V_B Type="V_B" SoundName="SB" Code="100202"/>)"
                                R"(<CharacterVoiceType_V_X Type="V_X" SoundName="SX" Code="999999"/>)"
                                "</CharacterVoiceTypeData>";
// Zividu's WIN line opens at 5, its SELECT line at 4.
const char* const kTrustTable = R"(<CharacterVoiceTypeDetailData><Zividu><SituationType>
  <Line SituationType="WIN" TrustLevel="5"/><Line SituationType="SELECT" TrustLevel="4"/>
</SituationType></Zividu></CharacterVoiceTypeDetailData>)";

// Class 1 and class 3 are owned, class 2 has no record and the inventory is empty, so each pack
// starts unowned. A pack goes by three values: the product id picks it in the drop-down, the pack
// type marks it as owned, and the skin code decides to which class it belongs.
class CharacterVoicePageTest : public OfflineDetailTest {
protected:
    void SetUp() override {
        OfflineDetailTest::SetUp();
        auto previous = dwtest::CoreRoles().Resources().loadTextAsset;
        dwtest::CoreRoles().Resources().loadTextAsset =
            [previous](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            // nullptr means that the file is not one of the two this fixture provides; the request
            // then goes to the earlier loader.
            const char* text = name == "CharacterVoiceTypeData.xml"          ? kVoicePacks
                               : name == "CharacterVoiceTypeDetailData.xml" ? kTrustTable
                                                                            : nullptr;
            if (text) return std::vector<std::uint8_t>(text, text + std::strlen(text));
            return previous(name);
        };
        ProductDB::Model products;
        // There is one product for each pack, including the one whose skin belongs to nobody, so a
        // pack missing from the drop-down was filtered out and not just unsold.
        products.products = {MakeProduct("voice-a", 20, "V_A", 3, 500), MakeProduct("voice-b", 20, "V_B", 3, 500),
                             MakeProduct("voice-x", 20, "V_X", 3, 500)};
        GameDB::set_product(std::make_shared<ProductDB>(products));
        ZuPlayerInfo& player = ZuPlayerInfo::Create();
        player.p_signatureManager = std::make_shared<ZuSignatureManager>();
        player.p_invenManager = std::make_shared<ZuInvenManager>();
        Characters({Record(1, CharacterPurchaseType::PURCHASED, 100101),
                    Record(3, CharacterPurchaseType::PURCHASED, 100301)});
        Enter(1);
        screen = Open();
        ASSERT_NE(screen, nullptr);
        page = screen->p_partData_Voice();
        ASSERT_NE(page, nullptr);
        Frame();
    }
    void ShowFor(int characterClass) {
        screen->SetSelectedCharacterClassData(characterClass);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Data_Voice);
        page->_ChangePart();
        Frame();
    }
    std::vector<VoiceItem*> Items() const {
        std::vector<VoiceItem*> out;
        for (VoiceItem* item : page->p_scrollView()->gameObject()->GetComponentsInChildren<VoiceItem>(false))
            if (item->p_voiceData()) out.push_back(item);
        return out;
    }
    static std::string Text(VoiceItem* item, const char* child) {
        return ZuObjectFinder::FindChild(item->gameObject(), child)->GetComponent<pf::ui::Label>()->Text();
    }
    std::vector<std::string> Contents() const {
        std::vector<std::string> out;
        for (VoiceItem* item : Items()) out.push_back(Text(item, "Label_VoiceContents"));
        return out;
    }
    // Static, so it reaches the page through the UI manager's detail screen and not through the
    // fixture's page pointer. It lists product ids, which are what ComboBox_Voice takes.
    static std::vector<std::string> PackIds() {
        std::vector<std::string> out;
        for (const auto& pack : ZuUIManager::Instance().p_characterDetailUI()->p_partData_Voice()->p_listCharacterVoicePack())
            out.push_back(pack.productId);
        return out;
    }

    ZuUIL_CharacterDetail* screen = nullptr;
    VoicePage* page = nullptr;
};

// The labels show the keys themselves, as this fixture sets no text for them. The order is that of
// the list: SELECT is the second line and WIN the fifth, which the trust test below counts on.
const std::vector<std::string> kSituationKeys = {"Character_Detail_Voice_Basic_0", "Character_Detail_Voice_Basic_1",
                                                 "Character_Detail_Voice_Basic_2", "Character_Detail_Voice_Basic_3",
                                                 "Character_Detail_Voice_Basic_7", "Character_Detail_Voice_Basic_8"};

TEST_F(CharacterVoicePageTest, TheDefaultVoiceListsTheSixSituationLinesAndTheDropDownOnlyTheCharactersPacks) {
    ShowFor(1);
    EXPECT_EQ(page->p_selectType(), VoicePage::VOICE_DEFAULT);
    // V_A's skin 100102 belongs to class 1 and passes. V_B goes to class 2 and V_X to nobody, so
    // both are left out.
    EXPECT_EQ(PackIds(), (std::vector<std::string>{"voice-a"}));
    EXPECT_EQ(Contents(), kSituationKeys);
    for (VoiceItem* item : Items()) EXPECT_EQ(Text(item, "Label_VoiceTitle"), "SIGNATURE_DATA_VOICE_TYPE_01");
    ShowFor(3);
    EXPECT_TRUE(PackIds().empty()) << "a character without packs offers only the default";
    // The six situation lines do not depend on packs: class 3 has neither packs nor an entry in
    // the trust table.
    EXPECT_EQ(Items().size(), 6u);
}

TEST_F(CharacterVoicePageTest, AFingerReachesTheTabsAndTheLinesInTheWindow) {
    ShowFor(1);
    const std::vector<VoiceItem*> items = Items();
    // The three items are addressed by index, so a shorter list has to stop the test here.
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(DataControlsNoFingerReaches(screen->gameObject(), {items[0]->gameObject(), items[1]->gameObject(),
                                                                 items[2]->gameObject()}),
              std::vector<std::string>{});
}

TEST_F(CharacterVoicePageTest, AnUnownedPackOpensItsPurchaseAndLeavesTheList) {
    ShowFor(1);
    // The inventory has no V_A, so the choice does not go through: the default stays selected with
    // its six lines, and the product goes to the purchase popup instead.
    page->ComboBox_Voice("voice-a");
    EXPECT_EQ(page->p_selectType(), VoicePage::VOICE_DEFAULT);
    ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->p_product().has_value());
    EXPECT_EQ(popup->p_product()->productId, "voice-a");
    EXPECT_EQ(Items().size(), 6u);
}

TEST_F(CharacterVoicePageTest, AnOwnedPackListsItsSituationLinesUnderThePackTitle) {
    // Ownership is stored under the pack type V_A, while the drop-down below works with the
    // product id voice-a. It is set before the choice, since an unowned pack would open the
    // purchase popup.
    ZuPlayerInfo::Get().p_invenManager->Update(InvenGoods(GoodsType::CHARACTER_VOICE, "V_A", 1), false);
    ShowFor(1);
    page->ComboBox_Voice("voice-a");
    EXPECT_EQ(page->p_selectType(), "voice-a");
    EXPECT_EQ(Contents(), kSituationKeys);
    for (VoiceItem* item : Items()) {
        // The pack's lines have the same contents as the default voice; the title and the skin
        // code tell them apart. The code 100102 comes from the pack table, not from the
        // character's current skin 100101.
        EXPECT_EQ(Text(item, "Label_VoiceTitle"), "SIGNATURE_DATA_VOICE_TYPE_03");
        EXPECT_EQ(item->p_voiceData()->p_skinCode(), 100102);
    }
    // The item's address is kept, so the check below looks at the item object itself and not only
    // at its texts.
    const auto before = Items().front();
    page->ComboBox_Voice("voice-a");
    EXPECT_EQ(Items().front(), before) << "choosing the chosen entry again changes nothing";
    // Closing the page drops the chosen pack and the list of voice types, so the next opening does
    // not carry on with them.
    page->_ClosePart();
    EXPECT_TRUE(page->p_selectType().empty());
    EXPECT_TRUE(page->p_listVoiceType().empty());
}

TEST_F(CharacterVoicePageTest, ALineOpensAtItsTrustLevelAndNotBelow) {
    struct Case {
        int level; // -1: no C_GROWTH signature
        bool select, win, ability;
    };
    const Case cases[] = {{-1, false, false, true}, {4, true, false, true}, {5, true, true, true}};
    // SELECT needs 4 and WIN needs 5. Without a signature both are shut; level 4 opens SELECT
    // alone, and 5 opens both because equal is enough. The first line has no row in the trust
    // table, so it is open in all three cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Without this the level of the case before would still be in the cache.
        ZuSignatureManager::Current()->ClearCaching();
        if (c.level >= 0) ZuSignatureManager::Current()->UpdateCharacterSignature(1, {CharacterSignature::Make(1, 1, 301, c.level)});
        ShowFor(1);
        const auto items = Items();
        ASSERT_EQ(items.size(), 6u);
        EXPECT_EQ(items[0]->p_isOpen(), c.ability);
        EXPECT_EQ(items[1]->p_isOpen(), c.select);
        EXPECT_EQ(items[4]->p_isOpen(), c.win);
        EXPECT_EQ(ZuObjectFinder::FindChild(items[4]->gameObject(), "Disible")->ActiveSelf(), !c.win);
        // The lock text is filled in at level 5 too, where WIN is open and its "Disible" child is
        // off; with no text set it reads as its key.
        EXPECT_EQ(Text(items[4], "Label_Disible"), "SIGNATURE_DATA_LOCK_LABEL_01");
    }
}

} // namespace voicepage
