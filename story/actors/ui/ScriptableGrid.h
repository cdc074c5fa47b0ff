#pragma once
// A paged grid of clickable slots: slots are registered by id under the
// grid's object, which carries the canvas grid layout, and shown a page of
// slotsPerPage at a time with previous and next buttons and a page number.
//
// Decided:
// - Slots that a page change made inactive stay inactive when removals bring
//   the grid down to one page (Paginate then touches no slot), as the stock
//   grids build their slots once and never remove them.
// - Slot classes are cloned by Constructor: each is registered with the
//   type registry like every component that is instantiated from a live
//   prototype.
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/EventSystem.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/OrderedMap.h"
#include "story/actors/ui/ScriptableControls.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"
#include "story/engine/common/ObjectUtils.h"

namespace KestroCommon {

class ScriptableGridSlot : public ScriptableUIBehaviour,
                           public pf::canvas::IPointerEnterHandler,
                           public pf::canvas::IPointerExitHandler,
                           public pf::canvas::IPointerClickHandler {
public:
    using OnClicked = std::function<void(const std::string& slotId)>;

    ScriptableGridSlot() = default;
    ScriptableGridSlot(const ScriptableGridSlot& other);

    // The slot's key in its grid.
    std::string Id;
    // Opacity taken away while the pointer is not over the slot.
    float hoverOpacityFade = 0.25f;
    OnClicked onClickedAction;

    // Position among its parent's children, from 1.
    int NumberInGrid() const;

    void OnPointerEnter(pf::canvas::PointerEventData& eventData) override;
    void OnPointerExit(pf::canvas::PointerEventData& eventData) override;
    void OnPointerClick(pf::canvas::PointerEventData& eventData) override;

    // A copy of the prototype carrying the id and the click action.
    template <class TSlot>
    class Constructor {
    public:
        Constructor(const TSlot* prototype, std::string id, OnClicked onClicked) {
            ConstructedSlot = pf::Instantiate(prototype);
            if (!ConstructedSlot) return;
            ConstructedSlot->Id = std::move(id);
            ConstructedSlot->onClickedAction = std::move(onClicked);
        }
        TSlot* ConstructedSlot = nullptr;
    };

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Fades the opacity to `target` over fadeTime in unscaled time.
    void FadeHoverTo(float target);

    // The slot's own hover fades, beside the visibility fades of the base.
    std::unique_ptr<Kestrova::Tweener<Kestrova::FloatTween>> hoverTweener_;
};

template <class TSlot>
class ScriptableGrid : public ScriptableUIComponent<pf::canvas::GridLayoutGroup> {
public:
    pf::OrderedMap<std::string, pf::Ref<TSlot>> SlotsMap;
    int CurrentPage = 1;

    // Template settings, all required.
    pf::Ref<TSlot> slotPrototype;
    int slotsPerPage = 9;
    pf::Ref<pf::SceneObject> paginationPanel;
    pf::Ref<pf::canvas::Text> pageNumberText;
    pf::Ref<ScriptableButton> previousPageButton, nextPageButton;

    TSlot* SlotPrototype() const { return slotPrototype.Get(); }
    int SlotCount() const { return SlotsMap.Count(); }
    // Child objects of the grid over slotsPerPage, rounded up, registered or not.
    int PageCount() const {
        const int children = this->transform()->ChildCount();
        return slotsPerPage > 0 ? (children + slotsPerPage - 1) / slotsPerPage : 0;
    }

    // A slot whose id is registered already leaves the grid as it is.
    virtual void AddSlot(TSlot* slot) {
        if (!slot || SlotsMap.ContainsKey(slot->Id)) return;
        slot->transform()->SetParent(this->transform(), false);
        SlotsMap.Set(slot->Id, pf::Ref<TSlot>(slot));
        Paginate();
    }
    virtual void RemoveSlot(const std::string& id) {
        auto it = SlotsMap.find(id);
        if (it == SlotsMap.end()) return;
        if (TSlot* slot = it->second.Get()) Kestrova::ObjectUtils::DestroyOrImmediate(slot->gameObject());
        SlotsMap.Remove(id);
        Paginate();
    }
    virtual void RemoveAllSlots() {
        for (const std::string& id : SlotsMap.Keys()) RemoveSlot(id);
    }
    // None for an id not registered.
    virtual TSlot* GetSlot(const std::string& id) const {
        auto it = SlotsMap.find(id);
        return it == SlotsMap.end() ? nullptr : it->second.Get();
    }
    virtual std::vector<TSlot*> GetAllSlots() const {
        std::vector<TSlot*> slots;
        for (const auto& [id, slot] : SlotsMap) {
            if (slot) slots.push_back(slot.Get());
        }
        return slots;
    }
    virtual bool SlotExists(const std::string& id) const { return SlotsMap.ContainsKey(id); }

    virtual void Paginate() {
        if (PageCount() < 2) {
            if (paginationPanel) paginationPanel->SetActive(false);
            return;
        }
        if (paginationPanel) paginationPanel->SetActive(true);
        const int first = (CurrentPage - 1) * slotsPerPage + 1, last = CurrentPage * slotsPerPage;
        for (const auto& [id, slot] : SlotsMap) {
            if (!slot) continue;
            const int number = slot->NumberInGrid();
            slot->gameObject()->SetActive(number >= first && number <= last);
        }
        if (previousPageButton) previousPageButton->SetIsInteractable(CurrentPage > 1);
        if (nextPageButton) nextPageButton->SetIsInteractable(CurrentPage < PageCount());
    }
    virtual void SelectPreviousPage() {
        if (CurrentPage <= 1) return;
        --CurrentPage;
        ShowPageNumber();
        Paginate();
    }
    virtual void SelectNextPage() {
        if (CurrentPage >= PageCount()) return;
        ++CurrentPage;
        ShowPageNumber();
        Paginate();
    }

protected:
    void OnCreate() override {
        ScriptableUIComponent<pf::canvas::GridLayoutGroup>::OnCreate();
        using Required = Kestrova::ObjectUtils::Required;
        Kestrova::ObjectUtils::AssertRequiredObjects(
            this, {Required::Of(slotPrototype), Required::Of(paginationPanel), Required::Of(pageNumberText),
                   Required::Of(previousPageButton), Required::Of(nextPageButton)});
        if (pageNumberText) pageNumberText->SetText("1");
        if (previousPageButton) previousPageButton->OnButtonClicked.Add([this] { SelectPreviousPage(); });
        if (nextPageButton) nextPageButton->OnButtonClicked.Add([this] { SelectNextPage(); });
        Paginate();
    }

private:
    void ShowPageNumber() {
        if (pageNumberText) pageNumberText->SetText(std::to_string(CurrentPage));
    }
};

} // namespace KestroCommon
