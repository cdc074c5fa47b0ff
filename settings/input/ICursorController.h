#pragma once
// What the key controllers ask of the cursor of their panel.
#include <optional>
#include <string>

#include "platform/engine/Vector.h"
#include "settings/input/IngameState.h"

class CursorNode;

class ICursorController {
public:
    virtual ~ICursorController() = default;
    virtual void SetNode(const std::string& tag) = 0;
    virtual bool CheckNode(const std::string& tag) = 0;
    virtual std::optional<std::string> GetCurrentNodeTag() = 0;
    virtual void Move(CursorMover mover) = 0;
    // Stick movement.
    virtual void Move(pf::Vector2 vector) = 0;
    virtual void Select() = 0;
    virtual void Cancel() = 0;
    virtual CursorNode* GetCursorNode(const std::string& tag) = 0;
};
