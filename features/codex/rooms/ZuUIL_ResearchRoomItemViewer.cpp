/*
 * Shows room themes or furniture as a scrolling panel of cards and carries out the choice made on
 * a card. InitList turns table rows into display records, SetData shows one of the two record
 * lists, and each card receives its record through std::any. A confirmed theme or a furniture
 * click changes the lobby background or the furniture model and then asks the current host to
 * refresh, which comes back through InitList and SetData with new flags. Furniture is committed on
 * Close, under the lab number that InitList bound. The host is picked by the current scene, so the
 * panel can serve more than one room.
 */
#include "features/codex/rooms/ZuUIL_ResearchRoomItemViewer.h"

#include <memory>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/codex/ZuFurnitureManager.h"
#include "features/codex/rooms/ZuUIL_ResearchRoom.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::LabGoods;
using Duskwarden::Model::LabType;
using Duskwarden::Resource::GoodsResource;
using Duskwarden::Resource::ZuThumbnailGoodsResource;

// The doubled backslash puts a backslash and an "n" into the key, not a line break. The text is a
// lookup key, so it has to match its table entry character for character.
constexpr const char* kNotOwnedThemeKey = "획득하지 못한 테마입니다.\\n미스터리PC로 이동하시겠습니까?";
constexpr const char* kChangeThemeKey = "테마를 변경하시겠습니까?";

ZuInvenManager* ViewerInven() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_invenManager.get() : nullptr;
}

// The web thumbnail of the goods; none for another kind of resource.
pf::Texture* Thumbnail(GoodsType type, const std::string& subType) {
    const auto resource = std::dynamic_pointer_cast<const ZuThumbnailGoodsResource>(GoodsResource::Get(type, subType));
    return resource ? resource->GetThumTexture() : nullptr;
}

// Without an inventory every theme counts as not owned.
bool OwnsBackground(const std::string& type) {
    ZuInvenManager* inven = ViewerInven();
    return inven && inven->GetInvenGoods(GoodsType::BACKGROUND, type) != nullptr;
}

dw::ILobbyBackground* LobbyBackground() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    return overlay ? overlay->p_roomBackground() : nullptr;
}

dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

void RefreshCurrentRoom(ZuE_VIEWER_TYPE type) {
    if (ZuUIL_ResearchRoomViewerHost* host = CurrentViewerHost()) host->RefreshViewer(type);
}

} // namespace

// Both rooms are reached through the same host interface, chosen by the scene that is current at
// the time of the call. In any other scene the result is null, which callers must expect.
ZuUIL_ResearchRoomViewerHost* CurrentViewerHost() {
    ZuUIManager& ui = ZuUIManager::Instance();
    switch (ui.p_curUIScene()) {
    case ZuE_UI_SCENE::L_ResearchRoom: return ui.p_researchRoom<ZuUIL_ResearchRoomViewerHost>();
    case ZuE_UI_SCENE::L_SDRoom: return ui.p_sdRoom<ZuUIL_ResearchRoomViewerHost>();
    default: return nullptr;
    }
}

// ---------------------------------------------------------------- the viewer

void ZuUIL_ResearchRoomItemViewer::Init(pf::SceneObject* leftAnchor, pf::SceneObject* rightAnchor) {
    // The viewer starts hidden, before any creation call of its own.
    ZuObjectFinder::FindComponent(gameObject(), "ScrollView", _scrollView, false);
    if (_scrollView) {
        _scrollView->p_findAlreadyItem(false);
        _scrollView->SetTemplate(ITEM_TEMPLATE);
    }
    // The close handler tests this reference before using the viewer.
    pf::Ref<ZuUIL_ResearchRoomItemViewer> self(this);
    ZuUIButton::EventClick(gameObject(), "Btn_Close", [self] {
        if (self) self->Close();
    });
    _leftAnchor = pf::Ref<pf::SceneObject>(leftAnchor);
    _rightAnchor = pf::Ref<pf::SceneObject>(rightAnchor);
}

