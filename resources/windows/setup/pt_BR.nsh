; Setup in PortugueseBR: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "PortugueseBR"
LangString VARNEL_GAME_RUNNING ${LANG_PORTUGUESEBR} "O $(^NameDA) está em execução. Feche-o e clique em Repetir."
LangString VARNEL_OLD_COPY_STAYS ${LANG_PORTUGUESEBR} "Não foi possível remover a cópia do $(^NameDA) em $0; nada foi instalado."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_PORTUGUESEBR} "O $(^NameDA) foi instalado para todos os usuários deste computador; somente um administrador pode removê-lo."
LangString VARNEL_NOTICES_TITLE ${LANG_PORTUGUESEBR} "Avisos"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_PORTUGUESEBR} "O software de terceiros que o $(^NameDA) inclui."
LangString VARNEL_NOTICES_TOP ${LANG_PORTUGUESEBR} "O $(^NameDA) inclui software de terceiros sob suas próprias licenças:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_PORTUGUESEBR} "Estes avisos e as licenças também são instalados na pasta “licenses”."
