/*
 * Builds the parts that both end screens share and binds them to the view's fields. BuildView
 * creates the object tree, and FindView later looks the same parts up by path, so a name changed
 * in one must change in the other. FindView also hands the continue button to the
 * EndGameAnimation, and it has to run before StartEndAnimation or EnabledButton can do anything
 * useful.
 */
#include "battle/presentation/EndScreenView.h"

#include "battle/presentation/EndGameAnimation.h"
#include "battle/session/hud/HudWidgets.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"

namespace {
// As many slots as a team has mates besides the player.
constexpr int kTeamPics = 3;

// The end sequence's parameters; its clips are asset data and come with the
// screen's own controller when there is one.
pf::AnimatorController* EndSequenceController() {
    // Built on the first call and then shared by the trees BuildView makes. The parameter names
    // are a contract with callers: StartEndAnimation sets "Start" by that exact name.
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached) {
        auto* controller = pf::AnimatorController::Create("EndGameAnimation");
        using Type = pf::AnimatorControllerParameterType;
        controller->AddParameter("Start", Type::Bool);
        controller->AddParameter("End", Type::Bool);
        controller->AddParameter("GameMode", Type::Int);
        controller->AddParameter("Skip", Type::Int);
        controller->AddParameter("SkipZone", Type::Bool);
        controller->Layer(0).AddState("Idle").defaultState = true;
        cached = pf::Ref<pf::AnimatorController>(controller);
    }
    return cached.Get();
}
} // namespace

void EndScreenView::BuildView(pf::SceneObject& root, std::initializer_list<const char*> ownLabels) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    CreateChild(root, "Pic", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::SceneObject* teamView = CreateChild(root, "Team", TemplateRoot::UI);
    // The index is padded to two digits and starts at 1, so three slots become Pic_01, Pic_02 and
    // Pic_03.
    for (int i = 1; i <= kTeamPics; ++i)
        CreateChild(*teamView, pf::Format("Pic_{0:00}", i), TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    for (const char* label : {"Label_Code", "Label_Message"})
        CreateChild(root, label, TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    for (const char* label : ownLabels) CreateChild(root, label, TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(*CreateChild(root, "GameWin", TemplateRoot::UI), "btn_off", TemplateRoot::UI)->SetActive(false);
    CreateChild(root, "Cursor", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(EndSequenceController());
    root.AddComponent<EndGameAnimation>();
}

void EndScreenView::FindView(pf::SceneObject* root) {
    using dw::hud::ComponentAt;
    using dw::hud::ObjectAt;
    anim = pf::Ref<pf::Animator>(root->GetComponent<pf::Animator>());
    pic = pf::Ref<pf::ui::TextureWidget>(ComponentAt<pf::ui::TextureWidget>(root, "Pic"));
    team = pf::Ref<pf::SceneObject>(ObjectAt(root, "Team"));
    // Emptied first so that a second FindView replaces the slots instead of appending three more.
    team_pics.clear();
    for (int i = 1; i <= kTeamPics; ++i)
        team_pics.emplace_back(ComponentAt<pf::ui::TextureWidget>(root, pf::Format("Team/Pic_{0:00}", i)));
    char_subjecCode = LabelAt(root, "Label_Code");
    message = LabelAt(root, "Label_Message");
    button = pf::Ref<pf::SceneObject>(ObjectAt(root, "GameWin/btn_off"));
    endGameAnimation = pf::Ref<EndGameAnimation>(root->GetComponent<EndGameAnimation>());
    if (EndGameAnimation* sequence = endGameAnimation.Get()) {
        sequence->button = button;
        // A cursor that is already set is kept; the path lookup just fills the gap. The button
        // above is overwritten on each call.
        if (!sequence->cursor) sequence->cursor = pf::Ref<pf::SceneObject>(ObjectAt(root, "Cursor"));
    }
}

pf::Ref<pf::ui::Label> EndScreenView::LabelAt(pf::SceneObject* root, const char* path) {
    return pf::Ref<pf::ui::Label>(dw::hud::ComponentAt<pf::ui::Label>(root, path));
}

// Reads the button's own active flag, which BuildView leaves off, so this is false until something
// activates the button.
bool EndScreenView::EnabledButton() const { return button && button->ActiveSelf(); }

// The two halves are guarded separately: without an Animator the EndGameAnimation still plays, and
// the other way round.
void EndScreenView::StartEndAnimation() {
    if (anim) anim->SetBool("Start", true);
    if (endGameAnimation) endGameAnimation->Play(button.Get());
}
