#pragma once
// The player's progress through the skin collections, made per login with the
// player state (ZuPlayerInfo.p_skinCollectinoManager), and the one ownership
// rule every skin collection view asks.
//
// - The progress holds the collections not yet rewarded, in the order of the
//   last reply that listed any: a reply with an empty list leaves it (the
//   server answers so when it has nothing new to tell).
// - The lobby menu's red dot ("BTN_Collection") follows GetSkinCollectionReward;
//   it is recomputed after each successful list reply and each removal while
//   the lobby scene is loaded.
// - A skin is owned: a default skin when its character is FREE or PURCHASED
//   (a trial character does not count); any other skin when the player's skin
//   record says owned and it is held neither as EXPERIENCE nor as TRIAL.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"
#include "data/tables/CharacterSkinData.h"
#include "net/api/CollectionApi.h"

class ZuSkinCollectionManager : public dw::ISkinCollectionManager {
public:
    using UserCollection = Duskwarden::Model::UserCollection;
    using UserCollectionResult = CollectionApi::UserCollectionResult;

    // The manager of the signed-in player; none before the login.
    static ZuSkinCollectionManager* Current();

    // Asks for the player's collections. It shows no loading overlay but hides
    // it on every reply (callers that showed it rely on that). A successful
    // reply goes through SetProgressList, then the callback gets the whole
    // reply, then the lobby's red dots are refreshed; an error is logged and
    // calls nothing. A reply that comes after a new login replaced this
    // manager is dropped.
    void RequestSkinCollection(std::function<void(const UserCollectionResult&)> callback);
    void RequestSkinCollection(std::function<void()> callback);
    // None or an empty list changes nothing; otherwise the progress becomes
    // the list's records not yet rewarded, in list order.
    void SetProgressList(const std::vector<UserCollection>* list);
    // A listed collection with a table row waits for its reward: the server's
    // count or the client's own count of owned skins reaches the row's skins.
    bool GetSkinCollectionReward() const;
    // Takes out the first record of that collection; when one went, the
    // lobby's red dots are refreshed.
    void RemoveSkinCollectionList(std::int32_t code);

    // The ownership rule for the skin of that code; a code without a table row
    // is not owned.
    static bool IsHaveSkin(std::int32_t skinCode);
    static bool GetHaveSkin(const CharacterSkinData* skin);

    const std::vector<UserCollection>& p_listProgress() const { return listProgress_; }
    void set_p_listProgress(std::vector<UserCollection> list) { listProgress_ = std::move(list); }

private:
    std::vector<UserCollection> listProgress_;
};

// One skin, in one form, as the skin and character tabs list it.
class ZuSkinCollectionData {
public:
    using ZuE_GRADE = CharacterSkinData::ZuE_GRADE;

    // index: the list builder's running number (from 1). The entry with a
    // ticket stands for the plain form of a skin whose animated form is sold
    // apart: it takes the plain grade and owns with the skin.
    ZuSkinCollectionData(int index, const CharacterSkinData* data, bool isSkinWithLive2dTicket);

    // The skin is owned and, for the animated form of a rigged skin, the
    // player's record has it unlocked (activeLive2D).
    bool GetHaveSkin() const;
    void RefreshData() { isHaveSkin_ = GetHaveSkin(); }

    int p_index() const { return index_; }
    const CharacterSkinData* p_data() const { return data_; }
    bool p_isSkinWithLive2dTicket() const { return isSkinWithLive2dTicket_; }
    ZuE_GRADE p_grade() const { return grade_; }
    bool p_isHaveSkin() const { return isHaveSkin_; }

private:
    int index_ = 0;
    const CharacterSkinData* data_ = nullptr;
    bool isSkinWithLive2dTicket_ = false;
    ZuE_GRADE grade_ = ZuE_GRADE::None;
    bool isHaveSkin_ = false;
};
