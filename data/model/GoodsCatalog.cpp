/*
 * Answers lookups about shop goods by reading the tables that GameDB hands out and copying the
 * wanted values into small result records. Character questions go by numeric code to the character
 * table, while goods are found by their type text in the product lists. A table that is not there
 * and a key without a row give the same empty optional, so callers cannot tell the two apart. The
 * skin lookups pass straight through to CharacterDB and have no such empty case of their own.
 */
#include "data/model/GoodsCatalog.h"

#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/SkillDB.h"

namespace {

// The first row of the list whose sub type (as typeOf reads it) is the key.
template <class List, class TypeOf>
const typename List::value_type* GoodsCatalogRowOf(const List& rows, const std::string& key, TypeOf typeOf) {
    // A linear scan in list order, so with duplicate keys the earliest row wins: for types "a",
    // "b", "a" and key "a" the result is the first element. The pointer refers into the list
    // itself and is good only while that list stays alive and unchanged.
    for (const auto& row : rows)
        if (typeOf(row) == key) return &row;
    return nullptr;
}

} // namespace

namespace dw {

std::optional<std::string> GoodsCatalog::CharacterName(std::int32_t characterClass) {
    const CharacterDB* table = GameDB::character();
    const CharacterClassData* row = table ? table->Find(characterClass) : nullptr;
    if (!row) return std::nullopt;
    return row->Name();
}

std::string GoodsCatalog::SkinName(std::int32_t skinCode) { return CharacterDB::GetSkinName(skinCode); }

// An unknown class gives nullopt rather than 0, so a stored default code of 0 stays
// distinguishable from a missing row.
std::optional<std::int32_t> GoodsCatalog::DefaultSkinCode(std::int32_t characterClass) {
    const CharacterDB* table = GameDB::character();
    const CharacterClassData* row = table ? table->Find(characterClass) : nullptr;
    if (!row) return std::nullopt;
    return row->defaultSkinCode;
}

pf::Texture* GoodsCatalog::SkinTexture(std::int32_t skinCode) { return CharacterDB::GetSkinTexture(skinCode, false); }

pf::Texture* GoodsCatalog::SkinProfileTexture(std::int32_t skinCode) {
    return CharacterDB::GetSkinProfileTexture(skinCode);
}

std::optional<GoodsCatalog::PotentialSkill> GoodsCatalog::FindPotentialSkill(const std::string& key) {
    const ProductDB* products = GameDB::product();
    if (!products) return std::nullopt;
    for (const Duskwarden::Model::PotentialSkillData& row : products->potentialSkills) {
        if (row.type != key) continue;
        // The row's specialty number doubles as the skill's row id. It is filled in before the
        // skill lookup, so a missing skill still yields a result with the code set and the name,
        // description and icon left empty.
        PotentialSkill potential{row.characterSpecialty, {}, {}, {}};
        const SkillDB* skills = GameDB::skill();
        if (const SkillData* skill = skills ? skills->Find(row.characterSpecialty) : nullptr) {
            potential.name = skill->GetName(false);
            potential.desc = skill->GetDesc(false);
            potential.iconSprite = skill->GetIconSprite();
        }
        return potential;
    }
    return std::nullopt;
}

std::optional<GoodsCatalog::Pack> GoodsCatalog::FindPack(const std::string& key) {
    const ProductDB* products = GameDB::product();
    if (!products) return std::nullopt;
    for (const PackData& pack : products->packs)
        if (pack.type == key)
            return Pack{pack.GetName(), pack.GetDesc(), PfEnumTable(pack.packDetailType).ToString(pack.packDetailType)};
    return std::nullopt;
}

// Each kind has its own list, and a hit fills only the fields that kind has; the rest of the row
// keeps its defaults. Callers must therefore read the field that matches the type they asked for.
std::optional<GoodsCatalog::Row> GoodsCatalog::FindRow(Duskwarden::Model::GoodsType type, const std::string& key) {
    using G = Duskwarden::Model::GoodsType;
    const ProductDB* products = GameDB::product();
    if (!products) return std::nullopt;
    // The spelled-out reference return type matters: a deduced one would copy the string for every
    // row compared.
    const auto typeName = [](const auto& row) -> const std::string& { return row.p_type(); };
    const auto announceName = [](const Duskwarden::Model::AnnounceType& row) -> const std::string& {
        return row._type;
    };
    Row found;
    switch (type) {
    case G::FURNITURE:
        if (const auto* row = GoodsCatalogRowOf(products->furnitureList(), key, typeName)) {
            found.code = row->p_code();
            return found;
        }
        break;
    case G::AVATAR:
        if (const auto* row = GoodsCatalogRowOf(products->avatarList(), key, typeName)) {
            found.code = row->p_code();
            found.texture = row->p_texture();
            return found;
        }
        break;
    case G::BACKGROUND:
        if (const auto* row = GoodsCatalogRowOf(products->backgroundList(), key, typeName)) {
            found.texture = row->p_texture();
            return found;
        }
        break;
    case G::LANTERN:
        if (const auto* row = GoodsCatalogRowOf(products->lanternList(), key, typeName)) {
            found.texture = row->p_texture();
            return found;
        }
        break;
    case G::EMOTICON:
        if (const auto* row = GoodsCatalogRowOf(products->emoticonList(), key, typeName)) {
            found.texture = row->p_texture();
            return found;
        }
        break;
    case G::RESEARCHER_TITLE:
        if (const auto* row = GoodsCatalogRowOf(products->researcherTitleList(), key, typeName)) {
            found.texture = row->p_texture();
            return found;
        }
        break;
    case G::TICKET:
        if (const auto* row = GoodsCatalogRowOf(
                products->tickets, key, [](const ::TicketType& ticket) -> const std::string& { return ticket.type; })) {
            found.texture = row->texture;
            return found;
        }
        break;
    case G::ANNOUNCE:
        if (const auto* row = GoodsCatalogRowOf(products->announceList(), key, announceName)) {
            found.texture = row->_texture;
            return found;
        }
        break;
    case G::BGM:
        if (const auto* row = GoodsCatalogRowOf(products->bgmList(), key, typeName)) {
            // For music the texture field carries the sound's file name, not an image.
            found.texture = row->p_fileName();
            return found;
        }
        break;
    case G::CHARACTER_VOICE:
        if (const auto* row = GoodsCatalogRowOf(products->characterVoiceList(), key, typeName)) {
            found.skinCode = row->p_skinCode();
            return found;
        }
        break;
    case G::MONOLOGUE:
        // Monologue rows are read through the announce reader, so their type must stay usable as
        // an AnnounceType.
        if (const auto* row = GoodsCatalogRowOf(products->monologueList(), key, announceName)) {
            found.skinCode = row->_characterSkinType;
            return found;
        }
        break;
    case G::MATCHING_CARD:
        if (const auto* row = GoodsCatalogRowOf(products->matchingCardList(), key, typeName)) {
            found.backgroundKey = row->p_backgroundType();
            return found;
        }
        break;
    // A kind without a case ends in the same nullopt as an unknown key, so a newly added kind
    // stays unfindable until it gets its own case.
    default: break;
    }
    return std::nullopt;
}

} // namespace dw
