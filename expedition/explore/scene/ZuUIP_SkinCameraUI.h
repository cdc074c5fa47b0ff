#pragma once
// The skin camera rig (object id SKIN_CAMERA_UI, 13000), which draws the unit
// pictures of the search and battle screens when the animated-portrait option
// is on. The screens never reach its renderers: they post the events 900 to
// 909 to it. One renderer per slot (player slots 0, 1, 2 under the children
// "0", "1", "2"; enemy slots 100, 101, 102 under "100", "101", "102"), the
// card cut-in's renderer ("DefaultCamera/SkinRenderer") and a camera that can
// be moved onto a slot ("MoveCamera").
//
// The picture renderer is the battle presentation's SkinRenderer: the rig
// reaches it through ISkinCameraRenderer, which a renderer component
// implements (SkinCameraRenderer, the adapter beside it, or a test's).
// BuildTemplate lays the rig out with that adapter on every slot.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "ui/ZuUIComponentManager.h"

namespace pf {
class Component;
class SceneObject;
class Transform;
}

namespace Duskwarden::PvE {

class ISkinCameraRenderer {
public:
    virtual ~ISkinCameraRenderer() = default;
    virtual void ClearSkin() = 0;
    virtual void SetSkin(int skinCode, bool isLive2D, int transformMode, bool fullTexture) = 0;
    virtual void SetPvEMonsterSkin(int skinCode) = 0;
    virtual void GrayScale(bool isGray, float value) = 0;
    virtual void PlayMotion(const std::string& stateName, float fadeTime) = 0;
};

class ZuUIP_SkinCameraUI : public ZuUIComponentManager, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr std::int32_t kObjId = 13000;
    static constexpr std::int32_t ENEMY_INDEX = 100;
    static constexpr std::int32_t kNoCharacter = 999; // ZuPvETeam::CharacterID::NONE
    static constexpr float kMotionFade = 0.03f;

    // The rig's layout: the six slot objects and "DefaultCamera/SkinRenderer",
    // each with a SkinCameraRenderer over its SkinRenderer, and
    // "MoveCamera"; the rig component on the root.
    static void BuildTemplate(pf::SceneObject& root);

    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    const std::vector<std::int32_t>& p_received() const { return received; }

    // Slot key: the character id, plus ENEMY_INDEX for an enemy.
    void SetSkinRenderer(std::int32_t characterId, std::int32_t unitClass, std::int32_t skinCode, bool isEnemy,
                         bool isMonster, bool isBoss);
    void SetMoveCamera(std::int32_t characterId, bool isEnemy);

protected:
    void OnDestroy() override;

private:
    struct Slot {
        pf::Component* component = nullptr;
        ISkinCameraRenderer* renderer = nullptr;
    };
    static Slot SlotOn(pf::Transform* at);
    static void SetPicture(const Slot& slot, std::int32_t unitClass, std::int32_t skinCode, bool isMonster,
                           bool isBoss);
    static void ClearPicture(const Slot& slot);
    static void ClearAtStart(const Slot& slot);
    const Slot* FindSlot(std::int32_t characterId, bool isEnemy) const;

    std::map<std::int32_t, Slot> _dicSkinRenderer;
    Slot _defaultSkinRenderer;
    pf::Transform* _moveCamera = nullptr;
    std::vector<std::int32_t> received;
    bool registered = false;
};

} // namespace Duskwarden::PvE
