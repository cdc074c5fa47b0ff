/*
 * Keeps the global sorting layer table and each renderer's material slots, sorting values and
 * world bounds. Each material slot has a flag telling whether the renderer has already cloned it;
 * the getters clone on demand and the setters clear the flag. Renderers store a layer's id and
 * name as resolved at the time of the call, so replacing the table later does not update them.
 * RegisterRendererTypes makes the renderer component types known to the type registry.
 */
#include "platform/engine/Renderer.h"

#include <algorithm>
#include <set>

#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

std::vector<SortingLayerEntry> DefaultLayers() { return {{"Default", 0}, {"Top", 1}}; }

// The table is built on first use, so it is ready even when called during static initialisation of
// another file. Layers() hands out a reference to this same vector, so references to its elements
// do not survive SetLayers or ResetLayers.
std::vector<SortingLayerEntry>& LayerTable() {
    static std::vector<SortingLayerEntry> layers = DefaultLayers();
    return layers;
}

int ClampOrder(int order) { return std::clamp(order, -32768, 32767); }

Material* CloneMaterial(Material* source) {
    Material* copy = Material::Create(*source);
    // The suffix is added to whatever name the source has, so cloning "Wood (Instance)" gives
    // "Wood (Instance) (Instance)". This happens when a copied renderer clones an instance it
    // shares with its source.
    copy->SetName(source->Name() + " (Instance)");
    return copy;
}

} // namespace

// --- SortingLayer ---

void SortingLayer::SetLayers(std::vector<SortingLayerEntry> layers) {
    // All checks run on the parameter before the table is assigned, so a rejected list leaves the
    // current layers in place.
    std::set<int> ids;
    std::set<std::string> names;
    for (const auto& layer : layers) {
        if (layer.name.empty()) throw ArgumentException("SortingLayer::SetLayers: a layer has an empty name");
        if (!ids.insert(layer.id).second)
            throw ArgumentException("SortingLayer::SetLayers: the id " + std::to_string(layer.id) + " is used twice");
        if (!names.insert(layer.name).second)
            throw ArgumentException("SortingLayer::SetLayers: the name '" + layer.name + "' is used twice");
    }
    if (!names.count("Default")) {
        // The added entry needs id 0 for itself: a list holding only "UI" with id 3 becomes
        // "Default" 0, "UI" 3, while "UI" with id 0 is refused.
        if (ids.count(0)) throw ArgumentException("SortingLayer::SetLayers: id 0 is kept for \"Default\"");
        layers.insert(layers.begin(), {"Default", 0});
    }
    LayerTable() = std::move(layers);
}

const std::vector<SortingLayerEntry>& SortingLayer::Layers() { return LayerTable(); }

int SortingLayer::NameToID(std::string_view name) {
    for (const auto& layer : LayerTable())
        if (layer.name == name) return layer.id;
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const auto& layer : LayerTable())
        if (layer.id == id) return layer.name;
    return {};
}

// An empty name can stand for "not found" because SetLayers refuses layers with empty names.
bool SortingLayer::IsValid(int id) { return !IDToName(id).empty(); }

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& table = LayerTable();
    // The result is the index, not the id: with "Default" 0 followed by "UI" 7, id 7 gives 1. An
    // unknown id gives the same 0 as the first layer.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].id == id) return static_cast<int>(i);
    return 0;
}

void SortingLayer::ResetLayers() { LayerTable() = DefaultLayers(); }

// --- Renderer ---

Renderer::Renderer() = default;

// The flags start as false for every slot, even where the source holds its own instance. The copy
// therefore clones before handing out a material, and changes made through its GetMaterial do not
// reach the source's.
Renderer::Renderer(const Renderer& other)
    : Component(other), enabled_(other.enabled_), materials_(other.materials_),
      instanced_(other.materials_.size(), false), sortingLayerName_(other.sortingLayerName_),
      sortingLayerId_(other.sortingLayerId_), sortingOrder_(other.sortingOrder_) {}

