/*
 * Shows the player's cards as objects in two tables, one per kind, and keeps them in step with the
 * events it receives. Each kind has a list of shown objects and a pool of spare ones: CreateCardUI
 * collects the cards, AddCard puts them on objects from the list, the pool or a template, and
 * RemoveCardUI and ClearCard send objects back. `_curCardTypeState` names the kind that AddCard,
 * RePosition and ShowTab work on, so it must be set before they run. Initialize comes first, since
 * it finds the tables, the pool root and the preview. CardSynthesis plays a merge and changes the
 * hand when the action ends.
 */
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI.h"

#include <algorithm>
#include <string>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "expedition/battle/cards/ZuCardActionController.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Table.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {
// p_cards and p_cardItems return references, so for a kind without a list they need an empty
// vector that outlives the call.
const std::vector<ZuUIP_BattleUI_CardUI::HeldCard> kCardHandNoCards;
const std::vector<pf::Ref<ZuUIP_BattleUI_CardUI::CardItem>> kCardHandNoItems;

// The list and the clear flag of a card-laying event; a missing or wrongly
// typed list reads as none, a missing flag as false.
const ZuUIP_BattleUI_CardUI::Cards* CardHandList(const Duskwarden::Event::ZuEventMessage& message, bool& clear) {
    clear = false;
    if (message.param.size() > 1)
        if (const bool* flag = message.param[1].TryValue<bool>()) clear = *flag;
    // The pointer looks into the message, so the list must be used or copied while the message
    // exists.
    return message.param.empty() ? nullptr : message.param[0].TryValue<ZuUIP_BattleUI_CardUI::Cards>();
}

ZuUIP_BattleUI_CardUI::Card CardHandCardAt(const Duskwarden::Event::ZuEventMessage& message, std::size_t index) {
    return index < message.param.size() ? message.param[index].TryObject<ZuPvESimpleCardInfo>() : nullptr;
}

pf::SceneObject* CardHandChild(pf::SceneObject& parent, const char* name) {
    return pf::FindOrCreateChild(parent, name, pf::TemplateRoot::UI);
}

// A card object made from its kind's template under `parent`; the template's
// builder is used directly when no template of that name is loaded.
ZuUIP_BattleUI_CardUI::CardItem* CardHandMake(ZuUIP_BattleUI_CardUI::CardKind kind, pf::SceneObject* parent) {
    // A kind other than Skill is made as an item card; AddCard lets no third kind get this far,
    // because KindIndex refuses it.
    const bool skill = kind == ZuUIP_BattleUI_CardUI::CardKind::Skill;
    const char* name =
        skill ? ZuUIP_BattleUI_CardUI_SkillCardItem::TEMPLATE_NAME : ZuUIP_BattleUI_CardUI_ItemCardItem::TEMPLATE_NAME;
    auto* resources = dw::RoleOf<dw::CoreResources>();
    const pf::Template* source = resources ? resources->LoadTemplate(name) : nullptr;
    pf::SceneObject* object = nullptr;
    if (source) {
        object = pf::BuildTemplate(source, parent);
    } else {
        object = pf::CreateChild(*parent, name, pf::TemplateRoot::UI);
        if (skill) ZuUIP_BattleUI_CardUI_SkillCardItem::BuildTemplate(*object);
        else ZuUIP_BattleUI_CardUI_ItemCardItem::BuildTemplate(*object);
    }
    // Whichever way the object was made, its CardItem is read here; a null result makes AddCard
    // stop.
    return object ? object->GetComponent<ZuUIP_BattleUI_CardUI::CardItem>() : nullptr;
}

// Card number 12 gives "Card_12", no card gives "Card_0". Objects are reused, so the name has to
// be set anew whenever an object gets another card.
std::string CardHandName(const ZuUIP_BattleUI_CardUI::Card& card) {
    return "Card_" + std::to_string(card ? card->p_cardNum() : 0);
}
} // namespace

