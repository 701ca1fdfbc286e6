/*
 * Plays a range of grid cells by rewriting the texture coordinates of the owner's sprite. Most
 * setters store a value, empty the frame table and leave the rebuild to the next Update, which
 * clamps the range, fills the table and shows the start cell. Update then counts time and moves
 * currentFrame, and SetAnimationFrame turns it into four corner coordinates. The table is indexed
 * from startframe, so a change of range needs a rebuild before frames are shown correctly.
 */
#include "graphics/SpriteAnimation.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "core/Object.h"
#include "graphics/Sprite.h"
#include "graphics/Texture.h"
#include "serialization/Assets.h"

namespace QX {

namespace {

glm::vec2 SheetSize(const Sprite* sprite) {
  if (sprite == nullptr || sprite->GetTexture() == nullptr || sprite->GetTexture()->getTex() == nullptr)
    return {0.0f, 0.0f};
  const Texture* texture = sprite->GetTexture()->getTex();
  return {float(texture->width), float(texture->height)};
}

// A sheet is cut into at most this many columns and rows, and an animation
// runs over at most its cells, or this many frames on a coarse grid (the
// default plays frames 1 to 3 of one cell).
constexpr float kMaxDivisions = 1024.0f;
constexpr unsigned kMinFrameSpan = 16;

// A grid of no columns or rows is one cell wide.
unsigned Cells(float division) { return division >= 1.0f ? unsigned(division) : 1u; }

std::string OwnerName(const Object* owner) { return owner != nullptr ? owner->name : std::string("(none)"); }

}  // namespace

SpriteAnimation::SpriteAnimation(int pixOffX, int pixOffY, int divX, int divY, float rate, unsigned start,
                                 unsigned end)
    : frameRate(rate), startframe(start), endframe(end), currentFrame(start), frameDiv(float(divX), float(divY)),
      pixOffset(float(pixOffX), float(pixOffY)) {}

Sprite* SpriteAnimation::GetSprite() const { return owner ? owner->GetComponent<Sprite>() : nullptr; }

void SpriteAnimation::Initialize() { playing = GetSprite() != nullptr; }

void SpriteAnimation::Update(float dt) {
  // The rebuild comes first because BuildFrames raises restart, which the next block then handles
  // in the same call. Both run even while paused.
  if (rebuild) {
    rebuild = false;
    SetAnimationWithOffset();
  }
  if (restart) {
    SetAnimationFrame(startframe);
    restart = false;
  }
  if (!playing) return;
  currentTime += dt;
  // With a steady step dt cancels out, so the wait is counted in updates: a frameRate of 0.5 holds
  // a cell for about 31 updates, whatever their length.
  if (currentTime > frameRate * dt * 60.0f) {
    currentFrame += 1;
    currentTime = 0.0f;
    if (currentFrame > endframe) {
      if (Loop) {
        currentFrame = startframe;
        SetAnimationFrame(startframe);
        return;
      }
      currentFrame = endframe;
      playing = false;
    }
  }
  SetAnimationFrame(currentFrame);
}

void SpriteAnimation::EditorUpdate() {
  // One sixtieth of a second per call, which makes the threshold in Update come to frameRate
  // seconds.
  if (editorPlay) Update(0.016666668f);
}

void SpriteAnimation::Advance() {
  currentFrame += 1;
  if (currentFrame > endframe) {
    if (Loop) {
      currentFrame = startframe;
    } else {
      currentFrame = endframe;
      playing = false;
    }
  }
}

void SpriteAnimation::NextFrame() {
  Advance();
  SetAnimationFrame(currentFrame);
}

void SpriteAnimation::PlayAnimation() {
  playing = true;
  SetAnimationFrame(currentFrame);
}

// Until the next Update the table is empty and SetAnimationFrame does nothing. Several setters in
// a row therefore cost one rebuild.
void SpriteAnimation::ResetAnimation() {
  frames.clear();
  rebuild = true;
}

void SpriteAnimation::SetAnimation(int divX, int divY, float rate, unsigned start, unsigned end) {
  SetAnimationWithOffset(0, 0, divX, divY, rate, start, end);
}

void SpriteAnimation::SetAnimationWithOffset(int pixOffX, int pixOffY, int divX, int divY, float rate,
                                             unsigned start, unsigned end) {
  frames.clear();
  frameRate = rate;
  endframe = end;
  startframe = currentFrame = start;
  pixOffset = glm::vec2(float(pixOffX), float(pixOffY));
  frameDiv = glm::vec2(float(divX), float(divY));
  ClampToSheet();
  const glm::vec2 size = SheetSize(GetSprite());
  // Through the arguments the shift is a whole-number quotient.
  glm::vec2 shift(0.0f);
  // An offset of 100 on a sheet 64 high gives a shift of 1, and an offset of 32 gives 0. Without a
  // loaded texture the height is 0 and the division is skipped.
  if (size.y > 0.0f) shift = glm::vec2(std::trunc(float(pixOffX) / size.y), std::trunc(float(pixOffY) / size.y));
  BuildFrames(Cells(frameDiv.x), Cells(frameDiv.y), shift);
}

void SpriteAnimation::SetAnimationWithOffset() {
  frames.clear();
  ClampToSheet();
  const glm::vec2 size = SheetSize(GetSprite());
  // Here the fraction is kept: an offset of 32 on a sheet 64 high shifts by 0.5.
  const glm::vec2 shift = size.y > 0.0f ? pixOffset / size.y : glm::vec2(0.0f);
  BuildFrames(Cells(frameDiv.x), Cells(frameDiv.y), shift);
}

void SpriteAnimation::ClampToSheet() {
  for (int axis = 0; axis < 2; ++axis) {
    // Written as a negation so that a NaN is passed over too; Cells then turns it into 1.
    if (!(frameDiv[axis] > kMaxDivisions)) continue;
    std::cerr << "SpriteAnimation of object \"" << OwnerName(owner.Get()) << "\": \"frameDiv\" "
              << (axis == 0 ? "columns " : "rows ") << frameDiv[axis] << " are more than " << kMaxDivisions
              << "; clamped" << std::endl;
    frameDiv[axis] = kMaxDivisions;
  }
  // Both factors are at most 1024, so the product fits. A 4 by 4 grid spans 16 cells: frames 0 to
  // 20 are cut to 0 to 15.
  const unsigned span = std::max(Cells(frameDiv.x) * Cells(frameDiv.y), kMinFrameSpan);
  // The order test comes first, since the unsigned difference would wrap around when endframe is
  // below startframe.
  if (endframe >= startframe && endframe - startframe >= span) {
    const unsigned last = startframe + (span - 1);
    std::cerr << "SpriteAnimation of object \"" << OwnerName(owner.Get()) << "\": \"endframe\" " << endframe
              << " runs past the sheet's " << span << " cells from \"startframe\" " << startframe
              << "; clamped to " << last << std::endl;
    endframe = last;
  }
}

void SpriteAnimation::BuildFrames(unsigned divX, unsigned divY, glm::vec2 shift) {
  frameSize = glm::vec2(1.0f / float(divX), 1.0f / float(divY));
  // On a 4 by 2 grid, frame 5 is column 1, row 1: its corner is (0.25, 0.5) and its size (0.25,
  // 0.5), as v runs down from 1 at the top. An endframe below startframe leaves the table empty.
  for (unsigned k = startframe; k <= endframe; ++k) {
    const unsigned c = k % divX, r = k / divX;
    AnimFrame cell{{float(c) * frameSize.x, 1.0f - float(r) * frameSize.y}, frameSize};
    cell.uv.x += shift.x;
    if (frames.empty()) cell.uv.y += shift.y;
    frames.push_back(cell);
    if (k == endframe) break;  // endframe at the largest value must not wrap around
  }
  if (!frames.empty()) {
    currentUV = firstUV = frames[0].uv;
    currentRect = glm::vec4(frames[0].uv, frames[0].size);
  }
  SetAnimationFrame(startframe);
  // The start cell is written again at the next Update, which covers a sprite that refused the
  // write above for want of elements or TEXTURE mode.
  restart = true;
}

void SpriteAnimation::SetAnimationFrame(unsigned frame) {
  // An empty table, or a frame outside it, leaves the coordinates alone.
  if (frames.empty() || frame < startframe) return;
  const std::size_t i = frame - startframe;
  // One past the end shows the first cell. With frames 1 to 3, frame 4 wraps to frame 1's cell and
  // frame 5 is ignored.
  if (i > frames.size()) return;
  const AnimFrame& cell = i == frames.size() ? frames[0] : frames[i];
  const glm::vec4 rect(cell.uv, cell.size);
  currentRect = rect;
  Sprite* sprite = GetSprite();
  if (sprite == nullptr) return;
  sprite->SetUV(0, {rect.x + rect.z, rect.y});
  sprite->SetUV(1, {rect.x, rect.y});
  sprite->SetUV(2, {rect.x, rect.y - rect.w});
  sprite->SetUV(3, {rect.x + rect.z, rect.y - rect.w});
}

// currentFrame stays put. While it lies below the new start, SetAnimationFrame ignores it and the
// start cell remains on show.
void SpriteAnimation::SetStartFrame(unsigned frame) {
  startframe = frame;
  ResetAnimation();
}
void SpriteAnimation::SetEndFrame(unsigned frame) {
  endframe = frame;
  ResetAnimation();
}
void SpriteAnimation::SetFrameDivX(int columns) {
  frameDiv.x = float(columns);
  ResetAnimation();
}
void SpriteAnimation::SetFrameDivY(int rows) {
  frameDiv.y = float(rows);
  ResetAnimation();
}
void SpriteAnimation::SetFrameRate(float rate) {
  frameRate = rate;
  ResetAnimation();
}
void SpriteAnimation::SetPixOffset(glm::vec2 offset) {
  pixOffset = offset;
  ResetAnimation();
}
// Unlike PauseAnimation this also rebuilds, so the next Update puts the start cell back even when
// play is false.
void SpriteAnimation::SetPlaying(bool play) {
  playing = play;
  ResetAnimation();
}

}  // namespace QX
