/*
 * Plays a promotion attempt as one timed show: a hanging panel with the character's portrait and
 * stars drops in, a success or failure sequence follows, and the popup closes itself. Opening it
 * resets the scene and starts Step1; the steps hand on to each other when a tween completes, and
 * Step4 chooses the routine. Both routines end by raising the panel and starting ExitAuto. They
 * share the label alpha, swing counter and star size, so call order matters. Closing passes the
 * character on to the player info and the detail page.
 */
#include "features/characters/detail/promotion/ZuUIL_CharacterDetail_Promotion_Ani_Popup.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton.h"
#include "ui/popup/EffectControl.h"

using AniPopup = ZuUIL_CharacterDetail_Promotion_Ani_Popup;

namespace {

// Base depth that the other parts are stacked on: wings at 70, rope and frame at 71, clip and
// portrait at 72, name and stars at 73, the two light effects at 74, result texts and button at
// 75, button text at 76.
constexpr int kAniDepth = 70;

// Null passes through both overloads, so a part missing from the template only needs one check on
// the transform.
pf::Transform* AniTr(const pf::Ref<pf::SceneObject>& object) { return object ? object->transform() : nullptr; }

pf::Transform* AniTr(pf::Component* component) { return component ? component->transform() : nullptr; }

void AniKill(pf::Transform* transform) {
    if (transform) pf::tween::DOKill(transform);
}

void AniShow(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void AniShowOf(pf::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// A widget fade of the effect helper, run once; it shows a hidden object first.
void AniFadeOnce(pf::Component* widget, float time, float from, float to) {
    if (!widget) return;
    widget->gameObject()->SetActive(true);
    EffectControl::Play_Alpha_From_To(widget->gameObject(), time, from, to, EffectControl::Style::Once);
}

std::string AniUpgradeText(std::string_view key) {
    return LocalizationControl::GetTextData(eTextPath_01::Lobby_RUI, eTextPath_02::Char_Upgrade, key);
}

// One swing of the rope: the clip's X and turn and the rope's turn.
struct AniSwing {
    float x, clip, rope;
};
// The clip is a child of the rope and turns by the same angle the other way, so the two cancel out
// and the clip ends each swing upright. The swings shrink from 8 degrees to 2, and the last entry
// brings both back to rest.
constexpr AniSwing kAniSwings[] = {{3, 8, -8}, {-2, -7, 7}, {1, 4, -4}, {-1, -2, 2}, {1, 2, -2}, {-1, -2, 2}, {0, 0, 0}};

} // namespace

// --- the template ---

void AniPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    Place(root, "Wings", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kAniDepth);
    Caption(root, "Label_Result", 0, -250, kAniDepth + 5);
    Caption(root, "Label_ResultFail", 0, -300, kAniDepth + 5);
    pf::SceneObject* subject = Place(root, "Subject", -150, 620);
    pf::SceneObject* rope = Place(*subject, "Sprite_SubjectLope", 0, 504);
    rope->AddComponent<pf::ui::Sprite>()->SetDepth(kAniDepth + 1);
    Place(*rope, "Sprite_SubjectClip", 0, -200)->AddComponent<pf::ui::Sprite>()->SetDepth(kAniDepth + 2);
    // Name, portrait, stars and both effects hang under the frame, so they fall and turn with it
    // on failure, while the rope and clip stay behind under the subject.
    pf::SceneObject* frame = Place(*subject, "SubjectFame", 0, 235);
    frame->AddComponent<pf::ui::Sprite>()->SetDepth(kAniDepth + 1);
    Place(*frame, "Sprite_SubjectWhiteEffect", 0, -10)->AddComponent<pf::ui::Sprite>()->SetDepth(kAniDepth + 4);
    Caption(*frame, "Label_Name", 0, -150, kAniDepth + 3);
    Place(*frame, "Texture_Profile", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kAniDepth + 2);
    Place(*frame, "Sprite_GradeEffect", 0, -110)->AddComponent<pf::ui::Sprite>()->SetDepth(kAniDepth + 4);
    pf::SceneObject* stars = Place(*frame, "Stars", -70, -110);
    // Five stars 34 apart, running from x -70 to 66 in the frame. Their child order is what the
    // grade code counts by.
    for (int i = 0; i < 5; ++i)
        Place(*stars, pf::Format("Star_{0}", i).c_str(), 34.f * i, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kAniDepth + 3);
    pf::SceneObject* confirm =
        dw::templates::Hit<pf::ui::Sprite>(root, "Button_Confirm", 0, -400, 200, 80, kAniDepth + 5)->gameObject();
    Caption(*confirm, "Label", 0, 0, kAniDepth + 6);
    root.AddComponent<AniPopup>();
}

// --- creation, opening and closing ---

void AniPopup::_OnCreate() {
    pf::SceneObject* root = gameObject();
    _wingsObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Wings"));
    ZuObjectFinder::FindComponent(root, "Label_Result", _resultLabel, false);
    ZuObjectFinder::FindComponent(root, "Label_ResultFail", _failLabel, false);
    _subjectObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Subject"));
    if (pf::SceneObject* subject = _subjectObj.Get()) {
        _ropeObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(subject, "Sprite_SubjectLope"));
        // The clip is looked up under the rope, so without a rope it stays empty and the code that
        // moves it does nothing.
        if (_ropeObj) _clipObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(_ropeObj.Get(), "Sprite_SubjectClip"));
        ZuObjectFinder::FindComponent(subject, "Sprite_SubjectWhiteEffect", _whiteEffect, false);
        _frameObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(subject, "SubjectFame"));
        ZuObjectFinder::FindComponent(subject, "Label_Name", _nameLabel, false);
        ZuObjectFinder::FindComponent(subject, "Texture_Profile", _profileTexture, false);
        ZuObjectFinder::FindComponent(subject, "Sprite_GradeEffect", _gradeLight, false);
        _starsObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(subject, "Stars"));
    }
    // The handler keeps a reference instead of a bare pointer and tests it before use, as the
    // tween callbacks below do too.
    pf::Ref<AniPopup> self(this);
    _confirmBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(root, "Button_Confirm", [self] {
        if (self) self->OnClick_Btn_Confirm();
    }));
    if (_confirmBtnObj) ZuUIManager::Instance().SetUILabel(_confirmBtnObj.Get(), "Label", "확인", true);
}

