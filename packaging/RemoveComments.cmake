# Run by cpack once the programs are installed, stripped, into its staging
# folder: takes out the .comment section (the compilers' version strings),
# which strip leaves and Debian's own packaging tools (dh_strip) take out.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER programs INCLUDE REGEX "/bin/[^/]+$")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_BROOKPASS_OBJCOPY}" --remove-section=.comment "${program}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objcopy could not take .comment out of ${program}")
  endif()
endforeach()
