# varnel_point_menu_entry(FILE PROGRAM): makes the installed menu entry FILE start the game by its absolute
# path PROGRAM. A desktop hides an entry whose command it cannot find on the session's PATH, and a folder
# such as ~/.local/bin is often not on it (Debian's ~/.profile adds it only if it existed at login).
function(varnel_point_menu_entry file program)
    file(READ ${file} entry)
    string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=${program}" entry "${entry}")
    file(WRITE ${file} "${entry}")
endfunction()
