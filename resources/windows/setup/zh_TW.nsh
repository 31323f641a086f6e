; Setup in Traditional Chinese: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "TradChinese"
LangString VARNEL_GAME_RUNNING ${LANG_TRADCHINESE} "$(^NameDA) 正在執行。請將它關閉，然後按一下「重試」。"
LangString VARNEL_OLD_COPY_STAYS ${LANG_TRADCHINESE} "無法移除位於 $0 的 $(^NameDA) 複本，因此未安裝任何項目。"
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_TRADCHINESE} "$(^NameDA) 是為這部電腦的所有使用者安裝的；只有系統管理員才能將它移除。"
LangString VARNEL_NOTICES_TITLE ${LANG_TRADCHINESE} "聲明"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_TRADCHINESE} "$(^NameDA) 所包含的第三方軟體。"
LangString VARNEL_NOTICES_TOP ${LANG_TRADCHINESE} "$(^NameDA) 包含依各自授權條款發布的第三方軟體："
LangString VARNEL_NOTICES_BOTTOM ${LANG_TRADCHINESE} "這些聲明和授權條款也會安裝到「licenses」資料夾中。"
