# Fails when an include points the wrong way between subsystem folders:
#   cmake -DVQ_SOURCE_DIR=<top of the tree> -P cmake/CheckDependencies.cmake
# The build runs it before the core library compiles (cmake/CoreSources.cmake).
#
# Subsystems depend one way, lowest first; the four of rank 6 never include
# each other. A file of app/<subsystem>/ (and its test under tests/<subsystem>/)
# may include its own folder and the folders below. A gui/ folder may use its
# own subsystem's core, the folders below and their gui/ folders; a core file
# includes no gui/ header. Where a lower folder must call a higher one, the
# lower one declares an interface and the higher one implements it.
cmake_minimum_required(VERSION 3.25)

if(NOT VQ_SOURCE_DIR)
  message(FATAL_ERROR "CheckDependencies: VQ_SOURCE_DIR is not set")
endif()

set(order platform datamodel lists datafile radiolink radioimage editors settings signalling listio mainwindow)
set(rank_platform 0)
set(rank_datamodel 1)
set(rank_lists 2)
set(rank_datafile 3)
set(rank_radiolink 4)
set(rank_radioimage 5)
set(rank_editors 6)
set(rank_settings 6)
set(rank_signalling 6)
set(rank_listio 6)
set(rank_mainwindow 7)
set(order_text "platform, datamodel, lists, datafile, radiolink, radioimage, "
               "then editors | settings | signalling | listio (never each other), then mainwindow")
string(JOIN "" order_text ${order_text})

# Inside a subsystem, folders of its core that depend one way too, lowest
# first. The subsystem's own top files and its gui/ folder stand above them.
# listio: reading a list file's bytes into text, then the column tables of
# every kind, then the import run; export and the list-set transfer on top.
set(inner_listio reading columns import)

# What `sub` may include, for the message.
function(allowed_for sub out)
  set(below "")
  foreach(f IN LISTS order)
    if(rank_${f} LESS rank_${sub})
      list(APPEND below ${f})
    endif()
  endforeach()
  if(below)
    list(JOIN below ", " below)
    set(${out} "which may include only itself and ${below}" PARENT_SCOPE)
  else()
    set(${out} "which may include only itself" PARENT_SCOPE)
  endif()
endfunction()

# The line of `text` in `file`, for a message that editors can jump to.
function(line_of file text out)
  file(READ ${VQ_SOURCE_DIR}/${file} content)
  string(FIND "${content}" "${text}" at)
  set(line 1)
  if(at GREATER 0)
    string(SUBSTRING "${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks n)
    math(EXPR line "${n} + 1")
  endif()
  set(${out} ${line} PARENT_SCOPE)
endfunction()

set(problems "")
set(found "")  # file|line|include|rule|own|target, checked for cycles below

foreach(top IN ITEMS app tests)
  file(GLOB_RECURSE files RELATIVE ${VQ_SOURCE_DIR} ${VQ_SOURCE_DIR}/${top}/*.h ${VQ_SOURCE_DIR}/${top}/*.cpp)
  list(SORT files)
  foreach(file IN LISTS files)
    set(sub "")
    if(file MATCHES "^[^/]+/([^/]+)/")
      set(sub "${CMAKE_MATCH_1}")
    endif()
    if(NOT DEFINED rank_${sub})
      # Test support and other shared test folders are not subsystems; every
      # folder under app/ must be one.
      if(top STREQUAL "app" AND sub AND NOT unknown_${sub})
        set(unknown_${sub} TRUE)
        string(APPEND problems "\n${top}/${sub}/: a folder that is not in the order of subsystems "
                               "(add it to cmake/CheckDependencies.cmake with its rank)")
      endif()
      continue()
    endif()
    set(in_gui FALSE)
    if(file MATCHES "^[^/]+/[^/]+/gui/")
      set(in_gui TRUE)
    endif()
    # The rank of the file's inner folder (-1 outside one: its subsystem's top).
    set(inner_rank -1)
    if(top STREQUAL "app" AND DEFINED inner_${sub} AND file MATCHES "^app/[^/]+/([^/]+)/")
      list(FIND inner_${sub} "${CMAKE_MATCH_1}" inner_rank)
    endif()
    file(STRINGS ${VQ_SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
      string(REGEX MATCH "^[^/]+" folder "${target}")
      if(NOT DEFINED rank_${folder})
        continue()
      endif()
      if(NOT folder STREQUAL sub)
        set(edge_${sub}_${folder} TRUE)
      endif()
      set(rule "")
      if(rank_${folder} GREATER rank_${sub})
        allowed_for(${sub} allowed)
        set(rule "${folder}/ lies above ${sub}/, ${allowed}")
      elseif(rank_${folder} EQUAL rank_${sub} AND NOT folder STREQUAL sub)
        set(rule "${folder}/ has the rank of ${sub}/: editors, settings, signalling and listio never include each other")
      elseif(NOT in_gui AND target MATCHES "^[^/]+/gui/")
        set(rule "a core file includes no window code: gui/ headers belong to gui/ folders")
      elseif(inner_rank GREATER -1 AND folder STREQUAL sub)
        set(target_rank -1)
        list(LENGTH inner_${sub} target_rank)
        if(target MATCHES "^[^/]+/([^/]+)/")
          list(FIND inner_${sub} "${CMAKE_MATCH_1}" found_rank)
          if(found_rank GREATER -1)
            set(target_rank ${found_rank})
          endif()
        endif()
        if(target_rank GREATER inner_rank)
          list(JOIN inner_${sub} ", " inner_text)
          set(rule "inside ${sub}/ the folders depend one way (${inner_text}, then the top files and gui/)")
        endif()
      endif()
      if(rule)
        line_of(${file} "${target}" at)
        list(APPEND found "${file}|${at}|${target}|${rule}|${sub}|${folder}")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(entry IN LISTS found)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 at)
  list(GET parts 2 target)
  list(GET parts 3 rule)
  list(GET parts 4 sub)
  list(GET parts 5 folder)
  if(edge_${folder}_${sub})
    string(APPEND rule "; ${folder}/ also includes ${sub}/, so the two include each other")
  endif()
  string(APPEND problems "\n${file}:${at}: error: includes \"${target}\": ${rule}")
endforeach()

if(problems)
  # Printed as they stand (an error message would be re-wrapped), one line per
  # include, as a compiler names a file and line.
  message(NOTICE "Includes that point the wrong way between subsystem folders:${problems}\n"
                 "Order, lowest first: ${order_text}. A gui/ folder may use its own subsystem's core, the folders "
                 "below and their gui/ folders. Where a lower folder must call a higher one, the lower one declares "
                 "an interface and the higher one implements it.")
  message(FATAL_ERROR "Subsystem folders must depend one way (the includes above).")
endif()
