// The skill card entry and its detail popup: the card's id, name and icon
// (boss ids modulo 10000), the empty look, the single selection across
// entries with one detail request per click, the level tabs and the close
// callback.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardDetailUI.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardItem.h"
#include "expedition/session/tables/ZuPvESkillDetailDB.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/SearchSceneFixture.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuUIP_InfoPopup_SkillCardDetailItem;
using Duskwarden::PvE::ZuUIP_InfoPopup_SkillCardDetailUI;
using Duskwarden::PvE::ZuUIP_InfoPopup_SkillCardItem;
using Entry = ZuUIP_InfoPopup_SkillCardItem;

// Builds entries and the detail popup from their templates on a test scene, and stands in for the
// two info popups with inboxes that keep the requests sent to them. Card rows are fixture members
// because entry data points to them, and the detail table is loaded from XML text given by the
// test.
class SkillCardEntryTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        RegisterExpeditionScreens();
        dwtest::LoadTemplateAssetsFromRegistry();
        for (SearchObj id : {SearchObj::TEAM_UI_INFO_POPUP, SearchObj::BATTLE_ENEMY_UI_INFO_POPUP}) {
            // The inbox writes into the list it is given. References into a std::map stay valid
            // when the second key is added, so both inboxes keep their own list.
            popups.push_back(std::make_unique<SearchInbox>(id, requests[id]));
            ZuPvEScene::AddReceiver(popups.back().get());
        }
        // This row has no icon name, so the icon is built from the id, and 12345 is above 10000,
        // so the modulo shows. The other row has a small id and an icon name of its own.
        boss.cardId = 12345;
        boss.cardType = ZuE_CARD_TYPE::SKILL_COMBAT;
        named.cardId = 7;
        named.cardType = ZuE_CARD_TYPE::SKILL_PASSIVE;
        named.skillIconName = "Own_Icon";
    }
    void TearDown() override {
        // The scene was given plain pointers to the inboxes, so they have to be taken off before
        // the fixture destroys them.
        for (auto& popup : popups) ZuPvEScene::RemoveReceiver(popup.get());
        // These hooks live outside the fixture; left set, they would answer the asset loads of
        // later tests.
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        SearchSceneFixture::TearDown();
    }
    static Entry* MakeEntry(const char* name) {
        pf::SceneObject* object = pf::SceneObject::CreateUI(name);
        // The template puts the Entry component on the object, so it has to be built before
        // GetComponent can find it.
        Entry::BuildTemplate(*object);
        return object->GetComponent<Entry>();
    }
    // Also finds children that are switched off, which the tests need to check that a background
    // or marker is hidden.
    static pf::SceneObject* Child(Entry* entry, const char* name) {
        return entry->transform()->Find(name)->gameObject();
    }
    void LoadDetails(const std::string& body) {
        const std::string file = "<PvESkillDetailData>" + body + "</PvESkillDetailData>";
        // The hook outlives this call, so the lambda holds its own copy of the text. Other asset
        // names get nullopt, and the hook has to be in place before Load reads the file.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [file](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "PvESkillDetailData.xml") return std::nullopt;
            return std::vector<std::uint8_t>(file.begin(), file.end());
        };
        ZuPvESkillDetailDB::Instance().Load();
    }

    ExpeditionCardData boss;
    ExpeditionCardData named;
    std::vector<std::unique_ptr<SearchInbox>> popups;
    std::map<SearchObj, std::vector<ZuEventMessage>> requests;
};

