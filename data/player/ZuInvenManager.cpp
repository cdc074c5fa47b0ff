/*
 * Keeps the owned goods, the labs and the lab productions as three lists and answers lookups by
 * scanning them from the front. Whole lists of owned goods come in through Replace, which adds the
 * default cosmetics; single entries come in through UpdateEntry, which does not. Both paths lead
 * to RaiseOnUpdateInven, unless the caller of Update passes false; lab changes do not raise it.
 * Voice packs and music are resolved through the GameDB tables when asked. OnChange flags a
 * cosmetic as in use, sends the affected entries to InvenApi and runs the reply through Replace
 * again.
 */
#include "data/player/ZuInvenManager.h"

#include <algorithm>
#include <map>

#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/ProductTableRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "net/api/InvenApi.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::LabGoods;
using Duskwarden::Model::LabProduction;
using Duskwarden::Model::LabType;

namespace {

// The cosmetics every player has without owning them, in this order; each
// is in use while no owned entry of its type is.
struct FixedDefault {
    GoodsType type;
    const char* subType;
};
constexpr FixedDefault FixedDefaults[] = {
    {GoodsType::BACKGROUND, "BASIC"},       {GoodsType::MATCHING_CARD, "BASIC"},
    {GoodsType::BGM, "DEFAULT_BGM"},        {GoodsType::LANTERN, "DEFAULT_LANTERN"},
    {GoodsType::ANNOUNCE, "HAVREL"},        {GoodsType::EMOTICON, "DEFAULT"},
};

// False for a list without entries of the type, which is what lets the default of that type count
// as in use.
bool AnyInUse(const std::vector<InvenGoods>& list, GoodsType type) {
    return std::any_of(list.begin(), list.end(),
                       [&](const InvenGoods& entry) { return entry.goodsType() == type && entry.isActivated; });
}

// The rows of the product table's catalogues and of the character table;
// none without the table or the row. A miss is the answer for goods without
// rows (the default music has none), so it is not logged.
template <typename Matches>
const CharacterVoiceType* InvenVoiceRowWhere(Matches matches) {
    const ProductDB* products = GameDB::product();
    if (!products) return nullptr;
    for (const CharacterVoiceType& row : products->characterVoiceList())
        if (matches(row)) return &row;
    return nullptr;
}

// The key is the sub type of a CHARACTER_VOICE entry; the row's p_type holds the same text.
const CharacterVoiceType* InvenVoiceRow(std::string_view key) {
    return InvenVoiceRowWhere([&](const CharacterVoiceType& row) { return row.p_type() == key; });
}

// Used to get from a character's default skin to the voice pack that goes with it.
const CharacterVoiceType* InvenVoiceRowOfSkin(std::int32_t skinCode) {
    return InvenVoiceRowWhere([&](const CharacterVoiceType& row) { return row.p_skinCode() == skinCode; });
}

// The character row whose skins hold the skin.
const CharacterClassData* InvenSkinOwner(std::int32_t skinCode) {
    const CharacterDB* characters = GameDB::character();
    return characters ? characters->FindClassDataBySkinType(skinCode, false) : nullptr;
}

// The key is the sub type of a BGM entry.
const BgmType* InvenMusicRow(std::string_view key) {
    const ProductDB* products = GameDB::product();
    if (!products) return nullptr;
    for (const BgmType& row : products->bgmList())
        if (row.p_type() == key) return &row;
    return nullptr;
}

template <class T, class Key>
void SortByLabNum(std::vector<T>& list, Key key) {
    // The stable sort keeps entries with equal numbers in the order they came.
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
}

} // namespace

// --- loading and merging ---

