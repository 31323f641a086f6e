; Setup in Vietnamese: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "Vietnamese"
LangString VARNEL_GAME_RUNNING ${LANG_VIETNAMESE} "$(^NameDA) đang chạy. Hãy đóng chương trình, rồi nhấn “Thử lại”."
LangString VARNEL_OLD_COPY_STAYS ${LANG_VIETNAMESE} "Không thể gỡ bỏ bản sao $(^NameDA) trong $0, nên không có gì được cài đặt."
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_VIETNAMESE} "$(^NameDA) đã được cài đặt cho mọi người dùng của máy tính này; chỉ quản trị viên mới có thể gỡ bỏ."
LangString VARNEL_NOTICES_TITLE ${LANG_VIETNAMESE} "Thông báo"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_VIETNAMESE} "Phần mềm của bên thứ ba có trong $(^NameDA)."
LangString VARNEL_NOTICES_TOP ${LANG_VIETNAMESE} "$(^NameDA) có chứa phần mềm của bên thứ ba theo giấy phép riêng của chúng:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_VIETNAMESE} "Các thông báo này và các giấy phép cũng được cài đặt vào thư mục “licenses”."
