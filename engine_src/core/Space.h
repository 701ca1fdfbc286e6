#pragma once
// One loaded level or overlay ("GAMEPLAY", "PauseSpace", "MainMenu", ...) with
// its own object and component pools, camera matrices and time scale.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <json/value.h>

#include "core/ComponentType.h"
#include "core/EventSys.h"
#include "core/Handle.h"
#include "core/InPlace.h"
#include "core/LevelSaveThread.h"
#include "core/MemoryManager.h"
#include "core/Object.h"
#include "core/RendererSettings.h"
#include "physics/Phys/AABB.h"
#include "physics/Phys/BoundingCircle.h"

namespace Phys {
class PhysicsSimulation;
}

namespace QX {

class ArchetypeAsset;
class AudioSystem;
class Component;
class ContactRelay;
class PhysicsDebugRelay;
class GameSession;
class DeferredRenderer;
class ParticleCache;
class Sprite;
class debugRenderer;
class GlobalFeedback;
class LevelSwitchManager;
class Space;
namespace Memory {
class ScratchPad;
}

/// Makes and deletes a space's debug renderer where its type is complete
/// (graphics/SpaceRendering.cpp).
debugRenderer* NewDebugRenderer();
struct DebugRendererDeleter {
  void operator()(debugRenderer* renderer) const noexcept;
};
/// The space's particle systems and renderer live inside it (an editor reads
/// them at the space's offsets); graphics/SpaceRendering.cpp makes and ends
/// them and checks these sizes. The cache builds its programs and the
/// renderer its GL objects only when a GL context is current.
template <>
struct InPlaceLife<ParticleCache> {
  static void Make(void* where, Space* owner);
  static void End(ParticleCache* cache) noexcept;
};
template <>
struct InPlaceLife<DeferredRenderer> {
  static void Make(void* where);
  static void End(DeferredRenderer* renderer) noexcept;
};
using ParticleCacheMember = InPlace<ParticleCache, 192, 16>;
using DeferredRendererMember = InPlace<DeferredRenderer, 8192, 16>;
void ResetParticleCache(ParticleCache* cache);
void UpdateParticleCache(ParticleCache* cache, float dt);
/// The level values a renderer holds.
RendererSettings& SettingsOf(DeferredRenderer* renderer);
/// True once the renderer has its GL objects.
bool RendererDraws(const DeferredRenderer* renderer);
void ResetDeferredRenderer(DeferredRenderer* renderer);
/// The camera rectangle the renderer's lights are culled against.
void SetLightCullingBounds(DeferredRenderer* renderer, const Phys::AABB& bounds);
/// Sends a level's vignette to the renderer's composite.
void SetRendererVignette(DeferredRenderer* renderer, glm::vec2 vignette);

/// Makes and deletes a space's level services where their types are complete
/// (gameplay/level/SpaceServices.cpp).
GlobalFeedback* NewGlobalFeedback(Space* owner);
struct GlobalFeedbackDeleter {
  void operator()(GlobalFeedback* feedback) const noexcept;
};
LevelSwitchManager* NewLevelSwitchManager(Space* owner);
struct LevelSwitchManagerDeleter {
  void operator()(LevelSwitchManager* manager) const noexcept;
};
/// The session's sound while a space pauses, resumes or empties, where the
/// audio system is complete (audio/SpaceAudio.cpp).
void SetSoundPaused(AudioSystem* audio, bool paused);
void StopSoundEffects(AudioSystem* audio);
/// The level services' share of a space's frame, run before its physics:
/// `dt` is the scaled step, `unscaledDt` the step the space was given.
void UpdateLevelServices(Space* space, float dt, float unscaledDt);
/// Tells the level services which level file the space is about to read.
void NoteLevelRead(Space* space, const std::string& levelName);

class Space : public HandleFuncs<Space>, public EventSys<Space> {
 public:
  /// Sees every component the frame step visits, with the time it is given;
  /// for tools that trace the update order.
  using UpdateObserver = void (*)(void* context, ComponentType type, Component* component, float dt);

  Space(std::string name, GameSession* session);
  virtual ~Space();
  Space(const Space&) = delete;
  Space& operator=(const Space&) = delete;

  // Lifetime.
  void Destroy() { dead = true; }
  bool IsSpaceDead() const { return dead; }
  bool IsDead() const { return dead; }
  void MarkDead() { dead = true; }
  /// Empties the space: every object is deleted and destroyed.
  void Reset();
  /// Builds the projection from the window size.
  void Load();

