#pragma once
// The codex popup (p_codex, template "UIL_Codex"): a device-like frame with
// the tabs home, timeline and wiki, a header with the account's creation
// year and age in days (asked of the server at each opening), the weather and
// a clock. While it is open the lobby background is blurred and the music
// plays at a tenth of its volume; closing restores both.
//
// The back key closes the innermost open layer: an app's opening keeps it,
// then the app popup, then a timeline layer; with only a page open the whole
// codex closes.
#include <any>
#include <string>

#include "features/codex/codex/ZuCodexApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class ZuAnimator;
class ZuUIL_CodexPopup_Home;
class ZuUIL_CodexPopup_TimeLine;
class ZuUIL_CodexPopup_Wiki;

class ZuUIL_CodexPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Codex";
    static void BuildTemplate(pf::SceneObject& root);

    PF_ENUM_IN_CLASS(ZuE_WEATHER, std::int32_t, (Sun, 1), (Cloud, 2), (Rain, 3), (Snow, 4));

    void Clear();
    void OnClick_Tab_Home();
    void OnClick_Tab_TimeLine();
    void OnClick_Tab_Wiki();
    void SetSinceAndDay(const ZuCodexApi::ZuCodexInfoResult& result);
    // "NAME|argument": the icon "Codex_" + the weather and the text
    // "home_info_weather_" + its number in three digits, with the argument
    // ("0" without one). A missing or empty name changes nothing.
    void SetWeather(const ZuCodexApi::ZuCodexInfoResult& result);

    ZuUIL_CodexPopup_Home* p_home() const { return _home.Get(); }
    ZuUIL_CodexPopup_TimeLine* p_timeLine() const { return _timeLine.Get(); }
    ZuUIL_CodexPopup_Wiki* p_wiki() const { return _wiki.Get(); }
    pf::ui::Label* p_sinceLabel() const { return _sinceLabel.Get(); }
    pf::ui::Label* p_dayLabel() const { return _dayLabel.Get(); }
    pf::ui::Sprite* p_weatherSprite() const { return _weatherSprite.Get(); }
    pf::ui::Label* p_weatherLabel() const { return _weatherLabel.Get(); }
    pf::ui::Label* p_timeLabel() const { return _timeLabel.Get(); }
    // Clock routines running (one while open, none after Clear).
    int p_clockRoutines() const { return _clockRoutines; }

protected:
    void _PlayCloseSound() override;
    void _OnCreate() override;
    bool _OnBack() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    pf::Routine UpdateTime();
    void ShowTime();
    bool IsShown(const pf::ScriptBehaviour* page) const;

    pf::Ref<ZuAnimator> _animator;
    pf::Ref<pf::ui::Label> _sinceLabel;
    pf::Ref<pf::ui::Label> _dayLabel;
    pf::Ref<pf::ui::Sprite> _weatherSprite;
    pf::Ref<pf::ui::Label> _weatherLabel;
    pf::Ref<pf::ui::Label> _timeLabel;
    pf::Ref<ZuUIL_CodexPopup_Home> _home;
    pf::Ref<ZuUIL_CodexPopup_TimeLine> _timeLine;
    pf::Ref<ZuUIL_CodexPopup_Wiki> _wiki;
    int _clockRoutines = 0;
};
