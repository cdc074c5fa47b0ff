/*
 * Matches a list of animal classes to a fixed row of icons by position, then has the grid lay them
 * out; classes beyond the number of icons are not shown.
 */
#include "features/spectator/model/MobFieldObject.h"

#include "core/sound/SoundModelTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"

void MobFieldObject::UpdateMonster(const std::vector<std::int32_t>* classes) {
    using Duskwarden::Model::MonsterClass;
    // With nothing to show, icons still active are switched off and the grid is not laid out
    // again.
    if (!classes || classes->empty()) {
        for (const auto& icon : mobIcons)
            if (pf::ui::Sprite* sprite = icon.Get(); sprite && sprite->gameObject()->ActiveSelf())
                sprite->gameObject()->SetActive(false);
        return;
    }
    for (std::size_t i = 0; i < mobIcons.size(); ++i) {
        pf::ui::Sprite* sprite = mobIcons[i].Get();
        if (!sprite) continue;
        // The size test comes first, as it guards the index. An undefined class hides the icon at
        // its own position; later classes do not move up.
        const bool defined = i < classes->size() && PfEnumTable(MonsterClass{}).IsDefinedNumber((*classes)[i]);
        if (!defined) {
            sprite->gameObject()->SetActive(false);
            continue;
        }
        const auto monster = static_cast<MonsterClass>((*classes)[i]);
        sprite->gameObject()->SetActive(true);
        // The code is padded to three digits: 7 becomes "Ingame_Mob_Abil_Icon_007".
        sprite->SetSpriteName(pf::Format("Ingame_Mob_Abil_Icon_{0:000}",
                                         Duskwarden::Model::MonsterClassExtension::GetMonsterCode(monster)));
    }
    if (pf::ui::Grid* layout = grid.Get()) layout->Reposition();
}
