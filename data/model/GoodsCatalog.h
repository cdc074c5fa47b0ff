#pragma once
// What the goods texts, icons and resources read of the game-data tables:
// character and skin names and pictures (the character table), potential
// skills with their specialty skill (the product and skill tables), pack
// rows and the rows of the cosmetic catalogues.
//
// Each answer reads GameDB's tables when asked; without a table it reads as
// "no row", which every goods rule already handles with its fallback.
#include <cstdint>
#include <optional>
#include <string>

#include "core/config/ModelEnums.h"

namespace pf {
class Texture;
} // namespace pf

namespace dw {

struct GoodsCatalog {
    // A potential-skill row of the product table with the skill its
    // character specialty names in the skill table.
    struct PotentialSkill {
        std::int32_t specialty = 0;
        std::string name;
        std::string desc;
        std::string iconSprite;
    };
    // A pack row: its own name and description when it carries them, and the
    // name of its detail type.
    struct Pack {
        std::optional<std::string> name;
        std::optional<std::string> desc;
        std::string detailTypeName;
    };
    // A row of a catalogue, found by goods type and key. What each type's row
    // fills: FURNITURE code; AVATAR code and texture; BACKGROUND, LANTERN,
    // EMOTICON, TICKET, ANNOUNCE and RESEARCHER_TITLE texture; BGM texture
    // (the music's file name); CHARACTER_VOICE and MONOLOGUE skinCode;
    // MATCHING_CARD backgroundKey (the background row it shows).
    struct Row {
        std::int32_t code = 0;
        std::string texture;
        std::int32_t skinCode = 0;
        std::string backgroundKey;
    };

    // The character's name; none without the table or the class's row (the
    // table logs a class it lacks).
    static std::optional<std::string> CharacterName(std::int32_t characterClass);
    // The skin's name (empty when the skin is unknown).
    static std::string SkinName(std::int32_t skinCode);
    // The default skin code of the class; none as for CharacterName.
    static std::optional<std::int32_t> DefaultSkinCode(std::int32_t characterClass);
    // The skin's full picture and profile picture, as the character table
    // loads them: its "placeholder" texture when missing, none without a
    // resource manager.
    static pf::Texture* SkinTexture(std::int32_t skinCode);
    static pf::Texture* SkinProfileTexture(std::int32_t skinCode);
    // The product table's potential-skill row whose type is the key (first in
    // file order), with the texts and icon of its specialty skill when the
    // skill table holds it; none without the product table or the row.
    static std::optional<PotentialSkill> FindPotentialSkill(const std::string& key);
    // The product table's pack row whose type is the key (first in file
    // order); none without the table or the row.
    static std::optional<Pack> FindPack(const std::string& key);
    // The row of the product table's catalogues (the ticket rows for TICKET)
    // whose sub type is the key, first in file order; none without the table
    // or the row, and for a type no catalogue holds. A miss is not logged:
    // goods without a row show their fallback.
    static std::optional<Row> FindRow(Duskwarden::Model::GoodsType type, const std::string& key);
};

} // namespace dw
