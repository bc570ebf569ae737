// The windowed program: application object, main frame, command line with its slash forms.
#pragma once

int RunGui(int argc, char** argv);
