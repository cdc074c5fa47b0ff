#include "features/codex/rooms/ZuUIL_SDRoom_AvatarItemUI.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/AvatarBonusDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/rooms/SDCharacterManager.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "features/codex/rooms/ZuUIL_SDRoom_LabInfoUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_Popup.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::LabGoods;
using Duskwarden::Model::LabType;

namespace {

constexpr const char* kNotice = "알림";

// A row's parts lie inside its own size, so the lists lay the rows out at
// that size and both lists fit on the screen under the room's top buttons.
constexpr int kAvatarRowWidth = 120;
constexpr int kAvatarRowHeight = 140;
template <class W>
W* AvatarRowPart(pf::SceneObject& root, const char* name, float x, float y, int w, int h, int depth) {
    auto* part = dw::templates::Place(root, name, x, y)->AddComponent<W>();
    part->SetDimensions(w, h);
    part->SetDepth(depth);
    return part;
}

ZuInvenManager* AvatarRowInven() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_invenManager.get() : nullptr;
}

// The lists and bonuses of the open panel drawn again from the inventory.
void RefreshAvatarLabInfo() {
    if (ZuUIL_SDRoom* room = ZuUIManager::Instance().p_sdRoom()) room->UpdateTableOfAvatarsInLabInfo(LabType::AVATAR);
}

// What a refused save of an avatar lab leaves: the record as it was before
// the tap, the room's avatars as that record holds them, the panel redrawn.
SDCharacterManager::CommitCallback RestoreOnFailure(LabGoods before) {
    return [before = std::move(before)](const std::optional<std::string>& error) {
        if (!error) return;
        if (ZuInvenManager* inven = AvatarRowInven()) inven->UpdateLab(before);
        if (SDCharacterManager* avatars = SDCharacterManager::Instance()) avatars->SyncToLab(before.labNum);
        RefreshAvatarLabInfo();
    };
}

} // namespace

// ---------------------------------------------------------------- the parameter

ZuUIL_SDRoom_Avatar_TableItemUI::AvatarParameter::AvatarParameter(InvenGoods goods) : invenGoods(std::move(goods)) {
    if (invenGoods.num == 0 && invenGoods.subType().empty())
        ZuLogger::LogException(pf::ArgumentNullException("InvenGoods is null."));
}

const AvatarType* ZuUIL_SDRoom_Avatar_TableItemUI::AvatarParameter::GetAvatarType() const {
    const ProductDB* products = GameDB::product();
    return products ? products->FindAvatar(invenGoods.subType()) : nullptr;
}

const AvatarBonusData* ZuUIL_SDRoom_Avatar_TableItemUI::AvatarParameter::GetAvatarBonusData() const {
    const AvatarType* type = GetAvatarType();
    const AvatarBonusDB* bonuses = GameDB::avatarBonus();
    return type && bonuses ? bonuses->FindByAvatarType(type->p_type()) : nullptr;
}

pf::Texture* ZuUIL_SDRoom_Avatar_TableItemUI::AvatarParameter::GetTexture() const {
    const auto resource = std::dynamic_pointer_cast<const Duskwarden::Resource::ZuThumbnailGoodsResource>(
        Duskwarden::Resource::GoodsResource::Get(invenGoods.goodsType(), invenGoods.subType()));
    if (!resource) {
        ZuLogger::LogException(
            pf::NullReferenceException("ZuThumbnailGoodsResource is null.\n[InvenGoods]\n" + pf::ToJson(invenGoods)));
        return nullptr;
    }
    return resource->GetThumTexture();
}

std::string ZuUIL_SDRoom_Avatar_TableItemUI::AvatarParameter::GetName() const { return GoodsTexts::GetName(invenGoods); }

std::string ZuUIL_SDRoom_Avatar_TableItemUI::AvatarParameter::ToJson() const {
    return "{\"invenGoods\":" + pf::ToJson(invenGoods) + "}";
}

// ---------------------------------------------------------------- the base row

void ZuUIL_SDRoom_Avatar_TableItemUI::BuildRow(pf::SceneObject& root) {
    // The row's own object is its button, and the widget kit tells a click
    // only to the object whose collider the finger hit: the collider is the
    // row's, the background under it only draws.
    dw::templates::HitOn<pf::ui::Widget>(root, kAvatarRowWidth, kAvatarRowHeight, 1);
    AvatarRowPart<pf::ui::Sprite>(root, "Sprite_BG01", 0, 0, kAvatarRowWidth, kAvatarRowHeight, 1);
    AvatarRowPart<pf::ui::TextureWidget>(root, "Texture_Avatar", 0, 10, 100, 100, 2);
    AvatarRowPart<pf::ui::Label>(root, "Label_AvatarName", 0, -55, 110, 24, 3);
    AvatarRowPart<pf::ui::Sprite>(root, "Sprite_Triangle", -50, 60, 16, 16, 3);
}