void ZuInvenManager::Replace(std::optional<std::vector<InvenGoods>> list) {
    // None leaves the held goods alone and raises nothing. An empty list is different: it goes on
    // and leaves just the six fixed defaults, all in use.
    if (!list) return;
    std::vector<InvenGoods> owned = std::move(*list);
    std::vector<InvenGoods> defaults;
    for (const FixedDefault& fixed : FixedDefaults) {
        InvenGoods entry(fixed.type, fixed.subType, 1);
        // With an owned BGM entry in use, DEFAULT_BGM is added with the flag off; with owned BGM
        // entries that are all off, it is added with the flag on.
        entry.isActivated = !AnyInUse(owned, fixed.type);
        defaults.push_back(std::move(entry));
    }
    // Runs after the fixed defaults are in, because it appends to the same list and remembers
    // positions in it.
    AddDefaultVoicePacks(owned, defaults);
    // Defaults go behind the owned entries, so a lookup that takes the first match meets an owned
    // entry before a default with the same type and sub type.
    owned.insert(owned.end(), defaults.begin(), defaults.end());
    // The new list is in place before the event, so handlers already read the new goods. Pointers
    // handed out by GetInvenGoods end here.
    invenGoodsList = std::move(owned);
    RaiseOnUpdateInven();
}

// Goes from the entry's sub type to its voice row, from that row's skin code to the character
// holding the skin, and returns that character's number.
std::optional<std::int32_t> ZuInvenManager::VoiceCharacter(const InvenGoods& entry) {
    const CharacterVoiceType* row = InvenVoiceRow(entry.subType());
    if (!row) return std::nullopt;
    const CharacterClassData* owner = InvenSkinOwner(row->p_skinCode());
    if (!owner) return std::nullopt;
    return owner->characterNum;
}

// Works in two passes: the first must have seen every owned pack before the second can tell
// whether a character's default is in use. A character without an owned voice pack gets no default
// entry here.
void ZuInvenManager::AddDefaultVoicePacks(const std::vector<InvenGoods>& owned, std::vector<InvenGoods>& defaults) {
    // Which characters have an owned voice pack in use.
    std::map<std::int32_t, bool> inUse;
    for (const InvenGoods& entry : owned) {
        if (entry.goodsType() != GoodsType::CHARACTER_VOICE) continue;
        // A new map value starts as false, and the "or" keeps a true once found, so the order of a
        // character's packs does not matter.
        if (const std::optional<std::int32_t> character = VoiceCharacter(entry))
            inUse[*character] = inUse[*character] || entry.isActivated;
    }
    // One default per character, keyed by its default skin, in the order
    // the characters' voice packs come.
    std::map<std::int32_t, std::size_t> madeFor;
    for (const InvenGoods& entry : owned) {
        if (entry.goodsType() != GoodsType::CHARACTER_VOICE) continue;
        const CharacterVoiceType* row = InvenVoiceRow(entry.subType());
        if (!row) continue;
        const CharacterClassData* owner = InvenSkinOwner(row->p_skinCode());
        if (!owner) continue;
        const CharacterVoiceType* defaultRow = InvenVoiceRowOfSkin(owner->defaultSkinCode);
        // A character whose default skin has no voice row gets no default pack.
        if (!defaultRow) continue;
        // The current size is the position the new entry is about to take, so this must come
        // before the emplace_back. Positions are kept rather than pointers because the list may
        // move as it grows. With six fixed defaults, the first character gets position 6 and the
        // second 7; another pack of the first character finds 6 again and adds nothing.
        const auto [made, isNew] = madeFor.try_emplace(owner->defaultSkinCode, defaults.size());
        if (isNew) defaults.emplace_back(GoodsType::CHARACTER_VOICE, defaultRow->p_type(), 1);
        // The default is in use exactly when none of the character's owned packs is. Later packs
        // of the same character write the same value again.
        defaults[made->second].isActivated = !inUse[owner->characterNum];
    }
}

void ZuInvenManager::Update(const InvenGoods& entry, bool isUpdate) {
    UpdateEntry(entry);
    if (isUpdate) RaiseOnUpdateInven();
}

void ZuInvenManager::Update(const std::optional<InvenGoods>& entry, bool isUpdate) {
    // None raises no event even with isUpdate set, unlike the list overload below.
    if (entry) Update(*entry, isUpdate);
}

