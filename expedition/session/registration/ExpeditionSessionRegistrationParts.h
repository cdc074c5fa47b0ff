#pragma once
// The expedition session's registration, one function per concern, each in its
// own file beside this header; RegisterExpeditionSession calls them in this
// order.

// --- item skills ---
// The skill rows ask the item skill table whether an item skill exists in
// the expedition (dw::DataExpeditionItemSkills).
void RegisterExpeditionItemSkills();
// --- enemy groups ---
// The enemy-group table's weighted draw and constants (dw::EnemyGroupRolls).
void RegisterEnemyGroups();
// --- the headless view of a visit ---
// The expedition scene's root shows the run's search in the headless view.
void RegisterExpeditionSceneView();