void ZuUIL_SDRoom_Avatar_TableItemUI::Initialize() {
    texture_Avatar = pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(transform(), true));
    label_Name = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), true));
    ZuObjectFinder::FindComponent(gameObject(), "Sprite_BG01", sprite_BG01, false);
    ZuObjectFinder::FindComponent(gameObject(), "Sprite_Triangle", sprite_Triangle, false);
    pf::Ref<ZuUIL_SDRoom_Avatar_TableItemUI> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnClick_Item();
    });
}

bool ZuUIL_SDRoom_Avatar_TableItemUI::Set(const Parameter& param) {
    const auto* avatar = dynamic_cast<const AvatarParameter*>(&param);
    if (!avatar) {
        SDRoomRejectParameter(*this, param);
        return false;
    }
    avatarParam_ = *avatar;
    SetTexture(texture_Avatar.Get(), avatarParam_->GetTexture(), false);
    SetLabel(label_Name.Get(), avatarParam_->GetName());
    return true;
}

void ZuUIL_SDRoom_Avatar_TableItemUI::OnClick_Item() {
    throw dw::NotImplementedException("ZuUIL_SDRoom_Avatar_TableItemUI.OnClick_Item");
}

void ZuUIL_SDRoom_Avatar_TableItemUI::SetActive_TriMarker(bool value) { SetActive(sprite_Triangle.Get(), value); }

void ZuUIL_SDRoom_Avatar_TableItemUI::SetGradient_BG(bool value) {
    SetSpriteGradient(sprite_BG01.Get(), true, ConvertHex2Color(value ? LIGHT_TOP : DARK_TOP),
                      ConvertHex2Color(value ? LIGHT_BOTTOM : DARK_BOTTOM));
}

LabGoods* ZuUIL_SDRoom_Avatar_TableItemUI::CurrentLab() {
    ZuUIL_SDRoom* room = ZuUIManager::Instance().p_sdRoom();
    const std::int64_t labNum = room ? room->p_SelectedLabNum() : 0;
    ZuInvenManager* inven = AvatarRowInven();
    LabGoods* lab = inven && labNum > 0 ? inven->GetLab(labNum) : nullptr;
    if (!lab) ZuLogger::LogException(pf::NullReferenceException(pf::Format("Current LabGoods[{0}] is null.", labNum)));
    return lab;
}

LabGoods* ZuUIL_SDRoom_Avatar_TableItemUI::OtherLabHolding(std::int64_t invenNum, const LabGoods& current) {
    ZuInvenManager* inven = AvatarRowInven();
    if (!inven) return nullptr;
    for (const LabGoods& lab : inven->Labs())
        if (lab.labType == current.labType && lab.labNum != current.labNum && lab.Contains(invenNum))
            return inven->GetLab(lab.labNum);
    return nullptr;
}

// ---------------------------------------------------------------- the avatar-lab row

void ZuUIL_SDRoom_AvatarLab_TableItemUI::BuildTemplate(pf::SceneObject& root) {
    BuildRow(root);
    AvatarRowPart<pf::ui::Sprite>(root, "Sprite_BonusIcon", 45, 55, 24, 24, 3);
    root.AddComponent<ZuUIL_SDRoom_AvatarLab_TableItemUI>();
}

void ZuUIL_SDRoom_AvatarLab_TableItemUI::Initialize() {
    ZuUIL_SDRoom_Avatar_TableItemUI::Initialize();
    ZuObjectFinder::FindComponent(gameObject(), "Sprite_BonusIcon", sprite_BonusIcon, false);
    SetActive(sprite_BonusIcon.Get(), false);
}

bool ZuUIL_SDRoom_AvatarLab_TableItemUI::Set(const Parameter& param) {
    if (!ZuUIL_SDRoom_Avatar_TableItemUI::Set(param)) return false;
    const AvatarBonusData* bonus = p_avatarParam()->GetAvatarBonusData();
    if (!bonus) {
        const AvatarType* type = avatarType();
        ZuLogger::LogException(
            pf::NullReferenceException("AvatarBonusData is null. [" + (type ? type->p_type() : std::string()) + "]"));
        return false;
    }
    std::vector<Duskwarden::Model::Goods> goods = bonus->GetBonusGoods(AvatarBonusData::BonusType::BATTLE_ASSET_BONUS);
    for (const auto& supply : bonus->GetBonusGoods(AvatarBonusData::BonusType::DAILY_SUPPLY_BONUS)) goods.push_back(supply);
    if (goods.empty()) return true;
    const std::string& sub = goods.front().subType();
    const char* icon = nullptr;
    if (sub.find("GOLD") != std::string::npos)
        icon = "Icon_Coin_Up";
    else if (sub.find("VORNPOINT") != std::string::npos)
        icon = "Icon_VP_Up";
    else if (sub.find("CHARACTER_EXP") != std::string::npos)
        icon = "Icon_Confidence_Up";
    else if (sub.find("BOX") != std::string::npos)
        icon = "Icon_Supply_Up";
    if (icon) SetSprite(sprite_BonusIcon.Get(), icon, false);
    SetActive(sprite_BonusIcon.Get(), icon != nullptr);
    return true;
}

