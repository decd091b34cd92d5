// The program as it ships, saying on standard output when its window's
// OnDestroy runs and when its components are freed, so that a test can
// tell how it ended.
#include <cstdio>

#include "Unit1.h"
#include <letrix/window/application.h>

namespace {
// Owned by the window last, it is freed with the window's components.
class FreedWithTheComponents : public TComponent {
 public:
  using TComponent::TComponent;
  ~FreedWithTheComponents() override {
    std::puts("components freed");
    std::fflush(stdout);
  }
};
}  // namespace

int main() {
  Application.Initialize();
  Application.CreateForm(Form1);
  new FreedWithTheComponents(Form1);
  const TNotifyEvent destroy = Form1->Handler(TForm::OnDestroy).call;
  Form1->HandlerSlot(TForm::OnDestroy).call = [destroy](TObject* sender) {
    std::puts("FormDestroy");
    std::fflush(stdout);
    destroy(sender);
  };
  Application.Run();
  return 0;
}
