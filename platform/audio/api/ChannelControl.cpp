/*
 * Turns calls on channel and group handles into reads and writes of the mixer's state. The usual
 * path is to check the plain arguments, take the mixer's mutex, have the mixer resolve the handle,
 * and return FMOD_ERR_INVALID_HANDLE if that gives null. Settings shared by channels and groups go
 * through ControlState. Mode and 3-D settings exist only on a VoiceState, so a live group answers
 * those calls with FMOD_ERR_UNSUPPORTED. Resolved state pointers are used only while the lock is
 * held and must not be kept after the call.
 */
#include <cmath>

#include "api/AudioApi.h"
#include "decode/StreamSource.h"
#include "mixer/Envelope.h"
#include "mixer/Mixer.h"

namespace FMOD {

using QX::Audio::ControlState;
using QX::Audio::GroupState;
using QX::Audio::VoiceState;

namespace {

// Null passes, because set3DAttributes reads a null vector as "leave this one unchanged".
bool Finite(const FMOD_VECTOR* v) { return !v || (std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z)); }

}  // namespace

// Declares the lock and `c` in the calling method's own scope, so the mutex stays held until that
// method returns. It also returns from that method when the handle is dead, so it must stand as a
// full statement, not under an unbraced `if`.
#define QX_LOCK_CONTROL(c)                                 \
  std::lock_guard<std::mutex> lock_(m_mixer->mutex);       \
  ControlState* c = m_mixer->Control(this);                \
  if (!c) return FMOD_ERR_INVALID_HANDLE

// ---- ChannelControl --------------------------------------------------------

