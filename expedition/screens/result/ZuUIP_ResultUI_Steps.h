#pragma once
// Steps 2 and 3 of the run's result screen.
//
// Step 2 holds two reports behind its "Main" page: the player's units by
// unit id with level, mastery, attack, defence and their six equipment slots;
// and the districts 201 to 222 of the map, paired in child order with the
// children of "Map" and listed one row each with their exploration progress.
// Its confirm asks the screen for step 3.
//
// Step 3 shows the score of the reward reply (0 before it has come), the
// player's level and nickname, the reward points (the reply's, or the run's
// estimate), kills and survival days, with a reward and a kill breakdown; its
// confirm returns to the lobby scene.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/lib/Color.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Grid;
class Label;
class Slider;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvECharacter;

// One district row of the map report (template
// "UIP_Result_MapReportViewItem").
class ZuUIP_ResultUI_MapReportViewItem : public ZuUIComponent {
public:
    static constexpr const char* TEMPLATE_NAME = "UIP_Result_MapReportViewItem";
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIP_ResultUI_MapReportViewItem() = default;
    ZuUIP_ResultUI_MapReportViewItem(const ZuUIP_ResultUI_MapReportViewItem& other) : ZuUIComponent(other) {}

    void Initialize() override;
    // The district of that field type: its picture and name, and without
    // run data for it nothing more (logged); a field type the field table
    // lacks leaves the row empty.
    void SetData(std::int32_t fieldType);
    std::int32_t p_fieldType() const { return _fieldType; }

private:
    pf::Ref<pf::SceneObject> _dimmedObj;
    pf::Ref<pf::SceneObject> _clearObj;
    pf::Ref<pf::ui::Sprite> _mapIconSprite;
    pf::Ref<pf::ui::Label> _mapNameLabel;
    pf::Ref<pf::ui::Slider> _progressSlider;
    pf::Ref<pf::ui::Label> _progressLabel;
    std::int32_t _fieldType = 0;
};

class ZuUIP_ResultUI_Step02 : public ZuUIComponent {
public:
    static constexpr std::int32_t REPORT_ITEM_COUNT = 3;
    static constexpr std::int32_t EQUIPMENT_SLOT_COUNT = 6;
    static inline const pf::Color COLOR_RESTRICT{0.2745098f, 0.2745098f, 0.2745098f, 0.7490196f};
    static inline const pf::Color COLOR_COMPLETE{0.1699448f, 0.6320754f, 0.5567845f, 1.0f};

    static void BuildLayout(pf::SceneObject& root);

    ZuUIP_ResultUI_Step02() = default;
    ZuUIP_ResultUI_Step02(const ZuUIP_ResultUI_Step02& other) : ZuUIComponent(other) {}

    // Finds its parts, binds its buttons and hides itself; `owner` is the
    // screen whose step 3 its confirm asks for.
    void Create(std::int32_t ownerId);
    void SetData(bool isWin);
    void OnClick_Btn_Confirm();
    void OpenCharacterReport();
    void OpenMapReport();
    void ShowMain();

    struct EquipmentItem {
        pf::Ref<pf::SceneObject> _itemObj;
        pf::Ref<pf::ui::TextureWidget> _itemTexture;
        pf::Ref<pf::ui::Sprite> _noneitemObj;
        pf::Ref<pf::SceneObject> _buttonObj;
    };
    struct CharacterReportItem {
        pf::Ref<pf::SceneObject> _root;
        pf::Ref<pf::SceneObject> _fullObj;
        pf::Ref<pf::ui::TextureWidget> _characterProfileTexture;
        pf::Ref<pf::ui::Label> _levelLabel;
        pf::Ref<pf::ui::Label> _nameLabel;
        pf::Ref<pf::ui::Sprite> _masterySprite;
        pf::Ref<pf::ui::Sprite> _masteryRankSprite;
        pf::Ref<pf::ui::Label> _atkLabel;
        pf::Ref<pf::ui::Label> _defLabel;
        pf::Ref<pf::SceneObject> _emptyObj;
        std::array<EquipmentItem, EQUIPMENT_SLOT_COUNT> _equipmentItems;
        std::shared_ptr<ZuPvECharacter> character;
    };
    struct MapItem {
        pf::Ref<pf::ui::Sprite> _sprite;
        pf::Ref<pf::SceneObject> _clearObj;
    };

