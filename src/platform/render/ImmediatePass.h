#pragma once
// The immediate-mode pass: what components' Draw hooks draw over the world each frame, in screen pixels
// from the top left. Calls are collected during the pass and drawn when it ends: back to front by depth
// (lower depth is in front; equal depths keep their call order), each in the clip and opacity of the group
// it was called in. Groups nest: PushGroup(rect, alpha) clips later draws to rect (inside the enclosing
// group) and multiplies their opacity by alpha; coordinates stay screen pixels.
//
// Textures and text belong to the back end and the text renderer; a null texture draws nothing. Steady
// frames allocate nothing here: last frame's command slots are reused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/render/TextStyle.h"
#include "platform/world/EnumInfo.h"

namespace PX::Platform {

class RenderBackend;
class TextRenderer;
struct Texture;
struct TextLayout;

// How a texture fills a rectangle: Stretch to it; Fit inside it, whole, centred (bars left empty);
// Fill it, centred, cropping what overflows.
enum class ScaleMode { Stretch, Fit, Fill };
PX_ENUM_NAMES(ScaleMode, Stretch, Fit, Fill)

class ImmediatePass {
 public:
  static constexpr int kDefaultDepth = 0;

  ImmediatePass(RenderBackend* backend, TextRenderer& text) : backend_(backend), text_(text) {}

  void SetBackend(RenderBackend* backend) {
    backend_ = backend;
    white_ = nullptr;  // the old back end's
  }
  TextRenderer& Text() { return text_; }

  // Starts collecting (depth back to the default, no groups). The engine calls it before the Draw hooks.
  void Begin();
  // Draws what was collected, back to front, and forgets it. Unclosed groups are reported and closed.
  void End();

  void FillRect(const Rect& rect, Color color);
  void DrawTexture(const Rect& rect, const Texture* texture, ScaleMode mode = ScaleMode::Stretch,
                   Color tint = Color::White());
  // Part of a texture (source in texture pixels from its top left) stretched over rect.
  void DrawTextureRegion(const Rect& rect, const Texture* texture, const Rect& source,
                         Color tint = Color::White());
  // A straight line from one point to another, `width` pixels across (centred on the line), with square
  // ends; `label` names the draw in draw lists. A line of no length or no width draws nothing.
  void DrawLine(Vector2 from, Vector2 to, float width, Color color, std::string_view label = {});
  // Text laid out in rect: wrapped to its width (when the style wraps), placed by the style's anchor.
  void DrawText(const Rect& rect, std::string_view utf8, const TextStyle& style);
  // The size the text takes laid out at that width (0 or less: one line per paragraph).
  Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float width = 0.f);

  // The depth of later calls; lower is in front.
  void SetDepth(int depth) { depth_ = depth; }
  int Depth() const { return depth_; }

  void PushGroup(const Rect& rect, float alpha = 1.f);
  void PopGroup();
  int GroupDepth() const { return static_cast<int>(groups_.size()); }

  // Where Fit and Fill put a texture of that size in rect, and which part of it they show.
  struct Placement {
    Rect dest;
    Rect source;
  };
  static Placement Place(const Rect& rect, float textureWidth, float textureHeight, ScaleMode mode);

 private:
  enum class Kind : std::uint8_t { Fill, Quad, Text, Line };
  struct Command {
    Kind kind = Kind::Fill;
    int depth = 0;
    std::uint32_t order = 0;
    Rect rect;
    Rect source;
    const Texture* texture = nullptr;
    Color color = Color::White();
    float alpha = 1.f;
    std::optional<Rect> clip;
    // Lines: a quad turned clockwise by angle degrees about pivot (pixels from rect's top left).
    float angle = 0.f;
    Vector2 pivot;
    // Text: the words, their style and their layout (valid until the text renderer's caches are trimmed,
    // which happens between frames). Lines: their label.
    std::string text;
    TextStyle style;
    const TextLayout* layout = nullptr;
  };
  struct Group {
    Rect clip;
    float alpha = 1.f;
  };

  Command& Append(Kind kind);
  void Run(const Command& command);
  // A white pixel, made by the back end the first time a line is drawn; lines stretch and tint it.
  const Texture* WhiteTexture();

  RenderBackend* backend_;
  const Texture* white_ = nullptr;
  TextRenderer& text_;
  int depth_ = kDefaultDepth;
  std::vector<Group> groups_;
  std::vector<Command> commands_;
  std::size_t commandCount_ = 0;
  std::vector<std::uint32_t> drawOrder_;
};

}  // namespace PX::Platform
