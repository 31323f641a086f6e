; Setup in Hebrew: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "Hebrew"
LangString VARNEL_GAME_RUNNING ${LANG_HEBREW} "$(^NameDA) פועל כעת. סגור אותו ולאחר מכן לחץ על 'נסה שוב'."
LangString VARNEL_OLD_COPY_STAYS ${LANG_HEBREW} "לא ניתן היה להסיר את העותק של $(^NameDA) בתיקייה $0, ולכן דבר לא הותקן."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_HEBREW} "$(^NameDA) הותקן עבור כל המשתמשים במחשב זה; רק מנהל יכול להסיר אותו."
LangString VARNEL_NOTICES_TITLE ${LANG_HEBREW} "הודעות"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_HEBREW} "תוכנות של אחרים הכלולות ב-$(^NameDA)."
LangString VARNEL_NOTICES_TOP ${LANG_HEBREW} "$(^NameDA) כולל תוכנות של אחרים לפי הרישיונות שלהן:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_HEBREW} "הודעות אלה והרישיונות מותקנים גם בתיקייה licenses."
