/*
 * Turns the inventory's furniture into rows of two and lets a click place or remove a furnishing
 * through ZuFurnitureManager. Open settles the lab number, lays the popup out and then leads to
 * Fill, either through the fade's finish callback or directly. Fill hands the rows to the wrap
 * content, whose update callback, set in Awake, blanks a recycled row and passes lab type, lab
 * number and goods to its items. An item takes its placed state from the model's Exist, and Close
 * commits the same lab number the items worked on.
 */
#include "features/codex/rooms/FurniturePopup.h"

#include <any>
#include <cmath>
#include <memory>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/ZuFurnitureManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/studio/OvikTweenButton.h"
#include "ui/studio/OvikWrapContent.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::LabType;

// Equal to BackgroundItem::SELECTED_COLOR but not tied to it, so changing one leaves the other as
// it is.
constexpr pf::Color32 kSelectedBorder{100, 160, 240, 255};
constexpr pf::Color32 kNormalBorder{255, 255, 255, 255};

// Null without a player or without an inventory manager. Both callers carry on: Open keeps the lab
// number it was given, and Pairs returns no rows.
ZuInvenManager* PopupInven() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_invenManager.get() : nullptr;
}

// No rotation, or half a turn about the vertical axis.
void FlipAboutVertical(pf::Transform& transform) {
    // The tolerance of one degree absorbs rounding in the angle read back: 179.6 counts as flipped
    // and goes to 0, while 0 is 180 away and goes to 180.
    const bool flipped = std::abs(transform.LocalEulerAngles().y - 180.f) < 1.f;
    transform.SetLocalEulerAngles({0.f, flipped ? 0.f : 180.f, 0.f});
}

// Mirrors about the parent's origin: x = 540 becomes -540, and a second call restores it.
void MirrorX(pf::Transform& transform) {
    const pf::Vector3 at = transform.LocalPosition();
    transform.SetLocalPosition({-at.x, at.y, at.z});
}

} // namespace

// ---------------------------------------------------------------- the popup

void FurniturePopup::Awake() {
    FindChildren();
    // The callback tests its Ref first, so a call after the popup is gone does nothing. The
    // pointer form of any_cast gives null for an element of another type instead of throwing, and
    // the row is then left untouched.
    if (wrapContent)
        wrapContent->onUpdateItem = [self = pf::Ref<FurniturePopup>(this)](pf::Transform* item,
                                                                           const std::any& element) {
            auto* row = item ? item->gameObject()->GetComponent<FurnitureItemRow>() : nullptr;
            const auto* pair = std::any_cast<InvenGoodsDouble>(&element);
            if (!self || !row || !pair) return;
            // Reset hides both items by alpha and SetFuniture shows an item again, so the empty
            // second half of an odd last row stays hidden instead of showing what the recycled row
            // held before.
            row->Reset();
            if (pair->invenGoods_01 && row->furnitureItem_01)
                row->furnitureItem_01->SetFuniture(self->labType, self->labNum, *pair->invenGoods_01);
            if (pair->invenGoods_02 && row->furnitureItem_02)
                row->furnitureItem_02->SetFuniture(self->labType, self->labNum, *pair->invenGoods_02);
        };
    pf::Ref<FurniturePopup> self(this);
    if (fade)
        fade->AddOnFinished([self] {
            if (self) self->Fill();
        });
}

// Runs from Awake and again from Open, filling just the references that are still empty, so those
// set beforehand win. The order matters: the frame is searched below popupPanel and contentWidget
// is read from wrapContent's object.
void FurniturePopup::FindChildren() {
    pf::SceneObject* go = gameObject();
    if (!popupPanel) popupPanel = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "PopupPanel"));
    if (!popupFrame && popupPanel)
        popupFrame = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(popupPanel.Get(), "Frame"));
    if (!reverseButton) reverseButton = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Reverse"));
    if (!wrapContent) wrapContent = pf::Ref<OvikWrapContent>(GetComponentInChildren<OvikWrapContent>(true));
    if (!scrollView) scrollView = pf::Ref<pf::ui::ScrollView>(GetComponentInChildren<pf::ui::ScrollView>(true));
    if (!contentWidget && wrapContent)
        contentWidget = pf::Ref<pf::ui::Widget>(wrapContent->gameObject()->GetComponent<pf::ui::Widget>());
}