// Creates by name what the hand lacks, under the names Initialize searches for. Each table sits
// one level below its tab, which lets ShowTab hide a whole tab while ActiveCardUI hides just the
// tables.
void ZuUIP_BattleUI_CardUI::BuildLayout(pf::SceneObject& hand) {
    CardHandChild(hand, CARD_POOL);
    for (const char* tab : {TAB_SKILL, TAB_ITEM}) {
        pf::SceneObject* table = CardHandChild(*CardHandChild(hand, tab), TABLE);
        if (!table->GetComponent<pf::ui::Table>()) table->AddComponent<pf::ui::Table>();
    }
    // The preview is a skill card object built in place. The test keeps BuildTemplate from running
    // on a preview that exists already.
    if (!hand.transform()->Find(PREVIEW))
        ZuUIP_BattleUI_CardUI_SkillCardItem::BuildTemplate(*CardHandChild(hand, PREVIEW));
    CardHandChild(hand, BUTTON_SWAP);
    pf::SceneObject* actions = CardHandChild(hand, ZuCardActionController::OBJECT_NAME);
    if (!actions->GetComponent<ZuCardActionController>()) actions->AddComponent<ZuCardActionController>();
    if (!hand.GetComponent<pf::ui::Panel>()) hand.AddComponent<pf::ui::Panel>();
}

void ZuUIP_BattleUI_CardUI::Initialize() {
    // The set-up runs once, but the registration below is tried at each call: a hand initialised
    // while the scene has no event manager can join the bus later, and `registered` keeps it from
    // joining twice.
    if (!_initialized) {
        _initialized = true;
        BuildLayout(*gameObject());
        _actionController = pf::Ref<ZuCardActionController>(
            FindComponent<ZuCardActionController>(transform(), ZuCardActionController::OBJECT_NAME, true));
        if (pf::SceneObject* preview = FindChildObject(transform(), PREVIEW))
            _previewCardItem = pf::Ref<CardItem>(preview->GetComponent<CardItem>());
        // The panel's own depth is the base from which ReCardDepth hands out depths.
        if (pf::ui::Panel* panel = gameObject()->GetComponent<pf::ui::Panel>()) _panelDepth = panel->Depth();
        _goCardPoolRoot = pf::Ref<pf::SceneObject>(FindChildObject(transform(), CARD_POOL));
        // The pool root stays inactive, so a card object moved below it disappears without being
        // switched off itself.
        SetActive(_goCardPoolRoot.Get(), false);
        _skillCardStateObj = pf::Ref<pf::SceneObject>(FindChildObject(transform(), TAB_SKILL));
        _itemCardStateObj = pf::Ref<pf::SceneObject>(FindChildObject(transform(), TAB_ITEM));
        if (pf::SceneObject* tab = _skillCardStateObj.Get())
            _skillCardTb = pf::Ref<pf::ui::Table>(FindComponent<pf::ui::Table>(tab->transform(), TABLE, true));
        if (pf::SceneObject* tab = _itemCardStateObj.Get())
            _itemCardTb = pf::Ref<pf::ui::Table>(FindComponent<pf::ui::Table>(tab->transform(), TABLE, true));
        ZuUIButton::EventClick(gameObject(), BUTTON_SWAP, [this] { OnClick_Btn_CardSwap(); });
        ShowTab();
        SetActive(false);
        if (CardItem* preview = _previewCardItem.Get()) preview->gameObject()->SetActive(false);
    }
    if (!registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        registered = true;
    }
}

