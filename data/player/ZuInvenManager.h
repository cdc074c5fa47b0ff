#pragma once
// Everything the signed-in player owns as goods: the owned entries (with the
// default cosmetics every player has without owning them), the lab rooms and
// the lab productions. Replies put their lists and entries in; screens ask
// what is owned, which cosmetic is in use, which labs exist and what runs in
// them; OnUpdateInven tells them the owned goods changed.
//
// An owned entry is identified by its goods type and sub type: a newer entry
// for the same pair replaces the older one with the server's new total;
// amounts are never added up here.
//
// The voice packs, their characters and the lobby music are read from
// GameDB's product and character tables when asked; without a table or a row
// there is no voice default, no voice and the default music.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records/OwnedGoods.h"
#include "data/records/ProvideResult.h"

namespace Duskwarden::Model {
enum class ProductName : std::int32_t; // data/records/ProductTableRecords.h
}

class ZuInvenManager {
public:
    using InvenGoods = Duskwarden::Model::InvenGoods;
    using LabGoods = Duskwarden::Model::LabGoods;
    using LabProduction = Duskwarden::Model::LabProduction;
    using LabType = Duskwarden::Model::LabType;
    using GoodsType = Duskwarden::Model::GoodsType;
    using MembershipType = Duskwarden::Model::MembershipType;
    using UpdateInvenHandler = std::function<void()>;
    using HandlerId = std::uint64_t;

    // --- loading and merging ---
    // Appends the default cosmetics to the list, keeps it as the owned goods
    // and raises OnUpdateInven; none is ignored.
    void Replace(std::optional<std::vector<InvenGoods>> list);
    // Replaces the entry of the same goods type and sub type by this one, at
    // the end of the list; raises OnUpdateInven when isUpdate is set.
    void Update(const InvenGoods& entry, bool isUpdate);
    void Update(const std::optional<InvenGoods>& entry, bool isUpdate);
    // Each entry as above, then one OnUpdateInven when isUpdate is set (also
    // for none or an empty list).
    void Update(const std::optional<std::vector<InvenGoods>>& list, bool isUpdate);
    // Nothing for none or an empty list; otherwise each entry and one event.
    void UpdateByList(const std::optional<std::vector<InvenGoods>>& list);
    // The signature replies: every DNA entry goes before the given ones come.
    void UpdateSignature(const std::optional<std::vector<InvenGoods>>& list);

    // Kept sorted by lab number.
    void UpdateLabList(std::vector<LabGoods> list);
    void UpdateLabProductionList(std::optional<std::vector<LabProduction>> list);
    // Replaces every lab of the same number.
    void UpdateLab(const std::optional<LabGoods>& lab);
    // Appends (without sorting again); none or a number already held is
    // logged and changes nothing.
    void AddLab(const std::optional<LabGoods>& lab);
    // Replaces the production of the same lab.
    void UpdateLabProduction(const std::optional<LabProduction>& production);

    // --- owned goods ---
    const std::vector<InvenGoods>& GetInvenGoodsList() const { return invenGoodsList; }
    std::vector<InvenGoods> GetInvenGoodsList(GoodsType type) const;
    // The first entry of that type and sub type, or none. The pointer lives
    // until the owned goods next change.
    const InvenGoods* GetInvenGoods(GoodsType type, std::string_view subType) const;
    // The same with the product name's text as the sub type.
    const InvenGoods* GetInvenGoods(GoodsType type, Duskwarden::Model::ProductName name) const;
    bool TryGetInvenGoods(GoodsType type, std::string_view subType, const InvenGoods*& entry) const;
    // Any entry, of any type, with that sub type.
    bool ExistsItem(std::string_view subType) const;
    bool ExistsItem(Duskwarden::Model::ProductName name) const;
    // A membership of that kind that has not expired.
    bool HasMembership(MembershipType type) const;
    bool isActivePvEBooster() const;
    std::int32_t GetPvETicketCount() const;
    std::int32_t GetPvEMembershipTicketCount() const;
    // The sound name of the voice pack in use for that character; empty for
    // class 0 or none in use.
    std::string GetVoicePack(std::int32_t characterClass) const;
    // The lobby music in use, "Lobby_Bgm" without one.
    std::string LobbyBGM() const;

    // --- labs ---
    const std::vector<LabGoods>& Labs() const { return labGoodsList; }
    // The player's main room: the first lab of the type NORMAL.
    const LabGoods* GetThemeLab() const;
    const LabGoods* GetLab(std::int64_t labNum) const;
    LabGoods* GetLab(std::int64_t labNum);
    std::vector<LabGoods> GetAvatarLabs() const;
    std::vector<LabGoods> GetProductionLabs() const;
    std::vector<InvenGoods> GetAvatarsInLab() const;
    std::vector<InvenGoods> GetAvatarsInProductionLab() const;
    bool IsContainsInLab(std::int64_t invenNum, LabType type, const LabGoods*& lab) const;
    // The owned entry with that inventory number, or none.
    const InvenGoods* FindLabComponent(std::int64_t invenNum) const;
    const LabProduction* GetLabProduction(std::int64_t labNum) const;
    const std::vector<LabProduction>& LabProductions() const { return labProductionList; }

    // --- the update event ---
    // A handler may add or remove handlers while the event runs: the raise
    // calls the handlers subscribed when it began, skipping any removed since.
    HandlerId AddOnUpdateInven(UpdateInvenHandler handler);
    void RemoveOnUpdateInven(HandlerId id);

    // One-shot: reading returns the flag and clears it.
    bool p_isInstantForceRefresh();
    void set_p_isInstantForceRefresh(bool value) { isInstantForceRefresh = value; }

    // --- switching a cosmetic ---
    // The granted goods of a change purchase becomes the one in use of its
    // type: the type's entries are saved with their new in-use flags
    // ("/inven/updateActive"), the reply's owned goods replace the held ones,
    // and an OK box tells the player, with the ITEM_EQUIP sound. A failed
    // save, or a reply without a list (an empty list would drop every owned
    // goods), tells nothing.
    void OnChange(const Duskwarden::Model::ProvideResult& result);

private:
    void RaiseOnUpdateInven();
    void UpdateEntry(const InvenGoods& entry);
    // The character a voice-pack entry belongs to; none without its rows.
    static std::optional<std::int32_t> VoiceCharacter(const InvenGoods& entry);
    // The saved goods of a change replace the owned ones, and the player is told.
    void OnChangeSaved(std::vector<InvenGoods> saved, const std::string& message);
    static void AddDefaultVoicePacks(const std::vector<InvenGoods>& owned, std::vector<InvenGoods>& defaults);
    std::vector<LabGoods> LabsOfType(LabType type) const;
    std::int32_t TicketCount(std::string_view subType) const;

    std::vector<InvenGoods> invenGoodsList;
    std::vector<LabGoods> labGoodsList;
    std::vector<LabProduction> labProductionList;
    bool isInstantForceRefresh = false;
    std::vector<std::pair<HandlerId, UpdateInvenHandler>> handlers;
    HandlerId nextHandlerId = 1;

    // Alive while this object is: a reply that outlives the manager (a new
    // login made another) finds it expired. A copy watches its own token.
    class AliveToken {
    public:
        AliveToken() = default;
        AliveToken(const AliveToken&) {}
        AliveToken& operator=(const AliveToken&) { return *this; }
        std::weak_ptr<const char> Watch() const { return token_; }

    private:
        std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
    };
    AliveToken alive_;
};
