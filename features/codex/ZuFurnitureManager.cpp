/*
 * Turns a lab's list of furniture components into pictures in the lobby or the avatar room, and
 * turns the placed pictures back into that list when the lab is saved. InitFurniture clears the
 * lab's type and feeds the furniture rows to AddFurniture, which loads a picture, drops what it
 * overlaps, then sorts the entries and sets their depths. Entries move between the placed list and
 * the free queue, and a null row marks a released one. Commit changes the lab record at once and
 * sends it; a failed reply goes to OnSaveFailed. SetAvatarRoom has to come before an avatar lab is
 * built, as the pictures have no holder otherwise.
 */
#include "features/codex/ZuFurnitureManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIG_Loading.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InteractType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::LabGoods;
using Duskwarden::Model::LabType;

constexpr int kBackwardPanelLimit = 39;
// Scales both pictures in the overlap test, so that their edges may cover each other a little. Two
// pictures 100 wide count as 70 wide each and collide across when their centres are at most (70 +
// 70) / 2 = 70 apart, not 100.
constexpr float kOverlapShrink = 0.7f;
constexpr float kSaveLoadingCloseTime = 10.0f;

// Null before a player exists; the callers treat that the same as a lab that is not found.
ZuInvenManager* Inven() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_invenManager.get() : nullptr;
}

// The lobby background's "Furnitures"; none outside the lobby.
pf::SceneObject* LobbyFurnitureHolder() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    dw::ILobbyBackground* background = overlay ? overlay->p_roomBackground() : nullptr;
    return background ? background->p_furnitureHolder() : nullptr;
}

void ShowLoading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>())
        loading->Show(show, kSaveLoadingCloseTime);
}

// The record with exactly these component numbers, in this order.
void SetComponentNums(LabGoods& lab, const std::optional<std::vector<std::int64_t>>& nums) {
    if (const auto& held = lab.invenGoodsList()) {
        // The loop walks its own copy, so that taking components out of the record cannot disturb
        // the iteration.
        const std::vector<std::int64_t> current = *held;
        for (const std::int64_t num : current) lab.RemoveComponent(num);
    }
    // With no list to put back, the record stays emptied of its components.
    if (!nums) return;
    for (const std::int64_t num : *nums) {
        InvenGoods goods;
        goods.num = num;
        lab.AddComponent(&goods);
    }
}

} // namespace

// ---------------------------------------------------------------- the picture

ZuFurnitureInstnace::ZuFurnitureInstnace(const ZuFurnitureManager& owner) : _owner(owner) { Widget(); }

pf::ui::TextureWidget* ZuFurnitureInstnace::Widget() {
    if (_uiTexture) return _uiTexture.Get();
    pf::SceneObject* object = pf::SceneObject::CreateUI(OCCERED_INST);
    object->transform()->SetLocalScale({1.f, 1.f, 1.f});
    auto* widget = object->AddComponent<pf::ui::TextureWidget>();
    object->transform()->SetLocalPosition({});
    widget->SetAlpha(1.f);
    // A new widget stays off until LoadFurniture has given it a texture and a place.
    widget->SetEnabled(false);
    _uiTexture = pf::Ref<pf::ui::TextureWidget>(widget);
    return widget;
}

// In the avatar room panel 39 goes behind the avatars and panel 40 in front of them. Any other lab
// type is drawn in the lobby. The result is null while the lobby background or the room's attach
// point is not there.
pf::SceneObject* ZuFurnitureInstnace::HolderFor(LabType labType, const FurnitureType& row) const {
    if (labType == LabType::AVATAR) {
        const ZuFurnitureAvatarRoom& room = _owner.p_avatarRoom();
        return row.p_panelNum() > kBackwardPanelLimit ? room.forward.Get() : room.backward.Get();
    }
    return LobbyFurnitureHolder();
}

