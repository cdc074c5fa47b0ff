// The found-items popup and the item-change popup on the expedition scene's
// real bus and handlers: the bag, the district's drops and the search state
// are the run's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/search/ZuSearchBagType.h"
#include "expedition/explore/search/ZuUIP_Search_FoundItemRows.h"
#include "expedition/explore/search/ZuUIP_Search_ItemChangePopup.h"
#include "expedition/explore/search/ZuUIP_Search_MultipleItemPopUpUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Box.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/expedition/ToastRecorder.h"
#include "tests/support/ExpeditionItemSkillsDouble.h"
#include "tests/support/ExpeditionScreenRoot.h"
#include "tests/support/NamedPictures.h"
#include "tests/support/SearchSceneFixture.h"
#include "ui/base/ZuUIButton.h"

namespace dwtest {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::PvE::ZuUIP_Search_ItemChangePopup;
using Duskwarden::PvE::ZuUIP_Search_MultipleItemPopUpUI;

// Stands in for the bag panel: hands the chosen bag item to the change popup
// as the panel's row press does.
struct FindsBagInbox : Duskwarden::Event::IEventReceiver {
    // Answers with the bag panel's id, so messages the scene addresses to SEARCH_BAG_UI land here.
    std::int32_t objId() const override { return static_cast<std::int32_t>(SearchObj::SEARCH_BAG_UI); }
    // Keeps messages in arrival order, which lets BagModes().back() mean the latest mode.
    void OnEvent(ZuEventMessage message) override { got.push_back(std::move(message)); }
    std::vector<ZuEventMessage> got;
};

// Builds both popups by hand on the scene fixture and puts the run into ItemFound. Tests then
// drive a popup, call Settle to let the bus deliver, and read the result from three places: the
// run (bag, drops, state), the recorded posted messages, and the bag inbox.
class FindsPopupTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        // The bus is given the address of a member, so TearDown has to take it off again before
        // this fixture object goes away.
        ZuPvEScene::AddReceiver(&bagInbox);
        pf::SceneObject* root = pf::SceneObject::CreateUI("Popups");
        pf::SceneObject* foundGo = pf::CreateChild(*root, "FoundItems", pf::TemplateRoot::UI);
        // Three rows are built, which is also the number of finds that Show offers at once.
        for (const char* row : {"ItemInfo_01", "ItemInfo_02", "ItemInfo_03"}) {
            pf::SceneObject* r = pf::CreateChild(*foundGo, row, pf::TemplateRoot::UI);
            pf::CreateChild(*r, "Get", pf::TemplateRoot::UI);
            pf::CreateChild(*r, "Texture_Item", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
            pf::CreateChild(*r, "Button_Skill", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        }
        pf::CreateChild(*foundGo, "Button_Close", pf::TemplateRoot::UI);
        // The component is added and initialized only after its rows and close button exist below
        // it.
        found = foundGo->AddComponent<ZuUIP_Search_MultipleItemPopUpUI>();
        found->Initialize();
        // Starts hidden, so a later activeSelf() of true can only come from the popup being shown.
        found->SetActive(false);
        // The scene opens the change popup it finds below its screen root.
        pf::SceneObject* screens = dwtest::ExpeditionScreenRootObject();
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so the
        // receiver is removed in that case too.
        ASSERT_NE(screens, nullptr);
        pf::SceneObject* changeGo = pf::CreateChild(*screens, "ItemChange", pf::TemplateRoot::UI);
        pf::CreateChild(*changeGo, "Button_Close", pf::TemplateRoot::UI);
        change = changeGo->AddComponent<ZuUIP_Search_ItemChangePopup>();
        change->Initialize();
        change->SetActive(false);
        run->p_Bag = {};
        // Room for two: with one item held, one find fits and the next one needs a swap. Tests
        // that want a swap for every find lower this to 1.
        run->p_Bag.capacity = 2;
        ExpeditionAreaDB::DropItems drops;
        // The finds used with the bag are dropping here. The held items 900 and 901 are not, so
        // Dropping(900) turns true only if a swap puts 900 into the district.
        for (std::int32_t code : {101, 102, 103, 104}) drops.Add(code, 1);
        run->p_DropItems = drops;
        run->ChangeState_Search("ItemFound");
        // Settle comes before the clear, so messages caused by entering ItemFound are delivered
        // and dropped. Counts in the tests therefore start from zero.
        Settle();
        posted.clear();
    }
    void TearDown() override {
        // Goes first, while the base fixture's scene is still set up and bagInbox is still alive.
        ZuPvEScene::RemoveReceiver(&bagInbox);
        SearchSceneFixture::TearDown();
    }

    static FieldItem Found(std::int32_t code, const std::string& key) {
        FieldItem item;
        item.item = code;
        item.quantity = 1;
        item.fieldItemCode = key;
        return item;
    }
    // A run without a drop table and a table without the code both read as false.
    bool Dropping(std::int32_t code) const { return run->p_DropItems && run->p_DropItems->Find(code); }
    // Keeps the bag's own order, so comparisons check the position of an item as well as its
    // presence.
    std::vector<std::int32_t> BagCodes() const {
        std::vector<std::int32_t> codes;
        for (const FieldItem& f : run->p_Bag.FieldItems) codes.push_back(f.item);
        return codes;
    }
    // Counts posted messages that match both the id and the scene as receiver; the same id sent to
    // another receiver is left out. The count runs from the end of SetUp, not from the latest
    // step.
    std::size_t ToSceneCount(SearchId id) const {
        return static_cast<std::size_t>(std::count_if(posted.begin(), posted.end(), [id](const ZuEventMessage& m) {
            return m.eventId == static_cast<std::int32_t>(id) && m.receiverId == static_cast<std::int32_t>(SearchObj::SCENE);
        }));
    }
    std::vector<ZuE_SEARCH_BAG_TYPE> BagModes() const {
        std::vector<ZuE_SEARCH_BAG_TYPE> modes;
        // Messages with another id, no parameter, or a first parameter of a different type are
        // passed over, since TryValue yields null on a type mismatch.
        for (const ZuEventMessage& m : bagInbox.got)
            if (m.eventId == static_cast<std::int32_t>(SearchId::SEARCH_BAG_CHANGE_STATE) && !m.param.empty())
                if (const auto* mode = m.param[0].TryValue<ZuE_SEARCH_BAG_TYPE>()) modes.push_back(*mode);
        return modes;
    }
    // The bag panel's choice, as its row press posts it.
    void ChooseFromBag(const FieldItem& bagItem) {
        // This only posts the choice; callers run Settle before they look at the bag.
        ZuPvEScene::RegistEvent(SearchId::SEARCH_CHANGE_ITEM_POPUP_SELECT, SearchObj::SEARCH_BAG_UI,
                                SearchObj::SEARCH_ITEM_CHANGE_POPUP, {pf::Box(bagItem)});
    }

    FindsBagInbox bagInbox;
    ZuUIP_Search_MultipleItemPopUpUI* found = nullptr;
    ZuUIP_Search_ItemChangePopup* change = nullptr;
};

TEST_F(FindsPopupTest, ThreeFindsWithRoomForOneAndACancelledSwapKeepTheSearchOnThePopup) {
    // One of two places is now used: 101 will fit, and 102 will find the bag full.
    run->p_Bag.AddItem(Found(900, "held-900"), false, false);
    found->Show({Found(101, "f-101"), Found(102, "f-102"), Found(103, "f-103")});
    ASSERT_TRUE(found->activeSelf());

    found->DirectSelectItem(0);
    Settle();
    EXPECT_EQ(BagCodes(), (std::vector<std::int32_t>{101, 900})) << "taken to the front of the bag";
    EXPECT_FALSE(Dropping(101));
    EXPECT_TRUE(found->uiItemInfos[0].p_Selected);
    EXPECT_TRUE(found->activeSelf());

    // Row 0 is already marked as selected, so this second call ends in the log line and leaves the
    // bag as it was.
    found->DirectSelectItem(0);
    EXPECT_TRUE(Logged("Already has get FieldItem.")) << "a row is taken once";

    found->DirectSelectItem(1);
    Settle();
    EXPECT_TRUE(change->isActive()) << "a full bag offers the swap";
    EXPECT_FALSE(found->activeSelf());
    ASSERT_TRUE(change->p_selectItem());
    EXPECT_EQ(change->p_selectItem()->item, 102);
    // The whole list is compared, so this also shows that taking 101 sent the bag panel no mode
    // change.
    EXPECT_EQ(BagModes(), std::vector<ZuE_SEARCH_BAG_TYPE>{ZuE_SEARCH_BAG_TYPE::CAHNGE_ITEM});

    // The player touches the change popup's close button.
    pf::SceneObject* closeButton = ZuObjectFinder::FindChild(change->gameObject(), "Button_Close");
    ASSERT_NE(closeButton, nullptr);
    // Goes through the button rather than calling a close method, so the button's connection to
    // the popup is tested as well.
    closeButton->GetComponent<ZuUIButton>()->OnClick();
    Settle();
    EXPECT_FALSE(change->isActive());
    EXPECT_TRUE(found->activeSelf()) << "the remaining rows are offered again";
    // The row for 102 must hold its find and be unselected again, otherwise the player could not
    // pick it a second time after cancelling the swap.
    EXPECT_TRUE(found->uiItemInfos[1].p_FieldItem && !found->uiItemInfos[1].p_Selected);
    EXPECT_TRUE(found->uiItemInfos[2].p_FieldItem && !found->uiItemInfos[2].p_Selected);
    // Covers the whole test so far: neither the take of 101 nor the cancelled swap may send the
    // search back to Ready2Action while rows are still offered.
    EXPECT_EQ(ToSceneCount(SearchId::SEARCH_CHANGE_STATE_READY2ACTION), 0u)
        << "no step may start behind the popup shown again";
    EXPECT_EQ(State(), "ItemFound");
    EXPECT_TRUE(Dropping(102)) << "the given-up find stays in the district";
    EXPECT_EQ(BagCodes(), (std::vector<std::int32_t>{101, 900}));
    EXPECT_EQ(BagModes().back(), ZuE_SEARCH_BAG_TYPE::USE_WAIT);

    // Giving up the remaining rows ends the search step: one return to Ready2Action and one wait
    // for the enemies' move.
    found->OnDrop();
    Settle();
    EXPECT_FALSE(found->activeSelf());
    EXPECT_EQ(ToSceneCount(SearchId::SEARCH_CHANGE_STATE_READY2ACTION), 1u);
    EXPECT_EQ(ToSceneCount(SearchId::SEARCH_WAIT_FOR_MOVE_ENEMIES), 1u);
    EXPECT_EQ(State(), "Ready2Action");
    // Only 101 left the district. The cancelled 102 and the never chosen 103 are both still there.
    EXPECT_TRUE(Dropping(102) && Dropping(103));
}

TEST_F(FindsPopupTest, SwapsGiveUpTheBagItemForGoodAndTheLastTakenRowClosesThePopup) {
    // With one place, and that one held by 900, both finds have to go through the change popup.
    run->p_Bag.capacity = 1;
    run->p_Bag.AddItem(Found(900, "held-900"), false, false);
    found->Show({Found(101, "f-101"), Found(102, "f-102")});

    found->DirectSelectItem(0);
    Settle();
    ASSERT_TRUE(change->isActive());
    // The bag's only item at this point is 900, so this gives up 900 for 101.
    ChooseFromBag(run->p_Bag.FieldItems[0]);
    Settle();
    EXPECT_EQ(BagCodes(), std::vector<std::int32_t>{101});
    EXPECT_FALSE(Dropping(900)) << "the given-up item does not return to the district";
    EXPECT_FALSE(Dropping(101));
    EXPECT_FALSE(change->isActive());
    EXPECT_TRUE(found->activeSelf()) << "one row is still offered";
    EXPECT_EQ(State(), "ItemFound");

    // Rows keep their index after a take: 102 is still row 1 although row 0 is done.
    found->DirectSelectItem(1);
    Settle();
    ASSERT_TRUE(change->isActive());
    // The first entry is now 101, the find taken a moment ago; it is given up for 102.
    ChooseFromBag(run->p_Bag.FieldItems[0]);
    Settle();
    EXPECT_EQ(BagCodes(), std::vector<std::int32_t>{102});
    EXPECT_FALSE(found->activeSelf()) << "every offered row taken: the popup closes by itself";
    // One return for both swaps together: the first left a row open and stayed in ItemFound, and
    // the second took the last row.
    EXPECT_EQ(ToSceneCount(SearchId::SEARCH_CHANGE_STATE_READY2ACTION), 1u);
    EXPECT_EQ(State(), "Ready2Action");
    EXPECT_EQ(BagModes().back(), ZuE_SEARCH_BAG_TYPE::USE_WAIT);
}

TEST_F(FindsPopupTest, ASingleFindSwapGoesThroughTheSceneAndAStrayChoiceRemovesNothing) {
    run->p_Bag.capacity = 1;
    run->p_Bag.AddItem(Found(900, "held-900"), false, false);

    // The change popup has not been opened yet, so the choice arrives with no find to trade
    // against and must not cost the player item 900.
    ChooseFromBag(run->p_Bag.FieldItems[0]);
    Settle();
    EXPECT_EQ(BagCodes(), std::vector<std::int32_t>{900}) << "no found item waits: the bag keeps its item";

    const FieldItem single = Found(104, "f-104");
    // Opened directly, without the found-items popup, so no rows are left to offer and the swap
    // itself leads back to Ready2Action.
    change->Open(&single, nullptr);
    ChooseFromBag(run->p_Bag.FieldItems[0]);
    Settle();
    EXPECT_EQ(BagCodes(), std::vector<std::int32_t>{104});
    EXPECT_FALSE(Dropping(104));
    EXPECT_FALSE(change->isActive());
    EXPECT_EQ(State(), "Ready2Action");

    change->Open(nullptr, nullptr);
    // Checked without Settle: the popup has to be inactive by the time Open returns.
    EXPECT_FALSE(change->isActive()) << "no item closes at once";
}

TEST_F(FindsPopupTest, ShowOffersTheFirstThreeEntriesAndSkipsEmptyOnes) {
    // One input list with the codes expected in the rows, in row order, and whether the popup
    // appears at all.
    struct Case {
        std::vector<std::int32_t> codes; // 0 is an empty entry
        std::vector<std::int32_t> offered;
        bool shown;
    };
    const std::vector<Case> cases = {
        {{}, {}, false},
        {{101, 102}, {101, 102}, true},
        {{101, 102, 103, 104}, {101, 102, 103}, true},
        {{101, 0, 103}, {101, 103}, true},
    };
    for (const Case& c : cases) {
        // Hides the popup left open by the previous case, so its visibility reflects this case's
        // Show alone.
        found->SetActive(false);
        std::vector<FieldItem> items;
        // Code 0 still becomes a list entry, with item 0. For {101, 0, 103} Show gets three
        // entries and offers two.
        for (std::int32_t code : c.codes) items.push_back(Found(code, "k" + std::to_string(code)));
        found->Show(items);
        EXPECT_EQ(found->activeSelf(), c.shown) << c.codes.size();
        if (!c.shown) continue;
        std::vector<std::int32_t> offered;
        for (const auto& row : found->uiItemInfos) {
            // A row is visible exactly when it holds a find, so a skipped entry leaves no blank
            // row on screen.
            EXPECT_EQ(row.IsShown(), row.p_FieldItem.has_value());
            if (row.p_FieldItem) offered.push_back(row.p_FieldItem->item);
        }
        EXPECT_EQ(offered, c.offered);
    }
}

// Bonuses are shown as whole numbers, rounded down. Attack is 3.7 plus the skill's 2, shown as 5;
// defence -1.5 is shown as -2.
TEST_F(FindsPopupTest, ARowShowsTheAttackLineWithTheSkillBonusAndADefenceLineOnlyWhenNotZero) {
    FieldItem item = Found(101, "f-101");
    item.offenceAdd = 3.7f;
    item.p_pveItemSkillData().offenceAdd = 2;
    item.defenceAdd = -1.5f;
    FieldItem plain = Found(102, "f-102");
    // Floors to 0, so the second row must drop its defence line.
    plain.defenceAdd = 0.4f;
    found->Show({item, plain});
    const auto& lines = found->uiItemInfos[0].p_properties;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].baseAbility, Duskwarden::Model::ItemBaseAbility::ITEM_AP);
    EXPECT_EQ(lines[0].value, 5.f);
    EXPECT_EQ(lines[1].baseAbility, Duskwarden::Model::ItemBaseAbility::ITEM_DP);
    // The negative value tells flooring from truncation: cutting off the fraction would give -1.
    EXPECT_EQ(lines[1].value, -2.f);
    ASSERT_EQ(found->uiItemInfos[1].p_properties.size(), 1u) << "a defence bonus that floors to 0 shows no line";
}


