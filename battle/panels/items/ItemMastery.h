#pragma once
// The weapon-mastery facts the item widgets share: the player's mastery
// value of a weapon type and whether it sits at the lowest grade, where a
// weapon is unsuited to the character.
#include <cstdint>

class ItemData;
namespace Duskwarden::Model {
enum class ZuE_WEAPON_TYPE : std::int32_t;
} // namespace Duskwarden::Model

namespace item_mastery {

// The mastery value that marks the lowest grade.
inline constexpr int kLowestMastery = 55;

// The local player's mastery value of the type; 0 outside a match.
float Familiarity(Duskwarden::Model::ZuE_WEAPON_TYPE type);
// The value, cut to whole points, is the lowest grade's.
bool IsLowest(float familiarity);
// Non-weapons pass; a weapon fails when the player holds its type at the
// lowest grade.
bool IsVeteranGrade(const ItemData& row);

} // namespace item_mastery
