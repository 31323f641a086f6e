; Setup in French: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "French"
LangString VARNEL_GAME_RUNNING ${LANG_FRENCH} "$(^NameDA) est en cours d'exécution. Fermez-le, puis cliquez sur Réessayer."
LangString VARNEL_OLD_COPY_STAYS ${LANG_FRENCH} "La copie de $(^NameDA) dans $0 n'a pas pu être supprimée ; rien n'a été installé."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_FRENCH} "$(^NameDA) a été installé pour tous les utilisateurs de cet ordinateur ; seul un administrateur peut le supprimer."
LangString VARNEL_NOTICES_TITLE ${LANG_FRENCH} "Mentions"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_FRENCH} "Les logiciels de tiers que $(^NameDA) contient."
LangString VARNEL_NOTICES_TOP ${LANG_FRENCH} "$(^NameDA) contient des logiciels de tiers, sous leurs propres licences :"
LangString VARNEL_NOTICES_BOTTOM ${LANG_FRENCH} "Ces mentions et les licences sont aussi installées dans le dossier « licenses »."
