#pragma once
// The battle's result popup (receiver BATTLE_RESULT_UI 20800), opened by the
// battle screen's forward of BATTLE_BATTLE_UI_OPEN_RESULT_UI with the
// player's units and the enemies, both as lists of units. It grants the
// battle's experience as it opens: every survivor gets the win experience
// (ZuFormula::GetWinExp of the enemies) plus the kill experience of the
// enemies it felled, each fallen unit of the player's adds the run's
// DEAD_CHARACTER_EXP once. One row per surviving slot (0 to 2) shows the
// unit, slides in (the k-th shown row after 0.1 x k s, over as long again)
// and counts its gain up over 1 s with the level-ups it brings. The confirm
// button shows once no row animates; it ends the battle
// (BATTLE_CONTROLLER_FINISH_BATTLE, then BATTLE_CONTROLLER_INITIALIZE, from
// BATTLE_STATE_END to BATTLE_CONTROLLER), hides the popup, clears the rows
// and plays the district's music again.
//
// - A message without both lists does nothing; any other event is logged as
//   not defined.
// - An enemy without a recorded killer gives nobody kill experience and logs
//   "enemy kill data is null.".
// - With the animated portraits on, the rows and the confirm ask the
//   portrait camera (SKIN_CAMERA_UI) for the victory and idle motions;
//   otherwise each row shows the unit's still skin or monster picture.
//
// Decided:
// - Kill experience goes only to a killer that is one of the player's units
//   given: an enemy felled by a unit of another side would otherwise credit
//   the player's unit of the same slot number.
// - A level is counted up only while it is below the unit's level after the
//   gain, so a full bar at that level plays no extra level-up effect or
//   sound frame after frame; the last step of the count catches up every
//   level left and shows the bar as it stands.
// - A second click of confirm, or one while the popup is not open, sends
//   nothing: the battle is ended once per result.
// - Initialize gives the popup the children it lacks first (BuildLayout).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

class ZuUISlider;

namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvECharacter;

// One unit's row of the result popup.
class ZuUIP_BattleUI_ResultUI_Item : public ZuUIComponent {
public:
    static constexpr const char* TEMPLATE_NAME = "UIP_Battle_ResultUI_Item";
    // The local y a row slides in from.
    static constexpr float SHOW_FROM_Y = -30.f;
    // The experience count's length.
    static constexpr float EXP_COUNT_TIME = 1.f;
    // How long a level-up flash stays before it goes back to its pool.
    static constexpr float LEVEL_UP_EFFECT_TIME = 0.3f;
    // The still picture's width with the animated portraits off.
    static constexpr int SKIN_WIDTH = 330;

    // The row's template: level, name and experience labels, the HP, stamina
    // and experience bars, the picture.
    static void BuildTemplate(pf::SceneObject& root);
    // The level-up flash the effect pool makes (ZuPvEEffectManager's
    // LEVEL_UP_TEMPLATE): a sprite that gives itself back.
    static void BuildLevelUpEffect(pf::SceneObject& root);

    ZuUIP_BattleUI_ResultUI_Item() = default;
    ZuUIP_BattleUI_ResultUI_Item(const ZuUIP_BattleUI_ResultUI_Item& other) : ZuUIComponent(other) {}

    void Awake() override;

    // The slot number it shows; finds its parts when Awake has not run yet.
    void Init(std::int32_t index);
    // Shows the unit and grants it the experience; starts the count.
    void SetData(const std::shared_ptr<ZuPvECharacter>& unit, float addExp);
    void ShowEffect(float delay);
    bool IsProgressEffect() const { return _progressShowEffect || _progressLevelUpEffect; }
    void Clear();
    void UpdateHP();
    void UpdateSP();
    // The bar and the gain label as they stand `shown` experience into the
    // gain, in level `level`'s row.
    void UpdateEXP(std::int32_t level, std::int32_t shown);

    std::int32_t p_index() const { return _index; }
    const std::shared_ptr<ZuPvECharacter>& p_character() const { return _character; }
    float p_addExp() const { return _addExp; }
    // The level the label shows now.
    std::int32_t p_shownLevel() const { return _shownLevel; }
    // Level-ups shown since SetData.
    std::int32_t p_levelUpCount() const { return _levelUpCount; }

private:
    void FindParts();
    // Counts the gain up over EXP_COUNT_TIME, levelling up to endLevel.
    pf::Routine LevelUpEffect(std::int32_t endLevel);
    pf::Routine ShowRoutine(float delay);
    // One level up from the shown level: the bar back to 0, the flash, the
    // bars redrawn, the sound.
    void LevelUp();
    void ShowCount(std::int32_t shown);
    void ShowLevel();
    void SetLocalY(float y);

    std::int32_t _index = 0;
    pf::Ref<pf::ui::Label> _levelLabel;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<ZuUISlider> _hpSlider;
    pf::Ref<ZuUISlider> _spSlider;
    pf::Ref<ZuUISlider> _expSlider;
    pf::Ref<pf::ui::Label> _expLabel;
    std::shared_ptr<ZuPvECharacter> _character;
    float _addExp = 0.f;
    bool _progressShowEffect = false;
    bool _progressLevelUpEffect = false;
    pf::Ref<pf::ui::TextureWidget> _texSkin;

    bool _partsFound = false;
    std::int32_t _shownLevel = 0;
    std::int32_t _levelUpCount = 0;
    float _startExp = 0.f;
    pf::RoutineHandle _showRoutine;
    pf::RoutineHandle _levelUpRoutine;
};

class ZuUIP_BattleUI_ResultUI : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    using ZuEventMessage = Duskwarden::Event::ZuEventMessage;
    using Units = std::vector<std::shared_ptr<ZuPvECharacter>>;

    static constexpr std::int32_t kObjId = 20800;
    static constexpr const char* ITEM_NAME = "UIP_Battle_ResultUI_Item_";
    static constexpr std::int32_t ITEM_COUNT = 3;
    // The k-th shown row (from 1) starts sliding in after k times this.
    static constexpr float SHOW_DELAY_STEP = 0.1f;
    static constexpr const char* BUTTON_CONFIRM = "Button_Confirm";

    // Gives the popup's object what Initialize looks for that it lacks yet:
    // the title, the grid with the three rows, the confirm button.
    static void BuildLayout(pf::SceneObject& popup);

    ZuUIP_BattleUI_ResultUI() = default;
    ZuUIP_BattleUI_ResultUI(const ZuUIP_BattleUI_ResultUI& other) : ZuUIComponent(other) {}

    // Once: the labels, the rows, the confirm button, the bus.
    void Initialize() override;
    void OnEvent(ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }
    void OnDestroy() override;

    void Open(const Units& units, const Units& enemies);
    void OnClick_Btn_Confirm();

    const std::vector<pf::Ref<ZuUIP_BattleUI_ResultUI_Item>>& p_itemList() const { return _itemList; }
    pf::SceneObject* p_confirmBtnObj() const { return _confirmBtnObj.Get(); }

private:
    pf::Routine WatchConfirm();

    pf::Ref<pf::ui::Grid> _itemGrid;
    std::vector<pf::Ref<ZuUIP_BattleUI_ResultUI_Item>> _itemList;
    pf::Ref<pf::SceneObject> _confirmBtnObj;
    pf::RoutineHandle _confirmWatcher;
    bool _initialized = false;
    bool _registered = false;
    bool _isOpen = false;
};

} // namespace Duskwarden::PvE