bool Renderer::IsVisible() const { return enabled_ && gameObject() && gameObject()->ActiveInHierarchy(); }

Material* Renderer::SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    // materials_ and instanced_ must stay the same length, since the getters index both with the
    // same slot number. An empty renderer gains slot 0 here; otherwise the other slots are left
    // alone.
    if (materials_.empty()) {
        materials_.emplace_back(material);
        instanced_.push_back(false);
        return;
    }
    materials_[0] = material;
    instanced_[0] = false;
}

std::vector<Material*> Renderer::SharedMaterials() const {
    std::vector<Material*> out;
    for (const auto& m : materials_) out.push_back(m.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    materials_.assign(materials.begin(), materials.end());
    instanced_.assign(materials.size(), false);
}

Material* Renderer::GetMaterial() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    // Without the flag, each call would clone the previous clone and earlier returned pointers
    // would no longer be the renderer's material.
    if (!instanced_[0]) {
        materials_[0] = CloneMaterial(materials_[0].Get());
        instanced_[0] = true;
    }
    return materials_[0].Get();
}

void Renderer::SetMaterial(Material* material) { SetSharedMaterial(material); }

std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        // Null slots are not cloned but still go into the result, so its indices match the slots.
        if (materials_[i] && !instanced_[i]) {
            materials_[i] = CloneMaterial(materials_[i].Get());
            instanced_[i] = true;
        }
        out.push_back(materials_[i].Get());
    }
    return out;
}

void Renderer::SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }

void Renderer::SetSortingLayerName(std::string_view name) {
    // Going from name to id and back stores a matching pair: an unknown "Fog" resolves to id 0 and
    // is stored under that layer's name, not as "Fog".
    sortingLayerId_ = SortingLayer::NameToID(name);
    sortingLayerName_ = SortingLayer::IDToName(sortingLayerId_);
}

void Renderer::SetSortingLayerID(int id) {
    sortingLayerId_ = SortingLayer::IsValid(id) ? id : 0;
    sortingLayerName_ = SortingLayer::IDToName(sortingLayerId_);
}

void Renderer::SetSortingOrder(int order) { sortingOrder_ = ClampOrder(order); }

::pf::Bounds Renderer::Bounds() const {
    ::pf::Bounds local = LocalBounds();
    const Transform* t = transform();
    // Without a transform, the local box is returned unchanged.
    if (!t) return local;
    Matrix4x4 m = t->LocalToWorldMatrix();
    // The world box starts as a single point at the transformed minimum corner. Starting from a
    // default box instead would pull the world origin into the result.
    Vector3 mn = local.Min(), mx = local.Max();
    ::pf::Bounds world(m.MultiplyPoint3x4(mn), Vector3::zero);
    // Bits 0, 1 and 2 of corner choose the maximum on x, y and z, so corner 5 is (max x, min y,
    // max z). All eight corners are needed because under rotation any of them can become an
    // extreme; corner 0 is already in the box.
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 p{(corner & 1) ? mx.x : mn.x, (corner & 2) ? mx.y : mn.y, (corner & 4) ? mx.z : mn.z};
        world.Encapsulate(m.MultiplyPoint3x4(p));
    }
    return world;
}

void RegisterRendererTypes() {
    // Renderer is the base named by the sprite, mask and mesh renderer entries below, and the one
    // entry here that is not marked DisallowMultiple.
    TypeRegistry::Register<Renderer, Component>("pf.Renderer");
    TypeRegistry::Register<SpriteRenderer, Renderer>("pf.SpriteRenderer").DisallowMultiple();
    TypeRegistry::Register<SpriteMask, Renderer>("pf.SpriteMask").DisallowMultiple();
    TypeRegistry::Register<MeshFilter, Component>("pf.MeshFilter").DisallowMultiple();
    TypeRegistry::Register<MeshRenderer, Renderer>("pf.MeshRenderer").DisallowMultiple();
    TypeRegistry::Register<SortingGroup, Behaviour>("pf.SortingGroup").DisallowMultiple();
}

} // namespace pf
