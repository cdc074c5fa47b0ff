#pragma once
// The picture of the player's area behind the battle HUD, drawn through a
// material with two shaders (BackgroundShader): it shows the area by day and
// by night and blends between them over 2 s, plays the two-step walk of a
// search and hands the search over to SearchManager::End at 80 % of the
// walk's second step, and blurs and tints for fights and the end of a match.
//
// The walk at a search time scale T (routines step once per fixed step,
// each adding the fixed time step):
// - first step: 0.7 T, "_Duration1" 0.3 -> 0.8, "_MovingTime" 0 -> 0.5; the
//   picture blend ("_BlendTime", the square of its progress, over 0.7 T)
//   starts once 0.4501 T^2 has passed, so above T of about 1.55 it never
//   starts;
// - second step: 0.9 T, "_Duration1" 0.8 -> 1.2, "_Duration2" 0 -> 0.3,
//   "_MovingTime" 0.5 -> 1 over 0.7 T; past 80 % the result is shown, the
//   lantern stops and "_Duration1" returns to 0.3. At T 1 that is about
//   1.42 s after the search began, at the matches' 0.9 about 1.28 s.
//
// Decided:
// - An area change while the blur is on waits (each request on its own)
//   for the first fixed step with the search shader back, so the area a
//   player reached during a fight shows when the fight ends.
// - Skip, interrupt and cancel stop every routine, a night blend or a
//   waiting area change too; a night blend stopped so no longer counts as
//   running. The time of day is put right when the blur goes off.
// - A shake stops the one still running and starts from the picture's rest
//   (GlobalConfig::InitBGPos), so shakes in a row never leave the picture
//   off its place; the blur puts it back there too.
// - Each component sets up its own picture, shader and day and night
//   subscription when made, also one that takes the scene's instance over
//   from another.
// - The end of the search routine puts the sequence back to None only while
//   it is still its own Search: a result handed over may have started a
//   fight (Battle) or ended the match meanwhile, and a None then would let a
//   search start during the fight.
#include <memory>
#include <string>

#include "battle/presentation/background/BackgroundShader.h"
#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Event.h"

class IngameEventManager;
struct FieldTypeData;
namespace pf {
class SpriteRenderer;
class Texture2D;
class Transform;
} // namespace pf

class BackGroundMapEffect : public ComponentInstance<BackGroundMapEffect> {
public:
    PF_ENUM_IN_CLASS(SequenceBG, std::int32_t, (None, 0), (Search, 1), (Battle, 2), (GameOver, 3), (Result, 4));
    using ChangeBackground = pf::Event<pf::Texture2D*>;

    // The resting value of "_Duration1".
    static constexpr float Start_Duration = 0.3f;
    static constexpr float NightBlendSeconds = 2.0f;
    // Where the result shows within the second step.
    static constexpr float ResultPoint = 0.8f;
    // Extra height, in pixels, of the picture scaled to the screen.
    static constexpr float bgRevision = 48.0f;
    // The prison camp, shown where no session tells the area.
    static constexpr int PrisonCampField = 23;

    SequenceBG currentSequence = SequenceBG::None;
    std::unique_ptr<BackgroundShader> shader;
    // The picture: the object's own sprite renderer, else the one on its
    // child "BackGround".
    pf::Ref<pf::SpriteRenderer> BackGround;
    pf::Ref<pf::Transform> transBackGround;
    pf::Ref<pf::Texture2D> textureDayTime;
    pf::Ref<pf::Texture2D> textureNightTime;
    const FieldTypeData* currentField = nullptr;
    bool wasShownResult = false;
    bool isBlendingAlpha = false;
    bool isBlendingNight = false;
    float searchStartTimeForDebug = 0.0f;
    float minSearchDurationForDebug = 100000.0f;
    // Told of each new second picture (the night picture, or the day
    // picture of an area without night).
    ChangeBackground OnChangeBackground;

    BackGroundMapEffect();
    ~BackGroundMapEffect() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void ChangeBackGround(int area, bool isObserver);
    void OnDayAndNightTime(bool isNight);
    void OnNightTime(bool isShowBlending);
    void OnDayTime(bool isShowBlending);
    void Search(float searchTimeScale, float lanternTimeScale);
    void SkipSearch();
    // A surprise cuts the walk short: skipped, and the fight's blur on.
    void Interrupt();
    void CancelSearch();
    void SetBlurEffect(bool on);
    void RotateEffect(float angle);
    // Half-second shakes of the picture: a hit (sideways) and a bomb (up and
    // down), strong or light.
    void MoveLeftRight(bool strong);
    void MoveUpDown(bool strong);
    // A shake of the picture with free parameters.
    void ShakeBG(int vibrato, float duration, pf::Vector3 strength);
    void GameOver();
    // The result screens over the picture: darkened, or darkened red.
    void SetColorDark();
    void SetColorRed();
    // The share screen opens over the darkened result picture.
    void OnBlurForClickedSnsButton(bool on);
    // The effect layer's restricted-area warning for the area shown.
    void SetRestrictionAlert();
    // Stops the picture's tweens and scales it uniformly.
    void JoomIn(float endScale, float duration);
    void SetBackGroundScale(float x, float y);
    void RemoveBG();
    // The observer's picture "O1", without night, and the camp's music.
    void ObserverStartChangeBG();
    int GetBackgroundWidth() const;
    int GetBackgroundHeight() const;
    static pf::Rect GetRectPos(int row, int column, int width, int height);
    SequenceBG GetSequence() const { return currentSequence; }
    // The picture shown now: the night picture at full night, else the day's.
    pf::Texture2D* GetBackgroundTexture2D() const;

private:
    void SetUp();
    pf::Routine WaitingChange(int mapType, bool isObserver);
    pf::Routine BlendNight(float toAmount, float duration);
    pf::Routine SearchStep(float searchTimeScale, float lanternTimeScale);
    pf::Routine Walk1(float timeScale);
    pf::Routine Walk2(float timeScale);
    pf::Routine BlendAlpha(float timeScale);
    pf::Routine ShowRotateBG(float angle);
    pf::Routine GameOverStep();
    pf::Routine MotionBlur(float fromWegiht, float toWegiht, float duration);

    void SetBackground(pf::Texture2D* day, pf::Texture2D* night, bool hasNight);
    void ShowSprite(pf::Texture2D* picture);
    void ToBlurShader();
    void ToSearchShader();
    bool IsNight() const;
    bool HasNight() const;
    void SwitchTimeOfDay(float nightAmount, bool isShowBlending, const std::string& caller);
    void StopEverything();
    void Shake(pf::Vector3 strength, int vibrato, float duration);
    void ResultTint(pf::Color tint, float weight, float blackAmount);
    void HandOver();
    float SinceSearchStart() const;

    std::shared_ptr<IngameEventManager> hub_;
    std::int64_t dayNightToken_ = 0;
};
