#pragma once
// What the data model's tables (data) are to the views below it: the rows and
// pictures the lobby kit's goods cards, product pictures, league and mastery
// views, the price box's currency and the signature icon show. Without a
// player no row exists: each view shows nothing for it, as its comments say.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/Hooks.h"
#include "platform/lib/Color.h"

namespace pf {
class Texture;
} // namespace pf

namespace dw {

class CoreGameTables {
public:
    virtual ~CoreGameTables() = default;
    // --- the goods cards and product pictures ---
    // GoodsTexts.GetName and GoodsExtension.ResourceMeta of the goods; none
    // without a picture.
    virtual std::optional<GoodsCardArt> GoodsArt(const GoodsCardGoods& goods) const = 0;
    // ZuProductConfig's picture of a ProductName number; none without its meta.
    virtual std::optional<GoodsCardArt> ProductArt(int productName) const = 0;
    // CharacterDB.GetSkinTexture(skinCode, false) and
    // GetDefaultProfileSprite(characterClass); none when unknown.
    virtual pf::Texture* CharacterSkinTexture(int skinCode) const = 0;
    virtual pf::Texture* CharacterProfileTexture(int characterClass) const = 0;
    // ResearchLevelDB.GetLevelIconName(level).
    virtual std::string ResearchLevelIconName(int level) const = 0;
    // --- the league and mastery views (League values MOUSE5 1 .. DRAGON1 50) ---
    // LeagueExtension.GetIconName, LeagueData.GetLevelMarkSprite() and its
    // localized name; none without a table row.
    virtual std::optional<LeagueShown> ShownLeague(int league) const = 0;
    // LeagueDB.GetPointFromServer; the server's point without a table.
    virtual int LeaguePointFromServer(bool isCarnivorousLeague, int serverPoint) const = 0;
    // WeaponTypeExtension.GetIconName of a ZuE_WEAPON_TYPE value.
    virtual std::string WeaponIconName(int weaponType) const = 0;
    // VeteranGradeExtension.GetName of the grade of the mastery rank the
    // weapon type reaches at that familiarity (BattleDB).
    virtual std::string MasteryGradeName(int weaponType, float familiarity) const = 0;
    // --- a currency (a PurchaseMethod number) ---
    // PurchaseMethodExtension.GetSpriteName: the icon sprite; empty for a
    // method without one.
    virtual std::string CurrencySpriteName(int purchaseMethod) const = 0;
    // PurchaseMethodExtension.GetAlertText: the looked-up shortage text.
    virtual std::string CurrencyShortageText(int purchaseMethod) const = 0;
    // PurchaseMethodExtension.GetPopupStyle as a PopupButtonStyle number.
    virtual int CurrencyPopupStyle(int purchaseMethod) const = 0;
    // --- the signature icon (a ZuE_CharacterClass and a ZuE_SignatureType number) ---
    // CharacterDB.GetDefaultEventStateTexture: the default event-state
    // picture of the character's default skin; none when unknown.
    virtual pf::Texture* SignatureCharacterTexture(int characterClass) const = 0;
    // ZuSignatureTypeExtension.GetColor(type, alpha): the kind's colour, the
    // alpha above 0 replacing the colour's.
    virtual pf::Color SignatureTypeColor(int signatureType, float alpha) const = 0;
    // ZuEnum.TryGetValueAllCase of both names (as given, title case, upper
    // case): the two numbers, 0 for a name that is no value.
    virtual std::pair<int, int> SignatureNamesToValues(std::string_view characterText,
                                                       std::string_view signatureText) const = 0;
};

} // namespace dw
