#pragma once
// The lantern the effect layer swings during a search walk, served as the
// template "Basic_Lantern" for the tests of the area picture.
#include <string>

#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "core/Hooks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {

// Call after the scene is started; clear the resource double's loadTemplateAsset after.
inline void ServeBasicLantern() {
    pf::Template* lantern = pf::Template::Create("Basic_Lantern", pf::TemplateRecipe{[](pf::SceneObject& root) {
        root.AddComponent<pf::Animator>();
        root.AddComponent<LanternFX_PlayControl>();
    }});
    dwtest::CoreRoles().Resources().loadTemplateAsset = [lantern](const std::string& name) -> pf::Template* {
        return name == EffectManager::BasicLantern ? lantern : nullptr;
    };
}

} // namespace dwtest
