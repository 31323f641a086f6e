; Setup in Arabic: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "Arabic"
LangString VARNEL_GAME_RUNNING ${LANG_ARABIC} "$(^NameDA) قيد التشغيل. أغلقه، ثم انقر «إعادة المحاولة»."
LangString VARNEL_OLD_COPY_STAYS ${LANG_ARABIC} "تعذّرت إزالة نسخة $(^NameDA) الموجودة في $0، لذا لم يُثبَّت أي شيء."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_ARABIC} "ثُبِّت $(^NameDA) لجميع مستخدمي هذا الحاسوب؛ لا يستطيع إزالته إلا المسؤول."
LangString VARNEL_NOTICES_TITLE ${LANG_ARABIC} "إشعارات"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_ARABIC} "برمجيات الآخرين التي يتضمنها $(^NameDA)."
LangString VARNEL_NOTICES_TOP ${LANG_ARABIC} "يتضمن $(^NameDA) برمجيات لآخرين بموجب تراخيصها الخاصة:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_ARABIC} "تُثبَّت هذه الإشعارات والتراخيص أيضًا في المجلد «licenses»."