// Used for the first load, for reuse from the free queue and for a web resource update, so it sets
// the parent, texture, position, pivot and name again each time. A null row changes nothing.
void ZuFurnitureInstnace::LoadFurniture(LabType labType, const FurnitureType* row) {
    if (!row) return;
    pf::ui::TextureWidget* widget = Widget();
    pf::SceneObject* holder = HolderFor(labType, *row);
    // Without a holder the picture is still loaded, under the parent it already has, but it gets
    // no interaction spot.
    if (holder) {
        widget->transform()->SetParent(holder->transform(), false);
        widget->ParentHasChanged();
    }

    pf::Texture* texture = nullptr;
    if (const auto resource = Duskwarden::Resource::GoodsResource::Get(GoodsType::FURNITURE, row->p_type()))
        texture = resource->GetTexture("");
    widget->SetMainTexture(texture);

    // The row gives the top-left corner; from here on the position is the
    // centre, which the overlap test reads.
    widget->SetRawPivot(pf::ui::Pivot::TopLeft);
    if (texture) widget->SetDimensions(texture->Width(), texture->Height());
    widget->transform()->SetLocalPosition({float(row->p_x()), float(row->p_y()), 0.f});
    // Moving the pivot keeps the picture in place and changes its position value: a texture 100
    // wide at x 10 ends with local x 60. The dimensions must be set before this, because the shift
    // is half of them.
    widget->SetPivot(pf::ui::Pivot::Center);
    widget->SetEnabled(true);
    // Takes back the name that Release changed to "Free".
    widget->gameObject()->SetName(OCCERED_INST);

    if (labType == LabType::AVATAR && row->p_interactType() != InteractType::NONE && holder)
        PlaceInteraction(*holder, *row);
}

// Keeps one interaction object per picture and uses it again after a release. The object sits
// under the holder while the room's maker sets its position, and is moved under the picture last,
// so that it follows the picture from then on.
void ZuFurnitureInstnace::PlaceInteraction(pf::SceneObject& parent, const FurnitureType& row) {
    if (!_interactionTemplate) {
        auto* resources = dw::RoleOf<dw::CoreResources>();
        _interactionTemplate = pf::Ref<pf::Template>(resources ? resources->LoadTemplate(INTERACTION_TEMPLATE) : nullptr);
        if (!_interactionTemplate) {
            ZuLogger::LogError(pf::Format("[ZuFurnitureInstnace] no template {0}", INTERACTION_TEMPLATE));
            return;
        }
    }
    // Release leaves the object inactive, so a reused one is switched on and moved from the
    // picture back to the holder before it is positioned.
    if (!_interactObject) {
        _interactObject = pf::Ref<pf::SceneObject>(pf::Instantiate(_interactionTemplate.Get(), &parent));
        if (!_interactObject) return;
    } else {
        _interactObject->SetActive(true);
        _interactObject->transform()->SetParent(parent.transform(), false);
    }
    const ZuFurnitureAvatarRoom& room = _owner.p_avatarRoom();
    // Without a maker, or for a type that has no behaviour, the spot is placed with a null
    // component.
    pf::Component* behaviour =
        room.addInteraction ? room.addInteraction(*_interactObject, row.p_interactType(),
                                                  {row.p_interactPosX(), row.p_interactPosY()})
                            : nullptr;
    _interactComponent = pf::Ref<pf::Component>(behaviour);
    _interactObject->transform()->SetParent(_uiTexture->transform(), true);
}

// The key is not looked at: the whole picture is loaded again from its row.
void ZuFurnitureInstnace::OnUpdateWebResource(LabType labType, const std::string& /*key*/, const FurnitureType* row) {
    LoadFurniture(labType, row);
}

void ZuFurnitureInstnace::Release() {
    if (_uiTexture) {
        _uiTexture->SetMainTexture(nullptr);
        _uiTexture->gameObject()->SetName(FREE_INST);
    }
    if (_interactObject && _interactObject->ActiveSelf()) {
        _interactObject->SetActive(false);
        // The behaviour goes at once because the entry can be loaded again within the same call,
        // as when InitFurniture clears a lab and refills it; the object then receives a new
        // behaviour.
        if (_interactComponent) pf::DestroyImmediate(_interactComponent.Get());
        _interactComponent = {};
    }
}

void ZuFurnitureInstnace::SetDepth(int depth) {
    pf::ui::TextureWidget* widget = Widget();
    if (widget->Depth() != depth) widget->SetDepth(depth);
}

