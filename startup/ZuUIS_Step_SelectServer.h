#pragma once
// The developers' server picker, drawn with the engine's immediate-mode GUI
// while its object is active; no start-up queue contains it (its _Execute
// only ends). A column of server-type buttons on the left (seven to a
// column) and, stacked upwards from 50 px above the bottom-right corner,
// toggle groups for the content network, the content path, the location
// type and the location code, one empty slot between groups. Pressing a
// server type applies the choice (location code when one is picked, server
// type and REST root, version label, content address, location type) and
// ends the step.
#include <cstdint>
#include <string>
#include <vector>

#include "net/api/ServerType.h"
#include "platform/engine/Rect.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_SelectServer : public ZuUIS_StepBase {
public:
    static constexpr int BUTTON_WIDTH_SIZE = 10;
    static constexpr int BUTTON_HEIGHT_SIZE = 7;

    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::SelectServer; }
    void OnGUI() override;

    // Each advances _buttonCount (see the class comment for the layout).
    pf::Rect GetButtonRect();
    pf::Rect GetToggleRect();

    // Set on the scene object: which entries a developer build offers.
    std::vector<ServerType> _serverTypes;
    std::vector<ZuE_CDN_Type> _cdnTypes;
    std::vector<LocationType> _locationTypes;
    std::vector<ZuE_CDN_PATH_TYPE> _pathTypes;
    std::vector<std::string> _listLocationCode;

    std::int32_t _buttonCount = 0;
    ZuE_CDN_Type _toggleCDC = ZuE_CDN_Type::NONE;
    ZuE_CDN_PATH_TYPE _pathType = ZuE_CDN_PATH_TYPE::NONE;
    LocationType _locationType{};
    std::string _locationCode;

protected:
    void _Execute() override;

private:
    void Apply(ServerType type);
};
