#pragma once
// The spot and district choice of an open area: the area's picture, name and
// explore progress and, for each of the one or two offered districts, a spot
// card (title, ready button) and a detail panel (description, drop list
// button). Two slots, each with a card and a panel per spot kind; a slot shows
// those of its district's kind. The ready button asks the server to select
// the district; its answer leads to the preparation or, for a path district,
// to the unlock screen.
//
// Each card has one of the player's units as guide: two different units when
// the team has two or more (each equally likely), else the one unit on both
// cards. The unit's picture is the render view's texture of its team slot
// with the animated-portrait option on, else a still picture of its skin on
// the card's picture renderer (any component implementing
// ISkinCameraRenderer on "UIL_SkinRenderer").
//
// Decided: the developer button "Button_CheatComplete" is bound (it does
// nothing) and hidden in developer builds only; other builds destroy it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/explore/scene/ZuUIP_SkinRenderTexture.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class Component;
class SceneObject;
namespace ui {
class Label;
class Panel;
class Sprite;
} // namespace ui
} // namespace pf

class ZuUISlider;

namespace Duskwarden::PvE {

class ZuUIP_Expedition_SelectSpotUI : public ZuUIComponent {
public:
    enum class SpotType : std::int32_t { None = 0, Normal = 1, Special = 2, Unlock = 3 };

    // One spot card: the guide unit's picture and line, the district's
    // title and the ready button "Button_Selected".
    class SpotUI {
    public:
        using ReadyAction = std::function<void(const ExpeditionAreaData&)>;
        SpotUI() = default;
        SpotUI(pf::SceneObject* object, SpotType kind, ReadyAction onReady);
        // The district with the guide unit of that skin and team slot.
        void Show(const ExpeditionAreaData& data, std::int32_t skinCode, std::int32_t characterId);
        void Hide();
        void OnClick_Ready2Search();
        // The guide line's key of the unit class that owns the skin
        // ("PVE_EXPEDITION_{0}_DEFAULT_0_00" with the class's name).
        static std::string GuideLineKey(std::int32_t skinCode);

        SpotType spotType = SpotType::None;
        std::optional<ExpeditionAreaData> p_Data;
        pf::SceneObject* gameObject() const { return object.Get(); }
        bool p_shown() const;
        pf::ui::Label* p_labelSelected() const { return label_Selected.Get(); }
        pf::ui::Label* p_labelDialogue() const { return label_Dialogue.Get(); }
        // The render view "UIP_SkinRender" (none once removed for the still picture).
        pf::SceneObject* p_skinTexture() const { return skinTexture ? skinTexture->gameObject() : nullptr; }

    private:
        pf::Ref<pf::SceneObject> object;
        pf::Ref<ZuUIP_SkinRenderTexture> skinTexture;
        pf::Ref<pf::Component> skinRenderer;
        pf::Ref<pf::ui::Label> label_Spot01;
        pf::Ref<pf::ui::Label> label_Dialogue;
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
        pf::SceneObject* p_dropItemUp() const { return _dropItemUpObj.Get(); }
        pf::SceneObject* p_targetItem() const { return _targetItemObj.Get(); }

    private:
        void SetDropMarkers();

        pf::Ref<pf::SceneObject> object;
        pf::Ref<pf::SceneObject> _dropItemUpObj;
        pf::Ref<pf::SceneObject> _targetItemObj;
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

    // The screen's parts by the names it finds them by. The screen's own
    // "Label_Guide" and "Button_Close" come first, before the panels' own.
    static void BuildTemplate(pf::SceneObject& root);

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
    // The scene's tooltip at "Sprite_Tip" on what the progress counts.
    void OnToolTip();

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
    ZuUISlider* p_sliderExploreRate() const { return slider_ExploreRate.Get(); }
    pf::SceneObject* p_goBtnCheatComplete() const { return goBtnCheatComplete.Get(); }
    // The guide units of the cards shown last: (skin code, team slot) of
    // slot 1, then of slot 2.
    const std::vector<std::pair<std::int32_t, std::int32_t>>& p_guides() const { return guides; }

private:
    void SetSpotUI(SpotType kind, Cards& cards, const ExpeditionAreaData* data,
                   std::pair<std::int32_t, std::int32_t> guide);
    void ChooseGuides();
    void SetDetailSpotUI(SpotType kind, Panels& panels, const ExpeditionAreaData& data);
    void OpenDetail(Cards& cards, Panels& panels, pf::SceneObject* button);
    void BuildSlot(const std::string& slot, Cards& cards);
    void BuildDetailSlot(const std::string& slot, Panels& panels, pf::SceneObject* button);

    pf::Ref<pf::ui::Label> label_Guide;
    pf::Ref<pf::ui::Sprite> sprite_SelectedField;
    pf::Ref<pf::ui::Label> label_Location;
    pf::Ref<pf::ui::Label> label_ExploreRate;
    pf::Ref<pf::ui::Sprite> sprite_Arrow_02;
    pf::Ref<ZuUISlider> slider_ExploreRate;
    pf::Ref<pf::SceneObject> goToolTipTarget;
    std::vector<std::pair<std::int32_t, std::int32_t>> guides;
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