int ZuFurnitureInstnace::GetDepth() const { return _uiTexture ? _uiTexture->Depth() : 0; }

pf::Transform* ZuFurnitureInstnace::GetTransfrom() const { return _uiTexture ? _uiTexture->transform() : nullptr; }

pf::Vector2 ZuFurnitureInstnace::GetSize() const {
    return _uiTexture ? pf::Vector2{float(_uiTexture->Width()), float(_uiTexture->Height())} : pf::Vector2{};
}

pf::Vector3 ZuFurnitureInstnace::GetLocalPosition() const {
    return _uiTexture ? _uiTexture->transform()->LocalPosition() : pf::Vector3{};
}

// The interaction object was moved under the picture, so just the references to it are cleared
// here. A later Widget call would make a new picture.
void ZuFurnitureInstnace::DestroyPicture() {
    if (_uiTexture) pf::Destroy(_uiTexture->gameObject());
    _uiTexture = {};
    _interactObject = {};
    _interactComponent = {};
}

// ---------------------------------------------------------------- the entry

ZuFurnitureInfo::ZuFurnitureInfo(const ZuFurnitureManager& owner, LabType labType, std::int64_t labNum,
                                 const FurnitureType* row)
    : p_labType(labType), p_labNum(labNum), p_furnitureType(row),
      instance(std::make_unique<ZuFurnitureInstnace>(owner)) {
    instance->LoadFurniture(labType, row);
}

// Gives an entry from the free queue its new lab and row; the picture object of its earlier use is
// kept.
void ZuFurnitureInfo::LoadFurnitrue(LabType labType, std::int64_t labNum, const FurnitureType* row) {
    p_labType = labType;
    p_labNum = labNum;
    p_furnitureType = row;
    instance->LoadFurniture(labType, row);
}

// A released entry has a null row, so nothing is loaded for it.
void ZuFurnitureInfo::OnUpdateWebResource(const std::string& key) {
    instance->OnUpdateWebResource(p_labType, key, p_furnitureType);
}

// The lab number is left as it was. The null row is what marks the entry as free, which is why the
// searches test the row before they read its code.
void ZuFurnitureInfo::Release() {
    p_labType = LabType::NONE;
    p_furnitureType = nullptr;
    instance->Release();
}

int ZuFurnitureInfo::CompareTo(const ZuFurnitureInfo* other) const {
    const bool mine = p_furnitureType != nullptr;
    const bool theirs = other && other->p_furnitureType != nullptr;
    // If just this entry lacks a row the result is 1 - 0 = 1, which sorts it last; if just the
    // other does, 0 - 1 = -1; if both do, 0.
    if (!mine || !theirs) return int(!mine) - int(!theirs);
    if (p_furnitureType->p_panelNum() != other->p_furnitureType->p_panelNum())
        return p_furnitureType->p_panelNum() < other->p_furnitureType->p_panelNum() ? -1 : 1;
    if (p_furnitureType->p_sortingOrder() != other->p_furnitureType->p_sortingOrder())
        return p_furnitureType->p_sortingOrder() < other->p_furnitureType->p_sortingOrder() ? -1 : 1;
    return 0;
}

// ---------------------------------------------------------------- the model

ZuFurnitureManager* ZuFurnitureManager::Current() {
    // Also null when the player state holds another implementation of the furniture interface.
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? dynamic_cast<ZuFurnitureManager*>(player->p_furnitureManager.get()) : nullptr;
}

ZuFurnitureManager::~ZuFurnitureManager() {
    // A new login replaces the model: its pictures would stay drawn under
    // the holders with nothing to release them.
    if (!pf::Engine::Current()) return;
    for (const InfoPtr& entry : usingFurnitureList) entry->instance->DestroyPicture();
    for (const InfoPtr& entry : freeFurnitureQueue) entry->instance->DestroyPicture();
}

