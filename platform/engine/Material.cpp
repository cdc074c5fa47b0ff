/*
 * Stores per-material overrides for shader properties, keyed by the integer ids that
 * Shader::PropertyToID gives for names. The name overloads resolve an id and forward to the id
 * versions, so both reach the same slot. A numeric, color or vector getter looks at the material's
 * own value first, then at the shader's default, then returns a fixed fallback; textures have no
 * shader step. Texture scale and offset live in a separate map, and keywords in a list without
 * duplicates.
 */
#include "platform/engine/Material.h"

#include "platform/engine/Log.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// The id is looked up once and kept, so main-texture access by id does not repeat the name lookup.
int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

int ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

} // namespace

Material::Material(Shader* shader) : shader_(shader) {
    // A missing shader is reported but does not stop construction; the getters below handle a null
    // shader.
    if (!IsValid(shader)) LogError("Material: created without a shader");
}

// The render queue is copied here because CopyPropertiesFromMaterial covers only values, texture
// transforms and keywords.
Material::Material(const Material& source)
    : Asset(source.Name()), shader_(source.shader_), renderQueue_(source.renderQueue_) {
    CopyPropertiesFromMaterial(source);
}

Material* Material::Create(Shader* shader) { return NewAsset<Material>(shader); }

Material* Material::Create(const Material& source) { return NewAsset<Material>(source); }

Shader* Material::GetShader() const { return shader_.Get(); }

// An invalid shader leaves the current one in place. Values already set are kept across a change
// of shader, since they are stored by property id.
void Material::SetShader(Shader* shader) {
    if (!IsValid(shader)) {
        LogError("Material '" + Name() + "': the shader to set is none");
        return;
    }
    shader_ = Ref<Shader>(shader);
}

// The pointer refers into values_, so it is for immediate use and must not be kept across changes
// to the map.
const Material::Value* Material::Find(int id) const {
    auto it = values_.find(id);
    return it == values_.end() ? nullptr : &it->second;
}

bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

