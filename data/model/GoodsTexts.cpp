/*
 * Works out what a screen shows for a goods entry: its name, description, caution, amount text,
 * atlas and sprite. Answers branch on the goods type; some types read GoodsCatalog or parse the
 * sub type as an enum, and the rest build a localization key from type and sub type. Both GetDesc
 * overloads meet in DescOf and differ only in a flag for owned goods. GetSpriteAtlas and
 * GetSpriteName are two halves of one answer, so a type changed in one has to be checked in the
 * other. Nothing is kept between calls.
 */
#include "data/model/GoodsTexts.h"

#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/AssetType.h"
#include "data/records/GoodsSubTypes.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/ZuEnum.h"
#include "data/records/ZuSignatureTypeExtension.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "platform/lib/Format.h"

namespace {

using namespace Duskwarden::Model;
using G = GoodsType;
using ZuScript::GameDB::ZuE_SignatureType;
using ZuScript::GameDB::ZuSignatureTypeExtension;

constexpr const char* kGiftBox = GoodsTexts::GiftBoxSprite;
constexpr const char* kConfidenceSyringe = "Lobby_Shop_Icon_Confidencesyringe";
// GetSpriteAtlas and GetSpriteName both compare with this sub type, for TICKET and INSTANT. They
// have to agree, because the syringe sprite is paired with the LobbyUI_4th atlas.
constexpr const char* kCharacterExp25 = "CHARACTER_EXP_25";

// This text becomes a segment of the localization keys, as in "GoodsName/" + type + "/" + sub
// type, so a change to it changes which texts are found.
std::string TypeName(GoodsType type) { return PfEnumTable(type).ToString(type); }

// The sprite the presentation file gives the change-ticket product of the
// key; empty without the product (the product table logs the miss), without
// its entry in the file, or when its picture is a texture.
std::string ChangeTicketSpriteOf(const std::string& key) {
    const ProductDB* products = GameDB::product();
    const Product* product = products ? products->GetChangeTicket(key) : nullptr;
    ProductName name{};
    // name is filled by TryGetProductName, so the two calls below may use it only after that call
    // has succeeded. The product test comes first because the call reads product->productId.
    if (!product || !ZuProductConfig::TryGetProductName(product->productId, name)) return std::string();
    if (ZuProductConfig::GetArtResourceType(name) != ArtResourceType::Sprite) return std::string();
    return ZuProductConfig::GetSpriteName(name);
}

std::string Lookup(std::string_view key) { return LocalizationDB::Dynamic(key); }
std::string Quiet(std::string_view key) { return LocalizationDB::LoadText(key); }

// The text of a key used as a format for the values (no particle fix-up).
template <class... A>
std::string LookupWith(std::string_view key, const A&... values) {
    return pf::FormatOrRaw(Lookup(key), values...);
}

// Makes an empty text visible on screen. Only the default name, the default description and the
// concept text pass through here; other lookups return an empty text as it is.
std::string OrError(std::string text) { return text.empty() ? std::string("Error") : text; }

// The sub type read as a currency (exact case; a failure is logged and reads as NONE).
AssetType AssetOf(const Goods& goods) { return ZuEnum::Convert<AssetType>(goods.subType()); }

std::string SkinName(const Goods& goods) { return dw::GoodsCatalog::SkinName(goods.GetIntSubType()); }

// The potential skill's specialty skill.
// Decided: a potential skill without its row shows empty texts instead of
// failing the screen.
std::optional<dw::GoodsCatalog::PotentialSkill> Potential(const Goods& goods) {
    return dw::GoodsCatalog::FindPotentialSkill(goods.subType());
}

// The number of labyrinth membership tickets the player owns.
int MembershipTicketCount() {
    // A missing player, a missing inventory and an inventory without the ticket all count as 0, so
    // the membership description can still be formatted.
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_invenManager) return 0;
    const InvenGoods* tickets = player->p_invenManager->GetInvenGoods(G::TICKET, "LABYRINTH_MEMBERSHIP_TICKET");
    return tickets ? tickets->amount : 0;
}

