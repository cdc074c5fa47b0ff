/*
 * Builds the cut-in's object tree, fills it for a played card and runs its timed sequence.
 * Initialize completes the tree, caches the parts and leaves the object hidden. Show writes the
 * name, picture and stars, then starts Sequence, which waits a frame before sound and animation
 * and, with animated portraits on, messages the skin camera rig between its waits. The routine
 * handle links the two: Show stops a running sequence through it, and Sequence empties it when it
 * finishes.
 */
#include "expedition/screens/battle/ZuUIP_BattleUI_CombatActionUI.h"

#include <string>

#include "core/config/ZuUserConfig.h"
#include "core/sound/ZuSoundManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"

namespace Duskwarden::PvE {

namespace {

constexpr const char* kCutInNames[] = {"Label_SkillName_01", "Label_SkillName_02", "Label_SkillName_03"};
constexpr const char* kCutInStars[] = {"Sprite_Star_01", "Sprite_Star_02", "Sprite_Star_03"};

// The cut-in's animation: an idle rest and the 2 s cut-in itself.
pf::AnimatorController* CutInController() {
    // The controller is built on the first call and handed out again on later ones, so cut-ins
    // share one set of states.
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create("UIP_Battle_SkillCut");
    auto& layer = controller->Layer(0);
    layer.AddState("Idle", pf::AnimationClip::Create("UIP_Battle_SkillCut_Idle", 1.f, true)).defaultState = true;
    // State and clip carry the name that Sequence plays, and the clip lasts SEQUENCE_TIME, so it
    // ends together with the sequence's waits.
    layer.AddState(ZuUIP_BattleUI_CombatActionUI::ANIMATION_STATE,
                   pf::AnimationClip::Create(ZuUIP_BattleUI_CombatActionUI::ANIMATION_STATE,
                                             ZuUIP_BattleUI_CombatActionUI::SEQUENCE_TIME));
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

// Reuses a child that already has this name, which lets BuildLayout run over a partly built or
// finished cut-in without doubling its children.
pf::SceneObject* CutInChild(pf::SceneObject& parent, const char* name) {
    return pf::FindOrCreateChild(parent, name, pf::TemplateRoot::UI);
}

void CutInToCamera(ZuE_EVENT_MESSAGE_ID id, ZuE_OBJECT_ID sender, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(id, sender, ZuE_OBJECT_ID::SKIN_CAMERA_UI, std::move(param));
}

} // namespace

// Adds a component only where it is missing, so a repeated call changes nothing that is already
// there. The child names must match those Initialize looks up.
void ZuUIP_BattleUI_CombatActionUI::BuildLayout(pf::SceneObject& cutIn) {
    if (!cutIn.GetComponent<pf::Animator>()) cutIn.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(CutInController());
    ZuPvEStillPicture::Place(cutIn, "UIL_SkinRenderer");
    if (pf::SceneObject* tex = CutInChild(cutIn, "SkinTexture"); !tex->GetComponent<pf::ui::TextureWidget>())
        tex->AddComponent<pf::ui::TextureWidget>();
    for (const char* name : kCutInNames)
        if (pf::SceneObject* label = CutInChild(cutIn, name); !label->GetComponent<pf::ui::Label>())
            label->AddComponent<pf::ui::Label>();
    // The stars are children of the grid, not of the cut-in itself, so that the Reposition in
    // Sequence lays them out.
    pf::SceneObject* grid = CutInChild(cutIn, "Grid_Level");
    if (!grid->GetComponent<pf::ui::Grid>()) grid->AddComponent<pf::ui::Grid>();
    for (const char* name : kCutInStars)
        if (pf::SceneObject* star = CutInChild(*grid, name); !star->GetComponent<pf::ui::Sprite>())
            star->AddComponent<pf::ui::Sprite>();
}

// Runs once. Show calls it as well when nobody has, and does so before activating the object,
// because the last step here hides it.
void ZuUIP_BattleUI_CombatActionUI::Initialize() {
    if (_initialized) return;
    _initialized = true;
    BuildLayout(*gameObject());
    _ani = pf::Ref<pf::Animator>(gameObject()->GetComponent<pf::Animator>());
    _skinRenderer = ZuPvEStillPicture::On(transform(), "UIL_SkinRenderer");
    _texSkin = pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(transform(), "SkinTexture", true));
    pf::Ref<pf::ui::Label>* labels[] = {&_lblSkillName_01, &_lblSkillName_02, &_lblSkillName_03};
    // STAR_COUNT also bounds the name labels: kCutInNames, kCutInStars and labels each hold three
    // entries and must grow with it.
    for (int i = 0; i < STAR_COUNT; ++i) {
        *labels[i] = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), kCutInNames[i], true));
        _star[i] = pf::Ref<pf::SceneObject>(FindChildObject(transform(), kCutInStars[i]));
    }
    _grid = pf::Ref<pf::ui::Grid>(FindComponent<pf::ui::Grid>(transform(), "Grid_Level", true));
    StopAnimation();
    // Without animated portraits the texture widget is emptied and its reference dropped, so
    // p_texSkin then returns null.
    if (!ZuUserConfig::Instance().p_isPVELive2D()) {
        SetTexture(_texSkin.Get(), nullptr, false);
        _texSkin = {};
    }
    gameObject()->SetActive(false);
}

