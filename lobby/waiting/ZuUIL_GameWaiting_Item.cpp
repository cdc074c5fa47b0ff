/*
 * Fills and runs one player card of the waiting room, built from a tree of named child objects.
 * BuildTemplate makes that tree and Init looks the children up by the same names, so Init has to
 * run before anything can show. SetData then takes a character record, draws it and keeps it, and
 * the tap handlers read that kept record later. Perks, team side and the join effect are set
 * through separate calls. A ban goes out through the battle socket after a question, while a team
 * change edits the room's user list and has the room set it up again. Disabling the card wipes
 * what it shows, so it needs SetData again afterwards.
 */
#include "lobby/waiting/ZuUIL_GameWaiting_Item.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "battle/facade/Ingame_Socket.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/LeagueRecords.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/GameDB.h"
#include "lobby/waiting/WaitingViews.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "startup/ZuResourceManager.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

using namespace Duskwarden::Model;

namespace {

constexpr const char* MaskShader = "Unlit/Transparent Masked";
constexpr const char* MaskImage = "256";
constexpr const char* DefaultBackground = "GoodsTex_Thum_LobbyRoom";
// The season of the frames when the client version names none.
constexpr int DefaultSeason = 8;

using dw::waiting::FindObject;
using dw::waiting::Show;
using dw::waiting::FindIn;
// Reads the object's own active flag, and an object that was not found counts as not shown.
bool Shown(const pf::Ref<pf::SceneObject>& object) { return object && object.Get()->ActiveSelf(); }

// The leading run of digits of the version's first dot-separated part; a
// part that is no number (a build tag, a damaged setting) falls back to the
// default season with a log line, so a card never fails to fill over it.
int SeasonOfVersion(std::string_view version) {
    // An empty version is taken as "none named" and gives the default without a log line. "12.3.1"
    // gives 12, and "12" without a dot gives 12 too, because substr with npos keeps the whole
    // string.
    if (version.empty()) return DefaultSeason;
    const std::string_view first = version.substr(0, version.find('.'));
    int season = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), season);
    // The parse must end exactly at the end of the part: "12b.3" stops at the b and falls back to
    // 8. A number too large for int comes back as an error, and the sign test is needed because
    // from_chars accepts a leading minus.
    if (error != std::errc() || end != first.data() + first.size() || season < 0) {
        ZuLogger::LogWarning("[ZuUIL_GameWaiting_Item.UpdateSeason] client version without a season number: " +
                             std::string(version));
        return DefaultSeason;
    }
    return season;
}

// Can be null when no waiting room is up, so callers test it before use.
ZuUIL_GameWaiting* Room() { return ZuUIManager::Instance().p_gameWaitingUI<ZuUIL_GameWaiting>(); }

} // namespace

