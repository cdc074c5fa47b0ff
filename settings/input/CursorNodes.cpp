/*
 * Moves the cursor within panel parts that hold several places: the inventory ring, category rows,
 * result pages, item strip and icon grid. Those nodes keep a focus of their own; MoveNode changes
 * it and answers null, and ResetCursor turns it into a screen position. At an edge that leads out,
 * the move is passed to CursorNode::MoveNode, which answers the linked node, or this node when
 * there is no link. MoveFrom may choose a new starting focus, so it has to run before ResetCursor
 * when a node is entered.
 */
#include "settings/input/CursorNodes.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorTargetList.h"
#include "battle/session/hud/InventoryRotate.h"
#include "data/tables/ItemData.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Exceptions.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WrapContent.h"
#include "settings/input/CommandOverlay.h"
#include "settings/input/KeyPanels.h"
#include "ui/base/ButtonProperty.h"

InventoryCursorNode::InventoryCursorNode(pf::SceneObject* ring) : CursorNode(ring ? ring->transform() : nullptr) {
    for (int i = 0; i < 6; ++i) {
        // A slot that is not found keeps its place as an empty reference, so the index still
        // matches the slot's number. MoveFrom skips such a slot, while ResetCursor raises on it.
        pf::SceneObject* slot = keypanels::FindPart(ring, "InvenScroll/Inven_0" + std::to_string(i + 1));
        inventory[static_cast<std::size_t>(i)] = pf::Ref<pf::Transform>(slot ? slot->transform() : nullptr);
    }
}

void InventoryCursorNode::MoveFrom(CursorNode* /*node*/) {
    int leftmost = -1;
    float x = 0.0f;
    for (int i = 0; i < 6; ++i) {
        const pf::Transform* slot = inventory[static_cast<std::size_t>(i)].Get();
        if (!slot) continue;
        const float at = slot->Position().x;
        // The strict comparison keeps the lower-numbered slot on a tie. Slots at x 40, 10 and 25
        // give focus 1; when no slot exists the old focus stays.
        if (leftmost < 0 || at < x) {
            leftmost = i;
            x = at;
        }
    }
    if (leftmost >= 0) currentFocus = leftmost;
}

// The focus stops at 0 and 5 and does not wrap round. RIGHT is swallowed, so a node linked that
// way is not reached by this move.
CursorNode* InventoryCursorNode::MoveNode(CursorMover mover) {
    switch (mover) {
    case CursorMover::DOWN:
        if (currentFocus < 5) ++currentFocus;
        return nullptr;
    case CursorMover::UP:
        if (currentFocus > 0) --currentFocus;
        return nullptr;
    case CursorMover::RIGHT: return nullptr;
    case CursorMover::LEFT: break;
    }
    return CursorNode::MoveNode(mover);
}

void InventoryCursorNode::ResetCursor() {
    if (currentFocus < 0) return;
    pf::Transform* slot = inventory.at(static_cast<std::size_t>(currentFocus)).Get();
    if (!slot) throw pf::NullReferenceException("[InventoryCursorNode] inventory slot not found");
    // The ring is told the focus before the slot's position is read below, so any shift made by
    // that call is already counted in where the cursor and frame go.
    if (InventoryRotate* ring = InventoryRotate::Instance()) ring->SetInventoryPosition(currentFocus);
    PlaceCursor(slot->Position());
    if (CommandOverlay* overlay = CommandOverlay::Instance()) {
        overlay->SetInvenFramePosition(slot->Position());
        overlay->SetInvenFrameAlpha(keypanels::Opened<Ingame_ItemPopup>() ? 0.3f : 1.0f);
    }
}

CursorNode* SpecificCursorNode::MoveNode(CursorMover mover) {
    CursorNode* linked = GetNode(mover);
    if (!linked) return nullptr;
    // The strip is judged by whether the current item has anything to list, not by whether its
    // object shows, so it must be tested before the general rule.
    if (auto* strip = dynamic_cast<HighRankCursorNode*>(linked)) return strip->IsActived() ? linked : nullptr;
    return linked->IsActive() ? linked : nullptr;
}

// --- category rows ---

void CategoryCursorNode::Init() {
    index = 0;
    // A subIndex of -1 means the cursor is on the category row; 0 and above count the filters of
    // the category at index.
    subIndex = -1;
}

// The category's pointer is the key to its filters. Adding the same category twice gives it two
// places in the row, both using the filters given last.
void CategoryCursorNode::AddCategory(CursorNode* category, std::vector<CursorNode*> subNodes) {
    categories.push_back(category);
    subCategoris[category] = std::move(subNodes);
}

void CategoryCursorNode::MoveFrom(CursorNode* node) {
    if (!node) Init();
}

