#pragma once
// The node kinds that move inside themselves before handing over to a
// neighbour. A move inside a node answers none (the cursor stays and is
// re-placed); answering the node itself would enter it again, which resets
// the kinds that start over when entered.
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "settings/input/CursorNode.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class ScrollView;
class WrapContent;
} // namespace pf::ui

// The six-slot inventory ring: up and down turn it, left leaves it.
class InventoryCursorNode : public CursorNode {
public:
    // The ring's object; its slots "InvenScroll/Inven_01" to "_06".
    explicit InventoryCursorNode(pf::SceneObject* ring);

    void ResetCursor() override;
    CursorNode* MoveNode(CursorMover mover) override;
    using CursorNode::MoveNode;
    // Focuses the leftmost slot on screen.
    void MoveFrom(CursorNode* node) override;

    int p_currentFocus() const { return currentFocus; }

private:
    std::array<pf::Ref<pf::Transform>, 6> inventory;
    int currentFocus = 2;
};

// Follows a link only to a node that can be used now: one whose object
// shows. Never answers itself.
class SpecificCursorNode : public CursorNode {
public:
    using CursorNode::CursorNode;
    CursorNode* MoveNode(CursorMover mover) override;
    using CursorNode::MoveNode;
};

// Two rows: the category buttons, and under the chosen category its filter
// toggles. Down on a category applies it to the crafting search (or to the
// navigator's list when the crafting panel is closed); down on a filter
// switches it on and leaves for the node below.
class CategoryCursorNode : public CursorNode {
public:
    using CursorNode::CursorNode;

    void ResetCursor() override;
    CursorNode* MoveNode(CursorMover mover) override;
    using CursorNode::MoveNode;
    // A jump starts at the first category; a neighbour's move keeps the place.
    void MoveFrom(CursorNode* node) override;

    // Back to the first category, on the category row.
    void Init();
    void AddCategory(CursorNode* category, std::vector<CursorNode*> subNodes);

    int p_index() const { return index; }
    int p_subIndex() const { return subIndex; }

private:
    void ClickCategory();

    std::vector<CursorNode*> categories;
    std::map<CursorNode*, std::vector<CursorNode*>> subCategoris;
    int index = 0;
    int subIndex = -1;
};

// A page of results in two rows; moving past the first or last column turns
// the page and keeps the place.
class PageCursorNode : public CursorNode {
public:
    using PageMover = std::function<void()>;

    PageCursorNode(pf::Transform* transform, std::vector<pf::Ref<pf::Transform>> childList, PageMover left,
                   PageMover right);

    void ResetCursor() override;
    CursorNode* MoveNode(CursorMover mover) override;
    using CursorNode::MoveNode;
    // Entered from above, it starts at the first result.
    void MoveFrom(CursorNode* node) override;

    int p_x() const { return x; }
    int p_y() const { return y; }
    int p_maxColumn() const { return maxColumn; }

private:
    std::vector<pf::Ref<pf::Transform>> childList;
    int maxColumn = 0;
    int x = 0, y = 0;
    PageMover left, right;
};

// The strip of items the crafting panel's current item goes into, scrolled
// one item at a time past the fifth.
class HighRankCursorNode : public CursorNode {
public:
    // The crafting panel's object.
    explicit HighRankCursorNode(pf::SceneObject* craftingPanel);

    void ResetCursor() override;
    CursorNode* Click() override;
    CursorNode* MoveNode(CursorMover mover) override;
    // Raises: the strip has no stick movement.
    CursorNode* MoveNode(pf::Vector2 vector) override;
    void MoveFrom(CursorNode* node) override;

    // Focuses the leftmost item still inside the strip's box.
    void Reset();
    void ResetCursor(int index);
    static pf::Transform* GetTransform(pf::Transform* items, int index);
    pf::Transform* GetLeftistTransform(pf::Transform* items) const;
    // The current item goes into at least one item.
    bool IsActived() const;

    int p_currentFocus() const { return currentFocus; }

private:
    int ItemSize() const;

    pf::Ref<pf::Transform> hiRankBox;
    pf::Ref<pf::ui::ScrollView> hiRankView;
    pf::Ref<pf::Transform> grid;
    int currentFocus = -1;
};

// A grid of three icons a row (the status icons); no panel's graph holds it.
class StatusCursorNode : public CursorNode {
public:
    // The status-icon grid's object.
    explicit StatusCursorNode(pf::SceneObject* grid);

    void ResetCursor() override;
    CursorNode* MoveNode(CursorMover mover) override;
    // Raises: the grid has no stick movement.
    CursorNode* MoveNode(pf::Vector2 vector) override;
    void MoveFrom(CursorNode* node) override;

    int p_currentFocus() const { return currentFocus; }

private:
    int Count() const;

    int currentFocus = 0;
};