TEST_F(FindsPopupTest, AnEvolvingItemShowsItsGrowingAttackWithoutTheSkillBonus) {
    // The evolution subtype comes from the item table, not from the find, so the table has to be
    // in place before Show.
    ItemData row;
    row.code = 101;
    row.itemTypeCode = static_cast<std::int32_t>(Duskwarden::Model::ItemType::WEAPON);
    row.itemSubTypeCode = static_cast<std::int32_t>(Duskwarden::Model::ItemSubType::EVOLUTION);
    row.properties = {ItemBaseStat(Duskwarden::Model::ItemBaseAbility::ITEM_DP, 4)};
    ItemDB::Model model;
    model.items = {row};
    GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    FieldItem item = Found(101, "f-101");
    item.offenceAdd = 3.7f;
    item.p_pveItemSkillData().offenceAdd = 2;
    found->Show({item, Found(102, "f-102")});
    const auto& lines = found->uiItemInfos[0].p_properties;
    ASSERT_EQ(lines.size(), 2u) << "the row's base stat, then the attack line";
    EXPECT_EQ(lines[0].baseAbility, Duskwarden::Model::ItemBaseAbility::ITEM_DP);
    EXPECT_EQ(lines[1].baseAbility, Duskwarden::Model::ItemBaseAbility::ITEM_AP_GROWING_BY_CHR_LV);
    // 3.7 floors to 3. Had the skill's 2 been added, as for an ordinary item, the line would read
    // 5.
    EXPECT_EQ(lines[1].value, 3.f);
    // The table is global, so it is taken out again before other tests run.
    GameDB::set_item(nullptr);
}