// Goes from the class's text to its enum value and uses that value as the class number in the
// character table. The enum's numbers and the table's class numbers therefore have to match. A
// class without a row gives an empty name.
std::string CharacterNameByText(const std::string& characterClass) {
    const auto value = ZuEnum::ConvertAllCase<ZuE_CharacterClass>(characterClass);
    return dw::GoodsCatalog::CharacterName(static_cast<std::int32_t>(value)).value_or(std::string());
}

// owned matters only for DNA; for other types both GetDesc overloads give the same text.
std::string DescOf(const Goods& goods, bool owned) {
    const std::string type = TypeName(goods.goodsType());
    switch (goods.goodsType()) {
    // The skin code is padded to five digits: 123 asks for "skinDesc_00123".
    case G::CHARACTER_SKIN: return Lookup(pf::Format("skinDesc_{0:00000}", goods.GetIntSubType()));
    case G::LIVE2D_SKIN_TICKET: return LookupWith("GoodsDesc/LIVE2D_SKIN_TICKET", SkinName(goods));
    case G::EXPERIENCE_TICKET: return LookupWith("GoodsDesc/EXPERIENCE_TICKET", SkinName(goods));
    case G::EXPERIENCE_SKIN:
        // The second value is the finished amount text with its unit, not the bare number, so the
        // localized format must not add a unit of its own.
        return LookupWith("GoodsDesc/EXPERIENCE_SKIN", SkinName(goods), GoodsTexts::GetAmount(goods));
    case G::POTENTIAL_SKILL: {
        const auto potential = Potential(goods);
        return potential ? potential->desc : std::string();
    }
    case G::MEMBERSHIP:
        // Only this membership has a number in its text: how many membership tickets the player
        // holds now. It does not use the entry's own amount.
        if (goods.subType() == "LABYRINTH_MEMBERSHIP")
            return LocalizationDB::StringFormat(pf::Format("GoodsDesc/{0}/{1}", type, goods.subType()),
                                                MembershipTicketCount());
        return Lookup("GoodsDesc/" + type + "/" + goods.subType());
    case G::PACK:
        // A missing row and a row without a description both lead to the default text. A
        // description that is present but empty is returned as it is, without "Error".
        if (const auto pack = dw::GoodsCatalog::FindPack(goods.subType()); pack && pack->desc) return *pack->desc;
        return GoodsTexts::GetDefaultDesc(goods);
    case G::FURNITURE:
        // The key uses the row's code, not the sub type, so without a row there is no key to ask
        // for and the text stays empty.
        if (const auto row = dw::GoodsCatalog::FindRow(G::FURNITURE, goods.subType()))
            return Lookup(pf::Format("Furniture/Desc/{0}", row->code));
        return std::string();
    case G::AVATAR:
        if (const auto row = dw::GoodsCatalog::FindRow(G::AVATAR, goods.subType()))
            return Lookup(pf::Format("GoodsDesc/AVATAR/{0:00000}", row->code));
        return std::string();
    case G::DNA: {
        std::pair<std::string, std::string> parts;
        // The tests run in this order so that parts is read only after a successful split: first
        // is the character class, second the signature type. Goods that are not owned, sample
        // types and sub types that cannot be split take the default description.
        if (owned && !goods.IsValidSampleType() && goods.TryGetExtractSubType(parts)) {
            const auto signature = ZuEnum::ConvertAllCase<ZuE_SignatureType>(parts.second);
            return LocalizationDB::StringFormat("GoodsDesc/DNA/DNA", CharacterNameByText(parts.first),
                                                ZuSignatureTypeExtension::GetTypeText(signature));
        }
        return GoodsTexts::GetDefaultDesc(goods);
    }
    default: return GoodsTexts::GetDefaultDesc(goods);
    }
}

} // namespace

