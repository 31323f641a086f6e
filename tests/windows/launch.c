/* launch.exe SHOW_STATE PROGRAM: starts the program with the show state given in its start-up information, as
   a shortcut or "start /max" does, and returns at once. Built by the tests that need it. */
#include <windows.h>

#include <stdlib.h>

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 3)
        return 2;
    STARTUPINFOW startup = {0};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = (WORD)_wtoi(argv[1]);
    PROCESS_INFORMATION process;
    if (!CreateProcessW(argv[2], NULL, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
        return 1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}