// Which panel receives the category is decided at each call: an open crafting panel wins, even if
// a navigator exists as well. The ButtonProperty must sit on the category's own object.
void CategoryCursorNode::ClickCategory() {
    CursorNode* category = categories.at(static_cast<std::size_t>(index));
    pf::Transform* place = category->GetTransform();
    ButtonProperty* property = place ? place->gameObject()->GetComponent<ButtonProperty>() : nullptr;
    if (!property) throw pf::NullReferenceException("[CategoryCursorNode] the category has no ButtonProperty");
    if (Ingame_MakeItem* crafting = Ingame_MakeItem::inst(); crafting && crafting->IsOpened()) {
        crafting->SetupItemDetailType(*property);
        return;
    }
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::Instance();
    NavigatorTargetList* list = navigator ? navigator->targetSelectList.Get() : nullptr;
    if (!list) throw pf::NullReferenceException("[CategoryCursorNode] no navigator target list");
    list->OnClickItemType(*property);
}

// Starting at index 0 on the category row, RIGHT moves to category 1, DOWN applies it and goes to
// its filter 0, and UP returns to category 1. LEFT leaves the node only from the first category;
// on the filter row it stops at filter 0.
CursorNode* CategoryCursorNode::MoveNode(CursorMover mover) {
    const int last = static_cast<int>(categories.size()) - 1;
    if (subIndex < 0) {
        switch (mover) {
        case CursorMover::UP: return nullptr;
        case CursorMover::DOWN:
            subIndex = 0;
            ClickCategory();
            return nullptr;
        case CursorMover::LEFT:
            if (index > 0) {
                --index;
                return nullptr;
            }
            Init();
            return CursorNode::MoveNode(mover);
        case CursorMover::RIGHT:
            if (index < last) ++index;
            return nullptr;
        }
    } else {
        const auto& filters = subCategoris[categories.at(static_cast<std::size_t>(index))];
        // The size is made signed before the subtraction, so a category without filters gives -1.
        // DOWN then finds subIndex 0 above it, skips the toggle and just leaves, and RIGHT does
        // nothing.
        const int lastFilter = static_cast<int>(filters.size()) - 1;
        switch (mover) {
        case CursorMover::UP: subIndex = -1; return nullptr;
        case CursorMover::DOWN: {
            if (subIndex <= lastFilter) {
                pf::Transform* place = filters[static_cast<std::size_t>(subIndex)]->GetTransform();
                pf::ui::Toggle* toggle = place ? place->gameObject()->GetComponentInParent<pf::ui::Toggle>(true)
                                               : nullptr;
                if (!toggle) throw pf::NullReferenceException("[CategoryCursorNode] the filter has no toggle");
                toggle->Set(true);
            }
            // The place is not cleared on leaving this way, so a move back from the neighbour
            // returns to the same filter.
            return CursorNode::MoveNode(mover);
        }
        case CursorMover::LEFT:
            if (subIndex > 0) --subIndex;
            return nullptr;
        case CursorMover::RIGHT:
            if (subIndex < lastFilter) ++subIndex;
            return nullptr;
        }
    }
    // The four moves have all returned by now; only a mover value outside them gets here.
    Init();
    return CursorNode::MoveNode(mover);
}

void CategoryCursorNode::ResetCursor() {
    if (index < 0 || index >= static_cast<int>(categories.size())) return;
    CursorNode* category = categories[static_cast<std::size_t>(index)];
    if (subIndex < 0) {
        category->ResetCursor();
        return;
    }
    const auto& filters = subCategoris[category];
    // With no filter at this index, as in a category that has none, the cursor is left where it
    // stands.
    if (subIndex < static_cast<int>(filters.size())) filters[static_cast<std::size_t>(subIndex)]->ResetCursor();
}

// --- result pages ---

PageCursorNode::PageCursorNode(pf::Transform* transform, std::vector<pf::Ref<pf::Transform>> children,
                               PageMover leftMover, PageMover rightMover)
    : CursorNode(transform), childList(std::move(children)), maxColumn(static_cast<int>(childList.size()) / 2),
      left(std::move(leftMover)), right(std::move(rightMover)) {}

void PageCursorNode::MoveFrom(CursorNode* node) {
    pf::Transform* from = node ? node->GetTransform() : nullptr;
    // World y grows upward, so a smaller y here means the cursor came from above. A jump, or entry
    // from the side or below, keeps the last column and row.
    if (from && Place().Position().y < from->Position().y) x = y = 0;
}

