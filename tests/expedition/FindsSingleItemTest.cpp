// The item popup in found mode on the expedition scene's real bus: a single
// find taken into the bag, sent to the item-change popup, given up, or left
// by a battle start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expedition/screens/item/ZuUIP_ItemPopups.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/SearchSceneFixture.h"

namespace dwtest {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::PvE::ZuUIP_ItemUsePopUpUI;

// Offers one find, 104, to an empty bag with a single place. Each test opens the popup with
// FoundOpen, picks one way out, and then compares the bag, the search state and the messages sent
// to the scene.
class FindsSingleItemTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        popup = pf::SceneObject::CreateUI("ItemUse")->AddComponent<ZuUIP_ItemUsePopUpUI>();
        popup->SetActive(false);
        run->p_Bag = {};
        // One place: the find fits while the bag is empty, and a single held item is enough to
        // force the swap.
        run->p_Bag.capacity = 1;
        find.item = 104;
        find.quantity = 1;
        find.fieldItemCode = "f-104";
        ExpeditionAreaDB::DropItems drops;
        drops.Add(104, 1);
        run->p_DropItems = drops; // a find to offer, so the search waits in ItemFound
        run->ChangeState_Search("ItemFound");
        Settle();
        // The tests check whether the search leaves ItemFound, so they mean nothing unless it
        // starts there.
        ASSERT_EQ(State(), "ItemFound");
        posted.clear();
    }
    std::size_t ToScene(SearchId id) const {
        std::size_t n = 0;
        // The match is a bool, so each message adds 1 or 0.
        for (const ZuEventMessage& m : posted)
            n += m.eventId == static_cast<std::int32_t>(id) && m.receiverId == static_cast<std::int32_t>(SearchObj::SCENE);
        return n;
    }

    ZuUIP_ItemUsePopUpUI* popup = nullptr;
    FieldItem find;
};

TEST_F(FindsSingleItemTest, TakingAFindThatFitsPutsItInTheBagAndReturnsTheSearchOnce) {
    popup->FoundOpen(find);
    popup->DirectApplyButton();
    Settle();
    EXPECT_FALSE(popup->activeSelf());
    ASSERT_EQ(run->p_Bag.FieldItems.size(), 1u);
    EXPECT_EQ(run->p_Bag.FieldItems[0].item, 104);
    EXPECT_EQ(ToScene(SearchId::SEARCH_ITEM_SELECT), 1u);
    // SEARCH_ITEM_SELECT already brings the state to Ready2Action. A separate return message would
    // send the search back twice.
    EXPECT_EQ(ToScene(SearchId::SEARCH_CHANGE_STATE_READY2ACTION), 0u) << "the take returns the search itself";
    EXPECT_EQ(State(), "Ready2Action");
    EXPECT_EQ(popup->p_FieldItem(), nullptr) << "closed: nothing is shown any more";
}

TEST_F(FindsSingleItemTest, AFullBagSendsTheFindToTheChangePopupWithoutCompletion) {
    FieldItem held;
    held.item = 900;
    held.quantity = 1;
    // Placed straight into the bag, which is now full at its capacity of 1.
    run->p_Bag.FieldItems.push_back(held);
    popup->FoundOpen(find);
    popup->OnClick_Get();
    Settle();
    EXPECT_EQ(ToScene(SearchId::SEARCH_CHANGE_ITEM_POPUP_OPEN), 1u);
    for (const ZuEventMessage& m : posted) {
        if (m.eventId == static_cast<std::int32_t>(SearchId::SEARCH_CHANGE_ITEM_POPUP_OPEN)) {
            // The find is the only parameter.
            EXPECT_EQ(m.param.size(), 1u) << "no completion";
        }
    }
    // The find is still undecided here, so the popup must not return the search by itself.
    EXPECT_EQ(ToScene(SearchId::SEARCH_CHANGE_STATE_READY2ACTION), 0u);
    EXPECT_EQ(State(), "ItemFound") << "the swap decides";
}

TEST_F(FindsSingleItemTest, GivingUpReturnsTheSearchButABattleStartClosesWithoutIt) {
    popup->FoundOpen(find);
    popup->DirectDrop();
    Settle();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(ToScene(SearchId::SEARCH_CHANGE_STATE_READY2ACTION), 1u);
    // Giving up a find also lets the enemies move, once.
    EXPECT_EQ(ToScene(SearchId::SEARCH_WAIT_FOR_MOVE_ENEMIES), 1u);
    EXPECT_TRUE(run->p_Bag.FieldItems.empty());

    // Clears the return message of the first half, so the zero below counts only the battle close.
    posted.clear();
    popup->FoundOpen(find);
    // Set after FoundOpen and before Close, so that Close has no callback left to run and the
    // search is not returned.
    popup->closeCall = nullptr; // what the scene does when a battle starts
    popup->Close();
    Settle();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(ToScene(SearchId::SEARCH_CHANGE_STATE_READY2ACTION), 0u);
}

} // namespace
} // namespace dwtest