void AniPopup::_SetData(const std::any& data) {
    // The reset comes before the payload is looked at. Data of another type makes any_cast return
    // null, so the popup is left in its start state and no sequence begins.
    Clear();
    if (const auto* popupData = std::any_cast<PopupData>(&data)) {
        _data = *popupData;
        ShowUpgrade();
    }
}

// Tween callbacks and ExitAuto ask this before going on, so a popup that is hidden or already
// closing does not start another step or close a second time.
bool AniPopup::IsRunning() const { return gameObject() && gameObject()->ActiveInHierarchy() && !p_isClosing(); }

void AniPopup::_Close() {
    StopAllRoutines();
    const Character& character = _data.character;
    const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
    // The stored entered character is only replaced when it is of the same class; one of another
    // class is left alone.
    if (entered && entered->characterClass == character.characterClass)
        ZuPlayerInfo::Get().UpdateEnterCharacter(character);
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    // The page behind the popup selects the class first and then requests its data again. Without
    // an open detail screen both calls are skipped.
    if (ZuUIL_CharacterDetail_Part_Normal* page = screen ? screen->p_partNormal() : nullptr) {
        page->SetSelectedCharacterClassData(character.characterClass);
        page->SetDataRequestCharacters(character.characterClass);
    }
    KillAnimation();
    AniShow(_confirmBtnObj.Get(), false);
}

