/*
 * Holds a rig's state in plain lists and answers questions about it on demand, with no cached
 * results. Lookups drop an optional folder prefix and then search linearly for an exact match.
 * Values are checked where they enter, with NaN refused or replaced and ranges clamped, and the
 * later steps lean on this: sorting needs comparable depths, and a reset copies defaults back
 * unchecked. Draw order is worked out afresh from the sorting mode at each request, so a changed
 * mode, depth or render order shows at once. Motions are handed to an animator looked up per call,
 * and the masks are released when the component is destroyed.
 */
#include "platform/rig/RigModel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Animator.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Exceptions.h"

namespace pf::rig {

namespace {

// Only an id longer than the folder is shortened, so "Parameters/" alone stays as it is and counts
// as a non-empty id. The result is a view into the caller's text and must not outlive it.
std::string_view Bare(std::string_view id, std::string_view folder) {
    if (id.size() > folder.size() && id.substr(0, folder.size()) == folder) id.remove_prefix(folder.size());
    return id;
}

} // namespace

void RigDrawable::SetOpacity(float opacity) {
    // std::clamp would let NaN through, because both of its comparisons are false for NaN.
    if (std::isnan(opacity)) return;
    opacity_ = std::clamp(opacity, 0.f, 1.f);
}

Vector3 RigDrawable::VertexPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(vertices_.size()))
        throw ArgumentOutOfRangeException("vertex index " + std::to_string(index) + " is outside drawable " + name_);
    return vertices_[static_cast<std::size_t>(index)];
}

void RigDrawable::SetVertexPosition(int index, Vector3 position) {
    if (index < 0 || index >= static_cast<int>(vertices_.size()))
        throw ArgumentOutOfRangeException("vertex index " + std::to_string(index) + " is outside drawable " + name_);
    vertices_[static_cast<std::size_t>(index)] = position;
}

RigModel::RigModel() = default;

RigModel::RigModel(const RigModel& other)
    : Behaviour(other),
      parameters_(other.parameters_),
      sortingLayerName_(other.sortingLayerName_),
      sortingLayerId_(other.sortingLayerId_),
      sortingOrder_(other.sortingOrder_),
      sortingMode_(other.sortingMode_),
      gray_(other.gray_),
      renderColor_(other.renderColor_) {
    // Each drawable is duplicated, so changes to the copy's parts leave the source rig alone.
    // Keeping the list order also keeps the order of ties in DrawSequence().
    for (const auto& d : other.drawables_) drawables_.push_back(std::make_unique<RigDrawable>(*d));
    // A copy draws into mask targets of its own: sharing them would let one
    // rig's release blank the other's masks.
    for (RenderTexture* t : other.MaskTextures()) masks_.emplace_back(RenderTexture::Create(t->Width(), t->Height()));
}

RigModel::~RigModel() = default;

int RigModel::IndexOf(std::string_view id) const {
    id = Bare(id, "Parameters/");
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].id == id) return static_cast<int>(i);
    return -1;
}

// The reference points into a vector, so the next AddParameter may move the storage and leave it
// dangling. Look the parameter up again instead of keeping it.
RigParameter& RigModel::AddParameter(std::string_view id, float minimum, float maximum, float defaultValue) {
    std::string_view bare = Bare(id, "Parameters/");
    if (bare.empty()) throw ArgumentException("a rig parameter needs an id");
    // Written as a negation so that a NaN bound fails as well; minimum > maximum would be false
    // for NaN and let it in.
    if (!(minimum <= maximum))
        throw ArgumentException("rig parameter " + std::string(bare) + " has its minimum above its maximum");
    if (IndexOf(bare) >= 0) throw ArgumentException("rig parameter " + std::string(bare) + " already exists");
    // A default outside the range is pulled in: with 0..1, a default of 1.4 is stored as 1. The
    // result becomes both the default and the first value, which lets ResetParameters() copy it
    // back without another clamp.
    float start = std::isnan(defaultValue) ? minimum : std::clamp(defaultValue, minimum, maximum);
    parameters_.push_back({std::string(bare), minimum, maximum, start, start});
    return parameters_.back();
}

RigParameter* RigModel::FindParameter(std::string_view id) {
    int i = IndexOf(id);
    return i < 0 ? nullptr : &parameters_[static_cast<std::size_t>(i)];
}

const RigParameter* RigModel::FindParameter(std::string_view id) const {
    int i = IndexOf(id);
    return i < 0 ? nullptr : &parameters_[static_cast<std::size_t>(i)];
}

float RigModel::GetParameterValue(std::string_view id) const {
    if (const RigParameter* p = FindParameter(id)) return p->value;
    LogWarning("rig " + Name() + " has no parameter " + std::string(id));
    return 0.f;
}

bool RigModel::SetParameterValue(std::string_view id, float value) {
    RigParameter* p = FindParameter(id);
    if (!p) {
        LogWarning("rig " + Name() + " has no parameter " + std::string(id));
        return false;
    }
    if (std::isnan(value)) {
        LogWarning("rig " + Name() + " refused NaN for parameter " + p->id);
        return false;
    }
    // The limits are read at the time of the call, so changing them through FindParameter() does
    // not adjust a value stored earlier.
    p->value = std::clamp(value, p->minimum, p->maximum);
    return true;
}

void RigModel::ResetParameters() {
    for (auto& p : parameters_) p.value = p.defaultValue;
}

