#include "ui/app/editor_startup.h"

int main(int argc, char* argv[]) { return kelvo::ui::RunEditor(argc, argv); }
