# Makes HOME afresh for one test program: its XDG folders and a user-dirs.dirs that puts
# Documents inside it, so no test reaches the user's own settings, documents or runtime files.
# Usage: cmake -DHOME=<folder> -P test_home.cmake
file(REMOVE_RECURSE ${HOME})
file(MAKE_DIRECTORY ${HOME}/.config ${HOME}/.local/share ${HOME}/.local/state ${HOME}/.cache
     ${HOME}/runtime)
# Qt takes a runtime folder only when no one else may enter it.
file(CHMOD ${HOME}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${HOME}/.config/user-dirs.dirs "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n")
