#pragma once
// Story actor names and appearances to the game's own pictures: the texture
// names of the downloaded bundles ("CharFull_00101_ANGRY", "MobFull_005",
// "ZUZED_SAD", "StandaloneTexture_Key"), and sprites cut from the game's UI
// atlases.
//
// - Vocabulary names match in any letter case: the existence tests try the
//   name as written, upper-cased, lower-cased and lower-then-title-cased; the
//   value is that of the first of as written, lower-then-title-cased and
//   upper-cased that names one.
// - Every failure gives the empty name (or no sprite) and a trace error;
//   nothing is thrown. An empty name makes a sprite actor show its
//   placeholder.
//
// Decided:
// - The resource registry's names carry their extension, so the standalone
//   picture is looked up with ".png" appended, as the numbered variant is;
//   the bare name would never be found.
// - The researcher of value 2 is MAGE.
// - A sprite's nine-slice border keeps each atlas inset on its own side; the
//   atlas's top inset is not handed over as the sprite's bottom one.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/ZuSingleton.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class Sprite;
}
namespace pf::ui {
class Atlas;
}

namespace ZovuzaPass::Story {

// The expression of a character or researcher.
PF_ENUM(ZuE_CharacterState, std::int32_t, (NONE, 0), (DEFAULT, 1), (ANGRY, 2), (LAUGH, 3), (HIT, 4), (SURPRISE, 5),
        (COLD, 6), (SAD, 7), (WINK, 8), (SERIOUS, 9), (SPECIAL, 10), (FULL, 11), (HIGH, 12), (ALONE, 13));
// The wild animals of the stories (no 0 and no 4).
PF_ENUM(MonsterActor, std::int32_t, (CROW, 1), (OSPREY, 2), (BAT, 3), (HOUND, 5), (GORILLA, 6), (BEAR, 7),
        (RUVEZAZU, 8), (MEIJI, 9));
PF_ENUM(ResearcherActor, std::int32_t, (ZUZED, 1), (MAGE, 2), (VEDUVIR, 3), (PVE_DOVADOVU, 4));
// Scene elements whose appearance is already the texture's name.
PF_ENUM(ActorType, std::int32_t, (None, 0), (MainBackground, 1), (EffectBackground, 2), (CameraFrame, 3),
        (CameraBackground, 4), (CutSceneBackground, 5), (CutSceneCandle, 6), (LowHpBackground, 7), (TopEyeBlink, 8),
        (BottomEyeBlink, 9), (RoundEyeBlink, 10));

class KestoEngineResourceConverter : public ZuSingleton<KestoEngineResourceConverter> {
public:
    // The texture name for an actor (its id) in an appearance ("ANGRY",
    // "DEFAULT.03", "FULL.02"); the empty text when none fits. A character
    // sets skinCode to its class's first skin (class x 100 + 1); the other
    // rules leave it alone.
    std::string ConvertPath(std::string_view objectName, std::string_view option, int& skinCode) const;
    // A new sprite named spriteName over the atlas entry's rectangle, moved
    // down by correctValue pixels; none when the atlas has no texture or no
    // such entry.
    pf::Sprite* ConvertSprite(std::string_view spriteName, pf::ui::Atlas* atlas, int correctValue) const;

private:
    friend class ZuSingleton<KestoEngineResourceConverter>;
    KestoEngineResourceConverter() = default;
};

} // namespace ZovuzaPass::Story
