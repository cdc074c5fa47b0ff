#pragma once
// The promotion scene (p_characterPromotionAni, template
// "UIL_CharacterDetail_Promotion_Ani_Popup"), opened with a PopupData after a
// promotion: the character's framed portrait hangs from a clip on a rope,
// drops in and bounces (0.15 + 0.15 + 1 s), then
// - succeeds (5.81 s of waits): white glow and "Upgraded", wings, the new
//   star row with the new star at 50 x 52 shrinking by 2 every 0.08 s to
//   34 x 35, then the grade light runs over it; or
// - fails (4.35 s of waits): the rope swings seven times (the last back to
//   rest) while the frame falls away and the failure text fades in and out;
// then it rises out of view and closes itself (2 s, or 3 s after a failure).
// The confirm button (shown 0.51 s into a success, 1.15 s into a failure)
// and the back key close it at any moment; every close redraws the main
// page from the player's records and takes the character as the entered one
// when it is that one.
//
// Decided: the scene's routines and tweens end at the close (and at a new
// opening, which puts everything back), so a closed popup never goes on
// stepping or closes a later opening of itself; a tween's end starts the
// next step only while the popup is shown and not closing.
#include <any>
#include <string>

#include "data/records/Character.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
class Widget;
} // namespace ui
} // namespace pf

class ZuUIL_CharacterDetail_Promotion_Ani_Popup : public ZuUIPopup {
public:
    using Character = Duskwarden::Model::Character;
    using CharacterGrade = Duskwarden::Model::CharacterGrade;

    struct PopupData {
        bool isPromotionSuccess = false;
        Character character;
        CharacterGrade curCharacterGrade = CharacterGrade::NONE;
        CharacterGrade nextCharacterGrade = CharacterGrade::NONE;
    };

    static constexpr const char* TEMPLATE_NAME = "UIL_CharacterDetail_Promotion_Ani_Popup";
    static constexpr const char* STARLIGHT_SPRITE = "Fx_CharDetail_Pic_starlight_{0:00}";
    // Seconds of one swing of the rope.
    static constexpr float _WAVE_TIME = 0.15f;
    static constexpr int STAR_WIDTH = 34;
    static constexpr int STAR_HEIGHT = 35;
    static constexpr int NEXT_STAR_WIDTH = 50;
    static constexpr int NEXT_STAR_HEIGHT = 52;
    inline static const pf::Vector3 SUBJECT_START{-150.f, 620.f, 0.f};
    inline static const pf::Vector3 FRAME_START{0.f, 235.f, 0.f};
    inline static const pf::Vector3 ROPE_START{0.f, 504.f, 0.f};
    inline static const pf::Vector3 WHITE_EFFECT_START{0.f, -10.f, 0.f};

    static void BuildTemplate(pf::SceneObject& root);
    // The grade light's local X over the star of a grade; none for other grades.
    static bool RatingPositionX(int grade, float& x);

    // --- the sequence ---
    void ShowUpgrade();
    void Step1();
    void ShakeLastMoveSubjectFrame();
    void Step2();
    void Step3();
    void Step4();
    pf::Routine ShowPromo_Success();
    pf::Routine ShowPromo_Fail();
    pf::Routine ShowNextStarReduceSize();
    pf::Routine IeStartRatingEffect();
    pf::Routine IePlayFailLabel();
    pf::Routine IePlayEndFailPromoInfo();
    pf::Routine ExitAuto(float waitTime);

    // --- helpers ---
    void Clear();
    void KillAnimation();
    void SetPromotionCharGrade(int grade);
    void SetNextGradeStar(int index);
    void OnInitRatingEffect(int grade);
    void OnChangePromotionRatingPosition(float posX);
    void SetActivePromotionRatingLightCover(bool active);
    void OnPlayFailLoopNecklace();
    void ReturnUpLoopNecklace();
    void OnInitFailLabel();
    void SetPromotionInfoLabel(const std::string& text, bool isFail);
    void OnChangePromotionLabelAlpha(float alpha);
    void SetActiveSubjectBox(bool active);
    void OnClick_Btn_Confirm() { Close(); }

    // --- helpers no sequence uses ---
    void OnInitSubjectEffect();
    pf::Routine IePlaySubjectEffect();
    void OnInitCharacterUpradeLabel();
    pf::Routine IePlaytLabelPromotion();
    void OnChangePromotionFondSize(int size);
    void ActivePoromotion(bool active);
    void OnChangePromotionPosition(pf::Vector3 position);
    void OnChangePromotionRatingImage(const std::string& spriteName);
    void ActivePromotionRating(bool active);
    void SetNextGradeStar_Size(int width, int height);
    void OnChangeAlphaSubjectEffect(float alpha);
    void ActiveSubjectEffect(bool active);
    template <class F>
    void SetFisnishedCallback(F&& action) {
        if (!action) LogMissingCallback();
    }

    // --- what tests read ---
    const PopupData& p_data() const { return _data; }
    int p_failNum() const { return _failNum; }
    int p_promotionWidth() const { return _promotionWidth; }
    int p_promotionHeight() const { return _promotionHeight; }
    float p_promotionLabelAlpha() const { return _promotionLabelAlpha; }
    pf::SceneObject* p_wings() const { return _wingsObj.Get(); }
    pf::SceneObject* p_confirmBtn() const { return _confirmBtnObj.Get(); }
    pf::SceneObject* p_subject() const { return _subjectObj.Get(); }
    pf::SceneObject* p_frame() const { return _frameObj.Get(); }
    pf::SceneObject* p_rope() const { return _ropeObj.Get(); }
    pf::SceneObject* p_clip() const { return _clipObj.Get(); }
    pf::SceneObject* p_stars() const { return _starsObj.Get(); }
    pf::ui::Sprite* p_nextStar() const { return _nextStar.Get(); }
    pf::ui::Sprite* p_gradeLight() const { return _gradeLight.Get(); }
    pf::ui::Sprite* p_whiteEffect() const { return _whiteEffect.Get(); }
    pf::ui::Label* p_resultLabel() const { return _resultLabel.Get(); }
    pf::ui::Label* p_failLabel() const { return _failLabel.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;
    bool _OnBack() override { return false; }

private:
    // Shown, and not on its way out.
    bool IsRunning() const;
    static void LogMissingCallback();

    PopupData _data;
    float _subjectEffectAlpha = 0.f;
    float _promotionLabelAlpha = 0.f;
    int _promotionWidth = NEXT_STAR_WIDTH;
    int _promotionHeight = NEXT_STAR_HEIGHT;
    int _promotionLabelSize = 60;
    int _failNum = 0;

    pf::Ref<pf::SceneObject> _wingsObj;
    pf::Ref<pf::ui::Label> _resultLabel;
    pf::Ref<pf::ui::Label> _failLabel;
    pf::Ref<pf::SceneObject> _subjectObj;
    pf::Ref<pf::SceneObject> _ropeObj;
    pf::Ref<pf::SceneObject> _clipObj;
    pf::Ref<pf::ui::Sprite> _whiteEffect;
    pf::Ref<pf::SceneObject> _frameObj;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::TextureWidget> _profileTexture;
    pf::Ref<pf::ui::Sprite> _gradeLight;
    pf::Ref<pf::SceneObject> _starsObj;
    pf::Ref<pf::ui::Sprite> _nextStar;
    pf::Ref<pf::SceneObject> _confirmBtnObj;
};