void ZuUIP_BattleUI_CardUI::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    using Id = ZuE_EVENT_MESSAGE_ID;
    // An absent or wrongly typed flag reads as false, so a highlight event without parameters
    // switches the highlight off.
    const auto flagAt = [&eventMessage](std::size_t index) {
        const bool* flag = index < eventMessage.param.size() ? eventMessage.param[index].TryValue<bool>() : nullptr;
        return flag && *flag;
    };
    switch (static_cast<Id>(eventMessage.eventId)) {
    case Id::BATTLE_CARD_UI_CREATE_CARD: {
        bool clear = false;
        if (const Cards* cards = CardHandList(eventMessage, clear)) CreateCardUI(*cards, clear);
        return;
    }
    case Id::BATTLE_CARD_UI_SET_ITEM_CARD: {
        bool clear = false;
        if (const Cards* cards = CardHandList(eventMessage, clear)) CreateCardUI(*cards, clear);
        // The save does not depend on the list: it also runs when the event carries none, as long
        // as there is a game manager.
        if (ZuPvEGameManager* manager = ZuPvEScene::p_sGameManager())
            ZuPvEGameManager::Save_Inventory(ZuPvEGameManager::KEY::Inventory_Bag, manager->p_Bag);
        return;
    }
    case Id::BATTLE_CARD_UI_REMOVE: {
        const CardKind* kind = eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryValue<CardKind>();
        const std::int32_t* number = eventMessage.param.size() < 2 ? nullptr
                                                                   : eventMessage.param[1].TryValue<std::int32_t>();
        if (kind && number) RemoveCardUI(*kind, *number, true);
        return;
    }
    case Id::BATTLE_CARD_UI_CARD_SYNTHESIS: {
        // An absent list is read as an empty one and the event is not dropped, so the synthesis
        // still runs to its end and the controller gets its completion event.
        const Cards* merged = eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryValue<Cards>();
        CardSynthesis(merged ? *merged : Cards{}, CardHandCardAt(eventMessage, 1));
        return;
    }
    case Id::BATTLE_CARD_UI_REPOSITION: RePosition(); return;
    case Id::BATTLE_CARD_UI_ACTIVE_HIGHLIGHT_UI: SetHighlight(flagAt(0)); return;
    case Id::BATTLE_CARD_UI_CARD_SYNTHESIS_PREVIEW:
        SetSynthesisCardPreview(CardHandCardAt(eventMessage, 0), CardHandCardAt(eventMessage, 1), flagAt(2));
        return;
    case Id::BATTLE_CARD_UI_SWAP_COMMAND: OnClick_Btn_CardSwap(); return;
    default: return;
    }
}

// Gives the slot of a kind in `_dicCardItem`, `_poolCardItem` and `_heldView`. Any kind but Skill
// and Item gives -1, which a caller must test before it indexes.
int ZuUIP_BattleUI_CardUI::KindIndex(CardKind kind) {
    switch (kind) {
    case CardKind::Skill: return 0;
    case CardKind::Item: return 1;
    default: return -1;
    }
}

void ZuUIP_BattleUI_CardUI::CreateCardUI(const Cards& cards, bool clear) {
    // The first card decides the kind for the whole list, so an empty list or a null first card
    // ends the call before any clearing. Null cards further back are just left out.
    if (cards.empty() || !cards.front()) return;
    const CardKind kind = cards.front()->p_cardType();
    const int index = KindIndex(kind);
    if (index < 0) return;
    _curCardTypeState = kind;
    if (clear) ClearCard(kind);

    // The cards already shown are collected first, because AddCard writes `content` over the same
    // objects from the front. With cards 1 and 2 shown and card 3 added, `content` holds three
    // cards and AddCard needs one more object.
    Cards content;
    for (const pf::Ref<CardItem>& item : _dicCardItem[index])
        if (CardItem* shown = item.Get()) content.push_back(shown->p_data());
    for (const Card& card : cards)
        if (card) content.push_back(card);
    if (kind == CardKind::Skill) {
        // The owner's slot, then the row type; equal keys keep no promised order.
        const auto key = [](const Card& card) {
            const auto& owner = card->p_ch();
            const ExpeditionCardData* row = card->p_data();
            return std::make_pair(owner ? static_cast<std::int32_t>(owner->p_characterID) : 0,
                                  row ? static_cast<std::int32_t>(row->cardType) : 0);
        };
        // Pairs compare by owner first: the keys (2,1), (1,5), (1,3) end up as (1,3), (1,5),
        // (2,1). A card without an owner or a row counts as 0 in that place. Item cards skip this
        // and stay in the order they came.
        std::stable_sort(content.begin(), content.end(),
                         [&key](const Card& a, const Card& b) { return key(a) < key(b); });
    }
    AddCard(content);
    RePosition();
    // The event gets its own copy of the list, since `cards` refers into the message being handled
    // and the new event waits on the bus. It names the cards just laid, not the whole hand.
    if (kind == CardKind::Skill)
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_COMPLETE_CREATE_CARD,
                                ZuE_OBJECT_ID::BATTLE_CARD_UI, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
                                {pf::Box(Cards(cards))});
}

