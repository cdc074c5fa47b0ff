#pragma once
// The result screen of a run in three steps, one after the other, each left
// only by its button: step 1 names how the run ended with the boss or the
// enemies of the last battle, step 2 offers the unit and district reports
// (ZuUIP_ResultUI_Step02), step 3 the score and rewards, whose confirm goes
// back to the lobby scene (ZuUIP_ResultUI_Step03). The won run's screen is
// GAME_RESULT_UI_WIN (21002), the lost run's GAME_RESULT_UI_LOSE (21003);
// both come up on SHOW_GAME_RESULT_UI (the lost one reads its lose case, 1
// all units dead, 2 the laboratory deadline, from the first parameter) and
// go to step 3 on SHOW_GAME_RESULT_UI_STEP03.
//
// With the animated portraits on, units are drawn by the scene's skin camera
// (SKIN_CAMERA_UI_SET_DEFAULT_SKIN / _DELETE_DEFAULT_SKIN); otherwise by a
// skin renderer on each picture's "UIL_SkinRenderer".
#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ISkinCameraRenderer;
class ZuPvECharacter;
class ZuPvETeam;
class ZuUIP_ResultUI_Step02;
class ZuUIP_ResultUI_Step03;

// The picture of a unit when the animated portraits are off: any component
// of that object that draws skins. Plain monsters get their monster skin.
class ZuUIP_ResultUI_SkinSlot {
public:
    void Find(pf::Transform* under);
    // Nothing without a renderer.
    void Draw(const ZuPvECharacter& unit) const;

private:
    ISkinCameraRenderer* renderer_ = nullptr;
    pf::Ref<pf::Component> component_;
};

// One enemy of the lost run's last battle (template
// "UIP_Result_Lose_EnemyUI_Item").
class ZuUIP_ResultUI_Lose_EnemyUI_Item : public ZuUIComponent {
public:
    static constexpr const char* TEMPLATE_NAME = "UIP_Result_Lose_EnemyUI_Item";
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIP_ResultUI_Lose_EnemyUI_Item() = default;
    ZuUIP_ResultUI_Lose_EnemyUI_Item(const ZuUIP_ResultUI_Lose_EnemyUI_Item& other) : ZuUIComponent(other) {}

    void Initialize() override;
    // A unit that is no plain monster (a player's unit or a boss) shows its
    // mastery; a plain monster hides it.
    void SetData(std::shared_ptr<ZuPvECharacter> character);
    const std::shared_ptr<ZuPvECharacter>& p_character() const { return _character; }

private:
    ZuUIP_ResultUI_SkinSlot _skinRenderer;
    pf::Ref<pf::SceneObject> _statusMasteryObj;
    pf::Ref<pf::ui::Sprite> _rankSprite;
    pf::Ref<pf::ui::Sprite> _masterySprite;
    pf::Ref<pf::ui::Label> _levelLabel;
    pf::Ref<pf::ui::Label> _nameLabel;
    std::shared_ptr<ZuPvECharacter> _character;
};

class ZuUIP_ResultUI : public ZuUIComponent {
public:
    static constexpr std::int32_t LOSE_CASE_ALL_DEAD = 1;
    static constexpr std::int32_t LOSE_CASE_LAB_DAY = 2;

    // The screen's children as it looks for them; `isWin` picks the won or
    // the lost run's parts, and the component of the kind is added.
    static void BuildLayout(pf::SceneObject& root, bool isWin);

    void Initialize() override;

    std::int32_t p_loseCase = 0;
    bool p_IsDefeatLabDay() const { return p_loseCase == LOSE_CASE_LAB_DAY; }

    void ShowBossEnemyObj(const std::shared_ptr<ZuPvECharacter>& unit);
    void UpdateMastery_BossEnemy(const ZuPvECharacter& unit);
    void UpdateName_BossEnemy(const ZuPvECharacter& unit);
    void OnClick_Btn_NextStep();

