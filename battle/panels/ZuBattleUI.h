#pragma once
// The base of the newer battle widgets (casting bar, starting set, supplies,
// warning message). Each widget class carries a battle UI marker in the
// marker registry (core/app/ZuAttributeManager) naming its template, the
// anchor root it hangs under and its groups; ZuBattleUIService makes one
// widget per class from that template and opens, closes and asks them.
//
// A widget's content follows ZuIngameUIInterface: Init once right after it
// is made, Clear to forget its data, SetData with the record it shows. The
// record arrives as a pf::Box (the object slot of the platform): a record
// class that others extend (ZuCastingInfo) is boxed by shared_ptr so a test
// for the base class matches the subclass; plain records and numbers are
// boxed by value. Each widget takes its own record type and ignores anything
// else.
//
// Decided:
// - A widget class without a marker is refused where the service would make
//   it (GetUI logs "{0} Not Implemented CustomAttribute. Please Add {1}." and
//   makes nothing): the registry of markers is a table read at run time, so
//   the check cannot be made by the compiler, and a refusal must not take
//   the battle screen down.
// - Widgets that count time (the casting bar, the drone) tick on the battle
//   ticker (IngameProgress) through StartProgress/StopProgress, added once
//   however often a widget opens; a widget destroyed while it ticks takes
//   its tick with it.
#include <string>
#include <typeinfo>
#include <vector>

#include "core/app/markers/ZuBattleUIAttribute.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Box.h"

namespace pf {
class SceneObject;
}

class ZuIngameUIInterface {
public:
    virtual ~ZuIngameUIInterface() = default;
    virtual void Init() = 0;
    virtual void Clear() = 0;
    virtual void SetData(const pf::Box& info) = 0;
};

class ZuBattleUI : public pf::ScriptBehaviour, public ZuIngameUIInterface {
public:
    // The marker of a widget class, or none.
    static const ZuBattleUIAttribute* MarkerOf(const std::type_info& type);
    // "{0} Not Implemented CustomAttribute. Please Add {1}." for a class.
    static std::string MissingMarkerMessage(const std::type_info& type);

    virtual void Open();
    // Hides the widget: no widget answers true to OnBack.
    virtual void Close();
    virtual void SetActive(bool active);
    // Shown, its parents included.
    virtual bool IsActive() const;
    virtual bool OnBack() { return false; }
    // Anchors the UI widget on `target` to the root of its UI tree with the
    // four pixel offsets; nothing when the target has none.
    virtual void SetAnchor(pf::SceneObject* target, int left, int bottom, int right, int top);

    // The groups of this widget's class (empty without a marker).
    std::vector<ZuE_BattleUIGroupType> Groups() const;

    void OnDestroy() override;

protected:
    ZuBattleUI() = default;
    ZuBattleUI(const ZuBattleUI& other) : pf::ScriptBehaviour(other) {}

    // Once a frame with the frame's game seconds while subscribed.
    virtual void Progress(float /*tick*/) {}
    void StartProgress();
    void StopProgress();
};
