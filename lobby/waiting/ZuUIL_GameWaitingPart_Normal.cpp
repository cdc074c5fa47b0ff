/*
 * Creates a part's cards in Awake, spreads them over the grids that CardParents returns, and after
 * that only switches them on and off. SetData shows one card per list entry, and HideAll, which
 * _ClosePart uses, hides them. Both work on _joinedUserItems, so they have no effect until Awake
 * has filled it. BuildTemplate makes the grid object that CardParents later finds by name.
 */
#include "lobby/waiting/ZuUIL_GameWaitingPart_Normal.h"

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "lobby/waiting/ZuUIL_GameWaiting_Item.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"

namespace {
constexpr const char* CardTemplate = "UIL_GameWaiting_Item";
}

void ZuUIL_GameWaitingPart_Normal::Awake() {
    const std::vector<pf::SceneObject*> parents = CardParents();
    if (parents.empty()) return;
    // Rounds up so the grids fill in order: six cards over two grids give (6 + 2 - 1) / 2 = 3, so
    // cards 0 to 2 go to the first grid and 3 to 5 to the second.
    const int perGrid = (CardCount() + static_cast<int>(parents.size()) - 1) / static_cast<int>(parents.size());
    // Starting at the current size means a repeated Awake adds only the cards still missing.
    for (int i = static_cast<int>(_joinedUserItems.size()); i < CardCount(); ++i) {
        pf::SceneObject* grid = parents[std::min<std::size_t>(i / perGrid, parents.size() - 1)];
        auto* card = ZuUIManager::Instance().CreateUI<ZuUIL_GameWaiting_Item>(grid, CardTemplate, true);
        if (!card) continue;
        card->Init();
        card->gameObject()->SetActive(false);
        _joinedUserItems.emplace_back(card);
    }
    for (pf::SceneObject* grid : parents)
        if (auto* layout = grid->GetComponent<pf::ui::Grid>()) layout->Reposition();
}

int ZuUIL_GameWaitingPart_Normal::CardCount() const { return ZuUIL_GameWaiting::MAX_JOINED_USER_COUNT; }

std::vector<pf::SceneObject*> ZuUIL_GameWaitingPart_Normal::CardParents() {
    pf::SceneObject* grid = ZuObjectFinder::FindChild(gameObject(), "Grid_User");
    return grid ? std::vector<pf::SceneObject*>{grid} : std::vector<pf::SceneObject*>{};
}

void ZuUIL_GameWaitingPart_Normal::SetData(const std::vector<CharacterRef>* characters) {
    if (!characters) return;
    for (std::size_t i = 0; i < _joinedUserItems.size(); ++i)
        if (ZuUIL_GameWaiting_Item* card = _joinedUserItems[i].Get())
            card->gameObject()->SetActive(i < characters->size());
}

std::vector<ZuUIL_GameWaiting_Item*> ZuUIL_GameWaitingPart_Normal::p_joinedUserItems() const {
    std::vector<ZuUIL_GameWaiting_Item*> cards;
    // Empty references are left out, so a position in the result can differ from the index in
    // _joinedUserItems.
    for (const auto& card : _joinedUserItems)
        if (card) cards.push_back(card.Get());
    return cards;
}

void ZuUIL_GameWaitingPart_Normal::HideAll() {
    for (const auto& card : _joinedUserItems)
        if (card) card.Get()->gameObject()->SetActive(false);
}

void ZuUIL_GameWaitingPart_Normal::_ClosePart() { HideAll(); }

void ZuUIL_GameWaitingPart_Normal::BuildTemplate(pf::SceneObject& part) {
    // Ten cards of 180 x 300 in two rows of five, centred on the room and
    // drawn at three quarters: the block (750 x 465 on screen) stays between
    // the room's title row and its bottom row of buttons and chat.
    pf::SceneObject* holder = pf::CreateChild(part, "Grid_User");
    holder->transform()->SetLocalScale(pf::Vector3(0.75f, 0.75f, 1.f));
    auto* grid = holder->AddComponent<pf::ui::Grid>();
    grid->hideInactive = false;
    grid->maxPerLine = 5;
    // With cards of 180 x 300 these cells leave a gap of 20 both ways, before scaling.
    grid->cellWidth = 200.f;
    grid->cellHeight = 320.f;
    grid->pivot = pf::ui::Pivot::Center;
}
