#pragma once
// A vertical or horizontal ZuUIScrollView of 300 x 500 (or 500 x 300)
// centred on the world origin, seen by the input fixture's UI camera, over a
// container of the test's choice; items are RowItems of one cell with a
// collider, so a touch on an item drags the view through the item.
#include <any>
#include <string>
#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tests/support/InputFixture.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUIScrollViewItem.h"
#include "ui/widgets/ZuUIWrapContent.h"

namespace uilist {

// Shows an int entry; records what the view tells it.
class RowItem : public ZuUIScrollViewItem {
public:
    RowItem() = default;
    RowItem(const RowItem& other) : ZuUIScrollViewItem(other) {}

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override {
        shown = std::any_cast<int>(data);
        ++binds;
        selectedAtBind = IsSelectedItem();
    }
    void OnSelected(bool isActive) override { chosen = isActive; }
    void Tap() { OnClick_Btn(); }
    void Choose() { _Select(); }
    void SelectMe() { SelectItem(); }
    bool AsksSelected() { return IsSelectedItem(); }

    int shown = -1;
    int binds = 0;
    int inits = 0;
    int clears = 0;
    int clicks = 0;
    bool selected = false;
    bool selectedAtBind = false;
    bool chosen = false;

protected:
    void _Init() override { ++inits; }
    void _SelectItem(bool isSelected) override { selected = isSelected; }
    void _Clear() override { ++clears; }
    void _OnClick_Btn() override { ++clicks; }
};

enum class Container { Wrap, Grid, WrapOnGrid };

class ListFixture : public uiinput::InputFixture {
protected:
    static constexpr float kCell = 100.f;

    ListFixture() {
        pf::TypeRegistry::Register<RowItem, ZuUIScrollViewItem>("uilist.RowItem");
        // The prototype items are copied from: inactive, outside the view.
        proto = pf::SceneObject::Create("Row");
        proto->SetActive(false);
        auto* w = proto->AddComponent<pf::ui::Widget>();
        w->SetDimensions(int(kCell), int(kCell));
        proto->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(kCell, kCell, 0.f));
        proto->AddComponent<RowItem>();
    }

    // The view's object is built inactive so its creation step runs once
    // everything (movement, container, pre-placed items) is in place.
    ZuUIScrollView* Build(pf::ui::ScrollView::Movement movement, Container kind, int perLine = 0,
                          bool findAlready = true, int preplaced = 0) {
        const bool vertical = movement == pf::ui::ScrollView::Movement::Vertical;
        viewGo = pf::SceneObject::Create("List");
        viewGo->SetActive(false);
        viewGo->transform()->SetParent(root->transform(), false);
        panel = viewGo->AddComponent<pf::ui::Panel>();
        panel->SetDepth(1);
        panel->SetClipping(pf::ui::Clipping::SoftClip);
        panel->clipSoftness = {0.f, 0.f};
        panel->SetBaseClipRegion({0.f, 0.f, vertical ? 300.f : 500.f, vertical ? 500.f : 300.f});
        container = pf::SceneObject::Create("Container");
        container->transform()->SetParent(viewGo->transform(), false);
        if (kind != Container::Wrap) {
            grid = container->AddComponent<pf::ui::Grid>();
            grid->cellWidth = kCell;
            grid->cellHeight = kCell;
            grid->maxPerLine = perLine;
            grid->arrangement = vertical ? pf::ui::Grid::Arrangement::Horizontal : pf::ui::Grid::Arrangement::Vertical;
        }
        if (kind != Container::Grid) {
            wrap = container->AddComponent<ZuUIWrapContent>();
            wrap->itemSize = int(kCell);
        }
        for (int i = 0; i < preplaced; ++i) {
            pf::SceneObject* copy = pf::Instantiate(proto, container->transform());
            copy->SetActive(true);
        }
        view = viewGo->AddComponent<ZuUIScrollView>();
        view->movement = movement;
        view->p_findAlreadyItem(findAlready);
        viewGo->SetActive(true);
        view->SetTemplate(proto);
        Step();
        return view;
    }

    std::vector<RowItem*> Items() const {
        std::vector<RowItem*> out;
        for (ZuUIScrollViewItem* i : view->LiveItems()) out.push_back(static_cast<RowItem*>(i));
        return out;
    }
    std::vector<int> Shown(bool activeOnly = true) const {
        std::vector<int> out;
        for (RowItem* r : Items())
            if (!activeOnly || r->gameObject()->ActiveInHierarchy()) out.push_back(r->shown);
        return out;
    }

    // A drag with the mouse from world (x, y) by (dx, dy), in `frames` equal
    // moves, one frame each; `each` runs after every frame.
    template <class F>
    void Drag(float x, float y, float dx, float dy, int frames, F&& each) {
        pf::Input::Driver().MovePointer(Screen(x, y));
        pf::Input::Driver().PressMouseButton(0);
        Step();
        each();
        for (int i = 1; i <= frames; ++i) {
            pf::Input::Driver().MovePointer(Screen(x + dx * float(i) / float(frames), y + dy * float(i) / float(frames)));
            Step();
            each();
        }
        pf::Input::Driver().ReleaseMouseButton(0);
        Step();
        each();
    }
    void Drag(float x, float y, float dx, float dy, int frames) {
        Drag(x, y, dx, dy, frames, [] {});
    }

    pf::SceneObject* proto = nullptr;
    pf::SceneObject* viewGo = nullptr;
    pf::SceneObject* container = nullptr;
    pf::ui::Panel* panel = nullptr;
    pf::ui::Grid* grid = nullptr;
    ZuUIWrapContent* wrap = nullptr;
    ZuUIScrollView* view = nullptr;
};

} // namespace uilist