std::string GoodsTexts::GetName(const Goods& goods) {
    switch (goods.goodsType()) {
    case G::ASSET:
        // The Korean literals are lookup keys, not finished texts, so editing one changes which
        // entry is found. A sub type that is not a currency reads as NONE and ends in the default
        // "Error".
        switch (AssetOf(goods)) {
        case AssetType::GOLD: return Lookup("금화");
        case AssetType::GEM: return Lookup("보석");
        case AssetType::VORNPOINT: return Lookup("보른포인트");
        case AssetType::CREDIT: return Lookup("크레딧");
        case AssetType::MILEAGE: return Lookup("마일리지");
        case AssetType::EXPERIMENT_MEMORY: return Lookup("GoodsName/EXPERIMENT_MEMORY");
        case AssetType::TOURNAMENT_POINT: return Lookup("GoodsName/TOURNAMENT_POINT");
        case AssetType::TOURNAMENT_TICKET: return Lookup("GoodsName/TOURNAMENT_TICKET");
        case AssetType::VOTE_TICKET: return Lookup("GoodsName/SEASON_VOTE");
        case AssetType::VOTE_STAMP: return Lookup("GoodsName/VOTE_STAMP");
        case AssetType::LABYRINTH_POINT: return Lookup("Not Implemnt");
        default: return "Error";
        }
    case G::CHARACTER:
    // The sub type is read as the class number here, whereas DNA carries its class as text and
    // goes through CharacterNameByText. A class without a row gives an empty name, not "Error".
    case G::CHARACTER_MAXGRADE: return dw::GoodsCatalog::CharacterName(goods.GetIntSubType()).value_or(std::string());
    case G::CHARACTER_SKIN:
    case G::LIVE2D_SKIN: return SkinName(goods);
    case G::LIVE2D_SKIN_TICKET: return LookupWith("GoodsName/LIVE2D_SKIN_TICKET", SkinName(goods));
    case G::EXPERIENCE_TICKET: return LookupWith("GoodsName/EXPERIENCE_TICKET", SkinName(goods));
    case G::EXPERIENCE_SKIN: return LookupWith("GoodsName/EXPERIENCE_SKIN", SkinName(goods));
    case G::POTENTIAL_SKILL: {
        const auto potential = Potential(goods);
        return potential ? potential->name : std::string();
    }
    case G::PACK:
        // The row's own name wins; without a row or a name in it, the name comes from the
        // localization key for the pack's sub type.
        if (const auto pack = dw::GoodsCatalog::FindPack(goods.subType()); pack && pack->name) return *pack->name;
        return GetDefaultName(goods);
    case G::FURNITURE:
        if (const auto row = dw::GoodsCatalog::FindRow(G::FURNITURE, goods.subType()))
            return Lookup(pf::Format("Furniture/Name/{0}", row->code));
        return std::string();
    case G::AVATAR:
        if (const auto row = dw::GoodsCatalog::FindRow(G::AVATAR, goods.subType()))
            return Lookup(pf::Format("GoodsName/AVATAR/{0:00000}", row->code));
        return std::string();
    case G::DNA: {
        std::pair<std::string, std::string> parts;
        // Unlike the description, the name does not depend on ownership: any DNA entry that is not
        // a sample and can be split is named after its character and signature.
        if (goods.IsValidSampleType() || !goods.TryGetExtractSubType(parts)) return GetDefaultName(goods);
        return GetSignatureName(parts.first, parts.second);
    }
    default: return GetDefaultName(goods);
    }
}

// Adds a suffix to tell apart two types that GetName answers alike: a skin and its Live2D form
// share the same skin name.
std::string GoodsTexts::GetDetailName(const Goods& goods) {
    switch (goods.goodsType()) {
    case G::LIVE2D_SKIN: return GetName(goods) + " Live2D";
    case G::CHARACTER_SKIN: return GetName(goods) + " " + Quiet("스킨");
    default: return GetName(goods);
    }
}

std::string GoodsTexts::GetDefaultName(const Goods& goods) {
    // A TICKET with sub type "CHARACTER_EXP_25" asks for "GoodsName/TICKET/CHARACTER_EXP_25". An
    // empty answer becomes "Error".
    return OrError(Lookup("GoodsName/" + TypeName(goods.goodsType()) + "/" + goods.subType()));
}

// The overload is chosen by the static type of the argument. An InvenGoods passed on as a Goods
// reference counts as not owned and gets the default DNA description.
std::string GoodsTexts::GetDesc(const Goods& goods) { return DescOf(goods, false); }
std::string GoodsTexts::GetDesc(const InvenGoods& goods) { return DescOf(goods, true); }

std::string GoodsTexts::GetDefaultDesc(const Goods& goods) {
    return OrError(Lookup("GoodsDesc/" + TypeName(goods.goodsType()) + "/" + goods.subType()));
}

