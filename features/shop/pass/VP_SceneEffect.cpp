/*
 * Turns the clip's named events into sounds and a stop flag, gives each digit cell one character
 * of the date, and copies the animated offset into the material on every update.
 */
#include "features/shop/pass/VP_SceneEffect.h"

#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "features/shop/pass/VP_Random_Number.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Material.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Wait.h"
#include "ui/base/UiSound.h"

void VP_SceneEffect::RegisterType() {
    pf::TypeRegistry::Register<VP_SceneEffect, pf::ScriptBehaviour>(TYPE_NAME)
        .Method("opening", &VP_SceneEffect::opening)
        .Method("footstep", &VP_SceneEffect::footstep)
        .Method("numberstop", &VP_SceneEffect::numberstop)
        .Method("keysound", &VP_SceneEffect::keysound);
    pf::AnimatedProperty::Register(TYPE_NAME, "offset",
                                   [](pf::Component& c, float v) { static_cast<VP_SceneEffect&>(c).offset = v; });
}

void VP_SceneEffect::SetShowDate(const std::string& characters) {
    if (characters.size() != numberList.size()) {
        ZuLogger::LogError("[VP_SceneEffect.SetShowDate] Set is Failed");
        return;
    }
    // The length check above keeps characters[i] in range. An empty cell is skipped without
    // shifting the rest: "0412" still puts "1" in the third cell.
    for (std::size_t i = 0; i < numberList.size(); ++i)
        if (numberList[i]) numberList[i]->number = std::string(1, characters[i]);
}

void VP_SceneEffect::opening() { dw::PlayUiSound(ZuE_SOUND_FX_TYPE::INTRO_BGM); }

void VP_SceneEffect::footstep() { dw::PlayUiSound(ZuE_SOUND_FX_TYPE::COMMAND_MOVE); }

void VP_SceneEffect::numberstop() { numstop = true; }

void VP_SceneEffect::keysound() { StartRoutine(KeySounds(), "keysound"); }

// The wait comes before each sound but the first, so keynum 3 plays at 0, 0.2 and 0.4 s and ends
// without a trailing wait; zero or less plays nothing.
pf::Routine VP_SceneEffect::KeySounds() {
    for (int i = 0; i < keynum; ++i) {
        if (i > 0) co_await pf::WaitForSeconds(KEY_SOUND_INTERVAL);
        dw::PlayUiSound(ZuE_SOUND_FX_TYPE::INTRO_START);
    }
}

void VP_SceneEffect::Update() {
    // Without a renderer or material the frame is skipped.
    if (!_spriterender) return;
    if (pf::Material* material = _spriterender->GetMaterial()) material->SetFloat(SIZE_PROPERTY, offset);
}
