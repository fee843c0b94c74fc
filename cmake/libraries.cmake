# A .def file lists __stdcall functions with their argument sizes, which the link checks. The DLL exports plain names.

function(add_stdcall_library name def_file)
  add_library(${name} SHARED ${def_file} ${ARGN})
  target_link_options(${name} PRIVATE LINKER:--kill-at LINKER:--no-insert-timestamp)
endfunction()

# An import library that binds the plain names of a .def file.
function(add_import_library name def_file)
  set(archive "${CMAKE_BINARY_DIR}/imports/lib${name}.a")
  add_custom_command(
    OUTPUT "${archive}"
    COMMAND "${CMAKE_DLLTOOL}" --kill-at --input-def "${CMAKE_CURRENT_SOURCE_DIR}/${def_file}" --output-lib "${archive}"
    DEPENDS ${def_file})
  add_custom_target(${name}_archive ALL DEPENDS "${archive}")
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "${archive}")
  add_dependencies(${name} ${name}_archive)
endfunction()

# Installs a DLL with its header and import library. Hosts inside the project link to <name>_imports.
function(ship name header def_file)
  add_import_library(${name}_imports ${def_file})
  target_include_directories(${name}_imports INTERFACE include)
  install(TARGETS ${name} RUNTIME DESTINATION .)
  install(FILES ${header} DESTINATION .)
  install(FILES "${CMAKE_BINARY_DIR}/imports/lib${name}_imports.a" DESTINATION . RENAME lib${name}.dll.a)
endfunction()
