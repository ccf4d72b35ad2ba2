# The dependency check on small trees of its own: one it must pass, one with
# every kind of wrong include, each of which it must name with its file, line
# and rule.
#   cmake -DVQ_CHECK_SCRIPT=<cmake/CheckDependencies.cmake> -DVQ_WORK_DIR=<scratch folder> -P <this file>
# Runs at once may share the scratch folder.
cmake_minimum_required(VERSION 3.25)

# Writes `files` (path, then text, pairs) as a fresh tree at `root`.
function(write_tree root)
  file(REMOVE_RECURSE ${root})
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args path text)
    file(WRITE ${root}/${path} "${text}\n")
  endwhile()
endfunction()

function(run_check root out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DVQ_SOURCE_DIR=${root} -P ${VQ_CHECK_SCRIPT}
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

# The trees go into a folder of this run's own under the scratch folder: two
# runs of the test in one build folder would otherwise write, check and
# remove each other's trees.
file(MAKE_DIRECTORY ${VQ_WORK_DIR})
execute_process(COMMAND mktemp -d ${VQ_WORK_DIR}/run.XXXXXX OUTPUT_VARIABLE run_dir
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "cannot make a folder under ${VQ_WORK_DIR}")
endif()
set(VQ_WORK_DIR ${run_dir})

set(failures "")

# Every allowed kind: own folder, lower core, a gui/ file on its own core and
# on a lower gui/ folder, test support, system headers.
write_tree(${VQ_WORK_DIR}/good
  app/platform/file_io.h "#pragma once"
  app/datamodel/codeplug.cpp "#include \"datamodel/codeplug.h\"\n#include \"platform/file_io.h\"\n#include <vector>"
  app/radiolink/gui/frm_pass_word.cpp "#include \"radiolink/link_state.h\"\n#include \"datamodel/gui/form_language.h\""
  app/radioimage/gui/frm_progress.cpp "#include \"radioimage/comm_data.h\"\n#include \"radiolink/gui/frm_pass_word.h\""
  app/editors/channel_editor.cpp "#include \"radioimage/comm_data.h\""
  app/mainwindow/gui/frm_main.cpp "#include \"editors/gui/frm_channel.h\"\n#include \"listio/csv.h\""
  tests/radiolink/link_test.cpp "#include \"support/radio_sim.h\"\n#include \"radiolink/link_engine.h\""
  tests/support/full_document.cpp "#include \"mainwindow/startup.h\""
  app/listio/columns/list_columns.cpp "#include \"listio/reading/list_file_text.h\"\n#include \"listio/columns/cell_notes.h\""
  app/listio/import/list_import.cpp "#include \"listio/columns/list_columns.h\"\n#include \"listio/reading/utf8_bytes.h\""
  app/listio/list_transfer.cpp "#include \"listio/import/list_import.h\"\n#include \"listio/list_export.h\""
  app/listio/gui/frm_import.cpp "#include \"listio/list_transfer.h\"\n#include \"listio/import/import_run.h\"")
run_check(${VQ_WORK_DIR}/good result text)
if(NOT result EQUAL 0)
  string(APPEND failures "\nA tree of allowed includes was refused:\n${text}")
endif()

write_tree(${VQ_WORK_DIR}/bad
  app/datamodel/defaults.cpp "// new documents\n\n#include \"lists/list_state.h\""
  app/lists/list_state.h "#include \"datamodel/codeplug.h\""
  app/settings/frm_opt.cpp "#include \"signalling/dtmf.h\""
  app/radiolink/gui/frm_progress.cpp "#include \"radioimage/gui/frm_auto_test.h\""
  app/radioimage/contact_image.cpp "#include \"radiolink/gui/frm_emg.h\""
  app/scripting/run.cpp "#include \"platform/file_io.h\""
  tests/radiolink/link_test.cpp "#include \"mainwindow/comm_log.h\""
  app/listio/columns/column_cells.cpp "#include \"listio/import/import_run.h\""
  app/listio/reading/list_file_text.cpp "#include \"listio/list_export.h\"")
run_check(${VQ_WORK_DIR}/bad result text)
if(result EQUAL 0)
  string(APPEND failures "\nA tree of wrong includes passed.")
endif()
foreach(expected IN ITEMS
    "app/datamodel/defaults.cpp:3: error: includes \"lists/list_state.h\": lists/ lies above datamodel/, which may include only itself and platform; lists/ also includes datamodel/, so the two include each other"
    "app/settings/frm_opt.cpp:1: error: includes \"signalling/dtmf.h\": signalling/ has the rank of settings/"
    "app/radiolink/gui/frm_progress.cpp:1: error: includes \"radioimage/gui/frm_auto_test.h\": radioimage/ lies above radiolink/"
    "app/radioimage/contact_image.cpp:1: error: includes \"radiolink/gui/frm_emg.h\": a core file includes no window code"
    "app/scripting/: a folder that is not in the order of subsystems"
    "tests/radiolink/link_test.cpp:1: error: includes \"mainwindow/comm_log.h\": mainwindow/ lies above radiolink/"
    "app/listio/columns/column_cells.cpp:1: error: includes \"listio/import/import_run.h\": inside listio/ the folders depend one way"
    "app/listio/reading/list_file_text.cpp:1: error: includes \"listio/list_export.h\": inside listio/ the folders depend one way")
  string(FIND "${text}" "${expected}" at)
  if(at LESS 0)
    string(APPEND failures "\nNot reported: ${expected}")
  endif()
endforeach()
string(FIND "${text}" "app/lists/list_state.h" at)
if(at GREATER_EQUAL 0)
  string(APPEND failures "\nA downward include was reported.")
endif()

file(REMOVE_RECURSE ${run_dir})
if(failures)
  message(FATAL_ERROR "${failures}\n\nThe check said:\n${text}")
endif()
