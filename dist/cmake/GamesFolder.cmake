# Run by cpack after it has laid out the package and before it packs it: a Debian
# package keeps a game's program in /usr/games, where `cmake --install` puts it in
# PREFIX/bin (on a user's PATH). Both are beside share/, so the game finds its data
# from either the same way.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/hexhunt"
     "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/hexhunt")
if(NOT programs)
  message(FATAL_ERROR "no usr/bin/hexhunt in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  get_filename_component(bin ${program} DIRECTORY)
  get_filename_component(usr ${bin} DIRECTORY)
  file(MAKE_DIRECTORY ${usr}/games)
  file(RENAME ${program} ${usr}/games/hexhunt)
  file(GLOB left ${bin}/*)
  if(NOT left)
    file(REMOVE_RECURSE ${bin})
  endif()
endforeach()
