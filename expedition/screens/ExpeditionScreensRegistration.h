#pragma once
// The expedition screens' part of start-up: their types by name (the scene's
// screen root finds some of them so) and their templates.
void RegisterExpeditionScreens();