// Collects the children into references that the other methods test before use, so a layout
// lacking one of them loses just that element.
void ZuUIL_GameWaiting_Item::Init() {
    pf::SceneObject* go = gameObject();
    _collider2D = pf::Ref<pf::BoxCollider>(go->GetComponent<pf::BoxCollider>());
    FindIn(go, "Texture_Bg", _backgroundTexture);
    pf::SceneObject* season = FindObject(go, "Season", _seasonObj);
    FindIn(season, "Sprite_SeasonFrame", _seasonFrameSprite);
    FindIn(season, "Sprite_SeasonRank", _seasonRankSprite);
    FindIn(go, "Label_UserName", _userNameLabel);
    FindIn(go, "Texture_Character", _characterTexture);
    FindIn(FindObject(go, "Potential", _potentialObj), "Sprite_PotentialIcon", _potentialIconSprite);
    FindIn(FindObject(go, "Perk", _perkObj), "Sprite_PerkIcon", _perkIconSprite);
    pf::SceneObject* title = FindObject(go, "TournamentTitle", _tournamentTitleObj);
    FindIn(title, "Sprite_TournamentTitle", _tournamentTitleSprite);
    FindIn(title, "Sprite_TournamentTitle_Name", _tournamentTitleNameSprite);
    FindIn(go, "Label_SkinName", _skinNameLabel);
    FindObject(go, "Sprite_Live2D", _live2dSpriteObj);
    pf::SceneObject* team = FindObject(go, "Team", _teamObj);
    pf::SceneObject* change = FindObject(team, "Btn_ChangeTeam", _teamChangeBtnObj);
    FindIn(change, "Sprite_Triangle", _teamChangeBtnTriangleSprite);
    // A card made under a hidden part is never disabled, so nothing clears
    // it: without this every member of a team room would see (and could tap)
    // the change-team button that only the owner's edit shows.
    Show(_teamChangeBtnObj, false);

    // Each card creates its own material because SetData writes this card's picture rectangle into
    // it; a shared one would carry the rectangle of whichever card was filled last. The second
    // condition keeps a repeated Init from creating another and losing the first.
    if (_characterTexture && !characterMaterial_) {
        if (pf::Shader* shader = pf::Shader::Find(MaskShader)) {
            characterMaterial_ = pf::Material::Create(shader);
            characterMaterial_->SetTexture("_Mask", ZuResourceManager::Instance().LoadTexture2D(MaskImage, false));
            _characterTexture.Get()->SetMaterial(characterMaterial_);
        } else {
            ZuLogger::LogWarning(std::string("[ZuUIL_GameWaiting_Item.Init] no shader ") + MaskShader);
        }
    }
    if (change) ZuUIButton::EventClick(change, [this] { OnClickChangeTeam(); });
}

// A null record leaves the card as it was. Perks are not part of this call: the caller passes them
// to SetPerkIcon.
void ZuUIL_GameWaiting_Item::SetData(const CharacterRef& character) {
    if (!character) return;
    character_ = character;
    // Escaped so that markup symbols in a nickname show as text instead of restyling the label.
    if (_userNameLabel) _userNameLabel.Get()->SetText(pf::ui::Markup::EscapeSymbols(character->userNickname));

    const ProductDB* products = GameDB::product();
    // Has to come before UpdateSeason at the end, which looks at whether the title is showing to
    // decide on the rank badge.
    SetTitle(products ? products->FindResearcherTitle(character->researcherTitleCode) : nullptr);
    SetMatchingCard(products ? products->FindMatchingCard(character->matchingCardCode) : nullptr);

    Show(_live2dSpriteObj, false);
    if (_characterTexture) {
        pf::ui::TextureWidget* picture = _characterTexture.Get();
        // Without the character table the picture is empty and the rectangle covers the full
        // texture, so no crop from an earlier player remains.
        CharacterDB::TextureInfo info{nullptr, pf::Rect{0.f, 0.f, 1.f, 1.f}};
        if (const CharacterDB* characters = GameDB::character()) info = characters->GetMatchingCardTextureInfo(*character);
        picture->SetMainTexture(info.first);
        picture->SetUvRect(info.second);
        // The material receives the same rectangle as the widget; the two have to change together.
        if (characterMaterial_) {
            characterMaterial_->SetFloat("_UVRectX", info.second.x);
            characterMaterial_->SetFloat("_UVRectY", info.second.y);
            characterMaterial_->SetFloat("_UVRectWidth", info.second.width);
            characterMaterial_->SetFloat("_UVRectHeight", info.second.height);
        }
    }
    if (_skinNameLabel) _skinNameLabel.Get()->SetText(CharacterDB::GetMatchingSkinName(character->activeCharacterSkinType));

    // Zero means no potential was set. The default is written into the record itself, not just the
    // card, so whoever else holds this record sees it as well.
    if (character->potentialSkillId == 0) character->potentialSkillId = DefaultPotentialSkillId;
    Show(_potentialObj, true);
    if (_potentialIconSprite) {
        const SkillDB* skills = GameDB::skill();
        const SkillData* skill = skills ? skills->Find(character->potentialSkillId) : nullptr;
        // A skill the table does not know clears the sprite name, so the previous player's icon
        // does not stay.
        _potentialIconSprite.Get()->SetSpriteName(skill ? skill->GetIconSprite() : std::string());
    }
    Show(_teamObj, character->teamNumber != static_cast<int>(TeamNumber::NONE));
    UpdateSeason();
}

