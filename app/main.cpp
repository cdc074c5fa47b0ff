// The client's executable: everything it does is in ClientApp, so tests can run it in-process.
#include "app/ClientApp.h"

#include <iostream>

int main(int argc, char** argv) { return app::Main(argc, argv, std::cout, std::cerr, DW_VERSION); }
