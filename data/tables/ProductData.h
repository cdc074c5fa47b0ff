#pragma once
// The shop products' pictures and texts, from the client table
// "ProductData.xml" of the content bundles: for each product the client
// names in code (ProductName), its server product id, whether its picture is
// an atlas sprite or a texture, and the text keys of its name and purchase
// popup. Screens ask by ProductName, and turn server product ids back into
// ProductName. The game-data loader calls LoadData once the game-data tables
// are loaded.
//
// Decided: LoadData also empties the id and pack caches. They hold answers
// computed from the loaded entries and the product table; kept over a reload
// they would go on answering from the earlier data.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records/ModelRecords.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class Texture;
namespace ui {
class Atlas;
}
} // namespace pf

namespace Duskwarden::Model {

class ZuProductConfig {
public:
    PF_ENUM_IN_CLASS(ArtResourceType, std::int32_t, (Sprite, 0), (Texture, 1));

    // One element of the file.
    struct ProductMeta {
        std::string productId; // Product.productId; empty when the element has none
        ArtResourceType artResourceType = ArtResourceType::Sprite;
        std::string resourceName; // sprite name in the atlas, or texture name
        // A ZuE_ATLAS_TYPE value name ("LobbyUI_4th"); none when absent.
        std::optional<std::string> atlas;
        // Text keys; none when the attribute is absent (an empty attribute
        // counts as given).
        std::optional<std::string> localizationName;
        std::optional<std::string> localizationPopupDesc;
        std::optional<std::string> localizationPopupTooltip;
    };

    static constexpr const char* ATLAS_COMMON = "Common";
    static constexpr const char* ATLAS_POTENTIAL = "PotentialIcons";
    static constexpr const char* ATLAS_LOBBY_UI_4th = "LobbyUI_4th";
    static constexpr const char* NULL_TEXTURE = "rainbow";
    // The meta of a product without an entry: no id, the texture "rainbow".
    static const ProductMeta& NULL_META();

    // Reads "ProductData.xml" (a missing file leaves no entries): each child
    // of the root "ProductData" is one product named by its element, the
    // first element of a name wins, comments are skipped. An element name
    // that is no ProductName is logged by the enum conversion and stored as
    // NONE; a missing "ProductId" logs "[ProductData-<name>] DataLoad Failed
    // !!! - productId" and the entry keeps no id. Empties the caches first.
    static void LoadData();

    static const ProductMeta& MetaFind(ProductName name);
    static std::string GetProductId(ProductName name);
    static ArtResourceType GetArtResourceType(ProductName name);
    // The atlas name; "" when the entry names none.
    static std::string GetAtlasName(ProductName name);
    // The sprite name; for a texture logs "[ProductConfig.GetSpriteName] <name>
    // is Texture. There is no sprite name" and gives "".
    static std::string GetSpriteName(ProductName name);
    // For a sprite, the atlas the resource manager loads for the atlas name
    // (an unknown name gives Common, "None" none); none after logging
    // "[ProductMeta.GetAtlas] <atlas name or NULL> is not valid resource."
    // when none loads. For a texture logs "[ProductConfig.GetAtlas] <name> is
    // Texture. There is no atlas" and gives none.
    static pf::ui::Atlas* GetAtlas(ProductName name);
    // For a texture, the texture of resourceName (preloaded), or "rainbow"
    // when it does not load. For a sprite logs "[ProductConfig.GetTexture]
    // <name> is Sprite. There is no Texture2D resource" and gives "rainbow".
    static pf::Texture* GetTexture(ProductName name);

    // Texts of the text database (a missing key gives the key itself). Each
    // uses the entry's key when given, else the key built from the product id.
    static std::string GetLocalizationName(ProductName name);  // "Lobby_LUI/Shop_Item_Name/<id>"
    static std::string GetLocalizationDesc(ProductName name);  // always "Lobby_LUI/Shop_Item_Desc/<id>"
    static std::string GetLocalizationPopupDesc(ProductName name);    // "Lobby_LUI/Shop_Item_PopUp_Desc/<id>"
    static std::string GetLocalizationPopupTooltip(ProductName name); // "Lobby_LUI/Shop_Item_PopUp_Tooltip/<id>"
    // The tooltip key itself, not its text.
    static std::string GetLocalizationPopupTooltipKey(ProductName name);

    // The first entry, in file order, with that product id; NONE when none
    // has it. A found answer is cached by id; NONE is never cached.
    static ProductName GetProductName(std::string_view productId);
    static bool TryGetProductName(std::string_view productId, ProductName& name);
    static bool IsMatchingProductId(ProductName name, std::string_view productId);

    // True exactly for SEASON_VOTE_BY_GEM_1 (64) to SEASON_VOTE_BY_VORN_POINT_100 (72).
    static bool needCheckAvailable(ProductName name);
    // The value's name contains "ACTUATION": the skin-and-voice packs.
    static bool IsActuationSkinProduct(ProductName name);
    // The value's name is the name of a MembershipType value; NONE is one.
    static bool IsMembershipProduct(ProductName name);

    // The entries in file order (for the sample-table checks).
    static std::vector<std::pair<ProductName, ProductMeta>> Entries();
};

} // namespace Duskwarden::Model