  // Frame steps.
  void Update(float dt);
  void EditorUpdateFrozen();
  /// The sprites' step of EditorUpdateFrozen alone: placed, culled and batched
  /// as their objects stand now, for a frame drawn before that step.
  void EditorUpdateSprites();
  void RenderSpace();
  /// RenderSpace without setting the clear colour (the editor's frozen frame).
  void RenderSpaceNoClear();
  /// Sets the clear colour and draws the debug lines and points, nothing else.
  void RenderGridlinesBack();
  /// Hands a sprite to the renderer, which batches it at once; nothing
  /// without a renderer.
  void addSpriteToRender(Sprite* sprite);
  void removeSpriteFromRender(Sprite* sprite);
  /// Hands the particle systems made since the last frame to the renderer,
  /// and takes the deleted ones out of it and destroys them.
  void UpdateRendererWithParticleSystems();
  /// Null while the renderer has no GL objects (a space made without a window).
  DeferredRenderer* GetRenderer() const { return RendererDraws(renderer.get()) ? renderer.get() : nullptr; }

  /// Asked for while any space updates or an event is dispatched, the load
  /// waits for the next safe point of the frame (the start of this space's
  /// next update, or the end of the frame), so no running component is
  /// destroyed under itself; between frames it happens at once.
  void LoadLevelFile(const std::string& levelName);
  /// True when the level's file is found and holds a JSON object.
  bool IsLevelReadable(const std::string& levelName) const;
  /// Empties the space, at the same moments as a load.
  void Clear();
  /// Carries out the queued loads and clears in the order asked, unless the
  /// frame is not at a safe point. Those asked for meanwhile wait again.
  void CarryOutLevelChanges();
  /// The level of the last queued load; empty when none waits.
  const std::string& GetPendingLevel() const;

  // Time and pause.
  float GetElapsedTime() const { return elapsedTime; }
  void Pause();
  void Unpause();
  bool IsPaused() const { return paused; }
  bool GetIsPaused() const { return paused; }

  // Objects.
  GameObjHandle CreateObject(std::string objectName);
  /// An object whose identifier the record it is about to read sets, so none
  /// is drawn for it (a level's objects and their children).
  GameObjHandle CreateObjectForRecord(std::string objectName);
  void QueueForDeletion(GameObjHandle object);
  /// Inserts a null entry for an unknown name.
  GameObjHandle GetObjectByName(const std::string& objectName);
  /// Every live object with the name, in pool order.
  std::vector<GameObjHandle> FindObjectsByName(const std::string& objectName);
  void DestroyQueuedObjects();
  void DestroyAllObjects();
  /// A copy of the source made after its record, or a new instance of the
  /// archetype it was made from, at `position`; initialised.
  GameObjHandle CloneObject(Object* source, const glm::vec2& position);

  // Level files and archetypes (SpaceLevelFile.cpp).
  /// Fills the space from a parsed level document.
  static void ReadLevel(const Json::Value& document, Space* space);
  /// The level document of the space: top-level objects and archetype
  /// instances, the archetypes used, clear colour and renderer settings.
  static void WriteLevel(Json::Value& document, Space* space);
  /// Builds the document now and writes it on the space's writer thread.
  void SaveLevelAsync(std::string path);
  /// An initialised instance of the named archetype placed at `position`;
  /// null when the archetype cannot be had.
  GameObjHandle InstantiateArchetypeByName(const std::string& archetypeName, const glm::vec2& position);
  /// The archetype the space knows by that name, loaded and cached on first
  /// use; null when there is none (the miss is cached too).
  ArchetypeAsset* ArchetypeByName(const std::string& archetypeName);
  /// The name an archetype instance's archetype goes by; empty for an object
  /// that is no instance.
  static std::string ArchetypeNameOf(const Object& object);
  GameObjHandle InstantiateArchetype(const ArchetypeAsset* asset, glm::vec2 position = glm::vec2(0.0f, 0.0f),
                                     bool initialise = true);
  /// Rebuilds every instance of the archetype from its document; each keeps
  /// its placement.
  void ResetAllArchetypeInstances(ArchetypeAsset* asset);
  /// Makes the object's record the archetype's document and writes its file.
  ArchetypeAsset* StoreArchetype(Object* object, const std::string& archetypeName);

  /// Archetypes are instantiated with InstantiateArchetype; these make nothing.
  GameObjHandle CreateObjectFromArchetype(const ArchetypeAsset*) { return GameObjHandle(); }
  GameObjHandle CreateObjectFromArchetype(const std::string) { return GameObjHandle(); }

