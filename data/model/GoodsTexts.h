#pragma once
// The texts and icons of a goods entry: its name, description and the
// smaller texts around it, its amount text, the atlas and sprite of its icon
// and its currency texture. They are the goods record's operations, kept
// here, above the record, because they read the game-data tables (through
// dw::GoodsCatalog), the text database and the resource manager.
//
// Lookups: a missing text key shows the key itself (and is logged), except
// where a rule says "quiet" (an empty text). Texts of the text database used
// as formats never break a screen: a malformed one is shown unformatted.
#include <optional>
#include <string>

#include "data/model/GoodsCatalog.h"
#include "data/records/Goods.h"
#include "data/records/OwnedGoods.h"
#include "data/records/ZuAtlasType.h"

namespace pf {
class Texture;
} // namespace pf

struct GoodsTexts {
    using Goods = Duskwarden::Model::Goods;
    using InvenGoods = Duskwarden::Model::InvenGoods;

    // By goods type (ASSET by the currency, characters and skins by the
    // tables, DNA by the signature's name, rows of the catalogues); every
    // other type GetDefaultName.
    static std::string GetName(const Goods& goods);
    // The name with " Live2D" for a Live2D skin and with a space and the
    // (quiet) text of "스킨" for a skin.
    static std::string GetDetailName(const Goods& goods);
    // The text of "GoodsName/<type>/<sub type>"; "Error" when that text is empty.
    static std::string GetDefaultName(const Goods& goods);

    // By goods type; every other type GetDefaultDesc. The DNA description
    // names the signature only for an owned entry.
    // Decided: "owned" is the static type: the InvenGoods overload.
    static std::string GetDesc(const Goods& goods);
    static std::string GetDesc(const InvenGoods& goods);
    // The text of "GoodsDesc/<type>/<sub type>"; "Error" when that text is empty.
    static std::string GetDefaultDesc(const Goods& goods);
    static std::string GetDescAdd(const Goods& goods);
    static std::string GetConcept(const Goods& goods);
    // A PACK entry's caution names the given pack row's detail type.
    static std::string GetCaution(const Goods& goods, const dw::GoodsCatalog::Pack* packData);
    static std::string GetMailTypeDesc(const Goods& goods);
    static std::string GetZovuzaPassDetail(const Goods& goods);

    // A format with one placeholder for the amount ("{0}개"); for ZOVUZA_PASS
    // the finished text.
    static std::string GetAmountFmt(const Goods& goods);
    static std::string GetAmount(const Goods& goods);
    // The name, a space (a line break) and the amount text.
    // Decided: the name is not part of the format, so a name holding "{" or
    // "}" shows as it is instead of breaking the text.
    static std::string GetNameWithAmount(const Goods& goods);
    static std::string GetNameWithAmount2Line(const Goods& goods);

    // The icon's atlas; none for a TICKET other than "CHARACTER_EXP_25".
    static std::optional<ZuE_ATLAS_TYPE> GetSpriteAtlas(const Goods& goods);
    // The icon's sprite name; none for a RESEARCHER_TITLE without its row.
    static std::optional<std::string> GetSpriteName(const Goods& goods);
    static std::string GetLobby4thSprite(const Goods& goods);
    // "AssetIcon_<asset type>_<amount>" when the sub type names a currency,
    // else "rainbow".
    static std::string GetAssetTextureName(const Goods& goods);
    // That texture through the resource manager (preloaded); none when the
    // resource manager is not there.
    static pf::Texture* GetAssetTexture(const Goods& goods);

    // The signature manager's name of a DNA: the formatted text of
    // "GoodsName/DNA/DNA" with the character's name (the class read by name in
    // any letter case; empty when the class has no row) and the signature
    // kind's text.
    static std::string GetSignatureName(const std::string& characterClass, const std::string& signatureType);

    static constexpr const char* GiftBoxSprite = "Lobby_Mail_Icon_Giftbox";
};