// Makes the list at least as long as `content`, then gives object i the card `content[i]`. An
// object is therefore not bound to one card: after a sort a card may sit on another object, so
// look cards up by number and do not keep the object.
void ZuUIP_BattleUI_CardUI::AddCard(const Cards& content) {
    const int index = KindIndex(_curCardTypeState);
    if (index < 0) return;
    pf::ui::Table* table = p_table(_curCardTypeState);
    pf::SceneObject* parent = table ? table->gameObject() : gameObject();
    auto& list = _dicCardItem[index];
    auto& pool = _poolCardItem[index];
    while (list.size() < content.size()) {
        CardItem* item = nullptr;
        // A pooled reference whose object was destroyed reads as null and is dropped; the loop
        // goes on until it finds a live object or the pool is empty.
        while (!item && !pool.empty()) {
            item = pool.front().Get();
            pool.pop_front();
        }
        if (item) {
            // A pooled object may still have the position, rotation and scale it left the hand
            // with, so all three are reset before the table lays it out.
            pf::Transform* t = item->transform();
            t->SetParent(parent->transform(), false);
            t->SetLocalPosition(pf::Vector3{0.f, 0.f, 0.f});
            t->SetLocalRotation(pf::Quaternion::identity);
            t->SetLocalScale(pf::Vector3{1.f, 1.f, 1.f});
        } else {
            item = CardHandMake(_curCardTypeState, parent);
        }
        // Returning here matters: the loop below reads `list[i]` for each entry of `content` and
        // would run past the end of a shorter list.
        if (!item) return;
        list.emplace_back(item);
    }
    for (std::size_t i = 0; i < content.size(); ++i) {
        CardItem* item = list[i].Get();
        if (!item) continue;
        item->gameObject()->SetName(CardHandName(content[i]));
        item->SetData(content[i]);
        // Needed for reused objects, since RemoveCardUI switches an object off when there is no
        // pool root to hide it under.
        item->gameObject()->SetActive(true);
    }
}

// Moves the object from the list to the pool; a number that is not shown changes nothing. With
// `relayout` false the caller has to call RePosition itself, as CardSynthesis does once after
// removing several cards.
void ZuUIP_BattleUI_CardUI::RemoveCardUI(CardKind kind, std::int32_t cardNum, bool relayout) {
    const int index = KindIndex(kind);
    if (index < 0) return;
    auto& list = _dicCardItem[index];
    auto found = std::find_if(list.begin(), list.end(), [cardNum](const pf::Ref<CardItem>& item) {
        return item.Get() && item->p_data() && item->p_data()->p_cardNum() == cardNum;
    });
    if (found == list.end()) return;
    // Taken before the erase, which invalidates `found`.
    CardItem* item = found->Get();
    list.erase(found);
    if (pf::SceneObject* pool = _goCardPoolRoot.Get()) item->transform()->SetParent(pool->transform(), false);
    else item->gameObject()->SetActive(false);
    _poolCardItem[index].emplace_back(item);
    if (relayout) RePosition();
}

void ZuUIP_BattleUI_CardUI::ClearCard(CardKind kind) {
    const int index = KindIndex(kind);
    if (index < 0) return;
    // RemoveCardUI erases from the list, so the numbers are gathered first and nothing is removed
    // while the list is walked. Two cards with the same number give two entries, and each removal
    // takes the first match, so both go.
    std::vector<std::int32_t> numbers;
    for (const pf::Ref<CardItem>& item : _dicCardItem[index])
        if (item.Get() && item->p_data()) numbers.push_back(item->p_data()->p_cardNum());
    for (std::int32_t number : numbers) RemoveCardUI(kind, number, true);
    // Objects left without a card (or destroyed) go to the pool as well.
    for (const pf::Ref<CardItem>& item : _dicCardItem[index])
        if (CardItem* left = item.Get()) {
            if (pf::SceneObject* pool = _goCardPoolRoot.Get()) left->transform()->SetParent(pool->transform(), false);
            _poolCardItem[index].push_back(item);
        }
    _dicCardItem[index].clear();
}

void ZuUIP_BattleUI_CardUI::ClearUI() {
    ClearCard(CardKind::Skill);
    ClearCard(CardKind::Item);
}

