/*
 * Gives the engine the spectator views' component types and builds the tree of views they live in.
 * RegisterSpectatorViews enters the types under fixed names, together with a builder for the live
 * log's row. BuildSpectatorViews then makes one child of the UI root per view and hands it to that
 * view's own BuildTemplate, so the layout inside a view stays with the view. The exceptions are
 * the popup, which comes from a loaded template, and the results list, whose buttons are moved and
 * given colliders here after its own builder has run.
 */
#include "features/spectator/views/SpectatorViewsRegistration.h"

#include "battle/presentation/result/Ingame_Result_Players.h"
#include "features/spectator/views/AllPlayerUI.h"
#include "features/spectator/views/DamageMark.h"
#include "features/spectator/views/KillEffect.h"
#include "features/spectator/views/Observer_EndEffect.h"
#include "features/spectator/views/RestrictionTimeLabel.h"
#include "features/spectator/views/SpectateCommonUI.h"
#include "features/spectator/views/SpectateDetailCenterUI.h"
#include "features/spectator/views/SpectateLogPanel.h"
#include "features/spectator/views/SpectatorDefaultPanel.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/views/SpectatorFieldEffect.h"
#include "features/spectator/views/Spectator_AliveList.h"
#include "features/spectator/views/Spectator_Background.h"
#include "features/spectator/views/PlayerDeadEffect.h"
#include "features/spectator/views/PlayerMessageBox.h"
#include "features/spectator/views/PlayerRenderer.h"
#include "features/spectator/views/SimpleEventEffectUI.h"
#include "features/spectator/views/Spectator_Minimap.h"
#include "features/spectator/views/SpectatePlayerItemSlot.h"
#include "features/spectator/views/SpectatePlayerProfile.h"
#include "features/spectator/views/SpectatorStatusIconPanel.h"
#include "features/spectator/views/Spectator_PlayerUI.h"
#include "features/spectator/views/Spectator_StatusIcon.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Sprite.h"

namespace {

// The results list's buttons on the observer's screen, whose UI camera reads
// fingers: the details and the leave button in the bottom corners, the close
// button at the top right, each a sprite of its size with a collider of it.
struct ObserverResultButton {
    // Looked up under the results list's transform, so it must match the name that
    // Ingame_Result_Players::BuildTemplate gives the button.
    const char* name;
    // Local position under the button's parent; it replaces whatever position the list's builder
    // set, and z becomes 0.
    float x, y;
    // Used twice, for the sprite's dimensions and for the collider, so that the touch area and the
    // picture stay equal. Btn_Close, for example, gets a 60 by 60 sprite and a 60 by 60 collider
    // of depth 0.
    int width, height;
};
// Btn_Left is the leave button, not the one on the left: its x of 480 puts it in the right corner,
// while Btn_Detail stands at -480 on the left.
constexpr ObserverResultButton kObserverResultButtons[] = {
    {"Btn_Detail", -480, -300, 200, 80}, {"Btn_Left", 480, -300, 200, 80}, {"Btn_Close", 580, 310, 60, 60}};

// Needs a list whose tree is already built, and is meant to run once per list, because it adds a
// collider to each button without looking for an earlier one.
void PlaceObserverResultButtons(pf::SceneObject& list) {
    for (const ObserverResultButton& at : kObserverResultButtons) {
        pf::Transform* found = list.transform()->Find(at.name);
        // A button that is not found is skipped without any message, and the others are still
        // placed; a renamed button therefore shows up only as one that keeps its old place.
        if (!found) continue;
        pf::SceneObject* button = found->gameObject();
        button->transform()->SetLocalPosition(pf::Vector3(at.x, at.y, 0.f));
        // The sprite is optional: a button without one still gets its position and its collider.
        if (auto* sprite = button->GetComponent<pf::ui::Sprite>()) sprite->SetDimensions(at.width, at.height);
        button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(float(at.width), float(at.height), 0.f));
    }
}

} // namespace