void ZuInvenManager::Update(const std::optional<std::vector<InvenGoods>>& list, bool isUpdate) {
    if (list)
        for (const InvenGoods& entry : *list) UpdateEntry(entry);
    // Raised once after the last entry, so handlers do not see a half-merged list.
    if (isUpdate) RaiseOnUpdateInven();
}

void ZuInvenManager::UpdateByList(const std::optional<std::vector<InvenGoods>>& list) {
    if (!list || list->empty()) return;
    for (const InvenGoods& entry : *list) UpdateEntry(entry);
    RaiseOnUpdateInven();
}

void ZuInvenManager::UpdateSignature(const std::optional<std::vector<InvenGoods>>& list) {
    // The held entries are never the given objects themselves, so every DNA
    // entry goes; the reply's entries then bring back what is still owned.
    std::erase_if(invenGoodsList, [](const InvenGoods& held) { return held.goodsType() == GoodsType::DNA; });
    // For none or an empty list the DNA entries stay removed and the event is still raised.
    Update(list, true);
}

void ZuInvenManager::UpdateEntry(const InvenGoods& entry) {
    ZuLogger::Debug(pf::Format("[InvenContext.Update] {0}, {1}, {2}", PfEnumTable(entry.goodsType()).ToString(
                                                                          entry.goodsType()),
                               entry.subType(), entry.amount));
    // The given entry must not be one of the held objects: erasing shifts the elements, and the
    // reference would no longer show the entry meant to be appended.
    std::erase_if(invenGoodsList, [&](const InvenGoods& held) {
        return held.goodsType() == entry.goodsType() && held.subType() == entry.subType();
    });
    // With 3 tickets held and an entry of 5 coming in, the list then holds one entry of 5, not 8.
    invenGoodsList.push_back(entry);
}

void ZuInvenManager::UpdateLabList(std::vector<LabGoods> list) {
    labGoodsList = std::move(list);
    SortByLabNum(labGoodsList, [](const LabGoods& lab) { return lab.labNum; });
}

void ZuInvenManager::UpdateLabProductionList(std::optional<std::vector<LabProduction>> list) {
    // None empties the productions, whereas Replace ignores a missing list.
    labProductionList = list ? std::move(*list) : std::vector<LabProduction>{};
    SortByLabNum(labProductionList, [](const LabProduction& production) { return production.labNum(); });
}

void ZuInvenManager::UpdateLab(const std::optional<LabGoods>& lab) {
    // Removing the old lab first lets AddLab pass its duplicate check. A missing lab removes
    // nothing and is left to AddLab to log.
    if (lab) std::erase_if(labGoodsList, [&](const LabGoods& held) { return held.labNum == lab->labNum; });
    AddLab(lab);
}

void ZuInvenManager::AddLab(const std::optional<LabGoods>& lab) {
    if (!lab) {
        ZuLogger::LogError("아바타 연구실이 NULL입니다");
        return;
    }
    if (GetLab(lab->labNum)) {
        ZuLogger::LogError(pf::Format("이미 추가되어 있는 아바타 연구실입니다 {0}", lab->labNum));
        return;
    }
    // The lab goes to the end whatever its number, so labGoodsList is in number order only until
    // the first append; LabsOfType sorts its own copy for that reason.
    labGoodsList.push_back(*lab);
}

void ZuInvenManager::UpdateLabProduction(const std::optional<LabProduction>& production) {
    if (!production) {
        ZuLogger::LogError("생산 시설이 NULL입니다");
        return;
    }
    // Erasing by lab number first keeps at most one production per lab; the new one goes to the
    // end of the list.
    std::erase_if(labProductionList,
                  [&](const LabProduction& held) { return held.labNum() == production->labNum(); });
    labProductionList.push_back(*production);
}

// --- owned goods ---

std::vector<InvenGoods> ZuInvenManager::GetInvenGoodsList(GoodsType type) const {
    // The result holds copies, so changing them does not touch the owned goods.
    std::vector<InvenGoods> found;
    for (const InvenGoods& entry : invenGoodsList)
        if (entry.goodsType() == type) found.push_back(entry);
    return found;
}

