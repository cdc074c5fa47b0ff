/*
 * Builds and runs one card of the draw screen, from its template parts to the timed reveal of a
 * result. Init blanks the card, blocks touches and starts a routine that later moves the state to
 * Ready. A touch in Ready is passed to the screen's SelectItem instead of opening the card here,
 * because the card has no result until SetData hands it one. SetData fills the picture, name and
 * refund, then starts Reveal and, on request, RevealSound; the two run side by side. The shared
 * state field gates touches and tells outside code, through p_state, how far the reveal has come.
 */
#include "features/shop/research/ZuUIL_TechnologyVornPoint_Item.h"

#include <memory>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/records/ProductTableRecords.h"
#include "features/shop/research/ZuUIL_TechnologyVornPoint.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ProvideResult;
using Duskwarden::Model::RouletteGoodsGradeExtend;
using Duskwarden::Model::ZuE_RouletteGoodsGrade;
using State = ZuUIL_TechnologyVornPoint_Item::ZuE_STATE;

// Built on the first call and kept in a static, so the cards share one controller. The clip
// lengths here are also timing data: StateLength reads them back, and Reveal waits that long
// before it moves on.
pf::AnimatorController* ZuUIL_TechnologyVornPoint_Item::CardController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create("UIL_TechnologyVornPoint_Item");
    controller->AddParameter("Duplication", pf::AnimatorControllerParameterType::Trigger);
    auto& card = controller->Layer(0);
    card.AddState("VornsPoint_Idle", pf::AnimationClip::Create("VornsPoint_Idle", 0.1f)).defaultState = true;
    card.AddState("VornsPoint_Start", pf::AnimationClip::Create("VornsPoint_Start", 0.5f));
    card.AddState("VornsPoint_Touch", pf::AnimationClip::Create("VornsPoint_Touch", 0.6f));
    card.AddState("VornsPoint_Skip", pf::AnimationClip::Create("VornsPoint_Skip", 0.3f));
    // The duplicate effect has its own layer so that it plays over the card's clip instead of
    // replacing it. Being the second layer, it is the one Reveal measures with StateLength(1).
    auto& duplicate = controller->AddLayer("Duplicate");
    duplicate.AddState("Duplicate_Idle", pf::AnimationClip::Create("Duplicate_Idle", 0.1f)).defaultState = true;
    duplicate.AddState("VornsPoint_Duplication", pf::AnimationClip::Create("VornsPoint_Duplication", 0.4f));
    // The trigger starts the clip from whatever state the layer is in. With canTransitionToSelf
    // off, a trigger that comes while the clip is playing doesn't restart it.
    duplicate.AddAnyStateTransition("VornsPoint_Duplication")
        .When(pf::AnimatorConditionMode::If, "Duplication")
        .canTransitionToSelf = false;
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