    ZuUIP_ResultUI_Step02* p_step2() const { return _step2.Get(); }
    ZuUIP_ResultUI_Step03* p_step3() const { return _step3.Get(); }
    pf::SceneObject* p_step1Obj() const { return _step1Obj.Get(); }
    pf::SceneObject* p_bossEnemyObj() const { return _bossEnemyObj.Get(); }

protected:
    ZuUIP_ResultUI() = default;
    ZuUIP_ResultUI(const ZuUIP_ResultUI& other) : ZuUIComponent(other) {}

    virtual bool IsWin() const = 0;
    void _Show();
    virtual void _InitStep1();
    virtual void _SetStep1();
    virtual void _InitStep2() {}
    virtual void _SetStep2();
    virtual void _InitStep3() {}
    virtual void _SetStep3();

    // The first boss of the last battle's enemy team, or none.
    static std::shared_ptr<ZuPvECharacter> FirstBoss(const std::shared_ptr<ZuPvETeam>& team);
    static std::shared_ptr<ZuPvETeam> LastEnemyTeam();

    // Joins the scene's bus once; the won and lost screens do.
    void Register(Duskwarden::Event::IEventReceiver* receiver);
    void Unregister(Duskwarden::Event::IEventReceiver* receiver);

    pf::Ref<pf::ui::TextureWidget> _bgTexture;
    pf::Ref<pf::SceneObject> _step1Obj;
    pf::Ref<pf::SceneObject> _bossEnemyObj;
    ZuUIP_ResultUI_SkinSlot _bossSkinRenderer;
    pf::Ref<pf::ui::Sprite> _bossMasterySprite;
    pf::Ref<pf::ui::Sprite> _bossMasteryRankSprite;
    pf::Ref<pf::ui::Label> _bossLevelLabel;
    pf::Ref<pf::ui::Label> _bossNameLabel;
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    pf::Ref<ZuUIP_ResultUI_Step02> _step2;
    pf::Ref<ZuUIP_ResultUI_Step03> _step3;

private:
    bool _registered = false;
};

class ZuUIP_ResultUI_Win : public ZuUIP_ResultUI, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr std::int32_t kObjId = 21002;
    ZuUIP_ResultUI_Win() = default;
    ZuUIP_ResultUI_Win(const ZuUIP_ResultUI_Win& other) : ZuUIP_ResultUI(other) {}

    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }
    void OnDestroy() override { Unregister(this); }

protected:
    bool IsWin() const override { return true; }
    void _InitStep1() override;
    void _SetStep1() override;
};

class ZuUIP_ResultUI_Lose : public ZuUIP_ResultUI, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr std::int32_t kObjId = 21003;
    ZuUIP_ResultUI_Lose() = default;
    ZuUIP_ResultUI_Lose(const ZuUIP_ResultUI_Lose& other) : ZuUIP_ResultUI(other) {}

    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }
    void OnDestroy() override { Unregister(this); }

    // The children of "Enemy" in the order of their names read as integers;
    // a child whose name is no integer is no position and is left out.
    const std::vector<pf::Ref<pf::Transform>>& p_posTransformList() const { return _posTransformList; }
    const std::vector<pf::Ref<ZuUIP_ResultUI_Lose_EnemyUI_Item>>& p_enemyItemList() const { return _enemyItemList; }

protected:
    bool IsWin() const override { return false; }
    void _InitStep1() override;
    void _SetStep1() override;
    void _InitStep3() override;
    void _SetStep3() override;

private:
    void ClearEnemyItems();
    void ShowEnemies(const std::shared_ptr<ZuPvETeam>& team);

    pf::Ref<pf::SceneObject> _enemyObj;
    std::vector<pf::Ref<pf::Transform>> _posTransformList;
    pf::Ref<pf::SceneObject> _enemyItemTemplate;
    std::vector<pf::Ref<ZuUIP_ResultUI_Lose_EnemyUI_Item>> _enemyItemList;
    pf::Ref<pf::SceneObject> _labDayLose;
    pf::Ref<pf::ui::Label> _labDayLoseLabel;
    pf::Ref<pf::SceneObject> _allDeadLoseSpr;
    pf::Ref<pf::SceneObject> _labDayLoseTex;
};

} // namespace Duskwarden::PvE
