#pragma once
// The found-item popups, the search bag panel and the ally and stance
// popups: their registered types and the scene's hooks that reach them.
void RegisterSearchFinds();
