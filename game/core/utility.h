#pragma once
// Static touch queries of the tap catcher. Each keeps its last answer in a static member,
// so a caller can read it again without asking the input a second time.

#include "engine/collider2d.h"
#include "engine/input.h"
#include "engine/math.h"

class Utility {
  public:
    static inline bool status = false;
    static inline engine::TouchPhase touchPhase = engine::TouchPhase::Began;
    static inline engine::Vector2 vector2D_getPositonVector2{};

    // Phase of touch number touchedIndex (0 Began ... 4 Canceled), also kept in touchPhase.
    // An index with no touch logs one line and answers Canceled: no press goes on there.
    static engine::TouchPhase getTouched_Phase2D(int touchedIndex);
    // True only when exactly one touch is down, it began this frame, and the collider at
    // the world point under it is collider2D; kept in status.
    static bool isClicked_2D(const engine::Collider2D* collider2D);
    // As isClicked_2D, the point query restricted to the layers of `layer` (a mask).
    static bool isClicked_2Dlayer(const engine::Collider2D* collider2D, int layer);
    // True when exactly one touch is down.
    static bool isTouched();
    // World position of touch 0 when exactly one touch is down (kept); otherwise the last
    // position kept.
    static engine::Vector2 getPositionVector2();
    // The first collider in layerToDetect overlapping the axis-aligned box centred on
    // pCollider2D's object with the half-sizes of its bounds.
    static engine::Collider2D* getCollider2DFromOverlapArea(const engine::Collider2D* pCollider2D,
                                                            int layerToDetect);

    static void ResetRunState();

  private:
    static bool ClickedOn(const engine::Collider2D* collider2D, int layerMask,
                          const char* operation);
    // Touch 0 through the main camera; false (after one console line) without a camera.
    static bool TouchWorldPoint(engine::Vector2& world, const char* operation);
};