TEST_F(FindsPopupTest, ARowShowsItsIconAndTheSkillButtonOnlyForASkillTheExpeditionCanUse) {
    const NamedPictures pictures; // an icon's texture tells which picture was asked for
    // Items whose icons we ship: 101101 carries a skill the expedition knows,
    // 101102 one it does not, 101103 none.
    ItemDB::Model items;
    for (auto [code, skill] : {std::pair{101101, 4321}, std::pair{101102, 4322}, std::pair{101103, 0}}) {
        ItemData row;
        row.code = code;
        row.skillId = skill;
        items.items.push_back(row);
    }
    GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
    SkillDB::Model skills;
    // Both skills are in the skill table, so rows 0 and 1 differ only in what the expedition
    // double answers for them.
    for (std::int32_t id : {4321, 4322}) {
        SkillData skill;
        skill.id = id;
        skill.skillId = id;
        skills.skillData.push_back(skill);
    }
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
    dwtest::ExpeditionItemSkillsDouble expedition;
    // Only 4321 is usable, which leaves the skill button to row 0: row 1 has an unusable skill and
    // row 2 has none.
    expedition.exists = [](int id) { return id == 4321; };
    expedition.Set();

    found->Show({Found(101101, "f-101"), Found(101102, "f-102"), Found(101103, "f-103")});
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& row = found->uiItemInfos[i];
        ASSERT_NE(row.texture_Icon.Get(), nullptr);
        // The item codes are consecutive, so row i must show the icon of 101101 + i.
        EXPECT_EQ(NamedPictures::NameOf(row.texture_Icon->MainTexture()), "ItemIcon_" + std::to_string(101101 + i));
        ASSERT_NE(row.sprite_BtnSkill.Get(), nullptr);
        EXPECT_EQ(row.sprite_BtnSkill->gameObject()->ActiveSelf(), i == 0);
    }
    // The expected sprite name is asked from the same skill table, so the test does not depend on
    // how that name is built.
    EXPECT_EQ(found->uiItemInfos[0].sprite_BtnSkill->SpriteName(), GameDB::skill()->Find(4321)->GetIconSprite());
    found->uiItemInfos[0].Clear();
    found->uiItemInfos[0].OnSkill();
    EXPECT_TRUE(Logged("FieldItem is null.")) << "a cleared row has no skill to tell";

    // The double and both tables are global state, and later tests must not see them.
    dwtest::ExpeditionItemSkillsDouble::Clear();
    GameDB::set_skill(nullptr);
    GameDB::set_item(nullptr);
}

