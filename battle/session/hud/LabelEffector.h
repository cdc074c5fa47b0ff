#pragma once
// A column of floating texts: each queued text takes the next free label of
// the column, rises and disappears; labels are handed out one after another
// with a short pause, and a label still rising is skipped (logged).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
} // namespace pf::ui

// The rise of one label; added to the label's object on first use.
class LabelEffectorEntry : public pf::ScriptBehaviour {
public:
    // Shows the object, moves its local y to `movePosY` in whole units over
    // `duration`, then calls `callback` (when given) and hides the object.
    // `isDeactive` changes nothing.
    void MoveY(float duration, float movePosY, bool isDeactive, std::function<void()> callback);
};

class LabelEffector : public pf::ScriptBehaviour {
public:
    // Nothing while the column is hidden; else queued and shown as soon as
    // the column is free. Every label a show round hands out reports to the
    // callback of the call that started the round.
    void ShowText(const std::string& damage, std::function<void()> callback);
    // Whether any label is hidden, so free to take a text.
    bool IsExistUsableLabel() const;

    std::vector<pf::Ref<pf::ui::Label>> labels;
    std::function<void()> callbackMoveEnd;
    float showInterval = 0.2f;
    float movePostionY = 40.f;
    float moveDuration = 2.f;

    bool p_isDone() const { return isDone_; }
    std::size_t p_queued() const { return contents_.size(); }

private:
    pf::Routine ShowLabel(std::function<void()> callback);
    pf::Routine WaitAndShow(std::function<void()> callback);

    std::deque<std::string> contents_;
    bool isDone_ = true;
};
