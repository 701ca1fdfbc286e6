/*
 * Runs a space's frame and owns the life of its objects. Update carries out waiting level changes,
 * destroys queued objects, rebuilds the matrices and the camera rectangle, and feeds the renderer;
 * unless the space is paused it then steps level services, physics and components, in that order.
 * EditorUpdateFrozen is the shorter path, without physics or elapsed time. Level loads and clears
 * share one queue, which is emptied only while SafePoint is not busy, so both frame steps try it
 * before they mark themselves busy.
 */
#include "core/Space.h"

#include <GL/glew.h>

#include <cmath>
#include <exception>
#include <iostream>
#include <new>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "core/ComponentTable.h"
#include "core/ComponentPool.h"
#include "core/EditorServices.h"
#include "core/SessionServices.h"
#include "core/SafePoint.h"
#include "physics/Collider.h"
#include "physics/PhysicsDebugRelay.h"
#include "physics/Phys/PhysicsSimulation.h"

namespace QX {

namespace detail {
Memory::Manager_base* ComponentManagerOf(Space* space, ComponentType type) {
  if (space == nullptr) ThrowNullHandle();
  return space->GetComponentManager(type);
}
}  // namespace detail

namespace {

// Particle step of the editor's frozen frame, which is given no time by its caller.
constexpr float kEditorFrozenStep = 1.0f / 60.0f;

// Adds up the taken slots page by page: with 64 slots to a page, pages with 60 and 64 free slots
// give 4 + 0 = 4.
int LiveCount(const Memory::Manager<Object>& pool) {
  int live = 0;
  for (int p = 0; p < pool.PageCount(); ++p) live += Memory::Manager<Object>::SlotsPerPage - pool.GetPage(p).freeCount;
  return live;
}

}  // namespace

// Members are built in the order the header declares them, not in the order of this list. The
// simulation must therefore stay declared before the two relays that take it, and the renderer
// before the reference to its settings. The helpers given `this` here must not use the component
// pools, which are filled only in the body.
Space::Space(std::string spaceName, GameSession* owner)
    : session(owner), name(std::move(spaceName)), particleCache(this),
      debugDraw(NewDebugRenderer()),
      physicsSim(std::make_unique<Phys::PhysicsSimulation>(this)),
      contactRelay(std::make_unique<ContactRelay>(*physicsSim)),
      physicsDebugRelay(std::make_unique<PhysicsDebugRelay>(*this, *physicsSim)),
      globalFeedback(NewGlobalFeedback(this)),
      levelSwitchManager(NewLevelSwitchManager(this)),
      rendererSettings(SettingsOf(renderer.get())) {
  for (int type = 0; type < COMPONENT_NUM; ++type) componentManagers[type] = kComponentTypes[type].makePool();
}

Space::~Space() {
  // Objects go first, while the component pools they give slots back to still
  // exist. A component's Destroy may create objects, so walk until none is left.
  while (LiveCount(objectManager) > 0) DestroyAllObjects();
  ReleaseQueuedHandles();
  for (auto& pool : componentManagers) pool.reset();
}

// The type is used as an index without a range check, so it must be below COMPONENT_NUM.
Memory::Manager_base* Space::GetComponentManager(ComponentType type) const {
  return componentManagers[static_cast<int>(type)].get();
}

AudioSystem* Space::GetSoundSpace() const { return session ? SessionServices::SoundSpace(*session) : nullptr; }

// Sets a flag and pauses the sound; the frame keeps running. Update reads the flag halfway, so
// deletions and camera matrices stay current while physics and components stand still.
void Space::Pause() {
  paused = true;
  if (AudioSystem* audio = GetSoundSpace()) SetSoundPaused(audio, true);
}

void Space::Unpause() {
  paused = false;
  if (AudioSystem* audio = GetSoundSpace()) SetSoundPaused(audio, false);
}

// Builds an object in a pool slot and files it under its name. An empty `idSource` picks Object's
// default constructor, IdFromRecord the one that leaves the identifier to the record.
template <class... IdSource>
GameObjHandle Space::PlaceObject(std::string objectName, IdSource... idSource) {
  void* slot = objectManager.getInstance_kek();
  Object* object;
  try {
    object = new (slot) Object(idSource...);
  } catch (...) {
    // No object exists if the constructor threw, so the slot is handed back without a destructor
    // call.
    objectManager.deleteblock(slot);
    throw;
  }
  object->space = GetHandle();
  object->name = std::move(objectName);
  GameObjHandle handle = object->GetHandle();
  // The key is read from the object because `objectName` has been moved from. A second object of
  // the same name takes over the entry; the first is then found only through FindObjectsByName.
  objs_by_name[object->name] = handle;
  return handle;
}

GameObjHandle Space::CreateObject(std::string objectName) { return PlaceObject(std::move(objectName)); }

GameObjHandle Space::CreateObjectForRecord(std::string objectName) {
  return PlaceObject(std::move(objectName), Object::IdFromRecord{});
}

void Space::QueueForDeletion(GameObjHandle object) { objectsToDelete.push_back(std::move(object)); }

GameObjHandle Space::GetObjectByName(const std::string& objectName) { return objs_by_name[objectName]; }

std::vector<GameObjHandle> Space::FindObjectsByName(const std::string& objectName) {
  std::vector<GameObjHandle> found;
  objectManager.ForEachOccupant([&](Object* object) {
    if (object->name == objectName) found.push_back(object->GetHandle());
  });
  return found;
}

void Space::DestroyQueuedObjects() {
  // The length is re-read each step: objects queued by a destructor go in this walk.
  for (std::size_t i = 0; i < objectsToDelete.size(); ++i) {
    // Fetched by index each time, since a push_back during the walk may move the vector's storage
    // and would invalidate an iterator.
    Object* object = objectsToDelete[i].Get();
    if (object == nullptr) continue;  // queued twice, already gone
    DestroyObjectNow(object);
  }
  ReleaseQueuedHandles();
}

void Space::ReleaseQueuedHandles() { objectsToDelete.clear(); }

void Space::DestroyAllObjects() {
  objectManager.ForEachOccupant([&](Object* object) {
    object->Delete();
    DestroyObjectNow(object);
  });
}

void Space::DestroyObjectNow(Object* object) {
  // A record left behind would keep the identifier taken: the same object
  // read again (a reload) would draw a fresh one.
  if (session != nullptr) SessionServices::EditorObjectGone(*session, *object);
  // Objects are made with placement new, so the destructor is called by hand, and the slot is
  // released only once it has finished with the memory.
  object->~Object();
  objectManager.deleteblock(object);
}

void Space::Reset() {
  if (AudioSystem* audio = GetSoundSpace()) StopSoundEffects(audio);
  DestroyAllObjects();
  // These records belong to the level being emptied; kept, they would be written into the next
  // level's save.
  unmadeInstances.clear();
  ReleaseQueuedHandles();
  // The next level takes its slots in ascending order, as in a fresh space.
  objectManager.RewindIfEmpty();
  for (auto& pool : componentManagers)
    if (pool) pool->RewindIfEmpty();
  physicsSim->RequestBroadPhaseRebuild();
  // Opaque black, whereas a newly made space starts with white.
  clearColor = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  ResetParticleCache(particleCache.get());
  ResetDeferredRenderer(renderer.get());
}

void Space::Load() { BuildProjection(); }

void Space::LoadLevelFile(const std::string& levelName) {
  levelChanges.push_back({false, levelName});
  CarryOutLevelChanges();
}

void Space::Clear() {
  levelChanges.push_back({true, std::string()});
  CarryOutLevelChanges();
}

void Space::CarryOutLevelChanges() {
  if (levelChanges.empty() || SafePoint::Busy()) return;
  std::vector<LevelChange> changes;
  // The queue is moved to a local list so that a request made while a level is read lands in the
  // emptied member and cannot disturb the loop below.
  changes.swap(levelChanges);
  // What the new objects ask for while they are read waits for the next safe point.
  SafePoint::BusyScope busy;
  for (const LevelChange& change : changes) {
    // Each change has its own guard: if the first of two loads throws, the failure is printed and
    // the second still runs.
    try {
      if (change.clear) {
        Reset();
      } else {
        if (AudioSystem* audio = GetSoundSpace()) StopSoundEffects(audio);
        NoteLevelRead(this, change.level);
        ReadLevelFile(change.level);
      }
    } catch (const std::exception& e) {
      std::cerr << (change.clear ? std::string("Clearing space \"") + name + "\""
                                 : "Loading level \"" + change.level + "\"")
                << " failed: " << e.what() << std::endl;
    }
  }
}

// Walks from the newest request back and skips clears: for load A, load B, clear it answers B. The
// result refers into the queue, so it must not be held across a queue change; the static string
// serves the empty case.
const std::string& Space::GetPendingLevel() const {
  static const std::string none;
  for (auto it = levelChanges.rbegin(); it != levelChanges.rend(); ++it)
    if (!it->clear) return it->level;
  return none;
}

glm::vec2 Space::WindowSize() const {
  int w = gWindowWidth, h = gWindowHeight;
  if (session != nullptr) SessionServices::WindowSize(*session, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Space::BuildProjection() {
  const glm::vec2 size = WindowSize();
  // Without a window size there is no projection to build; the last one stays.
  if (size.x == 0.0f || size.y == 0.0f) return;
  // The origin is the window's centre and y grows downwards: 1280 by 720 gives x from -640 to 640,
  // with 360 at the bottom edge and -360 at the top.
  ortho = glm::ortho(-size.x / 2, size.x / 2, size.y / 2, -size.y / 2, -1.0f, 100.0f);
}

void Space::BuildViewMatrices(glm::vec2 displayScale) {
  const glm::mat4 identity(1.0f);
  // Read from right to left: a world point is rotated, scaled to pixels, moved by viewPos, then
  // zoomed with y flipped. So viewPos counts in pixels, not world units.
  viewMat = glm::scale(identity, glm::vec3(viewScale.x, -viewScale.y, viewScale.z)) * glm::translate(identity, viewPos) *
            glm::scale(identity, glm::vec3(displayScale.x, displayScale.y, 1.0f)) *
            glm::rotate(identity, viewRot, glm::vec3(0.0f, 0.0f, 1.0f));
  // A zero here would make the matrix singular, and convertScreenToWorld needs its inverse.
  viewMat[2][2] = 1.0f;  // the z zoom starts at 0

  const float p = session != nullptr ? static_cast<float>(SessionServices::PixelsPerUnit(*session)) : displayScale.x;
  actual_view = glm::inverse(glm::translate(identity, -viewPos / p) *
                             glm::rotate(identity, -viewRot, glm::vec3(0.0f, 0.0f, 1.0f)));

  const float hx = p / (2.0f * viewScale.x) / 2.0f;
  const float hy = p / (2.0f * viewScale.y) / 2.0f;
  const float c = std::abs(std::cos(viewRot)), s = std::abs(std::sin(viewRot));
  // Half size of the upright box around the turned rectangle: half sizes 4 and 3 turned by 90
  // degrees give 3 and 4.
  const glm::vec2 extent(hx * c + hy * s, hx * s + hy * c);
  const glm::vec2 centre(-viewPos.x / displayScale.x, -viewPos.y / displayScale.y);
  cameraAABB = Phys::AABB(centre - extent, centre + extent);
}

Phys::BoundingCircle Space::getCameraBoundingCircle() const {
  Phys::BoundingCircle circle;
  circle.centre = glm::vec2(cameraAABB.minX + (cameraAABB.maxX - cameraAABB.minX) * 0.5f,
                            cameraAABB.minY + (cameraAABB.maxY - cameraAABB.minY) * 0.5f);
  const float dx = cameraAABB.maxX - circle.centre.x, dy = cameraAABB.maxY - circle.centre.y;
  // For a rectangle from (0,0) to (8,6) the centre is (4,3) and this is 16 + 9 = 25, a radius of
  // 5.
  circle.radiusSquared = dx * dx + dy * dy;
  return circle;
}

void Space::Update(float dt) {
  CarryOutLevelChanges();
  SafePoint::BusyScope busy;
  const float scaled = dt * timeScale;
  // Added before the pause check, so it also grows while paused. With a timeScale of 0.5, a step
  // of 0.02 adds 0.01.
  elapsedTime += scaled;
  BuildProjection();
  DestroyQueuedObjects();
  BuildViewMatrices(session != nullptr ? SessionServices::PixelScale(*session) : glm::vec2(1.0f, 1.0f));
  UpdateRendererWithParticleSystems();
  SetLightCullingBounds(renderer.get(), cameraAABB);
  if (paused) {
    if (session != nullptr) SessionServices::StopRumble(*session);
    return;
  }
  UpdateLevelServices(this, scaled, dt);
  contactRelay->Step(scaled);
  UpdateAllComponents(scaled);
}

void Space::UpdateComponents(ComponentType type, float dt) {
  const ComponentTypeFunctions& functions = ComponentFunctions(type);
  // With an observer set, even a class without a step is walked, so that the observer sees its
  // components.
  if (!functions.steps && updateObserver == nullptr) return;  // nothing to call
  functions.update(*componentManagers[static_cast<int>(type)], dt, {updateObserver, observerContext});
}

void Space::EditorUpdateComponents(ComponentType type) {
  const ComponentTypeFunctions& functions = ComponentFunctions(type);
  if (!functions.editorSteps && updateObserver == nullptr) return;
  functions.editorUpdate(*componentManagers[static_cast<int>(type)], {updateObserver, observerContext});
}

void Space::UpdateAllComponents(float dt) {
  // Sprites and lights first, with no time; then every updated class in type order.
  UpdateComponents(ComponentType::Sprite, 0.0f);
  UpdateComponents(ComponentType::LightComponent, 0.0f);
  for (int type = 0; type < COMPONENT_NUM; ++type)
    if (detail::kComponentUpdated[type]) UpdateComponents(static_cast<ComponentType>(type), dt);
}

void Space::EditorUpdateAllComponents() {
  for (ComponentType type : {ComponentType::Sprite, ComponentType::SpriteAnimation, ComponentType::ParticleSystemData,
                             ComponentType::ParticleEmitter, ComponentType::LightComponent,
                             ComponentType::TestComponent, ComponentType::Skeleton})
    EditorUpdateComponents(type);
}

void Space::EditorUpdateFrozen() {
  CarryOutLevelChanges();
  SafePoint::BusyScope busy;
  BuildProjection();
  for (std::size_t i = 0; i < objectsToDelete.size(); ++i) {
    Object* object = objectsToDelete[i].Get();
    if (object == nullptr) continue;
    object->~Object();
    objectManager.deleteblock(object);
  }
  UpdateParticleCache(particleCache.get(), kEditorFrozenStep);
  ReleaseQueuedHandles();
  const float p = session != nullptr ? static_cast<float>(SessionServices::PixelsPerUnit(*session)) : 1.0f;
  BuildViewMatrices(glm::vec2(p, p));
  EditorUpdateAllComponents();
  UpdateRendererWithParticleSystems();
}

void Space::EditorUpdateSprites() { EditorUpdateComponents(ComponentType::Sprite); }

glm::vec2 Space::convertScreenToWorld(int x, int y) const {
  const glm::vec2 size = WindowSize();
  // Undoes the projection's centring. In a 1280 by 720 window pixel (704,424) becomes (64,64);
  // with an unmoved, unturned camera at zoom 1 and 64 pixels per unit that is world (1,-1). The
  // view matrix is the one last built, so the answer follows that camera.
  const glm::vec4 screen(static_cast<float>(x) - size.x / 2, static_cast<float>(y) - size.y / 2, 0.0f, 1.0f);
  const glm::vec4 world = glm::inverse(viewMat) * screen;
  return {world.x, world.y};
}

glm::vec2 Space::getMouseScreenPos() const {
  return session != nullptr ? SessionServices::MouseScreenPos(*session) : glm::vec2(0.0f, 0.0f);
}

glm::vec2 Space::getMouseWorldPos() const {
  const glm::vec2 mouse = getMouseScreenPos();
  // Rounded first because the cast alone would cut 10.6 down to 10.
  return convertScreenToWorld(static_cast<int>(std::round(mouse.x)), static_cast<int>(std::round(mouse.y)));
}

}  // namespace QX
