// The registration of the classes of engine_src/graphics/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Transform.h"
#include "graphics/AnimationSequence.h"
#include "graphics/Batch.h"
#include "graphics/ColorData.h"
#include "graphics/CorrectionTexture.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/DoubleBufferSSBOWrapper.h"
#include "graphics/EBOWrapper.h"
#include "graphics/FeedbackBufferWrapper.h"
#include "graphics/ForwardRenderer.h"
#include "graphics/FramebufferWrapper.h"
#include "graphics/GLProgram.h"
#include "graphics/GiantVBO.h"
#include "graphics/Light.h"
#include "graphics/LightComponent.h"
#include "graphics/LightingManager.h"
#include "graphics/Mesh.h"
#include "graphics/ParticleSystem.h"
#include "graphics/PersistentSSBO.h"
#include "graphics/RenderObject.h"
#include "graphics/RenderTexture.h"
#include "graphics/RumbleManager.h"
#include "graphics/SSBOWrapper.h"
#include "graphics/Skeleton.h"
#include "graphics/SkeletonController.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/Texture.h"
#include "graphics/Uniform.h"
#include "graphics/VAOWrapper.h"
#include "graphics/VBOWrapper.h"
#include "graphics/ZLayerBatchContainer.h"
#include "graphics/debugRenderer.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "reflection/content/OverloadValues.h"
#include "serialization/Assets.h"
#include "serialization/Material.h"

