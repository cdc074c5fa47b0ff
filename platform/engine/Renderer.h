#pragma once
// What draws an object: materials, sorting and bounds, kept as readable
// state (nothing is drawn headless).
//
// Decided:
// - Material() clones the first shared material once, on first use, names
//   the copy "<name> (Instance)" and keeps it in the slot: SharedMaterial()
//   then reads that instance too. Assigning a shared
//   material (or the list) drops the instance from that slot; the next
//   Material() clones the new one. A null shared material gives none.
// - Materials() does the same for every slot, cloning each slot once.
// - Sorting layers are a settable table of (name, id), listed in drawing
//   order; the default table is "Default" (id 0) then "Top" (id 1). A
//   renderer given an unknown layer name or id falls back to "Default".
// - Sorting order is clamped to -32768..32767: game code reads back a 16-bit
//   value.
// - Bounds() is the world-space box around the renderer's local bounds
//   through the object's transform; the base class's local bounds are an
//   empty box at the origin.
// - A cloned renderer (Instantiate) shares the source's materials, the
//   source's instances included, and clones again on its own first
//   Material() call.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"

namespace pf {

class Material;

struct SortingLayerEntry {
    std::string name;
    int id = 0;
};

class SortingLayer {
public:
    SortingLayer() = delete;
    // The table in drawing order; ids must be unique, names non-empty and
    // unique (ArgumentException otherwise). "Default" is added first when
    // the list lacks it.
    static void SetLayers(std::vector<SortingLayerEntry> layers);
    static const std::vector<SortingLayerEntry>& Layers();
    // 0 for an unknown name (the "Default" layer).
    static int NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The position of the layer in drawing order; 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static void ResetLayers();
};

class Renderer : public Component {
public:
    Renderer();
    Renderer(const Renderer& other);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled and the object active in the hierarchy (no culling headless).
    bool IsVisible() const;

    Material* SharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> SharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // The renderer's own copy (see the header note).
    Material* GetMaterial();
    // Sets slot 0 as the renderer's material, without cloning.
    void SetMaterial(Material* material);
    std::vector<Material*> GetMaterials();
    void SetMaterials(const std::vector<Material*>& materials);

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string_view name);
    int SortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    ::pf::Bounds Bounds() const;
    virtual ::pf::Bounds LocalBounds() const { return {}; }

private:
    bool enabled_ = true;
    std::vector<Ref<Material>> materials_;
    std::vector<bool> instanced_;
    std::string sortingLayerName_ = "Default";
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
};

void RegisterRendererTypes();

} // namespace pf