const InvenGoods* ZuInvenManager::GetInvenGoods(GoodsType type, std::string_view subType) const {
    for (const InvenGoods& held : invenGoodsList)
        if (held.goodsType() == type && held.subType() == subType) return &held;
    return nullptr;
}

const InvenGoods* ZuInvenManager::GetInvenGoods(GoodsType type, Duskwarden::Model::ProductName name) const {
    return GetInvenGoods(type, PfEnumTable(name).ToString(name));
}

bool ZuInvenManager::TryGetInvenGoods(GoodsType type, std::string_view subType, const InvenGoods*& entry) const {
    // On a miss the caller's pointer is set to null, not left at its old value.
    entry = GetInvenGoods(type, subType);
    return entry != nullptr;
}

bool ZuInvenManager::ExistsItem(std::string_view subType) const {
    return std::any_of(invenGoodsList.begin(), invenGoodsList.end(),
                       [&](const InvenGoods& entry) { return entry.subType() == subType; });
}

bool ZuInvenManager::ExistsItem(Duskwarden::Model::ProductName name) const {
    return ExistsItem(PfEnumTable(name).ToString(name));
}

bool ZuInvenManager::HasMembership(MembershipType type) const {
    // Only the first entry for that membership is checked; a missing one counts as no membership.
    const InvenGoods* entry = GetInvenGoods(GoodsType::MEMBERSHIP, PfEnumTable(type).ToString(type));
    return entry && !entry->isExpired();
}

bool ZuInvenManager::isActivePvEBooster() const { return HasMembership(MembershipType::LABYRINTH_BOOSTER); }

std::int32_t ZuInvenManager::TicketCount(std::string_view subType) const {
    const InvenGoods* entry = GetInvenGoods(GoodsType::TICKET, subType);
    // No entry reads as zero tickets, so callers cannot tell it from an entry whose amount is 0.
    return entry ? entry->amount : 0;
}

std::int32_t ZuInvenManager::GetPvETicketCount() const { return TicketCount("LABYRINTH_TICKET"); }

std::int32_t ZuInvenManager::GetPvEMembershipTicketCount() const {
    return TicketCount("LABYRINTH_MEMBERSHIP_TICKET");
}

std::string ZuInvenManager::GetVoicePack(std::int32_t characterClass) const {
    // Class 0 is answered before the tables are searched.
    if (characterClass == 0) return {};
    std::string sound;
    for (const InvenGoods& entry : invenGoodsList) {
        if (entry.goodsType() != GoodsType::CHARACTER_VOICE || !entry.isActivated) continue;
        // An entry whose character cannot be found gives an empty optional, which differs from any
        // number, so it is skipped.
        if (VoiceCharacter(entry) != characterClass) continue;
        // VoiceCharacter found the row.
        sound = InvenVoiceRow(entry.subType())->p_soundName();
    }
    return sound;
}

std::string ZuInvenManager::LobbyBGM() const {
    for (const InvenGoods& entry : invenGoodsList) {
        if (entry.goodsType() != GoodsType::BGM || !entry.isActivated) continue;
        // The first music in use decides alone. DEFAULT_BGM in use without a row, for example,
        // ends the loop and gives the fallback name below.
        if (const BgmType* row = InvenMusicRow(entry.subType())) return row->p_fileName();
        break;
    }
    return "Lobby_Bgm";
}

// --- labs ---

const LabGoods* ZuInvenManager::GetThemeLab() const {
    // The first match depends on list order, and UpdateLab moves a replaced lab to the end.
    for (const LabGoods& lab : labGoodsList)
        if (lab.labType == LabType::NORMAL) return &lab;
    return nullptr;
}

const LabGoods* ZuInvenManager::GetLab(std::int64_t labNum) const {
    for (const LabGoods& lab : labGoodsList)
        if (lab.labNum == labNum) return &lab;
    return nullptr;
}

