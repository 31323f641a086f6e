; Setup in Italian: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "Italian"
LangString VARNEL_GAME_RUNNING ${LANG_ITALIAN} "$(^NameDA) è in esecuzione. Chiudilo, quindi fai clic su Riprova."
LangString VARNEL_OLD_COPY_STAYS ${LANG_ITALIAN} "Non è stato possibile rimuovere la copia di $(^NameDA) in $0; non è stato installato nulla."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_ITALIAN} "$(^NameDA) è stato installato per tutti gli utenti di questo computer; solo un amministratore può rimuoverlo."
LangString VARNEL_NOTICES_TITLE ${LANG_ITALIAN} "Avvisi"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_ITALIAN} "Il software di terzi incluso in $(^NameDA)."
LangString VARNEL_NOTICES_TOP ${LANG_ITALIAN} "$(^NameDA) include software di terzi con le rispettive licenze:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_ITALIAN} "Questi avvisi e le licenze vengono installati anche nella cartella «licenses»."
