/*
 * Keeps two process-wide tables: shader declarations with the assets made from them, and the
 * numbering of property names. Find turns a declaration into a Shader on first request and returns
 * that asset afterwards; the Shader copies its declaration and resolves each property name to an
 * id once, so later lookups by id compare integers. The id table is used under its mutex, while
 * the shader registry takes no lock.
 */
#include "platform/engine/Shader.h"

#include "platform/engine/Log.h"
#include "platform/lib/Exceptions.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace pf {

namespace {

using T = ShaderPropertyType;

// These helpers fill ShaderPropertyDecl by position (name, type, float, colour, vector), so they
// must follow any change in its field order. Slots that do not belong to the type get the struct's
// own defaults.
ShaderPropertyDecl Tex(std::string name) { return {std::move(name), T::Texture, 0.0f, {1, 1, 1, 1}, {}}; }
ShaderPropertyDecl Num(std::string name, float def = 0.0f) { return {std::move(name), T::Float, def, {1, 1, 1, 1}, {}}; }
ShaderPropertyDecl Col(std::string name, Color def = {1, 1, 1, 1}) { return {std::move(name), T::Color, 0.0f, def, {}}; }
ShaderPropertyDecl Vec(std::string name, Vector4 def = {}) { return {std::move(name), T::Vector, 0.0f, {1, 1, 1, 1}, def}; }
ShaderPropertyDecl Int(std::string name) { return {std::move(name), T::Int, 0.0f, {1, 1, 1, 1}, {}}; }

// The shaders the game finds by name, with the properties it reads and writes.
std::vector<ShaderDecl> Seed() {
    // Each entry reads name, properties, supported, render queue. A number left out of Num
    // defaults to 0 and a colour left out of Col to opaque white.
    return {
        {"Unlit/Transparent Colored", {Tex("_MainTex")}, true, 3000},
        {"Unlit/Transparent Colored (Gray)", {Tex("_MainTex")}, true, 3000},
        {"Unlit/Transparent Masked",
         {Tex("_MainTex"), Tex("_Mask"), Num("_CutOff", 1.0f), Num("_UVRectX"), Num("_UVRectY"),
          Num("_UVRectWidth", 1.0f), Num("_UVRectHeight", 1.0f)},
         true, 3000},
        {"Ovik_Shader/Search",
         {Tex("_MainTex"), Tex("_SubTex"), Num("_NightAmount"), Num("_BlendTime"), Num("_Duration1"),
          Num("_Duration2"), Num("_MovingTime"), Num("_UVCorrection")},
         true, 3000},
        {"Ovik_Shader/Blur",
         {Tex("_MainTex"), Num("_Weight"), Col("_Color", {0, 0, 0, 0}), Num("_BlackAmount"), Num("_Duration")},
         true, 3000},
        {"Shader/Ovik_Noise", {Tex("_MainTex"), Num("_GrayScale"), Num("_Noise"), Vec("_MaskRect")}, true, 3000},
        {"Sprites/Default", {Tex("_MainTex"), Col("_Color")}, true, 3000},
        {"UI/Default", {Tex("_MainTex"), Col("_Color"), Int("_Stencil")}, true, 3000},
        {"Kestrova/TransitionalSprite",
         {Tex("_MainTex"), Tex("_TransitionTex"), Num("_TransitionProgress"), Vec("_TransitionParams"),
          Tex("_CustomDissolveTex"), Vec("_RandomSeed"), Col("_TintColor"), Vec("_Flip", {1, 1, 1, 1}),
          Tex("_CloudsTex")},
         true, 3000},
        {"Mobile/Particles/Additive", {Tex("_MainTex")}, true, 3000},
        {"Mobile/Particles/Alpha Blended", {Tex("_MainTex")}, true, 3000},
        {"Live2D Cubism/Unlit", {Tex("_MainTex"), Int("_StencilRef")}, true, 3000},
    };
}

struct ShaderRegistry {
    // std::less<> lets a string_view be looked up without building a std::string.
    std::map<std::string, ShaderDecl, std::less<>> decls;
    // A Ref here can outlive its asset and then tests false, so a present key does not prove a
    // live shader.
    std::map<std::string, Ref<Shader>, std::less<>> found;
};

ShaderRegistry& Shaders() {
    // Allocated once and not deleted, so no Ref is released during static destruction at exit.
    static ShaderRegistry* reg = [] {
        auto* r = new ShaderRegistry();
        for (auto& d : Seed()) r->decls[d.name] = d;
        return r;
    }();
    return *reg;
}

struct PropertyIds {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    // The empty name occupies slot 0, which makes 1 the first real id and keeps names[id] a direct
    // index.
    std::vector<std::string> names{""};
};

PropertyIds& Ids() {
    static PropertyIds* ids = new PropertyIds();
    return *ids;
}

} // namespace