void ZuFurnitureManager::InitThemeFurniture() {
    for (const InfoPtr& entry : usingFurnitureList) entry->instance->DestroyPicture();
    for (const InfoPtr& entry : freeFurnitureQueue) entry->instance->DestroyPicture();
    usingFurnitureList.clear();
    freeFurnitureQueue.clear();
    // Subscribers are dropped before the theme lab is built, so the adds below tell nobody. A
    // listener has to subscribe after this call.
    onFurnitureListUpdate.clear();
    _shownLab.clear();
    ZuInvenManager* inven = Inven();
    if (const LabGoods* lab = inven ? inven->GetThemeLab() : nullptr) InitFurniture(*lab);
}

void ZuFurnitureManager::InitAvatarRoomFurniture(std::int64_t labNum) {
    ZuInvenManager* inven = Inven();
    const LabGoods* lab = inven ? inven->GetLab(labNum) : nullptr;
    // An unknown lab leaves the furnishings now shown in place.
    if (!lab) {
        ZuLogger::LogError(pf::Format("[ZuFurnitureManager] no lab {0}", labNum));
        return;
    }
    InitFurniture(*lab);
}

void ZuFurnitureManager::InitFurniture(const LabGoods& source) {
    // The record may be replaced while the furnishings are placed; work on a copy.
    const LabGoods lab = source;
    Clear(lab.labType);
    // Set before the background is checked, so a lab that shows no furniture still counts as the
    // shown one when OnSaveFailed looks it up.
    _shownLab[lab.labType] = lab.labNum;
    const BackgroundType* background = lab.Background();
    if (!background || !background->p_hasFurniture()) return;
    const ProductDB* table = GameDB::product();
    if (!table) return;
    // Component order matters: when two furnishings of one panel overlap, the later one stays and
    // the earlier one is removed. Goods without a row in the product table are passed over.
    for (const InvenGoods& goods : lab.GetComponents(GoodsType::FURNITURE))
        if (const FurnitureType* row = table->FindFurniture(goods.subType()))
            AddFurniture(lab.labType, lab.labNum, row);
}

void ZuFurnitureManager::ClearAvatarRoomFurniture() { Clear(LabType::AVATAR); }

// Tests the lab type before Release, which resets it. The entries that stay keep their order,
// which the stable sort in RefreshDepth relies on for equal keys.
void ZuFurnitureManager::Clear(LabType labType) {
    std::vector<InfoPtr> kept;
    for (InfoPtr& entry : usingFurnitureList) {
        if (entry->p_labType == labType) {
            entry->Release();
            freeFurnitureQueue.push_back(std::move(entry));
        } else {
            kept.push_back(std::move(entry));
        }
    }
    usingFurnitureList = std::move(kept);
    _shownLab.erase(labType);
}

void ZuFurnitureManager::AddFurniture(LabType labType, std::int64_t labNum, const FurnitureType* row) {
    // A furnishing already placed in this lab is left alone and no listener is told. Exist answers
    // false for a null row, so that case goes on to the log below.
    if (Exist(labNum, row)) return;
    if (!row) {
        ZuLogger::LogError("furniture is null");
        return;
    }
    InfoPtr entry;
    if (!freeFurnitureQueue.empty()) {
        entry = std::move(freeFurnitureQueue.front());
        freeFurnitureQueue.pop_front();
        entry->LoadFurnitrue(labType, labNum, row);
    } else {
        entry = std::make_shared<ZuFurnitureInfo>(*this, labType, labNum, row);
    }
    _shownLab[labType] = labNum;
    // The picture must be loaded by now, because its position and size are read here. The new
    // entry joins the list afterwards, so listeners told of a removal do not find it there yet. An
    // add that pushes out two furnishings tells the listeners three times.
    RemoveOverlap(*entry);
    usingFurnitureList.push_back(std::move(entry));
    RefreshDepth(labNum);
    FireListUpdate();
}

