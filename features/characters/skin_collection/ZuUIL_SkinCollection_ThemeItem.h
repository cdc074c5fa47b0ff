#pragma once
// One row of the theme tab ("UIL_SkinCollection_ThemeItem"): a collection's
// first six skins (dimmed when not owned), its title, reward, gauge, claim
// button and, once claimed, its story button.
//
// - The claim goes out only while the row's collection is complete and not
//   claimed, never during matchmaking, and once: a second tap while the
//   claim is under way sends nothing. A refused claim changes nothing and can
//   be tried again.
// - The story plays only when its script is downloaded; the screen fades out
//   for it and back in at its end. In the lobby scene matchmaking blocks it.
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/ProductRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Slider;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIButton;

// One skin icon of a row.
class ZuUIL_SkinCollection_ThemeItemSkinIcon : public pf::ScriptBehaviour {
public:
    void Init();
    void SetSkin(std::int32_t skinCode);

    bool p_ownSkin() const { return _ownSkin; }
    int p_index() const { return _index; }
    pf::ui::TextureWidget* p_texture() const { return _tex.Get(); }
    pf::SceneObject* p_dimd() const { return _goDimd.Get(); }

private:
    pf::Ref<pf::ui::TextureWidget> _tex;
    pf::Ref<pf::SceneObject> _goDimd;
    bool _ownSkin = false;
    int _index = 0; // never set: the row's order is the icons' order
};

class ZuUIL_SkinCollection_ThemeItem : public ZuUIScrollViewItem {
public:
    using UserCollection = Duskwarden::Model::UserCollection;
    static constexpr int SKIN_MAX_COUNT = 6;
    static constexpr const char* TEMPLATE_NAME = "UIL_SkinCollection_ThemeItem";

    ZuUIL_SkinCollection_ThemeItem() = default;
    // A copy finds its own children and makes its own icons.
    ZuUIL_SkinCollection_ThemeItem(const ZuUIL_SkinCollection_ThemeItem& other) : ZuUIScrollViewItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    // A UserCollection; anything else clears the row's record.
    void SetData(const std::any& data) override;
    void SetUI();
    // The claim, after the checks of the class comment.
    void OnClick_Btn_Reward();
    void OnClick_Btn_Scenario();

    const std::optional<UserCollection>& p_data() const { return _data; }
    const std::vector<pf::Ref<ZuUIL_SkinCollection_ThemeItemSkinIcon>>& p_listSkins() const { return _listSkins; }
    bool p_isClaiming() const { return _isClaiming; }
    pf::ui::Label* p_gaugeLabel() const { return _gaugeLabel.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_getRewardLabel() const { return _getRewardLabel.Get(); }
    pf::SceneObject* p_redDot() const { return _goNoti.Get(); }
    pf::SceneObject* p_clear() const { return _goClear.Get(); }
    pf::SceneObject* p_scenario() const { return _goScenario.Get(); }
    pf::SceneObject* p_reward() const { return _goReward.Get(); }
    ZuUIButton* p_getButton() const { return _btnGet.Get(); }
    pf::ui::Slider* p_slider() const { return _slider.Get(); }

protected:
    void _Init() override;

private:
    // The claim on the server.
    void RequestUserCollection();
    bool IsComplete() const;

    std::optional<UserCollection> _data;
    const Duskwarden::Model::SkinCollectionData* _dbData = nullptr;
    std::vector<pf::Ref<ZuUIL_SkinCollection_ThemeItemSkinIcon>> _listSkins;
    pf::Ref<pf::SceneObject> _goNoti;
    pf::Ref<pf::SceneObject> _goClear;
    pf::Ref<pf::SceneObject> _goScenario;
    pf::Ref<pf::SceneObject> _goReward;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _gaugeLabel;
    pf::Ref<pf::ui::Label> _rewardValueLabel;
    pf::Ref<pf::ui::Label> _getRewardLabel;
    pf::Ref<pf::ui::Sprite> _rewardSprite;
    pf::Ref<pf::ui::Table> _table;
    pf::Ref<pf::ui::Slider> _slider;
    pf::Ref<ZuUIButton> _btnGet;
    bool _isInit = false;
    bool _isClaiming = false;
};
