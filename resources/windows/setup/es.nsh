; Setup in Spanish: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "Spanish"
LangString VARNEL_GAME_RUNNING ${LANG_SPANISH} "$(^NameDA) se está ejecutando. Ciérrelo y haga clic en Reintentar."
LangString VARNEL_OLD_COPY_STAYS ${LANG_SPANISH} "No se pudo quitar la copia de $(^NameDA) en $0; no se ha instalado nada."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_SPANISH} "$(^NameDA) se instaló para todos los usuarios de este equipo; solo un administrador puede quitarlo."
LangString VARNEL_NOTICES_TITLE ${LANG_SPANISH} "Avisos"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_SPANISH} "El software de terceros que incluye $(^NameDA)."
LangString VARNEL_NOTICES_TOP ${LANG_SPANISH} "$(^NameDA) incluye software de terceros bajo sus propias licencias:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_SPANISH} "Estos avisos y las licencias también se instalan en la carpeta «licenses»."
