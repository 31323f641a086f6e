; Setup in German: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "German"
LangString VARNEL_GAME_RUNNING ${LANG_GERMAN} "$(^NameDA) läuft gerade. Schließen Sie es, und klicken Sie dann auf „Wiederholen“."
LangString VARNEL_OLD_COPY_STAYS ${LANG_GERMAN} "Die Kopie von $(^NameDA) in $0 konnte nicht entfernt werden; es wurde nichts installiert."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_GERMAN} "$(^NameDA) wurde für alle Benutzer dieses Computers installiert; nur ein Administrator kann es entfernen."
LangString VARNEL_NOTICES_TITLE ${LANG_GERMAN} "Hinweise"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_GERMAN} "Die Software anderer, die $(^NameDA) enthält."
LangString VARNEL_NOTICES_TOP ${LANG_GERMAN} "$(^NameDA) enthält Software anderer unter deren eigenen Lizenzen:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_GERMAN} "Diese Hinweise und die Lizenzen werden auch im Ordner „licenses“ installiert."
