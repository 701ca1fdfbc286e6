// The components that start and switch music, and the listener.
#include "audio/AudioListener.h"
#include "audio/AudioSystem.h"
#include "audio/LevelMusic.h"
#include "audio/MusicControl.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"

namespace QX {

// Follows the owner's handle to its object, then its space, then that space's audio system. The
// first missing link gives null, so callers test only the result.
AudioSystem* AudioSystemOf(const GameObjHandle& owner) {
  Object* object = owner.Get();
  Space* space = object ? object->space.Get() : nullptr;
  return space ? space->GetSoundSpace() : nullptr;
}

// A null event or an other object that is gone counts as no contact. The player is recognised by
// its PlayerController component, not by a name.
bool IsPlayerContact(const CollisionEvent* event) {
  Object* other = event ? event->other_object.Get() : nullptr;
  return other && other->GetComponent(ComponentType::PlayerController) != nullptr;
}

// --- LevelMusic ---

void LevelMusic::Initialize() { started = false; }

void LevelMusic::Update(float) {
  // The flag is set after the first update even if StartPlaying was off or there was no audio
  // system, so switching StartPlaying on later starts nothing until Initialize clears the flag.
  if (started) return;
  StartMusic();
  started = true;
}

void LevelMusic::StartMusic() {
  if (StartPlaying) PlayMusic(Normal);
}

void LevelMusic::PlayMusic(MusicType type) {
  // Stays null for a value outside the three cases, and then nothing is played.
  const std::string* name = nullptr;
  switch (type) {
    case Normal: name = &NormalMusic; break;
    case LowPass: name = &LowPassMusic; break;
    case HighPass: name = &HighPassMusic; break;
  }
  AudioSystem* audio = AudioSystemOf(owner);
  // The last two arguments stand where MusicControl passes its Volume and FadeTimer; level music
  // fixes them at 1 and 0.6.
  if (name && audio) audio->PlayMusic(name->c_str(), 1.0f, 0.6f);
}

// --- MusicControl ---

void MusicControl::Initialize() {
  if (Object* self = owner.Get()) self->Connect(this, &MusicControl::OnCollision);
}

void MusicControl::OnCollision(const CollisionEvent* event) {
  if (!IsPlayerContact(event)) return;
  if (AudioSystem* audio = AudioSystemOf(owner)) audio->PlayMusic(MusicName.c_str(), Volume, FadeTimer);
}

// --- AudioListener ---

namespace {
constexpr FMOD_VECTOR kForward{0.0f, 0.0f, 1.0f};
constexpr FMOD_VECTOR kUp{0.0f, 1.0f, 0.0f};
bool gListenerExists = false;
AudioListener* gMostRecentListener = nullptr;
}  // namespace

AudioListener::AudioListener() {
  // The pointer is only dereferenced while the flag says that listener lives.
  if (gListenerExists && gMostRecentListener) gMostRecentListener->disable = true;
  gMostRecentListener = this;
  gListenerExists = true;
}

AudioListener::~AudioListener() {
  // A newer listener may have taken the pointer since, and it must keep it.
  if (gMostRecentListener == this) gMostRecentListener = nullptr;
}

bool AudioListener::ListenerExists() { return gListenerExists; }
AudioListener* AudioListener::MostRecent() { return gListenerExists ? gMostRecentListener : nullptr; }

void AudioListener::SendToLibrary() {
  AudioSystem* audio = AudioSystemOf(owner);
  if (audio && audio->system) audio->system->set3DListenerAttributes(0, &position, &velocity, &kForward, &kUp);
}

// `disable` is not consulted: every live listener moves listener 0.
void AudioListener::Update(float dt) {
  elapsed += dt;
  Object* self = owner.Get();
  if (Transform* t = self ? self->GetComponent<Transform>() : nullptr) {
    const glm::vec2 p = t->GetWorldTranslation();
    // The depth eases from -1010 towards -10 as time passes: elapsed 0 gives -10 - 1000, 0.09
    // gives -10 - 100 and 0.99 gives -10 - 10.
    position = {p.x, p.y, -10.0f - 1000.0f / (elapsed * 100.0f + 1.0f)};
    velocity = {position.x - oldPosition.x, position.y - oldPosition.y, position.z - oldPosition.z};
    // Stored only after the velocity is formed; the other order would make every velocity zero.
    oldPosition = position;
  }
  // Without a transform the last position and velocity are sent again.
  SendToLibrary();
  if (AudioSystem* audio = AudioSystemOf(owner)) {
    audio->SetListenerPosition(position);
    audio->SetListenerVelocity(velocity);
  }
}

void AudioListener::Destroy() {
  gListenerExists = false;
  if (gMostRecentListener == this) gMostRecentListener = nullptr;
  // The library's listener 0 outlasts this component, so it is moved away to z -1000 instead of
  // staying where the component last put it.
  position = {0.0f, 0.0f, -1000.0f};
  SendToLibrary();
}

}  // namespace QX
