#pragma once
// What a washing tool does to the spots it meets while the child holds it: the blower blows
// leaves away, the paint gun and the buffer fade their spots out, the water gun fades dust to
// 0.6, the sponge foams the soap spots, the brush scrubs foam and dust off, the cream builds
// wax up. Each tool counts the spots it has finished in the current step and reports the
// progress; the last spot completes the step.

#include "engine/audio.h"
#include "engine/component.h"
#include "game/core/my_tool.h"

class Item;

class ItemsWorking : public engine::Component {
  public:
    static constexpr float kBlownAwayX = -14.03f;
    static constexpr float kPaintFade = 0.03f;
    static constexpr float kDustFade = 0.01f;
    static constexpr float kDustLeft = 0.6f;  // dust stays this opaque until the brush
    static constexpr float kWaxBuild = 0.05f;
    static constexpr float kBuffFade = 0.04f;

    ::MyTool MyTool = ::MyTool::Leaf;
    int levelcompletecount = 0;  // spots this tool has finished in the current step

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  private:
    void OnItemWorkingCompleted();
    void Foam(engine::Collider2D& spot);
    void BlowAway(engine::Collider2D& leaf);
    void Scrub(engine::Collider2D& foam);
    void FadeOut(Item& spot, float step, int total);
    void WashDust(Item& dust);
    void BuildWax(Item& wax);
    // One more spot done: the bar moves, and the step ends once `total` are done.
    void Count(int total, bool atLeast);
    void SetToolAnimation(bool on);
    // The water gun's and the brush's own sound, for as long as they are shown.
    const engine::AudioClip* ShownSound() const;
    // The tool's working sound, stopped when a step ends.
    const engine::AudioClip* WorkSound() const;
};
