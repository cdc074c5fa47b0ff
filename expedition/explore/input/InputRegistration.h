#pragma once
// Fills the session's slots of the run's input contexts:
// commandControllerCreate (made, initialised, reset), commandChangeState and
// commandResetState.
void RegisterInputContexts();
