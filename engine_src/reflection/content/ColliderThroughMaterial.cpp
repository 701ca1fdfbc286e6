// The stretch of the registration from the collider to the material. Today it
// holds the material alone; the types before it in this stretch are entered
// ahead of it as they are built.
#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "serialization/Material.h"

namespace rtti::content {
namespace {

using QX::Material;
using reg::Bind;
using reg::DestroyFunc;
using reg::Field;
using reg::Getter;
using reg::Property;
using reg::Setter;

void RegisterMaterial(rtti_container& db) {
  const reg::MethodRow methods[] = {
      {"write_end ()", "void", Bind<&Material::write_end>(), {DestroyFunc}},
      {"dif_tex_get ()", "std::string", Bind<&Material::dif_tex_get>(), {Getter<"Diffuse Map">}},
      {"diff_tex_set (std::string)", "void", Bind<&Material::diff_tex_set>(), {Setter<"Diffuse Map">}},
      {"spec_tex_get ()", "std::string", Bind<&Material::spec_tex_get>(), {Getter<"Specular Map">}},
      {"spec_tex_set (std::string)", "void", Bind<&Material::spec_tex_set>(), {Setter<"Specular Map">}},
      {"norm_tex_get ()", "std::string", Bind<&Material::norm_tex_get>(), {Getter<"Normal Map">}},
      {"norm_tex_set (std::string)", "void", Bind<&Material::norm_tex_set>(), {Setter<"Normal Map">}},
      {"em_tex_get ()", "std::string", Bind<&Material::em_tex_get>(), {Getter<"Emissive Map">}},
      {"emm_tex_set (std::string)", "void", Bind<&Material::emm_tex_set>(), {Setter<"Emissive Map">}},
      {"BindDiffTex ()", "void", Bind<&Material::BindDiffTex, 0>()},
      {"BindDiffTex (int)", "void", Bind<&Material::BindDiffTex>()},
      {"BindSpecTex ()", "void", Bind<&Material::BindSpecTex, 1>()},
      {"BindSpecTex (int)", "void", Bind<&Material::BindSpecTex>()},
      {"BindNormTex ()", "void", Bind<&Material::BindNormTex, 2>()},
      {"BindNormTex (int)", "void", Bind<&Material::BindNormTex>()},
      {"BindEmisTex ()", "void", Bind<&Material::BindEmisTex, 3>()},
      {"BindEmisTex (int)", "void", Bind<&Material::BindEmisTex>()},
  };
  const reg::FieldRow fields[] = {
      {"shininess", "float", Field<&Material::shininess>(), {Property}},
      {"emissiveness", "float", Field<&Material::emissiveness>(), {Property}},
      {"normalness", "float", Field<&Material::normalness>(), {Property}},
      {"specular_intensity", "float", Field<&Material::specular_intensity>(), {Property}},
      {"spec_path", "std::string", Field<&Material::spec_path>()},
      {"diff_path", "std::string", Field<&Material::diff_path>()},
      {"norm_path", "std::string", Field<&Material::norm_path>()},
      {"emis_path", "std::string", Field<&Material::emis_path>()},
  };
  reg::RegisterClass<Material>(db, "QX::Material", methods, fields);
}

}  // namespace

void RegisterColliderThroughMaterial(rtti_container& db) { RegisterMaterial(db); }

}  // namespace rtti::content
