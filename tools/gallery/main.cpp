// bricklane_gallery OUT.png: every sprite of the art library on one sheet, with its name, plus
// the machines put together from their parts and a strip of scenery, drawn offscreen (no
// display needed). Run it after touching art/ and look at the picture.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "art/art.h"
#include "art/layouts.h"
#include "art/palette.h"
#include "backends/sdl/draw.h"
#include "backends/sdl/png.h"
#include "backends/sdl/text.h"

namespace {

using backends::sdl::Affine2D;
using engine::Sprite;
using engine::Vector2;

constexpr int kSupersample = 2;  // drawn at twice the size, then averaged: smooth edges
constexpr int kWidth = 1600;
constexpr int kColumns = 6;
constexpr int kCellW = kWidth / kColumns;
constexpr int kCellH = 230;
constexpr int kBigColumns = 4;
constexpr int kBigCellW = kWidth / kBigColumns;
constexpr int kBigCellH = 300;
constexpr int kSceneH = 360;
constexpr int kLabelH = 36;
constexpr int kMargin = 14;

struct Pose {
    std::string_view role;
    float degrees;
};

// Builds the whole machine as one drawing: each part placed under its parent, rotated by
// its pose angle, in sorting order.
template <size_t N>
Sprite Assemble(const char* name, const std::array<art::Part, N>& parts,
                std::vector<Pose> poses = {}) {
    struct Placed {
        Vector2 pos;
        float degrees;
    };
    auto angleOf = [&](std::string_view role) {
        for (const Pose& p : poses)
            if (p.role == role) return p.degrees;
        return 0.f;
    };
    std::function<Placed(const art::Part&)> place = [&](const art::Part& part) -> Placed {
        Placed parent{{0, 0}, 0};
        for (const art::Part& q : parts)
            if (!part.parent.empty() && q.role == part.parent) parent = place(q);
        float r = parent.degrees * engine::Mathf::Deg2Rad;
        Vector2 o = part.offset;
        Vector2 pos = parent.pos + Vector2{o.x * std::cos(r) - o.y * std::sin(r),
                                           o.x * std::sin(r) + o.y * std::cos(r)};
        return {pos, parent.degrees + angleOf(part.role)};
    };
    std::vector<art::Part> sorted(parts.begin(), parts.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const art::Part& a, const art::Part& b) { return a.order < b.order; });
    Sprite whole(name);
    for (const art::Part& part : sorted) {
        Placed at = place(part);
        whole.Append(art::Get(part.sprite), at.pos, at.degrees);
    }
    return whole;
}

// A camera's view of a work scene (10 units tall), to see the pieces together.
std::vector<std::pair<Sprite, Vector2>> SceneObjects() {
    std::vector<std::pair<Sprite, Vector2>> objects{
        {art::Sky(), {0, 2.0f}},       {art::Sun(), {-6.5f, 3.6f}},  {art::Cloud(), {-2.8f, 3.9f}},
        {art::Cloud(), {4.2f, 3.3f}},  {art::Hills(), {0, -0.2f}},   {art::Ground(), {0, -4.0f}},
        {art::Tree(), {-8.2f, -0.7f}}, {art::Rock(), {7.6f, -2.3f}},
    };
    objects.emplace_back(Assemble("truck", art::dump_truck::Parts), Vector2{-4.2f, -1.85f});
    objects.emplace_back(
        Assemble("crane", art::drill_crane::Parts, {{"LowerArm", 7}, {"UpperArm", 54.91f}}),
        Vector2{2.5f, -1.85f});
    return objects;
}

struct Sheet {
    backends::sdl::OffscreenTarget& target;
    backends::sdl::TextRenderer& text;

