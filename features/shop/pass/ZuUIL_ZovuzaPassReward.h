#pragma once
// The button of one reward of one step of the pass track, on the free track
// (ZuUIL_ZovuzaPassPaidReward is the paid track's). It shows the reward, its
// state and claims it when touched; the claim goes through the pass manager,
// whose refresh event reloads the detail screen.
//
// State (SetData, for a table row, its claim or none and the two flags):
// dimmed while the step is unreached; the check mark for a claim whose
// reward was handed out; the claim marker ("Sprite_Get") for a reached step
// without a claim whose reward is free or whose pass is bought.
//
// Touch: an unreached step shows the reward's information; a reached one
// without a claim is claimed (then the reward popup; a potential skill marks
// UPDATE_POTENTIAL, any goods the inventory shows UPDATE_INVEN, for the
// detail screen to act on when it closes); a claimed one shows information.
// A story reward is played instead (claimed first when it is not yet).
//
// Decided: a claimed reward shows the same information as one not yet
// claimable, so a claimed animated skin ticket opens its preview too.
// Decided: a claim changes owned goods, so it first asks the matchmaking
// guard as the other buttons that change goods do, and sends nothing while
// matchmaking runs. A second touch while the claim is out sends nothing
// (the manager keeps one claim per step and track in flight).
#include <optional>
#include <string>

#include "data/records/Goods.h"
#include "data/records/ZovuzaPassReward.h"
#include "data/tables/ZovuzaPassDB.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class ScrollView;
class Sprite;
} // namespace ui
} // namespace pf

class ZuUIL_ZovuzaPassReward : public pf::ScriptBehaviour {
public:
    using Goods = Duskwarden::Model::Goods;
    using ZovuzaPassReward = Duskwarden::Model::ZovuzaPassReward;
    static constexpr const char* TYPE_NAME = "ZuUIL_ZovuzaPassReward";
    static constexpr const char* RECEIVED_KEY = "상품을받았습니다";
    static constexpr const char* CHARACTER_PACK_SPRITE = "Lobby_Shop_Characterpack_Icon";
    static constexpr const char* NOT_REACHED_STORY_KEY = "SB_APS_2";

    // The children a reward button's template holds (both tracks' buttons).
    static void BuildChildren(pf::SceneObject& root);

    // Finds the children, points a drag-scroll component of the object at
    // the view (none: the panel's preview), attaches the button.
    virtual void Init(pf::ui::ScrollView* scrollView);
    // Nothing without a row.
    virtual void SetData(const std::optional<ZovuzaPassReward>& reward, const ZovuzaPassData* data, bool isRewardOpen,
                         bool isProgressPaid);
    virtual void SetRewardIcon(const Goods& goods);
    virtual void OnClickReward();

    // The information about a reward that cannot be claimed now, or is only
    // listed: the preview popup for skins, characters, animated skin tickets
    // and music, the description box for potential skills, boosters and
    // supply boxes, the reward popup for a currency; nothing for the rest.
    static void ShowBlockPopup(const Goods& goods);

    pf::ui::Sprite* p_rewardSprite() const { return _rewardSprite.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::SceneObject* p_checkObject() const { return _checkObject.Get(); }
    pf::SceneObject* p_dimmedObject() const { return _dimmedObject.Get(); }
    pf::SceneObject* p_getObject() const { return _getObject.Get(); }

protected:
    void OnClickDefaultItem();
    void OnClickZovuzaStoryItem();

    pf::Ref<pf::ui::Sprite> _rewardSprite;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::SceneObject> _checkObject;
    pf::Ref<pf::SceneObject> _dimmedObject;
    pf::Ref<pf::SceneObject> _getObject;
    std::optional<ZovuzaPassReward> _bindPassReward;
    std::optional<ZovuzaPassData> _bindPassData;
    bool _isRewardOpen = false;
};