// Null and empty lists both hide the perk group. Otherwise the first entry alone decides the icon;
// further perks in the list are ignored.
void ZuUIL_GameWaiting_Item::SetPerkIcon(const std::vector<std::int32_t>* perkList) {
    if (!perkList || perkList->empty()) {
        Show(_perkObj, false);
        return;
    }
    Show(_perkObj, true);
    const PerkDB* perks = GameDB::perk();
    if (const PerkData* perk = perks ? perks->GetPerkData(perkList->front()) : nullptr)
        if (_perkIconSprite) _perkIconSprite.Get()->SetSpriteName(perk->GetPerkIconName_Main());
}

// Codes below 1 stand for no title. The visibility set here is also an input of UpdateSeason, so a
// title changed later needs UpdateSeason run again to bring the rank badge in line.
void ZuUIL_GameWaiting_Item::SetTitle(const ResearcherTitleType* titleType) {
    if (!titleType || titleType->p_code() < 1) {
        Show(_tournamentTitleObj, false);
        return;
    }
    Show(_tournamentTitleObj, true);
    if (_tournamentTitleSprite) _tournamentTitleSprite.Get()->SetSpriteName(titleType->p_texture());
    if (_tournamentTitleNameSprite) _tournamentTitleNameSprite.Get()->SetSpriteName(titleType->GetTitleLabelSpriteName());
}

// The picture is found in two steps, from the matching card to its background type and from there
// to the texture name. A missing card, a code below 1 or an unknown background all end at the
// default picture.
void ZuUIL_GameWaiting_Item::SetMatchingCard(const MatchingCardType* matchingCardType) {
    std::string name = DefaultBackground;
    if (matchingCardType && matchingCardType->p_code() > 0) {
        const ProductDB* products = GameDB::product();
        if (const BackgroundType* background =
                products ? products->FindBackground(matchingCardType->p_backgroundType()) : nullptr)
            name = "GoodsTex_Thum_" + background->p_texture();
    }
    if (_backgroundTexture)
        _backgroundTexture.Get()->SetMainTexture(ZuResourceManager::Instance().LoadTexture(name, false));
}

// The frame shows for borders 1 to 5 outside tournament mode; with no record the border counts as
// 0 and hides it.
void ZuUIL_GameWaiting_Item::UpdateSeason() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const bool tournament = player && player->p_PlayMode == PlayMode::TOURNURMENT;
    const int border = character_ ? character_->leagueBorder : 0;
    if (tournament || border < 1 || border > 5) {
        Show(_seasonObj, false);
        return;
    }
    Show(_seasonObj, true);
    const int season = SeasonOfVersion(ApiConstants::AppClientVersion);
    // The season is padded to two digits: season 8 with border 3 gives "Season08_Frame_3", season
    // 12 gives "Season12_Frame_3".
    if (_seasonFrameSprite) _seasonFrameSprite.Get()->SetSpriteName(pf::Format("Season{0:00}_Frame_{1}", season, border));
    if (!_seasonRankSprite) return;
    pf::SceneObject* rank = _seasonRankSprite.Get()->gameObject();
    // Title and rank badge exclude each other: a showing title hides the badge but leaves the
    // frame.
    if (Shown(_tournamentTitleObj)) {
        rank->SetActive(false);
        return;
    }
    const LeagueDB* leagues = GameDB::league();
    // The cast relies on the range test above, which has already turned away borders outside 1 to
    // 5.
    const LeagueTypeDetail detail =
        leagues ? leagues->GetCarnivorousLeagueBorder(static_cast<LeagueBorder>(border)) : LeagueTypeDetail{};
    const std::string icon = LeagueTypeDetailExtension::GetIconName(detail);
    // Toggled both ways, since an earlier call may have hidden the badge for a title or a missing
    // icon.
    rank->SetActive(!icon.empty());
    if (!icon.empty()) _seasonRankSprite.Get()->SetSpriteName(icon);
}

