#pragma once
// The player as the game builds it, standing on the floor with its weapon,
// under a camera (so slow motion and shakes run), in 1/60 s frames; weak
// spots to throw at.
#include "EventRecorder.h"
#include "PlayerTestSupport.h"
#include "audio/CuePool.h"
#include "audio/SoundCache.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/ParticleSystemData.h"

namespace QX::Testing {

class WeaponWorld : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    ObjectPresets::CreateCamera(space->GetHandle(), 0.0f, 0.0f);
    Standing();
    controller->weaponOn = true;
    weapon = controller->GetWeapon();
    ASSERT_NE(weapon, nullptr);
  }

  Transform* WeaponTransform() const { return weapon->GetOwner()->GetComponent<Transform>(); }
  glm::vec2 WeaponAt() const { return WeaponTransform()->GetWorldTranslation(); }
  float Gap() const { return glm::length(WeaponAt() - At()); }

  // A weak spot as a level holds one: a fixed ghost box tagged "WeakSpot".
  WeakSpot* MakeSpot(glm::vec2 at, int health = 10) {
    Object* o = space->CreateObject("Spot").Get();
    Transform* t = o->CreateComponent<Transform>();
    t->SetWorldTranslation(at);
    t->SetLocalScale({2.0f, 2.0f});
    o->CreateComponent<Sprite>();
    o->CreateComponent<ParticleSystemData>();
    RigidBody* rigid = o->CreateComponent<RigidBody>();
    Collider* collider = o->CreateComponent<Collider>();
    auto* spot = o->CreateComponent<WeakSpot>();
    spot->MaxHealth = health;
    o->InitializeObject();
    rigid->vpropSetBodyMode(1);
    collider->setGhost(true);
    o->AddTag("WeakSpot");
    return spot;
  }

  // The cues the detonation plays get one sound each from the audio fixtures,
  // so their plays show as channels in the emitters' groups.
  void GiveDetonationCuesSounds() {
    session->GetSessionSoundSpace()->soundCache->folder = QX_FIXTURES_DIR "/audio/sound/";
    for (const char* name : {"SmallExplode", "SonicBoom"}) {
      CueData* cue = Cue(name);
      cue->tracks.clear();
      cue->tracks.push_back(CueTrackData{{"half.wav"}, {}});
    }
  }

  static int Channels(const AudioEmitter* e) {
    int n = 0;
    if (e != nullptr && e->channelController != nullptr) e->channelController->getNumChannels(&n);
    return n;
  }

  PlayerWeapon* weapon = nullptr;
};

}  // namespace QX::Testing
