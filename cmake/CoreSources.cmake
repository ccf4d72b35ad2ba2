# The core library is every source under app/ outside a gui/ folder; it must
# stay free of Qt so the logic can be tested and reused without windows. The
# folders are told apart by the path inside the tree, so a clone that lies
# under a folder named gui builds too.
file(GLOB_RECURSE VQ_CORE_SOURCES RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h)
list(FILTER VQ_CORE_SOURCES EXCLUDE REGEX "/gui/")
list(TRANSFORM VQ_CORE_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)

foreach(src IN LISTS VQ_CORE_SOURCES)
  file(STRINGS ${src} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
  if(qt_includes)
    message(FATAL_ERROR "Core file ${src} includes Qt: ${qt_includes}\n"
                        "Windows belong in a gui/ folder; the core library has no Qt.")
  endif()
endforeach()

add_library(vq_core STATIC ${VQ_CORE_SOURCES})
# Weighing the two readings of a list file steps through every character
# beyond ASCII of each new stretch: its rules are compiled to inline their
# small steps into that walk.
set_source_files_properties(${CMAKE_SOURCE_DIR}/app/listio/reading/reading_weights.cpp
                            ${CMAKE_SOURCE_DIR}/app/listio/reading/reading_judgement.cpp PROPERTIES COMPILE_OPTIONS -O3)
target_include_directories(vq_core PUBLIC ${CMAKE_SOURCE_DIR}/app)
# The alert tones play through ALSA (app/platform/tone_output.cpp).
find_package(ALSA REQUIRED)
target_link_libraries(vq_core PUBLIC ALSA::ALSA)
# Texts a 7-bit field cannot hold are given their nearest ASCII form through
# ICU's Latin-ASCII transform (app/platform/ascii_form.cpp).
find_package(ICU REQUIRED COMPONENTS uc i18n)
target_link_libraries(vq_core PUBLIC ICU::i18n ICU::uc)
# The save's fingerprint of the digital contact list (app/datafile/
# contact_sections.cpp) and the keys of a list file's long stretches
# (app/listio/reading/reading_judgement.cpp) use xxHash's header alone
# (XXH_INLINE_ALL).
find_path(XXHASH_INCLUDE_DIR xxhash.h REQUIRED)
target_include_directories(vq_core PRIVATE ${XXHASH_INCLUDE_DIR})

# Subsystem folders depend one way (cmake/CheckDependencies.cmake). Checked
# before the core compiles, and again whenever a source under app/ or tests/
# changes; a fraction of a second.
file(GLOB_RECURSE VQ_INCLUDING_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h
     ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/tests/*.h)
set(VQ_DEPENDENCY_STAMP ${CMAKE_BINARY_DIR}/dependency_check.stamp)
add_custom_command(
  OUTPUT ${VQ_DEPENDENCY_STAMP}
  COMMAND ${CMAKE_COMMAND} -DVQ_SOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckDependencies.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${VQ_DEPENDENCY_STAMP}
  DEPENDS ${VQ_INCLUDING_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/CheckDependencies.cmake
  COMMENT "Checking that subsystem folders depend one way"
  VERBATIM)
add_custom_target(vq_dependency_check DEPENDS ${VQ_DEPENDENCY_STAMP})
add_dependencies(vq_core vq_dependency_check)

if(VQ_BUILD_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  file(GLOB_RECURSE VQ_GUI_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/app/*/gui/*.cpp ${CMAKE_SOURCE_DIR}/app/*/gui/*.h)
  list(FILTER VQ_GUI_SOURCES EXCLUDE REGEX "/mainwindow/gui/main\\.cpp$")
  add_library(vq_gui STATIC ${VQ_GUI_SOURCES})
  target_link_libraries(vq_gui PUBLIC vq_core Qt6::Widgets)
  set_target_properties(vq_gui PROPERTIES AUTOMOC ON)

  add_executable(VQ_RK8 ${CMAKE_SOURCE_DIR}/app/mainwindow/gui/main.cpp)
  target_link_libraries(VQ_RK8 PRIVATE vq_gui)
  add_dependencies(VQ_RK8 vq_language_files)

  # A picture of the started program's main window (tools/screenshot.sh).
  add_executable(vq_screenshot ${CMAKE_SOURCE_DIR}/tools/screenshot/screenshot.cpp)
  target_link_libraries(vq_screenshot PRIVATE vq_gui)
  set_target_properties(vq_screenshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  add_dependencies(vq_screenshot vq_language_files)
endif()
