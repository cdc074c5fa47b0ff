/*
 * Tracks the player's unrewarded skin collections and decides whether a skin counts as owned. A
 * request fills the progress list, then runs the caller's callback and refreshes the lobby's red
 * dots; the reward check reads that list against the collection table. The ownership rules are
 * shared with the listed-skin data, which adds its own Live2D condition.
 */
#include "features/characters/ZuSkinCollectionManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/CollectionDB.h"
#include "data/tables/GameDB.h"
#include "features/shop/ZuProductManager.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"

using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::SkinEnableType;

namespace {

// Does nothing outside the lobby scene, or when the overlay or its navigation bar is missing, so
// callers need not check where the player is.
void RefreshLobbyRedDots() {
    if (!ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) return;
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->RefreshRedDot();
}

} // namespace

ZuSkinCollectionManager* ZuSkinCollectionManager::Current() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? dynamic_cast<ZuSkinCollectionManager*>(player->p_skinCollectinoManager.get()) : nullptr;
}

// The callback runs only for a reply that was accepted. On an error, an empty result or a replaced
// manager it is dropped without a call.
void ZuSkinCollectionManager::RequestSkinCollection(std::function<void(const UserCollectionResult&)> callback) {
    // The reply may come after a new login replaced this manager: it writes
    // into the manager of its own login only while that one is still held.
    std::weak_ptr<dw::ISkinCollectionManager> self;
    // If the player does not hold this object, the weak pointer stays empty and the reply will be
    // ignored.
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) {
        if (player->p_skinCollectinoManager.get() == this) self = player->p_skinCollectinoManager;
    }
    RequestDelegate::request<UserCollectionResult>(
        CollectionApi::CollectionList(), true,
        [self, raw = this, callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                                           std::optional<UserCollectionResult> result) {
            // Done before any of the early returns, so the loading display is also taken down on
            // failure.
            dw::endpoint::HideLoading();
            if (error) {
                ZuLogger::Log(error->message);
                return;
            }
            if (!result) return;
            // The locked pointer keeps the manager alive to the end of the handler, even if the
            // callback makes the player let go of it. Until this check, raw must not be
            // dereferenced.
            const auto held = self.lock();
            if (!held || held.get() != raw) return;
            // Stored before the callback and the refresh, so both see the new progress.
            raw->SetProgressList(&result->userCollectionList);
            if (callback) callback(*result);
            RefreshLobbyRedDots();
        });
}

void ZuSkinCollectionManager::RequestSkinCollection(std::function<void()> callback) {
    std::function<void(const UserCollectionResult&)> wrapped;
    // Without a callback the wrapper stays empty, and the other overload's test skips it. Wrapping
    // an empty function would throw when called.
    if (callback) wrapped = [callback = std::move(callback)](const UserCollectionResult&) { callback(); };
    RequestSkinCollection(std::move(wrapped));
}

// A null or empty list leaves the old progress in place, while a list whose entries are all
// rewarded clears it. Of three entries with one rewarded, two are kept.
void ZuSkinCollectionManager::SetProgressList(const std::vector<UserCollection>* list) {
    if (!list || list->empty()) return;
    listProgress_.clear();
    for (const UserCollection& entry : *list)
        if (!entry.rewarded) listProgress_.push_back(entry);
}

bool ZuSkinCollectionManager::GetSkinCollectionReward() const {
    const CollectionDB* table = GameDB::collection();
    if (!table) return false;
    for (const UserCollection& entry : listProgress_) {
        const Duskwarden::Model::SkinCollectionData* row = table->GetSkinCollectionData(entry.collection);
        if (!row || entry.rewarded) continue;
        const std::size_t total = row->characterSkinTypes.size();
        // The sign is tested before the cast, as a negative value would turn into a huge unsigned
        // one. With three skins in the row, a value of 3 is enough; a value of 1 falls through to
        // counting the skins owned.
        if (entry.value >= 0 && static_cast<std::size_t>(entry.value) >= total) return true;
        const auto owned = static_cast<std::size_t>(
            std::count_if(row->characterSkinTypes.begin(), row->characterSkinTypes.end(), IsHaveSkin));
        // Owning all the skins also counts, even when the recorded value lags behind.
        if (owned >= total) return true;
    }
    return false;
}

// An unknown code changes nothing and skips the red dot refresh.
void ZuSkinCollectionManager::RemoveSkinCollectionList(std::int32_t code) {
    const auto found = std::find_if(listProgress_.begin(), listProgress_.end(),
                                    [code](const UserCollection& entry) { return entry.collection == code; });
    if (found == listProgress_.end()) return;
    listProgress_.erase(found);
    RefreshLobbyRedDots();
}

bool ZuSkinCollectionManager::IsHaveSkin(std::int32_t skinCode) {
    const CharacterDB* table = GameDB::character();
    return GetHaveSkin(table ? table->FindSkinData(skinCode) : nullptr);
}

// A default skin is owned through its character, which must be free or purchased. Any other skin
// needs an owned product record that is neither an experience nor a trial one.
bool ZuSkinCollectionManager::GetHaveSkin(const CharacterSkinData* skin) {
    if (!skin) return false;
    if (skin->p_defaultSkin()) {
        ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (!player || !player->p_characters) return false;
        const auto& characters = *player->p_characters;
        const auto found = std::find_if(characters.begin(), characters.end(), [skin](const auto& c) {
            return c.characterClass == skin->p_characterClass();
        });
        return found != characters.end() && (found->characterPurchaseType == CharacterPurchaseType::FREE ||
                                              found->characterPurchaseType == CharacterPurchaseType::PURCHASED);
    }
    const auto record = ZuProductManager::Instance().GetCharacterSkinFromAllskinList(skin->p_skinCode());
    return record && record->skinEnableType != SkinEnableType::EXPERIENCE &&
           record->skinEnableType != SkinEnableType::TRIAL && record->owned;
}

// ---------------------------------------------------------------- one listed skin

ZuSkinCollectionData::ZuSkinCollectionData(int index, const CharacterSkinData* data, bool isSkinWithLive2dTicket)
    : index_(index), data_(data), isSkinWithLive2dTicket_(isSkinWithLive2dTicket) {
    // The Live2D grade applies only when the skin has Live2D and is not the ticket entry;
    // otherwise the plain grade is taken.
    if (data_) grade_ = data_->p_existLive2D() && !isSkinWithLive2dTicket_ ? data_->p_gradeLive2D() : data_->p_grade();
    // Evaluated once, after the fields it reads are set, so a later purchase does not change this
    // stored answer.
    isHaveSkin_ = GetHaveSkin();
}

// The first check also rejects null data, which makes the dereferences below it valid. A Live2D
// skin then also needs its Live2D active, unless this is the ticket entry.
bool ZuSkinCollectionData::GetHaveSkin() const {
    if (!ZuSkinCollectionManager::GetHaveSkin(data_)) return false;
    if (!data_->p_existLive2D() || isSkinWithLive2dTicket_) return true;
    const auto record = ZuProductManager::Instance().GetCharacterSkinFromAllskinList(data_->p_skinCode());
    return record && record->activeLive2D;
}
