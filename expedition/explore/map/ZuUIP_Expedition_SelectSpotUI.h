#pragma once
// The spot and district choice of an open area: the area's picture, name and
// explore progress and, for each of the one or two offered districts, a spot
// card (title, ready button) and a detail panel (description, drop list
// button). Two slots, each with a card and a panel per spot kind; a slot shows
// those of its district's kind. The ready button asks the server to select
// the district; its answer leads to the preparation or, for a path district,
// to the unlock screen.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "data/tables/ExpeditionAreaDB.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Panel;
class Sprite;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_Expedition_SelectSpotUI : public ZuUIComponent {
public:
    enum class SpotType : std::int32_t { None = 0, Normal = 1, Special = 2, Unlock = 3 };

    // One spot card: the district's title and the ready button "Button_Selected".
    class SpotUI {
    public:
        using ReadyAction = std::function<void(const ExpeditionAreaData&)>;
        SpotUI() = default;
        SpotUI(pf::SceneObject* object, SpotType kind, ReadyAction onReady);
        void Show(const ExpeditionAreaData& data);
        void Hide();
        void OnClick_Ready2Search();

        SpotType spotType = SpotType::None;
        std::optional<ExpeditionAreaData> p_Data;
        pf::SceneObject* gameObject() const { return object.Get(); }
        bool p_shown() const;
        pf::ui::Label* p_labelSelected() const { return label_Selected.Get(); }

    private:
        pf::Ref<pf::SceneObject> object;
        pf::Ref<pf::ui::Label> label_Spot01;
        pf::Ref<pf::ui::Label> label_Selected;
        ReadyAction onReady2Search;
    };

    // One detail panel: the district's title and description, the drop list
    // button "Button_ItemInfo" and "Button_Close".
    class SpotDetailUI {
    public:
        using ItemInfoAction = std::function<void(const ExpeditionAreaData*)>;
        SpotDetailUI() = default;
        SpotDetailUI(pf::SceneObject* object, SpotType kind, ItemInfoAction onItemInfo, std::function<void()> onClose);
        void Show(const ExpeditionAreaData& data);
        // The district's extra guide line above the description, with the
        // icon of what waits there; without a text the description takes
        // the whole scrolled area.
        void SetGuideLabel();
        void Hide();
        void OnItemInfo();
        // The icon the guide line shows for a district.
        static std::string GuideIcon(const ExpeditionAreaData& data);

        SpotType spotType = SpotType::None;
        std::optional<ExpeditionAreaData> p_Data;
        pf::SceneObject* gameObject() const { return object.Get(); }
        bool p_shown() const;
        pf::ui::Label* p_labelGuide() const { return label_Guide.Get(); }
        pf::ui::Sprite* p_spriteGuideIcon() const { return sprite_GuideIcon.Get(); }
        pf::ui::Panel* p_panel() const { return panel.Get(); }

    private:
        pf::Ref<pf::SceneObject> object;
        pf::Ref<pf::ui::Panel> panel;
        float originWidth = 0.0f;
        float originHeight = 0.0f;
        pf::Ref<pf::ui::Label> label_Guide;
        pf::Ref<pf::ui::Sprite> sprite_GuideIcon;
        pf::Ref<pf::ui::Label> label_Name;
        pf::Ref<pf::ui::Label> label_Dialogue;
        ItemInfoAction onItemInfo;
        std::function<void()> onClose;
    };

    using Cards = std::map<SpotType, SpotUI>;
    using Panels = std::map<SpotType, SpotDetailUI>;

    void Initialize() override;
    // Fills and opens the screen for the field's districts (the second may be none).
    void ShowExplorableSpot(std::int32_t fieldType, const ExpeditionAreaData& data01, const ExpeditionAreaData* data02);
    void OnDetail_01();
    void OnDetail_02();
    // Asks the scene for the district's drop list; without one, logged.
    void OnItemInfo(const ExpeditionAreaData* data);
    // The ready button: sends the choice to the server (a path district only
    // while some area other than the laboratory is still closed).
    void OnReady2Search(const ExpeditionAreaData& data);
    bool OnBack() override;
    void Close();
    void OnCheatComplete() {}

    static SpotType GetType(const ExpeditionAreaData* data);

    std::int32_t p_FieldType = 0;
    // Kept for the callers that read the offered districts.
    std::int32_t p_fieldType = 0;
    std::optional<ExpeditionAreaData> p_first;
    std::optional<ExpeditionAreaData> p_second;

    const Cards& p_uiSpot_01() const { return uiSpot_01; }
    const Cards& p_uiSpot_02() const { return uiSpot_02; }
    const Panels& p_uiSpotDetail_01() const { return uiSpotDetail_01; }
    const Panels& p_uiSpotDetail_02() const { return uiSpotDetail_02; }
    pf::SceneObject* p_buttonDetailSpot_01() const { return buttonDetailSpot_01.Get(); }
    pf::SceneObject* p_buttonDetailSpot_02() const { return buttonDetailSpot_02.Get(); }
    pf::SceneObject* p_goExploreRate() const { return goExploreRate.Get(); }
    pf::SceneObject* p_arrow() const;

private:
    void SetSpotUI(SpotType kind, Cards& cards, const ExpeditionAreaData* data);
    void SetDetailSpotUI(SpotType kind, Panels& panels, const ExpeditionAreaData& data);
    void OpenDetail(Cards& cards, Panels& panels, pf::SceneObject* button);
    void BuildSlot(const std::string& slot, Cards& cards);
    void BuildDetailSlot(const std::string& slot, Panels& panels, pf::SceneObject* button);

    pf::Ref<pf::ui::Label> label_Guide;
    pf::Ref<pf::ui::Sprite> sprite_SelectedField;
    pf::Ref<pf::ui::Label> label_Location;
    pf::Ref<pf::ui::Label> label_ExploreRate;
    pf::Ref<pf::ui::Sprite> sprite_Arrow_02;
    Cards uiSpot_01;
    Cards uiSpot_02;
    Panels uiSpotDetail_01;
    Panels uiSpotDetail_02;
    pf::Ref<pf::SceneObject> buttonDetailSpot_01;
    pf::Ref<pf::SceneObject> buttonDetailSpot_02;
    pf::Ref<pf::SceneObject> goExploreRate;
    pf::Ref<pf::SceneObject> goBtnCheatComplete;
};

} // namespace Duskwarden::PvE