LabGoods* ZuInvenManager::GetLab(std::int64_t labNum) {
    // Reuses the const search. Casting const away is valid because this overload runs on an object
    // that is not const.
    return const_cast<LabGoods*>(std::as_const(*this).GetLab(labNum));
}

std::vector<LabGoods> ZuInvenManager::LabsOfType(LabType type) const {
    std::vector<LabGoods> found;
    for (const LabGoods& lab : labGoodsList)
        if (lab.labType == type) found.push_back(lab);
    // Sorts the copies, so the held list keeps its order.
    SortByLabNum(found, [](const LabGoods& lab) { return lab.labNum; });
    return found;
}

std::vector<LabGoods> ZuInvenManager::GetAvatarLabs() const { return LabsOfType(LabType::AVATAR); }

std::vector<LabGoods> ZuInvenManager::GetProductionLabs() const { return LabsOfType(LabType::PRODUCT); }

std::vector<InvenGoods> ZuInvenManager::GetAvatarsInLab() const {
    std::vector<InvenGoods> avatars;
    // Avatars come grouped by lab, in ascending lab number.
    for (const LabGoods& lab : GetAvatarLabs()) {
        std::vector<InvenGoods> placed = lab.GetComponents(GoodsType::AVATAR);
        avatars.insert(avatars.end(), placed.begin(), placed.end());
    }
    return avatars;
}

std::vector<InvenGoods> ZuInvenManager::GetAvatarsInProductionLab() const {
    std::vector<InvenGoods> avatars;
    for (const LabGoods& lab : GetProductionLabs()) {
        std::vector<InvenGoods> placed = lab.GetComponents(GoodsType::AVATAR);
        avatars.insert(avatars.end(), placed.begin(), placed.end());
    }
    return avatars;
}

bool ZuInvenManager::IsContainsInLab(std::int64_t invenNum, LabType type, const LabGoods*& lab) const {
    for (const LabGoods& held : labGoodsList) {
        if (held.labType == type && held.Contains(invenNum)) {
            // Points into the held labs, so it is good only until labGoodsList next changes.
            lab = &held;
            return true;
        }
    }
    lab = nullptr;
    return false;
}

const InvenGoods* ZuInvenManager::FindLabComponent(std::int64_t invenNum) const {
    // Searches the owned goods, not the contents of the labs.
    for (const InvenGoods& entry : invenGoodsList)
        if (entry.num == invenNum) return &entry;
    return nullptr;
}

const LabProduction* ZuInvenManager::GetLabProduction(std::int64_t labNum) const {
    for (const LabProduction& production : labProductionList)
        if (production.labNum() == labNum) return &production;
    return nullptr;
}

// --- the update event ---

ZuInvenManager::HandlerId ZuInvenManager::AddOnUpdateInven(UpdateInvenHandler handler) {
    // Numbers count up from 1 and are not given again after a removal, so an old id cannot remove
    // a newer handler.
    const HandlerId id = nextHandlerId++;
    handlers.emplace_back(id, std::move(handler));
    return id;
}

void ZuInvenManager::RemoveOnUpdateInven(HandlerId id) {
    // An id that is not held removes nothing.
    std::erase_if(handlers, [id](const auto& held) { return held.first == id; });
}

void ZuInvenManager::RaiseOnUpdateInven() {
    // Decided: a handler removed while the event runs is not called any
    // more (its screen may be gone); one added then waits for the next raise.
    const std::vector<std::pair<HandlerId, UpdateInvenHandler>> snapshot = handlers;
    // Running from the copy keeps the loop valid when a handler adds or removes others, and keeps
    // a handler that removes itself alive until it returns.
    for (const auto& [id, handler] : snapshot) {
        // Looked up again before each call, because an earlier handler in this same raise may have
        // removed this one.
        const bool subscribed =
            std::any_of(handlers.begin(), handlers.end(), [id = id](const auto& held) { return held.first == id; });
        // Calling an empty std::function would throw, so such a handler is passed over.
        if (subscribed && handler) handler();
    }
}

