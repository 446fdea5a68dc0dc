// weyra: the desktop program.
#include "app/tessik_app.h"

int main(int argc, char** argv) {
    CTessikApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    return app.exec();
}
