; Setup in Polish: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "Polish"
LangString VARNEL_GAME_RUNNING ${LANG_POLISH} "$(^NameDA) jest uruchomiony. Zamknij go, a następnie kliknij „Ponów próbę”."
LangString VARNEL_OLD_COPY_STAYS ${LANG_POLISH} "Nie można usunąć kopii $(^NameDA) w $0; niczego nie zainstalowano."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_POLISH} "$(^NameDA) zainstalowano dla wszystkich użytkowników tego komputera; usunąć go może tylko administrator."
LangString VARNEL_NOTICES_TITLE ${LANG_POLISH} "Informacje"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_POLISH} "Oprogramowanie innych autorów zawarte w $(^NameDA)."
LangString VARNEL_NOTICES_TOP ${LANG_POLISH} "$(^NameDA) zawiera oprogramowanie innych autorów na ich własnych licencjach:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_POLISH} "Te informacje i licencje są również instalowane w folderze „licenses”."
