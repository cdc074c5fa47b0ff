#pragma once
// A small world for the skin collection: the skin rows of the detail
// screen's fixture (class 1: 101 default, 102 with a Live2D model whose
// animated form is graded Legend, 103; class 2: 201 default, 202;
// class 3: 301 default), a collection table of the codes a test names,
// and the player's characters and skin records.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/player/ZuPlayerInfo.h"
#include "data/records/CharacterCollection.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/CollectionDB.h"
#include "data/tables/GameDB.h"
#include "features/shop/ZuProductManager.h"
#include "platform/lib/Json.h"
#include "tests/features_characters/CharacterDetailFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace skincollectiontest {

inline std::string Catalogue() {
    std::string live2D = detailtest::SkinRow(102, "Zividu", false, true, "Rare");
    live2D.replace(live2D.find("Grade_Live2D=\"Rare\""), 19, "Grade_Live2D=\"Legend\"");
    return "<CharacterSkinData>" + detailtest::SkinRow(101, "Zividu", true, false, "Common") + live2D +
           detailtest::SkinRow(103, "Zividu", false, false, "Epic") +
           detailtest::SkinRow(201, "Rurad", true, false, "Common") +
           detailtest::SkinRow(202, "Rurad", false, false, "Uncommon") +
           detailtest::SkinRow(301, "Zahir", true, false, "Common") + "</CharacterSkinData>";
}

// The tables; collections: {code, skin codes} with a gold reward of 100 x code.
inline void InstallTables(const std::vector<std::pair<int, std::vector<int>>>& collections) {
    dwtest::CoreRoles().Resources().loadTextAsset =
        [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        const std::string text = name == "CharacterSkinData.xml" ? Catalogue() : std::string();
        if (text.empty()) return std::nullopt;
        return std::vector<std::uint8_t>(text.begin(), text.end());
    };
    GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
        R"({"characters":[{"cod":1,"dcs":101,"acs":[101,102,103]},)"
        R"({"cod":2,"dcs":201,"acs":[201,202]},{"cod":3,"dcs":301,"acs":[301]}]})")));
    CollectionDB::Model model;
    for (const auto& [code, skins] : collections) {
        Duskwarden::Model::SkinCollectionData row;
        row.code = code;
        row.characterSkinTypes = skins;
        row.goods = Duskwarden::Model::Goods(Duskwarden::Model::GoodsType::ASSET, "GOLD", 100 * code);
        model.skinCollectionList.push_back(std::move(row));
    }
    GameDB::set_collection(std::make_shared<CollectionDB>(std::move(model)));
}

inline void Characters(std::vector<Duskwarden::Model::Character> characters) {
    ZuPlayerInfo::Get().p_characters = std::move(characters);
}
inline void Skins(const std::vector<Duskwarden::Model::CharacterSkin>& skins) {
    ZuProductManager::Instance().SetAllSkinList(skins);
}

inline Duskwarden::Model::UserCollection Progress(int code, int value, bool rewarded = false) {
    Duskwarden::Model::UserCollection entry;
    entry.collection = code;
    entry.value = value;
    entry.rewarded = rewarded;
    return entry;
}

} // namespace skincollectiontest