void ZuUIL_TechnologyVornPoint_Item::BuildCard(pf::SceneObject& parent, const char* name, float x, float y) {
    using namespace dw::templates;
    auto* face = Hit<pf::ui::Sprite>(parent, name, x, y, 180, 260, 5);
    pf::SceneObject& card = *face->gameObject();
    card.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(CardController());
    card.AddComponent<VornsPoint_Touch>();
    // The three picture holders and the DNA icon share one spot and depth 6. That works because
    // Init hides them all and SetData turns on just the one that fits the goods type.
    Place(card, "Texture_Skin", 0, 20)->AddComponent<pf::ui::TextureWidget>()->SetDepth(6);
    Place(card, "Sprite_Potential", 0, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
    Place(card, "Sprite_Item", 0, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
    Caption(card, "Label_Name", 0, -90, 7);
    Caption(card, "Label_VPCount", 0, -115, 7);
    ZuUIL_Dna_Icon::Build(*Place(card, "Dna_Icon", 0, 20), 6);
    // Added last because Awake looks up the animator, the touch effect and the named children;
    // whenever it runs, they are already in place.
    card.AddComponent<ZuUIL_TechnologyVornPoint_Item>();
}

void ZuUIL_TechnologyVornPoint_Item::Awake() {
    pf::SceneObject* self = gameObject();
    pf::Ref<ZuUIL_TechnologyVornPoint_Item> me(this);
    // The handler captures a Ref and tests it, so a click that arrives after the card is destroyed
    // does nothing. The button itself gets no sound; the card's sounds come from RevealSound.
    ZuUIButton::EventClick(
        self,
        [me] {
            if (me) me->OnClick_Btn();
        },
        ZuE_SOUND_FX_TYPE::NONE);
    // The animator and the touch effect are looked up by the card's own name,
    // which finds the card itself.
    if (pf::SceneObject* own = ZuObjectFinder::FindChild(self, self->Name())) {
        _animator = pf::Ref<pf::Animator>(own->GetComponent<pf::Animator>());
        _vornsPointTouch = pf::Ref<VornsPoint_Touch>(own->GetComponent<VornsPoint_Touch>());
    }
    _goodsTexture = pf::Ref<pf::ui::TextureWidget>(ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(self, "Texture_Skin", true));
    _goodsPotentialSprite = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_Potential", true));
    _goodsItemSprite = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_Item", true));
    _goodsNameLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Name", true));
    _vpCountLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_VPCount", true));
    _dnaIcon = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Dna_Icon"));
}

// Length in seconds of the layer's current state. Without an animator it is 0, so the waits shrink
// to nothing but the state still advances.
float ZuUIL_TechnologyVornPoint_Item::StateLength(int layer) const {
    return _animator ? _animator->GetCurrentAnimatorStateInfo(layer).length : 0.f;
}

void ZuUIL_TechnologyVornPoint_Item::Init() {
    // Must come first: a Reveal left over from the draw before would otherwise set ShowReward on
    // the fresh card, and a leftover RevealSound would play into the new draw.
    StopAllRoutines();
    if (_goodsTexture) _goodsTexture->gameObject()->SetActive(false);
    if (_goodsPotentialSprite) _goodsPotentialSprite->gameObject()->SetActive(false);
    if (_goodsItemSprite) _goodsItemSprite->gameObject()->SetActive(false);
    if (_dnaIcon) _dnaIcon->SetActive(false);
    ZuUIComponent::SetLabel(_goodsNameLabel.Get(), "");
    ZuUIComponent::SetLabel(_vpCountLabel.Get(), "");
    _state = State::BlockTouch;
    if (_animator) _animator->Play("VornsPoint_Start");
    StartRoutine(ChangeState_Ready(StateLength(0)));
}

pf::Routine ZuUIL_TechnologyVornPoint_Item::ChangeState_Ready(float after) {
    co_await pf::WaitForSeconds(after);
    _state = State::Ready;
}

void ZuUIL_TechnologyVornPoint_Item::OnClick_Btn() {
    // Drops touches while the card is still starting and further touches once it is open, so a
    // card can't be selected again during its own reveal.
    if (_state != State::Ready) return;
    ZuUIL_TechnologyVornPoint* screen = ZuUIManager::Instance().p_technologyVornPointUI();
    if (screen && !screen->p_isAllShow()) screen->SelectItem(this);
}

// S and SS share one effect grade. C, D and anything unknown fall to Normal, as does a result
// without roulette goods.
VornsPoint_Touch::Grade ZuUIL_TechnologyVornPoint_Item::GradeOf(const ProvideResult& result) {
    if (!result.rouletteGoods) return VornsPoint_Touch::Grade::Normal;
    switch (RouletteGoodsGradeExtend::GetGradeType(result.rouletteGoods->rouletteGoodsGrade)) {
    case ZuE_RouletteGoodsGrade::S:
    case ZuE_RouletteGoodsGrade::SS: return VornsPoint_Touch::Grade::Grade_S;
    case ZuE_RouletteGoodsGrade::A: return VornsPoint_Touch::Grade::Grade_A;
    case ZuE_RouletteGoodsGrade::B: return VornsPoint_Touch::Grade::Grade_B;
    default: return VornsPoint_Touch::Grade::Normal;
    }
}

void ZuUIL_TechnologyVornPoint_Item::SetData(const ProvideResult& result, bool playSound, bool isSkip) {
    // A result without goods leaves the card blank as Init left it, but the reveal below still
    // runs, so the state reaches ShowReward in that case too.
    if (result.rouletteGoods) {
        const Duskwarden::Model::RouletteGoods& goods = *result.rouletteGoods;
        const auto resource = GoodsExtension::ResourceMeta(goods);
        switch (goods.goodsType()) {
        case GoodsType::CHARACTER_SKIN:
        case GoodsType::LIVE2D_SKIN:
            if (_goodsTexture) {
                _goodsTexture->gameObject()->SetActive(true);
                ZuUIComponent::SetTexture(_goodsTexture.Get(), resource ? resource->GetTexture("") : nullptr, false);
            }
            // Skins show the bare name; the other kinds use the name with its amount.
            ZuUIComponent::SetLabel(_goodsNameLabel.Get(), GoodsTexts::GetName(goods));
            break;
        case GoodsType::POTENTIAL_SKILL:
            if (_goodsPotentialSprite) {
                _goodsPotentialSprite->gameObject()->SetActive(true);
                ZuUIComponent::SetSprite(_goodsPotentialSprite.Get(), GoodsTexts::GetSpriteName(goods).value_or(""), false);
            }
            ZuUIComponent::SetLabel(_goodsNameLabel.Get(), GoodsTexts::GetNameWithAmount(goods));
            break;
        case GoodsType::DNA: {
            if (_dnaIcon) _dnaIcon->SetActive(true);
            std::pair<std::string, std::string> parts;
            if (goods.TryGetExtractSubType(parts)) {
                if (_dnaIcon)
                    if (auto* icon = _dnaIcon->GetComponent<ZuUIL_Dna_Icon>()) icon->SetData(parts);
                ZuUIComponent::SetLabel(_goodsNameLabel.Get(), GoodsTexts::GetNameWithAmount(goods));
            }
            break;
        }
        default:
            if (_goodsItemSprite) {
                _goodsItemSprite->gameObject()->SetActive(true);
                ZuUIComponent::SetSprite(_goodsItemSprite.Get(), GoodsTexts::GetSpriteName(goods).value_or(""), false);
            }
            ZuUIComponent::SetLabel(_goodsNameLabel.Get(), GoodsTexts::GetNameWithAmount(goods));
            break;
        }
        // Only a duplicate writes the refund. Otherwise the label keeps the blank from Init, which
        // is why Init has to run before a card is used again.
        if (result.isDuplication)
            ZuUIComponent::SetLabel(_vpCountLabel.Get(), StringUtil::GetNumberToDigit(goods.refundVp));
    }
    // Set ahead of Reveal so that this result's grade is in place before the reveal clip starts.
    if (_vornsPointTouch) _vornsPointTouch->p_grade = GradeOf(result);
    StartRoutine(Reveal(isSkip, result.isDuplication));
    if (playSound) StartRoutine(RevealSound(isSkip));
}

// Opens the card and ends in ShowReward. With the clips of CardController, a touched card takes
// about 0.6 + 0.6 = 1.2 seconds, a skipped one 0.3, and a duplicate adds 0.4 to either, plus a few
// frames.
pf::Routine ZuUIL_TechnologyVornPoint_Item::Reveal(bool isSkip, bool isDuplication) {
    _state = State::Open;
    if (!isSkip) {
        if (_animator) _animator->Play("VornsPoint_Touch");
        // Play takes effect when the animator next updates, so the length is read after the frame
        // ends; read at once, it could still be that of the former state.
        co_await pf::WaitForEndOfFrame{};
        co_await pf::WaitForSeconds(StateLength(0));
        co_await pf::WaitForEndOfFrame{};
        // The length is read afresh for whichever state is current by now. No transition leaves
        // VornsPoint_Touch in CardController, so this waits for the same 0.6 seconds again.
        co_await pf::WaitForSeconds(StateLength(0));
    } else {
        if (_animator) _animator->Play("VornsPoint_Skip");
        co_await pf::WaitForEndOfFrame{};
        co_await pf::WaitForSeconds(StateLength(0));
    }
    if (isDuplication) {
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_CLOSE);
        if (_animator) _animator->SetTrigger("Duplication");
        co_await pf::WaitForEndOfFrame{};
        co_await pf::WaitForSeconds(StateLength(1));
    }
    // Set last, after the duplicate effect, so code that waits for ShowReward also waits for that
    // effect.
    _state = State::ShowReward;
}

// Runs on fixed times, not on clip lengths. A touched card plays its sounds at 0, 1.5, 2.755 and
// 3.655 seconds; a skipped one plays only the last two, at 0 and 0.9. The final sounds can
// therefore come after Reveal has already set ShowReward.
pf::Routine ZuUIL_TechnologyVornPoint_Item::RevealSound(bool isSkip) {
    ZuSoundManager& sound = ZuSoundManager::Instance();
    if (!isSkip) {
        sound.PlayFx(ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_PROGRESS);
        co_await pf::WaitForSeconds(1.5f);
        sound.PlayFx(ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_UNLOCK);
        co_await pf::WaitForSeconds(1.255f);
    }
    sound.PlayFx(ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_IMPACT);
    co_await pf::WaitForSeconds(0.9f);
    sound.PlayFx(ZuE_SOUND_FX_TYPE::VORN_POINT_CARD_SHOW);
}