pf::SceneObject* ZuUIL_ResearchRoomItemViewer::BuildPanel(pf::SceneObject& parent, float x, float y, int depth) {
    using dw::templates::Button;
    using dw::templates::Place;
    // Uses the same name constant by which the research room later looks the viewer up.
    pf::SceneObject* viewer = Place(parent, OBJECT_NAME, x, y);
    pf::SceneObject* view = Place(*viewer, "ScrollView", 0, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 400.f, 560.f});
    Place(*view, "Grid", 0, 200)->AddComponent<pf::ui::Grid>();
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    Button(*viewer, "Btn_Close", 180, 300, depth, false);
    viewer->AddComponent<ZuUIL_ResearchRoomItemViewer>();
    // Deactivated last, once all parts and the viewer component are in place; SetData activates it
    // when it is opened.
    viewer->SetActive(false);
    return viewer;
}

void ZuUIL_ResearchRoomItemViewer::InitList(const std::vector<const BackgroundType*>* backgrounds,
                                            const std::vector<const FurnitureType*>* furniture, std::int64_t labNum) {
    // The lab number is kept for the commit in Close. The type goes back to NONE, so a caller that
    // refreshes an open viewer must follow up with SetData, or Close will commit nothing.
    _bindLabNumber = labNum;
    _bindViewerType = ZuE_VIEWER_TYPE::NONE;
    // A null list leaves the earlier records untouched, while an empty one clears them.
    if (backgrounds) {
        ZuInvenManager* inven = ViewerInven();
        const LabGoods* theme = inven ? inven->GetThemeLab() : nullptr;
        _backgroundInfoList.clear();
        for (const BackgroundType* row : *backgrounds) {
            if (!row) continue;
            ZuResearchRoomViewerInfo info;
            info.thumbnail = pf::Ref<pf::Texture>(Thumbnail(GoodsType::BACKGROUND, row->p_type()));
            // A theme of type "A" is looked up as "GoodsName/BACKGROUND/A". Furniture names below
            // use the row's code, not its type.
            info.name = LocalizationDB::Dynamic(pf::Format("GoodsName/{0}/{1}", "BACKGROUND", row->p_type()));
            // At most the saved theme's type is marked as placed; without a saved theme, none is.
            info.isPlaced = theme && theme->bgSubType == row->p_type();
            info.isOwn = OwnsBackground(row->p_type());
            // The pointer type stored here later tells the card which kind of click to perform.
            // Null rows were skipped above, so a record made here points to a row.
            info.row = row;
            _backgroundInfoList.push_back(std::move(info));
        }
    }
    if (furniture) {
        // The placed flags come from the furniture model, which also holds changes not yet
        // committed, so a refresh after a click shows the new state.
        const ZuFurnitureManager* model = ZuFurnitureManager::Current();
        _furnitureInfoList.clear();
        for (const FurnitureType* row : *furniture) {
            if (!row) continue;
            ZuResearchRoomViewerInfo info;
            info.thumbnail = pf::Ref<pf::Texture>(Thumbnail(GoodsType::FURNITURE, row->p_type()));
            info.name = LocalizationDB::Dynamic(pf::Format("Furniture/Name/{0}", row->p_code()));
            info.isPlaced = model && model->Exist(labNum, row);
            // No lookup is needed for the research room, which fills this list from the inventory.
            // These cards are therefore not dimmed.
            info.isOwn = true;
            info.row = row;
            _furnitureInfoList.push_back(std::move(info));
        }
    }
}

void ZuUIL_ResearchRoomItemViewer::SetData(ZuE_VIEWER_TYPE type, bool isForceReposition) {
    gameObject()->SetActive(true);
    // The reverse button belongs to the research room's own class and not to the host interface,
    // hence the scene check. Hiding the bar goes through the interface and works for either host.
    if (ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_ResearchRoom)
        if (auto* room = ZuUIManager::Instance().p_researchRoom<ZuUIL_ResearchRoom>()) room->SetReverseButton(true);
    if (ZuUIL_ResearchRoomViewerHost* host = CurrentViewerHost()) host->SetActiveNavi(false);
    // Recorded even if there is no scroll view, because Close decides by it whether to commit.
    _bindViewerType = type;
    if (!_scrollView) return;
    if (type == ZuE_VIEWER_TYPE::FURNITURE)
        _scrollView->SetData(_furnitureInfoList, isForceReposition, false);
    else if (type == ZuE_VIEWER_TYPE::BACKGROUND)
        _scrollView->SetData(_backgroundInfoList, isForceReposition, false);
}

