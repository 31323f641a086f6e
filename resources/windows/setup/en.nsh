; Setup in English: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "English"
LangString VARNEL_GAME_RUNNING ${LANG_ENGLISH} "$(^NameDA) is running. Close it, then click Retry."
LangString VARNEL_OLD_COPY_STAYS ${LANG_ENGLISH} "The copy of $(^NameDA) in $0 could not be removed, so nothing was installed."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_ENGLISH} "$(^NameDA) was installed for all users of this computer; only an administrator can remove it."
LangString VARNEL_NOTICES_TITLE ${LANG_ENGLISH} "Notices"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_ENGLISH} "The software of others that $(^NameDA) includes."
LangString VARNEL_NOTICES_TOP ${LANG_ENGLISH} "$(^NameDA) includes software of others under their own licences:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_ENGLISH} "These notices and the licences are also installed in the licenses folder."
