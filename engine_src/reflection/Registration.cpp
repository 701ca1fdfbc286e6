/*
 * Turns table rows into database records by cutting up their texts and pairing each parameter text
 * with the type_info name taken from the bound function. A class goes in first, then its methods,
 * then its fields, while functions and enums are entered on their own. Type texts are resolved to
 * handles as each row is entered, so the types a row names should be registered before it. A row
 * whose text and function disagree on the parameter count throws before its overload is made.
 */
#include "reflection/Registration.h"

#include <stdexcept>

#include "reflection/MethodDecl.h"
#include "reflection/rtti_container.h"

namespace rtti::reg {

// Texts are kept exactly as written, blanks included, so a space after a comma becomes part of the
// next type text. Only "()" means no parameters; "( )" yields one text holding a space.
std::vector<std::string> SplitParameters(const std::string& list) {
  std::vector<std::string> texts;
  const auto open = list.find('(');
  const auto close = list.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close <= open + 1) return texts;
  int depth = 0;
  std::string current;
  for (std::size_t i = open + 1; i < close; ++i) {
    const char c = list[i];
    // Commas inside brackets belong to the type: in "(std::map<int,float>,int)" the first comma is
    // met at depth 1 and kept, the second at depth 0 and splits.
    if (c == '<' || c == '(' || c == '[') ++depth;
    if (c == '>' || c == ')' || c == ']') --depth;
    if (c == ',' && depth == 0) {
      texts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // No comma follows the last parameter, so it is added here.
  texts.push_back(current);
  return texts;
}

namespace {

// A table row whose texts and member disagree is a fault of the table itself.
void CheckParameterCount(const std::string& signature, std::size_t texts, std::size_t declared) {
  if (texts != declared)
    throw std::logic_error("Reflection table: \"" + signature + "\" lists " + std::to_string(texts) +
                           " parameters, its function takes " + std::to_string(declared));
}

// The pairs have a fixed-size array, and a null key marks the unused rest. Pairs after the first
// null key are ignored.
std::size_t MetadataCount(std::span<const MetadataPair> pairs) {
  std::size_t count = 0;
  while (count < pairs.size() && pairs[count].key != nullptr) ++count;
  return count;
}

void AddMethod(rtti_container& db, TypeDecl& type, const MethodRow& row) {
  const std::string tail = row.tail;
  const std::string signature = type.name + "::" + tail;
  // Searching for a space and bracket together keeps "operator()" whole in "operator() (int)". For
  // type "Deck" and tail "Play (int,float)" this gives name "Play", qualified name "Deck::Play"
  // and texts "int" and "float".
  const std::string name = tail.substr(0, tail.find(" ("));
  const std::string qualifiedName = type.name + "::" + name;
  const std::vector<std::string> texts = SplitParameters(tail.substr(name.size()));
  // Must come before the loop below, which indexes typeidNames by the number of texts.
  CheckParameterCount(signature, texts.size(), row.calls.typeidNames.size());
  MethodOverload* overload = type.AddMethod(name.c_str(), qualifiedName.c_str(), signature.c_str(),
                                            row.calls.function, row.calls.direct, row.calls.invoker,
                                            db.TypeRef(row.returnType), row.returnType, row.metadata.data(),
                                            MetadataCount(row.metadata));
  for (std::size_t i = 0; i < texts.size(); ++i)
    overload->AddArgument(row.calls.typeidNames[i], texts[i].c_str(), db.TypeRef(texts[i]));
}

}  // namespace

TypeDecl* RegisterClass(rtti_container& db, std::uint32_t size, const std::type_info& id, const char* name,
                        MetadataPair typeMetadata, std::span<const MethodRow> methods,
                        std::span<const FieldRow> fields) {
  TypeDecl* type = db.RegisterType(size, name, false, &id, &typeMetadata, typeMetadata.key ? 1 : 0);
  for (const MethodRow& row : methods) AddMethod(db, *type, row);
  for (const FieldRow& row : fields)
    type->AddField(row.binding.offset, row.name, row.typeName, row.isEnum, db.TypeRef(row.typeName),
                   row.binding.member, row.metadata.data(), MetadataCount(row.metadata));
  return type;
}

// "R Q::F (  A ,  B  )"; with no parameters "R Q::F ( )".
void RegisterFunction(rtti_container& db, const std::string& returnType, const std::string& qualifiedName,
                      const std::vector<std::string>& parameters, const FunctionCalls& calls) {
  std::string signature = returnType + " " + qualifiedName + " (";
  for (std::size_t i = 0; i < parameters.size(); ++i) signature += (i ? ",  " : "  ") + parameters[i] + " ";
  signature += " )";
  CheckParameterCount(signature, parameters.size(), calls.typeidNames.size());
  // Handles are resolved before the function record is touched, so a lookup that throws leaves no
  // overload without its arguments.
  std::vector<TypeHandle> parameterTypes;
  for (const std::string& text : parameters) parameterTypes.push_back(db.TypeRef(text));
  TypeHandle result = db.TypeRef(returnType);
  FunctionOverload* overload =
      db.GetOrCreateFunctionDecl(qualifiedName.c_str())->AddOverload(result, signature.c_str(), calls.invoker);
  for (std::size_t i = 0; i < parameters.size(); ++i)
    overload->AddArgument(calls.typeidNames[i], parameters[i].c_str(), parameterTypes[i]);
}

void RegisterFunctions(rtti_container& db, std::span<const FunctionRow> rows) {
  for (const FunctionRow& row : rows)
    RegisterFunction(db, row.returnType, row.qualifiedName, SplitParameters(row.parameters), row.calls);
}

void RegisterEnums(rtti_container& db, std::span<const EnumRow> rows) {
  for (const EnumRow& row : rows) db.RegisterEnum(row.name, row.values.data(), row.values.size());
}

}  // namespace rtti::reg
