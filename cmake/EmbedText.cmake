# cmake -DINPUT=file -DTEMPLATE=file.in -DOUTPUT=file.cpp -DVARIABLE=NAME -P EmbedText.cmake
#
# Writes OUTPUT from TEMPLATE with @VARIABLE@ replaced by the whole text of INPUT. The
# build runs it as a rule that depends on INPUT, so an edit of INPUT is compiled in by
# the next build. The template puts the text in a raw string literal delimited by
# )dfm", which the text must not contain.
foreach(arg INPUT TEMPLATE OUTPUT VARIABLE)
  if(NOT DEFINED ${arg})
    message(FATAL_ERROR "EmbedText.cmake: ${arg} is not set")
  endif()
endforeach()
file(READ "${INPUT}" text)
string(FIND "${text}" ")dfm\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains )dfm\", which ends the raw string it is compiled into")
endif()
set(${VARIABLE} "${text}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