// Works on the current kind; the other table keeps its layout. Call it after the number or the
// order of the shown objects has changed.
void ZuUIP_BattleUI_CardUI::RePosition() {
    const int index = KindIndex(_curCardTypeState);
    if (index < 0) return;
    ReCardDepth();
    RePositinoTable(p_table(_curCardTypeState), _dicCardItem[index].size());
}

// The table moves right and its padding shrinks as the hand grows: 8 cards use x 653 and padding
// -40, 9 use 661 and -58, 10 use 667 and -72. Other counts use 644 and -15. Both values are set
// before Reposition, so that it lays the cards out with them.
void ZuUIP_BattleUI_CardUI::RePositinoTable(pf::ui::Table* table, std::size_t count) {
    if (!table) return;
    pf::Vector3 position{644.f, -83.f, 0.f};
    pf::Vector2 padding{-15.f, 0.f};
    switch (count) {
    case 8: position = {653.f, -83.f, 0.f}, padding = {-40.f, 0.f}; break;
    case 9: position = {661.f, -83.f, 0.f}, padding = {-58.f, 0.f}; break;
    case 10: position = {667.f, -83.f, 0.f}, padding = {-72.f, 0.f}; break;
    default: break;
    }
    table->transform()->SetLocalPosition(position);
    table->padding = padding;
    table->Reposition();
}

void ZuUIP_BattleUI_CardUI::ReCardDepth() {
    const int index = KindIndex(_curCardTypeState);
    if (index < 0) return;
    int depth = _panelDepth;
    const auto& list = _dicCardItem[index];
    // Goes from the last card to the first and passes on the depth each one returns. Of three
    // cards the third gets the panel's depth, the second what the third returned, and the first
    // what the second returned.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (CardItem* item = it->Get()) depth = item->ChangeDepth(depth);
}

void ZuUIP_BattleUI_CardUI::SetUntouchableCardUI(CardKind kind, bool untouchable) {
    const int index = KindIndex(kind);
    if (index < 0) return;
    for (const pf::Ref<CardItem>& item : _dicCardItem[index])
        if (CardItem* shown = item.Get()) shown->SeUntouchableUI(untouchable);
}

void ZuUIP_BattleUI_CardUI::SetUntouchableCardUI(bool untouchable) {
    SetUntouchableCardUI(CardKind::Skill, untouchable);
    SetUntouchableCardUI(CardKind::Item, untouchable);
}

// Switches both tables and leaves the tabs alone, so the tab chosen by ShowTab still holds when
// the tables come back.
void ZuUIP_BattleUI_CardUI::ActiveCardUI(bool active) {
    _cardTablesShown = active;
    SetActive(_skillCardTb.Get(), active);
    SetActive(_itemCardTb.Get(), active);
}

// Serves the swap button and the swap event alike. The new kind is also the one that later
// RePosition calls lay out.
void ZuUIP_BattleUI_CardUI::OnClick_Btn_CardSwap() {
    _curCardTypeState = _curCardTypeState == CardKind::Skill ? CardKind::Item : CardKind::Skill;
    ShowTab();
}

void ZuUIP_BattleUI_CardUI::ShowTab() {
    SetActive(_skillCardStateObj.Get(), _curCardTypeState == CardKind::Skill);
    SetActive(_itemCardStateObj.Get(), _curCardTypeState == CardKind::Item);
}

// `visit` must not add or remove cards, as that would change a list while it is being walked.
void ZuUIP_BattleUI_CardUI::ForEachItem(const std::function<void(CardItem&)>& visit) const {
    for (const auto& list : _dicCardItem)
        for (const pf::Ref<CardItem>& item : list)
            if (CardItem* shown = item.Get()) visit(*shown);
}

void ZuUIP_BattleUI_CardUI::SetHighlight(bool on) {
    ForEachItem([on](CardItem& item) { item.SetHighlightUI(on); });
}

