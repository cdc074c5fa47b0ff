#pragma once
// The start screen's waiting message (the child "ProgressMessage"), which the
// version check shows in place of the progress bar when the server hides the
// progress. While shown it runs two cycles:
// - the loading label, at once and then every second: "Loading.",
//   "Loading..", "Loading...", "Loading", and round again;
// - the message label, at once and then every 5 s: the texts of
//   "Net_Title_Wv1", "Net_Title_Wv2", ... up to the first number no text key
//   holds, then from 1 again.
// Both counts carry on where they stopped when it is shown again. It hides
// itself when created.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
}

class ZuUIS_ProgressMessage : public pf::ScriptBehaviour {
public:
    static constexpr const char* LOADING = "Loading";
    static constexpr const char* MESSAGE_KEY = "Net_Title_Wv";
    static constexpr int DOT_COUNT = 3;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    pf::ui::Label* p_lblMessage() const { return _lblMessage.Get(); }
    pf::ui::Label* p_lblLoading() const { return _lblLoading.Get(); }

private:
    pf::Routine LoadingRoutine();
    pf::Routine MessageRoutine();

    pf::Ref<pf::ui::Label> _lblMessage;
    pf::Ref<pf::ui::Label> _lblLoading;
    std::int32_t _keyCount = 0;
    std::int32_t _loadingCount = 0;
};
