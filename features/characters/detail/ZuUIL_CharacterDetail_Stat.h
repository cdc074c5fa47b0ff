#pragma once
// The stats panel of the character detail main page (child "Stat"): the
// selected skin's name, code and description, four stat bars, the four
// strongest weapon masteries, the star grade and, for an owned character, the
// promotion (adaptation) bar with its button. The main page drives it; the
// button promotes once the experience is full, else opens the promotion
// experience popup.
//
// - A character not owned shows its five-star stats; an owned one its own
//   grade's.
// - The bar's percentage has one decimal strictly between 0 and 1, else its
//   whole part ("0.4%", "37%", "0%"). A grade whose maximum experience is
//   below 1 counts as full.
// - While shown it follows the owned goods, which change whether the button
//   can promote.
//
// Decided: one promotion request at a time (a second tap while one is out
// sends nothing), so a double tap cannot promote twice; a promotion reply
// that comes while the panel shows another character still updates the
// records and opens the animation for the character it promoted.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/Character.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Mastery_Item.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class CharacterClassData;
class ZuInvenManager;
class ZuUIButton;
class ZuUISlider;
class ZuUIL_CharacterDetail_Part_Normal;
namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
class Slider;
} // namespace ui
} // namespace pf

// One stat bar: its name and two bars, the grade's base value and the value
// at the top level.
class ZuUIL_CharacterDetail_Stat_Item : public pf::ScriptBehaviour {
public:
    enum class ZuE_STAT_TYPE { Offence = 0, Defence = 1, Health = 2, Stamina = 3 };
    static constexpr int STAT_TYPE_COUNT = 4;
    static constexpr const char* TEMPLATE_NAME = "UIL_CharacterDetail_Stat_Item";
    static void BuildTemplate(pf::SceneObject& root);

    // The stat's text key ("공격력", "방어력", "체력", "스테미너").
    static const char* NameKey(ZuE_STAT_TYPE type);
    // What a full bar stands for: 70 for attack and defence, 270 for health
    // and stamina; larger values show a full bar.
    static float Scale(ZuE_STAT_TYPE type);

    void SetData(ZuE_STAT_TYPE type, float min, float max);

    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Slider* p_minSlider() const { return _minSlider.Get(); }
    pf::ui::Slider* p_maxSlider() const { return _maxSlider.Get(); }

private:
    void Find();

    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Slider> _minSlider;
    pf::Ref<pf::ui::Slider> _maxSlider;
    bool _found = false;
};

class ZuUIL_CharacterDetail_Stat : public pf::ScriptBehaviour {
public:
    using Character = Duskwarden::Model::Character;
    using CharacterGrade = Duskwarden::Model::CharacterGrade;

    static constexpr int MASTERY_ITEM_COUNT = 4;
    static constexpr const char* MASTERY_ITEM_TEMPLATE = "UIL_CharacterDetail_Mastery_Item";
    static constexpr const char* ADAPTATION_KEY = "적응도";

    // The panel's children under `root` (the page's "Stat").
    static void BuildTemplate(pf::SceneObject& root);
    // The bar's text after the adaptation caption: " : " and the percentage
    // of `ratio` (0..1) with "%".
    static std::string PromotionPercentText(float ratio);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- called by the main page ---
    void SetData(const CharacterClassData* data);
    void UpdateSkinName();
    void UpdateData_FreeTrial();
    void UpdateData_Promotion();

    // --- its steps ---
    void UpdateData_PromotionBtn();
    void UpdateCharacterGrade();
    void OnClick_Btn_Promotion();
    void Clear();
    void CreateStatItems();
    void CreateMasteryItems();
    void UpdateMasteryData();

    // --- what tests and the page read ---
    const CharacterClassData* p_data() const { return _data; }
    // How often the page had the skin texts redrawn (each page refresh does).
    int p_skinNameUpdates() const { return _skinNameUpdates; }
    // The grade whose stats the bars show; NONE when none were shown.
    CharacterGrade p_shownGrade() const { return _shownGrade; }
    const std::vector<pf::Ref<ZuUIL_CharacterDetail_Stat_Item>>& p_statItemList() const { return _statItemList; }
    const std::vector<pf::Ref<ZuUIL_CharacterDetail_Mastery_Item>>& p_masteryItemList() const {
        return _masteryItemList;
    }
    // The rows the mastery items show, in order.
    const std::vector<GradeInfo>& p_masteryRows() const { return _masteryRows; }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_codeLabel() const { return _lblCode.Get(); }
    pf::ui::Label* p_skinDescLabel() const { return _lblSkinDesc.Get(); }
    pf::ui::Grid* p_starGrid() const { return _starGrid.Get(); }
    pf::SceneObject* p_promotionObj() const { return _promotionObj.Get(); }
    ZuUISlider* p_promotionSlider() const { return _promotionSlider.Get(); }
    ZuUIButton* p_promotionBtn() const { return _promotionBtn.Get(); }
    pf::SceneObject* p_promotionOff() const { return _goPromotionOff.Get(); }
    pf::SceneObject* p_promotionOn() const { return _goPromotionOn.Get(); }
    bool p_isRequesting() const { return _requesting; }

private:
    ZuUIL_CharacterDetail_Part_Normal* Page() const;
    // The player's record of the selected class; none without one.
    const Character* SelectedRecord() const;
    void Subscribe();
    void Unsubscribe();

    const CharacterClassData* _data = nullptr;
    int _skinNameUpdates = 0;
    CharacterGrade _shownGrade = CharacterGrade::NONE;
    std::vector<GradeInfo> _masteryRows;
    bool _requesting = false;

    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _lblCode;
    pf::Ref<pf::ui::Label> _lblSkinDesc;
    pf::Ref<pf::ui::Grid> _statGrid;
    pf::Ref<pf::ui::Grid> _masteryGrid;
    pf::Ref<pf::ui::Grid> _starGrid;
    std::vector<pf::Ref<ZuUIL_CharacterDetail_Stat_Item>> _statItemList;
    std::vector<pf::Ref<ZuUIL_CharacterDetail_Mastery_Item>> _masteryItemList;
    pf::Ref<pf::SceneObject> _promotionObj;
    pf::Ref<ZuUISlider> _promotionSlider;
    pf::Ref<ZuUIButton> _promotionBtn;
    pf::Ref<pf::SceneObject> _goPromotionOff;
    pf::Ref<pf::SceneObject> _goPromotionOn;

    // The owned goods followed while shown (a login makes a new manager).
    std::weak_ptr<ZuInvenManager> _inven;
    std::uint64_t _invenHandler = 0;
};