void AniPopup::Clear() {
    // Routines and tweens are stopped before the parts are put back; a tween still running would
    // carry on moving a part away from its start position.
    StopAllRoutines();
    KillAnimation();
    AniShow(_confirmBtnObj.Get(), false);
    AniShow(_subjectObj.Get(), true);
    AniShowOf(_resultLabel.Get(), false);
    AniShowOf(_failLabel.Get(), false);
    AniShowOf(_whiteEffect.Get(), false);
    // The failure sequence hides the frame after its fall, so it has to be shown again for the
    // next use.
    AniShow(_frameObj.Get(), true);
    AniShowOf(_gradeLight.Get(), false);
    _failNum = 0;
    // IePlayFailLabel counts up from this value, so a leftover from an earlier showing would cut
    // its fade short.
    _promotionLabelAlpha = 0.f;
    if (pf::Transform* subject = AniTr(_subjectObj)) subject->SetLocalPosition(SUBJECT_START);
    // Failure leaves the frame far below its place and turned by a further 70 degrees, so both
    // position and angle are restored.
    if (pf::Transform* frame = AniTr(_frameObj)) {
        frame->SetLocalPosition(FRAME_START);
        frame->SetLocalEulerAngles({});
    }
    if (pf::Transform* rope = AniTr(_ropeObj)) {
        rope->SetLocalPosition(ROPE_START);
        rope->SetLocalEulerAngles({});
    }
    if (pf::Transform* clip = AniTr(_clipObj)) clip->SetLocalEulerAngles({});
    if (pf::Transform* effect = AniTr(_whiteEffect.Get())) effect->SetLocalPosition(WHITE_EFFECT_START);
}

void AniPopup::KillAnimation() {
    // Tweens are killed per transform: killing those of the subject does not reach its children,
    // so each part is named here.
    AniKill(AniTr(_subjectObj));
    AniKill(AniTr(_clipObj));
    AniKill(AniTr(_ropeObj));
    AniKill(AniTr(_whiteEffect.Get()));
    AniKill(AniTr(_frameObj));
    AniKill(AniTr(_profileTexture.Get()));
    AniKill(AniTr(_gradeLight.Get()));
    AniKill(AniTr(_nameLabel.Get()));
    AniKill(AniTr(_starsObj));
    AniKill(AniTr(_resultLabel.Get()));
    // Hiding the wings here covers both Clear and _Close, which can interrupt the success sequence
    // while they are showing.
    AniShow(_wingsObj.Get(), false);
}

// --- the stars and the grade light ---

void AniPopup::SetPromotionCharGrade(int grade) {
    // Shows the first stars up to the grade and hides the rest: grade 3 shows children 0 to 2 and
    // hides 3 and 4. A grade of 0 or less hides them all. The normal size is set again because
    // SetNextGradeStar may have enlarged one of them earlier.
    pf::Transform* stars = AniTr(_starsObj);
    if (!stars) return;
    for (int i = 0; i < stars->ChildCount(); ++i) {
        pf::SceneObject* star = stars->GetChild(i)->gameObject();
        if (i < grade) {
            if (auto* sprite = star->GetComponent<pf::ui::Sprite>()) sprite->SetDimensions(STAR_WIDTH, STAR_HEIGHT);
            star->SetActive(true);
        } else {
            star->SetActive(false);
        }
    }
}

void AniPopup::SetNextGradeStar(int index) {
    // The index counts from 1, so grade 4 picks child 3. Out of range nothing changes, and
    // _nextStar keeps the star it had. The size stored here is where ShowNextStarReduceSize
    // starts, so this has to run before that routine.
    pf::Transform* stars = AniTr(_starsObj);
    if (!stars || index < 1 || index > stars->ChildCount()) return;
    pf::SceneObject* star = stars->GetChild(index - 1)->gameObject();
    _nextStar = pf::Ref<pf::ui::Sprite>(star->GetComponent<pf::ui::Sprite>());
    _promotionWidth = NEXT_STAR_WIDTH;
    _promotionHeight = NEXT_STAR_HEIGHT;
    SetNextGradeStar_Size(_promotionWidth, _promotionHeight);
    star->SetActive(true);
}

void AniPopup::SetNextGradeStar_Size(int width, int height) {
    if (pf::ui::Sprite* star = _nextStar.Get()) star->SetDimensions(width, height);
}

// Grades outside 1 to 5 return false and leave x as it was; the caller then plays the light
// wherever it already is.
bool AniPopup::RatingPositionX(int grade, float& x) {
    static constexpr float kX[] = {70.f, 36.f, 2.5f, -31.f, -64.7f};
    if (grade < 1 || grade > 5) return false;
    x = kX[grade - 1];
    return true;
}

void AniPopup::OnInitRatingEffect(int grade) {
    float x = 0.f;
    if (RatingPositionX(grade, x)) OnChangePromotionRatingPosition(x);
    SetActivePromotionRatingLightCover(true);
    StartRoutine(IeStartRatingEffect(), "IeStartRatingEffect");
}

