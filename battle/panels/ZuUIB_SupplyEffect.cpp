/*
 * Plays one short animation and a sound for a supply category, then closes itself. SetData binds
 * the category number and Open picks the animator state from it; GetAnimationState also names the
 * states when the controller is built, so the two agree. Close sets the number back to 0, so each
 * opening needs its own SetData to play anything.
 */
#include "battle/panels/ZuUIB_SupplyEffect.h"

#include <string>

#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/SupplyRecords.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "data/records/ZuEnum.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "ui/studio/ZuAnimator.h"

namespace {

// The received-supply animations, each played once.
pf::AnimatorController* EffectController() {
    // One controller is built on the first call and shared afterwards. "Idle" is the default and
    // has no clip, so nothing plays until Open asks for a state. A category left out of the loop
    // below would have no state for Open to play.
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached) {
        auto* controller = pf::AnimatorController::Create("UIB_SupplyEffect");
        auto& layer = controller->Layer(0);
        layer.AddState("Idle").defaultState = true;
        for (ZuE_SupplyCategoryType category : {ZuE_SupplyCategoryType::MATERIAL, ZuE_SupplyCategoryType::RECOVERY}) {
            const std::string state(ZuSupplyCategoryTypeExtension::GetAnimationState(category));
            layer.AddState(state, pf::AnimationClip::Create("UIB_SupplyEffect_" + state, 1.5f));
        }
        cached = pf::Ref<pf::AnimatorController>(controller);
    }
    return cached.Get();
}

} // namespace

void ZuUIB_SupplyEffect::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    SpriteChild(root, "Spr_Shade");
    pf::SceneObject* supply = SpriteChild(root, "supply");
    supply->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(EffectController());
    supply->AddComponent<ZuAnimator>();
    root.AddComponent<ZuUIB_SupplyEffect>();
}

void ZuUIB_SupplyEffect::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "supply", _animator, false);
    if (pf::SceneObject* shade = ZuObjectFinder::FindChild(self, "Spr_Shade")) SetAnchor(shade, -160, -140, 160, 140);
}

void ZuUIB_SupplyEffect::Clear() { _bindCategory = 0; }

// A box without an int leaves the bound category as it was. For 0 or less, Close also clears the
// category, so an Open that still follows takes the hiding branch.
void ZuUIB_SupplyEffect::SetData(const pf::Box& info) {
    const int* category = info.TryValue<int>();
    if (!category) return;
    if (*category < 1) {
        ZuLogger::LogError("category is Zero");
        Close();
        return;
    }
    _bindCategory = *category;
}

void ZuUIB_SupplyEffect::Open() {
    ZuBattleUI::Open();
    // No category bound (a refused one included) has nothing to play.
    if (_bindCategory >= 1 && ZuEnum::IsDefinedInt<ZuE_SupplyCategoryType>(_bindCategory) && _animator) {
        const std::string state(
            ZuSupplyCategoryTypeExtension::GetAnimationState(static_cast<ZuE_SupplyCategoryType>(_bindCategory)));
        // The callback runs later, when the effect may be gone, so it holds a reference and tests
        // it before closing.
        const pf::Ref<ZuUIB_SupplyEffect> self(this);
        _animator->Play(state, [self] {
            if (self) self->Close();
        });
    } else {
        SetActive(false);
    }
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::SUPPLY_RECEIVE);
}

void ZuUIB_SupplyEffect::Close() {
    ZuBattleUI::Close();
    Clear();
}
