# Installs the build in BUILD into a new folder, and checks that the notice is there and that beside it lies every
# licence that what is shipped requires, named in the notice and with the full text of its terms.
cmake_minimum_required(VERSION 3.25)

set(prefix ${BUILD}/install-test)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} OUTPUT_QUIET RESULT_VARIABLE failure)
if(failure)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(doc ${prefix}/share/doc/tovalinka)
if(NOT EXISTS ${doc}/NOTICE)
  message(FATAL_ERROR "The install has no share/doc/tovalinka/NOTICE.")
endif()
file(READ ${doc}/NOTICE notice)

set(faults)
# Each licence, and words that only its full text holds.
set(terms
    "iconify-json-noto.txt|TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION"
    "fonts-comfortaa.txt|PERMISSION & CONDITIONS"
    "fonts-sil-andika.txt|PERMISSION & CONDITIONS"
    "festvox-ru.txt|Permission is hereby granted, free of charge"
    "festvox-us-slt-hts.txt|Redistribution and use in source and binary forms"
    "musescore-general-soundfont-small.txt|The above copyright notice and this permission notice shall be")
foreach(entry ${terms})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 words)
  string(FIND "${notice}" "${file}" named)
  if(named EQUAL -1)
    list(APPEND faults "The notice does not name ${file}.")
  elseif(NOT EXISTS ${doc}/${file})
    list(APPEND faults "The notice names ${file}, which is not installed.")
  else()
    file(READ ${doc}/${file} text)
    string(FIND "${text}" "${words}" found)
    if(found EQUAL -1)
      list(APPEND faults "${file} lacks the full terms: \"${words}\" is not in it.")
    endif()
  endif()
endforeach()

file(REMOVE_RECURSE ${prefix})
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "${faults}")
endif()
