#pragma once
// The layered 2D character rig as readable state: parameters, drawables,
// render settings, masks and motions. Nothing is drawn.
//
// Decided:
// - Ids may be given bare ("ParamEyeLOpen") or with their folder
//   ("Parameters/ParamEyeLOpen", "Drawables/ArtMesh26"): the folder prefix is
//   dropped on lookup, as game code uses both forms.
// - Parameter values are clamped to [min, max]; a NaN value is refused and
//   leaves the value as it was. Adding a parameter with min > max, or an id
//   already present, is ArgumentException.
// - Setting or reading an unknown parameter logs a warning naming the id and
//   the rig, and changes nothing (reads give 0).
// - A drawable's effective colour is its own colour times the rig colour,
//   channel by channel, with the alpha also multiplied by its opacity
//   (clamped to 0..1); a hidden drawable's effective alpha is 0.
// - Sorting layers come from pf::SortingLayer: an unknown name falls back to
//   "Default"; the order is clamped to -32768..32767, as renderers do.
// - Drawing order by sorting mode. Each drawable has a render order (its
//   place in the rig's draw list) and a depth (z, larger is further away).
//   DrawSequence() lists them as drawn: BackToFrontOrder by ascending render
//   order, FrontToBackOrder descending; BackToFrontZ by descending depth,
//   FrontToBackZ ascending; ties keep the order drawables were added.
//   In the order modes each drawable's sorting order is the rig's order
//   plus its place in that sequence (0, 1, 2...), clamped as above; in the
//   depth modes all share the rig's order and the camera sorts by depth.
// - Motions cross-fade on the animator of this object (else the first one
//   below it) over 0.03 of the current state's length. Without an animator a
//   warning is logged and nothing happens.
// - Mask render textures are released (not destroyed) by
//   ReleaseMaskTextures() and when the rig is destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

namespace pf {
class Animator;
class RenderTexture;
}

namespace pf::rig {

struct RigParameter {
    std::string id;
    float minimum = 0.f;
    float maximum = 1.f;
    float defaultValue = 0.f;
    float value = 0.f;
};

class RigDrawable {
public:
    explicit RigDrawable(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    float Opacity() const { return opacity_; }
    // NaN is refused; other values are clamped to 0..1.
    void SetOpacity(float opacity);

    const std::vector<Vector3>& VertexPositions() const { return vertices_; }
    void SetVertexPositions(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    // ArgumentOutOfRangeException outside the vertex list.
    Vector3 VertexPosition(int index) const;
    void SetVertexPosition(int index, Vector3 position);

    int RenderOrder() const { return renderOrder_; }
    void SetRenderOrder(int order) { renderOrder_ = order; }
    float Depth() const { return depth_; }
    // NaN is refused.
    void SetDepth(float depth);

private:
    std::string name_;
    int renderOrder_ = 0;
    float depth_ = 0.f;
    Color color_{1, 1, 1, 1};
    bool visible_ = true;
    float opacity_ = 1.f;
    std::vector<Vector3> vertices_;
};

enum class RigSortingMode { BackToFrontZ = 0, FrontToBackZ = 1, BackToFrontOrder = 2, FrontToBackOrder = 3 };

class RigModel : public Behaviour {
public:
    static constexpr float kMotionFade = 0.03f;

    RigModel();
    RigModel(const RigModel& other);
    ~RigModel() override;

    // --- parameters ---
    RigParameter& AddParameter(std::string_view id, float minimum, float maximum, float defaultValue);
    // Null when unknown.
    RigParameter* FindParameter(std::string_view id);
    const RigParameter* FindParameter(std::string_view id) const;
    const std::vector<RigParameter>& Parameters() const { return parameters_; }
    float GetParameterValue(std::string_view id) const;
    // False (and a warning) for an unknown id or a NaN value.
    bool SetParameterValue(std::string_view id, float value);
    void ResetParameters();

    // --- drawables ---
    RigDrawable& AddDrawable(std::string_view name);
    RigDrawable* FindDrawable(std::string_view name);
    const std::vector<std::unique_ptr<RigDrawable>>& Drawables() const { return drawables_; }
    Color EffectiveColor(const RigDrawable& drawable) const;

    // --- render controller ---
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string_view name);
    int SortingLayerID() const { return sortingLayerId_; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    RigSortingMode SortingMode() const { return sortingMode_; }
    void SetSortingMode(RigSortingMode mode) { sortingMode_ = mode; }
    // Drawables in the order they are drawn under the sorting mode.
    std::vector<const RigDrawable*> DrawSequence() const;
    // The sorting order that drawable's renderer gets (see the notes above).
    // ArgumentException for a drawable of another rig.
    int DrawableSortingOrder(const RigDrawable& drawable) const;
    bool IsGray() const { return gray_; }
    void SetGrayScale(bool gray) { gray_ = gray; }
    Color RenderColor() const { return renderColor_; }
    void SetRenderColor(Color color) { renderColor_ = color; }

    // --- masks ---
    // Adds a mask target of that size (ArgumentException for a size below 1).
    RenderTexture* AddMask(int width, int height);
    std::vector<RenderTexture*> MaskTextures() const;
    void ReleaseMaskTextures();

    // --- motions ---
    Animator* MotionAnimator() const;
    bool PlayMotion(std::string_view state, int layer = -1);
    bool SetMotionTrigger(std::string_view trigger);

    void OnDestroy() override;

private:
    int IndexOf(std::string_view id) const;
    std::vector<RigParameter> parameters_;
    std::vector<std::unique_ptr<RigDrawable>> drawables_;
    std::string sortingLayerName_ = "Default";
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    RigSortingMode sortingMode_ = RigSortingMode::BackToFrontZ;
    bool gray_ = false;
    Color renderColor_{1, 1, 1, 1};
    std::vector<Ref<RenderTexture>> masks_;
};

} // namespace pf::rig
