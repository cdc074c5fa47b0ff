#pragma once
// The search's background picture: the district's area picture, made to
// slide and blur over each step by the search shader's material values.
// The walk and the blend run on the fixed physics step, so the picture moves
// the same way whatever the frame rate.
#include <memory>

#include "battle/presentation/background/BackgroundShader.h"
#include "data/tables/FieldTypeDB.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class SpriteRenderer;
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_Search_BackgroundEffect : public pf::ScriptBehaviour {
public:
    // The picture is drawn this many screen units taller than the screen.
    static constexpr float EXTRA_HEIGHT = 48.0f;
    // The walk's blend starts at this share of the step's duration and lasts
    // BLEND_SHARE of it.
    static constexpr float BLEND_SHARE = 0.7f;
    static constexpr float BLEND_START_SHARE = 0.643f * BLEND_SHARE;

    // Once: the "Bg" renderer, and its material on the search shader through
    // the area picture's two-shader setter.
    void Init();
    // The resting values of the search shader.
    void ShaderInit();
    // The district's picture; none hides the background.
    void SetBg(const FieldTypeData* data);
    void PlayWalkEffect(float duration);

    // (screen width / sprite width, (screen height + 48) / sprite height, 1).
    static pf::Vector3 BackgroundScale(float screenWidth, float screenHeight, float spriteWidth, float spriteHeight);

    float GetFloat(const char* name) const;
    bool p_isBlendingAlpha() const { return isBlendingAlpha; }
    bool p_isInit() const { return _isInit; }
    BackgroundShader* p_shaderBg() const { return _shaderBg.get(); }
    pf::SpriteRenderer* p_spriteRendererBg() const { return _spriteRendererBg.Get(); }
    const FieldTypeData* p_fieldTypeData = nullptr;

private:
    pf::Routine Walk(float duration);
    pf::Routine BlendAlpha(float duration);
    void SetFloat(const char* name, float value);

    pf::Ref<pf::SpriteRenderer> _spriteRendererBg;
    std::unique_ptr<BackgroundShader> _shaderBg;
    pf::RoutineHandle walkRoutine;
    pf::RoutineHandle blendRoutine;
    bool isBlendingAlpha = false;
    bool _isInit = false;
};

} // namespace Duskwarden::PvE