void ZuFurnitureManager::RemoveOverlap(const ZuFurnitureInfo& entry) {
    const FurnitureType* row = entry.p_furnitureType;
    if (!row) return;
    const pf::Vector3 position = entry.instance->GetLocalPosition();
    const pf::Vector2 size = entry.instance->GetSize() * kOverlapShrink;
    // The hits are collected first because RemoveFurniture changes the placed list, which would
    // break a loop still running over it. Furnishings of another lab, of another panel or with the
    // same code are not tested.
    std::vector<const FurnitureType*> overlapped;
    for (const InfoPtr& placed : usingFurnitureList) {
        const FurnitureType* other = placed->p_furnitureType;
        if (!other || placed->p_labNum != entry.p_labNum || other->p_code() == row->p_code() ||
            other->p_panelNum() != row->p_panelNum())
            continue;
        const pf::Vector3 at = placed->instance->GetLocalPosition();
        if (AABB({position.x, position.y}, size, {at.x, at.y}, placed->instance->GetSize() * kOverlapShrink))
            overlapped.push_back(other);
    }
    for (const FurnitureType* other : overlapped) RemoveFurniture(entry.p_labNum, other);
}

// Touching counts as overlap: with widths of 70 and 70, centres 70 apart meet and centres 71 apart
// do not.
bool ZuFurnitureManager::AABB(pf::Vector2 aCenter, pf::Vector2 aSize, pf::Vector2 bCenter, pf::Vector2 bSize) {
    return std::fabs(aCenter.x - bCenter.x) <= (aSize.x + bSize.x) * 0.5f &&
           std::fabs(aCenter.y - bCenter.y) <= (aSize.y + bSize.y) * 0.5f;
}

// Does nothing when the furnishing is not placed. The depths of the others stay as they are, with
// a gap, until the next add refreshes them.
void ZuFurnitureManager::RemoveFurniture(std::int64_t labNum, const FurnitureType* row) {
    if (!row) return;
    const auto found = std::find_if(usingFurnitureList.begin(), usingFurnitureList.end(), [&](const InfoPtr& entry) {
        return entry->p_labNum == labNum && entry->p_furnitureType && entry->p_furnitureType->p_code() == row->p_code();
    });
    if (found == usingFurnitureList.end()) return;
    // This copy keeps the entry alive through the erase, which also makes the iterator unusable.
    InfoPtr entry = *found;
    const std::int32_t code = row->p_code();
    std::erase_if(usingFurnitureList, [&](const InfoPtr& placed) {
        return placed == entry || (placed->p_labNum == entry->p_labNum && placed->p_furnitureType &&
                                   placed->p_furnitureType->p_code() == code);
    });
    entry->Release();
    freeFurnitureQueue.push_back(std::move(entry));
    FireListUpdate();
}

bool ZuFurnitureManager::Exist(std::int64_t labNum, const FurnitureType* row) const {
    if (!row) return false;
    return std::any_of(usingFurnitureList.begin(), usingFurnitureList.end(), [&](const InfoPtr& entry) {
        return entry->p_furnitureType && entry->p_labNum == labNum &&
               entry->p_furnitureType->p_code() == row->p_code();
    });
}

// Sorts the whole list, whatever the lab, but sets depths for the given lab alone. The ends are
// pinned to 100 and 400 and the entries between keep their depth where it still fits, so an add
// usually touches few widgets.
void ZuFurnitureManager::RefreshDepth(std::int64_t labNum) {
    std::stable_sort(usingFurnitureList.begin(), usingFurnitureList.end(),
                     [](const InfoPtr& a, const InfoPtr& b) { return a->CompareTo(b.get()) < 0; });
    std::vector<ZuFurnitureInfo*> lab;
    for (const InfoPtr& entry : usingFurnitureList)
        if (entry->p_labNum == labNum) lab.push_back(entry.get());
    const std::size_t n = lab.size();
    // One entry gets depth 100; two get 100 and 250.
    if (n <= 2) {
        FullDepthRefresh(lab);
        return;
    }
    lab.front()->instance->SetDepth(MIN_DEPTH);
    lab.back()->instance->SetDepth(MAX_DEPTH);
    // The next entry's depth is read before that entry has been adjusted. With 100, 250, a reused
    // picture still at 0, and 400, the second entry sees a back of 0 and AutoDepth throws; all
    // four are then renumbered to 100, 175, 250 and 325.
    try {
        for (std::size_t i = 1; i + 1 < n; ++i)
            AutoDepth(*lab[i]->instance, lab[i - 1]->instance->GetDepth(), lab[i + 1]->instance->GetDepth());
    } catch (const UnableDepthException&) {
        FullDepthRefresh(lab);
    }
}

