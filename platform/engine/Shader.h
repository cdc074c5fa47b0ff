#pragma once
// Shaders by name. Nothing is compiled: a shader is a registry entry naming
// the properties it declares (with their defaults), whether the device
// supports it and its render queue. Materials read those declarations.
//
// Decided:
// - The registry is seeded with every shader the game asks for by name
//   ("Unlit/Transparent Colored", "Unlit/Transparent Colored (Gray)",
//   "Unlit/Transparent Masked", "Ovik_Shader/Search", "Ovik_Shader/Blur",
//   "Shader/Ovik_Noise", "Sprites/Default", "UI/Default",
//   "Kestrova/TransitionalSprite", "Mobile/Particles/Additive",
//   "Mobile/Particles/Alpha Blended", "Live2D Cubism/Unlit"); more can be
//   registered. Names match exactly (case counts).
// - Find of an unknown name gives none and logs a warning with the name.
//   Find hands out one Shader asset per name, kept for the whole run.
// - PropertyToID gives the same number for the same name for the whole
//   process (from any thread), numbered in first-ask order from 1; "" is 0.
#include "platform/engine/Resources.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace pf {

enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4, Int = 5 };

struct ShaderPropertyDecl {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    float defaultFloat = 0.0f;
    Color defaultColor{1, 1, 1, 1};
    Vector4 defaultVector{};
};

struct ShaderDecl {
    std::string name;
    std::vector<ShaderPropertyDecl> properties;
    bool supported = true;
    int renderQueue = 3000;
};

class Shader : public Asset {
public:
    explicit Shader(ShaderDecl decl);

    static Shader* Find(std::string_view name);
    // Adds or replaces a declaration; a Shader already handed out keeps the old one.
    static void Register(ShaderDecl decl);
    static bool IsRegistered(std::string_view name);
    // Back to the seeded registry (tests).
    static void ResetRegistry();

    static int PropertyToID(std::string_view name);
    // The name behind an id, or "" for an unknown id.
    static std::string PropertyName(int id);

    bool IsSupported() const { return decl_.supported; }
    int RenderQueue() const { return decl_.renderQueue; }
    int GetPropertyCount() const { return static_cast<int>(decl_.properties.size()); }
    // -1 when the shader does not declare it.
    int FindPropertyIndex(std::string_view name) const;
    const ShaderPropertyDecl& GetProperty(int index) const;
    const ShaderPropertyDecl* FindProperty(int id) const;

private:
    ShaderDecl decl_;
    std::vector<int> ids_;
};

} // namespace pf