    void Card(float x, float y, float w, float h) {
        Sprite card;
        card.RoundedRect({0, 0}, {w, h}, 14, engine::Color::white())
            .Outline(1.5f, art::palette::GreyLight);
        Fit(card, x, y, w, h, false);
    }
    // Draws `s` centred in the box, as large as fits (pixel box in sheet units).
    void Fit(const Sprite& s, float x, float y, float w, float h, bool keepAspect = true) {
        engine::Rect b = s.bounds();
        if (b.width <= 0 || b.height <= 0) return;
        float k = kSupersample;
        float scale = std::min(w / b.width, h / b.height);
        float dw = keepAspect ? b.width * scale : w, dh = keepAspect ? b.height * scale : h;
        Affine2D t = Affine2D::BoundsToPixelRect(b, (x + (w - dw) / 2) * k, (y + (h - dh) / 2) * k,
                                                 dw * k, dh * k);
        backends::sdl::DrawMesh(target.renderer(), s.Tessellate(), t);
    }
    void Scene(float x, float y, float w, float h) {
        float k = kSupersample;
        SDL_Rect clip{static_cast<int>(x * k), static_cast<int>(y * k), static_cast<int>(w * k),
                      static_cast<int>(h * k)};
        SDL_RenderSetClipRect(target.renderer(), &clip);
        Affine2D view =
            Affine2D::WorldToPixels({0, 0}, 5, static_cast<int>(w * k), static_cast<int>(h * k));
        view = Affine2D::TRS({x * k, y * k}, 0) * view;
        for (const auto& [sprite, pos] : SceneObjects())
            backends::sdl::DrawMesh(target.renderer(), sprite.Tessellate(),
                                    view * Affine2D::TRS(pos, 0));
        SDL_RenderSetClipRect(target.renderer(), nullptr);
    }
    void Label(const std::string& name, float cx, float y, int size = 17) {
        text.Draw(name, {cx * kSupersample, y * kSupersample},
                  {size * kSupersample, engine::Color::Hex(0x3a3348), backends::sdl::HAlign::Center,
                   backends::sdl::VAlign::Middle});
    }
    // The progress bar as the UI shows it: the fill image in its part of the frame's rect.
    void ProgressCell(float fill, float x, float y, float w, float h) {
        Card(x + 6, y + 6, w - 12, h - 12);
        const float k = kSupersample;
        engine::Rect fb = art::ProgressBarFrame().bounds(), inner = art::ProgressFillRect();
        float bw = w - 2 * kMargin - 40, bh = bw * fb.height / fb.width;
        float bx = x + (w - bw) / 2, by = y + (h - kLabelH - bh) / 2;
        backends::sdl::DrawMesh(target.renderer(), art::ProgressBarFrame().Tessellate(),
                                Affine2D::BoundsToPixelRect(fb, bx * k, by * k, bw * k, bh * k));
        float fx = bx + inner.x * bw, fw = inner.width * bw, fh = inner.height * bh;
        float fy = by + bh - (inner.y * bh + fh);
        backends::sdl::DrawMeshFilled(target.renderer(), art::ProgressBarFill().Tessellate(),
                                      Affine2D::BoundsToPixelRect(art::ProgressBarFill().bounds(),
                                                                  fx * k, fy * k, fw * k, fh * k),
                                      engine::Color::white(), fill);
        Label("progress bar, 60%", x + w / 2, y + h - kLabelH / 2 - 8);
    }
    void Cell(const Sprite& s, const std::string& label, float x, float y, float w, float h) {
        Card(x + 6, y + 6, w - 12, h - 12);
        Fit(s, x + kMargin + 6, y + kMargin + 4, w - 2 * kMargin - 12, h - kLabelH - kMargin - 10);
        Label(label, x + w / 2, y + h - kLabelH / 2 - 8);
    }
};