RigDrawable& RigModel::AddDrawable(std::string_view name) {
    std::string_view bare = Bare(name, "Drawables/");
    if (bare.empty()) throw ArgumentException("a rig drawable needs a name");
    if (FindDrawable(bare)) throw ArgumentException("rig drawable " + std::string(bare) + " already exists");
    // Drawables live on the heap behind unique_ptr, so references handed out here stay valid when
    // the list grows, unlike those from AddParameter().
    drawables_.push_back(std::make_unique<RigDrawable>(std::string(bare)));
    return *drawables_.back();
}

RigDrawable* RigModel::FindDrawable(std::string_view name) {
    name = Bare(name, "Drawables/");
    for (auto& d : drawables_)
        if (d->Name() == name) return d.get();
    return nullptr;
}

Color RigModel::EffectiveColor(const RigDrawable& drawable) const {
    Color c = drawable.GetColor() * renderColor_;
    // With a drawable alpha of 0.8, a rig alpha of 0.5 and an opacity of 0.5, the result is 0.2.
    // Hiding zeroes only the alpha and keeps the colour channels. The grey flag plays no part
    // here.
    c.a = drawable.Visible() ? c.a * drawable.Opacity() : 0.f;
    return c;
}

void RigModel::SetSortingLayerName(std::string_view name) {
    sortingLayerId_ = SortingLayer::NameToID(name);
    // The name is read back from the id, so the stored name is what the layer table holds and not
    // the caller's text.
    std::string known = SortingLayer::IDToName(sortingLayerId_);
    sortingLayerName_ = known.empty() ? "Default" : known;
}

void RigDrawable::SetDepth(float depth) {
    // A NaN depth would compare false against everything and break the strict ordering that
    // std::stable_sort requires in DrawSequence().
    if (!std::isnan(depth)) depth_ = depth;
}

// The pointers are borrowed from the rig and are valid only as long as its drawables are.
std::vector<const RigDrawable*> RigModel::DrawSequence() const {
    std::vector<const RigDrawable*> out;
    for (const auto& d : drawables_) out.push_back(d.get());
    // The comparisons are strict, so equal keys count as neither before nor after and the stable
    // sort keeps them in insertion order. Using <= here would break the sort's contract.
    auto by = [this](const RigDrawable* a, const RigDrawable* b) {
        switch (sortingMode_) {
        case RigSortingMode::BackToFrontOrder: return a->RenderOrder() < b->RenderOrder();
        case RigSortingMode::FrontToBackOrder: return a->RenderOrder() > b->RenderOrder();
        case RigSortingMode::BackToFrontZ: return a->Depth() > b->Depth();
        case RigSortingMode::FrontToBackZ: return a->Depth() < b->Depth();
        }
        // Reached only for a mode value outside the enum; everything then ties and the insertion
        // order stands.
        return false;
    };
    std::stable_sort(out.begin(), out.end(), by);
    return out;
}

int RigModel::DrawableSortingOrder(const RigDrawable& drawable) const {
    auto sequence = DrawSequence();
    // The match is by address, so a drawable of the same name from a copied rig is rejected. Each
    // call sorts the whole list again; to number many drawables, walk DrawSequence() once.
    auto it = std::find(sequence.begin(), sequence.end(), &drawable);
    if (it == sequence.end())
        throw ArgumentException("drawable " + drawable.Name() + " is not part of rig " + Name());
    if (sortingMode_ == RigSortingMode::BackToFrontZ || sortingMode_ == RigSortingMode::FrontToBackZ)
        return sortingOrder_;
    // With a rig order of 32766, the drawable at place 3 would get 32769 and is held at 32767, so
    // drawables near the limit can share one order.
    long long order = static_cast<long long>(sortingOrder_) + (it - sequence.begin());
    return static_cast<int>(std::clamp<long long>(order, -32768, 32767));
}

void RigModel::SetSortingOrder(int order) { sortingOrder_ = std::clamp(order, -32768, 32767); }

RenderTexture* RigModel::AddMask(int width, int height) {
    if (width < 1 || height < 1)
        throw ArgumentException("a rig mask needs a size of at least 1x1, not " + std::to_string(width) + "x" +
                                std::to_string(height));
    RenderTexture* t = RenderTexture::Create(width, height);
    t->Create();
    masks_.emplace_back(t);
    return t;
}

std::vector<RenderTexture*> RigModel::MaskTextures() const {
    std::vector<RenderTexture*> out;
    for (const auto& m : masks_)
        if (RenderTexture* t = m.Get()) out.push_back(t);
    return out;
}

void RigModel::ReleaseMaskTextures() {
    // The released textures stay in the mask list, so MaskTextures() still returns them
    // afterwards.
    for (RenderTexture* t : MaskTextures()) t->Release();
}

Animator* RigModel::MotionAnimator() const {
    if (auto* a = GetComponent<Animator>()) return a;
    return GetComponentInChildren<Animator>(true);
}

bool RigModel::PlayMotion(std::string_view state, int layer) {
    Animator* a = MotionAnimator();
    if (!a) {
        LogWarning("rig " + Name() + " has no animator to play motion " + std::string(state));
        return false;
    }
    a->CrossFade(state, kMotionFade, layer);
    // True means only that an animator was found and given the request, not that it knows the
    // state.
    return true;
}

bool RigModel::SetMotionTrigger(std::string_view trigger) {
    Animator* a = MotionAnimator();
    if (!a) {
        LogWarning("rig " + Name() + " has no animator for trigger " + std::string(trigger));
        return false;
    }
    a->SetTrigger(trigger);
    return true;
}

void RigModel::OnDestroy() { ReleaseMaskTextures(); }

} // namespace pf::rig
