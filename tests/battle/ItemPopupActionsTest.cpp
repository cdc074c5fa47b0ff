// The item popup's request status and its actions in a scripted battle (no
// battle connection): taking, equipping with the low-mastery warning,
// throwing away, leaving, and closing over the character panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/items/FindedItemFrame.h"
#include "battle/panels/items/Item_VeteranAlertPopup.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "core/config/ZuUserConfig.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Panel.h"
#include "tests/battle/ItemPopupFixture.h"
#include "ui/base/ButtonProperty.h"

namespace {

using namespace dwtest;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemType;
using Status = ItemPopupStatus;
using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;

using ItemPopupStatusRules = ItemPopupTest;

// The table pairs the four statuses the popup can rest in with the five requests. FAILED is only
// ever a request: asked during CALL it brings the popup back to OPENED, and asked from OPENED or
// SUCCESS it leaves the status alone.
TEST_F(ItemPopupStatusRules, EachRequestOverEachStatus) {
    // Brings the popup to a status through its own rules.
    auto reach = [this](Status status) {
        // Each case starts from NONE because the same popup runs through the whole table and still
        // holds the status the previous case left.
        popup->SetItemPopUpStatus(Status::NONE);
        if (status == Status::NONE) return;
        popup->InitPopupStatus();
        if (status == Status::OPENED) return;
        // CALL is accepted only from OPENED and SUCCESS only from CALL, so the steps have to run
        // in this order. Going straight from NONE to CALL would leave the popup at NONE.
        popup->SetItemPopUpStatus(Status::CALL);
        if (status == Status::SUCCESS) popup->SetItemPopUpStatus(Status::SUCCESS);
    };
    // The abnormal flag says whether the request is logged as irregular, not whether it is
    // refused. CALL asked for OPENED is abnormal and still ends in OPENED, while OPENED asked for
    // SUCCESS is abnormal and stays OPENED.
    struct Case {
        Status from, requested, result;
        bool abnormal;
    } cases[] = {
        {Status::NONE, Status::NONE, Status::NONE, false},
        {Status::CALL, Status::NONE, Status::NONE, false},
        {Status::NONE, Status::OPENED, Status::OPENED, false},
        {Status::SUCCESS, Status::OPENED, Status::OPENED, false},
        {Status::CALL, Status::OPENED, Status::OPENED, true},
        {Status::OPENED, Status::OPENED, Status::OPENED, true},
        {Status::OPENED, Status::CALL, Status::CALL, false},
        {Status::NONE, Status::CALL, Status::NONE, true},
        {Status::CALL, Status::CALL, Status::CALL, true},
        {Status::SUCCESS, Status::CALL, Status::SUCCESS, true},
        {Status::CALL, Status::SUCCESS, Status::SUCCESS, false},
        {Status::OPENED, Status::SUCCESS, Status::OPENED, true},
        {Status::CALL, Status::FAILED, Status::OPENED, false},
        {Status::OPENED, Status::FAILED, Status::OPENED, true},
        {Status::SUCCESS, Status::FAILED, Status::SUCCESS, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pf::Format("{0} asked {1}", c.from, c.requested));
        reach(c.from);
        // Checks the helper itself: had it stopped at another status, the row would test a
        // different transition, so the test ends here.
        ASSERT_EQ(popup->GetItemPopUpStatus(), c.from);
        // Drops whatever reaching the start status logged, so the two log checks see only the
        // request under test.
        lines.clear();
        popup->SetItemPopUpStatus(c.requested);
        EXPECT_EQ(popup->GetItemPopUpStatus(), c.result);
        EXPECT_EQ(Logged(pf::Format("[ItemPopUp= STATUS]{0} 비정상", c.requested)), c.abnormal);
        // The line names the status asked for, not the one reached: OPENED asked for FAILED logs
        // "OPENED ---> FAILED" although the popup stays OPENED.
        EXPECT_EQ(Logged(pf::Format("[ItemPopUp= STATUS] {0} ---> {1}", c.from, c.requested)), c.abnormal);
    }
}

class ItemPopupScripted : public ItemPopupTest {
protected:
    // The popup type follows the count: two or more items open the multiple-item form, a single
    // one the plain form.
    void ShowFound(const std::vector<FieldItem>& items) {
        Ingame_ItemPopup::inst()->OpenFoundItems(items.size() > 1 ? PopupType::FindMultipleItem : PopupType::FindItem,
                                                 items);
        Settle();
    }
    void ShowInventory(const FieldItem& item) {
        Ingame_ItemPopup::inst()->OpenInventoryItem(item);
        Settle();
    }
    // Calls the button handler directly with an index, so a test can also pass numbers that no
    // real button has.
    void Click(int button) {
        ButtonProperty property;
        property.optionNumber = button;
        popup->OnClickExcute(property);
    }
    // Codes come in bag order with duplicates kept, so comparing with a list checks order as well
    // as content.
    std::vector<int> Bag() const {
        std::vector<int> codes;
        for (const FieldItem& item : session->player->inventory->FieldItems) codes.push_back(item.item);
        return codes;
    }
};

TEST_F(ItemPopupScripted, TakingAFoundItemPutsItInTheBagUnlessTheBagIsFull) {
    ShowFound({Field(kKnife, "fi-1")});
    Click(0); // Get
    EXPECT_EQ(Bag(), std::vector<int>{kKnife});
    EXPECT_EQ(popup->GetItemPopUpStatus(), Status::SUCCESS);
    EXPECT_FALSE(popup->IsOpened());

    // Hold replaces the bag's content: the knife taken above is gone and exactly these six items
    // fill it. The count of 6 after the click therefore means the bayonet was not added.
    Hold({Field(kKnife, "a"), Field(kAwl, "b"), Field(kShirt, "c"), Field(kSnare, "d"), Field(kSteelKnife, "e"),
          Field(kSharpSword, "f")});
    ShowFound({Field(kBayonet, "fi-2")});
    Click(0);
    EXPECT_EQ(Bag().size(), 6u);
    EXPECT_EQ(Title(), "[DD5817FF]인벤토리가 가득 찼어[-]");
    EXPECT_EQ(popup->GetItemPopUpStatus(), Status::OPENED) << "the player can choose again";
    EXPECT_TRUE(popup->IsOpened());

    // A button past the four does nothing.
    Click(4);
    Click(-1);
    EXPECT_TRUE(popup->IsOpened());
    // Leaving closes; without a battle connection nothing is given back.
    Click(2); // Abandon
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_TRUE(Logged("AutoAbandon : GetItemPopUpStatus() = OPENED"));
    EXPECT_FALSE(Logged("AutoAbandon : HandItems = Call"));
}

TEST_F(ItemPopupScripted, AWeaponAtTheLowestMasteryAsksBeforeItIsEquipped) {
    SetMastery(Weapon::BLADE, 55.f);
    const FieldItem knife = Field(kKnife, "k");
    Hold({knife});
    ShowInventory(knife);
    // What a button does depends on the item shown, so this makes sure button 0 equips before it
    // is clicked.
    ASSERT_EQ(popup->GetButtonType(0), Duskwarden::Model::ItemUseType::Equip);
    Click(0);
    Item_VeteranAlertPopup& alert = *popup->p_veteranAlert();
    EXPECT_TRUE(alert.IsShown());
    EXPECT_EQ(session->player->equipments->GetEquipItem(ItemType::WEAPON), nullptr) << "not before the answer";
    alert.OnClickApply();
    EXPECT_FALSE(alert.IsShown());
    ASSERT_NE(session->player->equipments->GetEquipItem(ItemType::WEAPON), nullptr);
    EXPECT_EQ(popup->GetItemPopUpStatus(), Status::SUCCESS);

    // With the warning switched off the weapon is equipped at once.
    ZuUserConfig::Instance().SetIngameVeteranPopupOption(false);
    // Empties the weapon slot filled by the first half; otherwise the last check would pass even
    // if the second click equipped nothing.
    session->player->equipments->equips.clear();
    Hold({knife});
    ShowInventory(knife);
    Click(0);
    EXPECT_FALSE(alert.IsShown());
    EXPECT_NE(session->player->equipments->GetEquipItem(ItemType::WEAPON), nullptr);
    // The configuration is a shared instance that outlives this test, so the warning is switched
    // back on for later ones. The checks in between are EXPECTs, which do not leave the test early
    // and skip this.
    ZuUserConfig::Instance().SetIngameVeteranPopupOption(true);
}

TEST_F(ItemPopupScripted, UsingAndThrowingAwayInAScriptedBattle) {
    // A refusal of the scripted player shakes the popup and leaves it usable.
    session->player->ability->health = 100;
    const FieldItem bread = Field(kBread, "b", 3);
    Hold({bread});
    ShowInventory(bread);
    Click(0); // Use
    EXPECT_EQ(Title(), "[DD5817FF]배불러서 더 먹을수 없어[-]");
    EXPECT_EQ(popup->GetItemPopUpStatus(), Status::OPENED);

    // Button 2 drops an item shown from the inventory, while for a found item the same index
    // abandons it. One click removes the whole bread entry, leaving the bag empty.
    Click(2); // Drop
    EXPECT_TRUE(Bag().empty());
    EXPECT_EQ(popup->GetItemPopUpStatus(), Status::SUCCESS);
    EXPECT_FALSE(popup->IsOpened());

    // An item the bag no longer holds cannot be thrown away.
    ShowInventory(bread);
    Click(2);
    EXPECT_EQ(actionLog.back(), "아이템을 버릴 수 없어");
    EXPECT_EQ(popup->GetItemPopUpStatus(), Status::OPENED);
}

// A character panel under the popup (the scene's "Ingame_CharInfo").
class CharInfoStandIn : public Ingame_Panel<CharInfoStandIn> {
protected:
    void _OnCreate() override { SetOption(Options::Closable); }
};

TEST_F(ItemPopupScripted, ClosingOverTheCharacterPanelKeepsIt) {
    RegisterIngamePanel<CharInfoStandIn>("CharInfoStandIn");
    pf::SceneObject* panelRoot = pf::CreateChild(*camera, "Ingame_CharInfo", pf::TemplateRoot::UI);
    panelRoot->AddComponent<pf::ui::Panel>();
    auto* charInfo = panelRoot->AddComponent<CharInfoStandIn>();
    charInfo->openPopup();
    Settle();
    ASSERT_TRUE(charInfo->IsOpened());

    ShowFound({Field(kKnife, "fi-1")});
    EXPECT_TRUE(popup->p_shade()->ActiveSelf());
    EXPECT_TRUE(popup->IsFadeOff()) << "shown at once over the panel";
    popup->OnClickClosePopup();
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_FALSE(popup->p_shade()->ActiveSelf());
    EXPECT_TRUE(charInfo->IsOpened());
    // The open panel below still relies on this collider, so closing the popup must not switch it
    // off.
    EXPECT_TRUE(collider->gameObject()->ActiveSelf()) << "the panel's tap-outside catcher stays";
    EXPECT_FALSE(Logged("AutoAbandon")) << "closed without the close hook";

    // Without the panel open the close is the usual one.
    charInfo->close();
    Settle();
    ShowFound({Field(kKnife, "fi-1")});
    EXPECT_FALSE(popup->IsFadeOff());
    popup->OnClickClosePopup();
    EXPECT_FALSE(popup->IsOpened());
    // The earlier check found no such line after the first close, so this one comes from the
    // second.
    EXPECT_TRUE(Logged("AutoAbandon"));
}

TEST_F(ItemPopupScripted, TheHandItemsAndTheirLookups) {
    // Code "a" appears twice on purpose, to show that clearing by code removes duplicates: three
    // entries become one.
    const std::vector<FieldItem> found = {Field(kKnife, "a"), Field(kBread, "b"), Field(kKnife, "a")};
    popup->SetItems(found, false);
    EXPECT_EQ(popup->GetHandItem("b")->item, kBread);
    EXPECT_EQ(popup->GetHandItem("zz"), nullptr);
    popup->ClearHandItem("");
    EXPECT_TRUE(Logged("[ItemPopUp.ClearHandItem] code is empty."));
    EXPECT_EQ(popup->p_handItems().size(), 3u);
    popup->ClearHandItem("a");
    ASSERT_EQ(popup->p_handItems().size(), 1u) << "every entry of the code goes";
    // The remaining bread moves up into frame 0, so the frames are refilled from the start and not
    // just blanked where an item went.
    EXPECT_TRUE(popup->p_frame(0)->IsActiveItem());
    EXPECT_FALSE(popup->p_frame(1)->IsActiveItem()) << "the rest is shown in the frames";

    const FieldItem knife = Field(kKnife, "k");
    // The single hand item is kept beside the found list, which still holds the bread.
    popup->SetHandItemInfo(knife);
    EXPECT_EQ(popup->GetHandItem("")->fieldItemCode, "k");
    EXPECT_EQ(popup->GetHandItem("k"), nullptr) << "found items are asked first";
    // With found items present, one call empties the list and the single hand item together.
    popup->ClearAllHandItem();
    EXPECT_TRUE(popup->IsEmptyHandItems());
    EXPECT_FALSE(popup->p_handOneItem());
    popup->SetHandItemInfo(knife);
    popup->ClearAllHandItem(); // nothing found: the hand item stays
    // With the found list empty, the lookup falls through to the hand item, so "k" is found now
    // although it was not before.
    EXPECT_EQ(popup->GetHandItem("k")->fieldItemCode, "k");
}

} // namespace
