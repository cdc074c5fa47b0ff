#pragma once
// The lantern the effect layer swings during a search walk, served as the
// template "Basic_Lantern" for the tests of the area picture, and the area
// picture alone, for the tests that watch a fight blur it.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "core/Hooks.h"
#include "core/config/GlobalConfig.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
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

// The area picture as the battle scene places it, without the effect layer.
inline BackGroundMapEffect* BuildAreaPicture() {
    pf::SceneObject* root = pf::SceneObject::Create("BackGroundMapEffect");
    pf::SceneObject* picture = pf::SceneObject::Create("BackGround");
    picture->transform()->SetParent(root->transform(), false);
    picture->transform()->SetLocalPosition(GlobalConfig::InitBGPos);
    picture->AddComponent<pf::SpriteRenderer>()->SetSharedMaterial(
        pf::Material::Create(pf::Shader::Find(BackgroundShader::SearchShaderName)));
    return root->AddComponent<BackGroundMapEffect>();
}

// The farthest the area picture strays from where it rests, kept frame by
// frame: a hit's strong shake goes past 50, a light one stays below it.
struct PictureShakeWatch : pf::Behaviour {
    float peak = 0;
    void LateUpdate() override {
        const pf::Vector3 at = transform()->LocalPosition();
        peak = std::max(peak, std::hypot(at.x - GlobalConfig::InitBGPos.x, at.y - GlobalConfig::InitBGPos.y));
    }
    bool Strong() const { return peak > 50.f; }
};

inline PictureShakeWatch* WatchPictureShake(BackGroundMapEffect& background) {
    return background.transBackGround->gameObject()->AddComponent<PictureShakeWatch>();
}

} // namespace dwtest
