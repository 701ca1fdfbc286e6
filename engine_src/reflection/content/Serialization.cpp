// The registration of the classes of engine_src/serialization/, one function a class;
// RegisterAll runs them in the order of registration.

#include "graphics/Texture.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "serialization/ArchetypeSerializationProxy.h"
#include "serialization/AssetBase.h"
#include "serialization/Assets.h"
#include "serialization/Material.h"
#include "serialization/PhysColliderProxyObject.h"
#include "serialization/ResourceManager.h"
#include "serialization/RigidBodySerializationProxy.h"
#include "serialization/TransformSerializationProxy.h"

namespace rtti::content {

using namespace QX;

// Registers the serialization proxies, the asset classes, the material and the resource manager,
// each in a function that depends on nothing but the database it is given. Proxies that hold data
// list raw fields, asset wrappers list the method that returns what they wrap, and the material
// uses both tables. RegisterClass takes the methods first and the fields second, so an empty pair
// of braces marks the missing kind. A class with both lists empty is still entered, and can then
// be found by its name alone.
void RegisterTransformSerializationProxy(rtti_container& db) {
  using C = QX::TransformSerializationProxy;
  const reg::FieldRow fields[] = {
    {"localpos", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::localpos)},
    {"localscl", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::localscl)},
    {"rotation", "float", reg::FieldOf<C, float>(&C::rotation)},
  };
  reg::RegisterClass<C>(db, "QX::TransformSerializationProxy", {}, fields);
}

void RegisterRigidBodySerializationProxy(rtti_container& db) {
  using C = QX::RigidBodySerializationProxy;
  // Both lists are written as braces because C++ has no zero-length arrays, so an empty methods or
  // fields table could not be declared here. When the first member is added, declare the array and
  // pass it in the matching position: methods third, fields fourth.
  reg::RegisterClass<C>(db, "QX::RigidBodySerializationProxy", {}, {});
}

void RegisterPhysColliderProxyObject(rtti_container& db) {
  using C = QX::PhysColliderProxyObject;
  // The texts in the first column are the member names exactly as declared, short forms included,
  // so renaming a member means changing its row as well. Unlike the Collider class, whose layer
  // properties are strings, the two layer fields here have the type Phys::ColLayerMask.
  const reg::FieldRow fields[] = {
    {"tl_offs", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::tl_offs)},
    {"scl_offs", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::scl_offs)},
    {"rot_offs", "float", reg::FieldOf<C, float>(&C::rot_offs)},
    {"ghost", "bool", reg::FieldOf<C, bool>(&C::ghost)},
    {"sendsEvents", "bool", reg::FieldOf<C, bool>(&C::sendsEvents)},
    {"slf_lyr", "Phys::ColLayerMask", reg::FieldOf<C, Phys::ColLayerMask>(&C::slf_lyr)},
    {"ellipse", "bool", reg::FieldOf<C, bool>(&C::ellipse)},
    {"col_nm", "std::string", reg::FieldOf<C, std::string>(&C::col_nm)},
    {"ign_lyr", "Phys::ColLayerMask", reg::FieldOf<C, Phys::ColLayerMask>(&C::ign_lyr)},
  };
  reg::RegisterClass<C>(db, "QX::PhysColliderProxyObject", {}, fields);
}

void RegisterAssetBase(rtti_container& db) {
  using C = QX::AssetBase;
  // The const is part of the member's type, so it has to stand in the FieldOf argument as well as
  // in the text: a pointer to a const member does not convert to one that would allow writing. The
  // path can therefore be read through this row but not assigned.
  const reg::FieldRow fields[] = {
    {"filename_or_path", "const std::string", reg::FieldOf<C, const std::string>(&C::filename_or_path)},
  };
  reg::RegisterClass<C>(db, "QX::AssetBase", {}, fields);
}

void RegisterArchetypeAsset(rtti_container& db) {
  using C = QX::ArchetypeAsset;
  reg::RegisterClass<C>(db, "QX::ArchetypeAsset", {}, {});
}

