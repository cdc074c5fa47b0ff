/*
 * Swaps one material between the search and the blur shader and guards access to its properties.
 * The accessors first ask Has whether the shader now on the material knows the name; if not, they
 * log a warning and leave the material alone. Callers therefore have to swap before they write the
 * other shader's properties. Has is also false without a material, so the accessors can use
 * material directly once it has passed.
 */
#include "battle/presentation/background/BackgroundShader.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/lib/Format.h"

BackgroundShader::BackgroundShader(pf::Material* material_)
    : search(pf::Shader::Find(SearchShaderName)), blur(pf::Shader::Find(BlurShaderName)), material(material_) {}

void BackgroundShader::SetShader(bool isUseShader2) {
    pf::Shader* next = isUseShader2 ? blur.Get() : search.Get();
    if (pf::Material* live = material.Get(); live && next) live->SetShader(next);
    // The flag follows the request even when no material or shader was there to swap, so turning
    // the blur on and off keeps its effect on callers that wait for it.
    isBlurShader = isUseShader2;
    ZuLogger::Debug(pf::Format("[BackShader] SwapShader : to {0}", next ? next->Name() : std::string()));
}

bool BackgroundShader::Has(std::string_view propertyName) const {
    const pf::Material* live = material.Get();
    const pf::Shader* shader = live ? live->GetShader() : nullptr;
    // Index 0 is a valid property; only a negative index means the name is unknown.
    return shader && shader->FindPropertyIndex(propertyName) >= 0;
}

std::string BackgroundShader::ShaderName() const {
    const pf::Material* live = material.Get();
    const pf::Shader* shader = live ? live->GetShader() : nullptr;
    return shader ? shader->Name() : std::string();
}

void BackgroundShader::SetFloat(std::string_view propertyName, float value) {
    if (!Has(propertyName)) {
        ZuLogger::LogWarning(pf::Format("[BackShader] SetFloat : does not exist property = {0} / shader name = {1}",
                                        propertyName, ShaderName()));
        return;
    }
    material->SetFloat(propertyName, value);
}

float BackgroundShader::GetFloat(std::string_view propertyName) const {
    if (!Has(propertyName)) {
        ZuLogger::LogWarning(pf::Format("[BackShader] GetFloat : does not exist property = {0} / shader name = {1}",
                                        propertyName, ShaderName()));
        // For "_NightAmount" this 0 reads as full day.
        return 0.0f;
    }
    return material->GetFloat(propertyName);
}

void BackgroundShader::SetColor(std::string_view propertyName, pf::Color value) {
    if (!Has(propertyName)) {
        ZuLogger::LogWarning(pf::Format("[BackShader] SetColor : does not exist property = {0} / shader name = {1}",
                                        propertyName, ShaderName()));
        return;
    }
    material->SetColor(propertyName, value);
}

void BackgroundShader::SetTexture(std::string_view propertyName, pf::Texture* texture) {
    // Tested before the name, so the log gives the null texture as the cause. The material keeps
    // the texture it had.
    if (!texture) {
        ZuLogger::LogWarning(pf::Format("[BackShader] SetTexture: texture is null / property = {0} / shader name = {1}",
                                        propertyName, ShaderName()));
        return;
    }
    if (!Has(propertyName)) {
        ZuLogger::LogWarning(pf::Format("[BackShader] SetTexture: does not exist property = {0} / shader name = {1}",
                                        propertyName, ShaderName()));
        return;
    }
    material->SetTexture(propertyName, texture);
}