void FurniturePopup::Open(std::int64_t labNumber, pf::ui::Panel* panel) {
    _bindUiPanel = pf::Ref<pf::ui::Panel>(panel);
    labNum = labNumber;
    FindChildren();
    // This has to happen before Fill, because the list callback passes labNum on to the items.
    // Without an inventory or a theme lab the caller's number stays.
    if (labType == LabType::NORMAL) {
        ZuInvenManager* inven = PopupInven();
        if (const auto* theme = inven ? inven->GetThemeLab() : nullptr) labNum = theme->labNum;
    }
    Layout();
    gameObject()->SetActive(true);
    isOpen = true;
    // Fill hangs on the finish callback added in Awake, so a fade without callbacks is treated
    // like no fade; the list would otherwise stay unfilled. The rewind lets a later opening fade
    // in from the start again.
    if (fade && !fade->onFinished.empty()) {
        fade->ResetToBeginning();
        fade->PlayForward();
        return;
    }
    // No tween runs on this path, so the alpha has to be raised to full here.
    if (auto* widget = GetComponent<pf::ui::Widget>()) widget->SetAlpha(1.f);
    Fill();
}

void FurniturePopup::Close() {
    gameObject()->SetActive(false);
    isOpen = false;
    if (ZuFurnitureManager* model = ZuFurnitureManager::Current()) model->Commit(labNum);
}

// Places frame and content from the panel's right edge and the reverse button from its left edge,
// in popupPanel's local space. With the right edge at 640 and the cutout on, the frame goes to 540
// and a content 400 wide to 540 - 200 = 340. Without a bound panel or popupPanel the present
// positions stay.
void FurniturePopup::Layout() {
    if (!_bindUiPanel || !popupPanel) return;
    pf::Vector3 corners[4];
    _bindUiPanel->GetWorldCorners(corners);
    pf::Transform* space = popupPanel->transform();
    if (popupFrame) {
        pf::Vector3 at = space->InverseTransformPoint({corners[2].x, 0.f, 0.f});
        if (ZuUserConfig::Instance().GetDisplayCutout()) at.x -= CUTOUT_OFFSET;
        popupFrame->transform()->SetLocalPosition(at);
        // Clearing the rotation, here and on the button below, takes back the half turn of an
        // earlier Reverse.
        popupFrame->transform()->SetLocalEulerAngles({});
        if (contentWidget)
            contentWidget->transform()->SetLocalPosition({at.x - float(contentWidget->Width() / 2), 0.f, 0.f});
    }
    if (reverseButton) {
        const pf::Vector3 at = space->InverseTransformPoint({corners[0].x, 0.f, 0.f});
        reverseButton->transform()->SetLocalPosition({at.x, 0.f, 0.f});
        reverseButton->transform()->SetLocalEulerAngles({});
    }
}

// Works by sign changes and half turns without measuring the panel again, so it relies on the
// positions Layout set, and two calls bring back the starting arrangement.
void FurniturePopup::Reverse() {
    if (popupFrame) {
        MirrorX(*popupFrame->transform());
        FlipAboutVertical(*popupFrame->transform());
    }
    // The content changes sides but is not turned, since a half turn would show the items from
    // behind.
    if (contentWidget) MirrorX(*contentWidget->transform());
    if (reverseButton) {
        MirrorX(*reverseButton->transform());
        FlipAboutVertical(*reverseButton->transform());
    }
}

std::vector<FurniturePopup::InvenGoodsDouble> FurniturePopup::Pairs() {
    std::vector<InvenGoodsDouble> pairs;
    ZuInvenManager* inven = PopupInven();
    if (!inven) return pairs;
    for (const InvenGoods& goods : inven->GetInvenGoodsList(GoodsType::FURNITURE)) {
        // A new row starts when there is none yet or the last one is full: goods a to e give (a,
        // b), (c, d) and (e, empty).
        if (pairs.empty() || pairs.back().invenGoods_02)
            pairs.push_back({goods, std::nullopt});
        else
            pairs.back().invenGoods_02 = goods;
    }
    return pairs;
}

// Reads the inventory afresh, so goods gained since the last opening show up. The scroll position
// is reset after the new rows are in place.
void FurniturePopup::Fill() {
    invenGoodsList = Pairs();
    if (wrapContent) wrapContent->SetItemList(invenGoodsList);
    if (scrollView) scrollView->ResetPosition();
}

// ---------------------------------------------------------------- rows and items

void FurnitureItemRow::Reset() {
    if (furnitureItem_01) furnitureItem_01->Reset();
    if (furnitureItem_02) furnitureItem_02->Reset();
}

void FurnitureItemRow::Awake() {
    // One item set beforehand is enough to skip the search; the other then stays unset and its
    // half of the pair is left out.
    if (furnitureItem_01 || furnitureItem_02) return;
    const std::vector<FurnitureItem*> items = gameObject()->GetComponentsInChildren<FurnitureItem>(true);
    if (items.size() > 0) furnitureItem_01 = pf::Ref<FurnitureItem>(items[0]);
    if (items.size() > 1) furnitureItem_02 = pf::Ref<FurnitureItem>(items[1]);
}

