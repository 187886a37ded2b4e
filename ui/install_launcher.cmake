# Run by cmake --install, where CMAKE_INSTALL_PREFIX is the prefix actually installed to: links
# the game into the program folder and writes its desktop entry. KELVORY_BINDIR,
# KELVORY_DATADIR, KELVORY_GAME_FROM_BIN and KELVORY_DESKTOP_TEMPLATE are set by the install
# rules before this script runs.

set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

set(link "${root}/${KELVORY_BINDIR}/kelvory-poker")
message(STATUS "Installing: ${link}")
file(MAKE_DIRECTORY "${root}/${KELVORY_BINDIR}")
file(REMOVE "${link}")
file(CREATE_LINK "${KELVORY_GAME_FROM_BIN}" "${link}" SYMBOLIC)

set(KELVORY_GAME_COMMAND "${CMAKE_INSTALL_PREFIX}/${KELVORY_BINDIR}/kelvory-poker")
set(entry "${root}/${KELVORY_DATADIR}/applications/kelvory-poker.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${KELVORY_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