CursorNode* PageCursorNode::MoveNode(CursorMover mover) {
    switch (mover) {
    case CursorMover::UP:
        if (y == 0) return CursorNode::MoveNode(mover);
        y = 0;
        return nullptr;
    case CursorMover::DOWN:
        if (y == 1) return CursorNode::MoveNode(mover);
        y = 1;
        return nullptr;
    case CursorMover::LEFT:
        if (x == 0) {
            // Turning the page leaves x and y alone, so the cursor lands on the same spot of the
            // new page.
            if (left) left();
        } else {
            --x;
        }
        return nullptr;
    case CursorMover::RIGHT:
        // Testing with >= also covers an empty list, where maxColumn is 0: x stays 0 and the move
        // goes to the page turner.
        if (x >= maxColumn - 1) {
            if (right) right();
        } else {
            ++x;
        }
        return nullptr;
    }
    return nullptr;
}

void PageCursorNode::ResetCursor() {
    // Results are listed row by row. Eight of them make maxColumn 4, so column 1 of the second row
    // is entry 1 + 4 * 1 = 5.
    const std::size_t at = static_cast<std::size_t>(x + maxColumn * y);
    pf::Transform* result = at < childList.size() ? childList[at].Get() : nullptr;
    if (!result) throw pf::NullReferenceException("[PageCursorNode] result not found");
    PlaceCursor(result->Position());
    if (invisibleCursor) HideCursor();
}

// --- the higher-rank strip ---

HighRankCursorNode::HighRankCursorNode(pf::SceneObject* craftingPanel)
    : CursorNode([craftingPanel] {
          // The lookup is done inside the base initialiser because the base takes its transform
          // before this constructor's body runs.
          pf::SceneObject* view = keypanels::FindPart(craftingPanel, "MakeParent/HighRank");
          return view ? view->transform() : nullptr;
      }()) {
    pf::SceneObject* box = keypanels::FindPart(craftingPanel, "MakeParent/HighRank_Box");
    hiRankBox = pf::Ref<pf::Transform>(box ? box->transform() : nullptr);
    if (pf::Transform* view = transform.Get())
        hiRankView = pf::Ref<pf::ui::ScrollView>(view->gameObject()->GetComponent<pf::ui::ScrollView>());
    pf::SceneObject* items = keypanels::FindPart(craftingPanel, "MakeParent/HighRank/Grid");
    grid = pf::Ref<pf::Transform>(items ? items->transform() : nullptr);
}

bool HighRankCursorNode::IsActived() const {
    Ingame_MakeItem* crafting = Ingame_MakeItem::inst();
    const ItemData* current = crafting ? crafting->GetCurrentItem() : nullptr;
    return current && !current->GetSynthesizableItems().empty();
}

int HighRankCursorNode::ItemSize() const {
    const pf::Transform* items = grid.Get();
    const pf::ui::WrapContent* wrap = items ? items->gameObject()->GetComponent<pf::ui::WrapContent>() : nullptr;
    return wrap ? wrap->itemSize : 0;
}

pf::Transform* HighRankCursorNode::GetTransform(pf::Transform* items, int index) {
    // Items are found by the number in their name, not by their order under the grid. Reset reads
    // the focus back from the same number, so the two must keep to one naming scheme.
    return items ? items->Find("HighRankItem_" + std::to_string(index)) : nullptr;
}

pf::Transform* HighRankCursorNode::GetLeftistTransform(pf::Transform* items) const {
    if (!items) return nullptr;
    const pf::Transform* box = hiRankBox.Get();
    // Without a box the edge is minus infinity and no item is ruled out by position. With an edge
    // at 100, items at 60, 120 and 180 give the one at 120.
    const float edge = box ? box->Position().x : -std::numeric_limits<float>::infinity();
    pf::Transform* leftist = nullptr;
    for (int i = 0; i < items->ChildCount(); ++i) {
        pf::Transform* item = items->GetChild(i);
        if (item->gameObject()->Name() == "Grid" || item->Position().x < edge) continue;
        if (!leftist || item->Position().x < leftist->Position().x) leftist = item;
    }
    return leftist;
}

void HighRankCursorNode::Reset() {
    // The focus stays -1 when no item is inside the box or its name does not end in a usable
    // number, and ResetCursor then hides the cursor. "HighRankItem_12" gives 12.
    currentFocus = -1;
    const pf::Transform* leftist = GetLeftistTransform(grid.Get());
    if (!leftist) return;
    const std::string& name = leftist->gameObject()->Name();
    const std::size_t mark = name.rfind('_');
    if (mark == std::string::npos) return;
    try {
        currentFocus = std::stoi(name.substr(mark + 1));
    } catch (const std::exception&) {
        currentFocus = -1;
    }
}

void HighRankCursorNode::MoveFrom(CursorNode* /*node*/) { Reset(); }

