// kelmo-contentc: compiles the readable game tables and texts into the game's two data files.
#include <iostream>

#include "ContentCompiler.h"

int main(int argc, char** argv) {
  return contentc::RunContentCompiler(argc, argv, std::cerr);
}