// The first read after setting the flag gives true, and the next gives false.
bool ZuInvenManager::p_isInstantForceRefresh() { return std::exchange(isInstantForceRefresh, false); }

// --- switching a cosmetic ---

void ZuInvenManager::OnChange(const Duskwarden::Model::ProvideResult& result) {
    if (!result.goods) {
        ZuLogger::LogError("[ZuPurchaseManager.OnChange] the change purchase granted no goods");
        return;
    }
    const Goods& granted = *result.goods;
    const GoodsType type = granted.goodsType();
    const std::string grantedName = GoodsTexts::GetName(granted);
    const std::string typeName = Duskwarden::Model::GoodsTypeExtension::GetName(type);
    std::string notice = LocalizationDB::StringFormat("{0}(이)가 {1}(으)로 변경되었습니다.", typeName, grantedName);

    // The entries of the granted type (held by position: they are changed in place).
    std::vector<InvenGoods*> sameType;
    // These pointers hold only while invenGoodsList neither grows nor shrinks, so nothing may be
    // added or erased before the loop that sets the flags is done.
    for (InvenGoods& entry : invenGoodsList)
        if (entry.goodsType() == type) sameType.push_back(&entry);

    if (type == GoodsType::CHARACTER_VOICE) {
        // A temporary entry, made because VoiceCharacter takes an InvenGoods and the granted goods
        // is not one.
        InvenGoods grantedVoice(type, granted.subType(), granted.amount);
        const std::optional<std::int32_t> character = VoiceCharacter(grantedVoice);
        const CharacterDB* characters = GameDB::character();
        // Without a character or its table the name is empty, and the notice is built all the
        // same.
        const std::string characterName = character && characters ? characters->GetCharacterName(*character)
                                                                  : std::string();
        notice = LocalizationDB::StringFormat("{0}의 목소리가 {1}(으)로 변경되었습니다.", characterName, grantedName);
        // Each character has a voice pack of its own in use.
        std::erase_if(sameType, [&](const InvenGoods* entry) { return VoiceCharacter(*entry) != character; });
    }

    // Decided: the check comes before any flag changes, so a change to goods
    // the player does not own leaves the cosmetic in use as it was.
    const bool owned = std::any_of(sameType.begin(), sameType.end(),
                                   [&](const InvenGoods* entry) { return entry->subType() == granted.subType(); });
    if (!owned) {
        ZuLogger::LogError("[ZuPurchaseManager.OnChange] not founded goods || subType : " + granted.subType());
        return;
    }
    // Holds copies, so the request does not depend on the pointers in sameType.
    std::vector<InvenGoods> changed;
    for (InvenGoods* entry : sameType) {
        // One pass turns the granted entry on and the others off. If BASIC is in use and another
        // background is granted, BASIC becomes false and the other true, and both are sent.
        entry->isActivated = entry->subType() == granted.subType();
        changed.push_back(*entry);
    }
    const std::string message = notice + "\n\n" + LocalizationDB::Dynamic("Lobby_LUI/Shop_Item_PopUp_Desc/EffectItem");
    // The request's own handling replaces the signed-in player's owned goods
    // too; the manager of this login may be gone when the reply comes.
    InvenApi::RequestSaveInven(changed, [this, alive = alive_.Watch(), message](const InvenApi::InvenResult& reply) {
        // The token is checked first because the captured pointer may be used only while the
        // manager lives; it does not keep the manager alive itself.
        if (alive.expired() || !reply.invenGoodsList) return;
        OnChangeSaved(*reply.invenGoodsList, message);
    });
}

void ZuInvenManager::OnChangeSaved(std::vector<InvenGoods> saved, const std::string& message) {
    // Adds the defaults to the saved goods again and raises the event, so the screens are told
    // before the box opens.
    Replace(std::move(saved));
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessage(message, "", ZuE_MESSAGE_BOX_TYPE::OK, {});
    // Plays even when there is no message box to show.
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_EQUIP);
}
