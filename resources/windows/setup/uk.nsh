; Setup in Ukrainian: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "Ukrainian"
LangString VARNEL_GAME_RUNNING ${LANG_UKRAINIAN} "Програму $(^NameDA) запущено. Закрийте її й натисніть «Повторити»."
LangString VARNEL_OLD_COPY_STAYS ${LANG_UKRAINIAN} "Не вдалося видалити копію $(^NameDA) у $0; нічого не встановлено."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_UKRAINIAN} "Програму $(^NameDA) встановлено для всіх користувачів цього комп’ютера; видалити її може лише адміністратор."
LangString VARNEL_NOTICES_TITLE ${LANG_UKRAINIAN} "Повідомлення"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_UKRAINIAN} "Програми інших авторів, що входять до $(^NameDA)."
LangString VARNEL_NOTICES_TOP ${LANG_UKRAINIAN} "$(^NameDA) містить програми інших авторів за їхніми власними ліцензіями:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_UKRAINIAN} "Ці повідомлення й ліцензії також встановлюються в папку «licenses»."
