# Fetches the packaged drawings with npm, checks them, and writes their JSON file to OUTPUT.

set(package @iconify-json/noto@1.2.9)
set(checksum 3e918d88fc945c0bb3d468dbace6f88caef67f01c9f0e7bcae0915a042e8f1ad)

set(folder ${OUTPUT}.download)
file(MAKE_DIRECTORY ${folder})
execute_process(
  COMMAND npm pack --loglevel=error --prefer-offline --ignore-scripts ${package}
  WORKING_DIRECTORY ${folder}
  OUTPUT_VARIABLE archive OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE failure)
if(failure)
  message(FATAL_ERROR "Cannot fetch ${package} with npm. The first build needs the network.")
endif()

file(SHA256 ${folder}/${archive} found)
if(NOT found STREQUAL checksum)
  message(FATAL_ERROR "${package} has the checksum ${found}, and not ${checksum}.")
endif()

file(ARCHIVE_EXTRACT INPUT ${folder}/${archive} DESTINATION ${folder} PATTERNS package/icons.json TOUCH)
file(RENAME ${folder}/package/icons.json ${OUTPUT})
file(REMOVE_RECURSE ${folder})