void ZuUIL_SDRoom_AvatarLab_TableItemUI::OnClick_Item() {
    LabGoods* lab = CurrentLab();
    const AvatarParameter* param = p_avatarParam();
    if (!lab || !param) return;
    const std::int64_t invenNum = param->InvenNum();
    const AvatarType* type = param->GetAvatarType();
    SDCharacterManager* avatars = SDCharacterManager::Instance();

    if (lab->Contains(invenNum)) {
        LabGoods before = *lab;
        if (!lab->RemoveComponent(invenNum)) return;
        if (avatars) {
            if (type) avatars->RemoveAvater(type->p_code());
            avatars->Commit(*lab, RestoreOnFailure(before), before);
        }
        RefreshAvatarLabInfo();
        return;
    }
    if (LabGoods* other = OtherLabHolding(invenNum, *lab)) {
        const std::int64_t otherNum = other->labNum;
        ZuUIL_SDRoomPopup::Show(
            LocalizationDB::Dynamic("AVATAR_ROOM_SETTING_EXCEPTION_POPUP_02"), LocalizationDB::Dynamic(kNotice),
            [invenNum, otherNum] {
                ZuInvenManager* inven = AvatarRowInven();
                LabGoods* holder = inven ? inven->GetLab(otherNum) : nullptr;
                if (!holder) return;
                LabGoods before = *holder;
                if (!holder->RemoveComponent(invenNum)) {
                    ZuUIL_SDRoomPopup::Show(LocalizationDB::Dynamic("알 수 없는 오류"), "", {});
                    return;
                }
                if (SDCharacterManager* manager = SDCharacterManager::Instance())
                    manager->Commit(*holder, RestoreOnFailure(before), before);
                RefreshAvatarLabInfo();
            },
            [] {});
        return;
    }
    if (lab->GetCount(GoodsType::AVATAR) > SDCharacterManager::MAX_AVATAR_COUNT - 1) {
        ZuUIL_SDRoomPopup::Show(LocalizationDB::Dynamic("AVATAR_ROOM_SETTING_EXCEPTION_POPUP_01"), "", {});
        return;
    }
    LabGoods before = *lab;
    if (!lab->AddComponent(&param->invenGoods)) return;
    if (avatars) {
        if (type) avatars->AddAvatar(*type);
        avatars->Commit(*lab, RestoreOnFailure(before), before);
    }
    RefreshAvatarLabInfo();
}

// ---------------------------------------------------------------- the production-lab row

void ZuUIL_SDRoom_ProductionLab_TableItemUI::BuildTemplate(pf::SceneObject& root) {
    BuildRow(root);
    AvatarRowPart<pf::ui::Sprite>(root, "Sprite_Selected", 0, 0, kAvatarRowWidth, kAvatarRowHeight, 4);
    root.AddComponent<ZuUIL_SDRoom_ProductionLab_TableItemUI>();
}

void ZuUIL_SDRoom_ProductionLab_TableItemUI::Initialize() {
    ZuUIL_SDRoom_Avatar_TableItemUI::Initialize();
    ZuObjectFinder::FindComponent(gameObject(), "Sprite_Selected", sprite_Selected, false);
    SetActive(sprite_Selected.Get(), false);
}

void ZuUIL_SDRoom_ProductionLab_TableItemUI::OnClick_Item() {
    LabGoods* lab = CurrentLab();
    const AvatarParameter* param = p_avatarParam();
    if (!lab || !param) return;
    const std::int64_t invenNum = param->InvenNum();
    const AvatarType* type = param->GetAvatarType();
    SDCharacterManager* avatars = SDCharacterManager::Instance();
    auto recompute = [this] {
        if (auto* panel = gameObject()->GetComponentInParent<ZuUIL_SDRoom_LabInfoUI>(true)) panel->UpdateProductionUI();
    };

    if (lab->Contains(invenNum)) {
        if (!lab->RemoveComponent(invenNum)) return;
        if (avatars && type) avatars->RemoveAvater(type->p_code());
        SetActive(sprite_Selected.Get(), false);
        recompute();
        return;
    }
    if (OtherLabHolding(invenNum, *lab)) {
        ZuUIL_SDRoomPopup::Show(LocalizationDB::Dynamic("AVATAR_ROOM_GENERATE_POPUP_01"),
                                LocalizationDB::Dynamic(kNotice), {});
        return;
    }
    if (lab->GetCount(GoodsType::AVATAR) >= SDCharacterManager::MAX_AVATAR_COUNT) {
        ZuUIL_SDRoomPopup::Show(LocalizationDB::Dynamic("AVATAR_ROOM_SETTING_EXCEPTION_POPUP_01"), "", {});
        return;
    }
    if (!lab->AddComponent(&param->invenGoods)) return;
    if (avatars && type) avatars->AddAvatar(*type);
    SetActive(sprite_Selected.Get(), true);
    recompute();
}