// The base class copies decl.name before decl is moved into decl_, since bases are initialised
// first. The loop must read decl_, not the emptied parameter. ids_ runs parallel to
// decl_.properties, index for index.
Shader::Shader(ShaderDecl decl) : Asset(decl.name), decl_(std::move(decl)) {
    for (const auto& p : decl_.properties) ids_.push_back(PropertyToID(p.name));
}

Shader* Shader::Find(std::string_view name) {
    auto& reg = Shaders();
    auto hit = reg.found.find(name);
    // An entry whose shader has been destroyed falls through, and a new asset replaces it below.
    if (hit != reg.found.end() && hit->second) return hit->second.Get();
    auto decl = reg.decls.find(name);
    if (decl == reg.decls.end()) {
        LogWarning("Shader.Find: no shader named '" + std::string(name) + "'");
        return nullptr;
    }
    Shader* shader = NewAsset<Shader>(decl->second);
    shader->SetDontUnload(true);
    reg.found[std::string(name)] = Ref<Shader>(shader);
    return shader;
}

void Shader::Register(ShaderDecl decl) {
    if (decl.name.empty()) throw ArgumentException("Shader::Register: a shader needs a name");
    auto& reg = Shaders();
    // Forgetting the made asset forces the next Find to build one from the new declaration. This
    // has to happen while decl.name is still intact, before the move.
    reg.found.erase(decl.name);
    reg.decls[decl.name] = std::move(decl);
}

bool Shader::IsRegistered(std::string_view name) { return Shaders().decls.count(name) != 0; }

// Property ids are left alone, so numbers cached by callers stay valid across a reset.
void Shader::ResetRegistry() {
    auto& reg = Shaders();
    reg.decls.clear();
    reg.found.clear();
    for (auto& d : Seed()) reg.decls[d.name] = d;
}

int Shader::PropertyToID(std::string_view name) {
    if (name.empty()) return 0;
    auto& ids = Ids();
    std::lock_guard lock(ids.mutex);
    // The current size of names is the candidate id, used only if the name is new. With just the
    // empty slot present, the first name gets 1 and the next new one 2; asking for the first again
    // returns 1 and adds nothing. Both containers must grow under the same lock to stay in step.
    auto [it, added] = ids.ids.emplace(std::string(name), static_cast<int>(ids.names.size()));
    if (added) ids.names.emplace_back(name);
    return it->second;
}

std::string Shader::PropertyName(int id) {
    auto& ids = Ids();
    std::lock_guard lock(ids.mutex);
    if (id <= 0 || id >= static_cast<int>(ids.names.size())) return {};
    // Returned as a copy made under the lock, because another thread adding a name may reallocate
    // the vector.
    return ids.names[static_cast<std::size_t>(id)];
}

int Shader::FindPropertyIndex(std::string_view name) const {
    for (std::size_t i = 0; i < decl_.properties.size(); ++i)
        if (decl_.properties[i].name == name) return static_cast<int>(i);
    return -1;
}

const ShaderPropertyDecl& Shader::GetProperty(int index) const {
    if (index < 0 || index >= GetPropertyCount())
        throw IndexOutOfRangeException("Shader '" + Name() + "': property index " + std::to_string(index) +
                                       " out of range");
    return decl_.properties[static_cast<std::size_t>(index)];
}

// The result points into this shader's own declaration and lives no longer than the shader. An
// undeclared id gives null.
const ShaderPropertyDecl* Shader::FindProperty(int id) const {
    for (std::size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == id) return &decl_.properties[i];
    return nullptr;
}

} // namespace pf
