# Writes OUT: one C++ header holding every GLSL file in FILES as a string
# constant, so the engine reads no shader text at run time.
#   cmake -DOUT=<header> -DFILES="<a.vert>;<b.frag>" -P EmbedShaders.cmake
# "debug.vert" becomes QX::Shaders::debug_vert, an EmbeddedShader whose file
# names the program in build error reports. A file's last line end is dropped.
set(delimiter "qxglsl")
set(text "#pragma once\n// Generated from engine_src/graphics/shaders/ by cmake/EmbedShaders.cmake.\n")
string(APPEND text "#include \"graphics/EmbeddedShader.h\"\n\nnamespace QX::Shaders {\n")
foreach(file IN LISTS FILES)
  get_filename_component(base ${file} NAME)
  string(MAKE_C_IDENTIFIER ${base} ident)
  file(READ ${file} source)
  string(REGEX REPLACE "\r?\n$" "" source "${source}")
  string(FIND "${source}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} contains the delimiter )${delimiter}\"")
  endif()
  string(APPEND text "\ninline constexpr EmbeddedShader ${ident}{\"${base}\", R\"${delimiter}(${source})${delimiter}\"};\n")
endforeach()
string(APPEND text "\n}  // namespace QX::Shaders\n")
file(WRITE ${OUT} "${text}")