// Uses a single row component on its own, without either popup around it.
TEST_F(FindsPopupTest, AFoundItemRowTakesItsFindOnceAndAFullBagKeepsItInTheDistrict) {
    pf::SceneObject* go = pf::SceneObject::CreateUI("FoundRow");
    auto* row = go->AddComponent<Duskwarden::PvE::ZuUIP_Search_ItemSelect_ItemUI>();
    row->Initialize();
    std::vector<std::string> toasts;
    dwtest::RecordToasts(toasts);

    run->p_Bag.AddItem(Found(900, "held-900"), false, false);
    // Fills the second and last place, so the find cannot be taken.
    run->p_Bag.AddItem(Found(901, "held-901"), false, false);
    const FieldItem item = Found(101, "f-101");
    row->Set(&item);
    EXPECT_TRUE(row->activeSelf());
    row->OnSelectItem();
    // Touched again before Settle, while the first selection may still be waiting on the bus. The
    // row itself has to refuse the repeat.
    row->OnSelectItem();
    Settle();
    EXPECT_EQ(ToSceneCount(SearchId::SEARCH_ITEM_SELECT), 1u) << "a second touch does nothing";
    EXPECT_EQ(toasts.size(), 1u) << "the bag is full";
    EXPECT_TRUE(Dropping(101));
    // A refused take still ends the step: the search moves on although 101 stays in the district.
    EXPECT_EQ(State(), "Ready2Action");

    row->Set(nullptr);
    EXPECT_FALSE(row->activeSelf());
}


TEST_F(FindsPopupTest, TheFoundItemsPopupHoldsItsInputContextWhileShown) {
    // The controller is put on the run before Show, because Show switches the input state on it.
    run->p_commandController = Duskwarden::PvE::ZuPvECommandController::Create();
    auto* input = dynamic_cast<Duskwarden::PvE::ZuPvECommandController*>(run->p_commandController.get());
    ASSERT_NE(input, nullptr);
    // Starts in Search, the state expected again once the popup is closed.
    input->ChangeState(Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Search);

    found->Show({Found(101, "f-101"), Found(102, "f-102")});
    // Both state checks come without Settle, so the switch has to happen inside Show and OnBack,
    // not through a later message.
    EXPECT_EQ(input->p_curState(), Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Item_Multiple);
    found->OnBack();
    EXPECT_EQ(input->p_curState(), Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Search);
}

} // namespace
} // namespace dwtest