std::string GoodsTexts::GetDescAdd(const Goods& goods) {
    const std::string type = TypeName(goods.goodsType());
    if (goods.goodsType() == G::AVATAR) {
        const auto row = dw::GoodsCatalog::FindRow(G::AVATAR, goods.subType());
        // Avatars are keyed by their five-digit code, as in their name and description, so an
        // avatar without a row has no additional text. The result skips OrError: an empty text
        // stays empty here.
        return row ? Quiet(pf::Format("GoodsDescAdd/{0}/{1:00000}", type, row->code)) : std::string();
    }
    return Quiet(pf::Format("GoodsDescAdd/{0}/{1}", type, goods.subType()));
}

std::string GoodsTexts::GetConcept(const Goods& goods) {
    const G type = goods.goodsType();
    // These two types use the sub type exactly as given, without padding, and may return an empty
    // text. Other types ask for the same key as GetDefaultDesc, with "Error" for an empty answer.
    if (type == G::CHARACTER_SKIN || type == G::LIVE2D_SKIN_TICKET)
        return Lookup("Concept/Skin_Name/" + goods.subType());
    return OrError(Lookup(pf::Format("GoodsDesc/{0}/{1}", TypeName(type), goods.subType())));
}

// packData is used only for packs, whose cautions are shared by detail type instead of being
// written per pack. It may be null; the key then ends in an empty segment after
// "GoodsCaution/PACK/". The caller looks the pack up, since this method does not.
std::string GoodsTexts::GetCaution(const Goods& goods, const dw::GoodsCatalog::Pack* packData) {
    const G type = goods.goodsType();
    if (type == G::PACK)
        return Lookup(pf::Format("GoodsCaution/{0}/{1}", TypeName(type), packData ? packData->detailTypeName : ""));
    return Lookup(pf::Format("GoodsCaution/{0}/{1}", TypeName(type), goods.subType()));
}

std::string GoodsTexts::GetMailTypeDesc(const Goods& goods) {
    // Currencies not named here fall out of the block and get the gift box text, like goods of
    // other types.
    if (goods.goodsType() == G::ASSET) {
        const std::string& sub = goods.subType();
        if (sub == "VORNPOINT") return Lookup("Lobby_LUI/Mail/Get_VP");
        if (sub == "GEM") return Lookup("Lobby_LUI/Mail/Get_Jewel");
        if (sub == "GOLD") return Lookup("Lobby_LUI/Mail/Get_Gold");
    }
    return Lookup("선물상자");
}

std::string GoodsTexts::GetZovuzaPassDetail(const Goods& goods) {
    switch (goods.goodsType()) {
    case G::CHARACTER_SKIN: return Lookup("SB_IP_40");
    case G::LIVE2D_SKIN_TICKET: return Lookup("SB_IP_41");
    case G::ZOVUZA_PASS_STORY: return Lookup("SB_IP_39");
    case G::BGM: return Lookup("SB_IP_47");
    // Types without a text of their own show the bare number without a unit: amount 3 gives "3".
    default: return std::to_string(goods.amount);
    }
}

// Returns a format with the amount still open, except for ZOVUZA_PASS, whose amount is already
// filled in. The period test comes first, so a type counted in days gets the day format even if a
// later line would match it.
std::string GoodsTexts::GetAmountFmt(const Goods& goods) {
    const G type = goods.goodsType();
    if (GoodsTypeExtension::GetAmountType(type) == AmountType::PERIOD_DAYS) return Lookup("{0}일");
    if (type == G::ZOVUZA_PASS) return LocalizationDB::StringFormat("SB_IP_48", goods.amount);
    if (type == G::CHARACTER) return Lookup("{0}종");
    if (type == G::ASSET && goods.subType() == "VORNPOINT") return Lookup("{0}점");
    return Lookup("{0}개");
}

// For 5 VORNPOINT the format is looked up under "{0}점"; where the localized text equals that key,
// the result is "5점".
std::string GoodsTexts::GetAmount(const Goods& goods) { return pf::FormatOrRaw(GetAmountFmt(goods), goods.amount); }

std::string GoodsTexts::GetNameWithAmount(const Goods& goods) { return GetName(goods) + " " + GetAmount(goods); }

std::string GoodsTexts::GetNameWithAmount2Line(const Goods& goods) { return GetName(goods) + "\n" + GetAmount(goods); }