  // Accessors.
  const std::string& GetName() const { return name; }
  GameSession* GetSession() const { return session; }
  GameSession* GetGameSession() const { return session; }
  AudioSystem* GetSoundSpace() const;
  ParticleCache* GetParticleCache() const { return particleCache.get(); }
  /// The space's screen effects, which know its camera.
  GlobalFeedback* GetGlobalFeedback() const { return globalFeedback.get(); }
  /// The space's level changes and checkpoint reloads.
  LevelSwitchManager* GetLevelSwitchManager() const { return levelSwitchManager.get(); }
  /// The space's physics world; its user data is the space.
  Phys::PhysicsSimulation* GetPhysicsSim() const { return physicsSim.get(); }
  /// Steps the simulation and turns its contact reports into collision events.
  ContactRelay* GetContactRelay() const { return contactRelay.get(); }
  /// The live camera rectangle in world units, rebuilt by every update.
  Phys::AABB& getCameraAABB() { return cameraAABB; }
  /// Centre of the camera rectangle and the squared distance to its corner.
  Phys::BoundingCircle getCameraBoundingCircle() const;
  UI_ManagerHandle GetUIManager() const { return uiManager; }
  void SetUIManager(UI_ManagerHandle manager) { uiManager = manager; }
  Memory::Manager<Object>& GetObjectManager() { return objectManager; }
  Memory::Manager_base* GetComponentManager(ComponentType type) const;
  void SetUpdateObserver(UpdateObserver observer, void* context) {
    updateObserver = observer;
    observerContext = context;
  }

  // Screen and world positions; screen y grows downwards.
  glm::vec2 convertScreenToWorld(int x, int y) const;
  glm::vec2 getMouseScreenPos() const;
  glm::vec2 getMouseWorldPos() const;

  // Matrices, rebuilt by every update.
  void BuildProjection();
  void BuildViewMatrices(glm::vec2 displayScale);

  GameSession* session;
  bool paused = false;
  bool dead = false;
  float elapsedTime = 0.0f;
  float timeScale = 1.0f;
  std::string name;
  Phys::AABB cameraAABB;
  ParticleCacheMember particleCache;
  /// Debug lines and points drawn over the frame.
  std::unique_ptr<debugRenderer, DebugRendererDeleter> debugDraw;
  std::unique_ptr<Phys::PhysicsSimulation> physicsSim;
  /// Declared after the simulation it listens to, so it goes first.
  std::unique_ptr<ContactRelay> contactRelay;
  /// The simulation's debug drawing into debugDraw; goes before both.
  std::unique_ptr<PhysicsDebugRelay> physicsDebugRelay;
  std::unique_ptr<GlobalFeedback, GlobalFeedbackDeleter> globalFeedback;
  std::unique_ptr<LevelSwitchManager, LevelSwitchManagerDeleter> levelSwitchManager;
  GameObjHandle camera;
  glm::vec3 viewPos{0.0f, 0.0f, 0.0f};
  glm::vec3 viewScale{1.0f, 1.0f, 0.0f};
  float viewRot = 0.0f;
  glm::mat4 ortho{1.0f};
  glm::mat4 viewMat{1.0f};
  glm::mat4 actual_view{1.0f};
  glm::vec4 clearColor{1.0f, 1.0f, 1.0f, 1.0f};
  UI_ManagerHandle uiManager;
  Memory::Manager<Object> objectManager;
  /// A scratch pad an editor may hang here; the engine makes and uses none.
  Memory::ScratchPad* sp = nullptr;
  std::unordered_map<std::string, GameObjHandle> objs_by_name;
  std::array<std::unique_ptr<Memory::Manager_base>, COMPONENT_NUM> componentManagers;
  std::vector<GameObjHandle> objectsToDelete;
  /// The archetypes the level uses, by the name they were asked for; null for
  /// one that could not be loaded. The resource manager owns the assets.
  std::unordered_map<std::string, ArchetypeAsset*> archetypes;
  /// The level's archetype-instance records that made no object (their
  /// archetype missing or unreadable), written back unchanged by a save so a
  /// repaired archetype file brings them back.
  std::vector<Json::Value> unmadeInstances;
  DeferredRendererMember renderer;
  /// The level's "renderer" values: the renderer's own members, which it
  /// reads every frame.
  RendererSettings& rendererSettings;
  /// Writer of the last level save; a space's end waits for it.
  LevelSaveThread saveThread;

 private:
  template <class... IdSource>
  GameObjHandle PlaceObject(std::string objectName, IdSource... idSource);
  /// Empties the space and reads the named level file into it.
  void ReadLevelFile(const std::string& levelName);

  /// One class's share of the frame step and of the editor's frozen frame.
  void UpdateComponents(ComponentType type, float dt);
  void EditorUpdateComponents(ComponentType type);
  void UpdateAllComponents(float dt);
  void EditorUpdateAllComponents();
  void ReleaseQueuedHandles();
  /// Ends one object now; an editor's record of it goes with it.
  void DestroyObjectNow(Object* object);
  glm::vec2 WindowSize() const;

  struct LevelChange {
    bool clear;         // else a load
    std::string level;  // the level to load
  };
  std::vector<LevelChange> levelChanges;
  UpdateObserver updateObserver = nullptr;
  void* observerContext = nullptr;
};

}  // namespace QX
