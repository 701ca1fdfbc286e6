// The stretch of the registration from the particle types, in registration order: each
// type with its methods, then its fields.
#include "graphics/ParticleCache.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystem.h"
#include "graphics/ParticleSystemData.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Describes the particle types to the reflection container, so that their members can be listed
// and reached by name at run time. Each braced block aliases one type as C, builds constant tables
// of method rows and field rows, and hands them to reg::RegisterClass with the type's qualified
// name. A row pairs readable text with a binding made from a member pointer, and may add tags such
// as a getter or setter label. The blocks share nothing but db, and no particle object is created
// or updated here. EmitterShapeOptions goes in ahead of ParticleSystemData, which holds one by
// value in its eso field.
void RegisterParticles(rtti_container& db) {
  {  // QX::EmitterShapeOptions
    using C = QX::EmitterShapeOptions;
    // A field row is positional: name, type text, accessor, tag list, then a flag. The three rows
    // typed EmissionBehavior, EmitterShape and LineEmitterOption set the flag to true, and they
    // need the empty braces before it because the fifth slot cannot be reached without filling the
    // fourth. The bool and float rows stop after the accessor and leave both at their defaults. A
    // new field of one of those three types should copy the longer form.
    const reg::FieldRow fields[] = {
      {"spawnOnEdge", "bool", reg::FieldOf<C, bool>(&C::spawnOnEdge)},
      {"width", "float", reg::FieldOf<C, float>(&C::width)},
      {"height", "float", reg::FieldOf<C, float>(&C::height)},
      {"startRotation", "float", reg::FieldOf<C, float>(&C::startRotation)},
      {"emission", "QX::EmissionBehavior", reg::FieldOf<C, QX::EmissionBehavior>(&C::emission), {}, true},
      {"shape", "QX::EmitterShape", reg::FieldOf<C, QX::EmitterShape>(&C::shape), {}, true},
      {"lineOption", "QX::LineEmitterOption", reg::FieldOf<C, QX::LineEmitterOption>(&C::lineOption), {}, true},
    };
    // Methods come third and fields fourth, so the empty braces say that this type registers no
    // methods. The call has to stay inside the block: C and the fields table are local to it and
    // end at the closing brace, which is also what lets the following blocks use the same names
    // again. Whatever has to outlive the call must not point into the table itself.
    reg::RegisterClass<C>(db, "QX::EmitterShapeOptions", {}, fields);
  }
  {  // QX::ParticleEmitter
    using C = QX::ParticleEmitter;
    // Getter and setter rows are tied together by their label, which must be spelled the same in
    // both. For "Emitter_Width", GetEmitterWidth returns a float and SetEmitterWidth takes a
    // float, so one value can be read and written through the pair. The label need not resemble
    // the method: IsPlaying and SetPlaying share "Preview". RestartEmitter carries a Button tag
    // labelled "Reset" instead, being an action with no value. Resume, Pause, EditorUpdate,
    // Update, Initialize and Destroy have no tag, so they are registered as methods without a
    // label.
    const reg::MethodRow methods[] = {
      {"IsPlaying ()", "bool", reg::BindMethodAs<C, bool(), &C::IsPlaying>(), {reg::Getter<"Preview">}},
      {"SetPlaying (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetPlaying>(), {reg::Setter<"Preview">}},
      {"GetBehavior ()", "QX::EmissionBehavior", reg::BindMethodAs<C, QX::EmissionBehavior(), &C::GetBehavior>(), {reg::Getter<"Emission_Behavior">}},
      {"SetBehavior (QX::EmissionBehavior)", "void", reg::BindMethodAs<C, void(QX::EmissionBehavior), &C::SetBehavior>(), {reg::Setter<"Emission_Behavior">}},
      {"GetCustomShaderBehaviorName ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetCustomShaderBehaviorName>(), {reg::Getter<"Custom_Behavior_Shader_File_Name">}},
      {"SetCustomShaderBehaviorName (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetCustomShaderBehaviorName>(), {reg::Setter<"Custom_Behavior_Shader_File_Name">}},
      {"GetCustomBehaviorName ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetCustomBehaviorName>(), {reg::Getter<"Custom_Behavior_Name">}},
      {"SetCustomBehaviorName (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetCustomBehaviorName>(), {reg::Setter<"Custom_Behavior_Name">}},
      {"GetEmitterShape ()", "QX::EmitterShape", reg::BindMethodAs<C, QX::EmitterShape(), &C::GetEmitterShape>(), {reg::Getter<"Emitter_Shape">}},
      {"SetEmitterShape (QX::EmitterShape)", "void", reg::BindMethodAs<C, void(QX::EmitterShape), &C::SetEmitterShape>(), {reg::Setter<"Emitter_Shape">}},
      {"GetLineEmitterOption ()", "QX::LineEmitterOption", reg::BindMethodAs<C, QX::LineEmitterOption(), &C::GetLineEmitterOption>(), {reg::Getter<"Line_Option">}},
      {"SetLineEmitterOption (QX::LineEmitterOption)", "void", reg::BindMethodAs<C, void(QX::LineEmitterOption), &C::SetLineEmitterOption>(), {reg::Setter<"Line_Option">}},
      {"GetEmitterWidth ()", "float", reg::BindMethodAs<C, float(), &C::GetEmitterWidth>(), {reg::Getter<"Emitter_Width">}},
      {"SetEmitterWidth (float)", "void", reg::BindMethodAs<C, void(float), &C::SetEmitterWidth>(), {reg::Setter<"Emitter_Width">}},
      {"GetEmitterHeight ()", "float", reg::BindMethodAs<C, float(), &C::GetEmitterHeight>(), {reg::Getter<"Emitter_Height">}},
      {"SetEmitterHeight (float)", "void", reg::BindMethodAs<C, void(float), &C::SetEmitterHeight>(), {reg::Setter<"Emitter_Height">}},
      {"GetEmitterStartRotation ()", "float", reg::BindMethodAs<C, float(), &C::GetEmitterStartRotation>(), {reg::Getter<"Emitter_Start_Rotation">}},
      {"SetEmitterStartRotation (float)", "void", reg::BindMethodAs<C, void(float), &C::SetEmitterStartRotation>(), {reg::Setter<"Emitter_Start_Rotation">}},
      {"IsEmitterSpawningOnEdge ()", "bool", reg::BindMethodAs<C, bool(), &C::IsEmitterSpawningOnEdge>(), {reg::Getter<"Spawn_Particles_On_Edge">}},
      {"SetEmitterSpawningOnEdge (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetEmitterSpawningOnEdge>(), {reg::Setter<"Spawn_Particles_On_Edge">}},
      {"ResumeEmitter ()", "void", reg::BindMethodAs<C, void(), &C::ResumeEmitter>()},
      {"RestartEmitter ()", "void", reg::BindMethodAs<C, void(), &C::RestartEmitter>(), {reg::Button<"Reset">}},
      {"PauseEmitter ()", "void", reg::BindMethodAs<C, void(), &C::PauseEmitter>()},
      {"EditorUpdate ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdate>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    // These rows bind the data members directly, so access through them does not pass through the
    // setters in the table above. Any work a setter does besides storing its value would be
    // skipped that way. GetOriginFromTransform reads like a method but is a bool data member; it
    // has no accessor pair in the method table, and its row carries reg::Property in the tag slot.
    // The id here is an int, while ParticleSystemData and ParticleSystem register theirs as
    // unsigned int.
    const reg::FieldRow fields[] = {
      {"playing", "bool", reg::FieldOf<C, bool>(&C::playing)},
      {"id", "int", reg::FieldOf<C, int>(&C::id)},
      {"spawnOnEdge", "bool", reg::FieldOf<C, bool>(&C::spawnOnEdge)},
      {"width", "float", reg::FieldOf<C, float>(&C::width)},
      {"height", "float", reg::FieldOf<C, float>(&C::height)},
      {"emission", "QX::EmissionBehavior", reg::FieldOf<C, QX::EmissionBehavior>(&C::emission), {}, true},
      {"shape", "QX::EmitterShape", reg::FieldOf<C, QX::EmitterShape>(&C::shape), {}, true},
      {"lineOption", "QX::LineEmitterOption", reg::FieldOf<C, QX::LineEmitterOption>(&C::lineOption), {}, true},
      {"startRotation", "float", reg::FieldOf<C, float>(&C::startRotation)},
      {"custom_behavior_name", "std::string", reg::FieldOf<C, std::string>(&C::custom_behavior_name)},
      {"custom_behavior_shader_name", "std::string", reg::FieldOf<C, std::string>(&C::custom_behavior_shader_name)},
      {"sendData", "bool", reg::FieldOf<C, bool>(&C::sendData)},
      {"setCustom", "bool", reg::FieldOf<C, bool>(&C::setCustom)},
      {"GetOriginFromTransform", "bool", reg::FieldOf<C, bool>(&C::GetOriginFromTransform), {reg::Property}},
    };
    // Both tables are passed this time. The type appears twice, once as the template argument C
    // and once as quoted text, and neither is derived from the other. When a block is copied for a
    // new type, the alias and the text have to be changed together, or the members of one type
    // would be filed under the name of another.
    reg::RegisterClass<C>(db, "QX::ParticleEmitter", methods, fields);
  }
  {  // QX::ParticleSystemData
    using C = QX::ParticleSystemData;
    // Labels pair the accessors even where method names differ, as with GetUseIntColor and
    // SetUseIntColors, or GetUPF and setUPF. The five colour getters also carry ColorProp, which
    // their setters leave out, while RequiresContext stands on both halves of "Use_Texture" and
    // "ZLayer". SetMinSize and SetMaxSize are overloaded, so a bare member pointer would be
    // ambiguous; QX_REFLECT_METHOD is used there, and the signature beside it, void(float) or
    // void(glm::vec2), picks the overload. Only the glm::vec2 versions carry the setter label,
    // because the matching getters return glm::vec2. SetShape has no getter row and no label.
    const reg::MethodRow methods[] = {
      {"GetUseTexture ()", "bool", reg::BindMethodAs<C, bool(), &C::GetUseTexture>(), {reg::Getter<"Use_Texture">, reg::RequiresContext}},
      {"SetUseTexture (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetUseTexture>(), {reg::Setter<"Use_Texture">, reg::RequiresContext}},
      {"GetFatten ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetFatten>(), {reg::Getter<"Fatten Culling">}},
      {"SetFatten (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetFatten>(), {reg::Setter<"Fatten Culling">}},
      {"GetUPF ()", "unsigned int", reg::BindMethodAs<C, unsigned int(), &C::GetUPF>(), {reg::Getter<"Frames Per Update">}},
      {"setUPF (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::setUPF>(), {reg::Setter<"Frames Per Update">}},
      {"GetTextureName ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetTextureName>(), {reg::Getter<"Texture">}},
      {"SetTextureName (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetTextureName>(), {reg::Setter<"Texture">}},
      {"GetMaterialName ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetMaterialName>(), {reg::Getter<"Material">}},
      {"SetMaterialName (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetMaterialName>(), {reg::Setter<"Material">}},
      {"GetEmissiveThingy ()", "float", reg::BindMethodAs<C, float(), &C::GetEmissiveThingy>(), {reg::Getter<"Emissive">}},
      {"SetEmissiveThingy (float)", "void", reg::BindMethodAs<C, void(float), &C::SetEmissiveThingy>(), {reg::Setter<"Emissive">}},
      {"GetTransparencySorted ()", "bool", reg::BindMethodAs<C, bool(), &C::GetTransparencySorted>(), {reg::Getter<"Transparency sorted">}},
      {"SetTransparencySorted (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetTransparencySorted>(), {reg::Setter<"Transparency sorted">}},
      {"GetDepth ()", "int", reg::BindMethodAs<C, int(), &C::GetDepth>(), {reg::Getter<"Z-Depth">}},
      {"SetDepth (int)", "void", reg::BindMethodAs<C, void(int), &C::SetDepth>(), {reg::Setter<"Z-Depth">}},
      {"GetParticleType ()", "QX::ParticleShapeType", reg::BindMethodAs<C, QX::ParticleShapeType(), &C::GetParticleType>(), {reg::Getter<"Particle_Type">}},
      {"SetParticleType (QX::ParticleShapeType)", "void", reg::BindMethodAs<C, void(QX::ParticleShapeType), &C::SetParticleType>(), {reg::Setter<"Particle_Type">}},
      {"GetZLayer ()", "int", reg::BindMethodAs<C, int(), &C::GetZLayer>(), {reg::Getter<"ZLayer">, reg::RequiresContext}},
      {"SetZLayer (int)", "void", reg::BindMethodAs<C, void(int), &C::SetZLayer>(), {reg::Setter<"ZLayer">, reg::RequiresContext}},
      {"GetTimeWarmth ()", "float", reg::BindMethodAs<C, float(), &C::GetTimeWarmth>(), {reg::Getter<"Time Warmth">}},
      {"SetTimeWarmth (float)", "void", reg::BindMethodAs<C, void(float), &C::SetTimeWarmth>(), {reg::Setter<"Time Warmth">}},
      {"GetDuration ()", "float", reg::BindMethodAs<C, float(), &C::GetDuration>(), {reg::Getter<"Max Duration">}},
      {"SetDuration (float)", "void", reg::BindMethodAs<C, void(float), &C::SetDuration>(), {reg::Setter<"Max Duration">}},
      {"GetMinDuration ()", "float", reg::BindMethodAs<C, float(), &C::GetMinDuration>(), {reg::Getter<"Min Duration">}},
      {"SetMinDuration (float)", "void", reg::BindMethodAs<C, void(float), &C::SetMinDuration>(), {reg::Setter<"Min Duration">}},
      {"GetUseIntColor ()", "bool", reg::BindMethodAs<C, bool(), &C::GetUseIntColor>(), {reg::Getter<"Use_Intermediate_Colors">}},
      {"SetUseIntColors (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetUseIntColors>(), {reg::Setter<"Use_Intermediate_Colors">}},
      {"GetStartColor ()", "glm::vec4", reg::BindMethodAs<C, glm::vec4(), &C::GetStartColor>(), {reg::Getter<"Start_Color">, reg::ColorProp}},
      {"SetStartColor (glm::vec4)", "void", reg::BindMethodAs<C, void(glm::vec4), &C::SetStartColor>(), {reg::Setter<"Start_Color">}},
      {"GetIntermediateColor1 ()", "glm::vec4", reg::BindMethodAs<C, glm::vec4(), &C::GetIntermediateColor1>(), {reg::Getter<"Intermediate_Color_1">, reg::ColorProp}},
      {"SetIntermediateColor1 (glm::vec4)", "void", reg::BindMethodAs<C, void(glm::vec4), &C::SetIntermediateColor1>(), {reg::Setter<"Intermediate_Color_1">}},
      {"GetIntermediateColor2 ()", "glm::vec4", reg::BindMethodAs<C, glm::vec4(), &C::GetIntermediateColor2>(), {reg::Getter<"Intermediate_Color_2">, reg::ColorProp}},
      {"SetIntermediateColor2 (glm::vec4)", "void", reg::BindMethodAs<C, void(glm::vec4), &C::SetIntermediateColor2>(), {reg::Setter<"Intermediate_Color_2">}},
      {"GetIntermediateColor3 ()", "glm::vec4", reg::BindMethodAs<C, glm::vec4(), &C::GetIntermediateColor3>(), {reg::Getter<"Intermediate_Color_3">, reg::ColorProp}},
      {"SetIntermediateColor3 (glm::vec4)", "void", reg::BindMethodAs<C, void(glm::vec4), &C::SetIntermediateColor3>(), {reg::Setter<"Intermediate_Color_3">}},
      {"GetEndColor ()", "glm::vec4", reg::BindMethodAs<C, glm::vec4(), &C::GetEndColor>(), {reg::Getter<"End_Color">, reg::ColorProp}},
      {"SetEndColor (glm::vec4)", "void", reg::BindMethodAs<C, void(glm::vec4), &C::SetEndColor>(), {reg::Setter<"End_Color">}},
      {"GetAcceleration ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetAcceleration>(), {reg::Getter<"Acceleration">}},
      {"SetAcceleration (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetAcceleration>(), {reg::Setter<"Acceleration">}},
      {"GetVelocity ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetVelocity>(), {reg::Getter<"Start Velocity">}},
      {"SetVelocity (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetVelocity>(), {reg::Setter<"Start Velocity">}},
      {"GetMinRandVelocity ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetMinRandVelocity>(), {reg::Getter<"Minimum Random Velocity">}},
      {"SetMinRandVelocity (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetMinRandVelocity>(), {reg::Setter<"Minimum Random Velocity">}},
      {"GetMaxRandVelocity ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetMaxRandVelocity>(), {reg::Getter<"Maximum Random Velocity">}},
      {"SetMaxRandVelocity (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetMaxRandVelocity>(), {reg::Setter<"Maximum Random Velocity">}},
      {"GetMinRandSpeed ()", "float", reg::BindMethodAs<C, float(), &C::GetMinRandSpeed>(), {reg::Getter<"Minimum Random Speed">}},
      {"SetMinRandSpeed (float)", "void", reg::BindMethodAs<C, void(float), &C::SetMinRandSpeed>(), {reg::Setter<"Minimum Random Speed">}},
      {"GetMaxRandSpeed ()", "float", reg::BindMethodAs<C, float(), &C::GetMaxRandSpeed>(), {reg::Getter<"Maximum Random Speed">}},
      {"SetMaxRandSpeed (float)", "void", reg::BindMethodAs<C, void(float), &C::SetMaxRandSpeed>(), {reg::Setter<"Maximum Random Speed">}},
      {"GetMaxSpin ()", "float", reg::BindMethodAs<C, float(), &C::GetMaxSpin>(), {reg::Getter<"Max Spin Intensity">}},
      {"SetMaxSpin (float)", "void", reg::BindMethodAs<C, void(float), &C::SetMaxSpin>(), {reg::Setter<"Max Spin Intensity">}},
      {"GetMinSpin ()", "float", reg::BindMethodAs<C, float(), &C::GetMinSpin>(), {reg::Getter<"Min Spin Intensity">}},
      {"SetMinSpin (float)", "void", reg::BindMethodAs<C, void(float), &C::SetMinSpin>(), {reg::Setter<"Min Spin Intensity">}},
      {"SetShape (const QX::Mesh *)", "void", reg::BindMethodAs<C, void(const QX::Mesh *), &C::SetShape>()},
      {"GetStartPosition ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetStartPosition>(), {reg::Getter<"Origin">}},
      {"SetStartPosition (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetStartPosition>(), {reg::Setter<"Origin">}},
      {"GetMinSize ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetMinSize>(), {reg::Getter<"Minimum Size">}},
      {"SetMinSize (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), QX_REFLECT_METHOD(SetMinSize)>(), {reg::Setter<"Minimum Size">}},
      {"SetMinSize (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(SetMinSize)>()},
      {"SetMaxSize (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(SetMaxSize)>()},
      {"GetMaxSize ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetMaxSize>(), {reg::Getter<"Maximum Size">}},
      {"SetMaxSize (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), QX_REFLECT_METHOD(SetMaxSize)>(), {reg::Setter<"Maximum Size">}},
      {"GetGrowRate ()", "float", reg::BindMethodAs<C, float(), &C::GetGrowRate>(), {reg::Getter<"Grow Rate">}},
      {"SetGrowRate (float)", "void", reg::BindMethodAs<C, void(float), &C::SetGrowRate>(), {reg::Setter<"Grow Rate">}},
      {"GetSpeed ()", "float", reg::BindMethodAs<C, float(), &C::GetSpeed>(), {reg::Getter<"Speed Scale">}},
      {"SetSpeed (float)", "void", reg::BindMethodAs<C, void(float), &C::SetSpeed>(), {reg::Setter<"Speed Scale">}},
      {"GetEffectIntensity ()", "float", reg::BindMethodAs<C, float(), &C::GetEffectIntensity>(), {reg::Getter<"Effect Intensity">}},
      {"SetEffectIntensity (float)", "void", reg::BindMethodAs<C, void(float), &C::SetEffectIntensity>(), {reg::Setter<"Effect Intensity">}},
      {"GetNumParticles ()", "int", reg::BindMethodAs<C, int(), &C::GetNumParticles>(), {reg::Getter<"Particle Count">}},
      {"SetNumParticles (int)", "void", reg::BindMethodAs<C, void(int), &C::SetNumParticles>(), {reg::Setter<"Particle Count">}},
      {"GetEmissionRate ()", "int", reg::BindMethodAs<C, int(), &C::GetEmissionRate>(), {reg::Getter<"Emission Rate">}},
      {"SetEmissionRate (int)", "void", reg::BindMethodAs<C, void(int), &C::SetEmissionRate>(), {reg::Setter<"Emission Rate">}},
      {"GetIsLooping ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsLooping>(), {reg::Getter<"Looping">}},
      {"SetLooping (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetLooping>(), {reg::Setter<"Looping">}},
      {"GetTranslateSystem ()", "bool", reg::BindMethodAs<C, bool(), &C::GetTranslateSystem>(), {reg::Getter<"Translate System">}},
      {"SetTranslateSystem (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetTranslateSystem>(), {reg::Setter<"Translate System">}},
      {"EditorUpdate ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdate>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    // Type text and template argument must both follow the member's own declaration, not its
    // accessors. emissionRate shows the difference: its field row says unsigned int, while
    // GetEmissionRate and SetEmissionRate are bound with int. The pst row sets the trailing flag
    // as the emitter's shape and emission rows do, but eso, whose type is a whole registered
    // class, does not. particleShape is a raw pointer to a const Mesh, so its row exposes the
    // pointer and not a copy of the mesh. Names keep the member's exact spelling, including the
    // underscore in emissive_ and the capital in TransparencySorted.
    const reg::FieldRow fields[] = {
      {"id", "unsigned int", reg::FieldOf<C, unsigned int>(&C::id)},
      {"zlayer", "int", reg::FieldOf<C, int>(&C::zlayer)},
      {"timeWarmth", "float", reg::FieldOf<C, float>(&C::timeWarmth)},
      {"minDuration", "float", reg::FieldOf<C, float>(&C::minDuration)},
      {"duration", "float", reg::FieldOf<C, float>(&C::duration)},
      {"velocity", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::velocity)},
      {"startColor", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::startColor)},
      {"endColor", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::endColor)},
      {"numParticles", "int", reg::FieldOf<C, int>(&C::numParticles)},
      {"emissionRate", "unsigned int", reg::FieldOf<C, unsigned int>(&C::emissionRate)},
      {"startPosition", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::startPosition)},
      {"minSize", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::minSize)},
      {"maxSize", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::maxSize)},
      {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
      {"looping", "bool", reg::FieldOf<C, bool>(&C::looping)},
      {"acceleration", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::acceleration)},
      {"useTexture", "bool", reg::FieldOf<C, bool>(&C::useTexture)},
      {"texture_name", "std::string", reg::FieldOf<C, std::string>(&C::texture_name)},
      {"pst", "QX::ParticleShapeType", reg::FieldOf<C, QX::ParticleShapeType>(&C::pst), {}, true},
      {"emissive_", "float", reg::FieldOf<C, float>(&C::emissive_)},
      {"material_name", "std::string", reg::FieldOf<C, std::string>(&C::material_name)},
      {"TransparencySorted", "bool", reg::FieldOf<C, bool>(&C::TransparencySorted)},
      {"effectIntensity", "float", reg::FieldOf<C, float>(&C::effectIntensity)},
      {"growRate", "float", reg::FieldOf<C, float>(&C::growRate)},
      {"minRandSpeed", "float", reg::FieldOf<C, float>(&C::minRandSpeed)},
      {"maxRandSpeed", "float", reg::FieldOf<C, float>(&C::maxRandSpeed)},
      {"minRandVel", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::minRandVel)},
      {"maxRandVel", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::maxRandVel)},
      {"minSpinIntensity", "float", reg::FieldOf<C, float>(&C::minSpinIntensity)},
      {"maxSpinIntensity", "float", reg::FieldOf<C, float>(&C::maxSpinIntensity)},
      {"activeIntermediateColors", "bool", reg::FieldOf<C, bool>(&C::activeIntermediateColors)},
      {"intColor1", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::intColor1)},
      {"intColor2", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::intColor2)},
      {"intColor3", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::intColor3)},
      {"depth", "int", reg::FieldOf<C, int>(&C::depth)},
      {"useRandomValues", "bool", reg::FieldOf<C, bool>(&C::useRandomValues)},
      {"translateSystem", "bool", reg::FieldOf<C, bool>(&C::translateSystem)},
      {"cullingBoxFatten", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::cullingBoxFatten)},
      {"update_every_x_frames", "unsigned int", reg::FieldOf<C, unsigned int>(&C::update_every_x_frames)},
      {"eso", "QX::EmitterShapeOptions", reg::FieldOf<C, QX::EmitterShapeOptions>(&C::eso)},
      {"transform", "glm::mat4", reg::FieldOf<C, glm::mat4>(&C::transform)},
      {"isPlayingInEditor", "bool", reg::FieldOf<C, bool>(&C::isPlayingInEditor)},
      {"particleShape", "const QX::Mesh *", reg::FieldOf<C, const QX::Mesh *>(&C::particleShape)},
    };
    // The compiler checks the member pointers in both tables, so renaming or removing a member
    // stops the build at its row. The quoted names, signatures and labels are ordinary text with
    // no such link, and have to be updated by hand along with the member. A member added to the
    // class does not appear in the container until a row for it is written here.
    reg::RegisterClass<C>(db, "QX::ParticleSystemData", methods, fields);
  }
  {  // QX::UpdateData
    using C = QX::UpdateData;
    // The data row exposes a raw pointer to a const vector of glm::vec3. Reading the field yields
    // the address, not the elements, so the vector has to be alive whenever the pointer is
    // followed, and it may not be changed through it. The type text spells out the const, the
    // element type and the star in full, matching the template argument. dataSize is a separate
    // unsigned int, and nothing in this registration ties it to the vector's own size.
    const reg::FieldRow fields[] = {
      {"dataSize", "unsigned int", reg::FieldOf<C, unsigned int>(&C::dataSize)},
      {"data", "const std::vector<glm::vec3> *", reg::FieldOf<C, const std::vector<glm::vec3> *>(&C::data)},
    };
    // This is a plain data type in the registration: an empty method list and two field rows. If
    // it gains a method worth reaching by name, a methods table would replace the empty braces in
    // third place, as in the ParticleEmitter block.
    reg::RegisterClass<C>(db, "QX::UpdateData", {}, fields);
  }
  {  // QX::ParticleSystem
    using C = QX::ParticleSystem;
    // Signature text follows one form: the name, a space, then the parameter types in brackets
    // with no space after a comma, as in "ChangeParticleType (QX::ParticleShapeType,bool)". New
    // rows should keep to it, since this text is what tells overloads apart elsewhere in the
    // registration. No row here has a tag, so even GetTransparencySorted is without the getter
    // label that the ParticleSystemData method of the same name carries. SetTexture and
    // SetMaterial take const char pointers, so the caller's characters must stay valid at least
    // until the call returns.
    const reg::MethodRow methods[] = {
      {"Unpause ()", "void", reg::BindMethodAs<C, void(), &C::Unpause>()},
      {"Pause ()", "void", reg::BindMethodAs<C, void(), &C::Pause>()},
      {"Restart ()", "void", reg::BindMethodAs<C, void(), &C::Restart>()},
      {"UpdateSystem (float)", "void", reg::BindMethodAs<C, void(float), &C::UpdateSystem>()},
      {"SetTexture (const char *)", "void", reg::BindMethodAs<C, void(const char *), &C::SetTexture>()},
      {"SetMaterial (const char *)", "void", reg::BindMethodAs<C, void(const char *), &C::SetMaterial>()},
      {"_setParticleShader (QX::GLProgram *)", "void", reg::BindMethodAs<C, void(QX::GLProgram *), &C::_setParticleShader>()},
      {"_setParticleUpdateShader (QX::GLProgram *)", "void", reg::BindMethodAs<C, void(QX::GLProgram *), &C::_setParticleUpdateShader>()},
      {"ChangeParticleType (QX::ParticleShapeType,bool)", "void", reg::BindMethodAs<C, void(QX::ParticleShapeType, bool), &C::ChangeParticleType>()},
      {"UpdateParticles ()", "void", reg::BindMethodAs<C, void(), &C::UpdateParticles>()},
      {"ComputeNewParticles ()", "void", reg::BindMethodAs<C, void(), &C::ComputeNewParticles>()},
      {"GetTransparencySorted ()", "bool", reg::BindMethodAs<C, bool(), &C::GetTransparencySorted>()},
    };
    // Only four members are listed. zlayer, texture_name and id repeat names already used for
    // ParticleSystemData, which causes no clash here because each table is passed with its own
    // class name. They are still separate members of separate types: writing one through its field
    // row changes that object alone and does not by itself update the other. The unsigned type of
    // id also agrees between the two.
    const reg::FieldRow fields[] = {
      {"zlayer", "int", reg::FieldOf<C, int>(&C::zlayer)},
      {"texture_name", "std::string", reg::FieldOf<C, std::string>(&C::texture_name)},
      {"updateIntColors", "bool", reg::FieldOf<C, bool>(&C::updateIntColors)},
      {"id", "unsigned int", reg::FieldOf<C, unsigned int>(&C::id)},
    };
    // Methods and fields must both be those of ParticleSystem, since every member pointer in the
    // two tables is formed through the C of this block. Leaving a row behind when moving it from
    // another block would bind it to whatever member of that name this type has, or fail to
    // compile if there is none.
    reg::RegisterClass<C>(db, "QX::ParticleSystem", methods, fields);
  }
  {  // QX::ParticleCache
    using C = QX::ParticleCache;
    // Eight of these methods take an unsigned int first, the same type as the id fields of
    // ParticleSystem and ParticleSystemData; a signed value passed there would be converted, so -1
    // would become the largest unsigned int. SetTextureOnSystem and SetMaterialOnSystem take
    // std::string by value, unlike the const char pointers on ParticleSystem, so a host must
    // prepare a different argument type for each. The two BindAndGet rows return a raw GLProgram
    // pointer, and their names and results are registered as they stand, with no tag saying who
    // owns the program.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"DeleteSystem (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::DeleteSystem>()},
      {"BindAndGetComputeShader ()", "QX::GLProgram *", reg::BindMethodAs<C, QX::GLProgram *(), &C::BindAndGetComputeShader>()},
      {"BindAndGetComputeUpdateShader ()", "QX::GLProgram *", reg::BindMethodAs<C, QX::GLProgram *(), &C::BindAndGetComputeUpdateShader>()},
      {"ReuploadParticleSystem (unsigned int,int,int)", "void", reg::BindMethodAs<C, void(unsigned int, int, int), &C::ReuploadParticleSystem>()},
      {"ChangeParticleTypeOnSystem (unsigned int,QX::ParticleShapeType,bool)", "void", reg::BindMethodAs<C, void(unsigned int, QX::ParticleShapeType, bool), &C::ChangeParticleTypeOnSystem>()},
      {"CompileShaders ()", "void", reg::BindMethodAs<C, void(), &C::CompileShaders>()},
      {"SetTextureOnSystem (unsigned int,std::string)", "void", reg::BindMethodAs<C, void(unsigned int, std::string), &C::SetTextureOnSystem>()},
      {"SetMaterialOnSystem (unsigned int,std::string)", "void", reg::BindMethodAs<C, void(unsigned int, std::string), &C::SetMaterialOnSystem>()},
      {"RestartSystem (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::RestartSystem>()},
      {"PauseSystem (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::PauseSystem>()},
      {"UnpauseSystem (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::UnpauseSystem>()},
      {"Reset ()", "void", reg::BindMethodAs<C, void(), &C::Reset>()},
    };
    // Here the empty braces are in fourth place: the type is registered with methods and no
    // fields, the reverse of EmitterShapeOptions and UpdateData. Its data members therefore get no
    // entry from this call, and access by name goes through the methods listed above.
    reg::RegisterClass<C>(db, "QX::ParticleCache", methods, {});
  }
}

}  // namespace rtti::content