std::optional<ZuE_ATLAS_TYPE> GoodsTexts::GetSpriteAtlas(const Goods& goods) {
    switch (goods.goodsType()) {
    case G::POTENTIAL_SKILL: return ZuE_ATLAS_TYPE::PotentialIcons;
    case G::SUPPLY_BOX: return goods.subType() == "ICE_BOX" ? ZuE_ATLAS_TYPE::Common : ZuE_ATLAS_TYPE::LobbyUI_4th;
    case G::TICKET:
        if (goods.subType() == kCharacterExp25) return ZuE_ATLAS_TYPE::LobbyUI_4th;
        // No atlas goes with the other tickets, and GetSpriteName gives them an empty name. The
        // caller has to check the optional before using it.
        return std::nullopt;
    case G::INSTANT: return goods.subType() == kCharacterExp25 ? ZuE_ATLAS_TYPE::LobbyUI_4th : ZuE_ATLAS_TYPE::Common;
    case G::CHARACTER:
    case G::CHARACTER_MAXGRADE:
    case G::CHARACTER_SKIN:
    case G::BOOSTER:
    case G::BOOSTER_DURATION:
    case G::MEMBERSHIP:
    case G::CHANGE_TICKET: return ZuE_ATLAS_TYPE::LobbyUI_4th;
    case G::PACK: return ZuE_ATLAS_TYPE::LobbyUI_6th;
    case G::RESEARCHER_TITLE: return ZuE_ATLAS_TYPE::Common_2;
    case G::DNA: return ZuE_ATLAS_TYPE::LobbyUI_7th;
    // Pairs with the gift box sprite that GetSpriteName returns by default. A type given its own
    // sprite there also needs a case here unless that sprite lies in Common.
    default: return ZuE_ATLAS_TYPE::Common;
    }
}

// An answer can be missing in two ways. nullopt comes only from a researcher title without a row;
// an empty text comes from a potential skill without a row, an unknown membership, other tickets
// and a change ticket without a sprite. Callers have to handle both.
std::optional<std::string> GoodsTexts::GetSpriteName(const Goods& goods) {
    switch (goods.goodsType()) {
    case G::ASSET:
        switch (AssetOf(goods)) {
        case AssetType::GOLD: return "Common_Icon_Gold";
        case AssetType::GEM: return "Common_Icon_Gem";
        case AssetType::VORNPOINT: return "Common_Icon_VornPoint";
        case AssetType::CREDIT: return "Common_Icon_Credit";
        case AssetType::MILEAGE: return "Common_Icon_Mileage";
        case AssetType::EXPERIMENT_MEMORY: return "Common_Icon_Experimental_memory";
        case AssetType::TOURNAMENT_POINT: return "Tp_Icon";
        case AssetType::TOURNAMENT_TICKET: return "Tournament_Ticket";
        case AssetType::VOTE_TICKET: return "Common_VoteToken";
        case AssetType::VOTE_STAMP: return "Common_Icon_Vote_Stamp";
        case AssetType::LABYRINTH_POINT: return "Common_Icon_PvE_Point";
        default: return kGiftBox;
        }
    case G::CHARACTER:
    case G::CHARACTER_MAXGRADE:
    case G::CHARACTER_SKIN: return "Lobby_Shop_Characterpack_Icon";
    case G::POTENTIAL_SKILL: {
        const auto potential = Potential(goods);
        return potential ? potential->iconSprite : std::string();
    }
    case G::BOOSTER:
    case G::BOOSTER_DURATION:
        // Both booster types read the sub type through the same enum, so a timed booster shows the
        // same picture as the plain one. An unknown sub type gets the gift box.
        switch (ZuEnum::Convert<BoosterType>(goods.subType())) {
        case BoosterType::GOLD: return "Lobby_Shop_Item_GBGM002";
        case BoosterType::VORNPOINT: return "Lobby_Starterpack_Pic_Vornpoint";
        case BoosterType::RANKPOINT: return "Lobby_Shop_Item_EBGM002";
        case BoosterType::CHARACTER_EXP: return "Lobby_StartOpt_Icon_Confidencebooster";
        default: return kGiftBox;
        }
    case G::SUPPLY_BOX:
        switch (ZuEnum::Convert<SupplyBoxType>(goods.subType())) {
        case SupplyBoxType::ICE_BOX: return "Lobby_Shop_Item_SBGM003";
        case SupplyBoxType::DEFENSIVE_BOX: return "Lobby_Shop_Item_SBGM002";
        case SupplyBoxType::OFFENSIVE_BOX: return "Lobby_Shop_Item_SBGM001";
        default: return kGiftBox;
        }
    case G::MEMBERSHIP:
        switch (ZuEnum::Convert<MembershipType>(goods.subType())) {
        case MembershipType::REVIVE: return "Common_Icon_ArsBe";
        case MembershipType::RESEARCH_SUPPORT: return "Common_Icon_RSupport";
        case MembershipType::EXPERT_RESEARCH_SUPPORT: return "Common_Icon_ExpertRSupport";
        case MembershipType::TOURNAMENT_TICKET_SUPPORT: return "TournamentMembership";
        case MembershipType::LABYRINTH_MEMBERSHIP: return "PvE_Membership";
        case MembershipType::LABYRINTH_BOOSTER: return "PvE_Booster";
        default: return std::string();
        }
    case G::TICKET: return goods.subType() == kCharacterExp25 ? kConfidenceSyringe : "";
    case G::INSTANT: return goods.subType() == kCharacterExp25 ? kConfidenceSyringe : kGiftBox;
    case G::ZOVUZA_PASS: return "Common_Icon_Ismpass";
    case G::ZOVUZA_PASS_STORY: return "Common_Icon_play";
    case G::EXPERIENCE_TICKET:
    case G::EXPERIENCE_SKIN: return "Common_Icon_ExperienceSkin";
    case G::RESEARCHER_TITLE:
        // The row's texture field serves as a sprite name here, to be looked up in the Common_2
        // atlas that GetSpriteAtlas gives for this type.
        if (const auto row = dw::GoodsCatalog::FindRow(G::RESEARCHER_TITLE, goods.subType())) return row->texture;
        return std::nullopt;
    case G::CHANGE_TICKET: return ChangeTicketSpriteOf(goods.subType());
    default: return kGiftBox;
    }
}

