/*
 * Shows an avatar's words in one of two bubbles and builds the template they live on.
 * BuildTemplate creates both sides and ends in Clear, which leaves them hidden; ShowMessage then
 * sets depth, place, side, text and animation from the avatar's transform. No timer here hides a
 * bubble, so it stays up until Clear is called.
 */
#include "features/codex/rooms/SDMessageBox.h"

#include <cmath>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

void BubbleShow(pf::ui::Label* label, bool shown) {
    if (label && label->gameObject()) label->gameObject()->SetActive(shown);
}

void BubbleDepths(pf::ui::Sprite* sprite, pf::ui::Label* label, int sprite_depth, int label_depth) {
    if (sprite) sprite->SetDepth(sprite_depth);
    if (label) label->SetDepth(label_depth);
}

// The bubble's pop-up animations: named states the bubble plays on a talk.
pf::AnimatorController* BubbleController() {
    // One controller serves the animators of both sides and of later boxes; it is built on first
    // use.
    static pf::Ref<pf::AnimatorController> made;
    if (!made) {
        pf::AnimatorController* controller = pf::AnimatorController::Create("SDMessageBox");
        auto& base = controller->Layer(0);
        // Hidden is the default state and has no clip, so a new bubble animates nothing until Play
        // names another state.
        base.AddState("Hidden").defaultState = true;
        base.AddState("TalkBox", pf::AnimationClip::Create("TalkBox", 0.3f));
        base.AddState("TalkBox_Later", pf::AnimationClip::Create("TalkBox_Later", 0.5f));
        made = pf::Ref<pf::AnimatorController>(controller);
    }
    return made.Get();
}

} // namespace

void SDMessageBox::Clear() {
    for (pf::ui::Label* label : {left_label.Get(), right_label.Get()}) {
        if (!label) continue;
        label->SetText("");
        label->transform()->SetLocalScale(pf::Vector3(1.f, 1.f, 1.f));
        BubbleShow(label, false);
    }
    BubbleDepths(left.Get(), left_label.Get(), default_sprite_depth, default_label_depth);
    BubbleDepths(right.Get(), right_label.Get(), default_sprite_depth, default_label_depth);
}

void SDMessageBox::ShowMessage(const std::string& text, pf::Transform* avatar, bool isTalk) {
    if (!avatar) return;
    // Avatars lower in the room (nearer, smaller depth) draw their bubbles in front.
    const int a = static_cast<int>(avatar->LocalPosition().z * 10.f);
    // z is scaled by ten and cut towards zero: -0.5 gives a = -5, so the sprite goes to 505 and
    // the label to 506, still one above its sprite.
    BubbleDepths(left.Get(), left_label.Get(), default_sprite_depth - a, default_label_depth - a);
    BubbleDepths(right.Get(), right_label.Get(), default_sprite_depth - a, default_label_depth - a);
    pf::Transform* t = transform();
    t->SetPosition(avatar->Position());
    // The lift is added to the local position that follows from the world position just set, so
    // the two steps can't be swapped.
    t->SetLocalPosition(t->LocalPosition() + pf::Vector3(0.f, HEIGHT, 0.f));
    // The comparison is exact: a rotation that differs from identity at all counts as facing left.
    const bool facingRight = pf::Quaternion::ExactlyEqual(avatar->LocalRotation(), pf::Quaternion::identity);
    BubbleShow(left_label.Get(), facingRight);
    BubbleShow(right_label.Get(), !facingRight);
    for (pf::ui::Label* label : {left_label.Get(), right_label.Get()})
        if (label) label->SetText(text);
    // A message that isn't talk appears with its text but without the pop-up.
    if (!isTalk) return;
    if (pf::Animator* anim = left_anim.Get(); anim && facingRight) anim->Play("TalkBox");
    if (pf::Animator* anim = right_anim.Get(); anim && !facingRight) anim->Play("TalkBox_Later");
}

void SDMessageBox::BuildTemplate(pf::SceneObject& root) {
    auto* box = root.AddComponent<SDMessageBox>();
    // The label object is the parent and the sprite hangs under it as "Bubble", so switching the
    // label's object in BubbleShow takes the picture along.
    auto side = [&](const char* name, float x, pf::Ref<pf::ui::Sprite>& sprite, pf::Ref<pf::ui::Label>& label,
                    pf::Ref<pf::Animator>& anim) {
        pf::SceneObject* text = pf::CreateChild(root, name);
        text->transform()->SetLocalPosition(pf::Vector3(x, 0.f, 0.f));
        label = pf::Ref<pf::ui::Label>(text->AddComponent<pf::ui::Label>());
        pf::SceneObject* picture = pf::CreateChild(*text, "Bubble");
        sprite = pf::Ref<pf::ui::Sprite>(picture->AddComponent<pf::ui::Sprite>());
        sprite->SetDimensions(240, 90);
        auto* animator = picture->AddComponent<pf::Animator>();
        animator->SetRuntimeAnimatorController(BubbleController());
        anim = pf::Ref<pf::Animator>(animator);
    };
    side("Left", 60.f, box->left, box->left_label, box->left_anim);
    side("Right", -60.f, box->right, box->right_label, box->right_anim);
    box->Clear();
}

void SDMessageBox::RegisterType() { pf::TypeRegistry::Register<SDMessageBox>("SDMessageBox"); }
