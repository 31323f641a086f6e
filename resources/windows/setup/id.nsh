; Setup in Indonesian: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "Indonesian"
LangString VARNEL_GAME_RUNNING ${LANG_INDONESIAN} "$(^NameDA) sedang berjalan. Tutup aplikasi itu, lalu klik Coba Lagi."
LangString VARNEL_OLD_COPY_STAYS ${LANG_INDONESIAN} "Salinan $(^NameDA) di $0 tidak dapat dihapus, jadi tidak ada yang diinstal."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_INDONESIAN} "$(^NameDA) diinstal untuk semua pengguna komputer ini; hanya administrator yang dapat menghapusnya."
LangString VARNEL_NOTICES_TITLE ${LANG_INDONESIAN} "Pemberitahuan"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_INDONESIAN} "Perangkat lunak pihak lain yang disertakan dalam $(^NameDA)."
LangString VARNEL_NOTICES_TOP ${LANG_INDONESIAN} "$(^NameDA) menyertakan perangkat lunak pihak lain dengan lisensinya masing-masing:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_INDONESIAN} "Pemberitahuan dan lisensi ini juga diinstal di folder “licenses”."