void ZuUIP_BattleUI_CardUI::OnTargetOver(const pf::Box& data) {
    const Card dragged = data.TryObject<ZuPvESimpleCardInfo>();
    // Partners are marked for a skill card of level 2 or lower: a level 3 card plus a partner
    // would pass the limit of 3 in SetSynthesisCardPreview. The two events below go out whatever
    // is dragged, so the marks on both panels are taken off in any case.
    if (dragged && dragged->p_cardType() == CardKind::Skill && dragged->p_level() <= 2 &&
        _curCardTypeState == CardKind::Skill)
        for (const pf::Ref<CardItem>& item : _dicCardItem[0])
            if (CardItem* shown = item.Get())
                if (ZuUIP_BattleUI_CardUI_SkillCardItem::IsSynthesisPartner(dragged, shown->p_data()))
                    shown->SetHighlightUI(true);
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::TEAM_UI_TARGET_OFF, ZuE_OBJECT_ID::CURSOR_UI,
                            ZuE_OBJECT_ID::BATTLE_TEAM_INFO_UI);
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_ENEMY_UI_TARGET_OFF, ZuE_OBJECT_ID::CURSOR_UI,
                            ZuE_OBJECT_ID::BATTLE_ENEMY_UI);
}

// The counterpart of OnTargetOver: the marks in the hand and the preview go, and the panel that
// can take the card is marked instead. Data that is not a card ends the call after the clearing.
void ZuUIP_BattleUI_CardUI::OnTargetOverOut(const pf::Box& data) {
    SetHighlight(false);
    if (CardItem* preview = _previewCardItem.Get()) preview->gameObject()->SetActive(false);
    const Card dragged = data.TryObject<ZuPvESimpleCardInfo>();
    if (!dragged) return;
    if (const auto& owner = dragged->p_ch())
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::TEAM_UI_SHOW_DOWN_ACTION_COST,
                                ZuE_OBJECT_ID::BATTLE_CARD_UI_SKILL_CARD_ITEM, ZuE_OBJECT_ID::BATTLE_TEAM_INFO_UI,
                                {pf::Box(owner->p_characterID), pf::Box(dragged->GetCostAfterUseCard())});
    const ExpeditionCardData* row = dragged->p_data();
    // An item card marks the team panel even without a row. A skill card needs its row, and if
    // that allowed both sides the team panel would win, being tested first.
    if (dragged->p_cardType() == CardKind::Item || (row && row->IsUserTarget()))
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::TEAM_UI_TARGET_ON, ZuE_OBJECT_ID::CURSOR_UI,
                                ZuE_OBJECT_ID::BATTLE_TEAM_INFO_UI, {pf::Box(dragged)});
    else if (row && row->IsEnemyTarget())
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_ENEMY_UI_TARGET_ON, ZuE_OBJECT_ID::CURSOR_UI,
                                ZuE_OBJECT_ID::BATTLE_ENEMY_UI);
}

void ZuUIP_BattleUI_CardUI::SetSynthesisCardPreview(const Card& dragged, const Card& partner, bool show) {
    CardItem* preview = _previewCardItem.Get();
    if (!dragged || !partner) {
        if (preview) preview->gameObject()->SetActive(false);
        return;
    }
    if (!show) {
        // Hides the preview only for the partner it was last asked for. If the drag moves from
        // card 5 to card 6 and the hide for 5 arrives after the show for 6, the number kept is 6
        // and the preview stays.
        if (preview && partner->p_cardNum() == _lastPreviewTargetCardNum) preview->gameObject()->SetActive(false);
        return;
    }
    _lastPreviewTargetCardNum = partner->p_cardNum();
    const auto& owner = dragged->p_ch();
    const ExpeditionCardData* draggedRow = dragged->p_data();
    const ExpeditionCardData* row = owner && draggedRow ? owner->GetCardData(draggedRow->cardType) : nullptr;
    // The levels add up: 1 and 2 give 3, which is shown; 2 and 2 give 4, which is over the limit,
    // and the call ends without a new preview.
    const std::int32_t level = dragged->p_level() + partner->p_level();
    if (!row || level > 3 || !preview) return;
    preview->SetData(std::make_shared<ZuPvESimpleCardInfo>(0, owner, row, level));
    preview->gameObject()->SetActive(true);
}

