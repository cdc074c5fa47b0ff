#pragma once
// One page of the settings popup, found among the popup's descendants when
// the popup is created; the popup shows the page of the chosen tab.
#include "platform/engine/ScriptBehaviour.h"

enum class ZuE_SettingType { Basic = 0, Game = 1, Steam = 2 };

class ZuUIL_SettingBase : public pf::ScriptBehaviour {
public:
    virtual ZuE_SettingType GetSettingType() const = 0;
    virtual void Show() {}
    virtual void Close() {}
    // Whether the page took the back key itself.
    bool OnBack() { return _OnBack(); }

protected:
    virtual bool _OnBack() { return false; }
};