FMOD_RESULT ChannelControl::stop() {
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  // m_isGroup is fixed by the constructors, false in Channel and true in ChannelGroup, and that is
  // what makes the static_casts here and in the methods below valid.
  if (m_isGroup) {
    GroupState* g = m_mixer->Group(static_cast<ChannelGroup*>(this));
    if (!g) return FMOD_ERR_INVALID_HANDLE;
    m_mixer->StopGroup(g);
    return FMOD_OK;
  }
  VoiceState* v = m_mixer->Voice(static_cast<Channel*>(this));
  if (!v) return FMOD_ERR_INVALID_HANDLE;
  m_mixer->StopVoice(*v);
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::setPaused(bool paused) {
  QX_LOCK_CONTROL(c);
  c->paused = paused;
  return FMOD_OK;
}

// With a dead handle the output is not written, so the caller has to look at the result before the
// value. The volume, pitch and mute getters work the same way.
FMOD_RESULT ChannelControl::getPaused(bool* paused) {
  if (!paused) return FMOD_ERR_INVALID_PARAM;
  QX_LOCK_CONTROL(c);
  *paused = c->paused;
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::setVolume(float volume) {
  // Only NaN and infinity are refused. There is no clamping, so a negative volume or one above 1
  // is stored as given.
  if (!std::isfinite(volume)) return FMOD_ERR_INVALID_FLOAT;
  QX_LOCK_CONTROL(c);
  c->volume = volume;
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::getVolume(float* volume) {
  if (!volume) return FMOD_ERR_INVALID_PARAM;
  QX_LOCK_CONTROL(c);
  *volume = c->volume;
  return FMOD_OK;
}

// A negative pitch is not an error: -0.5 is stored as 0, and getPitch then reports 0.
FMOD_RESULT ChannelControl::setPitch(float pitch) {
  if (!std::isfinite(pitch)) return FMOD_ERR_INVALID_FLOAT;
  QX_LOCK_CONTROL(c);
  c->pitch = pitch < 0.0f ? 0.0f : pitch;  // no backwards playback
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::getPitch(float* pitch) {
  if (!pitch) return FMOD_ERR_INVALID_PARAM;
  QX_LOCK_CONTROL(c);
  *pitch = c->pitch;
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::setMute(bool mute) {
  QX_LOCK_CONTROL(c);
  c->mute = mute;
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::getMute(bool* mute) {
  if (!mute) return FMOD_ERR_INVALID_PARAM;
  QX_LOCK_CONTROL(c);
  *mute = c->mute;
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::setMode(FMOD_MODE mode) {
  if ((mode & FMOD_2D) && (mode & FMOD_3D)) return FMOD_ERR_INVALID_PARAM;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  // A live group gives FMOD_ERR_UNSUPPORTED and a released one FMOD_ERR_INVALID_HANDLE, so the
  // handle is resolved even though the group's state is not needed.
  if (m_isGroup) return m_mixer->Group(static_cast<ChannelGroup*>(this)) ? FMOD_ERR_UNSUPPORTED : FMOD_ERR_INVALID_HANDLE;
  VoiceState* v = m_mixer->Voice(static_cast<Channel*>(this));
  if (!v) return FMOD_ERR_INVALID_HANDLE;
  // If both loop bits are given, FMOD_LOOP_OFF wins. With neither, the voice keeps its present
  // setting.
  if (mode & FMOD_LOOP_OFF)
    v->loop = false;
  else if (mode & FMOD_LOOP_NORMAL)
    v->loop = true;
  if (mode & FMOD_2D) v->is3D = false;
  if (mode & FMOD_3D) v->is3D = true;
  if (mode & FMOD_3D_CUSTOMROLLOFF) v->customRolloff = true;
  // A stream source has a loop flag of its own, which must follow the voice's. It is written even
  // when this call changed no loop bit.
  if (v->stream) v->stream->loop.store(v->loop);
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::getMode(FMOD_MODE* mode) {
  if (!mode) return FMOD_ERR_INVALID_PARAM;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  if (m_isGroup) return m_mixer->Group(static_cast<ChannelGroup*>(this)) ? FMOD_ERR_UNSUPPORTED : FMOD_ERR_INVALID_HANDLE;
  VoiceState* v = m_mixer->Voice(static_cast<Channel*>(this));
  if (!v) return FMOD_ERR_INVALID_HANDLE;
  // Only the creation bits come from the sound. Loop and 3-D bits are rebuilt from the voice,
  // since setMode may have changed them since. A stream set to loop in 3-D reports
  // FMOD_CREATESTREAM, FMOD_LOOP_NORMAL and FMOD_3D.
  constexpr FMOD_MODE kCreation = FMOD_CREATESTREAM | FMOD_CREATESAMPLE | FMOD_CREATECOMPRESSEDSAMPLE;
  *mode = (v->sound->mode & kCreation) | (v->loop ? FMOD_LOOP_NORMAL : FMOD_LOOP_OFF) | (v->is3D ? FMOD_3D : FMOD_2D) |
          (v->customRolloff ? FMOD_3D_CUSTOMROLLOFF : 0);
  return FMOD_OK;
}

// The third vector is accepted but ignored. A 2-D voice gets FMOD_ERR_NEEDS3D and keeps its old
// position and velocity.
FMOD_RESULT ChannelControl::set3DAttributes(const FMOD_VECTOR* pos, const FMOD_VECTOR* vel, const FMOD_VECTOR*) {
  if (!Finite(pos) || !Finite(vel)) return FMOD_ERR_INVALID_FLOAT;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  if (m_isGroup) return m_mixer->Group(static_cast<ChannelGroup*>(this)) ? FMOD_ERR_UNSUPPORTED : FMOD_ERR_INVALID_HANDLE;
  VoiceState* v = m_mixer->Voice(static_cast<Channel*>(this));
  if (!v) return FMOD_ERR_INVALID_HANDLE;
  if (!v->is3D) return FMOD_ERR_NEEDS3D;
  if (pos) v->pos = *pos;
  if (vel) v->vel = *vel;
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::set3DCustomRolloff(FMOD_VECTOR* points, int numpoints) {
  if (numpoints < 0 || (numpoints > 0 && !points)) return FMOD_ERR_INVALID_PARAM;
  for (int i = 0; i < numpoints; ++i) {
    if (!Finite(&points[i])) return FMOD_ERR_INVALID_FLOAT;
    // Equal neighbouring distances are allowed: 0, 10, 10 passes and 0, 10, 5 fails. The whole
    // array is checked before anything is stored, so a refused one leaves the old curve in place.
    if (points[i].x < 0.0f || (i > 0 && points[i].x < points[i - 1].x)) return FMOD_ERR_INVALID_PARAM;
  }
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  if (m_isGroup) return m_mixer->Group(static_cast<ChannelGroup*>(this)) ? FMOD_ERR_UNSUPPORTED : FMOD_ERR_INVALID_HANDLE;
  VoiceState* v = m_mixer->Voice(static_cast<Channel*>(this));
  if (!v) return FMOD_ERR_INVALID_HANDLE;
  // Zero points empty the curve. The customRolloff flag is not touched here; setMode sets it.
  v->rolloff.assign(points, points + numpoints);
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::addDSP(int index, DSP* dsp) {
  if (!dsp || index < -1) return FMOD_ERR_INVALID_PARAM;
  QX_LOCK_CONTROL(c);
  QX::Audio::DspUnit* unit = dsp->m_unit;
  // A unit sits in one chain at a time, so one that already has an owner is refused, even if that
  // owner is this same control.
  if (unit->owner) return FMOD_ERR_DSP_INUSE;
  // An index past the end appends, just as -1 does: in a chain of two, index 5 puts the unit last
  // and index 1 puts it between them.
  if (index == -1 || index >= static_cast<int>(c->dsps.size()))
    c->dsps.push_back(unit);
  else
    c->dsps.insert(c->dsps.begin() + index, unit);
  unit->owner = c;
  unit->effect->Reset();
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::getDSPClock(unsigned long long* dspclock, unsigned long long* parentclock) {
  QX_LOCK_CONTROL(c);
  (void)c;
  // Both outputs take the same mixer clock, so times read from one channel or group can be used on
  // another. The control is looked up only to check the handle.
  if (dspclock) *dspclock = m_mixer->Clock();
  if (parentclock) *parentclock = m_mixer->Clock();
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::setDelay(unsigned long long dspclock_start, unsigned long long dspclock_end,
                                     bool stopchannels) {
  // An end of 0 means no limit and passes with any start. Otherwise start 1000 with end 500 is
  // refused, while an equal start and end are accepted.
  if (dspclock_end != 0 && dspclock_end < dspclock_start) return FMOD_ERR_INVALID_PARAM;
  QX_LOCK_CONTROL(c);
  c->delayStart = dspclock_start;
  c->delayEnd = dspclock_end;
  c->delayStop = stopchannels;
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::getDelay(unsigned long long* dspclock_start, unsigned long long* dspclock_end,
                                     bool* stopchannels) {
  QX_LOCK_CONTROL(c);
  if (dspclock_start) *dspclock_start = c->delayStart;
  if (dspclock_end) *dspclock_end = c->delayEnd;
  if (stopchannels) *stopchannels = c->delayStop;
  return FMOD_OK;
}

FMOD_RESULT ChannelControl::addFadePoint(unsigned long long dspclock, float volume) {
  if (!std::isfinite(volume)) return FMOD_ERR_INVALID_FLOAT;
  QX_LOCK_CONTROL(c);
  // The current clock is passed along with the point's own time, both in mixer ticks.
  QX::Audio::AddFadePoint(c->fades, m_mixer->Clock(), dspclock, volume);
  return FMOD_OK;
}

// ---- Channel ---------------------------------------------------------------

FMOD_RESULT Channel::setChannelGroup(ChannelGroup* channelgroup) {
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  VoiceState* v = m_mixer->Voice(this);
  if (!v) return FMOD_ERR_INVALID_HANDLE;
  // A null group means the master, so this is also the way to take a channel out of its group.
  GroupState* g = channelgroup ? m_mixer->Group(channelgroup) : m_mixer->Master();
  if (!g) return FMOD_ERR_INVALID_HANDLE;
  m_mixer->MoveVoice(*v, g);
  return FMOD_OK;
}

FMOD_RESULT Channel::isPlaying(bool* isplaying) {
  if (!isplaying) return FMOD_ERR_INVALID_PARAM;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  // For an ended sound this gives both false and FMOD_ERR_INVALID_HANDLE, so that result is the
  // normal sign of an end, not a failure to read the state.
  VoiceState* v = m_mixer->Voice(this);
  *isplaying = v != nullptr;
  return v ? FMOD_OK : FMOD_ERR_INVALID_HANDLE;
}

// ---- ChannelGroup ----------------------------------------------------------

FMOD_RESULT ChannelGroup::addGroup(ChannelGroup* group, bool, DSPConnection** connection) {
  // No connection object is handed out: the output is set to null even when the call fails, and
  // the clock flag is ignored.
  if (connection) *connection = nullptr;
  if (!group) return FMOD_ERR_INVALID_PARAM;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  GroupState* parent = m_mixer->Group(this);
  GroupState* child = m_mixer->Group(group);
  if (!parent || !child) return FMOD_ERR_INVALID_HANDLE;
  // The master cannot move, and a group cannot go below itself.
  if (child == m_mixer->Master() || QX::Audio::Mixer::IsAncestorOrSelf(child, parent)) return FMOD_ERR_INVALID_PARAM;
  m_mixer->AttachGroup(parent, child);
  return FMOD_OK;
}

FMOD_RESULT ChannelGroup::getNumChannels(int* numchannels) {
  if (!numchannels) return FMOD_ERR_INVALID_PARAM;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  GroupState* g = m_mixer->Group(this);
  if (!g) return FMOD_ERR_INVALID_HANDLE;
  *numchannels = g->voiceCount;
  return FMOD_OK;
}

FMOD_RESULT ChannelGroup::getChannel(int index, Channel** channel) {
  if (!channel) return FMOD_ERR_INVALID_PARAM;
  *channel = nullptr;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  GroupState* g = m_mixer->Group(this);
  if (!g) return FMOD_ERR_INVALID_HANDLE;
  // The valid range depends on the group's current voice count, so it can only be checked under
  // the lock. On a bad index the caller's pointer is already null.
  if (index < 0 || index >= g->voiceCount) return FMOD_ERR_INVALID_PARAM;
  int slot = g->firstVoice;
  // The group's voices form a linked list of slots, so index 2 follows `next` twice from the first
  // voice. The range check above keeps the walk inside the list.
  for (int i = 0; i < index; ++i) slot = m_mixer->VoiceAt(slot).next;
  *channel = m_mixer->Handle(slot);
  return FMOD_OK;
}

FMOD_RESULT ChannelGroup::release() {
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  GroupState* g = m_mixer->Group(this);
  if (!g) return FMOD_ERR_INVALID_HANDLE;
  if (g == m_mixer->Master()) return FMOD_ERR_INVALID_PARAM;
  m_mixer->ReleaseGroup(g);
  return FMOD_OK;
}

}  // namespace FMOD