// True also for a value set on the material that its shader does not declare.
bool Material::HasProperty(int id) const {
    if (values_.count(id)) return true;
    Shader* s = shader_.Get();
    return s && s->FindProperty(id) != nullptr;
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void Material::SetFloat(int id, float value) {
    // There is one slot per id and kind says which field counts. Setting a float on an id that
    // held a color makes GetColor ignore the slot and go on to the shader's default.
    Value& v = values_[id];
    v.kind = Value::Kind::Float;
    v.f = value;
}

float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
float Material::GetFloat(int id) const {
    if (const Value* v = Find(id); v && v->kind == Value::Kind::Float) return v->f;
    if (Shader* s = shader_.Get())
        if (const auto* p = s->FindProperty(id);
            p && (p->type == ShaderPropertyType::Float || p->type == ShaderPropertyType::Range ||
                  p->type == ShaderPropertyType::Int))
            return p->defaultFloat;
    return 0.0f;
}

// Ints are stored as floats, so whole numbers are exact up to 16777216; 16777217 reads back as
// 16777216.
void Material::SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
void Material::SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
int Material::GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
int Material::GetInt(int id) const {
    float f = GetFloat(id);
    // An (int) cast of out-of-range values is undefined in C++; pin them.
    if (!std::isfinite(f) || f >= 2147483648.0f || f < -2147483648.0f) return 0;
    // The cast truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(f);
}

void Material::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
void Material::SetColor(int id, Color value) {
    Value& v = values_[id];
    v.kind = Value::Kind::Color;
    v.color = value;
}

Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
Color Material::GetColor(int id) const {
    if (const Value* v = Find(id)) {
        if (v->kind == Value::Kind::Color) return v->color;
        // Color and vector values are interchangeable when read, mapping x, y, z, w to r, g, b, a;
        // GetVector does the reverse.
        if (v->kind == Value::Kind::Vector) return Color{v->vector.x, v->vector.y, v->vector.z, v->vector.w};
    }
    if (Shader* s = shader_.Get())
        if (const auto* p = s->FindProperty(id); p && p->type == ShaderPropertyType::Color) return p->defaultColor;
    return Color{0, 0, 0, 0};
}

void Material::SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
void Material::SetVector(int id, Vector4 value) {
    Value& v = values_[id];
    v.kind = Value::Kind::Vector;
    v.vector = value;
}

Vector4 Material::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
Vector4 Material::GetVector(int id) const {
    if (const Value* v = Find(id)) {
        if (v->kind == Value::Kind::Vector) return v->vector;
        if (v->kind == Value::Kind::Color) return Vector4(v->color.r, v->color.g, v->color.b, v->color.a);
    }
    if (Shader* s = shader_.Get()) {
        if (const auto* p = s->FindProperty(id)) {
            if (p->type == ShaderPropertyType::Vector) return p->defaultVector;
            // A color property's default can be read as a vector as well.
            if (p->type == ShaderPropertyType::Color)
                return Vector4(p->defaultColor.r, p->defaultColor.g, p->defaultColor.b, p->defaultColor.a);
        }
    }
    return Vector4();
}

void Material::SetTexture(std::string_view name, Texture* texture) { SetTexture(Shader::PropertyToID(name), texture); }
void Material::SetTexture(int id, Texture* texture) {
    Value& v = values_[id];
    v.kind = Value::Kind::Texture;
    v.texture = Ref<Texture>(texture);
}

Texture* Material::GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
// An unset texture gives null even if the shader declares the property.
Texture* Material::GetTexture(int id) const {
    if (const Value* v = Find(id); v && v->kind == Value::Kind::Texture) return v->texture.Get();
    return nullptr;
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    transforms_[Shader::PropertyToID(name)].scale = scale;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = transforms_.find(Shader::PropertyToID(name));
    // With no stored transform the scale is 1 and the offset 0, which leaves texture coordinates
    // unchanged.
    return it == transforms_.end() ? Vector2(1, 1) : it->second.scale;
}
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    transforms_[Shader::PropertyToID(name)].offset = offset;
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = transforms_.find(Shader::PropertyToID(name));
    return it == transforms_.end() ? Vector2(0, 0) : it->second.offset;
}

Texture* Material::MainTexture() const { return GetTexture(MainTexId()); }
void Material::SetMainTexture(Texture* texture) { SetTexture(MainTexId(), texture); }
Vector2 Material::MainTextureScale() const { return GetTextureScale("_MainTex"); }
void Material::SetMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }
Vector2 Material::MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
void Material::SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
Color Material::GetColor() const { return GetColor(ColorId()); }
void Material::SetColor(Color color) { SetColor(ColorId(), color); }

int Material::RenderQueue() const {
    // A negative value means the material has no queue of its own and follows its shader's.
    if (renderQueue_ >= 0) return renderQueue_;
    Shader* s = shader_.Get();
    return s ? s->RenderQueue() : 2000;
}

void Material::EnableKeyword(std::string_view keyword) {
    // Skipping keywords already present keeps the list free of duplicates and in the order first
    // enabled.
    if (keyword.empty() || IsKeywordEnabled(keyword)) return;
    keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::SetShaderKeywords(std::vector<std::string> keywords) {
    keywords_.clear();
    // Going through EnableKeyword drops empty and repeated entries: {"A", "", "A"} leaves just
    // "A".
    for (auto& k : keywords) EnableKeyword(k);
}

// Replaces the three collections outright instead of merging them, so properties set only on this
// material are lost. The shader and render queue stay as they are.
void Material::CopyPropertiesFromMaterial(const Material& source) {
    if (&source == this) return;
    values_ = source.values_;
    transforms_ = source.transforms_;
    keywords_ = source.keywords_;
}

void Material::ReleaseData() {
    // Texture slots hold Ref<Texture> objects, so clearing the map gives those up along with the
    // shader reference.
    values_.clear();
    shader_.Reset();
}

} // namespace pf