// Its sprites differ from those of GetSpriteName: GOLD gives "Lobby_Shop_Item_GDGM001" here and
// "Common_Icon_Gold" there. The two results are not interchangeable, and the atlas from
// GetSpriteAtlas belongs to the other one.
std::string GoodsTexts::GetLobby4thSprite(const Goods& goods) {
    if (goods.goodsType() == G::ASSET) {
        const std::string& sub = goods.subType();
        if (sub == "VORNPOINT") return "Lobby_Starterpack_Pic_Vornpoint";
        if (sub == "GEM") return "Lobby_Shop_Item_GMIP001";
        if (sub == "GOLD") return "Lobby_Shop_Item_GDGM001";
    }
    return kGiftBox;
}

std::string GoodsTexts::GetAssetTextureName(const Goods& goods) {
    AssetType asset = AssetType::NONE;
    // A sub type that is not a currency gives the name of the placeholder texture. Otherwise the
    // amount is part of the name: 100 GOLD asks for "AssetIcon_GOLD_100", so each amount shown
    // needs a texture of its own.
    if (!ZuEnum::TryGetValue(goods.subType(), asset)) return "rainbow";
    return pf::Format("AssetIcon_{0}_{1}", asset, goods.amount);
}

pf::Texture* GoodsTexts::GetAssetTexture(const Goods& goods) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    // Returns the load result as it is, without a second try for the placeholder, and null without
    // a resource manager. Callers have to accept null.
    return resources ? resources->LoadTexture(GetAssetTextureName(goods), true) : nullptr;
}

// Takes the two halves of a split DNA sub type as text, class first. The class name fills {0} and
// the signature text {1}, the same order as in the DNA description.
std::string GoodsTexts::GetSignatureName(const std::string& characterClass, const std::string& signatureType) {
    const auto signature = ZuEnum::ConvertAllCase<ZuE_SignatureType>(signatureType);
    return LocalizationDB::StringFormat("GoodsName/DNA/DNA", CharacterNameByText(characterClass),
                                        ZuSignatureTypeExtension::GetTypeText(signature));
}
