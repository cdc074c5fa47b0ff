#pragma once
// One row of the ready-room list: title, host and league, head count, mode,
// the prize, observer and private marks, and the selected or unselected
// colours. A tap hands the bound room to the panel's ready-room page.
#include <string>
#include <vector>

#include "features/spectator/broadcast/BroadcastReady.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf::ui {
class DragScrollView;
class Label;
class Sprite;
} // namespace pf::ui

class BroadcastReadyRoomItem : public pf::ScriptBehaviour {
public:
    static constexpr pf::Color32 SELECT_LEFT_BACKGROUND_COLOR{92, 92, 93, 89};
    static constexpr pf::Color32 DESELECT_LEFT_BACKGROUND_COLOR{0, 0, 0, 127};
    static constexpr pf::Color32 SELECT_RIGHT_BACKGROUND_COLOR{255, 255, 255, 38};
    static constexpr pf::Color32 DESELECT_RIGHT_BACKGROUND_COLOR{0, 0, 0, 76};
    static constexpr pf::Color32 SELECT_SIDEBAR_COLOR{56, 145, 214, 255};
    static constexpr pf::Color32 SELECT_LINE_COLOR{171, 172, 173, 255};
    static constexpr pf::Color32 DESELECT_LINE_COLOR{92, 92, 93, 255};
    static constexpr pf::Color32 SELECT_FONT_COLOR{255, 255, 255, 255};
    static constexpr pf::Color32 DESELECT_FONT_COLOR{207, 207, 207, 255};
    static constexpr const char* personnelCountFormat = "{0}/{1}";

    // The row's parts by name, as Awake finds them: "LeftBackground",
    // "RightBackground", "SideBar", "Line" (the inner lines), the labels
    // "Master", "Title", "Mode", "Personnel", the sprites "League" and
    // "LeagueCount", and "Reward", "Observer", "Private" each with "On" and
    // "Off"; a tween button on the row itself.
    static void BuildTemplate(pf::SceneObject& root);

    void SetInfo(const BroadcastReady::RoomRef& room);
    void SetColor();
    void SetSelectColor();
    void SetDeselectColor();
    void SetFontColor(pf::Color32 colour);
    void InitSpriteAlpha();
    static void ChangeSpriteAlpha(pf::ui::Sprite* shown, pf::ui::Sprite* hidden);
    // The bound room, or none.
    const Duskwarden::Model::BroadcastReadyRoom* BindRoom() const { return bindRoom.get(); }
    void OnClickItem();

    pf::Ref<pf::ui::Sprite> rightBackground, leftBackground, sideBar;
    std::vector<pf::Ref<pf::ui::Sprite>> innerLine;
    pf::Ref<pf::ui::Label> masterNameLabel, roomTitleLabel, modeLabel, personnelLabel;
    pf::Ref<pf::ui::Sprite> leagueSprite, leagueCountSprite;
    pf::Ref<pf::ui::Sprite> rewardActiveSprite, rewardDeactiveSprite, observerActiveSprite, observerDeactiveSprite,
        privateActiveSprite, privateDeactiveSprite;
    pf::Ref<pf::ui::DragScrollView> dragScrollView;

protected:
    void Awake() override;

private:
    BroadcastReady::RoomRef bindRoom;
};
