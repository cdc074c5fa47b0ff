// The character table's skin and grade catalogues from arbitrary bytes: the
// input is served as both "CharacterSkinData.xml" and "CharacterGradeData.xml"
// and the table is built as a download builds it. Building never raises
// (a bad file, a bad key or a bad number leaves entries out), and every
// entry read answers its lookups, grade sprites and crops.
#include "core/Hooks.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "tests/support/CoreRoleDoubles.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    dwtest::CoreRoles().Resources().loadTextAsset = [&](const std::string&) { return std::optional(bytes); };
    std::shared_ptr<CharacterDB> table;
    try {
        table = std::make_shared<CharacterDB>(CharacterDB::Model{});
    } catch (...) {
        __builtin_trap(); // a catalogue must never fail the table
    }
    GameDB::set_character(table);
    for (const CharacterSkinData& skin : table->GetCharacterSkinList()) {
        if (table->FindSkinData(skin.p_skinCode()) == nullptr) __builtin_trap();
        (void)table->IsSkinGradeOverCommon(skin.p_skinCode(), true);
        (void)table->GetSkinGradeBgSprite(skin.p_skinCode(), false);
        (void)CharacterDB::GetSkinGradeBigBgSprite(skin.p_grade());
        (void)CharacterDB::GetMatchingCharacterRect(skin.p_skinCode());
        (void)CharacterDB::GetLocalPosSeasonReview(skin.p_skinCode(), 100);
        (void)skin.IsInvalidPeriod();
    }
    for (int grade = 0; grade <= 5; ++grade)
        (void)table->GetCharacterGradeData(static_cast<Duskwarden::Model::CharacterGrade>(grade));
    GameDB::Clear();
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
    return 0;
}
