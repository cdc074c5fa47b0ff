/*
 * Keeps one reusable slot per avatar code and carries the room's line-up to the server. Replace,
 * AddAvatar and RemoveAvater change the slots at once, without saving. Commit then rebuilds the
 * avatar part of the inventory's lab record from the slots and sends the record through SendLab.
 * On failure the record is put right first and SyncToLab makes the slots follow it, so the
 * inventory record is what links the room and the server.
 */
#include "features/codex/rooms/SDCharacterManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/rooms/SDCharacter.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Format.h"
#include "startup/ZuResourceManager.h"
#include "ui/ZuUIG_Loading.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::LabGoods;

namespace {

constexpr float kSaveLoadingCloseTime = 10.f;

// May be null, so the result is tested before each use.
ZuInvenManager* SlotsInven() { return ZuPlayerInfo::Get().p_invenManager.get(); }

void SlotsShowLoading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading()) loading->Show(show, kSaveLoadingCloseTime);
}

void SlotsShowCannotPlaceBox() {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessage(LocalizationDB::Dynamic("문제가 발생하여 아바타 배치를 할 수 없습니다."),
                         LocalizationDB::Dynamic("알림"), ZuE_MESSAGE_BOX_TYPE::OK, {});
}

} // namespace

// ---------------------------------------------------------------- the slots

AvatarInfo* SDCharacterManager::FindSlot(std::int32_t avatarCode) {
    // The pointer leads into cacheAvatars and must not be kept across AddAvatar, which can append
    // to the vector and move its elements.
    for (AvatarInfo& info : cacheAvatars)
        if (info.avatar.p_code() == avatarCode) return &info;
    return nullptr;
}

const AvatarInfo* SDCharacterManager::Find(std::int32_t avatarCode) const {
    return const_cast<SDCharacterManager*>(this)->FindSlot(avatarCode);
}

void SDCharacterManager::Replace(std::int64_t labNum, const std::vector<InvenGoods>& avatars) {
    Clear();
    // Must be set before the loop, because AddAvatar writes currentLabNum into each slot it reuses
    // or makes.
    currentLabNum = labNum;
    const ProductDB* products = GameDB::product();
    for (const InvenGoods& goods : avatars) {
        const AvatarType* row = products ? products->FindAvatar(goods.subType()) : nullptr;
        if (row) AddAvatar(*row);
    }
}

void SDCharacterManager::Clear() {
    for (AvatarInfo& info : cacheAvatars)
        if (pf::SceneObject* object = info.gameObject(); object && object->ActiveSelf()) object->SetActive(false);
}

void SDCharacterManager::AddAvatar(const AvatarType& avatar) {
    // A known code reuses its slot, hidden or not. Overwriting labNum is also what moves an avatar
    // over from another lab.
    if (AvatarInfo* slot = FindSlot(avatar.p_code())) {
        slot->labNum = currentLabNum;
        if (pf::SceneObject* object = slot->gameObject()) object->SetActive(true);
        if (SDCharacter* character = slot->character.Get()) character->ResetAvatar();
        return;
    }
    const pf::Template* source = ZuResourceManager::RegisteredTemplate(sd_template);
    // An unregistered template and a failed build both end as null and share the error path below.
    pf::SceneObject* object = source ? pf::BuildTemplate(source, gameObject()) : nullptr;
    if (!object) {
        ZuLogger::LogError("[SDCharacterManager.AddAvatar] no slot template : " + sd_template);
        SlotsShowCannotPlaceBox();
        return;
    }
    object->SetName(pf::Format("SD_Character_{0}", avatar.p_code()));
    SDCharacter* character = ZuObjectFinder::FindComponent<SDCharacter>(object, "Character", false);
    // The slot enters cacheAvatars only once Create has succeeded, so a character that could not
    // be built is not found by later lookups.
    if (character && character->Create(avatar)) {
        cacheAvatars.emplace_back(currentLabNum, avatar, object->transform(), character, true);
        return;
    }
    // The object was already built under the manager's own, so it has to be destroyed here or an
    // empty slot would stay in the room.
    pf::DestroyImmediate(object);
    SlotsShowCannotPlaceBox();
}

void SDCharacterManager::RemoveAvater(std::int32_t avatarCode) {
    AvatarInfo* slot = FindSlot(avatarCode);
    if (!slot) {
        ZuLogger::LogWarning(pf::Format("{0}은 cacheAvatars에 포함되어 있지 않습니다", avatarCode));
        return;
    }
    // The entry stays in cacheAvatars, hidden and taken out of its lab, so adding the same avatar
    // later reuses its object.
    slot->Clear();
    if (pf::SceneObject* object = slot->gameObject()) object->SetActive(false);
}

// Having a slot is not enough, since slots outlive their time on show; the object must also be
// active.
bool SDCharacterManager::Exist(std::int32_t avatarCode) const {
    const AvatarInfo* slot = Find(avatarCode);
    pf::SceneObject* object = slot ? slot->gameObject() : nullptr;
    return object && object->ActiveSelf();
}

int SDCharacterManager::CountInLab(std::int64_t labNum) const {
    return static_cast<int>(
        std::count_if(cacheAvatars.begin(), cacheAvatars.end(), [&](const AvatarInfo& info) { return info.IsIn(labNum); }));
}

// AddAvatar does not consult this, so a caller that has to keep to the limit asks first. With
// three avatars there is room for one more; with four there is none.
bool SDCharacterManager::IsAvailableInLab(std::int64_t labNum) const { return CountInLab(labNum) < MAX_AVATAR_COUNT; }

