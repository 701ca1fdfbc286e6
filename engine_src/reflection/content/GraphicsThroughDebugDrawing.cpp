// The stretch of the registration from the wrappers of GL objects, the batches, the two renderers and the debug drawer, in registration order: each
// type with its methods, then its fields.
#include "graphics/Batch.h"
#include "graphics/CorrectionTexture.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/DoubleBufferSSBOWrapper.h"
#include "graphics/EBOWrapper.h"
#include "graphics/FeedbackBufferWrapper.h"
#include "graphics/ForwardRenderer.h"
#include "graphics/FramebufferWrapper.h"
#include "graphics/GLProgram.h"
#include "graphics/GiantVBO.h"
#include "graphics/PersistentSSBO.h"
#include "graphics/RenderObject.h"
#include "graphics/RenderTexture.h"
#include "graphics/SSBOWrapper.h"
#include "graphics/Uniform.h"
#include "graphics/VAOWrapper.h"
#include "graphics/VBOWrapper.h"
#include "graphics/ZLayerBatchContainer.h"
#include "graphics/debugRenderer.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

namespace {

// The colour the shorter debug-drawing overloads pass.
glm::vec3 White() { return glm::vec3(1.0f); }

}  // namespace

// Fills db with one entry per type, working from top to bottom. Each block aliases its type as C,
// lists rows that pair a text signature with a bound member, and hands them to RegisterClass under
// the type's qualified name. The braces around each block let C, methods and fields be declared
// again for the next type. The row arrays are locals, so they are gone when their block closes. To
// expose a new member, add a row to the right block; a new type needs a block of its own.
void RegisterGraphicsThroughDebugDrawing(rtti_container& db) {
  {  // QX::RenderbufferWrapper
    using C = QX::RenderbufferWrapper;
    // Each row states a signature three times: as text with the parameters, as text for the return
    // type, and as the C++ function type given to BindMethodAs. The texts are plain strings beside
    // the bound type, so changing a method means updating all three by hand. GetSampleCount, for
    // example, reads "int" in the text and int() in the binding.
    const reg::MethodRow methods[] = {
      {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
      {"GetIsMultisampled ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsMultisampled>()},
      {"GetSampleCount ()", "int", reg::BindMethodAs<C, int(), &C::GetSampleCount>()},
      {"UpdateToResolution ()", "void", reg::BindMethodAs<C, void(), &C::UpdateToResolution>()},
    };
    // The empty braces stand for "no fields". They are written in place of an array because
    // standard C++ does not allow an array with zero elements.
    reg::RegisterClass<C>(db, "QX::RenderbufferWrapper", methods, {});
  }
  {  // QX::RenderTexture
    using C = QX::RenderTexture;
    // These four signatures match those of the renderbuffer block except for GetSampleCount, which
    // is GLuint here and int there. Copying a row between the two blocks would therefore carry the
    // wrong return type along with it.
    const reg::MethodRow methods[] = {
      {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
      {"GetIsMultisampled ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsMultisampled>()},
      {"GetSampleCount ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetSampleCount>()},
      {"UpdateToResolution ()", "void", reg::BindMethodAs<C, void(), &C::UpdateToResolution>()},
    };
    // The name is a literal and is not derived from C, so a rename of the class has to be made in
    // both the alias and this string.
    reg::RegisterClass<C>(db, "QX::RenderTexture", methods, {});
  }
  {  // QX::FramebufferWrapper
    using C = QX::FramebufferWrapper;
    // Clear is listed with both of its parameters, and no values are supplied for them in the row,
    // so a caller through this entry has to give the colour and the int. Default arguments are not
    // part of a C++ function type, so a pointer to a member cannot bring any along. The spelling
    // of a row's text, such as Blit_bbuff beside Blit_from_bbuf, follows the member names exactly.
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
    // The methods go in as one set under this name, so the blit, bind, clear and resolution rows
    // all belong to a single entry.
    reg::RegisterClass<C>(db, "QX::FramebufferWrapper", methods, {});
  }
  {  // QX::CorrectionTexture
    using C = QX::CorrectionTexture;
    // Bind is named by a direct member pointer, while Unbind goes through QX_REFLECT_METHOD, which
    // receives only the bare name. The same split recurs in the other wrappers below that have an
    // Unbind row, so keep the form when copying one of these pairs.
    const reg::MethodRow methods[] = {
      {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
      {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
      {"GetResolution ()", "unsigned int", reg::BindMethodAs<C, unsigned int(), &C::GetResolution>()},
    };
    // Only methods are registered for this type; its resolution can be read through GetResolution,
    // but no field row offers a way to write it.
    reg::RegisterClass<C>(db, "QX::CorrectionTexture", methods, {});
  }
  {  // QX::Uniform
    using C = QX::Uniform;
    // The return type is an enum type spelled with its namespace in the text. The using-directive
    // above lets C++ code drop QX::, but it has no effect on what is inside a string literal.
    const reg::MethodRow methods[] = {
      {"GetUniformType ()", "QX::UniformType", reg::BindMethodAs<C, QX::UniformType(), &C::GetUniformType>()},
    };
    // A single row still goes through an array, so another method can be added without touching
    // this call.
    reg::RegisterClass<C>(db, "QX::Uniform", methods, {});
  }
  {  // QX::GLProgram
    using C = QX::GLProgram;
    // AddShader and LoadAndAddShader have the same parameter list, (const char *,GLenum), so only
    // the name part of the text tells the two entries apart. In the text there is a space before
    // the bracket and none after the comma; new rows should keep that form so that signatures stay
    // uniform. Initialize is the one method here that returns a result, a bool, which a caller can
    // test.
    const reg::MethodRow methods[] = {
      {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
      {"AddShader (const char *,GLenum)", "void", reg::BindMethodAs<C, void(const char *, GLenum), QX_REFLECT_METHOD(AddShader)>()},
      {"LoadAndAddShader (const char *,GLenum)", "void", reg::BindMethodAs<C, void(const char *, GLenum), QX_REFLECT_METHOD(LoadAndAddShader)>()},
      {"Initialize ()", "bool", reg::BindMethodAs<C, bool(), &C::Initialize>()},
      {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
      {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
    };
    // This type is registered ahead of QX::RenderObject, which further down exposes a field of
    // type QX::GLProgram.
    reg::RegisterClass<C>(db, "QX::GLProgram", methods, {});
  }
  {  // QX::EBOWrapper
    using C = QX::EBOWrapper;
    // UpdateBuffer takes a pointer and a size_t as two separate arguments. A bare pointer carries
    // no length, so the caller has to supply a size_t that agrees with the data behind the
    // pointer.
    const reg::MethodRow methods[] = {
      {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
      {"GetElementCount ()", "size_t", reg::BindMethodAs<C, size_t(), &C::GetElementCount>()},
      {"UpdateBuffer (const unsigned int *,size_t)", "void", reg::BindMethodAs<C, void(const unsigned int *, size_t), QX_REFLECT_METHOD(UpdateBuffer)>()},
      {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
      {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
    };
    // GetElementCount is reachable only as a method; the empty field list means that no stored
    // count is exposed directly.
    reg::RegisterClass<C>(db, "QX::EBOWrapper", methods, {});
  }
  {  // QX::PersistentSSBO
    using C = QX::PersistentSSBO;
    // InsertSSBORange takes const void * because it reads from the caller's memory, while
    // RetrieveDataFromSSBO takes plain void * because it writes into it. Neither pointer carries
    // an element type, so the compiler cannot check the data's layout for a caller. The const must
    // appear in both the text and the function type.
    const reg::MethodRow methods[] = {
      {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
      {"GetElementCount ()", "size_t", reg::BindMethodAs<C, size_t(), &C::GetElementCount>()},
      {"InsertSSBORange (GLuint,const void *,size_t)", "void", reg::BindMethodAs<C, void(GLuint, const void *, size_t), &C::InsertSSBORange>()},
      {"RetrieveDataFromSSBO (void *,size_t)", "void", reg::BindMethodAs<C, void(void *, size_t), &C::RetrieveDataFromSSBO>()},
      {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
      {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
    };
    // bound is registered as a bare data member, with no attribute list. The pointer to member
    // gives access to the variable itself, so a write through it runs no Bind or Unbind code.
    const reg::FieldRow fields[] = {
      {"bound", "bool", reg::FieldOf<C, bool>(&C::bound)},
    };
    // Both arrays are passed here, methods first and fields second. Where a type has only one of
    // the two, the other position is filled with empty braces, so the order of the arguments has
    // to be kept.
    reg::RegisterClass<C>(db, "QX::PersistentSSBO", methods, fields);
  }
  {  // QX::SSBOWrapper
    using C = QX::SSBOWrapper;
    // UpdateSSBO has seven overloads, and a bare name cannot say which one is meant. The seven
    // rows pass the same macro argument and differ only in the function type: with void(const
    // glm::vec2 *, size_t), for example, the vec2 version is chosen. The parameter list in the
    // text does the same job for lookups, since the method name alone would match seven entries.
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
    // The field has the same name and type as the one in the persistent buffer block, but
    // &C::bound resolves through this block's alias, so it refers to a different class's member.
    const reg::FieldRow fields[] = {
      {"bound", "bool", reg::FieldOf<C, bool>(&C::bound)},
    };
    // The return type of GetType is registered as "SSBOType", without a namespace, unlike
    // "QX::VBOType" further down. A comparison by text has to use the spelling given in the row.
    reg::RegisterClass<C>(db, "QX::SSBOWrapper", methods, fields);
  }
  {  // QX::DoubleBufferSSBOWrapper
    using C = QX::DoubleBufferSSBOWrapper;
    // The seven UpdateSSBO rows match those of QX::SSBOWrapper, so the same signature text works
    // on either type. Binding does not carry over: there is no plain "Bind ()" row here, and
    // callers choose among Bind1, Bind2 and the three methods that take a GLint. GetID also goes
    // through the macro here, where the other wrappers use a direct member pointer.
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
    // There is a single bound flag for the whole object, even though several rows above bind it in
    // different ways, so the flag alone cannot say which of them was used.
    const reg::FieldRow fields[] = {
      {"bound", "bool", reg::FieldOf<C, bool>(&C::bound)},
    };
    // InsertSSBORange and RetrieveDataFromSSBO have no rows in this block, so code that looks them
    // up by text on one of the other SSBO types cannot assume they are found here.
    reg::RegisterClass<C>(db, "QX::DoubleBufferSSBOWrapper", methods, fields);
  }
  {  // QX::VBOWrapper
    using C = QX::VBOWrapper;
    // UpdateVBO has eight overloads, told apart by the pointer type in the same way as UpdateSSBO.
    // The set is not identical: glm::mat2x2 is accepted here and is absent from the SSBO rows.
    // Adding an overload takes a new row with its own text and its own function type, since a row
    // binds exactly one of them.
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
    // The getter here is GetElementSize, while the EBO and SSBO wrappers register GetElementCount.
    // Both return size_t, so confusing the two would not show up as a type error.
    reg::RegisterClass<C>(db, "QX::VBOWrapper", methods, {});
  }
  {  // QX::FeedbackBufferWrapper
    using C = QX::FeedbackBufferWrapper;
    // These four rows also appear in the VBO block with the same text. They are repeated because
    // each binding is tied to one class through C.
    const reg::MethodRow methods[] = {
      {"GetID ()", "GLuint", reg::BindMethodAs<C, GLuint(), &C::GetID>()},
      {"GetElementSize ()", "size_t", reg::BindMethodAs<C, size_t(), &C::GetElementSize>()},
      {"Bind ()", "void", reg::BindMethodAs<C, void(), &C::Bind>()},
      {"Unbind ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Unbind)>()},
    };
    // No update or read method is registered for this type, so the entry offers only its identity,
    // its element size and binding.
    reg::RegisterClass<C>(db, "QX::FeedbackBufferWrapper", methods, {});
  }
  {  // QX::Graphics_util::_boundVBOInstance
    using C = QX::Graphics_util::_boundVBOInstance;
    // A plain record of one attribute binding, exposed through fields alone. The GL typedefs are
    // kept in the text rather than the integer types behind them, so "GLuint", "GLsizei" and
    // "GLenum" are different type names to a text comparison even where the C++ types are the
    // same.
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
    // Here the empty braces come first, because it is the method list that has no rows. The name
    // includes the enclosing scope, Graphics_util, as well as the namespace.
    reg::RegisterClass<C>(db, "QX::Graphics_util::_boundVBOInstance", {}, fields);
  }
  {  // QX::VAOWrapper
    using C = QX::VAOWrapper;
    // The four plain draw methods take one unsigned int, while DrawElementsInstanced takes two
    // GLsizei values. Those two share a type, so swapping them compiles without complaint.
    // GetVBOFromAttribute takes a signed GLint and returns an unsigned GLuint, so its argument and
    // its result should not be treated as interchangeable.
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
    // Registered before the debug line and point batches, each of which exposes a vao field of
    // this type.
    reg::RegisterClass<C>(db, "QX::VAOWrapper", methods, {});
  }
  {  // QX::Batch
    using C = QX::Batch;
    // Both Render rows name the same method. The first adds a trailing false, which fills the bool
    // that its empty parameter list leaves out, so calling "Render ()" acts as Render(false). The
    // second adds nothing and passes the caller's bool through. If Render gained another
    // parameter, both rows would need attention.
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
    // The row for blendType sets one more member than the others do. Its empty braces are an empty
    // attribute list, needed so that the true after them lands in the following position; without
    // them the true would be taken for the attributes. The remaining rows leave both at their
    // defaults.
    const reg::FieldRow fields[] = {
      {"blendType", "QX::BlendType", reg::FieldOf<C, QX::BlendType>(&C::blendType), {}, true},
      {"zlayer", "int", reg::FieldOf<C, int>(&C::zlayer)},
      {"depth", "int", reg::FieldOf<C, int>(&C::depth)},
      {"dynamicBuffersMustUpdate", "bool", reg::FieldOf<C, bool>(&C::dynamicBuffersMustUpdate)},
      {"elementBuffersMustUpdate", "bool", reg::FieldOf<C, bool>(&C::elementBuffersMustUpdate)},
    };
    // The two MustUpdate flags are exposed as raw fields next to the MakeDirty method, so they can
    // be changed without going through that method.
    reg::RegisterClass<C>(db, "QX::Batch", methods, fields);
  }
  {  // QX::ZLayerBatchContainer
    using C = QX::ZLayerBatchContainer;
    // Removing and adding a particle system are named unevenly, RemoveParticleSystem against
    // AddParticleSystemToZlayer with a lower-case l. The text has to match that spelling letter
    // for letter.
    const reg::MethodRow methods[] = {
      {"GetLayer ()", "int", reg::BindMethodAs<C, int(), &C::GetLayer>()},
      {"RemoveParticleSystem (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::RemoveParticleSystem>()},
      {"AddParticleSystemToZlayer (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::AddParticleSystemToZlayer>()},
      {"UpdateBatches ()", "void", reg::BindMethodAs<C, void(), &C::UpdateBatches>()},
    };
    // GetLayer has no matching setter row and there are no fields, so through this entry the layer
    // can be read but not assigned.
    reg::RegisterClass<C>(db, "QX::ZLayerBatchContainer", methods, {});
  }
  {  // QX::RenderObject
    using C = QX::RenderObject;
    // Sprites and particle systems are passed as raw pointers, and the signatures say nothing
    // about ownership or null. The sprite row is RemoveSpriteFromAddQueue, which names a queue and
    // not the batches, so it should not be read as the exact opposite of AddSpriteToBatch.
    const reg::MethodRow methods[] = {
      {"RemoveParticleSystem (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::RemoveParticleSystem>()},
      {"AddSpriteToBatch (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::AddSpriteToBatch>()},
      {"AddParticleSystemToRender (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::AddParticleSystemToRender>()},
      {"RemoveSpriteFromAddQueue (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::RemoveSpriteFromAddQueue>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"UpdateBatches ()", "void", reg::BindMethodAs<C, void(), &C::UpdateBatches>()},
      {"UpdateBuffers ()", "void", reg::BindMethodAs<C, void(), &C::UpdateBuffers>()},
    };
    // MainShader is registered as a QX::GLProgram object and not as a pointer to one, so what the
    // field reaches lies inside the RenderObject and lasts only as long as it does.
    const reg::FieldRow fields[] = {
      {"MainShader", "QX::GLProgram", reg::FieldOf<C, QX::GLProgram>(&C::MainShader)},
    };
    // The pointer types QX::Sprite * and QX::ParticleSystem * in the method rows need only a
    // declaration to be named, whereas the by-value field type above belongs to the object's
    // layout.
    reg::RegisterClass<C>(db, "QX::RenderObject", methods, fields);
  }
  {  // QX::ForwardRenderer
    using C = QX::ForwardRenderer;
    // All six signatures here also appear in the deferred renderer's block, so code working by
    // text can use these calls on either renderer. A change to one of them should be made in both
    // blocks to keep that true.
    const reg::MethodRow methods[] = {
      {"RemoveParticleSystemFromRender (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::RemoveParticleSystemFromRender>()},
      {"Update ()", "void", reg::BindMethodAs<C, void(), &C::Update>()},
      {"AddParticleSystemToRender (QX::ParticleSystem *)", "void", reg::BindMethodAs<C, void(QX::ParticleSystem *), &C::AddParticleSystemToRender>()},
      {"AddSpriteToRender (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::AddSpriteToRender>()},
      {"RemoveSpriteFromAddQueue (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::RemoveSpriteFromAddQueue>()},
      {"InitializeNewObjects ()", "void", reg::BindMethodAs<C, void(), &C::InitializeNewObjects>()},
    };
    // No fields and no attributes are given for this renderer; the tunable values appear only in
    // the deferred one.
    reg::RegisterClass<C>(db, "QX::ForwardRenderer", methods, {});
  }
  {  // QX::DeferredRenderer
    using C = QX::DeferredRenderer;
    // The optional last braces hold attributes. A Getter and a Setter form a pair through an
    // identical label, not through the method names: ColorCorrectionInput_get and
    // ColorCorrectionInput1_set belong together because both say "Color Correction Input 1".
    // Changing one label alone would split the pair. Button rows sit on methods that take nothing
    // and return void. GetCircleWrapper returns a reference, so a small lambda takes its address
    // to match the registered pointer type; the pointer refers to whatever object that reference
    // names, and the caller gains no ownership.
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
    // Twelve of these rows carry reg::Property. The two colours add reg::ColorProp, which
    // separates them from an ordinary glm::vec4. The last four have no attributes: the three
    // ColorCorrection strings have labelled getter and setter methods above, so marking the fields
    // too would offer the same value twice, once without running the setter.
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
    // Methods and fields share one entry, which is what allows a labelled accessor and its raw
    // string field to be found on the same type.
    reg::RegisterClass<C>(db, "QX::DeferredRenderer", methods, fields);
  }
  {  // QX::GiantVBO
    using C = QX::GiantVBO;
    // The first argument points to QX::Batch objects themselves, not to an array of pointers, so
    // several batches passed this way have to lie next to each other in memory. The size_t travels
    // separately and has to agree with them.
    const reg::MethodRow methods[] = {
      {"DrawBatches (QX::Batch *,size_t)", "void", reg::BindMethodAs<C, void(QX::Batch *, size_t), &C::DrawBatches>()},
    };
    // Drawing is the sole operation registered for this type; nothing about its contents can be
    // read through the entry.
    reg::RegisterClass<C>(db, "QX::GiantVBO", methods, {});
  }
  {  // QX::debugRenderLine
    using C = QX::debugRenderLine;
    // The field's type is a whole array, glm::vec2 [2], so both points are covered by one row and
    // one pointer to member. The text keeps the space before the bracket.
    const reg::FieldRow fields[] = {
      {"arr", "glm::vec2 [2]", reg::FieldOf<C, glm::vec2 [2]>(&C::arr)},
    };
    // This type has its own entry before the batch that stores it in a vector.
    reg::RegisterClass<C>(db, "QX::debugRenderLine", {}, fields);
  }
  {  // QX::debugRenderLineBatch
    using C = QX::debugRenderLineBatch;
    // Draw takes no arguments, so whatever it works on has to come from the object's own state.
    const reg::MethodRow methods[] = {
      {"Draw ()", "void", reg::BindMethodAs<C, void(), &C::Draw>()},
    };
    // lines and colors are separate vectors, so adding to one does not lengthen the other. The
    // element type is written "debugRenderLine" inside the vector text although the type itself is
    // registered as "QX::debugRenderLine"; matching one to the other by text has to allow for the
    // missing prefix. width is a single float for the whole batch, so lines of different widths
    // cannot share one.
    const reg::FieldRow fields[] = {
      {"vao", "QX::VAOWrapper", reg::FieldOf<C, QX::VAOWrapper>(&C::vao)},
      {"lines", "std::vector<debugRenderLine>", reg::FieldOf<C, std::vector<debugRenderLine>>(&C::lines)},
      {"colors", "std::vector<glm::vec3>", reg::FieldOf<C, std::vector<glm::vec3>>(&C::colors)},
      {"width", "float", reg::FieldOf<C, float>(&C::width)},
    };
    // The vao field is an object held by value, so it is part of the batch and not shared through
    // a pointer.
    reg::RegisterClass<C>(db, "QX::debugRenderLineBatch", methods, fields);
  }
  {  // QX::debugRenderPointBatch
    using C = QX::debugRenderPointBatch;
    // The same "Draw ()" text as in the line batch, bound to a separate method because C now names
    // the point batch.
    const reg::MethodRow methods[] = {
      {"Draw ()", "void", reg::BindMethodAs<C, void(), &C::Draw>()},
    };
    // This layout mirrors the line batch, with points in place of lines. The two types are
    // registered independently, so a field added to one does not appear in the other.
    const reg::FieldRow fields[] = {
      {"vao", "QX::VAOWrapper", reg::FieldOf<C, QX::VAOWrapper>(&C::vao)},
      {"points", "std::vector<debugRenderPoint>", reg::FieldOf<C, std::vector<debugRenderPoint>>(&C::points)},
      {"colors", "std::vector<glm::vec3>", reg::FieldOf<C, std::vector<glm::vec3>>(&C::colors)},
      {"width", "float", reg::FieldOf<C, float>(&C::width)},
    };
    // The row order within the array follows the line batch too, which makes the two blocks easy
    // to compare when one of them changes.
    reg::RegisterClass<C>(db, "QX::debugRenderPointBatch", methods, fields);
  }
  {  // QX::debugRenderer
    using C = QX::debugRenderer;
    // DrawDebugLine is bound three times to one method with four parameters. A member pointer
    // carries no default arguments, so the shorter rows name functions that supply the missing
    // ones, in parameter order. With two points given, White fills the colour with (1, 1, 1) and
    // FixedOne fills the float; with a colour given, only FixedOne is needed. DrawDebugPoint
    // follows the same scheme with one point fewer. Swapping the two fillers would put a colour
    // where the float belongs.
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
    // push_render_state and pop_render_state are registered as separate calls, so nothing in the
    // entry itself ties a push to its pop; the caller has to keep them balanced.
    reg::RegisterClass<C>(db, "QX::debugRenderer", methods, {});
  }
}

}  // namespace rtti::content
