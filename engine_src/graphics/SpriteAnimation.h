#pragma once
// A flip-book on the object's sprite: the texture is a grid of equal cells,
// numbered row by row from the top left, shown one after the other.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class Sprite;

/// One cell of the sheet: its top-left texture coordinate and its size.
struct AnimFrame {
  glm::vec2 uv{0.0f};
  glm::vec2 size{0.0f};
  bool operator==(const AnimFrame&) const = default;
};

/// Component type 5.
class SpriteAnimation : public Component, public HandleFuncs<SpriteAnimation> {
 public:
  static constexpr ComponentType StaticType = ComponentType::SpriteAnimation;

  SpriteAnimation() = default;
  SpriteAnimation(int pixOffX, int pixOffY, int divX, int divY, float rate, unsigned start, unsigned end);

  void Initialize() override;
  void Update(float dt);
  void EditorUpdate();

  void PlayAnimation();
  void PauseAnimation() { playing = false; }
  void ResetAnimation();
  void NextFrame();
  bool IsDonePlaying() const { return currentFrame == endframe; }
  void SetAnimation(int divX, int divY, float rate, unsigned start, unsigned end);
  void SetAnimationWithOffset(int pixOffX, int pixOffY, int divX, int divY, float rate, unsigned start,
                              unsigned end);
  /// Rebuilds the frame table from the stored fields.
  void SetAnimationWithOffset();
  void SetAnimationFrame(unsigned frame);

  void SetStartFrame(unsigned frame);
  void SetEndFrame(unsigned frame);
  void SetFrameDivX(int columns);
  void SetFrameDivY(int rows);
  void SetFrameRate(float rate);
  void SetPixOffset(glm::vec2 offset);
  void SetPlaying(bool play);
  void SetLooping(bool loop) { Loop = loop; }
  unsigned GetStartFrame() const { return startframe; }
  unsigned GetEndFrame() const { return endframe; }
  float GetFrameRate() const { return frameRate; }
  int GetFrameDivX() const { return int(frameDiv.x); }
  int GetFrameDivY() const { return int(frameDiv.y); }
  glm::vec2 GetPixOffset() const { return pixOffset; }
  bool GetPlaying() const { return playing; }
  const std::vector<AnimFrame>& GetFrames() const { return frames; }

  ComponentType component_id = StaticType;
  glm::vec2 currentUV{0.0f, 0.0f};
  glm::vec2 firstUV{0.0f, 0.0f};
  glm::vec2 frameSize{0.0f, 0.0f};
  float currentTime = 0.0f;
  float frameRate = 0.5f;
  unsigned int startframe = 1;
  unsigned int endframe = 3;
  unsigned int currentFrame = 1;
  bool playing = false;
  glm::vec2 frameDiv{1.0f, 1.0f};
  glm::vec2 pixOffset{0.0f, 0.0f};
  bool Loop = true;

 private:
  // Bounds the grid and the frame range by the sheet's cells, saying so.
  void ClampToSheet();
  void BuildFrames(unsigned divX, unsigned divY, glm::vec2 shift);
  void Advance();
  Sprite* GetSprite() const;

  std::vector<AnimFrame> frames;
  bool editorPlay = true;
  bool rebuild = true;
  bool restart = false;
  glm::vec4 currentRect{0.0f};
};

}  // namespace QX
