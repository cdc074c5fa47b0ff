/*
 * Lists the room themes, owned ones first, and lets the player switch to one after a confirmation.
 * The popup hands table rows to a wrapping list, which passes each row to a BackgroundItem to
 * paint. An item works out from the player's inventory whether its theme is owned and in use, and
 * does so again whenever the room background reports a change. Confirming a switch sets the lobby
 * background first and then sets up the theme's furniture.
 */
#include "features/codex/rooms/BackgroundPopup.h"

#include <algorithm>
#include <any>
#include <memory>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/ZuFurnitureManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/studio/OvikTweenButton.h"
#include "ui/studio/OvikWrapContent.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZuE_BackgroundAppearanceType;
using Duskwarden::Resource::GoodsResource;
using Duskwarden::Resource::ZuThumbnailGoodsResource;

// The doubled backslash puts a backslash and an n into the string, not a line break.
constexpr const char* kNotOwnedThemeKey = "획득하지 못한 테마입니다.\\n미스터리PC로 이동하시겠습니까?";
constexpr const char* kChangeThemeKey = "테마를 변경하시겠습니까?";

// Without a player or an inventory every theme counts as not owned.
bool OwnsTheme(const std::string& type) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    ZuInvenManager* inven = player ? player->p_invenManager.get() : nullptr;
    return inven && inven->GetInvenGoods(GoodsType::BACKGROUND, type) != nullptr;
}

// Null while there is no lobby overlay. It is looked up at each use instead of being kept, so
// callers have to check it every time.
dw::ILobbyBackground* ThemeBackground() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    return overlay ? overlay->p_roomBackground() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- the popup

void BackgroundPopup::Awake() {
    // References that are already set are kept; only empty ones are searched for among the
    // children.
    if (!wrapContent) wrapContent = pf::Ref<OvikWrapContent>(GetComponentInChildren<OvikWrapContent>(true));
    if (!scrollView) scrollView = pf::Ref<pf::ui::ScrollView>(GetComponentInChildren<pf::ui::ScrollView>(true));
    if (wrapContent)
        wrapContent->onUpdateItem = [](pf::Transform* item, const std::any& element) {
            // The cast needs exactly a pointer to a const row, the element type Themes returns.
            // Anything else reaches SetBackground as null, which logs it and leaves the item
            // unchanged.
            const auto* row = std::any_cast<const BackgroundType*>(&element);
            if (auto* entry = item ? item->gameObject()->GetComponent<BackgroundItem>() : nullptr)
                entry->SetBackground(row ? *row : nullptr);
        };
    pf::Ref<BackgroundPopup> self(this);
    // Open checks for this callback to decide whether it can leave the filling to the end of the
    // fade.
    if (fade)
        fade->AddOnFinished([self] {
            if (self) self->Fill();
        });
}

void BackgroundPopup::Open() {
    gameObject()->SetActive(true);
    isOpen = true;
    // The list is filled when the fade finishes, so a fade without a callback would leave it
    // unfilled. In that case, or with no fade at all, the popup is made opaque and filled at once.
    if (fade && !fade->onFinished.empty()) {
        fade->ResetToBeginning();
        fade->PlayForward();
        return;
    }
    if (auto* widget = GetComponent<pf::ui::Widget>()) widget->SetAlpha(1.f);
    Fill();
}

void BackgroundPopup::Close() {
    gameObject()->SetActive(false);
    isOpen = false;
}

// The result points at the rows of the table's list, not at copies, so it is good only as long as
// that list is.
std::vector<const BackgroundType*> BackgroundPopup::Themes() {
    std::vector<const BackgroundType*> rows;
    const ProductDB* table = GameDB::product();
    if (!table) return rows;
    for (const BackgroundType& row : table->backgroundList())
        if (row.p_appearanceType() != ZuE_BackgroundAppearanceType::NONE_SELECT && row.p_type() != "NONE")
            rows.push_back(&row);
    // Owned themes come first, and within each half those with furniture; the stable sort keeps
    // table order among equals. With A not owned but furnished, B and D owned and bare, and C
    // owned and furnished, the order A, B, C, D becomes C, B, D, A.
    std::stable_sort(rows.begin(), rows.end(), [](const BackgroundType* a, const BackgroundType* b) {
        const bool ownA = OwnsTheme(a->p_type());
        const bool ownB = OwnsTheme(b->p_type());
        if (ownA != ownB) return ownA;
        return a->p_hasFurniture() && !b->p_hasFurniture();
    });
    return rows;
}

void BackgroundPopup::Fill() {
    // Built anew at each filling, so a theme gained since the last opening moves up among the
    // owned ones.
    if (wrapContent) wrapContent->SetItemList(Themes());
}

// ---------------------------------------------------------------- an item

