#pragma once
// The battle's card hand (receiver BATTLE_CARD_UI 20300): the lower panel of
// the battle screen with a skill tab and an item tab. The battle logic owns
// the cards; the hand shows them as card objects (pooled per kind, never
// destroyed), reports the player's merges and previews them, and tells the
// team and enemy panels what to mark while a card is dragged off the hand.
//
// New skill cards are answered with BATTLE_CONTROLLER_COMPLETE_CREATE_CARD
// (the list received) and a merge with BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS
// once it has been shown: without the answers the battle never reaches the
// player's choice, so a hand without its card-action animator answers a merge
// at once rather than never.
//
// The hand's own object is a drop target by name ("OnTargetOver",
// "OnTargetOverOut"), as the cursor delivers them.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "expedition/screens/battle/DragableObjectUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI_Item.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
namespace ui {
class Table;
}
} // namespace pf

namespace Duskwarden::PvE {

class ZuCardActionController;

class ZuUIP_BattleUI_CardUI : public ZuUIComponent,
                              public Duskwarden::Event::IEventReceiver,
                              public IDropTargetObject {
public:
    using CardKind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;
    using Card = std::shared_ptr<ZuPvESimpleCardInfo>;
    using Cards = std::vector<Card>;
    using CardItem = ZuUIP_BattleUI_CardUI_Item;
    struct HeldCard {
        Card card;
        bool isUntouchable = false;
    };

    static constexpr std::int32_t kObjId = 20300;
    static constexpr const char* CARD_POOL = "CardPool";
    static constexpr const char* TAB_SKILL = "CardState_Skill";
    static constexpr const char* TAB_ITEM = "CardState_Food";
    static constexpr const char* TABLE = "Table_CardSlot";
    static constexpr const char* PREVIEW = "SynthesisPreview";
    static constexpr const char* BUTTON_SWAP = "Button_CardSwap";

    // Gives a hand object the children it looks for (pool, tabs and tables,
    // preview card, swap button, card-action animator).
    static void BuildLayout(pf::SceneObject& hand);

    // Once: finds its parts, joins the scene's bus, hides the hand and the
    // preview.
    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }
    void OnDestroy() override;

    void CreateCardUI(const Cards& cards, bool clear);
    void RemoveCardUI(CardKind kind, std::int32_t cardNum, bool relayout = true);
    void CardSynthesis(const Cards& merged, const Card& newCard);
    void SetSynthesisCardPreview(const Card& dragged, const Card& partner, bool show);
    void RePosition();
    void SetUntouchableCardUI(CardKind kind, bool untouchable);
    void SetUntouchableCardUI(bool untouchable);
    void ActiveCardUI(bool active);
    void ClearCard(CardKind kind);
    void ClearUI();
    void OnClick_Btn_CardSwap();
    void SetHighlight(bool on);

    // The hand area as a drop target.
    void OnTargetEffectObj(bool, const pf::Box&) override {}
    void OnTargetOver(const pf::Box& data) override;
    void OnTargetOverOut(const pf::Box& data) override;
    void OnDropObj(const pf::Box&) override {}

    bool p_registered() const { return registered; }
    // The cards of that kind in hand order with their untouchable flags
    // (none for None).
    const std::vector<HeldCard>& p_cards(CardKind kind) const;
    // The card objects of that kind in hand order.
    const std::vector<pf::Ref<CardItem>>& p_cardItems(CardKind kind) const;
    std::size_t p_poolSize(CardKind kind) const;
    bool p_cardTablesShown() const { return _cardTablesShown; }
    CardKind p_curCardTypeState() const { return _curCardTypeState; }
    CardItem* p_previewCardItem() const { return _previewCardItem.Get(); }
    pf::ui::Table* p_table(CardKind kind) const;

private:
    static int KindIndex(CardKind kind);
    void AddCard(const Cards& content);
    void ReCardDepth();
    void RePositinoTable(pf::ui::Table* table, std::size_t count);
    void ShowTab();
    CardItem* FindItem(CardKind kind, std::int32_t cardNum) const;
    void ForEachItem(const std::function<void(CardItem&)>& visit) const;

    bool registered = false;
    bool _initialized = false;
    std::array<std::vector<pf::Ref<CardItem>>, 2> _dicCardItem;
    std::array<std::deque<pf::Ref<CardItem>>, 2> _poolCardItem;
    pf::Ref<pf::SceneObject> _goCardPoolRoot;
    pf::Ref<ZuCardActionController> _actionController;
    pf::Ref<pf::SceneObject> _skillCardStateObj;
    pf::Ref<pf::ui::Table> _skillCardTb;
    pf::Ref<pf::SceneObject> _itemCardStateObj;
    pf::Ref<pf::ui::Table> _itemCardTb;
    CardKind _curCardTypeState = CardKind::Skill;
    int _panelDepth = 0;
    pf::Ref<CardItem> _previewCardItem;
    std::int32_t _lastPreviewTargetCardNum = 0;
    bool _cardTablesShown = false;
    mutable std::array<std::vector<HeldCard>, 2> _heldView;
};

} // namespace Duskwarden::PvE
