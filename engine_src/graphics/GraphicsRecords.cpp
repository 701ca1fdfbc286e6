// The records of the rendering components.
#include "serialization/ComponentRecordLists.h"

#include "graphics/LightComponent.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Skeleton.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "serialization/ComponentRecord.h"

namespace QX {

namespace {

// Pairs members of Sprite with the names they have in a record. The member is a template argument,
// so renaming it stops the build here, while the quoted name is plain text and has to be kept in
// step by hand.
const RecordLayout<Sprite>& SpriteFields() {
  using C = Sprite;
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for whoever holds it. The other layouts here work the same way.
  static const RecordLayout<C> fields{
      Field<&C::tintColor>("tintColor"),
      Field<&C::scale_offset>("scale_offset"),
      Field<&C::translation_offset>("translation_offset"),
      Field<&C::rotation_offset>("rotation_offset"),
      Field<&C::zlayer>("zlayer"),
      Field<&C::depth>("depth"),
      Field<&C::blendType>("blendType"),
      Field<&C::texture_name>("texture_name"),
      Field<&C::material_name>("material_name"),
      Field<&C::visible>("visible"),
      Field<&C::transparent_layer>("transparent_layer"),
      Field<&C::uvOverwrite>("uvOverwrite"),
  };
  return fields;
}

// Holds the progress of playback, such as currentTime, currentFrame and playing, beside the
// settings firstUV, frameRate and Loop, so a record describes an animation part-way through as
// well as its setup.
const RecordLayout<SpriteAnimation>& SpriteAnimationFields() {
  using C = SpriteAnimation;
  // The capital in "Loop" belongs to the name, whereas ParticleSystemData has a lower-case
  // "looping"; the two are not interchangeable.
  static const RecordLayout<C> fields{
      Field<&C::currentUV>("currentUV"),
      Field<&C::firstUV>("firstUV"),
      Field<&C::frameSize>("frameSize"),
      Field<&C::currentTime>("currentTime"),
      Field<&C::frameRate>("frameRate"),
      Field<&C::startframe>("startframe"),
      Field<&C::endframe>("endframe"),
      Field<&C::currentFrame>("currentFrame"),
      Field<&C::playing>("playing"),
      Field<&C::frameDiv>("frameDiv"),
      Field<&C::pixOffset>("pixOffset"),
      Field<&C::Loop>("Loop"),
  };
  return fields;
}

// Some names also occur in the Sprite layout, among them zlayer, depth, texture_name and
// material_name. The layouts are separate objects, so a change to one of these names in one has no
// effect on the other.
const RecordLayout<ParticleSystemData>& ParticleSystemDataFields() {
  using C = ParticleSystemData;
  // Limits are listed as single fields, for example minSize and maxSize, and nothing here checks
  // that the smaller one comes first. The trailing underscore of "emissive_" is part of the record
  // name.
  static const RecordLayout<C> fields{
      Field<&C::zlayer>("zlayer"),
      Field<&C::timeWarmth>("timeWarmth"),
      Field<&C::minDuration>("minDuration"),
      Field<&C::duration>("duration"),
      Field<&C::velocity>("velocity"),
      Field<&C::startColor>("startColor"),
      Field<&C::endColor>("endColor"),
      Field<&C::numParticles>("numParticles"),
      Field<&C::emissionRate>("emissionRate"),
      Field<&C::startPosition>("startPosition"),
      Field<&C::minSize>("minSize"),
      Field<&C::maxSize>("maxSize"),
      Field<&C::speed>("speed"),
      Field<&C::looping>("looping"),
      Field<&C::acceleration>("acceleration"),
      Field<&C::useTexture>("useTexture"),
      Field<&C::texture_name>("texture_name"),
      Field<&C::pst>("pst"),
      Field<&C::emissive_>("emissive_"),
      Field<&C::material_name>("material_name"),
      Field<&C::TransparencySorted>("TransparencySorted"),
      Field<&C::effectIntensity>("effectIntensity"),
      Field<&C::growRate>("growRate"),
      Field<&C::minRandSpeed>("minRandSpeed"),
      Field<&C::maxRandSpeed>("maxRandSpeed"),
      Field<&C::minRandVel>("minRandVel"),
      Field<&C::maxRandVel>("maxRandVel"),
      Field<&C::minSpinIntensity>("minSpinIntensity"),
      Field<&C::maxSpinIntensity>("maxSpinIntensity"),
      Field<&C::activeIntermediateColors>("activeIntermediateColors"),
      Field<&C::intColor1>("intColor1"),
      Field<&C::intColor2>("intColor2"),
      Field<&C::intColor3>("intColor3"),
      Field<&C::depth>("depth"),
      Field<&C::translateSystem>("translateSystem"),
      Field<&C::cullingBoxFatten>("cullingBoxFatten"),
      Field<&C::update_every_x_frames>("update_every_x_frames"),
  };
  return fields;
}

// Describes the emitter on its own; the particle settings are in the ParticleSystemData layout,
// and neither layout refers to the other.
const RecordLayout<ParticleEmitter>& ParticleEmitterFields() {
  using C = ParticleEmitter;
  // custom_behavior_name and custom_behavior_shader_name are two independent fields, so setting
  // one leaves the other as it was.
  static const RecordLayout<C> fields{
      Field<&C::id>("id"),
      Field<&C::spawnOnEdge>("spawnOnEdge"),
      Field<&C::width>("width"),
      Field<&C::height>("height"),
      Field<&C::emission>("emission"),
      Field<&C::shape>("shape"),
      Field<&C::lineOption>("lineOption"),
      Field<&C::startRotation>("startRotation"),
      Field<&C::custom_behavior_name>("custom_behavior_name"),
      Field<&C::custom_behavior_shader_name>("custom_behavior_shader_name"),
      Field<&C::GetOriginFromTransform>("GetOriginFromTransform"),
  };
  return fields;
}

// Both intensity and color_intensity are listed, as separate members with separate names, so
// neither can stand in for the other.
const RecordLayout<LightComponent>& LightComponentFields() {
  using C = LightComponent;
  static const RecordLayout<C> fields{
      Field<&C::depth>("depth"),
      Field<&C::color>("color"),
      Field<&C::intensity>("intensity"),
      Field<&C::quadratic_vs_linear>("quadratic_vs_linear"),
      Field<&C::radius>("radius"),
      Field<&C::type>("type"),
      Field<&C::color_intensity>("color_intensity"),
  };
  return fields;
}

// The layer is called SkeletonZLayer here, not zlayer as in the Sprite and ParticleSystemData
// layouts.
const RecordLayout<Skeleton>& SkeletonFields() {
  using C = Skeleton;
  static const RecordLayout<C> fields{
      Field<&C::atlas_name>("atlas_name"),
      Field<&C::json_name>("json_name"),
      Field<&C::default_animation>("default_animation"),
      Field<&C::flip>("flip"),
      Field<&C::texture_scale>("texture_scale"),
      Field<&C::draw_debug_bones>("draw_debug_bones"),
      Field<&C::offset>("offset"),
      Field<&C::SkeletonZLayer>("SkeletonZLayer"),
  };
  return fields;
}

}  // namespace

// Enters the layouts of this group into the table it is given. A layout function does nothing
// until it is called here, so a new rendering component needs both its own function and a line
// below. The type in angle brackets has to be the one the layout was built for.
void AddGraphicsRecords(ComponentRecordTable& table) {
  table.Add<Sprite>(SpriteFields());
  table.Add<SpriteAnimation>(SpriteAnimationFields());
  table.Add<ParticleSystemData>(ParticleSystemDataFields());
  table.Add<ParticleEmitter>(ParticleEmitterFields());
  table.Add<LightComponent>(LightComponentFields());
  table.Add<Skeleton>(SkeletonFields());
}

}  // namespace QX
