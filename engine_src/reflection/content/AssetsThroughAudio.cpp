// The stretch of the registration from the assets, the resource manager, tags, the action tree and the audio types, in registration order: each
// type with its methods, then its fields.
#include "audio/AudioEffect.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "audio/KProperty.h"
#include "audio/Music.h"
#include "core/TagSystem.h"
#include "gameplay/level/ActionTree.h"
#include "serialization/Assets.h"
#include "serialization/ResourceManager.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Fills db with reflection data, one braced block per class, so that each block can reuse the
// names C, methods and fields. A block builds rows that pair text, stating a signature or a type,
// with a binding made from a member pointer, then hands them to reg::RegisterClass under the
// class's qualified name. Text and binding are written separately, so a changed member needs both
// halves edited. The blocks share nothing but db, and their order is the order in which the
// classes reach it.
void RegisterAssetsThroughAudio(rtti_container& db) {
  {  // QX::ColliderAsset
    using C = QX::ColliderAsset;
    // The signature text is the method name, one space, then the parameter types joined by commas
    // without spaces, as in Remove (std::string,GameObjHandle) further down. The binding states
    // the same signature as a C++ function type, here one without parameters that returns const
    // Phys::BasePolygon *.
    const reg::MethodRow methods[] = {
      {"getPoly ()", "const Phys::BasePolygon *", reg::BindMethodAs<C, const Phys::BasePolygon *(), &C::getPoly>()},
    };
    // The last argument is the field list, and empty braces mean none. Standard C++ has no arrays
    // of length zero, so a class without fields passes {} instead of declaring an empty array.
    reg::RegisterClass<C>(db, "QX::ColliderAsset", methods, {});
  }
  {  // QX::PhysicsMaterialAsset
    using C = QX::PhysicsMaterialAsset;
    const reg::MethodRow methods[] = {
      {"getMaterial ()", "const Phys::PhysicsMaterial *", reg::BindMethodAs<C, const Phys::PhysicsMaterial *(), &C::getMaterial>()},
    };
    // The rows are locals of this block and end at its closing brace, so whatever db keeps from
    // them has to be taken over before RegisterClass returns.
    reg::RegisterClass<C>(db, "QX::PhysicsMaterialAsset", methods, {});
  }
  {  // QX::TextureAsset
    using C = QX::TextureAsset;
    const reg::MethodRow methods[] = {
      {"getTex ()", "const QX::Texture *", reg::BindMethodAs<C, const QX::Texture *(), &C::getTex>()},
      {"getTexture ()", "const QX::Texture *", reg::BindMethodAs<C, const QX::Texture *(), &C::getTexture>()},
    };
    reg::RegisterClass<C>(db, "QX::TextureAsset", methods, {});
  }
  {  // QX::ResourceManager
    using C = QX::ResourceManager;
    // The three asset classes returned here are registered by the blocks above, so their entries
    // come before this one. Four getters share the type QX::TextureAsset *(), which means a row
    // whose text says getDefaultNormal but whose binding points at &C::getDefaultSpecular would
    // still compile.
    const reg::MethodRow methods[] = {
      {"clear ()", "void", reg::BindMethodAs<C, void(), &C::clear>()},
      {"setup ()", "void", reg::BindMethodAs<C, void(), &C::setup>()},
      {"getDefaultTexture ()", "QX::TextureAsset *", reg::BindMethodAs<C, QX::TextureAsset *(), &C::getDefaultTexture>()},
      {"getDefaultCollider ()", "QX::ColliderAsset *", reg::BindMethodAs<C, QX::ColliderAsset *(), &C::getDefaultCollider>()},
      {"getDefaultPhysicsMaterial ()", "QX::PhysicsMaterialAsset *", reg::BindMethodAs<C, QX::PhysicsMaterialAsset *(), &C::getDefaultPhysicsMaterial>()},
      {"getDefaultNormal ()", "QX::TextureAsset *", reg::BindMethodAs<C, QX::TextureAsset *(), &C::getDefaultNormal>()},
      {"getDefaultSpecular ()", "QX::TextureAsset *", reg::BindMethodAs<C, QX::TextureAsset *(), &C::getDefaultSpecular>()},
      {"getDefaultEmissive ()", "QX::TextureAsset *", reg::BindMethodAs<C, QX::TextureAsset *(), &C::getDefaultEmissive>()},
    };
    reg::RegisterClass<C>(db, "QX::ResourceManager", methods, {});
  }
  {  // QX::TagSystem
    using C = QX::TagSystem;
    // GameObjHandle stands without a namespace in the text, whereas the resource manager's rows
    // write QX:: in full. A search by type text has to use the spelling of the row it is after.
    const reg::MethodRow methods[] = {
      {"Get (std::string)", "std::vector<GameObjHandle>", reg::BindMethodAs<C, std::vector<GameObjHandle>(std::string), &C::Get>()},
      {"Remove (std::string,GameObjHandle)", "void", reg::BindMethodAs<C, void(std::string, GameObjHandle), &C::Remove>()},
      {"Add (std::string,GameObjHandle)", "void", reg::BindMethodAs<C, void(std::string, GameObjHandle), &C::Add>()},
    };
    reg::RegisterClass<C>(db, "QX::TagSystem", methods, {});
  }
  {  // QX::ActionNode
    using C = QX::ActionNode;
    const reg::MethodRow methods[] = {
      {"Update (float)", "bool", reg::BindMethodAs<C, bool(float), &C::Update>()},
      {"SetActive (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetActive>()},
      {"GetChildNodes (int *)", "std::vector<std::unique_ptr<ActionNode> > *", reg::BindMethodAs<C, std::vector<std::unique_ptr<ActionNode> > *(int *), &C::GetChildNodes>()},
    };
    // A vector of unique_ptr can be moved but not copied, so code that reads _next through its
    // binding has to work on the vector in place. Writing _active through its binding sets the
    // bool directly and does not run SetActive.
    const reg::FieldRow fields[] = {
      {"_next", "std::vector<std::unique_ptr<ActionNode> >", reg::FieldOf<C, std::vector<std::unique_ptr<ActionNode> >>(&C::_next)},
      {"_active", "bool", reg::FieldOf<C, bool>(&C::_active)},
    };
    reg::RegisterClass<C>(db, "QX::ActionNode", methods, fields);
  }
  {  // QX::ActionTree
    using C = QX::ActionTree;
    // Update returns void here but bool in ActionNode, so a row copied from one class to the other
    // needs its return text and its function type changed.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    reg::RegisterClass<C>(db, "QX::ActionTree", methods, {});
  }
  {  // QX::AudioEffect
    using C = QX::AudioEffect;
    // The rows from this block down to QX::AudioSystem match those built by RegisterAudioEffect to
    // RegisterAudioSystem in Audio.cpp. A member that is added, renamed or retyped has to be
    // changed in both places to keep them equal.
    const reg::MethodRow methods[] = {
      {"SetLevel (float)", "void", reg::BindMethodAs<C, void(float), &C::SetLevel>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"SetFadeLength (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeLength>()},
      {"SetIntensity (float)", "void", reg::BindMethodAs<C, void(float), &C::SetIntensity>()},
    };
    reg::RegisterClass<C>(db, "QX::AudioEffect", methods, {});
  }
  {  // QX::KProperty
    using C = QX::KProperty;
    // Five members of different types are listed and no row tells which of them holds the
    // meaningful value, so a reader of a KProperty has to know the wanted type beforehand.
    const reg::FieldRow fields[] = {
      {"propLongLong", "uint64_t", reg::FieldOf<C, uint64_t>(&C::propLongLong)},
      {"propUnsigned", "unsigned int", reg::FieldOf<C, unsigned int>(&C::propUnsigned)},
      {"propInt", "int", reg::FieldOf<C, int>(&C::propInt)},
      {"propFloat", "float", reg::FieldOf<C, float>(&C::propFloat)},
      {"propBool", "bool", reg::FieldOf<C, bool>(&C::propBool)},
    };
    reg::RegisterClass<C>(db, "QX::KProperty", {}, fields);
  }
  {  // QX::CueTrackData
    using C = QX::CueTrackData;
    const reg::MethodRow methods[] = {
      {"SetDefaults ()", "void", reg::BindMethodAs<C, void(), &C::SetDefaults>()},
    };
    // The binding names the map through PropertyMap, while the text writes out its key and value
    // types. The text is a plain string and does not follow the alias if that is ever redefined.
    const reg::FieldRow fields[] = {
      {"filenames", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::filenames)},
      {"properties", "std::unordered_map<std::string, KProperty>", reg::FieldOf<C, PropertyMap>(&C::properties)},
    };
    reg::RegisterClass<C>(db, "QX::CueTrackData", methods, fields);
  }
  {  // QX::CueData
    using C = QX::CueData;
    const reg::MethodRow methods[] = {
      {"SetDefaults ()", "void", reg::BindMethodAs<C, void(), &C::SetDefaults>()},
      {"Print (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::Print>()},
    };
    const reg::FieldRow fields[] = {
      {"properties", "std::unordered_map<std::string, KProperty>", reg::FieldOf<C, PropertyMap>(&C::properties)},
      {"tracks", "std::vector<CueTrackData>", reg::FieldOf<C, std::vector<CueTrackData>>(&C::tracks)},
    };
    reg::RegisterClass<C>(db, "QX::CueData", methods, fields);
  }
  {  // QX::CuePool
    using C = QX::CuePool;
    // UpdateCueNameList and the cueNameList field are registered side by side, but reading the
    // field does not run the method.
    const reg::MethodRow methods[] = {
      {"UnloadCue (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::UnloadCue>()},
      {"UnloadEverything ()", "void", reg::BindMethodAs<C, void(), &C::UnloadEverything>()},
      {"SetSoundDirectory (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetSoundDirectory>()},
      {"UpdateCueNameList ()", "void", reg::BindMethodAs<C, void(), &C::UpdateCueNameList>()},
    };
    const reg::FieldRow fields[] = {
      {"cueNameList", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::cueNameList)},
    };
    reg::RegisterClass<C>(db, "QX::CuePool", methods, fields);
  }
  {  // QX::Music
    using C = QX::Music;
    // GetVolume and SetVolume are not a matching pair: the getter takes nothing, while the setter
    // wants an int ahead of the float.
    const reg::MethodRow methods[] = {
      {"Play ()", "void", reg::BindMethodAs<C, void(), &C::Play>()},
      {"Stop ()", "void", reg::BindMethodAs<C, void(), &C::Stop>()},
      {"GetVolume ()", "float", reg::BindMethodAs<C, float(), &C::GetVolume>()},
      {"ForceStop ()", "void", reg::BindMethodAs<C, void(), &C::ForceStop>()},
      {"SetVolume (int,float)", "void", reg::BindMethodAs<C, void(int, float), &C::SetVolume>()},
    };
    reg::RegisterClass<C>(db, "QX::Music", methods, {});
  }
  {  // QX::SOUND_DATA
    using C = QX::SOUND_DATA;
    const reg::FieldRow fields[] = {
      {"name", "std::string", reg::FieldOf<C, std::string>(&C::name)},
      {"length", "unsigned int", reg::FieldOf<C, unsigned int>(&C::length)},
      {"mode", "FMOD_MODE", reg::FieldOf<C, FMOD_MODE>(&C::mode)},
    };
    reg::RegisterClass<C>(db, "QX::SOUND_DATA", {}, fields);
  }
  {  // QX::AudioSystem
    using C = QX::AudioSystem;
    // Several rows can lead to one member. A pointer to a member function carries no default
    // arguments, so a row with a shorter signature lists the values for the missing trailing
    // parameters after the pointer. PlaySound (std::string) therefore ends up as PlaySound(name,
    // FMOD_MODE{0}, nullptr, nullptr), and the four-parameter row needs no extra values. PlayMusic
    // works alike, but its floats are given as addresses, since a floating-point value cannot be a
    // template argument before C++20.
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
    // Both fields have the same pointer type, so only the name text and the member pointer tell
    // them apart, and the two must agree within a row.
    const reg::FieldRow fields[] = {
      {"MUSIC_GROUP", "FMOD::ChannelGroup *", reg::FieldOf<C, FMOD::ChannelGroup *>(&C::MUSIC_GROUP)},
      {"SFX_GROUP", "FMOD::ChannelGroup *", reg::FieldOf<C, FMOD::ChannelGroup *>(&C::SFX_GROUP)},
    };
    reg::RegisterClass<C>(db, "QX::AudioSystem", methods, fields);
  }
}

}  // namespace rtti::content
