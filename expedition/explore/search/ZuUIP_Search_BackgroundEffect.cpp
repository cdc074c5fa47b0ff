/*
 * Drives the search background through the values of one material. Init finds the renderer and
 * wraps its material, and must come before SetBg and PlayWalkEffect for them to have anything to
 * draw on. SetBg puts in the area's picture, fits it to the screen and starts its music.
 * PlayWalkEffect runs Walk, which starts BlendAlpha partway through; both write to the same
 * material, so a new walk first stops the old pair.
 */
#include "expedition/explore/search/ZuUIP_Search_BackgroundEffect.h"

#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

// The flag is set before the lookup, so a missing "Bg" is logged once and not searched for again.
// The shader is chosen before ShaderInit writes its resting values.
void ZuUIP_Search_BackgroundEffect::Init() {
    if (_isInit) return;
    _isInit = true;
    _spriteRendererBg =
        pf::Ref<pf::SpriteRenderer>(ZuUIComponent::FindComponent<pf::SpriteRenderer>(transform(), "Bg", true));
    pf::SpriteRenderer* renderer = _spriteRendererBg.Get();
    if (!renderer) {
        ZuLogger::LogError("[ZuUIP_Search_BackgroundEffect] Bg is null.");
        return;
    }
    _shaderBg = std::make_unique<BackgroundShader>(renderer->GetMaterial());
    _shaderBg->SetShader(false);
    ShaderInit();
}

void ZuUIP_Search_BackgroundEffect::SetFloat(const char* name, float value) {
    if (!_shaderBg) {
        ZuLogger::LogWarning(pf::Format("[ZuUIP_Search_BackgroundEffect] No material for {0}.", name));
        return;
    }
    _shaderBg->SetFloat(name, value);
}

// Returns 0 without a material and logs nothing, unlike SetFloat, which warns.
float ZuUIP_Search_BackgroundEffect::GetFloat(const char* name) const {
    return _shaderBg ? _shaderBg->GetFloat(name) : 0.0f;
}

void ZuUIP_Search_BackgroundEffect::ShaderInit() {
    SetFloat("_UVCorrection", 0.2f);
    SetFloat("_Duration1", 0.3f);
    SetFloat("_BlendTime", 0.0f);
    SetFloat("_Duration2", 0.0f);
    SetFloat("_MovingTime", 0.0f);
}

pf::Vector3 ZuUIP_Search_BackgroundEffect::BackgroundScale(float screenWidth, float screenHeight, float spriteWidth,
                                                           float spriteHeight) {
    // A sprite without size would scale to infinity; it keeps scale 1 instead.
    const float x = spriteWidth > 0.0f ? screenWidth / spriteWidth : 1.0f;
    // A 1080 x 1920 screen with a 540 x 984 sprite gives x = 1080 / 540 = 2 and y = (1920 + 48) /
    // 984 = 2. Each axis is scaled by itself, so the picture may be stretched.
    const float y = spriteHeight > 0.0f ? (screenHeight + EXTRA_HEIGHT) / spriteHeight : 1.0f;
    return {x, y, 1.0f};
}

// Null data hides the renderer and returns before the music call, leaving the music as it is. A
// later call with data shows the renderer again.
void ZuUIP_Search_BackgroundEffect::SetBg(const FieldTypeData* data) {
    p_fieldTypeData = data;
    pf::SpriteRenderer* renderer = _spriteRendererBg.Get();
    if (!data) {
        ZuLogger::LogError("FieldTypeData is null.");
        if (renderer) renderer->gameObject()->SetActive(false);
        return;
    }
    if (renderer) renderer->gameObject()->SetActive(true);
    pf::Texture2D* texture = data->Background();
    if (_shaderBg) {
        // Both texture slots get the same picture, so the shader blends the area with itself.
        _shaderBg->SetTexture("_MainTex", texture);
        _shaderBg->SetTexture("_SubTex", texture);
    }
    if (renderer && texture) {
        pf::Sprite* sprite = pf::Sprite::Create(texture, pf::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
                                                                  static_cast<float>(texture->Height())),
                                                pf::Vector2(0.5f, 0.5f));
        renderer->SetSprite(sprite);
        // The scale uses the size of the created sprite, not the texture's pixel size. A failed
        // creation gives a zero size, which BackgroundScale turns into scale 1.
        const pf::Vector3 size = sprite ? sprite->Bounds().Size() : pf::Vector3{};
        renderer->transform()->SetLocalScale(BackgroundScale(static_cast<float>(pf::Screen::Width()),
                                                             static_cast<float>(pf::Screen::Height()), size.x,
                                                             size.y));
    }
    ZuSoundManager::Instance().PlayBgm(ZuPvEGameManager::GetFieldSoundCode(data->code));
}

// Stops both routines before starting over, as two walks at once would overwrite each other's
// values. The blend handle is cleared because the new walk sets it again only later.
void ZuUIP_Search_BackgroundEffect::PlayWalkEffect(float duration) {
    if (walkRoutine) StopRoutine(walkRoutine);
    if (blendRoutine) StopRoutine(blendRoutine);
    blendRoutine = {};
    walkRoutine = StartRoutine(Walk(duration), "Walk");
}

pf::Routine ZuUIP_Search_BackgroundEffect::Walk(float duration) {
    ShaderInit();
    float t = 0.0f;
    // BLEND_START_SHARE is 0.643 * 0.7 = 0.4501. For a 2 second step the blend starts just after
    // 0.9 seconds and lasts 1.4, so it ends at about 2.3 and outlives the walk. That is why it is
    // a routine of its own.
    const float blendStart = duration * BLEND_START_SHARE;
    isBlendingAlpha = false;
    while (t <= duration) {
        t += pf::Time::FixedDeltaTime();
        // A zero duration would divide by zero, so the ratio stays 0; the loop still makes one
        // pass and starts the blend.
        const float ratio = duration > 0.0f ? t / duration : 0.0f;
        SetFloat("_Duration1", pf::Mathf::Lerp(0.3f, 0.8f, ratio));
        SetFloat("_MovingTime", pf::Mathf::Lerp(0.0f, 0.5f, ratio));
        co_await pf::WaitForFixedUpdate{};
        // The flag lets the blend start once per walk. It stays true after the blend ends, until
        // the next walk resets it.
        if (t > blendStart && !isBlendingAlpha) {
            isBlendingAlpha = true;
            blendRoutine = StartRoutine(BlendAlpha(duration * BLEND_SHARE), "BlendAlpha");
        }
    }
    walkRoutine = {};
}

pf::Routine ZuUIP_Search_BackgroundEffect::BlendAlpha(float duration) {
    float t = 0.0f;
    while (t <= duration) {
        t += pf::Time::FixedDeltaTime();
        const float share = duration > 0.0f ? pf::Mathf::Clamp01(t / duration) : 1.0f;
        // Squaring makes the blend start slowly: halfway through, the value is 0.25.
        SetFloat("_BlendTime", share * share);
        co_await pf::WaitForFixedUpdate{};
    }
    // Sets the exact end value, whatever the last step reached, then clears the handle to mark the
    // blend as finished.
    SetFloat("_BlendTime", 1.0f);
    blendRoutine = {};
}

} // namespace Duskwarden::PvE
