# Each subsystem keeps its own texts in UTF-8 fragments, app/<subsystem>/lang/
# <topic>.<language>.ini (english.ini, chinese.ini, Tchinese.ini). The build
# merges them per language, refuses a key given twice with different texts,
# and writes each file in its own code page.
add_executable(vq_langbuild ${CMAKE_SOURCE_DIR}/tools/langbuild/langbuild.cpp)
target_link_libraries(vq_langbuild PRIVATE vq_core)
set_target_properties(vq_langbuild PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(MAKE_DIRECTORY ${VQ_PROGRAM_FOLDER}/language)
set(VQ_LANGUAGE_OUTPUTS)
foreach(pair "english.ini:1252" "chinese.ini:GBK" "Tchinese.ini:BIG5")
  string(REPLACE ":" ";" parts ${pair})
  list(GET parts 0 lang_file)
  list(GET parts 1 lang_codepage)
  file(GLOB VQ_LANG_FRAGMENTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*/lang/*.${lang_file})
  list(SORT VQ_LANG_FRAGMENTS)
  set(out ${VQ_PROGRAM_FOLDER}/language/${lang_file})
  add_custom_command(OUTPUT ${out}
    COMMAND vq_langbuild ${lang_codepage} ${out} ${VQ_LANG_FRAGMENTS}
    DEPENDS vq_langbuild ${VQ_LANG_FRAGMENTS}
    COMMENT "Language file ${lang_file}")
  list(APPEND VQ_LANGUAGE_OUTPUTS ${out})
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/data/CountryData.ini ${VQ_PROGRAM_FOLDER}/CountryData.ini COPYONLY)
add_custom_target(vq_language_files ALL DEPENDS ${VQ_LANGUAGE_OUTPUTS})