void AniPopup::OnChangePromotionRatingPosition(float posX) {
    if (pf::Transform* light = AniTr(_gradeLight.Get())) {
        // Only x is replaced, so the light keeps the height and depth the template gave it.
        pf::Vector3 position = light->LocalPosition();
        position.x = posX;
        light->SetLocalPosition(position);
    }
}

void AniPopup::SetActivePromotionRatingLightCover(bool active) { AniShowOf(_gradeLight.Get(), active); }

pf::Routine AniPopup::IeStartRatingEffect() {
    // Three images for 0.1 seconds each, so the light is hidden again after about 0.3 seconds.
    for (int frame = 1; frame <= 3; ++frame) {
        OnChangePromotionRatingImage(pf::Format(STARLIGHT_SPRITE, frame));
        co_await pf::WaitForSeconds(0.1f);
    }
    SetActivePromotionRatingLightCover(false);
}

pf::Routine AniPopup::ShowNextStarReduceSize() {
    while (true) {
        // Width and height lose 2 every 0.08 seconds. The new size is only written after the wait,
        // once it is known to be still above the normal one.
        _promotionWidth -= 2;
        _promotionHeight -= 2;
        co_await pf::WaitForSeconds(0.08f);
        // Since both sides shrink by the same amount, the height need not arrive together with the
        // width. The width decides when to stop, and the exact normal size is then set for both.
        // The light follows one second later.
        if (_promotionWidth < STAR_WIDTH + 1) {
            SetNextGradeStar_Size(STAR_WIDTH, STAR_HEIGHT);
            co_await pf::WaitForSeconds(1.f);
            OnInitRatingEffect(static_cast<int>(_data.character.characterGrade));
            co_return;
        }
        SetNextGradeStar_Size(_promotionWidth, _promotionHeight);
    }
}

// --- the drop-in ---

void AniPopup::ShowUpgrade() {
    const CharacterDB* table = GameDB::character();
    const CharacterClassData* row = table ? table->Find(_data.character.characterClass) : nullptr;
    ZuUIComponent::SetLabel(_nameLabel.Get(), row ? row->Name() : std::string());
    ZuUIComponent::SetTexture(_profileTexture.Get(),
                              CharacterDB::GetProfileSprite(_data.character.activeCharacterSkinType), false);
    // The panel drops in with the grade from before the attempt; the new one only appears inside
    // the success sequence.
    SetPromotionCharGrade(static_cast<int>(_data.curCharacterGrade));
    AniKill(AniTr(_subjectObj));
    AniKill(AniTr(_frameObj));
    AniKill(AniTr(_clipObj));
    dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UPGRADE_START);
    Step1();
}

// Three tweens start together, but only the subject's 0.15 second drop leads to Step2. The frame's
// swing runs for a full second alongside the next steps and ends in a smaller shake of its own.
// With 0.15 seconds for Step2 and 1 second for Step3, Step4 comes about 1.3 seconds after the
// start.
void AniPopup::Step1() {
    pf::Ref<AniPopup> self(this);
    if (pf::Transform* clip = AniTr(_clipObj)) pf::tween::DOPunchRotation(clip, {0.f, 0.f, -30.f}, 1.f, 3, 20.f);
    if (pf::Transform* frame = AniTr(_frameObj))
        pf::tween::DOPunchRotation(frame, {0.f, 0.f, -60.f}, 1.f, 3, 20.f)->OnComplete([self] {
            if (self && self->IsRunning()) self->ShakeLastMoveSubjectFrame();
        });
    if (pf::Transform* subject = AniTr(_subjectObj))
        pf::tween::DOLocalMove(subject, {0.f, -110.f, subject->LocalPosition().z}, 0.15f, true)->OnComplete([self] {
            if (self && self->IsRunning()) self->Step2();
        });
}

void AniPopup::ShakeLastMoveSubjectFrame() {
    if (pf::Transform* frame = AniTr(_frameObj)) pf::tween::DOPunchRotation(frame, {0.f, 0.f, -2.f}, 1.f, 3, 20.f);
}

void AniPopup::Step2() {
    pf::Ref<AniPopup> self(this);
    if (pf::Transform* subject = AniTr(_subjectObj))
        pf::tween::DOLocalMoveY(subject, 0.f, 0.15f, true)->OnComplete([self] {
            if (self && self->IsRunning()) self->Step3();
        });
}