// Locks the hand while the action plays and leaves the change of cards to `finish`, which also
// unlocks it. The objects are looked up beforehand because the action needs them on screen.
void ZuUIP_BattleUI_CardUI::CardSynthesis(const Cards& merged, const Card& newCard) {
    SetUntouchableCardUI(true);
    SetHighlight(false);
    if (CardItem* preview = _previewCardItem.Get()) preview->gameObject()->SetActive(false);

    std::vector<pf::SceneObject*> objects;
    for (const Card& card : merged)
        if (CardItem* item = card ? FindItem(_curCardTypeState, card->p_cardNum()) : nullptr)
            objects.push_back(item->gameObject());

    // `finish` may run when the action is over and the hand already destroyed, so it holds a
    // reference that then reads as null, and its own copies of the cards.
    pf::Ref<ZuUIP_BattleUI_CardUI> self(this);
    auto finish = [self, merged, newCard] {
        ZuUIP_BattleUI_CardUI* hand = self.Get();
        if (!hand) return;
        Cards leaving = merged;
        // One object stays and takes the new card: of three cards the one at index 0, of two the
        // one at index 1. With one card or none, `kept` equals the size, so no object is kept and
        // a listed card is simply removed.
        const std::size_t kept = leaving.size() >= 3 ? 0 : leaving.size() == 2 ? 1 : leaving.size();
        if (kept < leaving.size()) {
            const Card& keptCard = leaving[kept];
            if (CardItem* item = keptCard ? hand->FindItem(CardKind::Skill, keptCard->p_cardNum()) : nullptr;
                item && newCard) {
                item->SetData(newCard);
                item->gameObject()->SetName(CardHandName(newCard));
            }
            leaving.erase(leaving.begin() + static_cast<std::ptrdiff_t>(kept));
        }
        for (const Card& card : leaving)
            if (card) hand->RemoveCardUI(CardKind::Skill, card->p_cardNum(), false);
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS,
                                ZuE_OBJECT_ID::BATTLE_CARD_UI, ZuE_OBJECT_ID::BATTLE_CONTROLLER);
        hand->RePosition();
        hand->SetUntouchableCardUI(false);
    };
    // Without an action controller the change is made at once, so the completion event and the
    // unlocking do not depend on an action being played.
    if (ZuCardActionController* actions = _actionController.Get())
        actions->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, objects, pf::Box(newCard), finish);
    else
        finish();
}

ZuUIP_BattleUI_CardUI::CardItem* ZuUIP_BattleUI_CardUI::FindItem(CardKind kind, std::int32_t cardNum) const {
    const int index = KindIndex(kind);
    if (index < 0) return nullptr;
    for (const pf::Ref<CardItem>& item : _dicCardItem[index])
        if (CardItem* shown = item.Get(); shown && shown->p_data() && shown->p_data()->p_cardNum() == cardNum)
            return shown;
    return nullptr;
}

// Fills a buffer kept per kind with the present state. The next call for the same kind overwrites
// it, so a caller that wants to compare two states must copy the first.
const std::vector<ZuUIP_BattleUI_CardUI::HeldCard>& ZuUIP_BattleUI_CardUI::p_cards(CardKind kind) const {
    const int index = KindIndex(kind);
    if (index < 0) return kCardHandNoCards;
    auto& view = _heldView[index];
    view.clear();
    for (const pf::Ref<CardItem>& item : _dicCardItem[index])
        if (CardItem* shown = item.Get()) view.push_back(HeldCard{shown->p_data(), shown->p_isUntouchable()});
    return view;
}

const std::vector<pf::Ref<ZuUIP_BattleUI_CardUI::CardItem>>& ZuUIP_BattleUI_CardUI::p_cardItems(CardKind kind) const {
    const int index = KindIndex(kind);
    return index < 0 ? kCardHandNoItems : _dicCardItem[index];
}

// Counts pool entries, including those whose object was destroyed, since AddCard drops these only
// when it comes upon them.
std::size_t ZuUIP_BattleUI_CardUI::p_poolSize(CardKind kind) const {
    const int index = KindIndex(kind);
    return index < 0 ? 0 : _poolCardItem[index].size();
}

pf::ui::Table* ZuUIP_BattleUI_CardUI::p_table(CardKind kind) const {
    switch (kind) {
    case CardKind::Skill: return _skillCardTb.Get();
    case CardKind::Item: return _itemCardTb.Get();
    default: return nullptr;
    }
}

void ZuUIP_BattleUI_CardUI::OnDestroy() {
    // The bus holds receivers by address: one destroyed must leave it.
    if (registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    // Cleared so that a second call removes nothing and a later Initialize can register again.
    registered = false;
}

} // namespace Duskwarden::PvE