// Only the last joiner's card is animated: it starts at double size and Update shrinks it. Other
// cards can be tapped at once, while this one gets its tap when the effect ends.
void ZuUIL_GameWaiting_Item::ShowJoinEffect(bool isLastJoin) {
    if (!isLastJoin) {
        BindTap();
        return;
    }
    gameObject()->transform()->SetLocalScale(pf::Vector3(2.f, 2.f, 1.f));
    _join_effect_startTime = pf::Time::TimeSinceStart();
    _needJoinEffect = true;
}

void ZuUIL_GameWaiting_Item::Update() {
    if (!_needJoinEffect) return;
    // Clamped so that a late frame cannot shrink the card below its normal size. Halfway through,
    // t is 0.5 and the scale 1.5; at t = 1 it is exactly 1.
    const float t = std::clamp((pf::Time::TimeSinceStart() - _join_effect_startTime) / _JOIN_EFFECT_DURATION, 0.f, 1.f);
    const float scale = 2.f + (1.f - 2.f) * t;
    gameObject()->transform()->SetLocalScale(pf::Vector3(scale, scale, 1.f));
    if (t < 1.f) return;
    // Cleared first so that the tap binding and the stamp sound happen once per effect.
    _needJoinEffect = false;
    BindTap();
    if (ZuUIL_GameWaiting* room = Room()) room->PlaySound(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP);
}

// Binds at most once in the card's life, because Clear does not reset the flag. One binding is
// enough for changing players, as the handler reads the current record when tapped.
void ZuUIL_GameWaiting_Item::BindTap() {
    if (tapBound_) return;
    tapBound_ = true;
    ZuUIButton::EventClick(gameObject(), [this] { OnClickCard(); });
}

// Keeps the side on the card for OnClickChangeTeam and turns the triangle to match; the character
// record is not touched.
void ZuUIL_GameWaiting_Item::SetTeam(TeamNumber team) {
    teamNumber_ = team;
    if (_teamChangeBtnTriangleSprite)
        _teamChangeBtnTriangleSprite.Get()->SetFlip(team == TeamNumber::RED ? pf::ui::SpriteFlip::Vertically
                                                                            : pf::ui::SpriteFlip::Nothing);
}

void ZuUIL_GameWaiting_Item::ActiveChangeTeamBtn(bool isShow) { Show(_teamChangeBtnObj, isShow); }

void ZuUIL_GameWaiting_Item::EnableBtn(bool isEnable) {
    if (_collider2D) _collider2D.Get()->SetEnabled(isEnable);
}

// Decides whether this card's player may be removed now. The mode must allow bans, and in modes
// that check for it the local player must own the room. The own card is recognised by nickname.
// Once start was clicked, or the room is counting down or starting, the answer is no.
bool ZuUIL_GameWaiting_Item::IsAvailableBan() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const ZuUIL_GameWaiting* room = Room();
    if (!player || !room || !character_) return false;
    const PlayMode mode = player->p_PlayMode;
    if (!PlayModeExtension::IsAvailableBan(mode)) return false;
    if (PlayModeExtension::IsNecessaryCheckingOwner(mode) && !room->p_isOwner()) return false;
    if (player->p_user() && character_->userNickname == player->p_user()->nickname) return false;
    if (room->p_isClickedStart()) return false;
    const auto state = room->p_waitRoomStatus();
    return state != ZuUIL_GameWaiting::ZuE_STATE::COUNT_DOWN && state != ZuUIL_GameWaiting::ZuE_STATE::START;
}

void ZuUIL_GameWaiting_Item::OnClickCard() {
    if (!IsAvailableBan()) return;
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    // The name is copied now, so the request names the player the question showed even if the card
    // is refilled while the box is open.
    const std::string nick = character_->userNickname;
    const pf::Ref<ZuUIL_GameWaiting_Item> self(this);
    box->ShowMessage(LocalizationDB::StringFormat("{0}(을)를 강퇴하시겠습니까?", pf::ui::Markup::EscapeSymbols(nick)),
                     LocalizationDB::Dynamic("알림"), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                     [self, nick](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                         // The answer can come much later: the card may be gone, or the count-down
                         // may have begun, so the conditions are checked a second time before the
                         // request is sent.
                         ZuUIL_GameWaiting_Item* card = self.Get();
                         if (!card || !card->IsAvailableBan()) return;
                         if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->UserBan(nick);
                     });
}