void AniPopup::Step3() {
    pf::Ref<AniPopup> self(this);
    // A punch springs back to where it began, so the subject is at y 0 again when the result
    // sequence takes over.
    if (pf::Transform* subject = AniTr(_subjectObj))
        pf::tween::DOPunchPosition(subject, {0.f, 50.f, 0.f}, 1.f, 4, 1.f, false)->OnComplete([self] {
            if (self && self->IsRunning()) self->Step4();
        });
}

void AniPopup::Step4() {
    if (_data.isPromotionSuccess) StartRoutine(ShowPromo_Success(), "ShowPromo_Success");
    else StartRoutine(ShowPromo_Fail(), "ShowPromo_Fail");
}

// --- success ---

pf::Routine AniPopup::ShowPromo_Success() {
    // Counted from here, the texts and button appear at 0.51 seconds, the wings at 0.61, the new
    // stars at 1.61, the shrinking star at 2.61 and the rise at 5.81. ExitAuto then closes the
    // popup at about 7.81.
    co_await pf::WaitForSeconds(0.5f);
    dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UPGRADE_SUCCESS);
    co_await pf::WaitForSeconds(0.01f);
    AniFadeOnce(_whiteEffect.Get(), 0.5f, 0.f, 1.f);
    AniFadeOnce(_resultLabel.Get(), 1.f, 0.f, 1.f);
    ZuUIComponent::SetLabel(_resultLabel.Get(), AniUpgradeText("Upgraded"));
    ZuUIComponent::SetLabel(_failLabel.Get(), std::string());
    // Clear hid the button, so it cannot be pressed during the drop-in; from here the player need
    // not wait for the automatic close.
    AniShow(_confirmBtnObj.Get(), true);
    co_await pf::WaitForSeconds(0.1f);
    AniShow(_wingsObj.Get(), true);
    co_await pf::WaitForSeconds(1.f);
    // The order matters: the first call sets every shown star to normal size, and the second then
    // enlarges the newest. Swapped, the enlarged size would be lost. The white effect has finished
    // fading in by now and covers the change.
    SetPromotionCharGrade(static_cast<int>(_data.nextCharacterGrade));
    SetNextGradeStar(static_cast<int>(_data.nextCharacterGrade));
    AniFadeOnce(_whiteEffect.Get(), 1.f, 1.f, 0.f);
    co_await pf::WaitForSeconds(0.5f);
    AniFadeOnce(_resultLabel.Get(), 2.f, 1.f, 0.f);
    co_await pf::WaitForSeconds(0.5f);
    StartRoutine(ShowNextStarReduceSize(), "ShowNextStarReduceSize");
    co_await pf::WaitForSeconds(3.f);
    // A short dip of 10 before the panel is pulled up; its 0.2 seconds match the wait below, so
    // the rise starts from the lowest point.
    if (pf::Transform* subject = AniTr(_subjectObj))
        pf::tween::DOLocalMove(subject, {0.f, subject->LocalPosition().y - 10.f, 0.f}, 0.2f, true);
    co_await pf::WaitForSeconds(0.2f);
    AniShow(_wingsObj.Get(), false);
    ReturnUpLoopNecklace();
    StartRoutine(ExitAuto(2.f), "ExitAuto");
}

// --- failure ---