void ZuUIL_ResearchRoomItemViewer::Close() {
    gameObject()->SetActive(false);
    if (ZuUIL_ResearchRoomViewerHost* host = CurrentViewerHost()) host->SetActiveNavi(true);
    if (ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_ResearchRoom)
        if (auto* room = ZuUIManager::Instance().p_researchRoom<ZuUIL_ResearchRoom>()) room->SetReverseButton(false);
    // Only furniture is committed here; a theme change was already applied when the player
    // confirmed it. The lab number is the one bound by the latest InitList.
    if (_bindViewerType == ZuE_VIEWER_TYPE::FURNITURE)
        if (ZuFurnitureManager* model = ZuFurnitureManager::Current()) model->Commit(_bindLabNumber);
}

bool ZuUIL_ResearchRoomItemViewer::IsOpen() const { return gameObject()->ActiveSelf(); }

void ZuUIL_ResearchRoomItemViewer::SwapPanel(pf::SceneObject& panel, pf::SceneObject* leftAnchor,
                                             pf::SceneObject* rightAnchor) {
    pf::Transform* self = panel.transform();
    const pf::Vector3 local = self->LocalPosition();
    // The side is judged by the panel's overall position, read before the parent changes. Built at
    // 220 under the left anchor at -640, the panel stands at -420, so it goes to the right anchor
    // with -220 and stands at 420; the next swap reverses this.
    pf::SceneObject* target = self->Position().x < 0.f ? rightAnchor : leftAnchor;
    if (target) self->SetParent(target->transform(), false);
    self->SetLocalPosition({-local.x, local.y, local.z});
}

void ZuUIL_ResearchRoomItemViewer::SwapPosition() {
    // Both anchors are required, so that a panel is not mirrored without a parent to move to.
    if (!_leftAnchor || !_rightAnchor) return;
    SwapPanel(*gameObject(), _leftAnchor.Get(), _rightAnchor.Get());
}

// ---------------------------------------------------------------- an item

void ZdUIL_ResearchRoomViewerItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::HitOn;
    using dw::templates::Place;
    // Depths rise from here: picture 5, name and placed tag 6, the tag's text 7, veil 8.
    constexpr int depth = 4;
    // The card's own object holds its button, so the touch lands there: a
    // collider on a child would take the finger and click nothing.
    HitOn<pf::ui::Sprite>(root, 240, 160, depth);
    auto* texture = Place(root, "Texture", 0, 10)->AddComponent<pf::ui::TextureWidget>();
    texture->SetDimensions(220, 110);
    texture->SetDepth(depth + 1);
    Place(root, "Name", 0, -60)->AddComponent<pf::ui::Label>()->SetDepth(depth + 2);
    pf::SceneObject* placed = Place(root, "Placed", 80, 60);
    placed->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    Place(*placed, "Label", 0, 0)->AddComponent<pf::ui::Label>()->SetDepth(depth + 3);
    placed->SetActive(false);
    pf::SceneObject* dimmed = Place(root, "Sprite_Dimd", 0, 0);
    auto* veil = dimmed->AddComponent<pf::ui::Sprite>();
    // The veil covers the full card and lies above everything on it. It is a plain sprite without
    // a collider of its own, so a dimmed card still takes the touch and can explain that the theme
    // is not owned.
    veil->SetDimensions(240, 160);
    veil->SetDepth(depth + 4);
    dimmed->SetActive(false);
    root.AddComponent<ZdUIL_ResearchRoomViewerItem>();
}

void ZdUIL_ResearchRoomViewerItem::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture", _backgroundTexture, false);
    ZuObjectFinder::FindComponent(go, "Name", _nameLabel, false);
    _placedTabObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Placed"));
    _dimmedObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Dimd"));
    if (_placedTabObject)
        if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(_placedTabObject.Get(), "Label", false))
            label->SetText(LocalizationDB::Dynamic(PLACED_TEXT_KEY));
    // Bound once for the card's lifetime. The handler reads the card's fields at the time of the
    // click, so SetData can give the card another record without binding again.
    pf::Ref<ZdUIL_ResearchRoomViewerItem> self(this);
    ZuUIButton::EventClick(go, [self] {
        if (self) self->OnClickItem();
    });
}

