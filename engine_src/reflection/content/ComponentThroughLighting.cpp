// The stretch of the registration from the component base to the lighting manager: the handle exception, the component base, the transform and its record, the texture, the sprite, the pools' base and exceptions, the point light and its manager, in registration order: each
// type with its methods, then its fields.
#include "core/Component.h"
#include "core/Handle.h"
#include "core/MemoryManager.h"
#include "core/Transform.h"
#include "graphics/Light.h"
#include "graphics/LightingManager.h"
#include "graphics/Sprite.h"
#include "graphics/Texture.h"
#include "physics/Phys/PhysTransform.h"
#include "serialization/TransformSerializationProxy.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Feeds eleven engine classes to db so that they are known by name at run time. Each scoped block
// builds tables of rows, where a row ties a signature or member name written as text to a
// compile-time binding, and then hands them to reg::RegisterClass, the only step that receives db.
// The blocks share nothing but db and run from top to bottom, so QX::Transform is registered
// before QX::Sprite, which names it as a dependency. Some rows also carry attributes that mark
// accessors as halves of a named property or a method as a button. The compiler does not compare a
// row's text with its binding, so the two have to be edited together.
void RegisterComponentThroughLighting(rtti_container& db) {
  {  // QX::HandleException
    using C = QX::HandleException;
    // The third argument is the method list and the fourth the field list. A class with nothing to
    // list passes empty braces instead of an array, because standard C++ has no arrays of zero
    // length and a methods[] with no rows would not be valid.
    reg::RegisterClass<C>(db, "QX::HandleException", {}, {});
  }
  {  // QX::Component
    using C = QX::Component;
    // The braces around each block let C, methods and fields be declared afresh for the next
    // class. A method row holds the name with its parameter types, then the return type, then the
    // binding: SetOwner reads "SetOwner (GameObjHandle)" and "void", and is bound with the
    // signature void(GameObjHandle). Renaming the C++ method breaks the build at &C::SetOwner, but
    // a stale string goes unnoticed.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"SetOwner (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::SetOwner>()},
      {"GetOwner ()", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(), &C::GetOwner>()},
      {"GetSpace ()", "SpaceHandle", reg::BindMethodAs<C, SpaceHandle(), &C::GetSpace>()},
      {"GetGameSession ()", "QX::GameSession *", reg::BindMethodAs<C, QX::GameSession *(), &C::GetGameSession>()},
    };
    // The array ends with this block while db lives on, so whatever is kept of the rows has to be
    // taken out during this call. The string literals themselves last for the whole run.
    reg::RegisterClass<C>(db, "QX::Component", methods, {});
  }
  {  // QX::Transform
    using C = QX::Transform;
    // The first ten rows form five properties, and the two halves of each carry the same text,
    // such as "Local Scale", which must stay identical in both. The Rotation property works in
    // double, while SetRotation and GetWorldRotation further down work in float, so a value read
    // from one and given to the other may be rounded. The four scale methods taking a single float
    // go through QX_REFLECT_METHOD with the bare name instead of a plain &C:: pointer.
    const reg::MethodRow methods[] = {
      {"vprop_getLocalPosition ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vprop_getLocalPosition>(), {reg::Getter<"Local Position">}},
      {"vprop_setLocalPosition (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vprop_setLocalPosition>(), {reg::Setter<"Local Position">}},
      {"vprop_getWorldPosition ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vprop_getWorldPosition>(), {reg::Getter<"World Position">}},
      {"vprop_setWorldPosition (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vprop_setWorldPosition>(), {reg::Setter<"World Position">}},
      {"vprop_getLocalScale ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vprop_getLocalScale>(), {reg::Getter<"Local Scale">}},
      {"vprop_setLocalScale (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vprop_setLocalScale>(), {reg::Setter<"Local Scale">}},
      {"vprop_getWorldScale ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vprop_getWorldScale>(), {reg::Getter<"World Scale">}},
      {"vprop_setWorldScale (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vprop_setWorldScale>(), {reg::Setter<"World Scale">}},
      {"vprop_getRotation ()", "double", reg::BindMethodAs<C, double(), &C::vprop_getRotation>(), {reg::Getter<"Rotation">}},
      {"vprop_setRotation (double)", "void", reg::BindMethodAs<C, void(double), &C::vprop_setRotation>(), {reg::Setter<"Rotation">}},
      {"GetInvTransform ()", "glm::mat3", reg::BindMethodAs<C, glm::mat3(), &C::GetInvTransform>()},
      {"GetSimTransform ()", "Phys::Transform *", reg::BindMethodAs<C, Phys::Transform *(), &C::GetSimTransform>()},
      {"SetLocalScale (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(SetLocalScale)>()},
      {"SetWorldScale (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(SetWorldScale)>()},
      {"AddLocalScale (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(AddLocalScale)>()},
      {"AddWorldScale (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(AddWorldScale)>()},
      {"SetRotation (float)", "void", reg::BindMethodAs<C, void(float), &C::SetRotation>()},
      {"AddRotation (float)", "void", reg::BindMethodAs<C, void(float), &C::AddRotation>()},
      {"GetWorldRotation ()", "float", reg::BindMethodAs<C, float(), &C::GetWorldRotation>()},
      {"GetLocalRotation ()", "float", reg::BindMethodAs<C, float(), &C::GetLocalRotation>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    // No fields are listed, so anything that goes by this table reaches the transform through its
    // methods and runs their code; no row writes its data directly.
    reg::RegisterClass<C>(db, "QX::Transform", methods, {});
  }
  {  // QX::TransformSerializationProxy
    using C = QX::TransformSerializationProxy;
    // In contrast to QX::Transform, this record has field rows alone, and reading or writing them
    // runs no accessor. Its rotation is a float whereas the transform's Rotation property is a
    // double, so a double of 0.1 stored here becomes about 0.100000001.
    const reg::FieldRow fields[] = {
      {"localpos", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::localpos)},
      {"localscl", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::localscl)},
      {"rotation", "float", reg::FieldOf<C, float>(&C::rotation)},
    };
    // The empty braces hold the place of the methods. Fields have to stay in fourth position,
    // since the two lists are told apart by position and row type.
    reg::RegisterClass<C>(db, "QX::TransformSerializationProxy", {}, fields);
  }
  {  // QX::Texture
    using C = QX::Texture;
    // GLuint is OpenGL's name for unsigned int, so the conversion operator's name and its return
    // text spell the same type in two ways. LoadTexture returns a bool, which a caller going
    // through the table has to read to learn the outcome, as no other row here reports one.
    const reg::MethodRow methods[] = {
      {"operator unsigned int ()", "GLuint", reg::BindMethodAs<C, GLuint(), QX_REFLECT_METHOD(operator unsigned int)>()},
      {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
      {"Unbind ()", "void", reg::BindMethodAs<C, void(), &C::Unbind>()},
      {"LoadTexture (const char *)", "bool", reg::BindMethodAs<C, bool(const char *), &C::LoadTexture>()},
      {"UnloadTexture ()", "void", reg::BindMethodAs<C, void(), &C::UnloadTexture>()},
    };
    // These are bare members: writing width or height through its row changes that number alone
    // and calls neither LoadTexture nor UnloadTexture.
    const reg::FieldRow fields[] = {
      {"width", "int", reg::FieldOf<C, int>(&C::width)},
      {"height", "int", reg::FieldOf<C, int>(&C::height)},
    };
    reg::RegisterClass<C>(db, "QX::Texture", methods, fields);
  }
  {  // QX::Sprite
    using C = QX::Sprite;
    // Property halves are matched by text and not by position: Texture lists its getter first,
    // Material its setter. Both halves of every property here carry RequiresContext, while
    // ColorProp sits on the Tint getter only. The class has flubdate(float), picked out by the
    // static_cast, and the table offers it twice: "flubdate ()" supplies reg::FixedZero for the
    // parameter, so calling it acts as flubdate with that value, and "flubdate (float)" passes on
    // the caller's number. FixedZero is given by address as a template argument, so it must have
    // static storage; a local variable would not compile.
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
    // Only the three offsets carry reg::Property. Members such as depth, zlayer, visible and
    // texture_name are listed bare, and their property attributes sit on the accessor rows above;
    // writing the bare member skips the setter. For blendType the empty braces fill the attribute
    // position so that the true after them lands on the next member of the row.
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
    // The fifth argument names QX::Transform as a dependency by text, so renaming that class means
    // changing this string as well as its own registration. Sprite is the only class in this
    // function that passes one.
    reg::RegisterClass<C>(db, "QX::Sprite", methods, fields, reg::Dependencies<C, "QX::Transform">);
  }
  {  // QX::Memory::Manager_base
    using C = QX::Memory::Manager_base;
    // Both rows deal in void *, so the table tells a caller nothing about the type of the manager
    // or of the block. Whoever calls deleteblock through it has to know which manager the block
    // belongs to.
    const reg::MethodRow methods[] = {
      {"getInstance_kek ()", "void *", reg::BindMethodAs<C, void *(), &C::getInstance_kek>()},
      {"deleteblock (void *)", "void", reg::BindMethodAs<C, void(void *), &C::deleteblock>()},
    };
    reg::RegisterClass<C>(db, "QX::Memory::Manager_base", methods, {});
  }
  {  // QX::Memory::HasIteratedPastEndException
    using C = QX::Memory::HasIteratedPastEndException;
    // The returned text is a bare const char *, so the caller gets a pointer and no copy; by the
    // usual rule for what(), it should be used while the exception object still exists.
    const reg::MethodRow methods[] = {
      {"what ()", "const char *", reg::BindMethodAs<C, const char *(), &C::what>()},
    };
    reg::RegisterClass<C>(db, "QX::Memory::HasIteratedPastEndException", methods, {});
  }
  {  // QX::Memory::HasIteratedBeforeEndException
    using C = QX::Memory::HasIteratedBeforeEndException;
    // The alias C is what keeps this block from binding the other iteration exception: its row has
    // the same text and signature, and only C decides whose what() is called.
    const reg::MethodRow methods[] = {
      {"what ()", "const char *", reg::BindMethodAs<C, const char *(), &C::what>()},
    };
    reg::RegisterClass<C>(db, "QX::Memory::HasIteratedBeforeEndException", methods, {});
  }
  {  // QX::Light
    using C = QX::Light;
    // Every row is a plain member, so a write touches that member and nothing else. Setting
    // intensity from 2 to 3 through its row leaves intensity_squared and color_intensity as they
    // were, and whoever writes here has to bring related values along.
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
    reg::RegisterClass<C>(db, "QX::Light", {}, fields);
  }
  {  // QX::LightingManager
    using C = QX::LightingManager;
    // For the two point light rows the text and the binding differ on purpose of display: the text
    // says DebugHandle<QX::Light>, while the bound signature uses Light*. Code that matches on the
    // text sees the handle type, and the value that passes through the call is a pointer. The
    // block getters return GLuint, a plain number with no ownership attached.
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
    // A single member is exposed, with its type text written as Phys::AABB to match the template
    // argument.
    const reg::FieldRow fields[] = {
      {"cam_bounding", "Phys::AABB", reg::FieldOf<C, Phys::AABB>(&C::cam_bounding)},
    };
    reg::RegisterClass<C>(db, "QX::LightingManager", methods, fields);
  }
}

}  // namespace rtti::content
