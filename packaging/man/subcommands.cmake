# Writes a help2man include file with the help of every subcommand of kelvo-cli, taken from the
# program itself: -DCLI=<kelvo-cli> -DOUT=<file>.
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE ".*\nSubcommands:\n" "" listing "${help}")
string(REGEX MATCHALL "(^|\n)  [a-z][a-z-]*" names "${listing}")
set(text "[COMMANDS]\n")
foreach(name IN LISTS names)
  string(STRIP "${name}" name)
  execute_process(COMMAND ${CLI} ${name} --help OUTPUT_VARIABLE sub COMMAND_ERROR_IS_FATAL ANY)
  # Roff: a leading dot or quote would be a request, a backslash an escape.
  string(REPLACE "\\" "\\e" sub "${sub}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" sub "${sub}")
  string(APPEND text ".SS ${name}\n.nf\n${sub}.fi\n")
endforeach()
file(WRITE ${OUT} "${text}")
