#pragma once
// The area picture's material with its two shaders: the search shader
// (day and night pictures, the search walk) and the blur shader (fights, the
// end of a match). Every value goes through here so that a property the
// shader in use lacks is reported and changes nothing.
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/lib/Color.h"

namespace pf {
class Material;
class Shader;
class Texture;
} // namespace pf

class BackgroundShader {
public:
    static constexpr const char* SearchShaderName = "Ovik_Shader/Search";
    static constexpr const char* BlurShaderName = "Ovik_Shader/Blur";

    explicit BackgroundShader(pf::Material* material);

    // true: the blur shader; false: the search shader.
    void SetShader(bool isUseShader2);
    bool IsBlurShader() const { return isBlurShader; }

    void SetFloat(std::string_view propertyName, float value);
    // 0 for a property the shader in use lacks.
    float GetFloat(std::string_view propertyName) const;
    void SetColor(std::string_view propertyName, pf::Color value);
    // An absent texture leaves the one set before.
    void SetTexture(std::string_view propertyName, pf::Texture* texture);

    pf::Material* Material() const { return material.Get(); }

    pf::Ref<pf::Shader> search;
    pf::Ref<pf::Shader> blur;
    pf::Ref<pf::Material> material;
    bool isBlurShader = false;

private:
    // Asks the shader, not the material: a material keeps the values of the
    // other shader, which the one in use does not read.
    bool Has(std::string_view propertyName) const;
    std::string ShaderName() const;
};
