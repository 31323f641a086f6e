; Setup in Japanese: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "Japanese"
LangString VARNEL_GAME_RUNNING ${LANG_JAPANESE} "$(^NameDA) が実行中です。閉じてから [再試行] をクリックしてください。"
LangString VARNEL_OLD_COPY_STAYS ${LANG_JAPANESE} "$0 にある $(^NameDA) のコピーを削除できなかったため、何もインストールされませんでした。"
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_JAPANESE} "$(^NameDA) はこのコンピューターのすべてのユーザー用にインストールされています。削除できるのは管理者だけです。"
LangString VARNEL_NOTICES_TITLE ${LANG_JAPANESE} "著作権情報"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_JAPANESE} "$(^NameDA) に含まれているサードパーティ製ソフトウェアです。"
LangString VARNEL_NOTICES_TOP ${LANG_JAPANESE} "$(^NameDA) には、それぞれのライセンスに基づくサードパーティ製ソフトウェアが含まれています:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_JAPANESE} "これらの著作権情報とライセンスは「licenses」フォルダーにもインストールされます。"
