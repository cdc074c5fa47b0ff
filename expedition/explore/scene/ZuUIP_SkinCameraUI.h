#pragma once
// The skin camera rig (object id SKIN_CAMERA_UI, 13000), which draws the unit
// pictures of the search and battle screens when the animated-portrait option
// is on. Only what the scene's screen root relies on is here so far: it is a
// receiver of the scene's bus from its Initialize until it is destroyed, and
// keeps the ids of the events it got. The renderers and the camera are not
// built yet.
#include <cstdint>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "ui/ZuUIComponentManager.h"

namespace Duskwarden::PvE {

class ZuUIP_SkinCameraUI : public ZuUIComponentManager, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr std::int32_t kObjId = 13000;

    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    const std::vector<std::int32_t>& p_received() const { return received; }

protected:
    void OnDestroy() override;

private:
    std::vector<std::int32_t> received;
    bool registered = false;
};

} // namespace Duskwarden::PvE
