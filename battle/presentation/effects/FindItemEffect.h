#pragma once
// The sparkle over an item a search found (the effect layer plays it for a
// single found item, the team box for an item put in it): a sound by grade,
// and one burst of its own for a rare, epic or legendary item.
#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class ParticleSystem;
}

class FindItemEffect : public pf::ScriptBehaviour {
public:
    // The bursts, the children "rare", "epic" and "legend".
    pf::Ref<pf::ParticleSystem> rare, epic, legend;
    // The grade of the item it played for last (NONE before the first).
    Duskwarden::Model::ItemGrade playedGrade = Duskwarden::Model::ItemGrade::NONE;

    void Awake() override;
    // The low sound below RARE, else the high one; hides a burst still shown
    // from an earlier item before showing this grade's.
    void PlayFindItemEffect(Duskwarden::Model::ItemGrade grade);
};