pf::Routine AniPopup::ShowPromo_Fail() {
    // Counted from here, the panel drops at 1 second, the frame breaks off at 1.15, the texts
    // begin to fade at 3.15 and the rope rises at 4.35. ExitAuto closes the popup at about 7.35.
    co_await pf::WaitForSeconds(1.f);
    if (pf::Transform* subject = AniTr(_subjectObj))
        pf::tween::DOLocalMove(subject, {0.f, -121.f, subject->LocalPosition().z}, 0.15f, false)
            ->SetEase(pf::tween::Ease::InExpo);
    co_await pf::WaitForSeconds(0.15f);
    dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UPGRADE_FAIL);
    OnInitFailLabel();
    // The swings pick their table row by this counter, so it must be 0 before the first call.
    _failNum = 0;
    OnPlayFailLoopNecklace();
    if (pf::Transform* frame = AniTr(_frameObj)) {
        pf::tween::DOLocalMove(frame, {-100.f, -700.f, 0.f}, 1.f, true);
        // LocalAxisAdd adds 70 degrees to whatever angle the frame has, instead of turning it to
        // 70.
        pf::tween::DOLocalRotate(frame, {0.f, 0.f, 70.f}, 1.f, pf::tween::RotateMode::LocalAxisAdd);
    }
    StartRoutine(IePlayFailLabel(), "IePlayFailLabel");
    AniShow(_confirmBtnObj.Get(), true);
    co_await pf::WaitForSeconds(2.f);
    // The fall takes 1 second and this comes after 2, so the frame is hidden only once it has
    // landed. From then on just the rope and clip are left to be pulled up.
    SetActiveSubjectBox(false);
    StartRoutine(IePlayEndFailPromoInfo(), "IePlayEndFailPromoInfo");
    co_await pf::WaitForSeconds(1.f);
    if (pf::Transform* subject = AniTr(_subjectObj))
        pf::tween::DOLocalMove(subject, {0.f, subject->LocalPosition().y - 10.f, 0.f}, 0.2f, true);
    co_await pf::WaitForSeconds(0.2f);
    ReturnUpLoopNecklace();
    StartRoutine(ExitAuto(3.f), "ExitAuto");
}

void AniPopup::OnInitFailLabel() {
    AniFadeOnce(_resultLabel.Get(), 1.f, 0.f, 1.f);
    OnChangePromotionFondSize(60);
    SetPromotionInfoLabel(AniUpgradeText("Upgrade_Fail"), true);
}

void AniPopup::SetPromotionInfoLabel(const std::string& text, bool isFail) {
    ZuUIComponent::SetLabel(_resultLabel.Get(), text);
    // Without the failure flag the second line is emptied, which is how the end of the fade clears
    // both texts. With it, that line is shown and its text put in brackets.
    if (!isFail) {
        ZuUIComponent::SetLabel(_failLabel.Get(), std::string());
        return;
    }
    AniShowOf(_failLabel.Get(), true);
    ZuUIComponent::SetLabel(
        _failLabel.Get(),
        pf::Format("({0})", LocalizationControl::GetTextData(eTextPath_01::Lobby_RUI, eTextPath_02::Character,
                                                             "Intimacy_Up")));
}

void AniPopup::OnPlayFailLoopNecklace() {
    // Each finished rope turn calls this again, so it walks through the seven table rows one by
    // one. The first call uses row 0, and the eighth gets k = 7 and stops, which also keeps the
    // index inside the table.
    const int k = _failNum++;
    if (k > 6) return;
    const AniSwing& swing = kAniSwings[k];
    if (pf::Transform* clip = AniTr(_clipObj)) {
        pf::tween::DOLocalMoveX(clip, swing.x, _WAVE_TIME, false);
        pf::tween::DOLocalRotate(clip, {0.f, 0.f, swing.clip}, _WAVE_TIME);
    }
    pf::Ref<AniPopup> self(this);
    if (pf::Transform* rope = AniTr(_ropeObj))
        pf::tween::DOLocalRotate(rope, {0.f, 0.f, swing.rope}, _WAVE_TIME)->OnComplete([self] {
            if (self && self->IsRunning()) self->OnPlayFailLoopNecklace();
        });
}

void AniPopup::ReturnUpLoopNecklace() {
    if (pf::Transform* subject = AniTr(_subjectObj)) pf::tween::DOLocalMove(subject, {0.f, 700.f, 0.f}, 1.f, true);
}

void AniPopup::OnChangePromotionLabelAlpha(float alpha) {
    // Both result texts get the same alpha, so they fade as one; the colour is set to white at the
    // same time.
    const pf::Color color{1.f, 1.f, 1.f, alpha};
    ZuUIComponent::SetColor(_resultLabel.Get(), color);
    ZuUIComponent::SetColor(_failLabel.Get(), color);
}

pf::Routine AniPopup::IePlayFailLabel() {
    while (true) {
        // Adds 0.1 every 0.1 seconds, so a fade from 0 takes about a second. The end value is set
        // to exactly 1 because repeated float steps may miss it slightly.
        _promotionLabelAlpha += 0.1f;
        co_await pf::WaitForSeconds(0.1f);
        if (_promotionLabelAlpha < 1.f) {
            OnChangePromotionLabelAlpha(_promotionLabelAlpha);
            continue;
        }
        _promotionLabelAlpha = 1.f;
        OnChangePromotionLabelAlpha(1.f);
        co_return;
    }
}

