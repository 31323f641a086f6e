; Setup in Simplified Chinese: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "SimpChinese"
LangString VARNEL_GAME_RUNNING ${LANG_SIMPCHINESE} "$(^NameDA) 正在运行。请关闭它，然后单击“重试”。"
LangString VARNEL_OLD_COPY_STAYS ${LANG_SIMPCHINESE} "无法删除位于 $0 的 $(^NameDA) 副本，因此未安装任何内容。"
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_SIMPCHINESE} "$(^NameDA) 是为这台计算机的所有用户安装的；只有管理员才能将其删除。"
LangString VARNEL_NOTICES_TITLE ${LANG_SIMPCHINESE} "声明"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_SIMPCHINESE} "$(^NameDA) 所包含的第三方软件。"
LangString VARNEL_NOTICES_TOP ${LANG_SIMPCHINESE} "$(^NameDA) 包含按各自许可证发布的第三方软件："
LangString VARNEL_NOTICES_BOTTOM ${LANG_SIMPCHINESE} "这些声明和许可证也会安装到“licenses”文件夹中。"
