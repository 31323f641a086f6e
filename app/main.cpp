/*
 * Builds the application from argv[0] and returns Run's result as exit status.
 */
#include "ui/application.h"

int main(int, char* argv[])
{
    varnel::VarnelApplication application(argv[0]);
    return application.Run();
}
