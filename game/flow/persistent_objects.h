#pragma once
// The objects the first scene carries for the whole run: the event hub, the save component,
// the sound manager and the ad package (the ad manager with its two network adapters,
// consent controller, connectivity manager and remote-settings fetcher). Each claims its
// static instance when it wakes and survives every later scene load.
//
// The first scene's builder spawns them; so does the scene-test fixture, so every scene test
// runs with the same persistent set as the game. Once a run has them, calling this again
// does nothing.

#include "engine/scene.h"

void SpawnPersistentObjects(engine::Scene& scene);