// Takes 0 to 2; any other index gives null.
pf::ui::Label* ZuUIP_BattleUI_CombatActionUI::p_skillNameLabel(int index) const {
    switch (index) {
    case 0: return _lblSkillName_01.Get();
    case 1: return _lblSkillName_02.Get();
    case 2: return _lblSkillName_03.Get();
    default: return nullptr;
    }
}

pf::SceneObject* ZuUIP_BattleUI_CombatActionUI::p_star(int index) const {
    return index >= 0 && index < STAR_COUNT ? _star[index].Get() : nullptr;
}

// Disables the animator component; Sequence has to enable it again before playing.
void ZuUIP_BattleUI_CombatActionUI::StopAnimation() {
    if (pf::Animator* animator = _ani.Get()) animator->SetEnabled(false);
}

// A null card returns before anything changes, so a cut-in already running goes on undisturbed.
void ZuUIP_BattleUI_CombatActionUI::Show(const std::shared_ptr<ZuPvESimpleUseCardInfo>& useCard) {
    if (!useCard) return;
    if (!_initialized) Initialize();
    _card = useCard;
    const std::shared_ptr<ZuPvESimpleCardInfo>& handCard = useCard->p_cardSimpleData();
    // Without a hand card the name is empty, which wipes the text of the previous card from the
    // three labels.
    const std::string name = handCard ? handCard->GetCardName() : std::string();
    for (int i = 0; i < STAR_COUNT; ++i) SetLabel(p_skillNameLabel(i), name);

    if (const std::shared_ptr<ZuPvECharacter> player = useCard->p_user()) {
        const ZuPvECharacter& unit = *player;
        // The option picks one path for the picture: a message to the camera rig with class, skin
        // code, monster flag and boss flag in that order, or a still drawn by the cut-in's own
        // renderer.
        if (ZuUserConfig::Instance().p_isPVELive2D())
            CutInToCamera(ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_SET_DEFAULT_SKIN, ZuE_OBJECT_ID::BATTLE_TEAM_INFO_UI,
                          {pf::Box(static_cast<std::int32_t>(unit.p_Class)), pf::Box(unit.p_SkinCode),
                           pf::Box(unit.p_IsMonster()), pf::Box(unit.IsBoss())});
        else
            _skinRenderer.Draw(unit);
    }
    const std::int32_t level = useCard->p_level();
    // Star i lights from level i + 1. Level 2 gives 2 >= 1 and 2 >= 2 but not 2 >= 3, so two stars
    // show; level 0 shows none and levels above 3 show three.
    for (int i = 0; i < STAR_COUNT; ++i) SetActive(_star[i].Get(), level >= i + 1);

    StopAnimation();
    // The old sequence must stop first: left running, it would reach its end during the new one,
    // disable the animator and empty the new handle.
    if (_routine) StopRoutine(_routine);
    // Emptied here because no new routine may follow below; p_isPlaying then reports false.
    _routine = {};
    gameObject()->SetActive(true);
    // Behind a hidden screen no routine can run: the cut-in stays up, still,
    // until the screen hides it.
    if (gameObject()->ActiveInHierarchy()) _routine = StartRoutine(Sequence());
}

pf::Routine ZuUIP_BattleUI_CombatActionUI::Sequence() {
    // Runs after Show has switched the stars, so the layout is made for this card's level.
    if (pf::ui::Grid* grid = _grid.Get()) grid->Reposition();
    co_await pf::NextFrame{};
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::PVE_BATTLE_CUT_SCENE);
    if (pf::Animator* animator = _ani.Get()) {
        // The animator was left disabled by StopAnimation, so it is enabled before Play. Start
        // time 0 begins the clip anew for each card.
        animator->SetEnabled(true);
        animator->Play(ANIMATION_STATE, -1, 0.f);
    }
    if (!ZuUserConfig::Instance().p_isPVELive2D()) {
        co_await pf::WaitForSeconds(SEQUENCE_TIME);
    } else {
        // The three waits add up to the same length as the still branch: 0.2 + 0.8 + (2 - 0.2 -
        // 0.8) = 2 seconds. A changed delay shifts the last wait, not the total.
        co_await pf::WaitForSeconds(MOTION_DELAY);
        CutInToCamera(ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_MOTION_DEFAULT_SKIN, ZuE_OBJECT_ID::BATTLE_TEAM_INFO_UI,
                      {pf::Box(std::string("attack"))});
        co_await pf::WaitForSeconds(DELETE_DELAY);
        CutInToCamera(ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_DELETE_DEFAULT_SKIN, ZuE_OBJECT_ID::SEARCH_ALLY_POPUP);
        co_await pf::WaitForSeconds(SEQUENCE_TIME - MOTION_DELAY - DELETE_DELAY);
    }
    StopAnimation();
    // Marks the sequence as finished for p_isPlaying; the object itself stays active.
    _routine = {};
}

} // namespace Duskwarden::PvE
