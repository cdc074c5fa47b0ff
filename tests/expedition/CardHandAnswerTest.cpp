// The card hand's answers on the expedition scene's real bus: new skill cards
// are answered with the list received, item cards and empty lists with
// nothing, a merge once it has been shown; the battle screen joins its hand
// to the bus, once, and a destroyed hand leaves it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "expedition/screens/battle/ZuUIP_BattleUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/SearchSceneFixture.h"

namespace dwtest {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuUIP_BattleUI;
using Duskwarden::PvE::ZuUIP_BattleUI_CardUI;
using HandCards = std::vector<std::shared_ptr<ZuPvESimpleCardInfo>>;

// An inbox takes the battle controller's place on the bus and collects what the hand sends into
// toController. ToHand posts in the controller's name and lets the bus settle, after which Answers
// picks out the replies of one kind.
class CardHandAnswerTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        controller = std::make_unique<SearchInbox>(SearchObj::BATTLE_CONTROLLER, toController);
        ZuPvEScene::AddReceiver(controller.get());
        pf::SceneObject* screen = pf::SceneObject::CreateUI("UIP_Battle");
        pf::SceneObject* handObject = pf::SceneObject::CreateUI("CardUI");
        // Nothing else set here links the hand to the battle screen, so the parenting has to be
        // done before Initialize looks for the hand and joins it to the bus.
        handObject->transform()->SetParent(screen->transform(), false);
        hand = handObject->AddComponent<ZuUIP_BattleUI_CardUI>();
        battle = screen->AddComponent<ZuUIP_BattleUI>();
        battle->Initialize();
    }
    void TearDown() override {
        // The bus was given a raw pointer, so the inbox is taken off while it still exists.
        ZuPvEScene::RemoveReceiver(controller.get());
        SearchSceneFixture::TearDown();
    }
    void ToHand(SearchId id, std::vector<pf::Box> param = {}) {
        ZuPvEScene::RegistEvent(id, SearchObj::BATTLE_CONTROLLER, SearchObj::BATTLE_CARD_UI, std::move(param));
        Settle();
    }
    std::vector<const ZuEventMessage*> Answers(SearchId id) const {
        std::vector<const ZuEventMessage*> out;
        // The pointers lead into toController and go stale once it is cleared or grows, so they
        // must be used before the next message or clear.
        for (const ZuEventMessage& m : toController)
            if (m.eventId == static_cast<std::int32_t>(id)) out.push_back(&m);
        return out;
    }
    static std::shared_ptr<ZuPvESimpleCardInfo> SkillCard(std::int32_t number) {
        // The constructor chosen makes the kind: number, unit, row and level give a skill card, a
        // number with a field item gives an item card. Unit and row may stay null here.
        return std::make_shared<ZuPvESimpleCardInfo>(number, nullptr, nullptr, 1);
    }
    static std::shared_ptr<ZuPvESimpleCardInfo> ItemCard(std::int32_t number) {
        FieldItem item;
        item.item = 32001;
        item.quantity = 1;
        return std::make_shared<ZuPvESimpleCardInfo>(number, item);
    }

    // Declared before the inbox that fills it, so it is destroyed after it.
    std::vector<ZuEventMessage> toController;
    std::unique_ptr<SearchInbox> controller;
    ZuUIP_BattleUI* battle = nullptr;
    ZuUIP_BattleUI_CardUI* hand = nullptr;
};

TEST_F(CardHandAnswerTest, NewSkillCardsAreAnsweredWithTheListReceivedAndNothingElseIs) {
    ASSERT_TRUE(hand->p_registered()) << "the battle screen joins its hand to the bus";
    // Called again before any card is sent, because a hand joined twice would answer the one
    // message below twice.
    battle->Initialize();
    const HandCards drawn = {SkillCard(1), SkillCard(2)};
    ToHand(SearchId::BATTLE_CARD_UI_CREATE_CARD, {pf::Box(drawn), pf::Box(false)});
    const auto answers = Answers(SearchId::BATTLE_CONTROLLER_COMPLETE_CREATE_CARD);
    ASSERT_EQ(answers.size(), 1u) << "a second Initialize does not join the bus twice";
    EXPECT_EQ(answers[0]->senderId, static_cast<std::int32_t>(SearchObj::BATTLE_CARD_UI));
    const HandCards* answered = answers[0]->param.empty() ? nullptr : answers[0]->param[0].TryValue<HandCards>();
    ASSERT_NE(answered, nullptr);
    // Compares shared pointers, so the answer has to name the very same card objects in the same
    // order.
    EXPECT_EQ(*answered, drawn);

    // Item cards, an empty list, a list of no cards and a missing list: laid
    // out without an answer.
    toController.clear();
    ToHand(SearchId::BATTLE_CARD_UI_CREATE_CARD, {pf::Box(HandCards{ItemCard(3)}), pf::Box(false)});
    ToHand(SearchId::BATTLE_CARD_UI_CREATE_CARD, {pf::Box(HandCards{}), pf::Box(true)});
    // The list has an entry but no card in it, which is a different path from the empty list above
    // and the missing parameters below.
    ToHand(SearchId::BATTLE_CARD_UI_CREATE_CARD, {pf::Box(HandCards{nullptr}), pf::Box(true)});
    ToHand(SearchId::BATTLE_CARD_UI_CREATE_CARD);
    EXPECT_TRUE(Answers(SearchId::BATTLE_CONTROLLER_COMPLETE_CREATE_CARD).empty());
}

TEST_F(CardHandAnswerTest, AMergeIsAnsweredOnceAndADestroyedHandLeavesTheBus) {
    // The first parameter holds the two cards that merge, the second the card that comes out.
    ToHand(SearchId::BATTLE_CARD_UI_CARD_SYNTHESIS, {pf::Box(HandCards{SkillCard(1), SkillCard(2)}), pf::Box(SkillCard(3))});
    EXPECT_EQ(Answers(SearchId::BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS).size(), 1u);

    toController.clear();
    // Destroyed at once, not at the end of a frame, so the hand is gone before the next message is
    // delivered. The hand pointer must not be used after this.
    pf::DestroyImmediate(hand->gameObject());
    ToHand(SearchId::BATTLE_CARD_UI_CREATE_CARD, {pf::Box(HandCards{SkillCard(4)}), pf::Box(false)});
    EXPECT_TRUE(toController.empty()) << "no answer from a hand that is gone";
}

} // namespace
} // namespace dwtest
