# Packs the Windows programs with their documents into ZIP_FILE, under one
# folder named like the archive; GUIDES go to its docs\ folder, so the
# README's links to docs/... hold in the unpacked folder too. The files of
# DEMO_DIR go to its demo-station\ folder, and QUICK_START, with CR LF line
# ends for Notepad, becomes its QUICK-START.txt:
#   cmake -DZIP_FILE=... -DPROGRAMS="a.exe;b.exe" -DDOCUMENTS="README.md" -DGUIDES="docs/a.md;..."
#         -DDEMO_DIR=examples/demo-station -DQUICK_START=docs/windows-quick-start.txt -P windows_zip.cmake
get_filename_component(zip_dir "${ZIP_FILE}" DIRECTORY)
get_filename_component(folder_name "${ZIP_FILE}" NAME_WLE)
set(staging "${zip_dir}/${folder_name}")
file(REMOVE_RECURSE "${staging}")
file(REMOVE "${ZIP_FILE}")
file(MAKE_DIRECTORY "${staging}")
file(COPY ${PROGRAMS} ${DOCUMENTS} DESTINATION "${staging}")
if(GUIDES)
  file(COPY ${GUIDES} DESTINATION "${staging}/docs")
endif()
if(DEMO_DIR)
  file(COPY "${DEMO_DIR}/" DESTINATION "${staging}/demo-station")
endif()
if(QUICK_START)
  file(READ "${QUICK_START}" quick_start)
  string(REPLACE "\n" "\r\n" quick_start "${quick_start}")
  file(WRITE "${staging}/QUICK-START.txt" "${quick_start}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${ZIP_FILE}" --format=zip "${folder_name}"
                WORKING_DIRECTORY "${zip_dir}" RESULT_VARIABLE packed)
file(REMOVE_RECURSE "${staging}")
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "cannot write ${ZIP_FILE}")
endif()
message(STATUS "Wrote ${ZIP_FILE}")