CursorNode* HighRankCursorNode::MoveNode(CursorMover mover) {
    pf::ui::ScrollView* view = hiRankView.Get();
    const float size = static_cast<float>(ItemSize());
    switch (mover) {
    case CursorMover::RIGHT: {
        Ingame_MakeItem* crafting = Ingame_MakeItem::inst();
        const ItemData* current = crafting ? crafting->GetCurrentItem() : nullptr;
        const int count = current ? static_cast<int>(current->GetSynthesizableItems().size()) : 0;
        if (currentFocus < count - 1) {
            ++currentFocus;
            // Focus 0 to 4 needs no scrolling; going from 4 to 5 is the first step that shifts the
            // strip, by one item's size.
            if (currentFocus >= 5 && view) view->MoveRelative({-size, 0, 0});
        }
        return nullptr;
    }
    case CursorMover::LEFT:
        if (currentFocus < 1) {
            currentFocus = 0;
        } else {
            --currentFocus;
            if (view) {
                view->MoveRelative({size, 0, 0});
                // RIGHT scrolls only from focus 5 on, so a focus of 4 or less belongs to the
                // unscrolled strip and the view goes back to its start.
                if (currentFocus <= 4) view->ResetPosition();
            }
        }
        return nullptr;
    case CursorMover::UP:
    case CursorMover::DOWN: break;
    }
    return CursorNode::MoveNode(mover);
}

CursorNode* HighRankCursorNode::MoveNode(pf::Vector2 /*vector*/) {
    throw pf::NotSupportedException("[HighRankCursorNode] stick movement is not implemented");
}

CursorNode* HighRankCursorNode::Click() {
    CursorNode::Click();
    // The tap may change what the strip lists, so the focus is worked out afresh. If nothing can
    // be focused, the cursor leaves by the DOWN link.
    Reset();
    if (currentFocus < 0) return CursorNode::MoveNode(CursorMover::DOWN);
    return nullptr;
}

void HighRankCursorNode::ResetCursor() { ResetCursor(currentFocus); }

void HighRankCursorNode::ResetCursor(int index) {
    if (index < 0) {
        HideCursor();
        return;
    }
    pf::Transform* item = GetTransform(grid.Get(), index);
    if (!item) {
        // The focused item is gone, so the leftmost one takes the focus; the sprite itself is not
        // moved until the next ResetCursor.
        Reset();
        return;
    }
    PlaceCursor(item->Position());
    if (invisibleCursor) HideCursor();
}

// --- the status icons ---

StatusCursorNode::StatusCursorNode(pf::SceneObject* gridObject)
    : CursorNode(gridObject ? gridObject->transform() : nullptr) {}

int StatusCursorNode::Count() const { return transform ? transform->ChildCount() : 0; }

void StatusCursorNode::MoveFrom(CursorNode* node) {
    const int n = Count();
    pf::Transform* from = node ? node->GetTransform() : nullptr;
    // Coming from the right, the cursor starts at the right end: index 5 with six or more icons,
    // otherwise 2 or the last icon, so two icons give 1. From elsewhere it starts at the left, on
    // the second row once there are four icons.
    if (from && Place().Position().x < from->Position().x)
        currentFocus = n < 6 ? std::min(2, n - 1) : 5;
    else
        currentFocus = n < 4 ? 0 : 3;
}

CursorNode* StatusCursorNode::MoveNode(CursorMover mover) {
    const int n = Count();
    switch (mover) {
    // Higher indexes lie in the rows above, so UP adds a row of three and DOWN takes one off.
    case CursorMover::UP:
        if (currentFocus + 3 < n) {
            currentFocus += 3;
            return nullptr;
        }
        break;
    case CursorMover::DOWN:
        // From the first row DOWN goes round to the last icon and so does not leave the grid: with
        // eight icons, focus 4 goes to 1 and focus 1 goes to 7. The upper check covers icons that
        // have vanished since the focus was set.
        if (currentFocus - 3 >= 0 && currentFocus - 3 < n)
            currentFocus -= 3;
        else
            currentFocus = n - 1;
        return nullptr;
    case CursorMover::LEFT:
        if (currentFocus % 3 != 0) {
            --currentFocus;
            return nullptr;
        }
        break;
    case CursorMover::RIGHT:
        // Column 2 is the right edge, but the last icon of a short row is an edge too: with five
        // icons, focus 4 takes the link out.
        if (currentFocus % 3 != 2 && currentFocus + 1 < n) {
            ++currentFocus;
            return nullptr;
        }
        break;
    }
    return CursorNode::MoveNode(mover);
}

CursorNode* StatusCursorNode::MoveNode(pf::Vector2 /*vector*/) {
    throw pf::NotSupportedException("[StatusCursorNode] stick movement is not implemented");
}

void StatusCursorNode::ResetCursor() {
    // The number of icons can drop between calls, so focus 5 with three icons left becomes 2. With
    // none left it becomes -1 and the cursor is not moved.
    currentFocus = std::min(currentFocus, Count() - 1);
    if (currentFocus < 0) return;
    PlaceCursor(Place().GetChild(currentFocus)->Position());
    if (invisibleCursor) HideCursor();
}
