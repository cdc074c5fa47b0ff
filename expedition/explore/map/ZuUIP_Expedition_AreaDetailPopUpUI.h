#pragma once
// The area detail popup: what can be found in an area or one of its
// districts, grouped in six categories, with the raised drop rate a district
// grants per category. The scene's screen root makes one from
// "UIP_Expedition_AreaDetailPopUp"; the scene shows it on
// EXPEDITION_ITEM_DETAIL_POPUP. Rows are made on demand and never destroyed:
// each Show reuses those made so far and hides the surplus.
//
// Decided:
// - A drop rate above 1 is a factor (1.25 raises by a quarter) and is shown
//   as its raise; one at or below 1 is shown as it stands. The text is
//   clamped to 0..100 % and formatted as .NET's "P0" in the current culture.
// - Every item row of a category shows that category's raise.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/ExpeditionAreaDB.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIComponent.h"

class ItemData;
struct ExpeditionAreaData;

namespace pf {
class SceneObject;
namespace ui {
class Label;
class ScrollView;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf

PF_ENUM(ZuE_AREA_ITEM_TYPE, std::int32_t, (WEAPON, 0), (PROTECTOR, 1), (FOOD, 2), (MISC, 3), (SPECIAL, 4), (TRAP, 5),
        (Count, 6));

namespace Duskwarden::PvE {

// The raise shown for a district's rate (see Decided above).
float AreaDetailBonusOf(float rate);
// The shown text of a raise: clamped to 0..1, "P0" in the current culture.
std::string AreaDetailBonusText(float bonus);
// The popup category of an item row.
ZuE_AREA_ITEM_TYPE AreaItemTypeOf(const ItemData& item);
// The drop-rate category a popup category reads.
ZuE_PROBABILITY_CATEGORY ProbabilityCategoryOf(ZuE_AREA_ITEM_TYPE type);

// The bonus mark of a category or item row ("ProbabilityUP"); shown only for
// a raise above 0.
class ZuUIP_Expedition_AreaDetailPopUp_ProbabilityUI {
public:
    ZuUIP_Expedition_AreaDetailPopUp_ProbabilityUI(pf::SceneObject* root, const char* labelName, bool asArgument);
    void Set(float bonus);
    pf::SceneObject* sceneObject() const { return root_.Get(); }
    pf::ui::Label* label() const { return label_.Get(); }

private:
    pf::Ref<pf::SceneObject> root_;
    pf::Ref<pf::ui::Label> label_;
    bool asArgument_ = false;
};

using ZuAreaDetailBucket = std::vector<std::pair<const ItemData*, std::int32_t>>;

class ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI : public ZuUIComponent {
public:
    static constexpr const char* COUNT_KEY = "{0}개";
    static void BuildTemplate(pf::SceneObject& root);
    void Initialize() override;
    void Set(const ItemData* item, std::int32_t count, float bonus);

    pf::ui::Label* label_Name() const { return label_Name_.Get(); }
    pf::ui::Label* label_Desc() const { return label_Desc_.Get(); }
    ZuUIP_Expedition_AreaDetailPopUp_ProbabilityUI* uiProbability() const { return uiProbability_.get(); }

private:
    pf::Ref<pf::ui::Label> label_Name_;
    pf::Ref<pf::ui::Label> label_Desc_;
    pf::Ref<pf::ui::TextureWidget> texture_Icon_;
    std::shared_ptr<ZuUIP_Expedition_AreaDetailPopUp_ProbabilityUI> uiProbability_;
};

class ZuUIP_Expedition_AreaDetailPopUp_CategoryUI : public ZuUIComponent {
public:
    static constexpr const char* ITEM_TEMPLATE = "UIP_Expedition_AreaDetailPopUp_Category_Item";
    static constexpr const char* TITLE_PREFIX = "DICTIONARY_AREA_ITEM_TYPE_";
    static constexpr const char* RATE_KEY = "PVE_EXPEDITION_ITEM_POPUP_RATE_UP_LABEL";
    static void BuildTemplate(pf::SceneObject& root);
    void Initialize() override;
    void Set(ZuE_AREA_ITEM_TYPE category, const ZuAreaDetailBucket* bucket, float bonus);

    pf::ui::Label* label_Category() const { return label_Category_.Get(); }
    ZuUIP_Expedition_AreaDetailPopUp_ProbabilityUI* uiProbability() const { return uiProbability_.get(); }
    const std::vector<pf::Ref<ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI>>& uiItems() const { return uiItems_; }

private:
    pf::Routine CoSet(ZuAreaDetailBucket bucket, float bonus);

    pf::Ref<pf::ui::Label> label_Category_;
    pf::Ref<pf::ui::Table> table_Items_;
    std::shared_ptr<ZuUIP_Expedition_AreaDetailPopUp_ProbabilityUI> uiProbability_;
    std::vector<pf::Ref<ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI>> uiItems_;
    pf::RoutineHandle setRoutine_;
};

class ZuUIP_Expedition_AreaDetailPopUpUI : public ZuUIComponent {
public:
    static constexpr const char* CATEGORY_TEMPLATE = "UIP_Expedition_AreaDetailPopUp_Category";
    static constexpr const char* NO_ITEM_TOAST = "PVE_EXPEDITION_SELECT_NOT_ITEM_TM";
    static constexpr float NO_ITEM_TOAST_SECONDS = 1.5f;
    // ZuE_PVE_COMMAND_STATE.AreaDetail.
    static constexpr std::int32_t COMMAND_STATE_AREA_DETAIL = 4;
    using Buckets = std::vector<ZuAreaDetailBucket>;
    // Fills fresh roots with the popup's, a category row's and an item row's parts.
    static void BuildTemplate(pf::SceneObject& root);

    void Initialize() override;
    bool OnBack() override;
    void Show(std::int32_t fieldType, const ExpeditionAreaData* district);
    void Close();

    pf::ui::Label* label_Area() const { return label_Area_.Get(); }
    const std::vector<pf::Ref<ZuUIP_Expedition_AreaDetailPopUp_CategoryUI>>& uiCategory() const { return uiCategory_; }

private:
    pf::Routine SetItems(std::optional<Buckets> buckets, std::optional<ExpeditionAreaDB::DropRates> rates);

    pf::Ref<pf::ui::Label> label_Area_;
    pf::Ref<pf::ui::TextureWidget> texture_Field_;
    pf::Ref<pf::ui::ScrollView> scrollView_;
    pf::Ref<pf::ui::Table> table_CategoryItem_;
    std::vector<pf::Ref<ZuUIP_Expedition_AreaDetailPopUp_CategoryUI>> uiCategory_;
    pf::RoutineHandle setRoutine_;
};

} // namespace Duskwarden::PvE
