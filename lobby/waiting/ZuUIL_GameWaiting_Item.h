#pragma once
// One player's card in the waiting room: nickname, character cut, skin
// name, potential and main perk icons, researcher title, matching-card
// background, season frame with the carnivore rank mark, and in team rooms
// the team mark with its change button. The room fills it and decides when
// it shows; the card draws what it is given and runs its own taps (the
// owner's ban, the team change). Hiding the card clears what it showed.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/model/SurvivorEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace Duskwarden::Model {
struct Character;
}
namespace pf {
class BoxCollider;
class Material;
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf
class MatchingCardType;
class ResearcherTitleType;

class ZuUIL_GameWaiting_Item : public pf::ScriptBehaviour {
public:
    using CharacterRef = std::shared_ptr<Duskwarden::Model::Character>;
    using TeamNumber = Duskwarden::Model::TeamNumber;

    static constexpr float _JOIN_EFFECT_DURATION = 0.3f;
    // The potential shown for a player record without one.
    static constexpr std::int32_t DefaultPotentialSkillId = 6001;

    // Once, by the part that made the card: binds the children, gives the
    // character picture a masked material of its own, binds the team change.
    void Init();

    // Shows everything of one player; none does nothing. A record without a
    // potential gets the default one written into it.
    void SetData(const CharacterRef& character);
    void SetPerkIcon(const std::vector<std::int32_t>* perkList);
    void SetTitle(const ResearcherTitleType* titleType);
    void SetMatchingCard(const MatchingCardType* matchingCardType);
    void UpdateSeason();
    // Not the last joiner: tappable at once. The last: pops from scale 2 to 1
    // over 0.3 s of game time, then becomes tappable and stamps.
    void ShowJoinEffect(bool isLastJoin);
    void SetTeam(TeamNumber team);
    void ActiveChangeTeamBtn(bool isShow);
    void EnableBtn(bool isEnable);

    // The owner may ban this card's player now (mode, owner, not oneself, no
    // start under way, not counting or starting). The server decides again.
    bool IsAvailableBan() const;
    // The tap: the ban confirmation when a ban is possible.
    void OnClickCard();
    // The team-change button: the player to the other team when it holds at
    // most four, then the room places the players again. Nothing is sent.
    void OnClickChangeTeam();

    const CharacterRef& p_character() const { return character_; }
    TeamNumber p_teamNumber() const { return teamNumber_; }
    void set_p_teamNumber(TeamNumber team) { teamNumber_ = team; }
    bool p_isTappable() const { return tapBound_; }
    bool p_needJoinEffect() const { return _needJoinEffect; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The card's object tree: the children the card binds.
    static void BuildTemplate(pf::SceneObject& root);

private:
    void Clear();
    void BindTap();

    pf::Ref<pf::BoxCollider> _collider2D;
    pf::Ref<pf::ui::TextureWidget> _backgroundTexture;
    pf::Ref<pf::SceneObject> _seasonObj;
    pf::Ref<pf::ui::Sprite> _seasonFrameSprite;
    pf::Ref<pf::ui::Sprite> _seasonRankSprite;
    pf::Ref<pf::ui::Label> _userNameLabel;
    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<pf::SceneObject> _potentialObj;
    pf::Ref<pf::ui::Sprite> _potentialIconSprite;
    pf::Ref<pf::SceneObject> _perkObj;
    pf::Ref<pf::ui::Sprite> _perkIconSprite;
    pf::Ref<pf::SceneObject> _tournamentTitleObj;
    pf::Ref<pf::ui::Sprite> _tournamentTitleSprite;
    pf::Ref<pf::ui::Sprite> _tournamentTitleNameSprite;
    pf::Ref<pf::ui::Label> _skinNameLabel;
    pf::Ref<pf::SceneObject> _live2dSpriteObj;
    pf::Ref<pf::SceneObject> _teamObj;
    pf::Ref<pf::SceneObject> _teamChangeBtnObj;
    pf::Ref<pf::ui::Sprite> _teamChangeBtnTriangleSprite;
    pf::Material* characterMaterial_ = nullptr;

    CharacterRef character_;
    TeamNumber teamNumber_ = TeamNumber::NONE;
    bool _needJoinEffect = false;
    float _join_effect_startTime = 0.f;
    bool tapBound_ = false;
};
