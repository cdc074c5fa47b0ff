/*
 * Draws a panel for choosing server, CDN, path and location, and applies the choice to the API
 * constants and the download manager. The toggles only change this step's fields; pressing a
 * server button makes Apply carry them over together. _buttonCount is the slot counter that both
 * rect methods advance, so the order of drawing decides the layout. _Execute itself ends the step
 * without waiting for a press.
 */
#include "startup/ZuUIS_Step_SelectServer.h"

#include "core/log/ZuLogger.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Gui.h"
#include "platform/engine/Screen.h"
#include "startup/ZuUIS_StartSceneUI.h"

namespace {

template <class E>
std::string EnumName(E value) {
    return PfEnumTable(value).ToString(value);
}

} // namespace

void ZuUIS_Step_SelectServer::_Execute() {
    SetStateUI("Dev - Doing select server");
    End();
}

// Fills columns from the top left. If BUTTON_HEIGHT_SIZE were 10, slot 12 would land in column 1,
// row 2.
pf::Rect ZuUIS_Step_SelectServer::GetButtonRect() {
    const int w = pf::Screen::Width() / BUTTON_WIDTH_SIZE;
    const int h = pf::Screen::Height() / BUTTON_HEIGHT_SIZE;
    const int n = _buttonCount;
    int x = 0, y = h * n;
    if (n >= BUTTON_HEIGHT_SIZE) {
        x = w * (n / BUTTON_HEIGHT_SIZE);
        y = h * (n % BUTTON_HEIGHT_SIZE);
    }
    ++_buttonCount;
    return pf::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

// Stacks upwards from the bottom right, 50 pixels above the edge. On a height of 1080 a slot is 63
// high, so the first toggle has y 967 and the second 904.
pf::Rect ZuUIS_Step_SelectServer::GetToggleRect() {
    ++_buttonCount;
    const int width = pf::Screen::Width(), height = pf::Screen::Height();
    const int w = width / BUTTON_WIDTH_SIZE;
    const int h = height / 17;
    return pf::Rect(static_cast<float>(width - w), static_cast<float>(height - h * _buttonCount - 50),
                    static_cast<float>(w), static_cast<float>(h));
}

void ZuUIS_Step_SelectServer::OnGUI() {
    for (ServerType type : _serverTypes) {
        if (pf::GUI::Button(GetButtonRect(), EnumName(type))) {
            Apply(type);
            // Apply has already set the slot counter back to 0, so the next pass starts at the
            // first slot.
            return;
        }
    }
    const pf::GUIStyle& style = pf::GUI::Skin().GetStyle("Button");
    // The toggles count their own slots, independent of how many server buttons there are.
    _buttonCount = 0;
    for (ZuE_CDN_Type cdn : _cdnTypes) {
        if (cdn == ZuE_CDN_Type::NONE) continue;
        // Only a true result changes the choice, so one value of the group stays selected and
        // cannot be switched off.
        if (pf::GUI::Toggle(GetToggleRect(), cdn == _toggleCDC, EnumName(cdn), style)) _toggleCDC = cdn;
    }
    // Leaves one slot empty as a gap between the groups.
    ++_buttonCount;
    for (ZuE_CDN_PATH_TYPE path : _pathTypes) {
        if (path == ZuE_CDN_PATH_TYPE::NONE) continue;
        if (pf::GUI::Toggle(GetToggleRect(), path == _pathType, EnumName(path), style)) _pathType = path;
    }
    ++_buttonCount;
    for (LocationType location : _locationTypes)
        if (pf::GUI::Toggle(GetToggleRect(), location == _locationType, EnumName(location), style)) _locationType = location;
    ++_buttonCount;
    for (const std::string& code : _listLocationCode)
        if (pf::GUI::Toggle(GetToggleRect(), code == _locationCode, code, style)) _locationCode = code;
    _buttonCount = 0;
}

void ZuUIS_Step_SelectServer::Apply(ServerType type) {
    // An empty code keeps the location code already in ApiConstants.
    if (!_locationCode.empty()) {
        ApiConstants::locationCode = _locationCode;
        ZuLogger::Log("[Change ApiConstants.LocationCode] " + _locationCode);
    }
    ApiConstants::SetServerType(type);
    // Comes after the type and the location code are set, because the address is looked up from
    // both.
    ApiConstants::SetServerUrl(ServerTypeExtansion::GetServerURL(ApiConstants::GetServerType(), ApiConstants::locationCode));
    if (ZuUIS_StartSceneUI* screen = p_scene()) screen->ChangeGameVersion();
    if (ZuDownloadManager* manager = ZuDownloadManager::Instance()) manager->SetCDNPath(_toggleCDC, _pathType);
    ApiConstants::setLocationType(_locationType);
    _buttonCount = 0;
    End();
}
