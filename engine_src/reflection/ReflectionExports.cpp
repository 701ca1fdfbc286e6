// Reflection queries of the external editor.
// These answer as a host expects when nothing is loaded: null, 0 or false.
#include "EngineExports.h"

QX::ExportTypes::UnsafeExecutionPointer MethodOverload_getUnsafeExecutionPointer(rtti::MethodOverload*) {
  return nullptr;
}

void* GetMetadataTypeDecl(rtti::TypeDecl*, const char*) {
  return nullptr;
}

void* GetMetadataFieldDecl(rtti::FieldDecl*, const char*) {
  return nullptr;
}

void* GetMetadataMethodOverload(rtti::MethodOverload*, const char*) {
  return nullptr;
}

void* GetMetadataFunctionOverload(rtti::FunctionOverload*, const char*) {
  return nullptr;
}

rtti::TypeDecl* GetTypeByTypeidName(const char*) {
  return nullptr;
}

rtti::TypeDecl* GetTypeByName(const char*) {
  return nullptr;
}

rtti::FunctionDecl* GetFunctionByName(const char*) {
  return nullptr;
}

rtti::EnumDecl* GetEnumClassByName(const char*) {
  return nullptr;
}

const char* Type_GetName(rtti::TypeDecl*) {
  return nullptr;
}

unsigned int Type_GetSize(rtti::TypeDecl*) {
  return 0;
}

QX::ExportTypes::Iter Type_GetFieldIterator(rtti::TypeDecl*) {
  return nullptr;
}

QX::ExportTypes::Iter Type_GetMethodIterator(rtti::TypeDecl*) {
  return nullptr;
}

int FieldIterator_Increment(QX::ExportTypes::Iter, rtti::TypeDecl*) {
  return 0;
}

int FieldIterator_Decrement(QX::ExportTypes::Iter, rtti::TypeDecl*) {
  return 0;
}

rtti::FieldDecl* FieldIterator_Dereference(QX::ExportTypes::Iter) {
  return nullptr;
}

void FieldIterator_Free(QX::ExportTypes::Iter) {}

int FieldIterator_isEnd(QX::ExportTypes::Iter, rtti::TypeDecl*) {
  return 0;
}

int MethodIterator_Increment(QX::ExportTypes::Iter, rtti::TypeDecl*) {
  return 0;
}

int MethodIterator_Decrement(QX::ExportTypes::Iter, rtti::TypeDecl*) {
  return 0;
}

rtti::MethodDecl* MethodIterator_Dereference(QX::ExportTypes::Iter) {
  return nullptr;
}

void MethodIterator_Free(QX::ExportTypes::Iter) {}

int MethodIterator_isEnd(QX::ExportTypes::Iter, rtti::TypeDecl*) {
  return 0;
}

const char* MethodDecl_GetName(rtti::MethodDecl*) {
  return nullptr;
}

const char* MethodDecl_GetQualifiedName(rtti::MethodDecl*) {
  return nullptr;
}

rtti::MethodOverload* MethodDecl_ResolveOverload(rtti::MethodDecl*, const char**) {
  return nullptr;
}

rtti::MethodOverload* MethodDecl_ResolveOverload_typeID(rtti::MethodDecl*, const char**) {
  return nullptr;
}

rtti::MethodOverload* MethodDecl_GetFirstOverload(rtti::MethodDecl*) {
  return nullptr;
}

QX::ExportTypes::Iter MethodDecl_GetOverloadIterator(rtti::MethodDecl*) {
  return nullptr;
}

int MethodOverloadIterator_Increment(QX::ExportTypes::Iter, rtti::MethodDecl*) {
  return 0;
}

int MethodOverloadIterator_Decrement(QX::ExportTypes::Iter, rtti::MethodDecl*) {
  return 0;
}

void MethodOverloadIterator_Free(QX::ExportTypes::Iter) {}

rtti::MethodOverload* MethodOverloadIterator_Dereference(QX::ExportTypes::Iter) {
  return nullptr;
}

int MethodOverloadIterator_isEnd(QX::ExportTypes::Iter, rtti::MethodDecl*) {
  return 0;
}

int MethodOverload_GetArgumentCount(rtti::MethodOverload*) {
  return 0;
}

const char* MethodOverload_GetQualName(rtti::MethodOverload*) {
  return nullptr;
}

int MethodOverload_GetArgNames(rtti::MethodOverload*, const char**, int) {
  return 0;
}

const char* MethodOverload_GetReturnType(rtti::MethodOverload*) {
  return nullptr;
}

rtti::TypeDecl* FieldDecl_GetParent(rtti::FieldDecl*) {
  return nullptr;
}

rtti::TypeDecl* FieldDecl_GetType(rtti::FieldDecl*) {
  return nullptr;
}

const char* FieldDecl_GetTypeName(rtti::FieldDecl*) {
  return nullptr;
}

const char* FieldDecl_GetName(rtti::FieldDecl*) {
  return nullptr;
}

unsigned int FieldDecl_GetSize(rtti::FieldDecl*) {
  return 0;
}

unsigned int FieldDecl_GetOffset(rtti::FieldDecl*) {
  return 0;
}

rtti::EnumDecl* FieldDecl_GetEnumType(rtti::FieldDecl*) {
  return nullptr;
}

const char* FunctionDecl_GetName(rtti::FunctionDecl*) {
  return nullptr;
}

rtti::FunctionOverload* FunctionDecl_ResolveOverload(rtti::FunctionDecl*, const char**) {
  return nullptr;
}

rtti::FunctionOverload* FunctionDecl_ResolveOverload_typeID(rtti::FunctionDecl*, const char**) {
  return nullptr;
}

rtti::FunctionOverload* FunctionDecl_GetFirstOverload(rtti::FunctionDecl*) {
  return nullptr;
}

QX::ExportTypes::Iter FunctionDecl_GetOverloadIterator(rtti::FunctionDecl*) {
  return nullptr;
}

int FunctionOverloadIterator_Increment(QX::ExportTypes::Iter, rtti::FunctionDecl*) {
  return 0;
}

int FunctionOverloadIterator_Decrement(QX::ExportTypes::Iter, rtti::FunctionDecl*) {
  return 0;
}

void FunctionOverloadIterator_Free(QX::ExportTypes::Iter) {}

rtti::FunctionOverload* FunctionOverloadIterator_Dereference(QX::ExportTypes::Iter) {
  return nullptr;
}

int FunctionOverload_GetArgumentCount(rtti::FunctionOverload*) {
  return 0;
}

const char* FunctionOverload_GetQualName(rtti::FunctionOverload*) {
  return nullptr;
}

int FunctionOverload_GetArgNames(rtti::FunctionOverload*, const char**, int) {
  return 0;
}

QX::ExportTypes::Iter EnumDecl_GetValueIterator(rtti::EnumDecl*) {
  return nullptr;
}

int EnumValueIterator_Increment(QX::ExportTypes::Iter, rtti::EnumDecl*) {
  return 0;
}

int EnumValueIterator_Decrement(QX::ExportTypes::Iter, rtti::EnumDecl*) {
  return 0;
}

void EnumValueIterator_Free(QX::ExportTypes::Iter) {}

rtti::EnumValue* EnumValueIterator_Dereference(QX::ExportTypes::Iter) {
  return nullptr;
}

int EnumValueIterator_isEnd(QX::ExportTypes::Iter, rtti::EnumDecl*) {
  return 0;
}

void EnumValue_GetName(rtti::EnumValue*, std::string*) {}

int EnumValue_GetValue(rtti::EnumValue*) {
  return 0;
}