void BackgroundItem::Awake() {
    pf::SceneObject* go = gameObject();
    if (!widget) widget = pf::Ref<pf::ui::Widget>(go->GetComponent<pf::ui::Widget>());
    if (!backgroundTexture) ZuObjectFinder::FindComponent(go, "Texture", backgroundTexture, false);
    if (!boxBorder) ZuObjectFinder::FindComponent(go, "Border", boxBorder, false);
    if (!activeTag) activeTag = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Placed"));
    if (!nameLabel) ZuObjectFinder::FindComponent(go, "Name", nameLabel, false);
    if (!ovikTweenButton) ovikTweenButton = pf::Ref<OvikTweenButton>(go->GetComponent<OvikTweenButton>());
    if (!fade) ZuObjectFinder::FindComponent(go, "Fade", fade, false);
    pf::Ref<BackgroundItem> self(this);
    if (ovikTweenButton)
        ovikTweenButton->onClick.emplace_back([self] {
            if (self) self->OnClickItem();
        });
    // Kept for the background's life; a listener whose item is gone does nothing.
    if (dw::ILobbyBackground* background = ThemeBackground())
        background->AddBackgroundChanged([self] {
            // Every item listens, not just the one touched, because the item of the former theme
            // has to drop its mark too.
            if (self) self->UpdateState();
        });
}

// Points a clone's references at its own parts. Awake keeps references that are already set, so
// one left out here would have the clone painting the widgets of the item it was copied from; a
// new reference member needs its line as well.
void BackgroundItem::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(widget, remap);
    pf::RemapClonedRef(backgroundTexture, remap);
    pf::RemapClonedRef(boxBorder, remap);
    pf::RemapClonedRef(activeTag, remap);
    pf::RemapClonedRef(nameLabel, remap);
    pf::RemapClonedRef(ovikTweenButton, remap);
    pf::RemapClonedRef(fade, remap);
}

void BackgroundItem::SetBackground(const BackgroundType* row) {
    if (!row) {
        ZuLogger::LogError("backgroundType is null");
        return;
    }
    // The cast gives null both for a missing resource and for one of another kind, and both end in
    // the log below.
    const auto resource =
        std::dynamic_pointer_cast<const ZuThumbnailGoodsResource>(GoodsResource::Get(GoodsType::BACKGROUND, row->p_type()));
    if (!resource) {
        ZuLogger::LogError(pf::Format("GoodsResource is null : {0}", row->p_type()));
        return;
    }
    // Stored only after both checks, so a failed call leaves the item on its former theme, picture
    // and row still matching.
    backgroundType = row;
    if (backgroundTexture) {
        // Lets go of the former thumbnail before the new one is asked for.
        backgroundTexture->SetMainTexture(nullptr);
        backgroundTexture->SetMainTexture(resource->GetThumTexture());
    }
    if (nameLabel) nameLabel->SetText(GoodsTexts::GetName(Duskwarden::Model::Goods(GoodsType::BACKGROUND, row->p_type(), 1)));
    UpdateState();
}

// Repaints the ownership and selection marks. OnClickItem goes by the isOwn stored here, so this
// has to run again when ownership changes.
void BackgroundItem::UpdateState() {
    if (!backgroundType) return;
    isOwn = OwnsTheme(backgroundType->p_type());
    bool selected = false;
    if (isOwn) {
        ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        const auto* theme = player && player->p_invenManager ? player->p_invenManager->GetThemeLab() : nullptr;
        // Only an owned theme can be marked as in use, and it is matched by its type text.
        selected = theme && theme->bgSubType == backgroundType->p_type();
    }
    if (boxBorder) boxBorder->SetColor32(selected ? SELECTED_COLOR : pf::Color32{255, 255, 255, 255});
    if (activeTag) activeTag->SetActive(selected);
    if (fade) fade->gameObject()->SetActive(!isOwn);
}

void BackgroundItem::OnClickItem() {
    if (!backgroundType) return;
    dw::ILobbyBackground* background = ThemeBackground();
    const BackgroundType* current = background ? background->GetRoomBackgroundType() : nullptr;
    // Touching the theme already in the room asks nothing.
    if (current && current->p_type() == backgroundType->p_type()) return;
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!isOwn) {
        if (box) box->ShowMessageFromGameText(kNotOwnedThemeKey, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return;
    }
    if (!box) return;
    pf::Ref<BackgroundItem> self(this);
    // The row is captured by itself because the item may be given another one while the box is
    // open; the answer then still applies to the theme that was asked about.
    const BackgroundType* chosen = backgroundType;
    box->ShowMessageFromGameText(kChangeThemeKey, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                                 [self, chosen](ZuE_MESSAGE_BOX_CONFIRM_TYPE confirm) {
                                     // Closing the box is no answer.
                                     if (confirm != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                                     // Looked up again, since the overlay may have gone by the
                                     // time the player answers.
                                     if (dw::ILobbyBackground* lobby = ThemeBackground())
                                         lobby->SetRoomBackgroundType(*chosen);
                                     if (ZuFurnitureManager* model = ZuFurnitureManager::Current())
                                         model->InitThemeFurniture();
                                     // Only the repaint depends on the item still being there; the
                                     // switch itself goes through without it.
                                     if (self) self->UpdateState();
                                 });
}