void ZuUIL_GameWaiting_Item::OnClickChangeTeam() {
    ZuUIL_GameWaiting* room = Room();
    if (!room || !character_) return;
    // Blue goes to red; every other value, including no team, goes to blue.
    const int target = static_cast<int>(teamNumber_ == TeamNumber::BLUE ? TeamNumber::RED : TeamNumber::BLUE);
    auto& users = room->p_joinedUserCharacters();
    const auto found = std::find_if(users.begin(), users.end(),
                                    [&](const CharacterRef& c) { return c && c->userNum == character_->userNum; });
    const auto inTarget =
        std::count_if(users.begin(), users.end(), [&](const CharacterRef& c) { return c && c->teamNumber == target; });
    // A team takes at most five: with four in the target the move goes through and makes five,
    // with five it is refused. A player no longer in the room's list is not moved either.
    if (found == users.end() || inTarget > 4) return;
    (*found)->teamNumber = target;
    // The move was made on the list's record, so the room has to lay out its cards again for it to
    // show.
    room->InitUserListAtJoinRoom();
}

void ZuUIL_GameWaiting_Item::OnDisable() { Clear(); }

// The card created this material itself and so has to destroy it.
void ZuUIL_GameWaiting_Item::OnDestroy() {
    if (characterMaterial_) pf::Destroy(characterMaterial_);
    characterMaterial_ = nullptr;
}

// Resets what is drawn and stops a running join effect, so that Update does not carry it on when
// the card is enabled for another player.
void ZuUIL_GameWaiting_Item::Clear() {
    Show(_seasonObj, false);
    if (_userNameLabel) _userNameLabel.Get()->SetText("");
    if (_characterTexture) _characterTexture.Get()->SetMainTexture(nullptr);
    Show(_potentialObj, false);
    Show(_perkObj, false);
    Show(_tournamentTitleObj, false);
    if (_skinNameLabel) _skinNameLabel.Get()->SetText("");
    Show(_live2dSpriteObj, false);
    Show(_teamObj, false);
    Show(_teamChangeBtnObj, false);
    _needJoinEffect = false;
}

// Child names and nesting must stay in step with the lookups in Init; a renamed child would just
// not be found. Depths set the layering: background 1, character 2, season frame and rank 5 and 6,
// labels 8.
void ZuUIL_GameWaiting_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(180.f, 300.f, 0.f));
    Place(root, "Texture_Bg", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(1);
    pf::SceneObject* season = Place(root, "Season", 0, 130);
    Place(*season, "Sprite_SeasonFrame", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    Place(*season, "Sprite_SeasonRank", 60, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
    Caption(root, "Label_UserName", 0, -120, 8);
    Place(root, "Texture_Character", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(2);
    Place(*Place(root, "Potential", -60, -80), "Sprite_PotentialIcon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    Place(*Place(root, "Perk", 60, -80), "Sprite_PerkIcon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    pf::SceneObject* title = Place(root, "TournamentTitle", 0, 100);
    Place(*title, "Sprite_TournamentTitle", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    Place(*title, "Sprite_TournamentTitle_Name", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    Caption(root, "Label_SkinName", 0, -100, 8);
    Place(root, "Sprite_Live2D", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(3);
    pf::SceneObject* team = Place(root, "Team", 0, -140);
    // The button has its own 60 by 40 hit area and the highest depths, 9 and 10, on a card that
    // can itself be tapped.
    auto* change = Hit<pf::ui::Sprite>(*team, "Btn_ChangeTeam", 0, 0, 60, 40, 9);
    Place(*change->gameObject(), "Sprite_Triangle", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
}
