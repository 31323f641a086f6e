; Setup in Russian: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "Russian"
LangString VARNEL_GAME_RUNNING ${LANG_RUSSIAN} "$(^NameDA) запущена. Закройте её и нажмите «Повторить»."
LangString VARNEL_OLD_COPY_STAYS ${LANG_RUSSIAN} "Не удалось удалить копию $(^NameDA) в $0; ничего не установлено."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_RUSSIAN} "$(^NameDA) установлена для всех пользователей этого компьютера; удалить её может только администратор."
LangString VARNEL_NOTICES_TITLE ${LANG_RUSSIAN} "Уведомления"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_RUSSIAN} "Программы других авторов, входящие в $(^NameDA)."
LangString VARNEL_NOTICES_TOP ${LANG_RUSSIAN} "$(^NameDA) содержит программы других авторов под их собственными лицензиями:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_RUSSIAN} "Эти уведомления и лицензии также устанавливаются в папку «licenses»."