void RegisterMaterial(rtti_container& db) {
  using C = QX::Material;
  // The getter and setter names differ in spelling, dif_tex_get beside diff_tex_set and em_tex_get
  // beside emm_tex_set, so the shared label is what joins each pair. The Bind methods each have
  // two rows over one member that takes an int: the row without parameters passes a trailing
  // constant that fills the argument. BindDiffTex () thus calls BindDiffTex(0), and the specular,
  // normal and emissive forms pass 1, 2 and 3. Keep these four distinct, or two maps would be
  // bound with the same number. write_end is singled out by the DestroyFunc attribute.
  const reg::MethodRow methods[] = {
    {"write_end ()", "void", reg::BindMethodAs<C, void(), &C::write_end>(), {reg::DestroyFunc}},
    {"dif_tex_get ()", "std::string", reg::BindMethodAs<C, std::string(), &C::dif_tex_get>(), {reg::Getter<"Diffuse Map">}},
    {"diff_tex_set (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::diff_tex_set>(), {reg::Setter<"Diffuse Map">}},
    {"spec_tex_get ()", "std::string", reg::BindMethodAs<C, std::string(), &C::spec_tex_get>(), {reg::Getter<"Specular Map">}},
    {"spec_tex_set (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::spec_tex_set>(), {reg::Setter<"Specular Map">}},
    {"norm_tex_get ()", "std::string", reg::BindMethodAs<C, std::string(), &C::norm_tex_get>(), {reg::Getter<"Normal Map">}},
    {"norm_tex_set (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::norm_tex_set>(), {reg::Setter<"Normal Map">}},
    {"em_tex_get ()", "std::string", reg::BindMethodAs<C, std::string(), &C::em_tex_get>(), {reg::Getter<"Emissive Map">}},
    {"emm_tex_set (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::emm_tex_set>(), {reg::Setter<"Emissive Map">}},
    {"BindDiffTex ()", "void", reg::BindMethodAs<C, void(), &C::BindDiffTex, 0>()},
    {"BindDiffTex (int)", "void", reg::BindMethodAs<C, void(int), &C::BindDiffTex>()},
    {"BindSpecTex ()", "void", reg::BindMethodAs<C, void(), &C::BindSpecTex, 1>()},
    {"BindSpecTex (int)", "void", reg::BindMethodAs<C, void(int), &C::BindSpecTex>()},
    {"BindNormTex ()", "void", reg::BindMethodAs<C, void(), &C::BindNormTex, 2>()},
    {"BindNormTex (int)", "void", reg::BindMethodAs<C, void(int), &C::BindNormTex>()},
    {"BindEmisTex ()", "void", reg::BindMethodAs<C, void(), &C::BindEmisTex, 3>()},
    {"BindEmisTex (int)", "void", reg::BindMethodAs<C, void(int), &C::BindEmisTex>()},
  };
  // Only the four floats carry the Property attribute. The path strings are registered as plain
  // fields, while the maps are offered as properties through the labelled get and set methods
  // above, which keeps a map from being listed as a property twice.
  const reg::FieldRow fields[] = {
    {"shininess", "float", reg::FieldOf<C, float>(&C::shininess), {reg::Property}},
    {"emissiveness", "float", reg::FieldOf<C, float>(&C::emissiveness), {reg::Property}},
    {"normalness", "float", reg::FieldOf<C, float>(&C::normalness), {reg::Property}},
    {"specular_intensity", "float", reg::FieldOf<C, float>(&C::specular_intensity), {reg::Property}},
    {"spec_path", "std::string", reg::FieldOf<C, std::string>(&C::spec_path)},
    {"diff_path", "std::string", reg::FieldOf<C, std::string>(&C::diff_path)},
    {"norm_path", "std::string", reg::FieldOf<C, std::string>(&C::norm_path)},
    {"emis_path", "std::string", reg::FieldOf<C, std::string>(&C::emis_path)},
  };
  reg::RegisterClass<C>(db, "QX::Material", methods, fields);
}

void RegisterColliderAsset(rtti_container& db) {
  using C = QX::ColliderAsset;
  const reg::MethodRow methods[] = {
    {"getPoly ()", "const Phys::BasePolygon *", reg::BindMethodAs<C, const Phys::BasePolygon *(), &C::getPoly>()},
  };
  reg::RegisterClass<C>(db, "QX::ColliderAsset", methods, {});
}

void RegisterPhysicsMaterialAsset(rtti_container& db) {
  using C = QX::PhysicsMaterialAsset;
  const reg::MethodRow methods[] = {
    {"getMaterial ()", "const Phys::PhysicsMaterial *", reg::BindMethodAs<C, const Phys::PhysicsMaterial *(), &C::getMaterial>()},
  };
  reg::RegisterClass<C>(db, "QX::PhysicsMaterialAsset", methods, {});
}

void RegisterTextureAsset(rtti_container& db) {
  using C = QX::TextureAsset;
  // Two names with the same return type are registered, each bound to its own member, so a lookup
  // by either name finds a row. The const in the return type keeps callers from changing the
  // texture through the pointer.
  const reg::MethodRow methods[] = {
    {"getTex ()", "const QX::Texture *", reg::BindMethodAs<C, const QX::Texture *(), &C::getTex>()},
    {"getTexture ()", "const QX::Texture *", reg::BindMethodAs<C, const QX::Texture *(), &C::getTexture>()},
  };
  reg::RegisterClass<C>(db, "QX::TextureAsset", methods, {});
}

void RegisterResourceManager(rtti_container& db) {
  using C = QX::ResourceManager;
  // The defaults are returned as asset wrappers and not as the objects inside them:
  // getDefaultTexture gives a TextureAsset *, and getTex or getTexture on that gives the
  // QX::Texture. The normal, specular and emissive defaults are texture assets too, while the
  // collider and physics material have asset types of their own.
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

void RegisterArchetypeSerializationProxy(rtti_container& db) {
  using C = QX::ArchetypeSerializationProxy;
  reg::RegisterClass<C>(db, "QX::ArchetypeSerializationProxy", {}, {});
}

}  // namespace rtti::content
