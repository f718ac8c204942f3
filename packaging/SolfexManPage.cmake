# Writes the man page of the solfex tool from its own --help texts, so that the
# page and the tool never disagree: help2man reads `solfex --help` and
# `--version`, and every command listed there gets a section of its own from
# `solfex COMMAND --help`.
#   cmake -DSOLFEX=path/to/solfex -DHELP2MAN=path -DWORK_DIR=dir -DOUTPUT=solfex.1.gz
#         -DVERSION=x.y.z -P SolfexManPage.cmake
foreach(var SOLFEX HELP2MAN WORK_DIR OUTPUT VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "SolfexManPage.cmake needs -D${var}=...")
  endif()
endforeach()

# Runs solfex with the given arguments; a sanitizer build must not fail on
# its exit checks here.
function(run_solfex out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${SOLFEX} ${ARGN}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "solfex ${ARGN} failed (${rc})")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Text shown as it is (.nf), with what roff would read as requests or escapes
# made plain.
function(roff_literal text out_var)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

run_solfex(usage --help)
string(REGEX MATCH "\nCommands:\n(.*)\n\nOptions:" listing "${usage}")
if(NOT listing)
  message(FATAL_ERROR "solfex --help lists no commands")
endif()
string(REPLACE "\n" ";" lines "${CMAKE_MATCH_1}")

set(page "[DESCRIPTION]
.B solfex
is the command-line tool of Solfex GS: it opens songs exactly as the program
does (the Text events of a format 1 karaoke file become lyrics) and prints
what a command finds in them, or saves the song a command changed as a format 0
Standard MIDI File.  Each command is described under COMMANDS below with the text
.B solfex
.I COMMAND
.B \\-\\-help
prints.
[COMMANDS]
")
set(count 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^  ([a-z][a-z0-9-]*) +(.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  roff_literal("${CMAKE_MATCH_2}" summary)
  run_solfex(help ${name} --help)
  roff_literal("${help}" help)
  string(APPEND page ".SS ${name}\n${summary}.\n.PP\n.nf\n${help}\n.fi\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "no command found in solfex --help")
endif()

string(APPEND page "[FILES]
.TP
.I /usr/share/solfexgs/
instrument definitions, the System Exclusive definition file (exclusive.ini),
drum key names (drumkey.ini), the GS dictionary (slownik.ini), the Super
Revoice map (revoice.ini), the manuals and a demo song
.TP
.I /usr/share/solfexgs/translations/
the message texts in Polish, English, German and Dutch
.TP
.I ~/.config/Brannik/
the settings shared with the program (the karaoke checker's thresholds) and
the user's own Super Revoice map
[SEE ALSO]
.BR solfexgs (1)
")
file(WRITE ${WORK_DIR}/solfex.h2m "${page}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          ${HELP2MAN} --no-info --section=1 --manual=Solfex\ GS --source=Solfex\ GS\ ${VERSION}
          "--name=edit Standard MIDI Files and karaoke songs from the shell"
          --include=${WORK_DIR}/solfex.h2m --output=${WORK_DIR}/solfex.1 ${SOLFEX}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help2man failed (${rc})")
endif()
# Debian keeps man pages compressed; -n leaves the time out so builds repeat.
execute_process(COMMAND gzip -9n -c ${WORK_DIR}/solfex.1 OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip failed (${rc})")
endif()
