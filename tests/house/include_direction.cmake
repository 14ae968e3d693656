cmake_minimum_required(VERSION 3.25)
# Fails when a file includes a header of a folder that its own folder does not
# use. Run as:
#   cmake -DSOURCE_DIR=<project> "-DLAYERS=records;derived;parsers;parsers/isd;..."
#         -DUSES_pass1=records,derived,... -DTEST_USES_pass1=... "-DSHARED_DECODING=parsers/isd_groups"
#         -P include_direction.cmake
# LAYERS lists the folders of src/ that are libraries, a folder inside another
# one (each input format's under parsers/) a library of its own; USES_<folder>
# is that folder's own list of the folders it may use, comma-separated (the top
# CMakeLists.txt holds the lists and links each library with its list only),
# TEST_USES_<folder> what its tests may use besides. A file belongs to the
# innermost folder of LAYERS that holds it. A file of src/X may include headers
# of X and of the folders X's list names, a file of tests/X those of X's test
# list too. A folder under parsers/ lists no other folder under parsers/ but
# the shared decoding of SHARED_DECODING: one format never reads another's
# files. A helper header at the top of tests/ reaches every folder it
# includes, and a file that includes it must be allowed each of them.
set(layers ${LAYERS})
if(NOT layers)
  message(FATAL_ERROR "LAYERS is not set")
endif()

set(faults "")
foreach(layer IN LISTS layers)
  if(NOT DEFINED USES_${layer})
    message(FATAL_ERROR "USES_${layer} is not set")
  endif()
  string(REPLACE "," ";" uses_${layer} "${USES_${layer}}")
  string(REPLACE "," ";" test_uses_${layer} "${TEST_USES_${layer}}")
  foreach(used IN LISTS uses_${layer} test_uses_${layer})
    if(NOT used IN_LIST layers)
      list(APPEND faults "${layer}/ uses ${used}/, which is not a folder of src/")
    endif()
  endforeach()
  if(layer MATCHES "^parsers/" AND NOT layer IN_LIST SHARED_DECODING)
    foreach(used IN LISTS uses_${layer} test_uses_${layer})
      if(used MATCHES "^parsers/" AND NOT used IN_LIST SHARED_DECODING)
        list(APPEND faults "${layer}/ uses ${used}/, another format's folder")
      endif()
    endforeach()
  endif()
endforeach()

# The lists make a graph without a loop: peel off, round by round, the folders
# whose every used folder is already peeled off.
set(left ${layers})
set(peeled "")
while(left)
  set(round "")
  foreach(layer IN LISTS left)
    set(ready TRUE)
    foreach(used IN LISTS uses_${layer})
      if(NOT used IN_LIST peeled AND used IN_LIST layers)
        set(ready FALSE)
      endif()
    endforeach()
    if(ready)
      list(APPEND round ${layer})
    endif()
  endforeach()
  if(NOT round)
    list(JOIN left " " looped)
    list(APPEND faults "the folders' lists make a loop; these folders are in it or use it: ${looped}")
    break()
  endif()
  list(APPEND peeled ${round})
  list(REMOVE_ITEM left ${round})
endwhile()

function(includes_of file out)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(found "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" name "${line}")
    list(APPEND found ${name})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The innermost folder of LAYERS that holds `path` (a folder, relative to src/
# or tests/); empty for none.
function(layer_of path out)
  set(layer "")
  while(path AND NOT path STREQUAL ".")
    if(path IN_LIST layers)
      set(layer ${path})
      break()
    endif()
    get_filename_component(path "${path}" DIRECTORY)
  endwhile()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# The folders a quoted include reaches: its own folder, or a tests/ helper's.
function(folders_of_include name out)
  set(reached "")
  get_filename_component(folder "${name}" DIRECTORY)
  if(folder)
    layer_of("${folder}" reached)
  elseif(DEFINED helper_reach_${name})
    set(reached ${helper_reach_${name}})
  endif()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

file(GLOB helpers ${SOURCE_DIR}/tests/*.h)
foreach(helper IN LISTS helpers)
  get_filename_component(helper_name ${helper} NAME)
  set(helper_reach_${helper_name} "")
endforeach()
# Twice, so that a helper that includes another helper reaches its folders too.
foreach(round 1 2)
  foreach(helper IN LISTS helpers)
    get_filename_component(helper_name ${helper} NAME)
    includes_of(${helper} names)
    set(reach "")
    foreach(name IN LISTS names)
      folders_of_include(${name} reached)
      list(APPEND reach ${reached})
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set(helper_reach_${helper_name} ${reach})
  endforeach()
endforeach()

foreach(root src tests)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${root}/*.h ${SOURCE_DIR}/${root}/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH inside ${SOURCE_DIR}/${root} ${file})
    get_filename_component(inside "${inside}" DIRECTORY)
    layer_of("${inside}" layer)
    if(NOT layer)
      continue()
    endif()
    set(allowed ${layer} ${uses_${layer}})
    if(root STREQUAL "tests")
      list(APPEND allowed ${test_uses_${layer}})
    endif()
    includes_of(${file} names)
    foreach(name IN LISTS names)
      folders_of_include(${name} reached)
      foreach(folder IN LISTS reached)
        if(NOT folder IN_LIST allowed)
          file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
          list(JOIN uses_${layer} " " named)
          list(APPEND faults
               "${shown} includes \"${name}\" of ${folder}/, which is not in the list of ${layer}/ (${named})")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

# Every folder of src/ and of parsers/ must be in the list, so that a new one
# (a new input format's) is placed.
file(GLOB folders LIST_DIRECTORIES true ${SOURCE_DIR}/src/* ${SOURCE_DIR}/src/parsers/*)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${folder})
    file(RELATIVE_PATH folder_name ${SOURCE_DIR}/src ${folder})
    if(NOT folder_name IN_LIST layers)
      list(APPEND faults "src/${folder_name}/ is not in the list of folders")
    endif()
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes or lists outside the folders' own lists:\n${text}")
endif()
message(STATUS "Every include is of the file's own folder or of a folder its list names")
