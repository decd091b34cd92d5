// The program's entry: the window is built from its description and runs
// until it is closed.
#include "Unit1.h"
#include "window/application.h"

int main() {
  Application.Initialize();
  Application.CreateForm(Form1);
  Application.Run();
  return 0;
}