// Awake fills empty fields only, so a reference carried over from the cloned source would stay on
// the source's item without this step. A new Ref field needs its own line here, and likewise in
// FurnitureItem.
void FurnitureItemRow::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(furnitureItem_01, remap);
    pf::RemapClonedRef(furnitureItem_02, remap);
}

void FurnitureItem::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(furnitureTexture, remap);
    pf::RemapClonedRef(boxBorder, remap);
    pf::RemapClonedRef(nameLabel, remap);
    pf::RemapClonedRef(placedTag, remap);
    pf::RemapClonedRef(widget, remap);
    pf::RemapClonedRef(ovikTweenButton, remap);
}

void FurnitureItem::Awake() {
    pf::SceneObject* go = gameObject();
    if (!furnitureTexture) ZuObjectFinder::FindComponent(go, "Texture", furnitureTexture, false);
    if (!boxBorder) ZuObjectFinder::FindComponent(go, "Border", boxBorder, false);
    if (!nameLabel) ZuObjectFinder::FindComponent(go, "Name", nameLabel, false);
    if (!placedTag) placedTag = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Placed"));
    if (!widget) widget = pf::Ref<pf::ui::Widget>(go->GetComponent<pf::ui::Widget>());
    if (!ovikTweenButton) ovikTweenButton = pf::Ref<OvikTweenButton>(go->GetComponent<OvikTweenButton>());
    pf::Ref<FurnitureItem> self(this);
    if (ovikTweenButton)
        ovikTweenButton->onClick.emplace_back([self] {
            if (self) self->OnClickItem();
        });
    // The model forgets its listeners when it rebuilds the theme; a listener
    // whose item is gone does nothing.
    if (ZuFurnitureManager* model = ZuFurnitureManager::Current())
        model->onFurnitureListUpdate.push_back([self] {
            if (self) self->UpdateState();
        });
}

void FurnitureItem::SetFuniture(LabType type, std::int64_t labNumber, const InvenGoods& goods) {
    labType = type;
    currentLabNum = labNumber;
    if (widget) widget->SetAlpha(1.f);
    const ProductDB* table = GameDB::product();
    // Points into the product table and is not owned here. A subtype the table lacks gives null,
    // and the branch below then clears the texture, name and tag a recycled item may still carry.
    furnitureType = table ? table->FindFurniture(goods.subType()) : nullptr;
    if (!furnitureType) {
        if (furnitureTexture) furnitureTexture->SetMainTexture(nullptr);
        if (nameLabel) nameLabel->SetText(NO_DATA);
        if (placedTag) placedTag->SetActive(false);
        isUsing = false;
        return;
    }
    if (furnitureTexture) {
        furnitureTexture->SetMainTexture(nullptr);
        const auto resource = GoodsExtension::ResourceMeta<Duskwarden::Resource::ZuThumbnailGoodsResource>(goods);
        furnitureTexture->SetMainTexture(resource ? resource->GetThumTexture() : nullptr);
    }
    if (nameLabel) nameLabel->SetText(GoodsTexts::GetName(goods));
    UpdateState();
}

// Derives the state from the model instead of toggling it, so repeated calls do no harm. Without a
// current model the item shows as not placed.
void FurnitureItem::UpdateState() {
    const ZuFurnitureManager* model = ZuFurnitureManager::Current();
    isUsing = model && model->Exist(currentLabNum, furnitureType);
    if (placedTag) placedTag->SetActive(isUsing);
    if (boxBorder) boxBorder->SetColor32(isUsing ? kSelectedBorder : kNormalBorder);
}

void FurnitureItem::OnClickItem() {
    if (!furnitureType) {
        isUsing = !isUsing;
        return;
    }
    if (ZuFurnitureManager* model = ZuFurnitureManager::Current()) {
        if (isUsing)
            model->RemoveFurniture(currentLabNum, furnitureType);
        else
            model->AddFurniture(labType, currentLabNum, furnitureType);
    }
    // Redraws directly as well as through the listener, because the model may have dropped its
    // listeners by now. Asking Exist again shows what the model really holds, even if it did not
    // take the change.
    UpdateState();
}

void FurnitureItem::Reset() {
    if (widget) widget->SetAlpha(0.f);
    if (furnitureTexture) furnitureTexture->SetMainTexture(nullptr);
    if (nameLabel) nameLabel->SetText("");
}