// Each string equals its class name, and lookups by name depend on that string, so a renamed class
// needs both changed together. The types entered through RegisterIngamePanel are panels; the rest,
// which are parts of views or plain components, go straight to the type registry.
void RegisterSpectatorViews() {
    RegisterIngamePanel<SpectateCommonUI>("SpectateCommonUI");
    RegisterIngamePanel<SpectatorDefaultPanel>("SpectatorDefaultPanel");
    RegisterIngamePanel<SpectatorDetailPanel>("SpectatorDetailPanel");
    pf::TypeRegistry::Register<RestrictionTimeLabel>("RestrictionTimeLabel");
    pf::TypeRegistry::Register<Spectator_Background>("Spectator_Background");
    pf::TypeRegistry::Register<SpectatorBackgroundAnimation>("SpectatorBackgroundAnimation");
    pf::TypeRegistry::Register<SpectateLogPanel>("SpectateLogPanel");
    pf::TypeRegistry::Register<SpectateLiveLogItem>("SpectateLiveLogItem");
    pf::TypeRegistry::Register<SpectateLogMessageTable>("SpectateLogMessageTable");
    pf::TypeRegistry::Register<SpectateLogImageGrid>("SpectateLogImageGrid");
    pf::TypeRegistry::Register<Spectator_Minimap>("Spectator_Minimap");
    pf::TypeRegistry::Register<SpectateMapZone>("SpectateMapZone");
    pf::TypeRegistry::Register<MiniMapIconZone>("MiniMapIconZone");
    pf::TypeRegistry::Register<PlayerMapMark>("PlayerMapMark");
    pf::TypeRegistry::Register<PlayerDeadEffect>("PlayerDeadEffect");
    pf::TypeRegistry::Register<SpectatorFieldEffect>("SpectatorFieldEffect");
    pf::TypeRegistry::Register<SpectatePlayerEffect>("SpectatePlayerEffect");
    pf::TypeRegistry::Register<SpectateDetailCenterUI>("SpectateDetailCenterUI");
    pf::TypeRegistry::Register<PlayerMessageBox>("PlayerMessageBox");
    pf::TypeRegistry::Register<SimpleEventEffectUI>("SimpleEventEffectUI");
    pf::TypeRegistry::Register<SimpleEventTag>("SimpleEventTag");
    // This line and the next three pass a second type, which the target and the enemy variant
    // share: PlayerRenderer for the two renderers, PlayerActionUI for the two action views.
    pf::TypeRegistry::Register<TargetPlayerRenderer, PlayerRenderer>("TargetPlayerRenderer");
    pf::TypeRegistry::Register<EnemyPlayerRenderer, PlayerRenderer>("EnemyPlayerRenderer");
    pf::TypeRegistry::Register<TargetPlayerActionUI, PlayerActionUI>("TargetPlayerActionUI");
    pf::TypeRegistry::Register<EnemyPlayerActionUI, PlayerActionUI>("EnemyPlayerActionUI");
    pf::TypeRegistry::Register<DamageMark>("DamageMark");
    pf::TypeRegistry::Register<KillEffect>("KillEffect");
    // SetRootMotion is registered by name as well, so that it can be reached through its string;
    // renaming the method in C++ does not change that string.
    pf::TypeRegistry::Register<RootMotion>("RootMotion").Method("SetRootMotion", &RootMotion::SetRootMotion);
    RegisterIngamePanel<Spectator_AliveList>("Spectator_AliveList");
    pf::TypeRegistry::Register<AllPlayerUI>("AllPlayerUI");
    pf::TypeRegistry::Register<PlayerIcon>("PlayerIcon");
    RegisterIngamePanel<Observer_EndEffect>("Observer_EndEffect");
    RegisterIngamePanel<Observer_Result>("Observer_Result");
    pf::TypeRegistry::Register<Spectator_StatusIcon>("Spectator_StatusIcon");
    pf::TypeRegistry::Register<SpectatorStatusIconPanel>("SpectatorStatusIconPanel");
    pf::TypeRegistry::Register<SpectateStatusIconGrid>("SpectateStatusIconGrid");
    pf::TypeRegistry::Register<Spectator_PlayerUI>("Spectator_PlayerUI");
    pf::TypeRegistry::Register<PlayerMainSkillUI>("PlayerMainSkillUI");
    pf::TypeRegistry::Register<SpectatePlayerProfile>("SpectatePlayerProfile");
    pf::TypeRegistry::Register<SpectatePlayerLifeBar>("SpectatePlayerLifeBar");
    pf::TypeRegistry::Register<MasteryBox>("MasteryBox");
    pf::TypeRegistry::Register<SpectatePlayerEquipSlot>("SpectatePlayerEquipSlot");
    pf::TypeRegistry::Register<SpectatePlayerInventorySlot>("SpectatePlayerInventorySlot");
    // The row is registered as a builder function, not as a finished object; code that asks for
    // "UI/SpectatorLog" depends on this line having run.
    pf::RegisterTemplate("UI/SpectatorLog", &SpectateLogPanel::BuildRowTemplate, pf::TemplateRoot::UI);
}

// The order of the calls is the drawing order: a child made later lies over those made earlier.
// The background must therefore stay first, and moving a line changes what covers what.
void BuildSpectatorViews(pf::SceneObject& uiRoot) {
    using pf::TemplateRoot;
    Spectator_Background::BuildTemplate(*pf::CreateChild(uiRoot, "Spectator_Background", TemplateRoot::UI));
    SpectatorDefaultPanel::BuildTemplate(*pf::CreateChild(uiRoot, "SpectatorDefaultPanel", TemplateRoot::UI));
    SpectatorDetailPanel::BuildTemplate(*pf::CreateChild(uiRoot, "SpectatorDetailPanel", TemplateRoot::UI));
    // The popup is the one view here that comes from a resource. If the template does not load or
    // cannot be built, the popup is left out and the views after it are still made.
    if (const auto* popup = pf::Resources::Load<pf::Template>("PopUpControl"))
        if (pf::SceneObject* made = pf::BuildTemplate(popup, &uiRoot)) {
            // Replaces the name the template brings with it, so that the popup can be found as
            // "Panel_PopUp".
            made->SetName("Panel_PopUp");
            // Hidden until a popup opens: shown, its full-screen shade would
            // take every touch meant for the screens below it.
            made->SetActive(false);
        }
    SpectateCommonUI::BuildTemplate(*pf::CreateChild(uiRoot, "SpectateCommonUI", TemplateRoot::UI));
    Spectator_AliveList::BuildTemplate(*pf::CreateChild(uiRoot, "Spectator_AliveList", TemplateRoot::UI));
    // The end of the match, hidden until the play clock opens the end panel.
    Observer_EndEffect::BuildTemplate(*pf::CreateChild(uiRoot, "Observer_EndEffect", TemplateRoot::UI));
    Observer_Result::BuildTemplate(*pf::CreateChild(uiRoot, "Observer_Result", TemplateRoot::UI));
    // The pointer is kept because the list is used twice below: first its tree is built, then its
    // buttons are placed.
    pf::SceneObject* results = pf::CreateChild(uiRoot, "Ingame_Result_Players", TemplateRoot::UI);
    Ingame_Result_Players::BuildTemplate(*results);
    // Must come after BuildTemplate, which makes the buttons; before it no name would be found and
    // nothing would be placed.
    PlaceObserverResultButtons(*results);
}