void ZdUIL_ResearchRoomViewerItem::SetData(const std::any& data) {
    // The pointer form of any_cast yields null for another type instead of throwing; the card then
    // keeps what it showed before.
    const auto* info = std::any_cast<ZuResearchRoomViewerInfo>(&data);
    if (!info) return;
    if (_backgroundTexture) _backgroundTexture->SetMainTexture(info->thumbnail.Get());
    if (_nameLabel) _nameLabel->SetText(info->name);
    if (_placedTabObject) _placedTabObject->SetActive(info->isPlaced);
    if (_dimmedObject) _dimmedObject->SetActive(!info->isOwn);
    // Kept for the click, which acts on the state the card was last given and not on a new lookup.
    _isPlaced = info->isPlaced;
    _isOwn = info->isOwn;
    _bindCurrentType = info->row;
}

void ZdUIL_ResearchRoomViewerItem::OnClickItem() {
    // The alternative held by the variant selects the action, and the second test passes over a
    // null row.
    if (const auto* background = std::get_if<const BackgroundType*>(&_bindCurrentType); background && *background)
        OnClickBackground(**background);
    else if (const auto* furniture = std::get_if<const FurnitureType*>(&_bindCurrentType); furniture && *furniture)
        OnClickFurniture(**furniture);
}

void ZdUIL_ResearchRoomViewerItem::OnClickBackground(const BackgroundType& row) {
    dw::ILobbyBackground* background = LobbyBackground();
    const BackgroundType* current = background ? background->GetRoomBackgroundType() : nullptr;
    // Choosing the theme already in use ends quietly, before ownership is looked at. The
    // comparison is by type against the lobby's current theme, not by the card's placed flag.
    if (current && current->p_type() == row.p_type()) return;
    dw::IMessageBox* box = MessageBox();
    if (!_isOwn) {
        if (box) box->ShowMessageFromGameText(kNotOwnedThemeKey, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return;
    }
    if (!box) return;
    // The answer may come after the card has been given other data, so the handler captures the
    // table row's pointer and nothing of the card. The lobby background and the furniture model
    // are looked up again when it runs.
    const BackgroundType* chosen = &row;
    box->ShowMessageFromGameText(kChangeThemeKey, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                                 [chosen](ZuE_MESSAGE_BOX_CONFIRM_TYPE confirm) {
                                     // Closing the box is no answer.
                                     if (confirm != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                                     if (dw::ILobbyBackground* lobby = LobbyBackground())
                                         lobby->SetRoomBackgroundType(*chosen);
                                     if (ZuFurnitureManager* model = ZuFurnitureManager::Current())
                                         model->Clear(LabType::NORMAL);
                                     // Comes last because the refresh reads the placed flags from
                                     // the theme and the furniture model; run earlier, it would
                                     // show the state before the change.
                                     RefreshCurrentRoom(ZuE_VIEWER_TYPE::BACKGROUND);
                                 });
}

void ZdUIL_ResearchRoomViewerItem::OnClickFurniture(const FurnitureType& row) {
    ZuUIL_ResearchRoomViewerHost* host = CurrentViewerHost();
    // The AVATAR fallback serves the log line alone: without a host the lab is null too, and the
    // method returns before any furniture is touched.
    const LabType labType = host ? host->ViewerLabType() : LabType::AVATAR;
    const LabGoods* lab = host ? host->GetViewerLab() : nullptr;
    if (!lab) {
        ZuLogger::LogError(pf::Format("LabGoods is null. LabType[{0}]", static_cast<int>(labType)));
        return;
    }
    if (ZuFurnitureManager* model = ZuFurnitureManager::Current()) {
        // Each click toggles. A card with the flag false adds its furniture; once the refresh has
        // handed it a record with the flag true, the next click removes it again.
        if (_isPlaced)
            model->RemoveFurniture(lab->labNum, &row);
        else
            model->AddFurniture(labType, lab->labNum, &row);
    }
    RefreshCurrentRoom(ZuE_VIEWER_TYPE::FURNITURE);
}