TEST_F(SkillCardEntryTest, ABossCardIsNamedAndDrawnByItsIdModuloTenThousand) {
    struct Case {
        const ExpeditionCardData* card;
        bool isBoss;
        std::int32_t id;
        const char* icon;
    };
    // As a boss card, 12345 becomes 12345 % 10000 = 2345 in both name and icon; without the flag
    // the full id is used. 7 % 10000 stays 7, and the row's own icon name wins over one built from
    // the id.
    for (const Case& c : {Case{&boss, true, 2345, "SkillIcon_2345"}, Case{&boss, false, 12345, "SkillIcon_12345"},
                          Case{&named, true, 7, "Own_Icon"}}) {
        Entry::Data data{false, c.card->cardType, c.card, c.isBoss};
        EXPECT_EQ(data.GetCardId(), c.id);
        Entry* entry = MakeEntry("Entry");
        entry->SetData(data);
        // The expected label is the text key itself, as this test puts no translation under it.
        const std::string name = "SKILLNAME/EXPEDITION/" + std::to_string(c.id);
        EXPECT_EQ(Child(entry, "Label_SkillName")->GetComponent<pf::ui::Label>()->Text(), name);
        EXPECT_EQ(Child(entry, "Sprite_Skill")->GetComponent<pf::ui::Sprite>()->SpriteName(), c.icon);
    }
}

TEST_F(SkillCardEntryTest, AnEntryWithoutACardShowsTheEmptyLookAndIgnoresClicks) {
    // The category label is looked up by this Korean key, so seeing "Field" shows that the lookup
    // took place.
    LocalizationDB::localData["필드"] = "Field";
    Entry* entry = MakeEntry("Entry");
    entry->SetData(Entry::Data{true, ZuE_CARD_TYPE::SKILL_FIELD, nullptr, false});
    EXPECT_FLOAT_EQ(entry->GetComponent<pf::ui::Widget>()->Alpha(), 0.4f);
    // A field card has no background of its own here: it shares the passive one.
    EXPECT_TRUE(Child(entry, "Passive")->ActiveSelf());
    EXPECT_FALSE(Child(entry, "Combat")->ActiveSelf());
    EXPECT_TRUE(Child(entry, "Empty")->ActiveSelf());
    EXPECT_EQ(Child(entry, "Label_Category")->GetComponent<pf::ui::Label>()->Text(), "Field");
    EXPECT_FALSE(Child(entry, "Label_SkillName")->GetComponent<pf::ui::Label>()->Enabled());
    entry->OnClick_Btn();
    // Requests travel as messages, so an empty inbox proves something only after pending ones have
    // had their chance to arrive.
    Settle();
    EXPECT_FALSE(entry->p_selected());
    EXPECT_TRUE(requests[SearchObj::TEAM_UI_INFO_POPUP].empty());

    // With a card: full alpha, the kind's background, no empty marker.
    entry->SetData(Entry::Data{true, ZuE_CARD_TYPE::SKILL_COMBAT, &boss, false});
    EXPECT_FLOAT_EQ(entry->GetComponent<pf::ui::Widget>()->Alpha(), 1.f);
    EXPECT_TRUE(Child(entry, "Combat")->ActiveSelf());
    EXPECT_FALSE(Child(entry, "Empty")->ActiveSelf());
}

TEST_F(SkillCardEntryTest, OneEntryIsSelectedAtATimeAndEachClickAsksItsPopup) {
    Entry* a = MakeEntry("A");
    Entry* b = MakeEntry("B");
    Entry* hidden = MakeEntry("Hidden");
    a->SetData(Entry::Data{true, ZuE_CARD_TYPE::SKILL_COMBAT, &boss, false});
    // The first flag picks the popup that is asked: true for the team popup, false for the battle
    // enemy popup. Selection ignores this split, as clicking B also clears A.
    b->SetData(Entry::Data{false, ZuE_CARD_TYPE::SKILL_PASSIVE, &named, false});
    hidden->SetData(Entry::Data{true, ZuE_CARD_TYPE::SKILL_COMBAT, &boss, false});
    hidden->OnClick_Btn();
    // Hidden after its click, so it is selected when it leaves the screen. The clicks on A and B
    // must not clear it.
    hidden->gameObject()->SetActive(false);
    a->OnClick_Btn();
    // Checked before Settle: an entry selects itself at once in its click. The state of the other
    // entries is read after Settle.
    EXPECT_TRUE(a->p_selected());
    b->OnClick_Btn();
    Settle();
    EXPECT_FALSE(a->p_selected());
    EXPECT_TRUE(b->p_selected());
    EXPECT_TRUE(hidden->p_selected()) << "a hidden entry takes no part in the selection";
    EXPECT_EQ(requests[SearchObj::TEAM_UI_INFO_POPUP].size(), 2u) << "the hidden entry's click and A's";
    ASSERT_EQ(requests[SearchObj::BATTLE_ENEMY_UI_INFO_POPUP].size(), 1u);
    // The request carries the card row as its first parameter, not just an id. Id 7 is the row
    // given to B.
    const auto* row = requests[SearchObj::BATTLE_ENEMY_UI_INFO_POPUP][0].param[0].TryValue<ExpeditionCardData>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cardId, 7);
}

