/* box_text.exe TITLE: prints, in UTF-8, the text of the message box with this title, as the user reads it.
   Built by the tests that need it. */
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

static wchar_t text[4096];

/* A message box shows its text in a static control; its icon is a static control without text. */
static BOOL CALLBACK keep_text(HWND child, LPARAM unused)
{
    (void)unused;
    wchar_t class_name[64];
    wchar_t child_text[4096];
    GetClassNameW(child, class_name, 64);
    if (wcscmp(class_name, L"Static") == 0 && GetWindowTextW(child, child_text, 4096) > 0)
        wcscpy(text, child_text);
    return TRUE;
}

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2)
        return 2;
    HWND box = FindWindowW(L"#32770", argv[1]);
    if (!box)
        return 1;
    EnumChildWindows(box, keep_text, 0);
    char utf8[16384];
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    fwrite(utf8, 1, size > 0 ? (size_t)size - 1 : 0, stdout);
    return 0;
}
