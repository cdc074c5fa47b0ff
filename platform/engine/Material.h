#pragma once
// Materials: a shader plus named values. Nothing is drawn; every value stays
// readable so tests can check what game code set.
//
// Decided:
// - HasProperty is true for what the shader declares and for anything set on
//   this material since (the stand-in keeps every value it is given).
// - Reading a property that was never set gives the shader's default, else
//   0 / white / zero vector / no texture; it does not log.
// - Ints are stored as floats, as game code expects: SetInt(7) then
//   GetFloat gives 7; GetInt truncates toward zero.
// - Keywords keep the order they were first enabled in; disabling removes one.
// - A copy (Create(other)) takes the shader, every value, the texture scales
//   and offsets, the keywords and the render queue; its name is the source's.
// - SetShader keeps the values already set; the new shader's defaults apply
//   to the rest. A null shader is refused with an error log.
// - RenderQueue -1 (the default) means "the shader's".
// - Materials hold their textures by Ref, so a material in use keeps them.
// Renderers (the renderer engineer's part): Renderer.material clones the
// shared material once, on first access, and hands out that instance after.
#include "platform/engine/Resources.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Shader;
class Texture;

class Material : public Asset {
public:
    explicit Material(Shader* shader);
    Material(const Material& source);
    static Material* Create(Shader* shader);
    static Material* Create(const Material& source);

    Shader* GetShader() const;
    void SetShader(Shader* shader);

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int value);
    void SetInt(int id, int value);
    int GetInt(std::string_view name) const;
    int GetInt(int id) const;
    void SetColor(std::string_view name, Color value);
    void SetColor(int id, Color value);
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetVector(std::string_view name, Vector4 value);
    void SetVector(int id, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    void SetTexture(std::string_view name, Texture* texture);
    void SetTexture(int id, Texture* texture);
    Texture* GetTexture(std::string_view name) const;
    Texture* GetTexture(int id) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;

    // "_MainTex" and "_Color".
    Texture* MainTexture() const;
    void SetMainTexture(Texture* texture);
    Vector2 MainTextureScale() const;
    void SetMainTextureScale(Vector2 scale);
    Vector2 MainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);
    Color GetColor() const;
    void SetColor(Color color);

    int RenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& ShaderKeywords() const { return keywords_; }
    void SetShaderKeywords(std::vector<std::string> keywords);

    void CopyPropertiesFromMaterial(const Material& source);

protected:
    void ReleaseData() override;

private:
    struct Value {
        enum class Kind { Float, Color, Vector, Texture } kind = Kind::Float;
        float f = 0.0f;
        Color color{};
        Vector4 vector;
        Ref<Texture> texture;
    };
    struct TextureTransform {
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
    };
    const Value* Find(int id) const;

    Ref<Shader> shader_;
    std::map<int, Value> values_;
    std::map<int, TextureTransform> transforms_;
    std::vector<std::string> keywords_;
    int renderQueue_ = -1;
};

} // namespace pf
