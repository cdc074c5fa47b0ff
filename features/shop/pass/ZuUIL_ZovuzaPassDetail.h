#pragma once
// The season pass's detail screen (L_ZovuzaPass_Detail, "UIL_ZovuzaPass"):
// one episode's picture, number and title, a notice for an expired or
// cleared episode, the reward track (ZuUIL_ZovuzaPassCompensation), the
// opening effect of a newly opened episode and the effects of a newly bought
// plain or premium pass, and the story, stop and guide buttons.
//
// - Callers change to the screen and then call SetData (the pass manager's
//   GoToEpisode, the archive and preview popups, the lobby's pass button and
//   its return from a pass story through LobbyHooks::zovuzaPassDetailSetData).
//   While the screen is entered it follows the manager's OnRefreshScene,
//   which the manager raises after every purchase and claim.
// - An episode of 0 or less is ignored; a failed or empty episode reply sends
//   the player to the lobby screen.
// - Leaving the screen asks for the inventory or the potential skill list
//   once when a claim made here set UPDATE_INVEN or UPDATE_POTENTIAL, then
//   clears the screen's flags.
//
// Decided: the stop button goes back to the lobby only when the stop went
// through. A stop that failed leaves the episode running on the server, and
// the lobby would show it as stopped until the next reply; the screen stays
// (the manager logs the failure, the request runner reports it).
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/ZovuzaPassRecords.h"
#include "data/records/ZovuzaPassReward.h"
#include "platform/engine/Object.h"
#include "platform/lib/Event.h"
#include "ui/ZuUIScene.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf
class VP_SceneEffect;
class ZuUIL_ZovuzaPassCompensation;

class ZuUIL_ZovuzaPassDetail : public ZuUIScene {
public:
    using ZovuzaPassProgress = Duskwarden::Model::ZovuzaPassProgress;

    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass";
    static constexpr std::int32_t CLEAR_POINT = 6000;

    static void BuildTemplate(pf::SceneObject& root);

    void SetData(std::int32_t episode, std::int32_t status, bool isForce, bool isShowYVPassPopup, bool isGoLastStep,
                 bool isShowStroyPopup);
    void OnRefresh(std::int32_t episode, std::int32_t status, bool isForce, bool isGoLastStep);
    void SetNotice(std::int32_t status);
    const std::optional<ZovuzaPassProgress>& GetCurrentProgress() const { return _bindProgress; }

    void OnClickStoryButton();
    void OnClickStopButton();
    void OnClickHelpButton();

    ZuUIL_ZovuzaPassCompensation* p_compensation() const { return _compensation.Get(); }
    pf::SceneObject* p_noticeObject() const { return _noticeObject.Get(); }
    pf::SceneObject* p_openFirstEffect() const;
    pf::SceneObject* p_openPaidEffect() const { return _openPaidEffect.Get(); }
    pf::SceneObject* p_openPremiumPaidEffect() const { return _openPremiumPaidEffect.Get(); }
    bool p_isFollowingRefresh() const { return _refreshToken.has_value(); }

    void OnEnable() override;
    // A scene change destroys the screen without closing it: it stops
    // following the manager here too.
    void OnDestroy() override;

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART iPartType) override;
    void _CloseScene() override;
    bool _OnBack() override;

private:
    void Show(std::int32_t episode, std::int32_t status, bool isShowYVPassPopup, bool isGoLastStep,
              bool isShowStroyPopup, const ZovuzaPassProgress& progress,
              const std::vector<Duskwarden::Model::ZovuzaPassReward>& rewardList);
    void HideEffects();
    void StopFollowing();

    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<pf::ui::TextureWidget> _shadowTexture;
    pf::Ref<pf::ui::Label> _episodeLabel;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::SceneObject> _noticeObject;
    pf::Ref<pf::ui::Table> _expirationTable;
    pf::Ref<pf::ui::Table> _clearTable;
    pf::Ref<pf::ui::Label> _noticeLabel;
    pf::Ref<VP_SceneEffect> _openFirstEffect;
    pf::Ref<pf::SceneObject> _openPaidEffect;
    pf::Ref<pf::SceneObject> _openPremiumPaidEffect;
    pf::Ref<ZuUIL_ZovuzaPassCompensation> _compensation;
    std::optional<ZovuzaPassProgress> _bindProgress;
    std::optional<pf::EventToken> _refreshToken;
};
