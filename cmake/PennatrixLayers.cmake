# Each layer is reached through its own include root: build/include/<layer>/<layer> links to src/<layer>,
# so "platform/world/World.h" resolves only for targets that link px_platform, and a wrong-way include
# (platform including px) fails to compile.

function(px_layer_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

function(px_layer_include target layer dir)
  set(_root ${CMAKE_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${_root})
  if(NOT EXISTS ${_root}/${layer})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${_root}/${layer} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${_root})
endfunction()