pf::Routine AniPopup::IePlayEndFailPromoInfo() {
    while (true) {
        // Counts down the same field that IePlayFailLabel counts up. Run together they would
        // cancel each other out and neither would finish; ShowPromo_Fail starts this one 2 seconds
        // later, when the one-second fade-in is done.
        _promotionLabelAlpha -= 0.1f;
        co_await pf::WaitForSeconds(0.1f);
        if (_promotionLabelAlpha > 0.f) {
            OnChangePromotionLabelAlpha(_promotionLabelAlpha);
            continue;
        }
        _promotionLabelAlpha = 0.f;
        OnChangePromotionLabelAlpha(0.f);
        SetPromotionInfoLabel(std::string(), false);
        co_return;
    }
}

void AniPopup::SetActiveSubjectBox(bool active) { AniShow(_frameObj.Get(), active); }

pf::Routine AniPopup::ExitAuto(float waitTime) {
    co_await pf::WaitForSeconds(waitTime);
    // The confirm button may have closed the popup during the wait, so the state is tested again
    // before closing.
    if (IsRunning()) Close();
}

// --- helpers no sequence uses ---

void AniPopup::OnInitSubjectEffect() {
    // The counter starts at 0.2 although the effect is drawn at 0, so IePlaySubjectEffect draws
    // 0.4 first, then 0.6, 0.8 and 1.
    _subjectEffectAlpha = 0.2f;
    OnChangeAlphaSubjectEffect(0.f);
    ActiveSubjectEffect(true);
}

pf::Routine AniPopup::IePlaySubjectEffect() {
    while (_subjectEffectAlpha < 1.f) {
        _subjectEffectAlpha = std::min(1.f, _subjectEffectAlpha + 0.2f);
        OnChangeAlphaSubjectEffect(_subjectEffectAlpha);
        co_await pf::WaitForSeconds(0.1f);
    }
}

void AniPopup::OnInitCharacterUpradeLabel() { OnChangePromotionFondSize(80); }

pf::Routine AniPopup::IePlaytLabelPromotion() {
    while (_promotionLabelSize > 60) {
        // From the 80 set by OnInitCharacterUpradeLabel this goes to 70 and then 60. The lower
        // bound stops a size such as 65 from dropping to 55.
        OnChangePromotionFondSize(std::max(60, _promotionLabelSize - 10));
        co_await pf::WaitForSeconds(0.05f);
    }
}

void AniPopup::OnChangePromotionFondSize(int size) {
    // The size is remembered even without a label, because IePlaytLabelPromotion reads it to know
    // when to stop. The failure sequence also comes through here, with 60.
    _promotionLabelSize = size;
    if (pf::ui::Label* label = _resultLabel.Get()) label->SetFontSize(size);
}

void AniPopup::ActivePoromotion(bool active) { AniShow(_subjectObj.Get(), active); }

void AniPopup::OnChangePromotionPosition(pf::Vector3 position) {
    if (pf::Transform* subject = AniTr(_subjectObj)) subject->SetLocalPosition(position);
}

void AniPopup::OnChangePromotionRatingImage(const std::string& spriteName) {
    // IeStartRatingEffect changes its three light images through this call.
    ZuUIComponent::SetSprite(_gradeLight.Get(), spriteName, false);
}

// Acts on the star last picked by SetNextGradeStar and does nothing before one has been picked.
void AniPopup::ActivePromotionRating(bool active) { AniShowOf(_nextStar.Get(), active); }

void AniPopup::OnChangeAlphaSubjectEffect(float alpha) {
    ZuUIComponent::SetColor(_whiteEffect.Get(), pf::Color{1.f, 1.f, 1.f, alpha});
}

void AniPopup::ActiveSubjectEffect(bool active) { AniShowOf(_whiteEffect.Get(), active); }

void AniPopup::LogMissingCallback() {
    ZuLogger::LogError("[ZuUIL_CharacterDetail_Promotion_Ani_Popup.SetFisnishedCallback] no callback given");
}
