// The registration of the classes of engine_src/audio/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioCueTrigger.h"
#include "audio/AudioEffect.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "audio/AudioScatter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "audio/DSPField.h"
#include "audio/KProperty.h"
#include "audio/LevelMusic.h"
#include "audio/Music.h"
#include "audio/MusicControl.h"
#include "audio/SoundScapeManager.h"
#include "audio/SoundScapeTrigger.h"
#include "core/Events.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "reflection/content/OverloadValues.h"

namespace rtti::content {

using namespace QX;

// Registers QX::AudioEffect in db, in the shape the functions below repeat for their own classes:
// alias the class as C, build local arrays of method rows, field rows or both, and pass them to
// reg::RegisterClass with the qualified name. A row joins descriptive text to a binding on the
// real member, and a field row may also carry the reg::Property mark. Methods listed with fewer
// parameters than the member takes get the remaining values from the binding. The functions do not
// call one another and share only db, so the order of calls sets the order of classes in it.
void RegisterAudioEffect(rtti_container& db) {
  using C = QX::AudioEffect;
  // All four methods have the type void(float), so a binding aimed at the wrong one, such as
  // SetLevel text beside &C::SetIntensity, would compile. Check the name and the pointer together
  // when copying a row.
  const reg::MethodRow methods[] = {
    {"SetLevel (float)", "void", reg::BindMethodAs<C, void(float), &C::SetLevel>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"SetFadeLength (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeLength>()},
    {"SetIntensity (float)", "void", reg::BindMethodAs<C, void(float), &C::SetIntensity>()},
  };
  // The array is gone once this function returns, so anything db needs later has to be taken out
  // of the rows during this call.
  reg::RegisterClass<C>(db, "QX::AudioEffect", methods, {});
}

void RegisterKProperty(rtti_container& db) {
  using C = QX::KProperty;
  // propLongLong is unsigned in spite of its name. A negative number stored in it reads back as a
  // large positive one: -1 becomes 18446744073709551615.
  const reg::FieldRow fields[] = {
    {"propLongLong", "uint64_t", reg::FieldOf<C, uint64_t>(&C::propLongLong)},
    {"propUnsigned", "unsigned int", reg::FieldOf<C, unsigned int>(&C::propUnsigned)},
    {"propInt", "int", reg::FieldOf<C, int>(&C::propInt)},
    {"propFloat", "float", reg::FieldOf<C, float>(&C::propFloat)},
    {"propBool", "bool", reg::FieldOf<C, bool>(&C::propBool)},
  };
  // The method list comes before the field list, so a class with fields only has to pass {} in the
  // third place to keep its rows in the fourth.
  reg::RegisterClass<C>(db, "QX::KProperty", {}, fields);
}

void RegisterCueTrackData(rtti_container& db) {
  using C = QX::CueTrackData;
  const reg::MethodRow methods[] = {
    {"SetDefaults ()", "void", reg::BindMethodAs<C, void(), &C::SetDefaults>()},
  };
  // The map's value type, KProperty, has its own registration in the function above. The binding
  // reaches the map through the alias PropertyMap, so a change of that alias also calls for a
  // change of the text here and in RegisterCueData.
  const reg::FieldRow fields[] = {
    {"filenames", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::filenames)},
    {"properties", "std::unordered_map<std::string, KProperty>", reg::FieldOf<C, PropertyMap>(&C::properties)},
  };
  reg::RegisterClass<C>(db, "QX::CueTrackData", methods, fields);
}

void RegisterCueData(rtti_container& db) {
  using C = QX::CueData;
  // CueTrackData has a SetDefaults row with the same text. The two stay apart because C is an
  // alias local to each function, so &C::SetDefaults means the member of CueData here.
  const reg::MethodRow methods[] = {
    {"SetDefaults ()", "void", reg::BindMethodAs<C, void(), &C::SetDefaults>()},
    {"Print (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::Print>()},
  };
  // tracks holds CueTrackData objects by value, so a cue owns its tracks, and copying the vector
  // copies the file names and properties of each track as well.
  const reg::FieldRow fields[] = {
    {"properties", "std::unordered_map<std::string, KProperty>", reg::FieldOf<C, PropertyMap>(&C::properties)},
    {"tracks", "std::vector<CueTrackData>", reg::FieldOf<C, std::vector<CueTrackData>>(&C::tracks)},
  };
  reg::RegisterClass<C>(db, "QX::CueData", methods, fields);
}

void RegisterCuePool(rtti_container& db) {
  using C = QX::CuePool;
  // The std::string parameters are taken by value, so neither UnloadCue nor SetSoundDirectory can
  // alter the string its caller holds.
  const reg::MethodRow methods[] = {
    {"UnloadCue (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::UnloadCue>()},
    {"UnloadEverything ()", "void", reg::BindMethodAs<C, void(), &C::UnloadEverything>()},
    {"SetSoundDirectory (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetSoundDirectory>()},
    {"UpdateCueNameList ()", "void", reg::BindMethodAs<C, void(), &C::UpdateCueNameList>()},
  };
  // The binding exposes the vector itself. A reader gets the names as they stood after the last
  // change to it, because no refresh through UpdateCueNameList is part of the access.
  const reg::FieldRow fields[] = {
    {"cueNameList", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::cueNameList)},
  };
  reg::RegisterClass<C>(db, "QX::CuePool", methods, fields);
}

void RegisterMusic(rtti_container& db) {
  using C = QX::Music;
  // SetVolume takes the int first. In a direct C++ call swapped arguments would convert without an
  // error: passing 0.5f and 2 gives the int 0 and the float 2.0.
  const reg::MethodRow methods[] = {
    {"Play ()", "void", reg::BindMethodAs<C, void(), &C::Play>()},
    {"Stop ()", "void", reg::BindMethodAs<C, void(), &C::Stop>()},
    {"GetVolume ()", "float", reg::BindMethodAs<C, float(), &C::GetVolume>()},
    {"ForceStop ()", "void", reg::BindMethodAs<C, void(), &C::ForceStop>()},
    {"SetVolume (int,float)", "void", reg::BindMethodAs<C, void(int, float), &C::SetVolume>()},
  };
  reg::RegisterClass<C>(db, "QX::Music", methods, {});
}

void RegisterSOUND_DATA(rtti_container& db) {
  using C = QX::SOUND_DATA;
  // AudioSystem's PlaySound takes a pointer to this struct as its third parameter, and mode has
  // the same FMOD_MODE type as that method's second parameter.
  const reg::FieldRow fields[] = {
    {"name", "std::string", reg::FieldOf<C, std::string>(&C::name)},
    {"length", "unsigned int", reg::FieldOf<C, unsigned int>(&C::length)},
    {"mode", "FMOD_MODE", reg::FieldOf<C, FMOD_MODE>(&C::mode)},
  };
  reg::RegisterClass<C>(db, "QX::SOUND_DATA", {}, fields);
}

void RegisterAudioSystem(rtti_container& db) {
  using C = QX::AudioSystem;
  // PlaySound and PlayMusic are each a single member listed under several signatures, with the
  // values after the pointer filling the parameters from the right. PlaySound
  // (std::string,FMOD_MODE) calls PlaySound(name, mode, nullptr, nullptr). PlayMusic (const char
  // *) passes FixedOne and then FixedTwo, while the row that already takes one float passes
  // FixedTwo alone. If either member gains a parameter, its shorter rows each need one more value
  // and its full row needs a longer signature.
  const reg::MethodRow methods[] = {
    {"PlaySound (std::string)", "FMOD::Channel *", reg::BindMethodAs<C, FMOD::Channel *(std::string), &C::PlaySound, FMOD_MODE{0}, nullptr, nullptr>()},
    {"PlaySound (std::string,FMOD_MODE)", "FMOD::Channel *", reg::BindMethodAs<C, FMOD::Channel *(std::string, FMOD_MODE), &C::PlaySound, nullptr, nullptr>()},
    {"PlaySound (std::string,FMOD_MODE,QX::SOUND_DATA *)", "FMOD::Channel *", reg::BindMethodAs<C, FMOD::Channel *(std::string, FMOD_MODE, QX::SOUND_DATA *), &C::PlaySound, nullptr>()},
    {"PlaySound (std::string,FMOD_MODE,QX::SOUND_DATA *,FMOD::ChannelGroup *)", "FMOD::Channel *", reg::BindMethodAs<C, FMOD::Channel *(std::string, FMOD_MODE, QX::SOUND_DATA *, FMOD::ChannelGroup *), &C::PlaySound>()},
    {"CreateGroup (const char *)", "FMOD::ChannelGroup *", reg::BindMethodAs<C, FMOD::ChannelGroup *(const char *), &C::CreateGroup>()},
    {"GetDSP (FMOD_DSP_TYPE)", "QX::AudioEffect *", reg::BindMethodAs<C, QX::AudioEffect *(FMOD_DSP_TYPE), &C::GetDSP>()},
    {"ForceStopPlayback ()", "void", reg::BindMethodAs<C, void(), &C::ForceStopPlayback>()},
    {"MakeDSP (FMOD_DSP_TYPE)", "FMOD::DSP *", reg::BindMethodAs<C, FMOD::DSP *(FMOD_DSP_TYPE), &C::MakeDSP>()},
    {"Update ()", "void", reg::BindMethodAs<C, void(), &C::Update>()},
    {"PlayMusic (const char *)", "void", reg::BindMethodAs<C, void(const char *), &C::PlayMusic, &reg::FixedOne, &reg::FixedTwo>()},
    {"PlayMusic (const char *,float)", "void", reg::BindMethodAs<C, void(const char *, float), &C::PlayMusic, &reg::FixedTwo>()},
    {"PlayMusic (const char *,float,float)", "void", reg::BindMethodAs<C, void(const char *, float, float), &C::PlayMusic>()},
    {"GetMasterGroup ()", "FMOD::ChannelGroup *", reg::BindMethodAs<C, FMOD::ChannelGroup *(), &C::GetMasterGroup>()},
    {"SetPaused (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetPaused>()},
    {"GetCuePool ()", "QX::CuePool *", reg::BindMethodAs<C, QX::CuePool *(), &C::GetCuePool>()},
    {"GetSound (std::string)", "FMOD::Sound *", reg::BindMethodAs<C, FMOD::Sound *(std::string), &C::GetSound>()},
    {"SetMusicVolume (int,float)", "void", reg::BindMethodAs<C, void(int, float), &C::SetMusicVolume>()},
    {"ResetListener ()", "void", reg::BindMethodAs<C, void(), &C::ResetListener>()},
    {"LoadAllAssetsFromCues ()", "void", reg::BindMethodAs<C, void(), &C::LoadAllAssetsFromCues>()},
    {"ClearGroups ()", "void", reg::BindMethodAs<C, void(), &C::ClearGroups>()},
    {"StopSFXGroup ()", "void", reg::BindMethodAs<C, void(), &C::StopSFXGroup>()},
  };
  // These are raw pointers into FMOD, so copying a field's value copies the address and leaves
  // both copies referring to the same channel group.
  const reg::FieldRow fields[] = {
    {"MUSIC_GROUP", "FMOD::ChannelGroup *", reg::FieldOf<C, FMOD::ChannelGroup *>(&C::MUSIC_GROUP)},
    {"SFX_GROUP", "FMOD::ChannelGroup *", reg::FieldOf<C, FMOD::ChannelGroup *>(&C::SFX_GROUP)},
  };
  reg::RegisterClass<C>(db, "QX::AudioSystem", methods, fields);
}

void RegisterAudioListener(rtti_container& db) {
  using C = QX::AudioListener;
  // This is the one class in the file that registers a Destroy method beside Initialize and
  // Update, so its row list cannot simply be copied from another component.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  // disable is registered without the reg::Property mark, unlike the bool switches of AudioEmitter
  // such as loop and playOnStart.
  const reg::FieldRow fields[] = {
    {"disable", "bool", reg::FieldOf<C, bool>(&C::disable)},
  };
  reg::RegisterClass<C>(db, "QX::AudioListener", methods, fields);
}

void RegisterAudioEmitter(rtti_container& db) {
  using C = QX::AudioEmitter;
  // Play, SetCue and Stop go through QX_REFLECT_METHOD instead of a plain member pointer. Stop
  // shows the need: it is listed with and without an argument, yet neither row supplies a fixed
  // value, and the address of an overloaded name has no single type for a template to deduce. The
  // shorter Play and SetCue rows do fill in values: Play () passes false, SetCue (const char *)
  // passes CueVolume and true, and SetCue (const char *,float) passes only true. CueVolume is
  // given by address because it fills a float parameter, whereas a bool can be a template argument
  // directly.
  const reg::MethodRow methods[] = {
    {"SetPosition (FMOD_VECTOR,FMOD_VECTOR)", "void", reg::BindMethodAs<C, void(FMOD_VECTOR, FMOD_VECTOR), &C::SetPosition>()},
    {"SetPositional (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetPositional>()},
    {"Play ()", "FMOD::ChannelGroup *", reg::BindMethodAs<C, FMOD::ChannelGroup *(), QX_REFLECT_METHOD(Play), false>()},
    {"Play (bool)", "FMOD::ChannelGroup *", reg::BindMethodAs<C, FMOD::ChannelGroup *(bool), QX_REFLECT_METHOD(Play)>()},
    {"SetCue (const char *)", "void", reg::BindMethodAs<C, void(const char *), QX_REFLECT_METHOD(SetCue), &CueVolume, true>()},
    {"SetCue (const char *,float)", "void", reg::BindMethodAs<C, void(const char *, float), QX_REFLECT_METHOD(SetCue), true>()},
    {"SetCue (const char *,float,bool)", "void", reg::BindMethodAs<C, void(const char *, float, bool), QX_REFLECT_METHOD(SetCue)>()},
    {"Stop (unsigned long long)", "void", reg::BindMethodAs<C, void(unsigned long long), QX_REFLECT_METHOD(Stop)>()},
    {"ForceStop ()", "void", reg::BindMethodAs<C, void(), &C::ForceStop>()},
    {"Stop ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Stop)>()},
    {"Pause ()", "void", reg::BindMethodAs<C, void(), &C::Pause>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // Six of the fields carry reg::Property: _positional, _lowpassCull, playOnStart, loop,
  // isFilenameAndNotCue and CueName. The others, among them the cue pointer, the position vectors,
  // the player handle and the channel group, are registered without it. A new field therefore
  // needs a decision on the mark as well as a row. Writing _positional through its binding sets
  // the bool alone and does not run SetPositional.
  const reg::FieldRow fields[] = {
    {"_currentCue", "QX::CueData *", reg::FieldOf<C, QX::CueData *>(&C::_currentCue)},
    {"_positional", "bool", reg::FieldOf<C, bool>(&C::_positional), {reg::Property}},
    {"_lowpassCull", "bool", reg::FieldOf<C, bool>(&C::_lowpassCull), {reg::Property}},
    {"_lifetime", "float", reg::FieldOf<C, float>(&C::_lifetime)},
    {"playOnStart", "bool", reg::FieldOf<C, bool>(&C::playOnStart), {reg::Property}},
    {"loop", "bool", reg::FieldOf<C, bool>(&C::loop), {reg::Property}},
    {"isFilenameAndNotCue", "bool", reg::FieldOf<C, bool>(&C::isFilenameAndNotCue), {reg::Property}},
    {"CueName", "std::string", reg::FieldOf<C, std::string>(&C::CueName), {reg::Property}},
    {"foundPlayer", "bool", reg::FieldOf<C, bool>(&C::foundPlayer)},
    {"isPlaying", "bool", reg::FieldOf<C, bool>(&C::isPlaying)},
    {"distanceTrigger", "bool", reg::FieldOf<C, bool>(&C::distanceTrigger)},
    {"_vel", "FMOD_VECTOR", reg::FieldOf<C, FMOD_VECTOR>(&C::_vel)},
    {"_pos", "FMOD_VECTOR", reg::FieldOf<C, FMOD_VECTOR>(&C::_pos)},
    {"_oldPos", "FMOD_VECTOR", reg::FieldOf<C, FMOD_VECTOR>(&C::_oldPos)},
    {"initialized", "bool", reg::FieldOf<C, bool>(&C::initialized)},
    {"player", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::player)},
    {"channelController", "FMOD::ChannelGroup *", reg::FieldOf<C, FMOD::ChannelGroup *>(&C::channelController)},
  };
  reg::RegisterClass<C>(db, "QX::AudioEmitter", methods, fields);
}

void RegisterLevelMusic(rtti_container& db) {
  using C = QX::LevelMusic;
  // PlayMusic takes the nested type MusicType here and has nothing to do with the PlayMusic of
  // AudioSystem, which takes text and two floats. The text spells the nested type in full,
  // QX::LevelMusic::MusicType.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"PlayMusic (QX::LevelMusic::MusicType)", "void", reg::BindMethodAs<C, void(QX::LevelMusic::MusicType), &C::PlayMusic>()},
  };
  // The music is held as three separate strings, not as a list, so a further kind of music needs
  // its own member and its own row.
  const reg::FieldRow fields[] = {
    {"StartPlaying", "bool", reg::FieldOf<C, bool>(&C::StartPlaying), {reg::Property}},
    {"NormalMusic", "std::string", reg::FieldOf<C, std::string>(&C::NormalMusic), {reg::Property}},
    {"LowPassMusic", "std::string", reg::FieldOf<C, std::string>(&C::LowPassMusic), {reg::Property}},
    {"HighPassMusic", "std::string", reg::FieldOf<C, std::string>(&C::HighPassMusic), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::LevelMusic", methods, fields);
}

void RegisterSoundScapeManager(rtti_container& db) {
  using C = QX::SoundScapeManager;
  // ChangeSFX takes its event as a pointer to const, so it reads the sounds to change to without
  // writing to the event through that pointer. The const is part of both the text and the function
  // type.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"ChangeSFX (const QX::SoundScapeTriggerEvent *)", "void", reg::BindMethodAs<C, void(const QX::SoundScapeTriggerEvent *), &C::ChangeSFX>()},
  };
  // The eighteen rows follow a pattern: three looping sounds with a name and a volume each make
  // six, and three random sounds with a name, a volume and a lowest and highest delay make twelve.
  // A fourth random sound would thus need four rows. The members are numbered one by one, so each
  // row's text and pointer must carry the same number; a row that says RandomSound2Volume but
  // binds RandomSound1Volume would compile, as both are floats.
  const reg::FieldRow fields[] = {
    {"LoopingSound1", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound1), {reg::Property}},
    {"LoopingSound1Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound1Volume), {reg::Property}},
    {"LoopingSound2", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound2), {reg::Property}},
    {"LoopingSound2Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound2Volume), {reg::Property}},
    {"LoopingSound3", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound3), {reg::Property}},
    {"LoopingSound3Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound3Volume), {reg::Property}},
    {"RandomSound1", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound1), {reg::Property}},
    {"RandomSound1Volume", "float", reg::FieldOf<C, float>(&C::RandomSound1Volume), {reg::Property}},
    {"RandomSound1MinDelay", "float", reg::FieldOf<C, float>(&C::RandomSound1MinDelay), {reg::Property}},
    {"RandomSound1MaxDelay", "float", reg::FieldOf<C, float>(&C::RandomSound1MaxDelay), {reg::Property}},
    {"RandomSound2", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound2), {reg::Property}},
    {"RandomSound2Volume", "float", reg::FieldOf<C, float>(&C::RandomSound2Volume), {reg::Property}},
    {"RandomSound2MinDelay", "float", reg::FieldOf<C, float>(&C::RandomSound2MinDelay), {reg::Property}},
    {"RandomSound2MaxDelay", "float", reg::FieldOf<C, float>(&C::RandomSound2MaxDelay), {reg::Property}},
    {"RandomSound3", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound3), {reg::Property}},
    {"RandomSound3Volume", "float", reg::FieldOf<C, float>(&C::RandomSound3Volume), {reg::Property}},
    {"RandomSound3MinDelay", "float", reg::FieldOf<C, float>(&C::RandomSound3MinDelay), {reg::Property}},
    {"RandomSound3MaxDelay", "float", reg::FieldOf<C, float>(&C::RandomSound3MaxDelay), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::SoundScapeManager", methods, fields);
}

void RegisterSoundScapeTrigger(rtti_container& db) {
  using C = QX::SoundScapeTrigger;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
  };
  // The names match those of SoundScapeManager, but the rows list the six sounds first and their
  // six volumes after, where the manager keeps each volume next to its sound. The trigger also has
  // no delay fields, so it offers no MinDelay or MaxDelay to pair with the manager's.
  const reg::FieldRow fields[] = {
    {"LoopingSound1", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound1), {reg::Property}},
    {"LoopingSound2", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound2), {reg::Property}},
    {"LoopingSound3", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound3), {reg::Property}},
    {"RandomSound1", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound1), {reg::Property}},
    {"RandomSound2", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound2), {reg::Property}},
    {"RandomSound3", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound3), {reg::Property}},
    {"LoopingSound1Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound1Volume), {reg::Property}},
    {"LoopingSound2Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound2Volume), {reg::Property}},
    {"LoopingSound3Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound3Volume), {reg::Property}},
    {"RandomSound1Volume", "float", reg::FieldOf<C, float>(&C::RandomSound1Volume), {reg::Property}},
    {"RandomSound2Volume", "float", reg::FieldOf<C, float>(&C::RandomSound2Volume), {reg::Property}},
    {"RandomSound3Volume", "float", reg::FieldOf<C, float>(&C::RandomSound3Volume), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::SoundScapeTrigger", methods, fields);
}

void RegisterDSPField(rtti_container& db) {
  using C = QX::DSPField;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // whatToDSP is the only row in this file with a fifth value, the true after the property list.
  // Row values go by position, so the braces around reg::Property have to stay in fourth place for
  // that true to land where it belongs.
  const reg::FieldRow fields[] = {
    {"whatToDSP", "QX::MY_DSP_TYPES", reg::FieldOf<C, QX::MY_DSP_TYPES>(&C::whatToDSP), {reg::Property}, true},
    {"intensity", "float", reg::FieldOf<C, float>(&C::intensity), {reg::Property}},
    {"fieldRange", "float", reg::FieldOf<C, float>(&C::fieldRange), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::DSPField", methods, fields);
}

void RegisterAudioCueTrigger(rtti_container& db) {
  using C = QX::AudioCueTrigger;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
  };
  // The flag is named IsCueNotFilename here and in AudioScatter, but AudioEmitter words its own
  // the other way round, as isFilenameAndNotCue. Each row has to follow the member of its own
  // class, so these rows cannot be shared by copying.
  const reg::FieldRow fields[] = {
    {"PlaysOnce", "bool", reg::FieldOf<C, bool>(&C::PlaysOnce), {reg::Property}},
    {"IsCueNotFilename", "bool", reg::FieldOf<C, bool>(&C::IsCueNotFilename), {reg::Property}},
    {"CueName", "std::string", reg::FieldOf<C, std::string>(&C::CueName), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::AudioCueTrigger", methods, fields);
}

void RegisterAudioScatter(rtti_container& db) {
  using C = QX::AudioScatter;
  // IsEnabled and SetEnabled cover the same state by name as the enabled field below, which gives
  // reflection two routes to it.
  const reg::MethodRow methods[] = {
    {"SetEnabled (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetEnabled>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"IsEnabled ()", "bool", reg::BindMethodAs<C, bool(), &C::IsEnabled>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"RefreshDuration ()", "void", reg::BindMethodAs<C, void(), &C::RefreshDuration>()},
  };
  // Setting enabled through its field binding stores the bool and nothing more; SetEnabled runs
  // only when called through its method row. The same holds for constDuration and randDuration:
  // changing them this way does not call RefreshDuration.
  const reg::FieldRow fields[] = {
    {"constDuration", "float", reg::FieldOf<C, float>(&C::constDuration), {reg::Property}},
    {"randDuration", "float", reg::FieldOf<C, float>(&C::randDuration), {reg::Property}},
    {"IsCueNotFilename", "bool", reg::FieldOf<C, bool>(&C::IsCueNotFilename), {reg::Property}},
    {"CueName", "std::string", reg::FieldOf<C, std::string>(&C::CueName), {reg::Property}},
    {"enabled", "bool", reg::FieldOf<C, bool>(&C::enabled), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::AudioScatter", methods, fields);
}

void RegisterMusicControl(rtti_container& db) {
  using C = QX::MusicControl;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // All three fields carry reg::Property, so this class registers no field that lacks the mark.
  // MusicName is a std::string, whereas AudioSystem's PlayMusic takes const char *, so handing the
  // name over needs c_str(), whose pointer is valid only while the string is left unchanged.
  const reg::FieldRow fields[] = {
    {"Volume", "float", reg::FieldOf<C, float>(&C::Volume), {reg::Property}},
    {"FadeTimer", "float", reg::FieldOf<C, float>(&C::FadeTimer), {reg::Property}},
    {"MusicName", "std::string", reg::FieldOf<C, std::string>(&C::MusicName), {reg::Property}},
  };
  // The name text is separate from the template argument C, so renaming the class means editing
  // this string too; the compiler reports a stale alias but not a stale string.
  reg::RegisterClass<C>(db, "QX::MusicControl", methods, fields);
}

}  // namespace rtti::content