void SDCharacterManager::ResetCurrent() {
    for (AvatarInfo& info : cacheAvatars) {
        pf::SceneObject* object = info.gameObject();
        SDCharacter* character = info.character.Get();
        if (object && object->ActiveSelf() && character && character->IsActioning()) character->ResetAvatar();
    }
}

// ---------------------------------------------------------------- saving

void SDCharacterManager::Commit(std::int64_t labNum, CommitCallback callback) {
    ZuInvenManager* inven = SlotsInven();
    LabGoods* lab = inven ? inven->GetLab(labNum) : nullptr;
    // Without an inventory or a record for the lab nothing is sent, and the callback is not
    // called.
    if (!lab) {
        ZuLogger::Log("null");
        return;
    }
    // The copy has to be taken before the edits below, which change the inventory's own record in
    // place; it is what a failed save restores.
    LabGoods before = *lab;
    // The avatars are rebuilt from nothing, so one removed from the room also leaves the record.
    // Goods of other types are not touched.
    lab->RemoveAllByGoodsType(GoodsType::AVATAR);
    for (const AvatarInfo& info : cacheAvatars) {
        if (!info.IsIn(labNum)) continue;
        // An avatar the player no longer owns is left out.
        if (const InvenGoods* goods = inven->GetInvenGoods(GoodsType::AVATAR, info.avatar.p_type()))
            lab->AddComponent(goods);
    }
    Commit(*lab, std::move(callback), std::move(before));
}

void SDCharacterManager::Commit(const LabGoods& lab, CommitCallback callback, std::optional<LabGoods> before) {
    SendLab(lab, std::move(before), std::move(callback));
}

void SDCharacterManager::SendLab(const LabGoods& lab, std::optional<LabGoods> before, CommitCallback callback) {
    SlotsShowLoading(true);
    // Copied out because the reply arrives through a callback that must not rely on the lab
    // reference still being valid.
    const std::int64_t labNum = lab.labNum;
    pf::Ref<SDCharacterManager> self(this);
    RequestDelegate::request<InvenApi::InvenResult>(
        InvenApi::SaveLab(lab),
        [self, labNum, before = std::move(before), callback = std::move(callback)](
            std::optional<RequestDelegateError> error, std::optional<InvenApi::InvenResult>) {
            SlotsShowLoading(false);
            if (!error) {
                if (callback) callback(std::nullopt);
                return;
            }
            ZuLogger::LogError(error->message);
            const std::string message = error->message;
            // Captures copies, because in the second case below it runs from a later reply, after
            // this callback has returned. The manager reference is tested first, while the
            // caller's callback runs either way.
            auto restored = [self, labNum, callback, message] {
                if (self) self->SyncToLab(labNum);
                if (callback) callback(message);
            };
            if (before) {
                // The record is restored before restored() runs, because SyncToLab reads the lab
                // from the inventory.
                if (ZuInvenManager* inven = SlotsInven()) inven->UpdateLab(*before);
                restored();
                return;
            }
            // The record as the server keeps it.
            RequestDelegate::request<InvenApi::LabInfo>(
                InvenApi::GetLab(labNum),
                [restored](std::optional<RequestDelegateError> reread, std::optional<InvenApi::LabInfo> info) {
                    // If the second read fails or returns lab number 0, the inventory keeps its
                    // present record. The slots are still synced to it, and the caller still gets
                    // the message of the failed save, not of this read.
                    if (!reread && info && info->labInfo.labNum != 0)
                        if (ZuInvenManager* inven = SlotsInven()) inven->UpdateLab(info->labInfo);
                    restored();
                });
        });
}

void SDCharacterManager::SyncToLab(std::int64_t labNum) {
    ZuInvenManager* inven = SlotsInven();
    const LabGoods* lab = inven ? inven->GetLab(labNum) : nullptr;
    if (!lab) return;
    std::vector<std::string> stored;
    // Goods and slots are matched by avatar type text, which both sides carry.
    for (const InvenGoods& goods : lab->GetComponents(GoodsType::AVATAR)) stored.push_back(goods.subType());
    auto inRecord = [&](const AvatarInfo& info) {
        return std::find(stored.begin(), stored.end(), info.avatar.p_type()) != stored.end();
    };
    for (AvatarInfo& info : cacheAvatars) {
        // Slots of other labs are left alone. If the record holds A and B while the slots show A
        // and C, C is hidden here and B is added further down.
        if (info.labNum == labNum && !inRecord(info)) {
            info.Clear();
            if (pf::SceneObject* object = info.gameObject()) object->SetActive(false);
        }
    }
    // AddAvatar always places into currentLabNum, so going on for another lab would put its
    // avatars into the shown one.
    if (labNum != currentLabNum) return;
    // Avatars the server still has in the shown lab come back.
    const ProductDB* products = GameDB::product();
    for (const std::string& subType : stored) {
        const AvatarType* row = products ? products->FindAvatar(subType) : nullptr;
        if (!row) continue;
        const AvatarInfo* slot = Find(row->p_code());
        // Avatars already standing in the lab are skipped, since AddAvatar would reset them.
        if (!slot || !slot->IsIn(labNum)) AddAvatar(*row);
    }
}

// ---------------------------------------------------------------- the slot template

void SDCharacterManager::BuildSlotTemplate(pf::SceneObject& root) { SDCharacter::BuildSlot(root); }