backends::sdl::Image Downsample(const std::vector<std::uint8_t>& big, int w, int h) {
    backends::sdl::Image img{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4)};
    const int k = kSupersample, bigW = w * k;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx)
                        sum += big[(static_cast<size_t>(y * k + dy) * bigW + x * k + dx) * 4 + c];
                img.rgba[(static_cast<size_t>(y) * w + x) * 4 + c] =
                    static_cast<std::uint8_t>(sum / (k * k));
            }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    using namespace art;
    std::vector<std::pair<Sprite, std::string>> machines;
    machines.emplace_back(Assemble("DumpTruck", dump_truck::Parts), "dump truck");
    machines.emplace_back(
        Assemble("DumpTruckTipped", dump_truck::Parts, {{"Body", dump_truck::TippedAngle}}),
        "dump truck, tipping");
    machines.emplace_back(Assemble("DrillCrane", drill_crane::Parts,
                                   {{"LowerArm", drill_crane::RestLowerArm},
                                    {"UpperArm", drill_crane::RestUpperArm}}),
                          "drill crane, driving");
    machines.emplace_back(
        Assemble("DrillCraneWorking", drill_crane::Parts, {{"LowerArm", 7}, {"UpperArm", 54.91f}}),
        "drill crane, drilling");
    machines.emplace_back(
        Assemble("WheelLoader", wheel_loader::Parts,
                 {{"Arm", wheel_loader::ArmDown}, {"Bucket", -wheel_loader::ArmDown}}),
        "wheel loader, scooping");
    machines.emplace_back(Assemble("WheelLoaderUp", wheel_loader::Parts,
                                   {{"Arm", wheel_loader::ArmUp}, {"Bucket", 35}}),
                          "wheel loader, lifting");
    machines.emplace_back(Assemble("FuelPump", fuel_pump::Parts), "fuel pump");
    Sprite gaugeWithNeedle("Gauge");
    gaugeWithNeedle.Append(FuelGauge()).Append(GaugeNeedle(), {}, 35);
    machines.emplace_back(gaugeWithNeedle, "gauge + needle");

    const std::vector<std::string>& names = AllNames();
    int bigRows = (static_cast<int>(machines.size()) + 1 + kBigColumns - 1) / kBigColumns;
    int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
    int height = 60 + kSceneH + bigRows * kBigCellH + rows * kCellH + 20;

    backends::sdl::OffscreenTarget target(kWidth * kSupersample, height * kSupersample);
    if (!target.valid()) return 1;
    target.Clear(engine::Color::Hex(0xf3efe6));
    backends::sdl::TextRenderer text(target.renderer());
    Sheet sheet{target, text};

    sheet.Label("Bricklane Haulers - sprite gallery", kWidth / 2.f, 30, 26);
    float y = 60;
    float sceneW = (kSceneH - 20) * 16.f / 9.f;
    sheet.Scene((kWidth - sceneW) / 2, y, sceneW, kSceneH - 20);
    y += kSceneH;
    for (size_t i = 0; i < machines.size(); ++i) {
        float x = static_cast<float>(i % kBigColumns) * kBigCellW;
        float cy = y + static_cast<float>(i / kBigColumns) * kBigCellH;
        sheet.Cell(machines[i].first, machines[i].second, x, cy, kBigCellW, kBigCellH);
    }
    size_t last = machines.size();
    sheet.ProgressCell(0.6f, static_cast<float>(last % kBigColumns) * kBigCellW,
                       y + static_cast<float>(last / kBigColumns) * kBigCellH, kBigCellW,
                       kBigCellH);
    y += static_cast<float>(bigRows * kBigCellH);
    for (size_t i = 0; i < names.size(); ++i) {
        float x = static_cast<float>(i % kColumns) * kCellW;
        float cy = y + static_cast<float>(i / kColumns) * kCellH;
        sheet.Cell(Get(names[i]), names[i], x, cy, kCellW, kCellH);
    }

    backends::sdl::Image image = Downsample(target.ReadPixels(), kWidth, height);
    if (!backends::sdl::WritePng(argv[1], image)) return 1;
    std::printf("wrote %s (%d sprites, %dx%d)\n", argv[1], static_cast<int>(names.size()), kWidth,
                height);
    return 0;
}