    const std::vector<CharacterReportItem>& p_characterItems() const { return _charactertItems; }
    const std::vector<MapItem>& p_mapItems() const { return _mapItems; }
    // The list's rows, in district order.
    std::vector<ZuUIP_ResultUI_MapReportViewItem*> p_mapRows() const;
    pf::SceneObject* p_mainObj() const { return _mainObj.Get(); }
    pf::SceneObject* p_characterReportViewObj() const { return _characterReportViewObj.Get(); }
    pf::SceneObject* p_mapReportViewObj() const { return _mapReportViewObj.Get(); }

private:
    void FillCharacterReport();
    void FillMapReport();
    void ClearMapRows();

    std::int32_t _ownerId = 0;
    pf::Ref<pf::SceneObject> _mainObj;
    bool _isWin = false;
    pf::Ref<pf::SceneObject> _characterReportViewObj;
    std::vector<CharacterReportItem> _charactertItems;
    pf::Ref<pf::SceneObject> _mapReportViewObj;
    pf::Ref<pf::SceneObject> _mapReportViewScrollView;
    std::vector<MapItem> _mapItems;
};

class ZuUIP_ResultUI_Step03 : public ZuUIComponent {
public:
    static void BuildLayout(pf::SceneObject& root);

    ZuUIP_ResultUI_Step03() = default;
    ZuUIP_ResultUI_Step03(const ZuUIP_ResultUI_Step03& other) : ZuUIComponent(other) {}

    // A "Label_Title" and "Label_Count" row of a breakdown; a row whose
    // object is missing is left out.
    struct ZuUIP_ResultUI_Label {
        pf::Ref<pf::SceneObject> _tr;
        pf::Ref<pf::ui::Label> _titleLabel;
        pf::Ref<pf::ui::Label> _countLabel;
        void Find(pf::Transform* under, const char* name);
        void SetData(const std::string& title, const std::string& count) const;
        void Hide() const;
    };
    struct ZuUIP_ResultUI_KillDetail {
        pf::Ref<pf::SceneObject> _tr;
        ZuUIP_ResultUI_Label _enemy, _dummyEnemy, _wildAnimal, _researcher, _boss;
    };
    struct ZuUIP_ResultUI_AwardDetail {
        pf::Ref<pf::SceneObject> _tr;
        pf::Ref<pf::ui::Grid> _grid;
        pf::Ref<pf::ui::Sprite> _totalSprite;
        ZuUIP_ResultUI_Label _total, _basic, _difficulty, _clear, _penalty, _booster;
    };

    void Create();
    void SetData(bool isWin);
    void OpenAwardDetail();
    void OpenKillDetail();
    void OnClick_Btn_Confirm();

    // The unit step 3 shows: a won run's living unit of the lowest unit id, a
    // lost run's first unit by unit id; none without units.
    static std::shared_ptr<ZuPvECharacter> PickUnit(bool isWin);

    const ZuUIP_ResultUI_KillDetail& p_killDetail() const { return _killDetail; }
    const ZuUIP_ResultUI_AwardDetail& p_awardDetail() const { return _awardDetail; }

private:
    static bool BoosterActive();
    std::string PointSpriteName() const;

    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _scoreLabel;
    pf::Ref<pf::SceneObject> _skinObj;
    pf::Ref<pf::ui::Label> _levelLabel;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Sprite> _awardPointSprite;
    pf::Ref<pf::ui::Label> _awardPointLabel;
    pf::Ref<pf::ui::Label> _killCountLabel;
    pf::Ref<pf::ui::Label> _survivalDayCountLabel;
    ZuUIP_ResultUI_KillDetail _killDetail;
    ZuUIP_ResultUI_AwardDetail _awardDetail;
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    bool _isWin = false;
};

} // namespace Duskwarden::PvE