namespace rtti::content {

using namespace QX;

// Fills a reflection container with the rendering classes of the engine, so that their methods and
// fields can be reached by text instead of by C++ symbol. A function usually builds local constant
// tables that tie a written signature or member name, and its type text, to a binding made from a
// member pointer, the QX_REFLECT_METHOD macro or a lambda, then hands them to reg::RegisterClass
// under the class name. Attributes mark a row as a property, a colour, half of a getter and setter
// pair, or a button. Text and bound type are separate entries, so a changed signature must be
// altered in both. The functions share no state except the container passed in.
void RegisterTexture(rtti_container& db) {
  using C = QX::Texture;
  // The first text is the method name, a space and the bracketed parameter types, joined by commas
  // with no space after them, as in "SetVertex (unsigned int,glm::vec3)" further down; the second
  // is the return type. New rows should keep that spelling so the texts stay uniform. A conversion
  // operator has no ordinary name, so its row spells out operator unsigned int, while the type
  // text says GLuint, which OpenGL defines as the same unsigned type.
  const reg::MethodRow methods[] = {
    {"operator unsigned int ()", "GLuint", reg::BindMethodAs<C, GLuint(), QX_REFLECT_METHOD(operator unsigned int)>()},
    {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
    {"Unbind ()", "void", reg::BindMethodAs<C, void(), &C::Unbind>()},
    {"LoadTexture (const char *)", "bool", reg::BindMethodAs<C, bool(const char *), &C::LoadTexture>()},
    {"UnloadTexture ()", "void", reg::BindMethodAs<C, void(), &C::UnloadTexture>()},
  };
  // Fields are bound by pointer to member, which names the storage itself. Access through it runs
  // no code of the class, so a width written this way changes the number and leaves whatever
  // LoadTexture loaded as it was.
  const reg::FieldRow fields[] = {
    {"width", "int", reg::FieldOf<C, int>(&C::width)},
    {"height", "int", reg::FieldOf<C, int>(&C::height)},
  };
  // The tables are local arrays and are gone once the function returns, so whatever the container
  // needs from them has to be taken during this call. The class text is written apart from C; when
  // a class is renamed, look for its text in other tables too, since rows elsewhere can use it as
  // a parameter, return or field type, as happens with QX::VAOWrapper.
  reg::RegisterClass<C>(db, "QX::Texture", methods, fields);
}

// Several pieces of sprite state appear twice: as a labelled accessor pair among the methods and
// as a bare field with no property tag. Z Layer goes through GetZlayer and SetZlayer, while the
// zlayer row reaches the int directly. Tagging such a field as a property as well would offer the
// same state a second time, by a path that skips the setter.
void RegisterSprite(rtti_container& db) {
  using C = QX::Sprite;
  // Accessor rows belong together by label, so the labels must match to the letter: both Tint rows
  // say "Tint", and the glm::vec4 one returns is what the other takes. Order is not the link,
  // since the Material, Transparency Sort and Z Layer setters stand before their getters. Both
  // flubdate rows cast to the overload taking a float; the row without parameters adds
  // reg::FixedZero to fill that argument, so a call to flubdate () runs flubdate with that value.
  const reg::MethodRow methods[] = {
    {"setEditorVisible (bool)", "void", reg::BindMethodAs<C, void(bool), &C::setEditorVisible>()},
    {"GetTint_property ()", "glm::vec4", reg::BindMethodAs<C, glm::vec4(), &C::GetTint_property>(), {reg::ColorProp, reg::Getter<"Tint">, reg::RequiresContext}},
    {"SetTint_property (glm::vec4)", "void", reg::BindMethodAs<C, void(glm::vec4), &C::SetTint_property>(), {reg::Setter<"Tint">, reg::RequiresContext}},
    {"getTexName ()", "std::string", reg::BindMethodAs<C, std::string(), &C::getTexName>(), {reg::Getter<"Texture">, reg::RequiresContext}},
    {"vpropSetTex (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::vpropSetTex>(), {reg::Setter<"Texture">, reg::RequiresContext}},
    {"vpropSetMat (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::vpropSetMat>(), {reg::Setter<"Material">, reg::RequiresContext}},
    {"vpropGetMat ()", "std::string", reg::BindMethodAs<C, std::string(), &C::vpropGetMat>(), {reg::Getter<"Material">, reg::RequiresContext}},
    {"vpropGetDepth ()", "int", reg::BindMethodAs<C, int(), &C::vpropGetDepth>(), {reg::Getter<"Depth">, reg::RequiresContext}},
    {"vprop_SetDepth (int)", "void", reg::BindMethodAs<C, void(int), &C::vprop_SetDepth>(), {reg::Setter<"Depth">, reg::RequiresContext}},
    {"vprop_SetTransparencySorted (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vprop_SetTransparencySorted>(), {reg::Setter<"Transparency Sort">, reg::RequiresContext}},
    {"vprop_GetTransparencySorted ()", "bool", reg::BindMethodAs<C, bool(), &C::vprop_GetTransparencySorted>(), {reg::Getter<"Transparency Sort">, reg::RequiresContext}},
    {"ResetToDefaultUVs ()", "void", reg::BindMethodAs<C, void(), &C::ResetToDefaultUVs>(), {reg::Button<"Reset the UVs to Default Square">}},
    {"SetTexture (const char *)", "void", reg::BindMethodAs<C, void(const char *), &C::SetTexture>()},
    {"SetTextureAbsolutePath (const char *)", "void", reg::BindMethodAs<C, void(const char *), &C::SetTextureAbsolutePath>()},
    {"SetMaterial (const char *)", "void", reg::BindMethodAs<C, void(const char *), &C::SetMaterial>()},
    {"flubdate ()", "void", reg::BindMethodAs<C, void(), static_cast<void (C::*)(float)>(&C::flubdate), &reg::FixedZero>()},
    {"flubdate (float)", "void", reg::BindMethodAs<C, void(float), static_cast<void (C::*)(float)>(&C::flubdate)>()},
    {"EditorUpdate ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdate>()},
    {"SetZlayer (int)", "void", reg::BindMethodAs<C, void(int), &C::SetZlayer>(), {reg::Setter<"Z Layer">, reg::RequiresContext}},
    {"GetZlayer ()", "int", reg::BindMethodAs<C, int(), &C::GetZlayer>(), {reg::Getter<"Z Layer">, reg::RequiresContext}},
    {"GetVisible ()", "bool", reg::BindMethodAs<C, bool(), &C::GetVisible>(), {reg::Getter<"Visible">, reg::RequiresContext}},
    {"SetVisible (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetVisible>(), {reg::Setter<"Visible">, reg::RequiresContext}},
    {"SetMesh (QX::Mesh *)", "void", reg::BindMethodAs<C, void(QX::Mesh *), &C::SetMesh>()},
    {"GetTexture ()", "const QX::TextureAsset *", reg::BindMethodAs<C, const QX::TextureAsset *(), &C::GetTexture>()},
    {"GetMaterial ()", "const QX::Material *", reg::BindMethodAs<C, const QX::Material *(), &C::GetMaterial>()},
    {"GetBlendMode ()", "QX::BlendType", reg::BindMethodAs<C, QX::BlendType(), &C::GetBlendMode>()},
    {"SetBlendMode (QX::BlendType)", "void", reg::BindMethodAs<C, void(QX::BlendType), &C::SetBlendMode>()},
    {"MakeAdditive ()", "void", reg::BindMethodAs<C, void(), &C::MakeAdditive>()},
    {"MakeNonAdditive ()", "void", reg::BindMethodAs<C, void(), &C::MakeNonAdditive>()},
    {"SendTint ()", "void", reg::BindMethodAs<C, void(), &C::SendTint>()},
    {"GetColor ()", "glm::vec4", reg::BindMethodAs<C, glm::vec4(), &C::GetColor>()},
    {"GetStartColor ()", "glm::vec4", reg::BindMethodAs<C, glm::vec4(), &C::GetStartColor>()},
    {"SetStartColor (glm::vec4)", "void", reg::BindMethodAs<C, void(glm::vec4), &C::SetStartColor>()},
    {"SetRenderMode (QX::RenderType)", "void", reg::BindMethodAs<C, void(QX::RenderType), &C::SetRenderMode>()},
    {"GetVertex (unsigned int)", "glm::vec3", reg::BindMethodAs<C, glm::vec3(unsigned int), &C::GetVertex>()},
    {"SetVertex (unsigned int,glm::vec3)", "void", reg::BindMethodAs<C, void(unsigned int, glm::vec3), &C::SetVertex>()},
    {"SetColor (unsigned int,glm::vec4)", "void", reg::BindMethodAs<C, void(unsigned int, glm::vec4), &C::SetColor>()},
    {"SetUV (unsigned int,glm::vec2)", "void", reg::BindMethodAs<C, void(unsigned int, glm::vec2), &C::SetUV>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  // Only the three offset members carry Property; they have no accessor rows, so the field is
  // their way in. The blendType row passes an empty attribute list because the initialiser is
  // positional: its trailing true is the fifth member and cannot be given without filling the
  // fourth.
  const reg::FieldRow fields[] = {
    {"editorVisibleFlag", "bool", reg::FieldOf<C, bool>(&C::editorVisibleFlag)},
    {"scale_offset", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::scale_offset), {reg::Property}},
    {"translation_offset", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::translation_offset), {reg::Property}},
    {"rotation_offset", "float", reg::FieldOf<C, float>(&C::rotation_offset), {reg::Property}},
    {"zlayer", "int", reg::FieldOf<C, int>(&C::zlayer)},
    {"depth", "int", reg::FieldOf<C, int>(&C::depth)},
    {"blendType", "QX::BlendType", reg::FieldOf<C, QX::BlendType>(&C::blendType), {}, true},
    {"texture_name", "std::string", reg::FieldOf<C, std::string>(&C::texture_name)},
    {"material_name", "std::string", reg::FieldOf<C, std::string>(&C::material_name)},
    {"visible", "bool", reg::FieldOf<C, bool>(&C::visible)},
    {"transparent_layer", "bool", reg::FieldOf<C, bool>(&C::transparent_layer)},
    {"uvOverwrite", "std::vector<glm::vec2>", reg::FieldOf<C, std::vector<glm::vec2>>(&C::uvOverwrite)},
  };
  // The dependency is given as the text "QX::Transform", not as a type, so the compiler will not
  // point here when that class is renamed and the text must be changed by hand. QX::LightComponent
  // declares the same dependency.
  reg::RegisterClass<C>(db, "QX::Sprite", methods, fields, reg::Dependencies<C, "QX::Transform">);
}

// QX::Light is registered as plain data with no methods. Because each row reaches one member and
// nothing else, related values do not follow each other: storing 3 in intensity does not put 9
// into intensity_squared. Whoever writes one of them through reflection has to write the other as
// well. The allocated member is an int, not a bool, and is described as such.
void RegisterLight(rtti_container& db) {
  using C = QX::Light;
  const reg::FieldRow fields[] = {
    {"color", "glm::vec3", reg::FieldOf<C, glm::vec3>(&C::color)},
    {"translation", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::translation)},
    {"color_intensity", "float", reg::FieldOf<C, float>(&C::color_intensity)},
    {"intensity", "float", reg::FieldOf<C, float>(&C::intensity)},
    {"intensity_squared", "float", reg::FieldOf<C, float>(&C::intensity_squared)},
    {"radius", "float", reg::FieldOf<C, float>(&C::radius)},
    {"depth", "int", reg::FieldOf<C, int>(&C::depth)},
    {"allocated", "int", reg::FieldOf<C, int>(&C::allocated)},
  };
  // The empty braces fill the method position, since methods come before fields in the argument
  // order. C++ has no arrays of length zero, so a class without methods cannot declare an empty
  // table and passes braces instead.
  reg::RegisterClass<C>(db, "QX::Light", {}, fields);
}

void RegisterLightingManager(rtti_container& db) {
  using C = QX::LightingManager;
  // In the two point light rows the text says DebugHandle<QX::Light> while the binding works with
  // Light*. Code that finds methods by their text must therefore use the handle spelling, and code
  // that calls them must pass the pointer. The bound result of allocate_pointlight has the same
  // type as the bound parameter of deallocate_pointlight, so a value obtained from the first can
  // be handed back to the second.
  const reg::MethodRow methods[] = {
    {"allocate_pointlight ()", "DebugHandle<QX::Light>", reg::BindMethodAs<C, Light*(), &C::allocate_pointlight>()},
    {"deallocate_pointlight (DebugHandle<QX::Light>)", "void", reg::BindMethodAs<C, void(Light*), &C::deallocate_pointlight>()},
    {"GetColorBlock ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetColorBlock>()},
    {"GetTransVecsBlock ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetTransVecsBlock>()},
    {"GetLinearBlock ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetLinearBlock>()},
    {"GetQuadraticBlock ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetQuadraticBlock>()},
    {"GetDepthsBlock ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetDepthsBlock>()},
    {"GetLightCount ()", "int", reg::BindMethodAs<C, int(), &C::GetLightCount>()},
  };
  const reg::FieldRow fields[] = {
    {"cam_bounding", "Phys::AABB", reg::FieldOf<C, Phys::AABB>(&C::cam_bounding)},
  };
  reg::RegisterClass<C>(db, "QX::LightingManager", methods, fields);
}

// No fields are registered for QX::LightComponent: its values are reached through accessors, so a
// write by label runs the setter of the class, unlike the direct member rows of QX::Light. Adding
// a field row here would open a way around those setters.
void RegisterLightComponent(rtti_container& db) {
  using C = QX::LightComponent;
  // Both halves of a pair must agree on the type. Color returns and takes glm::vec4, even though
  // QX::Light holds its colour as glm::vec3, so the two classes cannot exchange that value
  // unchanged. These pairs do not ask for RequiresContext, in contrast to the ones of QX::Sprite.
  // RecalculateLightConstants can be started by hand through its button; like the other button
  // rows, it takes no parameters, because a button has no arguments to offer.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"flubdate (float)", "void", reg::BindMethodAs<C, void(float), &C::flubdate>()},
    {"EditorUpdate ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdate>()},
    {"GetDepth ()", "int", reg::BindMethodAs<C, int(), &C::GetDepth>(), {reg::Getter<"Depth">}},
    {"SetDepth (int)", "void", reg::BindMethodAs<C, void(int), &C::SetDepth>(), {reg::Setter<"Depth">}},
    {"GetIntensity ()", "float", reg::BindMethodAs<C, float(), &C::GetIntensity>(), {reg::Getter<"Intensity">}},
    {"SetIntensity (float)", "void", reg::BindMethodAs<C, void(float), &C::SetIntensity>(), {reg::Setter<"Intensity">}},
    {"GetQuadraticvsLinear ()", "float", reg::BindMethodAs<C, float(), &C::GetQuadraticvsLinear>(), {reg::Getter<"Quadratic %">}},
    {"SetQuadraticvsLinear (float)", "void", reg::BindMethodAs<C, void(float), &C::SetQuadraticvsLinear>(), {reg::Setter<"Quadratic %">}},
    {"GetRadius ()", "float", reg::BindMethodAs<C, float(), &C::GetRadius>(), {reg::Getter<"Radius">}},
    {"SetRadius (float)", "void", reg::BindMethodAs<C, void(float), &C::SetRadius>(), {reg::Setter<"Radius">}},
    {"GetColor ()", "glm::vec4", reg::BindMethodAs<C, glm::vec4(), &C::GetColor>(), {reg::ColorProp, reg::Getter<"Color">}},
    {"SetColor (glm::vec4)", "void", reg::BindMethodAs<C, void(glm::vec4), &C::SetColor>(), {reg::Setter<"Color">}},
    {"GetLightType ()", "QX::LightType", reg::BindMethodAs<C, QX::LightType(), &C::GetLightType>(), {reg::Getter<"Light Type">}},
    {"SetLightType (QX::LightType)", "void", reg::BindMethodAs<C, void(QX::LightType), &C::SetLightType>(), {reg::Setter<"Light Type">}},
    {"RecalculateLightConstants ()", "void", reg::BindMethodAs<C, void(), &C::RecalculateLightConstants>(), {reg::Button<"PANIC BUTTON">}},
  };
  // Here the braces stand for the missing fields. They cannot be dropped, because the dependency
  // is the fifth argument and the field position has to be filled before it.
  reg::RegisterClass<C>(db, "QX::LightComponent", methods, {}, reg::Dependencies<C, "QX::Transform">);
}

void RegisterRenderbufferWrapper(rtti_container& db) {
  using C = QX::RenderbufferWrapper;
  // GetSampleCount is bound as int here, while QX::RenderTexture binds a method of the same name
  // as GLuint. Signature texts hold only the name and parameters, so both classes show
  // "GetSampleCount ()" and the difference is visible in the return type alone.
  const reg::MethodRow methods[] = {
    {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
    {"GetIsMultisampled ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsMultisampled>()},
    {"GetSampleCount ()", "int", reg::BindMethodAs<C, int(), &C::GetSampleCount>()},
    {"UpdateToResolution ()", "void", reg::BindMethodAs<C, void(), &C::UpdateToResolution>()},
  };
  reg::RegisterClass<C>(db, "QX::RenderbufferWrapper", methods, {});
}

void RegisterRenderTexture(rtti_container& db) {
  using C = QX::RenderTexture;
  // The four signature texts equal those of QX::RenderbufferWrapper, so code that goes by text can
  // treat the two classes alike as long as it reads the result by its recorded type: a sample
  // count comes back as GLuint here and as int there.
  const reg::MethodRow methods[] = {
    {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
    {"GetIsMultisampled ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsMultisampled>()},
    {"GetSampleCount ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetSampleCount>()},
    {"UpdateToResolution ()", "void", reg::BindMethodAs<C, void(), &C::UpdateToResolution>()},
  };
  reg::RegisterClass<C>(db, "QX::RenderTexture", methods, {});
}

void RegisterFramebufferWrapper(rtti_container& db) {
  using C = QX::FramebufferWrapper;
  // Bind is given as a member pointer, while Unbind goes through QX_REFLECT_METHOD, which takes
  // the bare method name and leaves the choice of function to the signature written beside it. The
  // same split returns in the buffer wrappers below. Blit_bbuff and Blit_from_bbuf end
  // differently, with a double f in the first and a single one in the second; text and member must
  // both keep the spelling of the class.
  const reg::MethodRow methods[] = {
    {"Blit_bbuff ()", "void", reg::BindMethodAs<C, void(), &C::Blit_bbuff>()},
    {"Blit_from_bbuf ()", "void", reg::BindMethodAs<C, void(), &C::Blit_from_bbuf>()},
    {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
    {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
    {"Clear (glm::vec4,int)", "void", reg::BindMethodAs<C, void(glm::vec4, int), &C::Clear>()},
    {"ClearDepth ()", "void", reg::BindMethodAs<C, void(), &C::ClearDepth>()},
    {"BindTexture ()", "void", reg::BindMethodAs<C, void(), &C::BindTexture>()},
    {"UnbindTexture ()", "void", reg::BindMethodAs<C, void(), &C::UnbindTexture>()},
    {"BindColorChannels ()", "void", reg::BindMethodAs<C, void(), &C::BindColorChannels>()},
    {"UnbindColorChannels ()", "void", reg::BindMethodAs<C, void(), &C::UnbindColorChannels>()},
    {"isDefaultBuffer ()", "bool", reg::BindMethodAs<C, bool(), &C::isDefaultBuffer>()},
    {"getSampleCount ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::getSampleCount>()},
    {"UpdateToNewResolution ()", "void", reg::BindMethodAs<C, void(), &C::UpdateToNewResolution>()},
  };
  reg::RegisterClass<C>(db, "QX::FramebufferWrapper", methods, {});
}

void RegisterCorrectionTexture(rtti_container& db) {
  using C = QX::CorrectionTexture;
  // GetResolution is recorded as "unsigned int" where other rows write "GLuint". To the compiler
  // they are one type, but as texts they differ, so anything that compares type texts will see two
  // types.
  const reg::MethodRow methods[] = {
    {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
    {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
    {"GetResolution ()", "unsigned int", reg::BindMethodAs<C, unsigned int(), &C::GetResolution>()},
  };
  reg::RegisterClass<C>(db, "QX::CorrectionTexture", methods, {});
}

void RegisterUniform(rtti_container& db) {
  using C = QX::Uniform;
  // The single row lets a caller ask which kind of uniform it has. No row sets a value, so
  // uniforms cannot be changed through this table.
  const reg::MethodRow methods[] = {
    {"GetUniformType ()", "QX::UniformType", reg::BindMethodAs<C, QX::UniformType(), &C::GetUniformType>()},
  };
  reg::RegisterClass<C>(db, "QX::Uniform", methods, {});
}

void RegisterGLProgram(rtti_container& db) {
  using C = QX::GLProgram;
  // AddShader and LoadAndAddShader have identical parameter and return types, so a row that pairs
  // the text of one with the name of the other still compiles; compare the two by eye when
  // editing. Both return void, which means that a caller going through reflection gets no result
  // from adding a shader, whereas Initialize returns a bool that can be checked.
  const reg::MethodRow methods[] = {
    {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
    {"AddShader (const char *,GLenum)", "void", reg::BindMethodAs<C, void(const char *, GLenum), QX_REFLECT_METHOD(AddShader)>()},
    {"LoadAndAddShader (const char *,GLenum)", "void", reg::BindMethodAs<C, void(const char *, GLenum), QX_REFLECT_METHOD(LoadAndAddShader)>()},
    {"Initialize ()", "bool", reg::BindMethodAs<C, bool(), &C::Initialize>()},
    {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
    {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
  };
  reg::RegisterClass<C>(db, "QX::GLProgram", methods, {});
}

void RegisterEBOWrapper(rtti_container& db) {
  using C = QX::EBOWrapper;
  // UpdateBuffer takes a bare pointer and a size_t. The pointer carries no length of its own, so
  // the caller must keep both arguments in step; the binding has nothing to compare them with.
  const reg::MethodRow methods[] = {
    {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
    {"GetElementCount ()", "size_t", reg::BindMethodAs<C, size_t(), &C::GetElementCount>()},
    {"UpdateBuffer (const unsigned int *,size_t)", "void", reg::BindMethodAs<C, void(const unsigned int *, size_t), QX_REFLECT_METHOD(UpdateBuffer)>()},
    {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
    {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
  };
  reg::RegisterClass<C>(db, "QX::EBOWrapper", methods, {});
}

void RegisterPersistentSSBO(rtti_container& db) {
  using C = QX::PersistentSSBO;
  // InsertSSBORange and RetrieveDataFromSSBO work on untyped memory. A void pointer drops the
  // element type, so neither the compiler nor the row can tell whether the block fits what the
  // buffer holds, and the caller has to know the layout. For the retrieving call the pointer is to
  // non-const memory: the caller supplies the block that receives the data, and it must be large
  // enough for the size passed along with it.
  const reg::MethodRow methods[] = {
    {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
    {"GetElementCount ()", "size_t", reg::BindMethodAs<C, size_t(), &C::GetElementCount>()},
    {"InsertSSBORange (GLuint,const void *,size_t)", "void", reg::BindMethodAs<C, void(GLuint, const void *, size_t), &C::InsertSSBORange>()},
    {"RetrieveDataFromSSBO (void *,size_t)", "void", reg::BindMethodAs<C, void(void *, size_t), &C::RetrieveDataFromSSBO>()},
    {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
    {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
  };
  // The flag is open as a bare member. Writing it through reflection changes the bool and does
  // none of the work of Bind or Unbind, so it should be treated as something to read; a forced
  // value would no longer describe the actual binding.
  const reg::FieldRow fields[] = {
    {"bound", "bool", reg::FieldOf<C, bool>(&C::bound)},
  };
  reg::RegisterClass<C>(db, "QX::PersistentSSBO", methods, fields);
}

void RegisterSSBOWrapper(rtti_container& db) {
  using C = QX::SSBOWrapper;
  // The seven UpdateSSBO rows all name the same method, and the signature in BindMethodAs is what
  // selects the overload. Supporting another element type therefore takes an overload in the class
  // and a row here whose text and signature both name that type; changing only the text would
  // still call the old overload. The result of GetType is written SSBOType with no namespace,
  // whereas QX::VBOWrapper writes QX::VBOType, so search for each text as it stands.
  const reg::MethodRow methods[] = {
    {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
    {"GetElementCount ()", "size_t", reg::BindMethodAs<C, size_t(), &C::GetElementCount>()},
    {"GetType ()", "SSBOType", reg::BindMethodAs<C, SSBOType(), &C::GetType>()},
    {"UpdateSSBO (const glm::mat3x3 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::mat3x3 *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const glm::mat4x4 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::mat4x4 *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const glm::vec2 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::vec2 *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const glm::vec3 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::vec3 *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const glm::vec4 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::vec4 *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const float *,size_t)", "void", reg::BindMethodAs<C, void(const float *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const int *,size_t)", "void", reg::BindMethodAs<C, void(const int *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"InsertSSBORange (GLuint,const void *,size_t)", "void", reg::BindMethodAs<C, void(GLuint, const void *, size_t), &C::InsertSSBORange>()},
    {"RetrieveDataFromSSBO (void *,size_t)", "void", reg::BindMethodAs<C, void(void *, size_t), &C::RetrieveDataFromSSBO>()},
    {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
    {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
  };
  const reg::FieldRow fields[] = {
    {"bound", "bool", reg::FieldOf<C, bool>(&C::bound)},
  };
  reg::RegisterClass<C>(db, "QX::SSBOWrapper", methods, fields);
}

void RegisterDoubleBufferSSBOWrapper(rtti_container& db) {
  using C = QX::DoubleBufferSSBOWrapper;
  // The typed updates match those of QX::SSBOWrapper, but the ways of binding do not: there is no
  // "Bind ()" row here, only numbered calls and calls for reading and writing, and no row for
  // untyped ranges. Code that looks up methods by text cannot swap one class for the other.
  // BindCurrentRead, BindReadBase and BindWriteBase share the signature void(GLint), so mixing up
  // their member pointers would compile without a warning. GetID goes through QX_REFLECT_METHOD,
  // unlike in the sibling wrappers.
  const reg::MethodRow methods[] = {
    {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), QX_REFLECT_METHOD(GetID)>()},
    {"GetElementCount ()", "size_t", reg::BindMethodAs<C, size_t(), &C::GetElementCount>()},
    {"GetType ()", "SSBOType", reg::BindMethodAs<C, SSBOType(), &C::GetType>()},
    {"UpdateSSBO (const glm::mat3x3 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::mat3x3 *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const glm::mat4x4 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::mat4x4 *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const glm::vec2 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::vec2 *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const glm::vec3 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::vec3 *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const glm::vec4 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::vec4 *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const float *,size_t)", "void", reg::BindMethodAs<C, void(const float *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"UpdateSSBO (const int *,size_t)", "void", reg::BindMethodAs<C, void(const int *, size_t), QX_REFLECT_METHOD(UpdateSSBO)>()},
    {"Bind1 ()", "void", reg::BindMethodAs<C, void(), &C::Bind1>()},
    {"Bind2 ()", "void", reg::BindMethodAs<C, void(), &C::Bind2>()},
    {"BindCurrentRead (GLint)", "void", reg::BindMethodAs<C, void(GLint), &C::BindCurrentRead>()},
    {"BindReadBase (GLint)", "void", reg::BindMethodAs<C, void(GLint), &C::BindReadBase>()},
    {"BindWriteBase (GLint)", "void", reg::BindMethodAs<C, void(GLint), &C::BindWriteBase>()},
    {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
  };
  const reg::FieldRow fields[] = {
    {"bound", "bool", reg::FieldOf<C, bool>(&C::bound)},
  };
  reg::RegisterClass<C>(db, "QX::DoubleBufferSSBOWrapper", methods, fields);
}

void RegisterVBOWrapper(rtti_container& db) {
  using C = QX::VBOWrapper;
  // Overloads are chosen by signature, as for the storage buffers, with glm::mat2x2 as an extra
  // element type. Text and signature must name the same type, because the element size depends on
  // it: with float components a glm::vec3 is 12 bytes and a glm::mat3x3 is 36. A row whose text
  // promised the matrix but whose signature named the vector would take each 36-byte element for a
  // 12-byte one, and nothing in the row would reveal it.
  const reg::MethodRow methods[] = {
    {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
    {"GetElementSize ()", "size_t", reg::BindMethodAs<C, size_t(), &C::GetElementSize>()},
    {"GetType ()", "QX::VBOType", reg::BindMethodAs<C, QX::VBOType(), &C::GetType>()},
    {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
    {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
    {"UpdateVBO (const glm::vec2 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::vec2 *, size_t), QX_REFLECT_METHOD(UpdateVBO)>()},
    {"UpdateVBO (const glm::vec3 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::vec3 *, size_t), QX_REFLECT_METHOD(UpdateVBO)>()},
    {"UpdateVBO (const glm::vec4 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::vec4 *, size_t), QX_REFLECT_METHOD(UpdateVBO)>()},
    {"UpdateVBO (const glm::mat2x2 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::mat2x2 *, size_t), QX_REFLECT_METHOD(UpdateVBO)>()},
    {"UpdateVBO (const glm::mat3x3 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::mat3x3 *, size_t), QX_REFLECT_METHOD(UpdateVBO)>()},
    {"UpdateVBO (const glm::mat4x4 *,size_t)", "void", reg::BindMethodAs<C, void(const glm::mat4x4 *, size_t), QX_REFLECT_METHOD(UpdateVBO)>()},
    {"UpdateVBO (const int *,size_t)", "void", reg::BindMethodAs<C, void(const int *, size_t), QX_REFLECT_METHOD(UpdateVBO)>()},
    {"UpdateVBO (const float *,size_t)", "void", reg::BindMethodAs<C, void(const float *, size_t), QX_REFLECT_METHOD(UpdateVBO)>()},
  };
  reg::RegisterClass<C>(db, "QX::VBOWrapper", methods, {});
}

void RegisterFeedbackBufferWrapper(rtti_container& db) {
  using C = QX::FeedbackBufferWrapper;
  // There is no update row, so through this table the buffer can be bound, unbound and asked for
  // its id and element size, but not filled.
  const reg::MethodRow methods[] = {
    {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
    {"GetElementSize ()", "size_t", reg::BindMethodAs<C, size_t(), &C::GetElementSize>()},
    {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
    {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
  };
  reg::RegisterClass<C>(db, "QX::FeedbackBufferWrapper", methods, {});
}

// The registered text keeps the enclosing Graphics_util scope and the leading underscore of the
// type, both of which differ from the way this function is spelled. Searches in the container need
// the full "QX::Graphics_util::_boundVBOInstance".
void RegisterGraphics_util_boundVBOInstance(rtti_container& db) {
  using C = QX::Graphics_util::_boundVBOInstance;
  // sizeofBoundAttr, size and offset are all GLsizei, and several others are GLuint. A row whose
  // name and member pointer belong to different members of one type compiles and quietly reports
  // the wrong value, so check both halves of a row whenever members are added or moved.
  const reg::FieldRow fields[] = {
    {"vbo_instance", "GLuint", reg::FieldOf<C, GLuint>(&C::vbo_instance)},
    {"vbo_instance2", "GLuint", reg::FieldOf<C, GLuint>(&C::vbo_instance2)},
    {"sizeofBoundAttr", "GLsizei", reg::FieldOf<C, GLsizei>(&C::sizeofBoundAttr)},
    {"size", "GLsizei", reg::FieldOf<C, GLsizei>(&C::size)},
    {"offset", "GLsizei", reg::FieldOf<C, GLsizei>(&C::offset)},
    {"boundAttrPtr", "GLuint", reg::FieldOf<C, GLuint>(&C::boundAttrPtr)},
    {"divisor", "GLuint", reg::FieldOf<C, GLuint>(&C::divisor)},
    {"type", "GLenum", reg::FieldOf<C, GLenum>(&C::type)},
    {"isInteger", "bool", reg::FieldOf<C, bool>(&C::isInteger)},
    {"divbyfloat", "bool", reg::FieldOf<C, bool>(&C::divbyfloat)},
  };
  reg::RegisterClass<C>(db, "QX::Graphics_util::_boundVBOInstance", {}, fields);
}

void RegisterVAOWrapper(rtti_container& db) {
  using C = QX::VAOWrapper;
  // Draw, DrawElements, DrawLines and DrawPoints share one signature, so only the name tells them
  // apart. DrawElementsInstanced differs in taking two GLsizei values, which are signed, where the
  // others take one unsigned int. GetVBOFromAttribute returns a GLuint, the type that RemoveVBO
  // takes, so the id found for an attribute can be passed on without conversion.
  const reg::MethodRow methods[] = {
    {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
    {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
    {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
    {"RemoveVBO (GLuint)", "void", reg::BindMethodAs<C, void(GLuint), &C::RemoveVBO>()},
    {"Draw (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::Draw>()},
    {"DrawElements (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::DrawElements>()},
    {"DrawLines (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::DrawLines>()},
    {"DrawPoints (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::DrawPoints>()},
    {"DrawElementsInstanced (GLsizei,GLsizei)", "void", reg::BindMethodAs<C, void(GLsizei, GLsizei), &C::DrawElementsInstanced>()},
    {"GetVBOFromAttribute (GLint)", "GLuint", reg::BindMethodAs<C, GLuint(GLint), &C::GetVBOFromAttribute>()},
  };
  reg::RegisterClass<C>(db, "QX::VAOWrapper", methods, {});
}

void RegisterBatch(rtti_container& db) {
  using C = QX::Batch;
  // Both Render rows name the same method. The one without parameters has false added after the
  // macro, which fills the missing bool, so calling "Render ()" through the container amounts to
  // Render(false). If the class is to behave differently when no argument is given, this value has
  // to change too, because it is written here and does not follow the class.
  const reg::MethodRow methods[] = {
    {"UpdateDynamicBuffer ()", "void", reg::BindMethodAs<C, void(), &C::UpdateDynamicBuffer>()},
    {"UpdateTransformBuffer ()", "void", reg::BindMethodAs<C, void(), &C::UpdateTransformBuffer>()},
    {"AddSpriteToBatch (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::AddSpriteToBatch>()},
    {"RemoveSpriteFromBatch (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::RemoveSpriteFromBatch>()},
    {"ProcessDeleted ()", "void", reg::BindMethodAs<C, void(), &C::ProcessDeleted>()},
    {"Render ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Render), false>()},
    {"Render (bool)", "void", reg::BindMethodAs<C, void(bool), QX_REFLECT_METHOD(Render)>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Rebuild ()", "void", reg::BindMethodAs<C, void(), &C::Rebuild>()},
    {"MakeDirty ()", "void", reg::BindMethodAs<C, void(), &C::MakeDirty>()},
  };
  // These are the members themselves, with no method run on a write. Changing zlayer, depth or
  // blendType touches this batch alone; the sprites in it have members of the same names that keep
  // their values. As in QX::Sprite, the empty attribute list of blendType is there to reach the
  // fifth position.
  const reg::FieldRow fields[] = {
    {"blendType", "QX::BlendType", reg::FieldOf<C, QX::BlendType>(&C::blendType), {}, true},
    {"zlayer", "int", reg::FieldOf<C, int>(&C::zlayer)},
    {"depth", "int", reg::FieldOf<C, int>(&C::depth)},
    {"dynamicBuffersMustUpdate", "bool", reg::FieldOf<C, bool>(&C::dynamicBuffersMustUpdate)},
    {"elementBuffersMustUpdate", "bool", reg::FieldOf<C, bool>(&C::elementBuffersMustUpdate)},
  };
  reg::RegisterClass<C>(db, "QX::Batch", methods, fields);
}

void RegisterZLayerBatchContainer(rtti_container& db) {
  using C = QX::ZLayerBatchContainer;
  // The layer number can be read but has no setter row. Particle systems can be added and removed
  // through this table, while sprites have no row here; those are handed over through
  // QX::RenderObject or QX::Batch.
  const reg::MethodRow methods[] = {
    {"GetLayer ()", "int", reg::BindMethodAs<C, int(), &C::GetLayer>()},
    {"RemoveParticleSystem (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::RemoveParticleSystem>()},
    {"AddParticleSystemToZlayer (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::AddParticleSystemToZlayer>()},
    {"UpdateBatches ()", "void", reg::BindMethodAs<C, void(), &C::UpdateBatches>()},
  };
  reg::RegisterClass<C>(db, "QX::ZLayerBatchContainer", methods, {});
}

void RegisterRenderObject(rtti_container& db) {
  using C = QX::RenderObject;
  // Add and remove are not mirror images for sprites. AddSpriteToBatch is paired with
  // RemoveSpriteFromAddQueue, and the row for taking a sprite out of a batch,
  // RemoveSpriteFromBatch, is on QX::Batch instead. A caller undoing an addition has to choose
  // between the two classes.
  const reg::MethodRow methods[] = {
    {"RemoveParticleSystem (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::RemoveParticleSystem>()},
    {"AddSpriteToBatch (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::AddSpriteToBatch>()},
    {"AddParticleSystemToRender (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::AddParticleSystemToRender>()},
    {"RemoveSpriteFromAddQueue (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::RemoveSpriteFromAddQueue>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"UpdateBatches ()", "void", reg::BindMethodAs<C, void(), &C::UpdateBatches>()},
    {"UpdateBuffers ()", "void", reg::BindMethodAs<C, void(), &C::UpdateBuffers>()},
  };
  // MainShader is a whole QX::GLProgram held by value, not a pointer to one. Its type text equals
  // the name under which GLProgram is registered, so the two entries can be matched by text; keep
  // them equal when either changes.
  const reg::FieldRow fields[] = {
    {"MainShader", "QX::GLProgram", reg::FieldOf<C, QX::GLProgram>(&C::MainShader)},
  };
  reg::RegisterClass<C>(db, "QX::RenderObject", methods, fields);
}

void RegisterForwardRenderer(rtti_container& db) {
  using C = QX::ForwardRenderer;
  // Each of these signatures is also registered for QX::DeferredRenderer with the same text, so
  // code that goes by text can drive either renderer; a rename should be made in both tables. The
  // sprite and particle system parameters are bare pointers. The binding neither owns nor keeps
  // alive what they point to, so the caller has to see to it that the object exists for as long as
  // the renderer may use it.
  const reg::MethodRow methods[] = {
    {"RemoveParticleSystemFromRender (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::RemoveParticleSystemFromRender>()},
    {"Update ()", "void", reg::BindMethodAs<C, void(), &C::Update>()},
    {"AddParticleSystemToRender (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::AddParticleSystemToRender>()},
    {"AddSpriteToRender (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::AddSpriteToRender>()},
    {"RemoveSpriteFromAddQueue (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::RemoveSpriteFromAddQueue>()},
    {"InitializeNewObjects ()", "void", reg::BindMethodAs<C, void(), &C::InitializeNewObjects>()},
  };
  reg::RegisterClass<C>(db, "QX::ForwardRenderer", methods, {});
}

// The settings of this renderer are exposed in different ways, and the choice decides what runs on
// a change. A Property field is written straight to the member, a labelled pair goes through the
// setter, and a button calls a method without arguments. The chromatic and film grain setters
// carry no attributes and have no getter rows, so they can be called but their values cannot be
// read back here.
void RegisterDeferredRenderer(rtti_container& db) {
  using C = QX::DeferredRenderer;
  // GetCircleWrapper uses a lambda that takes the address of what the method returns, so the row
  // yields a pointer to the renderer's own object, not a copy, and it must not be used after that
  // object is gone. The label "Color Correction Input 1" joins ColorCorrectionInput_get with
  // ColorCorrectionInput1_set, whose names differ in the digit. RequiresContext is set row by row:
  // the Vignette setter has it and its getter does not, so do not assume that both halves of a
  // pair agree.
  const reg::MethodRow methods[] = {
    {"Update ()", "void", reg::BindMethodAs<C, void(), &C::Update>()},
    {"GetCircleWrapper ()", "QX::VAOWrapper *", reg::BindMethodAs<C, QX::VAOWrapper *(), [](DeferredRenderer& renderer) { return &renderer.GetCircleWrapper(); }>()},
    {"Initialize ()", "bool", reg::BindMethodAs<C, bool(), &C::Initialize>()},
    {"Reset ()", "void", reg::BindMethodAs<C, void(), &C::Reset>()},
    {"AddParticleSystemToRender (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::AddParticleSystemToRender>()},
    {"RemoveParticleSystemFromRender (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::RemoveParticleSystemFromRender>()},
    {"AddSpriteToRender (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::AddSpriteToRender>()},
    {"RemoveSpriteFromAddQueue (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::RemoveSpriteFromAddQueue>()},
    {"InitializeNewObjects ()", "void", reg::BindMethodAs<C, void(), &C::InitializeNewObjects>()},
    {"SetVignette (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetVignette>(), {reg::Setter<"Vignette Values">, reg::RequiresContext}},
    {"GetVignette ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetVignette>(), {reg::Getter<"Vignette Values">}},
    {"OutputColor ()", "void", reg::BindMethodAs<C, void(), &C::OutputColor>(), {reg::Button<"Output color correction tex">}},
    {"ColorCorrectionOutput_get ()", "std::string", reg::BindMethodAs<C, std::string(), &C::ColorCorrectionOutput_get>(), {reg::Getter<"Color Correction Output">}},
    {"ColorCorrectionOutput_set (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::ColorCorrectionOutput_set>(), {reg::Setter<"Color Correction Output">}},
    {"ColorCorrectionInput_get ()", "std::string", reg::BindMethodAs<C, std::string(), &C::ColorCorrectionInput_get>(), {reg::Getter<"Color Correction Input 1">}},
    {"ColorCorrectionInput1_set (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::ColorCorrectionInput1_set>(), {reg::Setter<"Color Correction Input 1">, reg::RequiresContext}},
    {"ReloadColorCorrection ()", "void", reg::BindMethodAs<C, void(), &C::ReloadColorCorrection>(), {reg::Button<"Load new color correction texture 1">, reg::RequiresContext}},
    {"ColorCorrectionInput2_set (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::ColorCorrectionInput2_set>(), {reg::Setter<"Color Correction Input 2">}},
    {"ColorCorrectionInput2_get ()", "std::string", reg::BindMethodAs<C, std::string(), &C::ColorCorrectionInput2_get>(), {reg::Getter<"Color Correction Input 2">}},
    {"ReloadColorCorrection2 ()", "void", reg::BindMethodAs<C, void(), &C::ReloadColorCorrection2>(), {reg::Button<"Load new color correction texture 2">, reg::RequiresContext}},
    {"ClearColorCorrectionLookupCache ()", "void", reg::BindMethodAs<C, void(), &C::ClearColorCorrectionLookupCache>(), {reg::Button<"Load new color corrections from disk">, reg::RequiresContext}},
    {"SetChromaticRed (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetChromaticRed>()},
    {"SetChromaticGreen (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetChromaticGreen>()},
    {"SetChromaticBlue (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetChromaticBlue>()},
    {"SetFilmGrainAmount (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFilmGrainAmount>()},
  };
  // The three ColorCorrection strings carry no Property because labelled accessors already present
  // them; tagging them would show the same state twice and let one path skip the setter. ColorProp
  // is added to the two glm::vec4 colours to tell them from ordinary vectors, as their type alone
  // does not. AmbientLightIntensity is a member apart from ambientLight, so changing the colour
  // leaves the intensity alone. The lighting manager is held by value, under the type text that
  // its own registration uses.
  const reg::FieldRow fields[] = {
    {"oldRenderer", "bool", reg::FieldOf<C, bool>(&C::oldRenderer), {reg::Property}},
    {"clearcolor", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::clearcolor), {reg::ColorProp, reg::Property}},
    {"ambientLight", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::ambientLight), {reg::ColorProp, reg::Property}},
    {"AmbientLightIntensity", "float", reg::FieldOf<C, float>(&C::AmbientLightIntensity), {reg::Property}},
    {"deferred_frag", "std::string", reg::FieldOf<C, std::string>(&C::deferred_frag), {reg::Property}},
    {"deferred_vert", "std::string", reg::FieldOf<C, std::string>(&C::deferred_vert), {reg::Property}},
    {"bloom_passes", "int", reg::FieldOf<C, int>(&C::bloom_passes), {reg::Property}},
    {"exposure", "float", reg::FieldOf<C, float>(&C::exposure), {reg::Property}},
    {"bloom_threshold", "float", reg::FieldOf<C, float>(&C::bloom_threshold), {reg::Property}},
    {"bloom_intensity", "float", reg::FieldOf<C, float>(&C::bloom_intensity), {reg::Property}},
    {"deferred_transparent_pass", "bool", reg::FieldOf<C, bool>(&C::deferred_transparent_pass), {reg::Property}},
    {"interp_cclut", "float", reg::FieldOf<C, float>(&C::interp_cclut), {reg::Property}},
    {"ColorCorrectionOutput", "std::string", reg::FieldOf<C, std::string>(&C::ColorCorrectionOutput)},
    {"ColorCorrectionInput", "std::string", reg::FieldOf<C, std::string>(&C::ColorCorrectionInput)},
    {"ColorCorrectionInput2", "std::string", reg::FieldOf<C, std::string>(&C::ColorCorrectionInput2)},
    {"lighting_manager", "QX::LightingManager", reg::FieldOf<C, QX::LightingManager>(&C::lighting_manager)},
  };
  reg::RegisterClass<C>(db, "QX::DeferredRenderer", methods, fields);
}

void RegisterGiantVBO(rtti_container& db) {
  using C = QX::GiantVBO;
  // The batches arrive as a pointer to non-const QX::Batch with a size_t beside it. The pointer
  // does not say how many batches follow it, so the caller must pass a size that stays within its
  // own array.
  const reg::MethodRow methods[] = {
    {"DrawBatches (QX::Batch *,size_t)", "void", reg::BindMethodAs<C, void(QX::Batch *, size_t), &C::DrawBatches>()},
  };
  reg::RegisterClass<C>(db, "QX::GiantVBO", methods, {});
}

void RegisterDebugRenderLine(rtti_container& db) {
  using C = QX::debugRenderLine;
  // The member is a built-in array, so its type text includes the extent and the bound type is
  // glm::vec2 [2]. C++ does not allow such an array to be assigned as a whole; a value is changed
  // by writing arr[0] and arr[1] one at a time. If the extent changes, both the text and the
  // template argument must change with it.
  const reg::FieldRow fields[] = {
    {"arr", "glm::vec2 [2]", reg::FieldOf<C, glm::vec2 [2]>(&C::arr)},
  };
  reg::RegisterClass<C>(db, "QX::debugRenderLine", {}, fields);
}

void RegisterDebugRenderLineBatch(rtti_container& db) {
  using C = QX::debugRenderLineBatch;
  // Draw takes no arguments, so what it draws has to be in the batch beforehand; the line data and
  // width are open as fields in the table below.
  const reg::MethodRow methods[] = {
    {"Draw ()", "void", reg::BindMethodAs<C, void(), &C::Draw>()},
  };
  // Lines and colours are two separate vectors, so growing or shrinking one through reflection
  // does not adjust the other. The element type is written debugRenderLine, while the class itself
  // is registered as "QX::debugRenderLine"; the two texts are not equal, which matters to code
  // that wants to get from the vector to the description of its elements.
  const reg::FieldRow fields[] = {
    {"vao", "QX::VAOWrapper", reg::FieldOf<C, QX::VAOWrapper>(&C::vao)},
    {"lines", "std::vector<debugRenderLine>", reg::FieldOf<C, std::vector<debugRenderLine>>(&C::lines)},
    {"colors", "std::vector<glm::vec3>", reg::FieldOf<C, std::vector<glm::vec3>>(&C::colors)},
    {"width", "float", reg::FieldOf<C, float>(&C::width)},
  };
  reg::RegisterClass<C>(db, "QX::debugRenderLineBatch", methods, fields);
}

void RegisterDebugRenderPointBatch(rtti_container& db) {
  using C = QX::debugRenderPointBatch;
  const reg::MethodRow methods[] = {
    {"Draw ()", "void", reg::BindMethodAs<C, void(), &C::Draw>()},
  };
  // This has the same shape as the line batch, with points in place of lines, and again the
  // colours live in a vector of their own. Two of the field names are plain and shared, so the
  // class text is needed to know whose width or colors is meant.
  const reg::FieldRow fields[] = {
    {"vao", "QX::VAOWrapper", reg::FieldOf<C, QX::VAOWrapper>(&C::vao)},
    {"points", "std::vector<debugRenderPoint>", reg::FieldOf<C, std::vector<debugRenderPoint>>(&C::points)},
    {"colors", "std::vector<glm::vec3>", reg::FieldOf<C, std::vector<glm::vec3>>(&C::colors)},
    {"width", "float", reg::FieldOf<C, float>(&C::width)},
  };
  reg::RegisterClass<C>(db, "QX::debugRenderPointBatch", methods, fields);
}

void RegisterDebugRenderer(rtti_container& db) {
  using C = QX::debugRenderer;
  // Default arguments are not part of a function's type, so a call through a member pointer must
  // supply every value. The shorter rows therefore append the missing ones in parameter order,
  // colour first and width last: DrawDebugLine with two points runs as DrawDebugLine(from, to,
  // White, FixedOne), and with a colour added only FixedOne is filled in. DrawDebugPoint follows
  // the same pattern with one point. A new trailing parameter would need a value in each short
  // row.
  const reg::MethodRow methods[] = {
    {"Flush ()", "void", reg::BindMethodAs<C, void(), &C::Flush>()},
    {"DrawDebugLine (glm::vec2,glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2, glm::vec2), &C::DrawDebugLine, &White, &reg::FixedOne>()},
    {"DrawDebugLine (glm::vec2,glm::vec2,glm::vec3)", "void", reg::BindMethodAs<C, void(glm::vec2, glm::vec2, glm::vec3), &C::DrawDebugLine, &reg::FixedOne>()},
    {"DrawDebugLine (glm::vec2,glm::vec2,glm::vec3,float)", "void", reg::BindMethodAs<C, void(glm::vec2, glm::vec2, glm::vec3, float), &C::DrawDebugLine>()},
    {"DrawDebugPoint (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::DrawDebugPoint, &White, &reg::FixedOne>()},
    {"DrawDebugPoint (glm::vec2,glm::vec3)", "void", reg::BindMethodAs<C, void(glm::vec2, glm::vec3), &C::DrawDebugPoint, &reg::FixedOne>()},
    {"DrawDebugPoint (glm::vec2,glm::vec3,float)", "void", reg::BindMethodAs<C, void(glm::vec2, glm::vec3, float), &C::DrawDebugPoint>()},
    {"push_render_state (bool)", "void", reg::BindMethodAs<C, void(bool), &C::push_render_state>()},
    {"pop_render_state ()", "void", reg::BindMethodAs<C, void(), &C::pop_render_state>()},
  };
  reg::RegisterClass<C>(db, "QX::debugRenderer", methods, {});
}

void RegisterAnimFrame(rtti_container& db) {
  using C = QX::AnimFrame;
  // Both members are glm::vec2, so swapping their pointers would compile and exchange position and
  // extent for everyone who reads them by name.
  const reg::FieldRow fields[] = {
    {"uv", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::uv)},
    {"size", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::size)},
  };
  reg::RegisterClass<C>(db, "QX::AnimFrame", {}, fields);
}

void RegisterSpriteAnimation(rtti_container& db) {
  using C = QX::SpriteAnimation;
  // Getter and setter types are not always equal here: Start Frame and End Frame return int but
  // take unsigned int, so a negative number written back would turn into a very large one, with -1
  // becoming 4294967295 for a 32-bit type. "Frame Duration" is the label of GetFrameRate and
  // SetFrameRate, so search by label and by method name separately. The row for
  // SetAnimationWithOffset without parameters adds no fixed values, unlike flubdate () on
  // QX::Sprite. SetLooping has no getter row.
  const reg::MethodRow methods[] = {
    {"GetPlaying ()", "bool", reg::BindMethodAs<C, bool(), &C::GetPlaying>(), {reg::Getter<"Playing">}},
    {"SetPlaying (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetPlaying>(), {reg::Setter<"Playing">}},
    {"GetFrameDivX ()", "int", reg::BindMethodAs<C, int(), &C::GetFrameDivX>(), {reg::Getter<"Horizontal Frames">}},
    {"SetFrameDivX (int)", "void", reg::BindMethodAs<C, void(int), &C::SetFrameDivX>(), {reg::Setter<"Horizontal Frames">}},
    {"GetFrameDivY ()", "int", reg::BindMethodAs<C, int(), &C::GetFrameDivY>(), {reg::Getter<"Vertical Frames">}},
    {"SetFrameDivY (int)", "void", reg::BindMethodAs<C, void(int), &C::SetFrameDivY>(), {reg::Setter<"Vertical Frames">}},
    {"GetPixOffset ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetPixOffset>(), {reg::Getter<"Offset In Pixels">}},
    {"SetPixOffset (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetPixOffset>(), {reg::Setter<"Offset In Pixels">}},
    {"GetFrameRate ()", "float", reg::BindMethodAs<C, float(), &C::GetFrameRate>(), {reg::Getter<"Frame Duration">}},
    {"SetFrameRate (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFrameRate>(), {reg::Setter<"Frame Duration">}},
    {"GetStartFrame ()", "int", reg::BindMethodAs<C, int(), &C::GetStartFrame>(), {reg::Getter<"Start Frame">}},
    {"SetStartFrame (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::SetStartFrame>(), {reg::Setter<"Start Frame">}},
    {"GetEndFrame ()", "int", reg::BindMethodAs<C, int(), &C::GetEndFrame>(), {reg::Getter<"End Frame">}},
    {"SetEndFrame (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::SetEndFrame>(), {reg::Setter<"End Frame">}},
    {"SetLooping (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetLooping>()},
    {"SetAnimationFrame (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::SetAnimationFrame>()},
    {"PlayAnimation ()", "void", reg::BindMethodAs<C, void(), &C::PlayAnimation>()},
    {"PauseAnimation ()", "void", reg::BindMethodAs<C, void(), &C::PauseAnimation>()},
    {"NextFrame ()", "void", reg::BindMethodAs<C, void(), &C::NextFrame>()},
    {"ResetAnimation ()", "void", reg::BindMethodAs<C, void(), &C::ResetAnimation>()},
    {"SetAnimation (int,int,float,unsigned int,unsigned int)", "void", reg::BindMethodAs<C, void(int, int, float, unsigned int, unsigned int), &C::SetAnimation>()},
    {"SetAnimationWithOffset (int,int,int,int,float,unsigned int,unsigned int)", "void", reg::BindMethodAs<C, void(int, int, int, int, float, unsigned int, unsigned int), QX_REFLECT_METHOD(SetAnimationWithOffset)>()},
    {"SetAnimationWithOffset ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(SetAnimationWithOffset)>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"EditorUpdate ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdate>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"IsDonePlaying ()", "bool", reg::BindMethodAs<C, bool(), &C::IsDonePlaying>()},
  };
  reg::RegisterClass<C>(db, "QX::SpriteAnimation", methods, {});
}

void RegisterInputJoystickRumbleManager(rtti_container& db) {
  using C = QX::Input::Joystick::RumbleManager;
  // setBothMotorMult has no getter to match it, because the two motors can hold different values;
  // read the left and right ones separately. The class text carries the full chain of scopes,
  // "QX::Input::Joystick::RumbleManager", and the shorter name alone would not be the same text.
  const reg::MethodRow methods[] = {
    {"getLeftMotorMult ()", "float", reg::BindMethodAs<C, float(), &C::getLeftMotorMult>()},
    {"getRightMotorMult ()", "float", reg::BindMethodAs<C, float(), &C::getRightMotorMult>()},
    {"setLeftMotorMult (float)", "void", reg::BindMethodAs<C, void(float), &C::setLeftMotorMult>()},
    {"setRightMotorMult (float)", "void", reg::BindMethodAs<C, void(float), &C::setRightMotorMult>()},
    {"setBothMotorMult (float)", "void", reg::BindMethodAs<C, void(float), &C::setBothMotorMult>()},
  };
  reg::RegisterClass<C>(db, "QX::Input::Joystick::RumbleManager", methods, {});
}

void RegisterColorData(rtti_container& db) {
  using C = QX::ColorData;
  // With no parameters in the signature, this is the unary operator, the dereference, and not a
  // multiplication. It returns a bare GLfloat pointer, which carries no length, so the caller must
  // know how many floats may be read. The operator name is passed to the macro as it stands.
  const reg::MethodRow methods[] = {
    {"operator* ()", "GLfloat *", reg::BindMethodAs<C, GLfloat *(), QX_REFLECT_METHOD(operator*)>()},
  };
  // The channels are four separate GLfloat members, so each can be read or written alone. No row
  // carries ColorProp, and the values are reported as plain floats.
  const reg::FieldRow fields[] = {
    {"r", "GLfloat", reg::FieldOf<C, GLfloat>(&C::r)},
    {"g", "GLfloat", reg::FieldOf<C, GLfloat>(&C::g)},
    {"b", "GLfloat", reg::FieldOf<C, GLfloat>(&C::b)},
    {"a", "GLfloat", reg::FieldOf<C, GLfloat>(&C::a)},
  };
  reg::RegisterClass<C>(db, "QX::ColorData", methods, fields);
}

void RegisterMesh(rtti_container& db) {
  using C = QX::Mesh;
  const reg::MethodRow methods[] = {
    {"GetVertexBufferSize ()", "unsigned int", reg::BindMethodAs<C, unsigned int(), &C::GetVertexBufferSize>()},
    {"attach_mesh ()", "int", reg::BindMethodAs<C, int(), &C::attach_mesh>()},
  };
  // elements is a bare int member. Writing it changes the count that is stored and not the vertex
  // data behind it, so a value set by hand can stop matching the buffer that the mesh uses.
  const reg::FieldRow fields[] = {
    {"elements", "int", reg::FieldOf<C, int>(&C::elements)},
  };
  reg::RegisterClass<C>(db, "QX::Mesh", methods, fields);
}

void RegisterSkeleton(rtti_container& db) {
  using C = QX::Skeleton;
  // SetIKMixTarget and GetSubobject go through lambdas, so that the text argument passes
  // reg::CheckedText before the method is entered; its second argument names the method, and must
  // follow a rename. The other text parameters are bound directly. GetFlip returns int although
  // SetFlip takes bool, so do not treat the result as a truth value without looking at the class.
  // The delayed update rows put the bool before the name, the reverse of the ScaleBone rows. The
  // sp types are raw structs of the Spine runtime.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"EditorUpdate ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdate>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"ResetPose ()", "void", reg::BindMethodAs<C, void(), &C::ResetPose>()},
    {"GetAnimationState ()", "spAnimationState *", reg::BindMethodAs<C, spAnimationState *(), &C::GetAnimationState>()},
    {"GetInternalSkeleton ()", "spSkeleton *", reg::BindMethodAs<C, spSkeleton *(), &C::GetInternalSkeleton>()},
    {"SetIKTarget (const char *,float,float,bool,bool)", "void", reg::BindMethodAs<C, void(const char *, float, float, bool, bool), &C::SetIKTarget>()},
    {"SetIKMixTarget (const char *,float,float,bool,bool,float)", "void", reg::BindMethodAs<C, void(const char *, float, float, bool, bool, float), [](C& self, const char* name, float x, float y, bool a, bool b, float mix) { self.SetIKMixTarget(reg::CheckedText(name, "QX::Skeleton::SetIKMixTarget"), x, y, a, b, mix); }>()},
    {"ScaleBoneX (const char *,float)", "void", reg::BindMethodAs<C, void(const char *, float), &C::ScaleBoneX>()},
    {"ScaleBoneY (const char *,float)", "void", reg::BindMethodAs<C, void(const char *, float), &C::ScaleBoneY>()},
    {"DrawDebugBones ()", "void", reg::BindMethodAs<C, void(), &C::DrawDebugBones>()},
    {"SetDrawDebugBones (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetDrawDebugBones>()},
    {"SetFlip (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetFlip>()},
    {"GetFlip ()", "int", reg::BindMethodAs<C, int(), &C::GetFlip>()},
    {"DidInitializationFail ()", "bool", reg::BindMethodAs<C, bool(), &C::DidInitializationFail>()},
    {"SetOffset (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetOffset>()},
    {"GetSubobject (const char *)", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(const char *), [](C& self, const char* slot) { return self.GetSubobject(reg::CheckedText(slot, "QX::Skeleton::GetSubobject")); }>()},
    {"GetSubobjectList ()", "std::vector<GameObjHandle>", reg::BindMethodAs<C, std::vector<GameObjHandle>(), &C::GetSubobjectList>()},
    {"SetDelayedUpdateOnBone (bool,const char *)", "void", reg::BindMethodAs<C, void(bool, const char *), &C::SetDelayedUpdateOnBone>()},
    {"SetDelayedUpdateOnIkConstraint (bool,const char *)", "void", reg::BindMethodAs<C, void(bool, const char *), &C::SetDelayedUpdateOnIkConstraint>()},
    {"SetDelayedUpdateOnTransformConstraint (bool,const char *)", "void", reg::BindMethodAs<C, void(bool, const char *), &C::SetDelayedUpdateOnTransformConstraint>()},
    {"SetDelayedUpdateOnPathConstraint (bool,const char *)", "void", reg::BindMethodAs<C, void(bool, const char *), &C::SetDelayedUpdateOnPathConstraint>()},
    {"GetSkeletonZLayer ()", "int", reg::BindMethodAs<C, int(), &C::GetSkeletonZLayer>()},
  };
  // The same value can also be read through GetSkeletonZLayer, but there is no setter row, so a
  // change made as a property goes straight to the member and runs no code of the skeleton.
  const reg::FieldRow fields[] = {
    {"SkeletonZLayer", "int", reg::FieldOf<C, int>(&C::SkeletonZLayer), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::Skeleton", methods, fields);
}

void RegisterAnimationElement(rtti_container& db) {
  using C = QX::AnimationElement;
  // With both positions empty, the container learns only that the class exists and what it is
  // called. That is enough for other entries to refer to it by name, but there is nothing to call
  // or read through it.
  reg::RegisterClass<C>(db, "QX::AnimationElement", {}, {});
}

void RegisterAnimationSequence(rtti_container& db) {
  using C = QX::AnimationSequence;
  // Load has three overloads that differ in their first parameter, and the signature in each row
  // picks one. The texts differ in the same place, so a caller has to choose by what it holds: a
  // Spine animation state, a QX::Skeleton or a GameObjHandle. The float follows in each of them
  // and has no fixed value, so it must be given.
  const reg::MethodRow methods[] = {
    {"Load (spAnimationState *,float)", "void", reg::BindMethodAs<C, void(spAnimationState *, float), QX_REFLECT_METHOD(Load)>()},
    {"Load (QX::Skeleton *,float)", "void", reg::BindMethodAs<C, void(QX::Skeleton *, float), QX_REFLECT_METHOD(Load)>()},
    {"Load (GameObjHandle,float)", "void", reg::BindMethodAs<C, void(GameObjHandle, float), QX_REFLECT_METHOD(Load)>()},
    {"Clear ()", "void", reg::BindMethodAs<C, void(), &C::Clear>()},
    {"SetErrorReporting (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetErrorReporting>()},
  };
  reg::RegisterClass<C>(db, "QX::AnimationSequence", methods, {});
}

void RegisterSkeletonControllerBase(rtti_container& db) {
  using C = QX::SkeletonControllerBase;
  // Registered by name alone, like QX::AnimationElement. Methods or fields added later need tables
  // of their own in place of the braces, with the methods in the first position.
  reg::RegisterClass<C>(db, "QX::SkeletonControllerBase", {}, {});
}

}  // namespace rtti::content
