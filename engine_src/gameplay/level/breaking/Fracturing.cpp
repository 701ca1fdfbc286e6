/*
 * Splits the owner's sprite into a grid of separate fragment objects when a FractureObjectEvent
 * reaches PerformDestruction, whether another component or Update itself sent it. That method
 * checks the gate, cuts the UV cells, makes the fragments, removes a random share, announces the
 * rest in a PostDestructionEvent and then flings them. While fragments remain listed, each later
 * Update hides, deletes or fades as the flags say. During a break cells and fragments run in
 * parallel, index by index, and Restore empties both.
 */
#include "gameplay/level/breaking/Fracturing.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Events.h"
#include "core/SessionServices.h"
#include "core/TagSystem.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/Space.h"
#include "core/TagSystem.h"
#include "core/Transform.h"
#include "gameplay/level/breaking/BreakableObject.h"
#include "gameplay/level/CountLimit.h"
#include "core/Tnt.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "physics/Phys/AABB.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "serialization/Assets.h"
#include "graphics/Texture.h"

namespace QX {
namespace {

constexpr float kRebreakWait = 2.0f;
constexpr float kMovedAway = 11000000.0f;

}  // namespace

// One generator serves every Fracturing component; as a function-local static it is built on first
// use.
CRandom& Fracturing::FragmentRandom() {
  static CRandom generator;
  return generator;
}

void Fracturing::CopyTexture(Sprite& to, const Sprite& from) {
  const std::string name = from.getTexName();
  // A leading slash marks an absolute path; any other name, an empty one included, goes to
  // SetTexture.
  if (!name.empty() && name.front() == '/')
    to.SetTextureAbsolutePath(name.c_str());
  else
    to.SetTexture(name.c_str());
}

// With a range of (90, 180), a draw of 0 gives 90 and a draw of half kRandMax gives 135.
float Fracturing::FragmentRandomIn(glm::vec2 range) {
  // Written so equal bounds give min.
  return range.x + static_cast<float>(FragmentRandom().Next()) * (range.y - range.x) / static_cast<float>(kRandMax);
}

// The cast drops the fraction, so breaks at 12.1 s and 12.9 s draw the same sequence. Times below
// 0 are raised to 0 first, because a float of -1 or less has no defined conversion to an unsigned
// integer.
void Fracturing::SeedFragmentRandom() {
  FragmentRandom().Seed(static_cast<std::uint32_t>(std::max(CurrentTime(), 0.0f)));
}

void Fracturing::Initialize() { GetOwner()->Connect(this, &Fracturing::PerformDestruction); }

void Fracturing::Update(float dt) {
  Object* owner = GetOwner().Get();
  if (!started) {
    // Until an object named Player exists, the start-up and camera breaks are held back. A
    // FractureObjectEvent from elsewhere still reaches PerformDestruction, which Initialize has
    // already connected.
    if (!GetSpace()->GetObjectByName("Player").Get()) return;
    started = true;
    if (_ResetFracturedFlagAfterTime) {
      // An end time of 0 on a running timer opens Gate as soon as some time has passed; the first
      // break then raises the threshold to kRebreakWait.
      timer.SetEndTime(0.0f);
      timer.Reset();
      timer.Start();
    }
    return;
  }
  // One attempt only: the flag is set before the dispatch, so a break that Gate or CheckBreakable
  // refuses is not tried again from here.
  if (_FractureOnStart && !breakOnStartDone) {
    breakOnStartDone = true;
    const FractureObjectEvent event;
    owner->Dispatch(&event);
    return;
  }
  // The list is empty before a break and again once the fade has deleted the pieces. In the second
  // case the camera test may dispatch once more, and Gate decides.
  if (fragments.empty()) {
    if (_FractureOnEnterCamera) CheckCameraEnter();
    return;
  }
  if (_HideOwnerOnDestruct)
    if (Sprite* sprite = owner->GetComponent<Sprite>()) sprite->SetVisible(false);
  if (_KillOwnerOnDestruct) owner->Delete();
  if (_FadeDebrie) ApplyFadingEffect(dt);
}

// With the reset flag, elapsed time alone decides and alreadyFractured is ignored. Without it, one
// break closes the gate until Restore or SetAlreadyFractured clears the flag.
bool Fracturing::Gate() {
  if (_ResetFracturedFlagAfterTime) return timer.GetTime() > timer.endTime;
  return !alreadyFractured;
}

void Fracturing::PlaySound() {
  auto* emitter = GetOwner()->GetComponent<AudioEmitter>();
  if (emitter == nullptr) return;
  // Applied even when no sound name is set, so the emitter loses its positional setting either
  // way.
  emitter->SetPositional(false);
  if (_SoundName.empty()) return;
  AudioSystem* audio = GetSpace()->GetSoundSpace();
  if (audio == nullptr) return;
  emitter->SetCurrentCue(audio->GetCuePool()->GetCue(_SoundName));
  emitter->Play();
}

// Fills `out` row by row from v = 0. The four corners of a cell are in the order
// PerformDestruction hands to SetUV as indices 0 to 3.
bool Fracturing::BuildCells(const Sprite& sprite, std::vector<std::array<glm::vec2, 4>>& out) const {
  const Texture* image = sprite.GetTexture() != nullptr ? sprite.GetTexture()->getTexture() : nullptr;
  const float w = image != nullptr ? static_cast<float>(image->width) : 0.0f;
  const float h = image != nullptr ? static_cast<float>(image->height) : 0.0f;
  float divX = 1.0f, divY = 1.0f;
  if (const auto* animation = GetOwner()->GetComponent<SpriteAnimation>()) {
    divX = static_cast<float>(animation->GetFrameDivX());
    divY = static_cast<float>(animation->GetFrameDivY());
  }
  // A failed load leaves a size of 0: every cell would be NaN.
  if (w <= 0.0f || h <= 0.0f || divX < 1.0f || divY < 1.0f) {
    std::cerr << "Fracturing: object \"" << GetOwner()->name << "\" cannot break: the texture \""
              << sprite.getTexName() << "\" has no size" << (w > 0.0f && h > 0.0f ? " per animation frame" : "")
              << std::endl;
    return false;
  }
  const float columns = _NumSlices.x, rows = _NumSlices.y;
  // The pixel size cancels out, leaving 1 / (columns * divX): 4 columns on a sheet 2 frames wide
  // give u = 0.125, so the grid spans a single frame.
  const float u = (w / columns) / w / divX, v = (h / rows) / h / divY;
  // A fractional count rounds up: 2.5 columns give three cells, for c = 0, 1 and 2. A count of 0
  // adds none and still returns true. PerformDestruction repeats the same loop tests, so its
  // running cell index follows this order.
  for (int r = 0; static_cast<float>(r) < rows; ++r)
    for (int c = 0; static_cast<float>(c) < columns; ++c) {
      const float x0 = c * u, x1 = x0 + u, y0 = r * v, y1 = y0 + v;
      out.push_back({glm::vec2(x1, y1), glm::vec2(x0, y1), glm::vec2(x0, y0), glm::vec2(x1, y0)});
    }
  return true;
}

bool Fracturing::CheckBreakable() {
  for (int axis = 0; axis < 2; ++axis)
    ClampToLimit(_NumSlices[axis], kMaxSlices, "Fracturing", GetOwner()->name, axis == 0 ? "\"_NumSlices\" x" : "\"_NumSlices\" y");
  if (_SpawnArchetype.empty() ||
      std::find(fragmentOf.begin(), fragmentOf.end(), _SpawnArchetype) == fragmentOf.end())
    return true;
  // The message is printed once per component, while the refusal repeats on each attempt.
  if (!refusalSaid)
    std::cerr << "Fracturing: object \"" << GetOwner()->name << "\" is a fragment of the archetype \""
              << _SpawnArchetype << "\" and does not break into it again" << std::endl;
  refusalSaid = true;
  return false;
}

GameObjHandle Fracturing::MakeFragment(Space& space) {
  if (!_SpawnArchetype.empty()) {
    GameObjHandle made = MadeAtRunTime(space.InstantiateArchetypeByName(_SpawnArchetype, glm::vec2(0.0f, 0.0f)));
    if (!made.Get()) {
      std::cerr << "Fracturing: no archetype \"" << _SpawnArchetype << "\" to make a fragment of" << std::endl;
      return made;
    }
    // A piece inherits the whole chain plus its own archetype, which stops indirect loops too. If
    // an object breaks into A and A into B, the B pieces carry {A, B} and refuse to break into
    // either.
    if (auto* inner = made->GetComponent<Fracturing>()) {
      inner->fragmentOf = fragmentOf;
      inner->fragmentOf.push_back(_SpawnArchetype);
    }
    return made;
  }
  // Without an archetype the piece is assembled by hand, and InitializeObject runs only when all
  // four components are attached.
  GameObjHandle made = MadeAtRunTime(space.CreateObject("DestuctableObject"));
  Object* o = made.Get();
  o->CreateComponent<Sprite>();
  o->CreateComponent<Transform>();
  o->CreateComponent<RigidBody>();
  o->CreateComponent<Collider>();
  o->InitializeObject();
  return made;
}

void Fracturing::PerformDestruction(const FractureObjectEvent*) {
  if (!Gate() || !CheckBreakable()) return;
  Object* owner = GetOwner().Get();
  Space* space = GetSpace().Get();
  const Sprite* ownSprite = owner->GetComponent<Sprite>();
  Transform* ownTransform = owner->GetComponent<Transform>();
  if (ownSprite == nullptr || ownTransform == nullptr) {
    std::cerr << "Fracturing: object \"" << owner->name << "\" cannot break without a Sprite and a Transform"
              << std::endl;
    return;
  }
  // Built in a local, so a failure leaves the cells and fragments of an earlier break as they
  // were.
  std::vector<std::array<glm::vec2, 4>> grid;
  if (!BuildCells(*ownSprite, grid)) return;
  PlaySound();
  fragments.clear();
  cells = std::move(grid);
  // The checks that can refuse a break are all above, so a refused event neither closes the gate
  // nor moves the owner.
  alreadyFractured = true;
  fadeClock = 0.0f;
  if (_ResetFracturedFlagAfterTime) {
    timer.Reset();
    timer.SetEndTime(kRebreakWait);
  }

  savedTint = ownSprite->GetColor();
  GameObjHandle player;
  if (GameSession* session = GetGameSession()) {
    const std::vector<GameObjHandle> players = SessionServices::Tags(*session).Get("Player");
    if (!players.empty()) player = players.front();
  }
  const glm::vec2 scale = ownTransform->GetLocalScale();
  const glm::vec2 local = ownTransform->GetLocalTranslation();
  const glm::vec2 world = ownTransform->GetWorldTranslation();
  const float a = ownTransform->GetWorldRotation();
  // The position must be read before this shift; read afterwards, it would place the pieces far
  // away with the owner.
  if (_MoveOwnerOnDestruct) ownTransform->AddWorldTranslation(glm::vec2(0.0f, kMovedAway));
  const float columns = _NumSlices.x, rows = _NumSlices.y;
  const float fw = scale.x / columns, fh = scale.y / rows;
  // A share above 1 removes nothing.
  const float share = std::max(0.0f, (1.0f - _FracturePercent) * static_cast<float>(cells.size()));
  // _FracturePercent is the fraction kept: 0.75 on a 16-cell grid removes 4. The cast rounds down,
  // and a negative setting is capped at the whole grid.
  std::size_t remove = static_cast<std::size_t>(std::min(share, static_cast<float>(cells.size())));

  // MakeFragment can come back empty, so this collects the cells of the pieces that do exist and
  // keeps both lists aligned.
  std::vector<std::array<glm::vec2, 4>> kept;
  std::size_t cell = 0;
  for (int r = 0; static_cast<float>(r) < rows; ++r)
    for (int c = 0; static_cast<float>(c) < columns; ++c, ++cell) {
      GameObjHandle made = MakeFragment(*space);
      Object* o = made.Get();
      if (o == nullptr) continue;
      if (Sprite* sprite = o->GetComponent<Sprite>()) {
        sprite->SetZlayer(ownSprite->GetZlayer());
        sprite->vprop_SetTransparencySorted(true);
        CopyTexture(*sprite, *ownSprite);
      }
      Transform* t = o->GetComponent<Transform>();
      if (t != nullptr) {
        t->SetWorldScale(glm::vec2(fw, fh));
        // Offset of the cell's centre from the owner's world position, before the turn by `a`.
        // With a scale of 4, 4 columns and equal local and world positions, column 0 lies at -1.5.
        const float px = (c + 0.5f) * fw + local.x - scale.x / 2.0f - world.x;
        const float py = (r + 0.5f) * fh + local.y - scale.y / 2.0f - world.y;
        const float cs = std::cos(a), sn = std::sin(a);
        t->SetWorldTranslation(world + glm::vec2(px * cs - py * sn, px * sn + py * cs));
        t->SetRotation(a);
      }
      auto* body = o->GetComponent<RigidBody>();
      if (body != nullptr && !_ApplyPhysicsMaterial.empty()) body->set_physics_material(_ApplyPhysicsMaterial);
      if (auto* collider = o->GetComponent<Collider>()) {
        if (!_HasColliders) {
          collider->setGhost(true);
          collider->setSendEvents(false);
        } else if (!_CollidesWithPlayer && player.Get()) {
          collider->ignoreObj(player);
          o->AddTag("NOPLAYERCOLLIDE");
        }
      }
      if (body != nullptr) body->vpropSetGravityMult(_GravityMull);
      fragments.push_back(made);
      kept.push_back(cells[cell]);
    }
  cells = std::move(kept);

  SeedFragmentRandom();
  // Once every fragment is gone there is nothing left to pick from.
  for (; remove > 0 && !fragments.empty(); --remove) {
    const std::size_t i = static_cast<std::size_t>(FragmentRandom().Next()) % fragments.size();
    if (Object* o = fragments[i].Get()) o->Delete();
    fragments.erase(fragments.begin() + static_cast<std::ptrdiff_t>(i));
    // Must erase the same index as the line above, or the remaining pieces would show the UVs of
    // other cells.
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
  }

  for (std::size_t k = 0; k < fragments.size(); ++k) {
    Object* o = fragments[k].Get();
    Sprite* sprite = o != nullptr ? o->GetComponent<Sprite>() : nullptr;
    if (sprite == nullptr) continue;
    for (unsigned j = 0; j < 4; ++j) sprite->SetUV(j, cells[k][j]);
    sprite->scale_offset = ownSprite->scale_offset;
    sprite->SetTint(savedTint);
  }

  // Each pair is registered once, from its lower index: 4 pieces with colliders need 6 calls.
  if (_HasColliders && !_CollidesWithSelves)
    for (std::size_t k = 0; k < fragments.size(); ++k) {
      Object* o = fragments[k].Get();
      auto* collider = o != nullptr ? o->GetComponent<Collider>() : nullptr;
      if (collider == nullptr) continue;
      for (std::size_t m = k + 1; m < fragments.size(); ++m)
        if (fragments[m].Get()) collider->ignoreObj(fragments[m]);
    }

  // A placeholder's stand-in collider goes with the break (nothing sets one yet).
  if (const auto* placeholder = owner->GetComponent<BreakableObject>())
    if (Object* dummy = placeholder->dummyCollider.Get()) dummy->Delete();

  // Listeners get only the surviving pieces and the owner's position from before it was moved.
  // They are told before the launch velocities are added.
  PostDestructionEvent done;
  done.m_FragmentList = fragments;
  done.m_OriginalObject = GetOwner();
  done.m_OriginalTransform = world;
  owner->Dispatch(&done);
  ApplyFractureVelocities();
}

void Fracturing::ApplyFractureVelocities() {
  if (_VelMagRange == glm::vec2(0.0f, 0.0f) || fragments.empty()) return;
  const Object* first = fragments.front().Get();
  // The front piece speaks for all: if it is gone or has no RigidBody, none is launched.
  if (first == nullptr || first->GetComponent<RigidBody>() == nullptr) return;
  // Seeding again keeps the flight draws independent of how many draws the removal used.
  SeedFragmentRandom();
  for (const GameObjHandle& fragment : fragments) {
    // Converts degrees to radians. Angle and speed are drawn even for a piece without a body, so
    // the pieces after it keep their own values.
    const float angle = FragmentRandomIn(_VelAngleRange) * 0.0174533f;
    const glm::vec2 direction = tnt::RotateVector(glm::vec2(1.0f, 0.0f), angle);
    const float speed = FragmentRandomIn(_VelMagRange);
    const Object* o = fragment.Get();
    if (auto* body = o != nullptr ? o->GetComponent<RigidBody>() : nullptr) body->AddVelocity(direction * speed);
  }
}

void Fracturing::ApplyFadingEffect(float dt) {
  // Tested before the clock advances, so the pieces go in the update after the one that passes
  // delay plus fade time.
  if (fadeClock - _FadeDelay > _FadeTime) {
    if (_DestroyAfterFade) {
      for (const GameObjHandle& fragment : fragments)
        if (Object* o = fragment.Get()) o->Delete();
      fragments.clear();
    }
    if (_KillOwnerOnFadeDone) GetOwner()->Delete();
    return;
  }
  fadeClock += dt;
  if (fadeClock <= _FadeDelay) return;
  // Follows a quarter cosine: with a delay of 1 and a fade time of 2, a clock of 2 leaves cos(45
  // degrees), about 0.71 of the saved alpha.
  const float alpha = savedTint.a * std::cos((fadeClock - _FadeDelay) / _FadeTime * 3.1415927f / 2.0f);
  for (const GameObjHandle& fragment : fragments) {
    const Object* o = fragment.Get();
    Sprite* sprite = o != nullptr ? o->GetComponent<Sprite>() : nullptr;
    if (sprite == nullptr) continue;
    glm::vec4 tint = sprite->GetColor();
    tint.a = alpha;
    sprite->SetTint(tint);
  }
}

bool Fracturing::WhollyInView(const Object& object) {
  const Transform* t = object.GetComponent<Transform>();
  Space* space = object.GetSpace().Get();
  if (t == nullptr || space == nullptr) return false;
  const glm::vec2 scale = t->GetWorldScale(), centre = t->GetWorldTranslation();
  const float a = t->GetWorldRotation();
  // Absolute values give the upright box around the turned one: a 4 by 2 object at 90 degrees gets
  // half extents of 1 and 2.
  const float c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
  const glm::vec2 half(c * scale.x / 2.0f + s * scale.y / 2.0f, s * scale.x / 2.0f + c * scale.y / 2.0f);
  const Phys::AABB box(centre - half, centre + half);
  Phys::AABB view = space->getCameraAABB();
  // A view no more than 2.0 wide or high is left whole, as shrinking would collapse or invert that
  // side.
  if (view.maxX - view.minX > 2.0f && view.maxY - view.minY > 2.0f) {
    view.minX += 1.0f;
    view.minY += 1.0f;
    view.maxX -= 1.0f;
    view.maxY -= 1.0f;
  }
  return view.Contains(box);
}

void Fracturing::CheckCameraEnter() {
  Object* owner = GetOwner().Get();
  if (!WhollyInView(*owner)) return;
  const FractureObjectEvent event;
  owner->Dispatch(&event);
}

void Fracturing::Restore(glm::vec2 breakPosition, std::optional<glm::vec2> elsewhere) {
  Object* owner = GetOwner().Get();
  if (Transform* t = owner->GetComponent<Transform>()) {
    if (elsewhere)
      t->SetWorldTranslation(*elsewhere);
    else if (_MoveOwnerOnDestruct)
      t->SetWorldTranslation(breakPosition);
  }
  if (_HideOwnerOnDestruct)
    if (Sprite* sprite = owner->GetComponent<Sprite>()) sprite->SetVisible(true);
  // While this list has entries, Update goes on hiding or deleting the owner as its flags say, so
  // emptying it is what lets the restored sprite stay visible.
  fragments.clear();
  cells.clear();
  alreadyFractured = false;
}

}  // namespace QX