void ZuFurnitureManager::AutoDepth(ZuFurnitureInstnace& furnishing, int front, int back) {
    const int depth = furnishing.GetDepth();
    if (front < depth && depth < back) return;
    // A gap of at least 2 leaves a whole number strictly between: 100 and 103 give 101. Between
    // 100 and 101 there is none.
    if (back - front > 1) {
        furnishing.SetDepth((front + back) / 2);
        return;
    }
    throw UnableDepthException();
}

void ZuFurnitureManager::FullDepthRefresh(const std::vector<ZuFurnitureInfo*>& list) {
    if (list.empty()) return;
    // Whole-number division rounds the step down: 7 entries get a step of 42 and end at 352. The
    // empty list has to return first, as it would divide by zero. Depths stay distinct up to 300
    // entries, where the step is 1.
    const int step = (MAX_DEPTH - MIN_DEPTH) / int(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->instance->SetDepth(MIN_DEPTH + step * int(i));
}

void ZuFurnitureManager::FireListUpdate() {
    // A subscriber may subscribe or reset the model while it is told.
    const std::vector<std::function<void()>> listeners = onFurnitureListUpdate;
    for (const auto& listener : listeners)
        if (listener) listener();
}

// Rebuilds the record's furniture from the placed list and sends it without waiting. The record
// already holds the new list while the request is under way.
void ZuFurnitureManager::Commit(std::int64_t labNum) {
    ZuInvenManager* inven = Inven();
    LabGoods* lab = inven ? inven->GetLab(labNum) : nullptr;
    if (!lab) {
        ZuLogger::LogError("Lab is NULL");
        return;
    }
    // Must be taken before the furniture is removed, as it is what a failed save puts back.
    const std::optional<std::vector<std::int64_t>> before = lab->invenGoodsList();
    lab->RemoveAllByGoodsType(GoodsType::FURNITURE);
    for (const InfoPtr& entry : usingFurnitureList) {
        if (entry->p_labNum != labNum || !entry->p_furnitureType) continue;
        // A furnishing the player does not own is not saved.
        if (const InvenGoods* goods = inven->GetInvenGoods(GoodsType::FURNITURE, entry->p_furnitureType->p_type()))
            lab->AddComponent(goods);
    }
    // Read back from the record after the change, so that OnSaveFailed can tell whether the record
    // has changed again since.
    const std::optional<std::vector<std::int64_t>> sent = lab->invenGoodsList();
    ShowLoading(true);
    std::weak_ptr<const char> alive = _alive;
    RequestDelegate::request<InvenApi::InvenResult>(
        InvenApi::SaveLab(*lab), [this, alive, labNum, before, sent](std::optional<RequestDelegateError> error,
                                                                     std::optional<InvenApi::InvenResult> result) {
            // Comes first so that the overlay closes on success, on failure, and when this manager
            // is already gone.
            ShowLoading(false);
            // A reply with neither an error nor a result counts as a failed save.
            if (!error && result) return;
            if (error) ZuLogger::LogError(error->message);
            if (alive.lock()) OnSaveFailed(labNum, before, sent);
        });
}

void ZuFurnitureManager::OnSaveFailed(std::int64_t labNum, const std::optional<std::vector<std::int64_t>>& before,
                                      const std::optional<std::vector<std::int64_t>>& sent) {
    ZuInvenManager* inven = Inven();
    // If the save sent components 1 and 3 and the record still holds them, the old list goes back.
    // If a later commit has made it 1 and 4, this failure is ignored.
    LabGoods* lab = inven ? inven->GetLab(labNum) : nullptr;
    // A later change of the record (another commit) is newer than this one.
    if (!lab || lab->invenGoodsList() != sent) return;
    SetComponentNums(*lab, before);
    const auto shown = _shownLab.find(lab->labType);
    // The rebuild starts with a clear, so placements made in this lab since the commit go too. A
    // lab no longer shown has just its record restored.
    if (shown != _shownLab.end() && shown->second == labNum) InitFurniture(*lab);
}