TEST_F(SkillCardEntryTest, TheDetailOpensOnItsLevelAndCloseRunsTheCallbackOnce) {
    // Card 7 has level 0 alone, with its rows out of order; card 8 has levels 1 and 2 and nothing
    // for level 3.
    LoadDetails(R"(<Card_7><Level_0><S SortOrder="2" SkillIcon="b"/><S SortOrder="1" SkillIcon="a"/></Level_0></Card_7>)"
                R"(<Card_8><Level_1><S SortOrder="1" SkillIcon="one"/></Level_1>)"
                R"(<Level_2><S SortOrder="1" SkillIcon="two"/></Level_2></Card_8>)");
    pf::SceneObject* object = pf::SceneObject::CreateUI("Detail");
    ZuUIP_InfoPopup_SkillCardDetailUI::BuildTemplate(*object);
    auto* detail = object->GetComponent<ZuUIP_InfoPopup_SkillCardDetailUI>();
    const auto lines = [detail] {
        std::vector<std::string> icons;
        for (ZuUIScrollViewItem* item : detail->p_scrollView()->LiveItems()) {
            auto* line = dynamic_cast<ZuUIP_InfoPopup_SkillCardDetailItem*>(item);
            // Counts bound, active lines only, so one left over from a longer list, such as the
            // two lines of card 7, does not show up in the next.
            if (line && line->IsBound() && line->gameObject()->ActiveSelf())
                icons.push_back(line->p_skillSprite()->SpriteName());
        }

        return icons;
    };

    // A passive card has no levels to choose from, so the tabs are hidden and level 0 is listed.
    detail->SetData({7, ZuE_CARD_TYPE::SKILL_PASSIVE, nullptr});
    EXPECT_FALSE(detail->p_levelTabsObj()->ActiveSelf());
    EXPECT_EQ(lines(), (std::vector<std::string>{"a", "b"})) << "level 0, by sort order";

    int closed = 0;
    bool shownWhenCalled = false;
    // The popup is filled again without closing. A combat card turns the tabs on and starts at
    // level 1. The callback notes whether the popup is still active at the time of the call.
    detail->SetData({8, ZuE_CARD_TYPE::SKILL_COMBAT, [&] {
                         ++closed;
                         shownWhenCalled = detail->gameObject()->ActiveSelf();
                     }});
    EXPECT_TRUE(detail->p_levelTabsObj()->ActiveSelf());
    EXPECT_EQ(lines(), (std::vector<std::string>{"one"}));
    detail->OnClick_Tab_Level_02();
    EXPECT_EQ(lines(), (std::vector<std::string>{"two"}));
    detail->OnClick_Tab_Level_03();
    EXPECT_TRUE(lines().empty()) << "a level without rows lists nothing";
    // Close runs the callback, hides the popup and drops its data. With the data gone, the second
    // Close below has nothing left to call, so the count stays at 1.
    detail->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(shownWhenCalled) << "the callback runs before the popup hides";
    EXPECT_FALSE(detail->gameObject()->ActiveSelf());
    EXPECT_EQ(detail->p_uiData(), nullptr);
    detail->Close();
    EXPECT_EQ(closed, 1) << "a closed popup has no callback left";
}

} // namespace
} // namespace dwtest
