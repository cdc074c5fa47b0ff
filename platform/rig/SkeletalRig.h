#pragma once
// The skeletal rig on a character's "AnimationCharacter" object: the
// object's animator drives it, its mesh renderer's materials carry the
// look, and named skeleton events reach the object's components by method
// name. Nothing is drawn.
//
// Decided:
// - Grey and colour go to every material of the renderer (each renderer's
//   own instance): "_GrayPhase" 1 or 0 and "_Color". A material set later
//   gets them on the next SetGrayScale/SetColor.
// - An event is sent with SendMessage to every component of this object
//   (no receiver is not an error) and then raised on EventRaised; a name
//   that is empty is ignored.
// - Play and the state-machine calls need the object's animator; without
//   one they log a warning and do nothing.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/lib/Color.h"
#include "platform/lib/Event.h"

namespace pf {
class Animator;
class MeshRenderer;
}

namespace pf::rig {

class SkeletalRig : public Behaviour {
public:
    static constexpr const char* kObjectName = "AnimationCharacter";
    static constexpr const char* kGrayProperty = "_GrayPhase";
    static constexpr const char* kColorProperty = "_Color";

    SkeletalRig() = default;
    SkeletalRig(const SkeletalRig& other);

    // An "AnimationCharacter" child of `parent` (a root when null) carrying an
    // animator, a mesh renderer and the rig.
    static SkeletalRig* CreateCharacter(Transform* parent = nullptr);

    Animator* GetAnimator() const;
    MeshRenderer* GetRenderer() const;

    bool Play(std::string_view state, int layer = -1);
    bool SetTrigger(std::string_view trigger);

    bool IsGray() const { return gray_; }
    void SetGrayScale(bool gray);
    Color GetColor() const { return color_; }
    void SetColor(Color color);

    // A named event of the skeleton's animation.
    void RaiseEvent(const std::string& name);
    Event<const std::string&> EventRaised;

private:
    void ApplyMaterials();
    bool gray_ = false;
    Color color_{1, 1, 1, 1};
};

} // namespace pf::rig
