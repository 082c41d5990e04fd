# Writes into OUTPUT the notice, with the versions that are baked, and beside it the full terms of each source that it
# names in brackets, "(package version)", in the file named after the package. A Debian package's terms are its
# copyright file. The drawings come from npm, where their package names its licence but carries no text of it, so
# theirs is Debian's copy of the licence that it names.
cmake_minimum_required(VERSION 3.25)

# The version of an installed Debian package, or a fault that says how to install it.
function(debian_version package result)
  execute_process(COMMAND dpkg-query -W "-f=\${db:Status-Status} \${Version}" ${package}
                  OUTPUT_VARIABLE found ERROR_QUIET)
  if(NOT found MATCHES "^installed (.+)$")
    message(FATAL_ERROR "The notice names ${package}, which is not installed: `tools/packages run` installs it.")
  endif()
  set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Debian's text of the drawings' licence, after a word on where they come from.
function(drawings_terms package result version_result)
  file(READ ${DRAWINGS}/package.json about)
  file(READ ${DRAWINGS}/info.json info)
  string(JSON version GET "${about}" version)
  string(JSON licence GET "${info}" license spdx)
  set(text /usr/share/common-licenses/${licence})
  if(NOT EXISTS ${text})
    message(FATAL_ERROR "${package} names the licence ${licence}, of which this system has no text in ${text}.")
  endif()
  string(JSON name GET "${info}" name)
  string(JSON author GET "${info}" author name)
  string(JSON site GET "${info}" author url)
  string(JSON where GET "${info}" license url)
  file(READ ${text} terms)
  string(CONCAT header "${name}, by ${author} (${site}), as the npm package ${package} ${version}, under the licence "
                "${licence} (${where}), whose text follows.")
  set(${result} "${header}\n\n${terms}" PARENT_SCOPE)
  set(${version_result} ${version} PARENT_SCOPE)
endfunction()

file(READ ${NOTICE} notice)
string(REGEX MATCHALL "\\([@a-z0-9./+-]+ [^)\n ]+\\)" sources "${notice}")
if(NOT sources)
  message(FATAL_ERROR "${NOTICE} names no source as \"(package version)\".")
endif()
file(REMOVE_RECURSE ${OUTPUT})
foreach(source ${sources})
  string(REGEX REPLACE "^\\(([^ ]+) .*" "\\1" package "${source}")
  string(REGEX REPLACE "^@" "" file "${package}")
  string(REPLACE "/" "-" file "${file}")
  if(package MATCHES "^@")
    drawings_terms(${package} terms version)
    file(WRITE ${OUTPUT}/${file}.txt "${terms}")
  else()
    debian_version(${package} version)
    file(COPY_FILE /usr/share/doc/${package}/copyright ${OUTPUT}/${file}.txt)
  endif()
  string(REPLACE "${source}" "(${package} ${version})" notice "${notice}")
endforeach()
file(WRITE ${OUTPUT}/NOTICE "${notice}")
